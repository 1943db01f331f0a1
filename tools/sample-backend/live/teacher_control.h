#pragma once

#include <QHostAddress>

#include <functional>

class QHttpServer;

namespace qv::sample {

class LiveTests;
class StudyHubs;

// The teacher's side of live tests for development and tests, on the
// backend's own server under "/teacher/live-test", answering callers on this
// machine only (403 for anyone else):
//
//   GET  /teacher/live-test                the newest test's state
//   POST /teacher/live-test/start          [?materialId=…&testId=…&coaching=…]
//   POST /teacher/live-test/invite|advance|lock|reveal|finish|cancel  [?sessionId=…]
//   POST /teacher/live-test/lag-methods?on=true|false
//
// `start` defaults to Live quiz: friction in the class Newton's laws (on air
// from the start of the run) at DEMO; the other steps act on the newest test
// unless a session is named. `lag-methods` adds or removes the live-test
// hub's "AnswerWithLag" and "ReportLag". Each answers the state as JSON, or
// {"error": …} with 400 (a step that cannot be taken) or 404 (no such test).
// `hubs` gives the hubs once the backend listens, none before.
void addTeacherControl(QHttpServer &server, LiveTests &tests, std::function<StudyHubs *()> hubs);

// Whether a caller at `address` is on this machine (IPv4-mapped IPv6
// addresses included).
bool isLoopbackCaller(const QHostAddress &address);

} // namespace qv::sample
