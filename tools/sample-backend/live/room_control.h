#pragma once

class QHttpServer;

namespace qv::sample {

class LiveRooms;

// The teacher's side of the live-class rooms for development and tests, on
// the backend's own server under "/teacher/live-room", answering callers on
// this machine only (403 for anyone else). Every call takes
// `?materialId=…&coaching=…` (by default Newton's laws, on air from the
// start, at DEMO):
//
//   GET  /teacher/live-room                 the room's state
//   POST /teacher/live-room/say             ?text=…
//   POST /teacher/live-room/answer          [?text=…] answers the oldest open doubt
//   POST /teacher/live-room/delete          ?messageId=…
//   POST /teacher/live-room/pin             [?messageId=…] the teacher's newest by default
//   POST /teacher/live-room/unpin
//   POST /teacher/live-room/poll            [?question=…&options=a|b|c&multiple=true]
//   POST /teacher/live-room/close-poll      closes the newest open poll, with results
//   POST /teacher/live-room/slow            ?seconds=N (0 turns slow mode off)
//   POST /teacher/live-room/chat            ?on=true|false
//   POST /teacher/live-room/block           [?studentId=…&seconds=N] (Asha for a minute by default)
//   POST /teacher/live-room/unblock         [?studentId=…]
//   POST /teacher/live-room/lower-hands
//   POST /teacher/live-room/invite          [?studentId=…] invites to talk
//   POST /teacher/live-room/end-talk
//   POST /teacher/live-room/end             ends the class now
//
// Each answers the room's state as JSON, or {"error": …} with 400 (a step
// that cannot be taken) or 404 (no such step).
void addRoomControl(QHttpServer &server, LiveRooms &rooms);

} // namespace qv::sample
