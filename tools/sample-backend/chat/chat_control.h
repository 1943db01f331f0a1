#pragma once

#include <functional>

class QHttpServer;

namespace qv::sample {

class ChatBoard;
class StudyHubs;

// The staff's side of the chats for development and tests, on the backend's
// own server under "/teacher/chat", answering callers on this machine only
// (403 for anyone else). Every call takes `?coaching=…` (DEMO by default):
//
//   GET  /teacher/chat                      the coaching's chats (id, title, kind, status)
//   GET  /teacher/chat/<chatId>             the chat: members (online or not), messages, the last
//   POST /teacher/chat/<chatId>/message     ?text=…[&staffId=…] a message from the chat's
//                                           teacher (its first staff member by default), pushed
//                                           to the members on the chat hub
//   POST /teacher/chat/drop                 ?studentId=… drops the student's chat hub
//                                           connections, as a failing network would
//
// Each answers JSON: the chat's state (the message written for "message",
// {"dropped": n} for "drop"), or {"error": …} with 400 (a step that cannot be
// taken) or 404 (no such step).
void addChatControl(QHttpServer &server, ChatBoard &chats, std::function<StudyHubs *()> hubs);

} // namespace qv::sample
