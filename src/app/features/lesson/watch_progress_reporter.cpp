/*
 * Records the playback position in whole seconds and passes what the record releases to the API.
 * The player's signal drives it: each report is recorded, announced to listeners, and sent if the
 * record calls it due. Hiding and flushing first read the player's current position, while a plain
 * send uses the last one recorded. Until `use` supplies an API, reports are still recorded but
 * nothing goes out.
 */
#include "features/lesson/watch_progress_reporter.h"

#include "api/study_api.h"
#include "player/hls_player_controller.h"
#include "session/app_lifecycle.h"

#include <chrono>

namespace qv {

namespace {

// A progress send whose failure nobody hears of.
QCoro::Task<> sendQuietly(std::shared_ptr<StudyApi> api, QString materialId, ProgressSend send)
{
    // The parameters are taken by value, so the coroutine owns them across the await and the
    // request can outlast the reporter that started it.
    try {
        co_await api->saveWatchProgress(materialId, send.watched, send.duration, send.position);
    } catch (...) { }
}

// Drops the fraction, so 12999 ms gives 12. Zero, negative and not-a-number input fail the
// comparison and give 0.
qint64 wholeSeconds(double ms)
{
    return ms > 0 ? qint64(ms / 1000) : 0;
}

} // namespace

WatchProgressReporter::WatchProgressReporter(QObject *parent) : QObject(parent) { }

WatchProgressReporter::~WatchProgressReporter()
{
    if (m_deps.api)
        send();
}

void WatchProgressReporter::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // Without this, a second `use` would leave `hidden` attached to the earlier lifecycle as well.
    disconnect(m_hidden);
    if (m_deps.lifecycle)
        m_hidden = connect(m_deps.lifecycle, &AppLifecycle::hidden, this, &WatchProgressReporter::hidden);
}

void WatchProgressReporter::hidden()
{
    sync();
    // Checked before `takeSend`, so values are taken only when there is somewhere to send them.
    if (!m_deps.api)
        return;
    // The lifecycle is not null here, since `use` connects this slot only when there is one.
    if (const std::optional<ProgressSend> values = m_progress.takeSend(m_deps.clock()))
        m_deps.lifecycle->saves().track(sendQuietly(m_deps.api(), m_materialId, *values));
}

void WatchProgressReporter::setPlayer(HlsPlayerController *player)
{
    if (player == m_player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player)
        connect(m_player, &HlsPlayerController::progress, this, &WatchProgressReporter::report);
}

void WatchProgressReporter::report(double positionMs, double durationMs)
{
    const bool due = m_progress.record(wholeSeconds(positionMs), wholeSeconds(durationMs), m_deps.clock());
    if (m_progress.duration() > 0)
        Q_EMIT progressed(m_progress.fraction());
    Q_EMIT changed();
    if (due)
        send();
}

void WatchProgressReporter::sync()
{
    if (m_player)
        m_progress.sync(std::chrono::duration_cast<std::chrono::seconds>(m_player->position()).count());
}

void WatchProgressReporter::send()
{
    if (!m_deps.api)
        return;
    if (const std::optional<ProgressSend> values = m_progress.takeSend(m_deps.clock()))
        sendQuietly(m_deps.api(), m_materialId, *values);
}

QCoro::Task<> WatchProgressReporter::flush()
{
    sync();
    const std::optional<ProgressSend> values = m_progress.takeFlush(m_deps.clock());
    if (!values || !m_deps.api)
        co_return;
    // The local pointer keeps the API alive until the answer arrives.
    const std::shared_ptr<StudyApi> api = m_deps.api();
    co_await api->saveWatchProgress(m_materialId, values->watched, values->duration, values->position);
}

} // namespace qv
