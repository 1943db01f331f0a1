#pragma once

namespace qv::sample {

class ChatBoard;
class Schema;

// Reporting comments and blocking students: the caller's blocked list (seeded
// from the coaching's "blockedStudents" by student id, data/areas/safety.json,
// and kept by the chats, which leave blocked students out and close a direct
// chat on a block), blocking and unblocking, and comment reports, which are
// only counted. What a run changes lives only as long as it.
void addSafetyFields(Schema &schema, ChatBoard &chats);

} // namespace qv::sample
