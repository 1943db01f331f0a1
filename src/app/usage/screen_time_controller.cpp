/*
 * Turns stretches of time into a log per coaching, stores it and sends it. m_start marks where the
 * running stretch began; commit() moves that stretch into m_log, and it has to run before the
 * area, the sign-in or the visibility changes. Loading, saving and reporting are coroutines that
 * can overlap, so after waits they check that the controller still exists and, where it matters,
 * which coaching is active. Saves wait for a running load, because m_log lacks the stored history
 * until then.
 */
#include "usage/screen_time_controller.h"

#include "api/json_values.h"
#include "session/store_keys.h"
#include "ui/guarded_run.h"
#include "usage/study_log.h"
#include "usage/usage_logging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <QCoroSignal>

#include <stdexcept>

namespace qv {

namespace {

// Sign-ins are compared by coaching code alone, so a new token is no change of coaching, and
// neither is signed out to signed out.
std::optional<QString> codeOf(const std::optional<SignIn> &signIn)
{
    return signIn ? std::optional(signIn->coachingCode) : std::nullopt;
}

constexpr qint64 reportAgainAfterSeconds = 30 * 60;

} // namespace

ScreenTimeController::ScreenTimeController(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_deps(std::move(dependencies))
{ }

ScreenTimeController::~ScreenTimeController()
{
    // Nothing is committed or saved here: quitting does that beforehand.
    m_disposed = true;
    // The hook captures `this`, so it must be gone before the controller is.
    if (m_deps.areas)
        m_deps.areas->clearCommitHook();
}

void ScreenTimeController::start(std::optional<SignIn> signIn)
{
    if (m_deps.areas)
        m_deps.areas->setCommitHook([this] { commit(); });
    // When the app starts hidden, m_start stays empty and nothing is counted until resumed() sets
    // it.
    if (!m_deps.lifecycle || m_deps.lifecycle->shown())
        m_start = now();
    if (m_deps.lifecycle) {
        connect(m_deps.lifecycle, &AppLifecycle::resumed, this, &ScreenTimeController::resumed);
        connect(m_deps.lifecycle, &AppLifecycle::hidden, this,
            [this] { m_deps.lifecycle->saves().track(left()); });
    }
    m_signIn = std::move(signIn);
    loadThenReport(m_signIn);
}

void ScreenTimeController::commit()
{
    if (!m_start || !m_signIn)
        return;
    // One clock reading ends this stretch and starts the next, so they neither overlap nor leave a
    // gap: commits 40 s and 60 s after the start log stretches of 40 s and 20 s.
    const QDateTime end = now();
    m_log = m_log.add(*m_start, end, m_deps.areas ? m_deps.areas->current() : ScreenArea::Other);
    m_start = end;
}

QCoro::Task<> ScreenTimeController::load()
{
    const QPointer<ScreenTimeController> self = this;
    // A newer load() makes this one stale. Only the newest clears m_loading and emits
    // loadFinished(), or waiters would go on while the new coaching's log is still being read.
    const quint64 generation = ++m_loadGeneration;
    m_loading = true;
    if (m_signIn) {
        const QString code = m_signIn->coachingCode;
        try {
            QCoro::Task<std::optional<QString>> reading = m_deps.store->read(StoreKeys::screenTime(code));
            const std::optional<QString> text = co_await std::move(reading);
            // The coaching may have changed during the read, and its history must not land in
            // another's log. Time counted meanwhile is already in m_log, hence a merge instead of
            // an assignment.
            if (self && text && m_signIn && m_signIn->coachingCode == code) {
                const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
                if (document.isObject())
                    m_log = ScreenTimeLog::merge(ScreenTimeLog::fromJson(document.object()), m_log)
                                .prune(now());
            }
        } catch (const std::exception &error) {
            qCDebug(lcUsage).noquote()
                << QStringLiteral("Reading the screen time: ") + QString::fromUtf8(error.what());
        }
    }
    if (!self || generation != m_loadGeneration)
        co_return;
    m_loading = false;
    Q_EMIT loadFinished();
}

QCoro::Task<> ScreenTimeController::loadThenReport(std::optional<SignIn> signIn)
{
    const QPointer<ScreenTimeController> self = this;
    co_await load();
    if (self)
        co_await report(std::move(signIn));
}

QCoro::Task<> ScreenTimeController::waitLoaded()
{
    const QPointer<ScreenTimeController> self = this;
    // A loop, because another load may have begun by the time this coroutine continues. `self` is
    // tested first, as m_loading cannot be read once the controller is gone.
    while (self && m_loading)
        co_await qCoro(this, &ScreenTimeController::loadFinished);
}

QCoro::Task<> ScreenTimeController::save()
{
    const QPointer<ScreenTimeController> self = this;
    // Raised before the first wait and shared with retire(), so overlapping saves emit
    // savesSettled() once: going from 2 to 1 is silent, from 1 to 0 emits.
    ++m_savesInFlight;
    co_await waitLoaded();
    // Sign-in and log are read after the wait and copied into write(), so they belong together
    // even if the coaching changes during the write.
    if (self && m_signIn)
        co_await write(*m_signIn, m_log);
    if (!self)
        co_return;
    if (--m_savesInFlight == 0)
        Q_EMIT savesSettled();
}

QCoro::Task<> ScreenTimeController::write(SignIn signIn, ScreenTimeLog log)
{
    try {
        QCoro::Task<> writing = m_deps.store->write(
            StoreKeys::screenTime(signIn.coachingCode), QString::fromUtf8(log.toJsonText()));
        co_await std::move(writing);
    } catch (const std::exception &error) {
        qCDebug(lcUsage).noquote() << QStringLiteral("Saving the screen time: ")
                + QString::fromUtf8(error.what());
    }
}

void ScreenTimeController::signInChanged(
    const std::optional<SignIn> &previous, const std::optional<SignIn> &next)
{
    if (codeOf(previous) == codeOf(next)) {
        // A new token for the same coaching.
        m_signIn = next;
        return;
    }
    // Must run while m_signIn and m_log are still the old coaching's, or its last stretch would be
    // lost to it.
    commit();
    // retire() takes copies, so both members can be replaced right below. The last argument tells
    // it whether the old log's load had ended.
    if (m_signIn)
        retire(*m_signIn, m_log, !m_loading);
    m_signIn = next;
    m_log = ScreenTimeLog();
    loadThenReport(m_signIn);
}

QCoro::Task<> ScreenTimeController::retire(SignIn old, ScreenTimeLog oldLog, bool merged)
{
    const QPointer<ScreenTimeController> self = this;
    ++m_savesInFlight;
    co_await waitLoaded();
    if (!self)
        co_return;
    if (!merged) {
        // The old coaching's stored log was still being read when the
        // coaching changed: add it in, or writing would overwrite its history.
        try {
            QCoro::Task<ScreenTimeLog> reading = logOf(old);
            const ScreenTimeLog stored = co_await std::move(reading);
            oldLog = ScreenTimeLog::merge(stored, oldLog).prune(now());
        } catch (const std::exception &error) {
            qCDebug(lcUsage).noquote()
                << QStringLiteral("Reading the screen time: ") + QString::fromUtf8(error.what());
        }
        if (!self)
            co_return;
    }
    // Written before the report, because report() reads the log of a coaching that is no longer
    // active back from the store.
    co_await write(old, oldLog);
    if (!self)
        co_return;
    if (--m_savesInFlight == 0)
        Q_EMIT savesSettled();
    co_await report(old);
}

QCoro::Task<ScreenTimeLog> ScreenTimeController::logOf(SignIn signIn)
{
    QCoro::Task<std::optional<QString>> reading
        = m_deps.store->read(StoreKeys::screenTime(signIn.coachingCode));
    const std::optional<QString> text = co_await std::move(reading);
    // Nothing stored is an empty log, but text that is not a JSON object throws, which ends
    // report() before it sends anything.
    if (!text)
        co_return ScreenTimeLog();
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    if (!document.isObject())
        throw std::runtime_error(
            "the stored screen time of " + signIn.coachingCode.toStdString() + " cannot be read");
    co_return ScreenTimeLog::fromJson(document.object());
}

QCoro::Task<> ScreenTimeController::report(std::optional<SignIn> signIn)
{
    // A call made while another report runs returns at once and emits no reportFinished() of its
    // own.
    if (!signIn || m_disposed || m_reporting)
        co_return;
    GuardedRun run(this, &ScreenTimeController::m_reporting);
    bool sent = false;
    try {
        co_await waitLoaded();
        if (!run.alive())
            co_return;
        // The active coaching's log is taken from memory, which may be ahead of the store; another
        // coaching's has to be read back.
        const bool counted = codeOf(m_signIn) == signIn->coachingCode;
        ScreenTimeLog log = m_log;
        if (!counted) {
            QCoro::Task<ScreenTimeLog> reading = logOf(*signIn);
            ScreenTimeLog stored = co_await std::move(reading);
            log = std::move(stored);
            if (!run.alive())
                co_return;
        }
        const QStringList pending = log.pending();
        QCoro::Task<DeviceRecord> identifying = m_deps.identity->thisDevice();
        const DeviceRecord device = co_await std::move(identifying);
        if (!run.alive())
            co_return;
        if (!device.identity)
            throw std::runtime_error("the app identity is not known");
        const AppIdentity &identity = *device.identity;

        QJsonArray days;
        // Remembers what was sent for each day. If a day goes out with 300 s and stands at 340 s
        // when the answer comes, markSent() is still given 300.
        QMap<QString, qint64> totals;
        for (const QString &day : pending) {
            days.append(log.dayInput(day));
            totals.insert(day, log.totalOn(day));
        }
        const QJsonObject input{{QStringLiteral("installId"), device.deviceId},
            {QStringLiteral("platform"), identity.platform},
            {QStringLiteral("appVersion"), identity.appVersion},
            {QStringLiteral("buildNumber"), identity.buildNumber},
            {QStringLiteral("deviceModel"), orNull(identity.deviceModel)},
            {QStringLiteral("osVersion"), orNull(identity.osVersion)}, {QStringLiteral("days"), days},
            {QStringLiteral("banners"), log.bannerInputs()}};
        QCoro::Task<> sending = m_deps.reporter(*signIn, input);
        co_await std::move(sending);
        if (!run.alive())
            co_return;
        m_lastReport = now();
        sent = true;
        // Compared again, since the coaching can change while the report is being sent. If it did,
        // the log that was sent is marked and written under its own sign-in, leaving m_log alone.
        if (codeOf(m_signIn) == signIn->coachingCode) {
            // Time counted while the report was under way stays pending.
            // Awaited, so that a hide's report ends once this is stored too.
            m_log = m_log.markSent(totals).bannersSent(log.banners);
            co_await save();
        } else {
            co_await write(*signIn, log.markSent(totals).bannersSent(log.banners));
        }
    } catch (const std::exception &error) {
        qCDebug(lcUsage).noquote() << QStringLiteral("Screen time report: ")
                + QString::fromUtf8(error.what());
    }
    if (!run.end())
        co_return;
    Q_EMIT reportFinished(sent);
}

QCoro::Task<> ScreenTimeController::left()
{
    const QPointer<ScreenTimeController> self = this;
    commit();
    // Without a start, commit() does nothing, so hidden time is not counted. The commit has to
    // come first, or the stretch up to the hide would be dropped.
    m_start.reset();
    co_await save();
    if (self)
        co_await report(m_signIn);
}

void ScreenTimeController::resumed()
{
    // A stretch still running is not counted: it began before a hide.
    m_start = now();
    m_seenBanners.clear();
    // A failed report leaves m_lastReport as it was, so the next resume can try again. At exactly
    // 1800 s nothing is sent yet; at 1801 s it is.
    if (!m_lastReport || m_lastReport->secsTo(now()) > reportAgainAfterSeconds)
        report(m_signIn);
}

std::pair<QString, qint64> ScreenTimeController::studyToday()
{
    // Brings the running stretch into the log, so that the figure reaches up to this moment.
    commit();
    const QString today = StudyLog::dayKey(now());
    return {today, m_log.studyOn(today)};
}

void ScreenTimeController::bannerSeen(const QString &id)
{
    // Repeats are ignored until resumed() empties the set; bannerTapped() has no such check.
    if (!m_signIn || m_seenBanners.contains(id))
        return;
    m_seenBanners.insert(id);
    m_log = m_log.countBanner(id, 1, 0);
    save();
}

void ScreenTimeController::bannerTapped(const QString &id)
{
    if (!m_signIn)
        return;
    m_log = m_log.countBanner(id, 0, 1);
    save();
}

} // namespace qv
