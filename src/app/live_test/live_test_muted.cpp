/*
 * Keeps the sound switch in memory and its copy in the store. The constructor starts load()
 * without waiting for it, while toggle() changes the switch first and writes afterwards.
 * `m_chosen` joins the two: toggle() sets it before it first waits, and load() looks at it after
 * its read.
 */
#include "live_test/live_test_muted.h"

#include "live_test/live_test_logging.h"
#include "session/store_keys.h"

#include <QPointer>

namespace qv {

LiveTestMuted::LiveTestMuted(KeyValueStore &store, std::function<void()> silence, QObject *parent)
    : QObject(parent), m_store(&store), m_silence(std::move(silence))
{
    load();
}

QCoro::Task<> LiveTestMuted::load()
{
    // The switch may be destroyed while the read is pending; this pointer then turns null.
    const QPointer<LiveTestMuted> self = this;
    std::optional<QString> stored;
    try {
        QCoro::Task<std::optional<QString>> pending = m_store->read(StoreKeys::liveTestMuted());
        std::optional<QString> got = co_await std::move(pending);
        stored = std::move(got);
    } catch (const std::exception &error) {
        qCDebug(lcLiveTest) << "Reading the sound switch:" << error.what();
    }
    // `self` is tested first because `m_chosen` is a member. A failed read leaves `stored` empty,
    // which counts as off.
    if (!self || m_chosen || stored != QStringLiteral("on"))
        co_return;
    m_muted = true;
    Q_EMIT changed();
}

QCoro::Task<> LiveTestMuted::toggle()
{
    m_chosen = true;
    m_muted = !m_muted;
    Q_EMIT changed();
    if (m_muted && m_silence)
        m_silence();
    try {
        QCoro::Task<> pending = m_store->write(
            StoreKeys::liveTestMuted(), m_muted ? QStringLiteral("on") : QStringLiteral("off"));
        co_await std::move(pending);
    } catch (const std::exception &error) {
        qCDebug(lcLiveTest) << "Keeping the sound switch:" << error.what();
    }
}

void LiveTestMuted::flip()
{
    // Dropping the task does not cancel it: a QCoro coroutine starts at once and runs on without
    // its handle.
    auto flipping = toggle();
}

} // namespace qv
