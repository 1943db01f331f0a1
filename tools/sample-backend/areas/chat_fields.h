#pragma once

namespace qv::sample {

class ChatBoard;
class Schema;

// The chats on GraphQL (the run's state is the ChatBoard's): the student's
// chats of every kind and status with their last messages and unread
// counts, a chat's messages a page at a time, its members and files, the
// chat settings with the rules to accept and whether chat is available, the
// doubts chat, the classmates one can start a chat with, chat requests and
// their answers, and the room's actions: sending (text, a file uploaded
// before, a reply), deleting, pinning, read marks, muting, closing, leaving
// and reporting. The chat hub carries the changes to the other members.
void addChatFields(Schema &schema, ChatBoard &board);

} // namespace qv::sample
