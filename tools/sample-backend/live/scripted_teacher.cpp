/*
 * Drives live tests through their questions without a person. The constructor lists the LIVE tests
 * tied to a class, and `tick` moves each unfinished one on by at most one action: start, advance
 * or reveal. The session itself holds the phase, so `step` follows whatever the teacher control
 * changed in between; a Run only adds the time before which the next question may not open.
 */
#include "live/scripted_teacher.h"

#include "live/live_tests.h"
#include "run/course_catalog.h"
#include "run/course_run.h"
#include "run/world.h"

#include <QJsonArray>

#include <algorithm>

namespace qv::sample {

ScriptedTeacher::ScriptedTeacher(LiveTests &tests, const QStringList &coachingCodes) : m_tests(tests)
{
    for (const QString &code : coachingCodes) {
        const QJsonObject coaching = tests.world().coaching(code);
        for (const QJsonValue &entry : coaching.value(QStringLiteral("tests")).toArray()) {
            const QJsonObject test = entry.toObject();
            const QString materialId = test.value(QStringLiteral("liveClass")).toString();
            if (test.value(QStringLiteral("mode")).toString() == QLatin1String("LIVE")
                && !materialId.isEmpty())
                m_runs.append({code, materialId, test.value(QStringLiteral("testId")).toString()});
        }
    }
}

void ScriptedTeacher::tick()
{
    const qint64 now = m_tests.nowMs();
    for (Run &run : m_runs) {
        if (!run.done)
            step(run, now);
    }
}

void ScriptedTeacher::step(Run &run, qint64 nowMs)
{
    if (!run.session) {
        const CourseRun courses(m_tests.world());
        const std::optional<MaterialPlace> place
            = CourseCatalog(m_tests.world().coaching(run.coachingCode)).place(run.materialId);
        const QString stage = place ? courses.liveStage(place->material) : QStringLiteral("ENDED");
        if (stage == QLatin1String("ENDED")) {
            run.done = true;
        } else if (stage == QLatin1String("LIVE")) {
            // Keeps the address of the session that `start` returns, so LiveTests must leave it in
            // place for as long as this run is not done.
            run.session = &m_tests.start(run.coachingCode, run.materialId, run.testId);
            run.nextStepMs = nowMs + lobbyMs;
        }
        return;
    }
    LiveTestSession &session = *run.session;
    if (!session.running()) {
        // Finished here, or ended by the teacher control.
        run.done = true;
        return;
    }
    switch (session.phase()) {
    case LiveTestSession::Phase::None:
    case LiveTestSession::Phase::Revealed:
        if (nowMs >= run.nextStepMs) {
            // Advancing past the last question ends the test, which shows as the session no longer
            // running.
            m_tests.advance(session);
            run.done = !session.running();
        }
        break;
    case LiveTestSession::Phase::Open:
    case LiveTestSession::Phase::Locked: {
        // A student sees the question as late as their video lags, and may
        // answer that much after the deadline: the reveal waits for them.
        const qint64 wait = std::clamp(
            session.largestLagMs() + 1000, shortestRevealWaitMs, LiveTestSession::maxLagMs + 1000);
        // The wait has a floor: a lag of 500 ms gives 1500, raised to 3000. std::clamp needs its
        // lower bound not above the upper, so maxLagMs must be at least 2000.
        if (nowMs >= session.deadlineMs() + wait) {
            m_tests.reveal(session);
            run.nextStepMs = nowMs + pauseMs;
        }
        break;
    }
    }
}

} // namespace qv::sample
