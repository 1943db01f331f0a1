/*
 * Joins the server's streak, the study log on the device and today's study time into one state,
 * m_now, that the streak card reads. A change of the query or the log, or the 45-second tick,
 * leads to update, which builds m_now anew and emits changed; the lists for QML are derived from
 * it on each read. Goal and reminder changes go to the backend or, for a local streak, the goal
 * goes to the log. Server reports can also start a milestone check, which remembers its result in
 * the key-value store.
 */
#include "features/home/streak_controller.h"

#include "api/model_reading.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/home/my_streak_controller.h"
#include "providers.h"
#include "session/app_lifecycle.h"
#include "session/key_value_store.h"
#include "session/session_controller.h"
#include "ui/guarded_run.h"
#include "usage/screen_time_controller.h"
#include "usage/study_log_controller.h"

#include <QLoggingCategory>

namespace qv {

namespace {

// Starts at info level, so the debug line in checkMilestones is printed only when a logging rule
// turns it on.
Q_LOGGING_CATEGORY(lcStreak, "qv.streak", QtInfoMsg)

// The card moves on without new data this often while it is shown.
constexpr int tickMs = 45 * 1000;

} // namespace

StreakController::StreakController(QObject *parent) : QObject(parent)
{
    m_tick.setInterval(tickMs);
    connect(&m_tick, &QTimer::timeout, this, &StreakController::update);
}

StreakController::~StreakController() = default;

void StreakController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data) {
        connect(&m_deps.data->myStreak(), &Query::changed, this, &StreakController::streakReported);
    }
    if (m_deps.studyLog)
        connect(m_deps.studyLog, &StudyLogController::changed, this, &StreakController::update);
    if (m_deps.lifecycle) {
        connect(m_deps.lifecycle, &AppLifecycle::resumed, this, [this] {
            // Coming back to the app asks again only for an active controller that also checks
            // milestones; others still get the new streak through the shared query.
            if (!m_active || !m_checksMilestones || !m_deps.data)
                return;
            m_deps.data->myStreak().refresh();
            m_deps.data->myExams().refresh();
        });
    }
    // Reads what the query already holds, as changed may have been emitted before the connection
    // was made.
    streakReported();
}

StreakController::Dependencies StreakController::dependenciesFrom(StudentApp &app)
{
    AppServices &services = app.services();
    ScreenTimeController *screenTime = &services.screenTime();
    return {.data = &services.data(),
        .streaks = &services.myStreak(),
        .studyLog = &services.studyLog(),
        .store = &app.scope().keyValueStore(),
        .sessions = app.sessions(),
        .lifecycle = &app.scope().lifecycle(),
        .studyToday = [screenTime] { return screenTime->studyToday(); },
        .clock = &QDateTime::currentDateTime};
}

void StreakController::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (m_active) {
        // The timer's first tick comes only after 45 seconds, so the state is brought up to date
        // at once.
        update();
        m_tick.start();
    } else {
        m_tick.stop();
    }
    Q_EMIT activeChanged();
}

void StreakController::streakReported()
{
    // Comes before the milestone check, so that m_now and the card already show the new streak
    // when a celebration is emitted.
    update();
    if (m_checksMilestones)
        checkMilestones();
}

void StreakController::update()
{
    std::optional<MyStreak> server;
    if (m_deps.data) {
        // The outer optional is empty until the query has a value, the inner one when that value
        // holds no streak. Both leave server empty, and streakNow gets the same input.
        if (const auto &value = m_deps.data->myStreak().value())
            server = *value;
    }
    const StudyLog log = m_deps.studyLog ? m_deps.studyLog->log() : StudyLog();
    // Read once, so that the fallback day key and streakNow cannot fall on two sides of midnight.
    const QDateTime now = m_deps.clock ? m_deps.clock() : QDateTime::currentDateTime();
    const std::pair<QString, qint64> studied
        = m_deps.studyToday ? m_deps.studyToday() : std::pair<QString, qint64>{StudyLog::dayKey(now), 0};
    m_now = home::streakNow(server, log, now, studied);
    Q_EMIT changed();
}

QList<StreakDayRow> StreakController::days() const
{
    QList<StreakDayRow> list;
    for (const home::StripDay &day : home::streakStrip(m_now.streak, m_now.shown.done)) {
        // The date is set at noon because midnight can be missing on a day when the clocks change.
        list.append({.day = day.day,
            .state = home::dayStateName(day.state),
            .isToday = day.isToday,
            .date = QDateTime(dayOf(day.day), QTime(12, 0))});
    }
    return list;
}

QList<int> StreakController::goalChoices() const
{
    QList<int> list;
    for (const qint64 minutes : m_now.streak.goalChoices)
        list.append(int(minutes));
    return list;
}

QList<StreakBadgeRow> StreakController::badges() const
{
    QList<StreakBadgeRow> list;
    for (const home::StreakBadge &badge : home::streakBadges(m_now.streak, m_now.shown.current)) {
        // The note goes to QML as the enum's number, so its order must stay in step with the
        // values StreakBadgeRow lists. An invalid reachedOn gives an invalid date and time.
        list.append({.days = int(badge.days),
            .earned = badge.earned,
            .note = int(badge.note),
            .toGo = int(badge.toGo),
            .reachedOn = QDateTime(badge.reachedOn, QTime(12, 0))});
    }
    return list;
}

void StreakController::setGoal(int minutes)
{
    if (m_saving)
        return;
    // A local streak has no backend copy to change. The log keeps the goal, and its changed signal
    // leads back to update.
    if (m_now.streak.isLocal) {
        if (m_deps.studyLog)
            m_deps.studyLog->setGoal(minutes);
        return;
    }
    save(minutes, std::nullopt);
}

void StreakController::setReminder(bool on)
{
    // For a local streak the reminder is not saved anywhere; the call does nothing.
    if (m_saving || m_now.streak.isLocal)
        return;
    save(std::nullopt, on);
}

QCoro::Task<> StreakController::save(std::optional<int> minutes, std::optional<bool> reminderOn)
{
    if (!m_deps.streaks)
        co_return;
    GuardedRun run(this, &StreakController::m_saving, &StreakController::savingChanged);
    QCoro::Task<> saving = m_deps.streaks->save(minutes, reminderOn);
    const std::exception_ptr error = co_await run.attempt(std::move(saving));
    // The controller may be gone after the await, so the run is asked before any member or signal
    // is used.
    if (!run.end())
        co_return;
    if (error)
        Q_EMIT failed(ErrorInfo::from(error));
}

QCoro::Task<> StreakController::checkMilestones()
{
    // The reports can come faster than the store answers; one that arrives during a check is
    // skipped.
    if (m_checking || !m_deps.data || !m_deps.store || !m_deps.sessions)
        co_return;
    const std::optional<std::optional<MyStreak>> &value = m_deps.data->myStreak().value();
    if (!value || !*value || (*value)->isLocal || (*value)->milestones.isEmpty())
        co_return;
    const std::optional<SignIn> signIn = m_deps.sessions->active();
    if (!signIn)
        co_return;
    // Copied, because the query may take a new value while the store is being read or written.
    const MyStreak streak = **value;
    // The key holds the coaching code, so each coaching has its own record of milestones.
    const QString key = home::milestonesKey(signIn->coachingCode);
    GuardedRun run(this, &StreakController::m_checking);
    KeyValueStore *store = m_deps.store;
    try {
        QCoro::Task<std::optional<QString>> reading = store->read(key);
        const std::optional<QString> stored = co_await std::move(reading);
        const home::MilestoneCheck check = home::checkMilestones(streak, stored);
        // Written before the celebration: if the write throws, the catch below ends the check and
        // nothing is celebrated.
        if (check.store) {
            QCoro::Task<> writing = store->write(key, *check.store);
            co_await std::move(writing);
        }
        // alive() is tested first, since m_active may only be read while the controller still
        // exists.
        if (run.alive() && check.celebrate && m_active)
            Q_EMIT celebrate(int(*check.celebrate));
    } catch (const std::exception &error) {
        qCDebug(lcStreak) << "Streak badges:" << error.what();
    }
}

} // namespace qv
