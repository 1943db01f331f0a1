#pragma once

#include "graphql/schema.h"
#include "live/live_test_session.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace qv::sample {

class World;

// The live tests of one run of the backend: a teacher (the scripted one or
// the teacher control) starts one in a live class and steps it through its
// questions; the hubs let students join and answer and carry what each step
// tells them. Answers close by themselves when a question's time is up
// (`tick`), on the world's clock.
class LiveTests : public QObject
{
    Q_OBJECT

public:
    // `mediaBase` gives the backend's address for the questions' pictures.
    LiveTests(World &world, std::function<QString()> mediaBase);

    World &world() const { return m_world; }
    qint64 nowMs() const;

    // Starts `testId` (a test of the coaching in mode LIVE) in the live class
    // `materialId` (a LIVE material of the coaching), in its lobby, and
    // invites the class. Throws LiveTestRefusal naming what is unknown.
    LiveTestSession &start(const QString &coachingCode, const QString &materialId, const QString &testId);
    // Invites the class again.
    void invite(LiveTestSession &session);
    // The next question; the current one is locked and revealed first. With
    // no question left the test finishes.
    void advance(LiveTestSession &session);
    void lock(LiveTestSession &session);
    // Locks an open question and reveals it.
    void reveal(LiveTestSession &session);
    // Reveals the current question if it was not, then ends the test with
    // each student's result.
    void finish(LiveTestSession &session);
    void cancel(LiveTestSession &session);
    // Locks every question whose time ran out.
    void tick();

    LiveTestSession *find(const QString &sessionId) const;
    // The newest session started, or none.
    LiveTestSession *latest() const;
    // The tests the caller may join now: running in a class of one of the
    // caller's courses.
    QList<const LiveTestSession *> openFor(const Caller &caller) const;
    // Whether the caller's courses hold the session's class.
    bool isFor(const LiveTestSession &session, const Caller &caller) const;

Q_SIGNALS:
    // The class of `sessionId` is to be invited (over the chat hub).
    void invited(const QString &sessionId);
    // Something to push to the students in the session: "question",
    // "locked", "revealed", "finished" or "cancelled".
    void pushed(const QString &sessionId, const QString &target);

private:
    void emitStep(LiveTestSession &session, const QString &target);

    World &m_world;
    std::function<QString()> m_mediaBase;
    std::vector<std::unique_ptr<LiveTestSession>> m_sessions;
};

} // namespace qv::sample
