#pragma once

namespace qv::sample {

class LiveRooms;
class Schema;

// The room beside a live class on GraphQL: the room as the caller sees it,
// earlier messages page by page, posting, the raised hand, votes, and the
// caller's side of a talk the teacher invited them to. The room hub carries
// the changes as they happen.
void addLiveRoomFields(Schema &schema, LiveRooms &rooms);

} // namespace qv::sample
