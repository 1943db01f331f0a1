#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qv::sample {

class LiveTests;
class LiveTestSession;

// A teacher who runs each live test that names its class ("liveClass" in
// data/areas/tests.json) once, when that class goes on air by the world's
// clock: the class is invited, and after a short lobby each question opens,
// closes when its time is up, is revealed once the most lagging student's
// video has caught up, and the next follows a few seconds later; the test
// ends after the last reveal. A class that has ended before the backend
// sees it on air gets no test. `tick` does what is due.
class ScriptedTeacher
{
public:
    static constexpr qint64 lobbyMs = 20'000;
    static constexpr qint64 pauseMs = 6'000;
    static constexpr qint64 shortestRevealWaitMs = 3'000;

    // Looks for such tests in the coachings with these codes.
    ScriptedTeacher(LiveTests &tests, const QStringList &coachingCodes);

    void tick();

private:
    struct Run
    {
        QString coachingCode;
        QString materialId;
        QString testId;
        LiveTestSession *session = nullptr;
        qint64 nextStepMs = 0;
        bool done = false;
    };

    void step(Run &run, qint64 nowMs);

    LiveTests &m_tests;
    QList<Run> m_runs;
};

} // namespace qv::sample
