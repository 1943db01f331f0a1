/*
 * Holds one coaching's study log in memory, shows changes at once and saves them to a key-value
 * store. `build` raises the generation and starts a read; `change` edits the current log and,
 * while that read runs, also queues the edit for `load` to replay. Writing waits for
 * `loadFinished`, so the saved text includes the stored history. After these waits the code checks
 * that the controller still exists and the generation is unchanged.
 */
#include "usage/study_log_controller.h"

#include "session/store_keys.h"
#include "usage/usage_logging.h"

#include <QJsonDocument>
#include <QPointer>

#include <QCoroSignal>

namespace qv {

StudyLogController::StudyLogController(KeyValueStore &store, Clock clock, QObject *parent)
    : QObject(parent), m_store(&store), m_clock(std::move(clock))
{ }

void StudyLogController::build(std::optional<QString> coachingCode)
{
    ++m_generation;
    m_coachingCode = std::move(coachingCode);
    m_log = StudyLog();
    m_held.clear();
    m_loading = true;
    Q_EMIT changed();
    load(m_generation, StoreKeys::studyLog(m_coachingCode));
}

QCoro::Task<> StudyLogController::load(quint64 generation, QString key)
{
    const QPointer<StudyLogController> self = this;
    std::optional<StudyLog> stored;
    try {
        QCoro::Task<std::optional<QString>> pending = m_store->read(key);
        const std::optional<QString> text = co_await std::move(pending);
        if (text) {
            const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
            if (document.isObject())
                stored = StudyLog::fromJson(
                    document.object(), m_clock ? m_clock() : QDateTime::currentDateTime());
        }
    } catch (const std::exception &error) {
        qCDebug(lcUsage) << "Reading the study log:" << error.what();
    }
    if (!self || generation != m_generation)
        co_return;
    if (stored) {
        StudyLog log = *stored;
        // Edits are replayed as functions, not copied as results: 600 stored seconds and a held
        // 120 give 720. Without a stored log, `m_log` already contains them.
        for (const Change &held : std::as_const(m_held))
            log = held(log);
        m_log = log;
    }
    m_held.clear();
    // Must be cleared before `loadFinished`, or a waiting `change` would go back to waiting.
    m_loading = false;
    Q_EMIT changed();
    Q_EMIT loadFinished();
}

QCoro::Task<> StudyLogController::change(Change change)
{
    const QPointer<StudyLogController> self = this;
    const quint64 generation = m_generation;
    m_log = change(m_log);
    if (m_loading)
        m_held.append(change);
    Q_EMIT changed();
    // A change from an earlier build wakes at a later `loadFinished`, sees the new generation and
    // ends unwritten.
    while (self && m_loading && generation == m_generation)
        co_await qCoro(this, &StudyLogController::loadFinished);
    // The log this change belonged to is no longer shown: its stored form was
    // never read, so writing would overwrite it.
    if (!self || generation != m_generation)
        co_return;
    try {
        QCoro::Task<> writing
            = m_store->write(StoreKeys::studyLog(m_coachingCode), QString::fromUtf8(m_log.toJsonText()));
        co_await std::move(writing);
    } catch (const std::exception &error) {
        qCDebug(lcUsage) << "Saving the study log:" << error.what();
    }
}

QCoro::Task<> StudyLogController::opened(RecentItem item)
{
    return change([item = std::move(item)](const StudyLog &log) { return log.opened(item); });
}

QCoro::Task<> StudyLogController::addStudy(std::chrono::milliseconds duration)
{
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    // The time is taken now, so a held change counts for the day it was made, not the day it is
    // replayed.
    const QDateTime now = m_clock();
    return change([seconds, now](const StudyLog &log) { return log.withStudy(seconds, now); });
}

QCoro::Task<> StudyLogController::setGoal(int minutes)
{
    return change([minutes](const StudyLog &log) { return log.withGoal(minutes); });
}

} // namespace qv
