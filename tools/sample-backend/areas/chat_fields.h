#pragma once

namespace qv::sample {

class Schema;
class World;

// The chat lists (data/areas/chat.json): the student's chats of every kind
// and status with their last messages and unread counts, a chat's messages
// a page at a time, its members and files, the chat settings with the rules
// to accept and whether chat is available, the doubts chat, the classmates
// one can start a chat with, chat requests and their answers. Sending and
// the other room actions are left to the chat hub, which this backend does
// not run.
void addChatFields(Schema &schema, World &world);

} // namespace qv::sample
