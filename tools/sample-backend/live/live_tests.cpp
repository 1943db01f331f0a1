/*
 * Carries the teacher's steps and the passing of time to the live test sessions, and announces by
 * signal what took effect. Each session decides whether a step applies; the methods here chain the
 * steps, so that finishing reveals first and revealing locks first, and they emit `pushed` only
 * after the session accepted. Sessions come from `start` and stay in `m_sessions` as long as this
 * object lives. Deadlines take effect only when `tick` is called.
 */
#include "live/live_tests.h"

#include "run/course_catalog.h"
#include "run/world.h"

#include <QJsonArray>

namespace qv::sample {

LiveTests::LiveTests(World &world, std::function<QString()> mediaBase)
    : m_world(world), m_mediaBase(std::move(mediaBase))
{ }

qint64 LiveTests::nowMs() const
{
    return m_world.now().toMSecsSinceEpoch();
}

LiveTestSession &LiveTests::start(
    const QString &coachingCode, const QString &materialId, const QString &testId)
{
    QJsonObject coaching;
    try {
        // An unknown code surfaces as FieldError; it becomes a LiveTestRefusal so that callers
        // meet one kind of refusal from all three lookups.
        coaching = m_world.coaching(coachingCode);
    } catch (const FieldError &) {
        throw LiveTestRefusal(QStringLiteral("No coaching has the code \"%1\".").arg(coachingCode));
    }
    const std::optional<MaterialPlace> place = CourseCatalog(coaching).place(materialId);
    if (!place || kindOf(place->material) != QLatin1String("LIVE"))
        throw LiveTestRefusal(QStringLiteral("No live class has the id \"%1\".").arg(materialId));
    std::optional<QJsonObject> test;
    for (const QJsonValue &entry : coaching.value(QStringLiteral("tests")).toArray()) {
        if (entry.toObject().value(QStringLiteral("testId")).toString() == testId
            && entry.toObject().value(QStringLiteral("mode")).toString() == QLatin1String("LIVE")) {
            test = entry.toObject();
        }
    }
    if (!test)
        throw LiveTestRefusal(QStringLiteral("No live test has the id \"%1\".").arg(testId));

    LiveTestSession::Setup setup;
    // Ids count up from live-test-1 and stay unique because sessions are never removed from the
    // list.
    setup.sessionId = QStringLiteral("live-test-%1").arg(m_sessions.size() + 1);
    setup.coachingCode = coaching.value(QStringLiteral("code")).toString();
    setup.courseId = place->course.value(QStringLiteral("id")).toString();
    setup.materialId = materialId;
    setup.test = *test;
    setup.mediaBase = m_mediaBase ? m_mediaBase() : QString();
    // Each session has its own allocation, so the returned reference stays valid when the vector
    // grows.
    m_sessions.push_back(std::make_unique<LiveTestSession>(std::move(setup)));
    LiveTestSession &session = *m_sessions.back();
    invite(session);
    return session;
}

void LiveTests::invite(LiveTestSession &session)
{
    if (session.running())
        Q_EMIT invited(session.sessionId());
}

// In the lobby the reveal changes nothing and the first question opens. With three questions and
// index 2 there is no next one, so the test finishes.
void LiveTests::advance(LiveTestSession &session)
{
    reveal(session);
    if (!session.hasNextQuestion()) {
        finish(session);
        return;
    }
    if (session.openNext(nowMs()))
        emitStep(session, QStringLiteral("question"));
}

void LiveTests::lock(LiveTestSession &session)
{
    if (session.lock())
        emitStep(session, QStringLiteral("locked"));
}

void LiveTests::reveal(LiveTestSession &session)
{
    // If `tick` has already locked the question, this does nothing and sends no second "locked";
    // the reveal still goes ahead.
    lock(session);
    if (session.reveal())
        emitStep(session, QStringLiteral("revealed"));
}

void LiveTests::finish(LiveTestSession &session)
{
    reveal(session);
    if (session.finish())
        emitStep(session, QStringLiteral("finished"));
}

void LiveTests::cancel(LiveTestSession &session)
{
    if (session.cancel())
        emitStep(session, QStringLiteral("cancelled"));
}

void LiveTests::tick()
{
    const qint64 now = nowMs();
    for (const auto &session : m_sessions) {
        // The comparison includes the deadline itself. Locking does not reveal, so a lagging
        // student's answer can still count.
        if (session->phase() == LiveTestSession::Phase::Open && now >= session->deadlineMs())
            lock(*session);
    }
}

LiveTestSession *LiveTests::find(const QString &sessionId) const
{
    for (const auto &session : m_sessions) {
        if (session->sessionId() == sessionId)
            return session.get();
    }
    return nullptr;
}

LiveTestSession *LiveTests::latest() const
{
    return m_sessions.empty() ? nullptr : m_sessions.back().get();
}

QList<const LiveTestSession *> LiveTests::openFor(const Caller &caller) const
{
    QList<const LiveTestSession *> open;
    for (const auto &session : m_sessions) {
        if (session->running() && isFor(*session, caller))
            open.append(session.get());
    }
    return open;
}

bool LiveTests::isFor(const LiveTestSession &session, const Caller &caller) const
{
    QJsonObject coaching;
    try {
        coaching = m_world.coaching(caller.coachingCode);
    } catch (const FieldError &) {
        return false;
    }
    // Compares the code in the coaching's record, which is also what `start` stored, not the
    // caller's spelling of it.
    if (coaching.value(QStringLiteral("code")).toString() != session.coachingCode())
        return false;
    const std::optional<QJsonObject> course = CourseCatalog(coaching).course(session.courseId());
    return course && CourseCatalog::enrolled(*course, caller.studentId);
}

void LiveTests::emitStep(LiveTestSession &session, const QString &target)
{
    Q_EMIT pushed(session.sessionId(), target);
}

} // namespace qv::sample
