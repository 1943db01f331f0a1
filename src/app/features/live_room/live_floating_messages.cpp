/*
 * Keeps one on/off choice in memory and in the key-value store: load() may turn it on once the
 * stored text arrives, and set() changes it at once and writes afterwards. m_chosen settles the
 * race between the two.
 */
#include "features/live_room/live_floating_messages.h"

#include "features/live_room/live_room_logging.h"
#include "session/store_keys.h"

#include <QPointer>

namespace qv {

LiveFloatingMessages::LiveFloatingMessages(KeyValueStore &store, QObject *parent)
    : QObject(parent), m_store(&store)
{
    load();
}

QCoro::Task<> LiveFloatingMessages::load()
{
    // The object may be destroyed while the read is pending, so it is checked before any member is
    // touched.
    const QPointer<LiveFloatingMessages> self = this;
    std::optional<QString> stored;
    try {
        QCoro::Task<std::optional<QString>> pending = m_store->read(StoreKeys::liveFloatingMessages());
        std::optional<QString> got = co_await std::move(pending);
        stored = std::move(got);
    } catch (const std::exception &error) {
        qCDebug(lcLiveRoom) << "Reading the floating-messages choice:" << error.what();
    }
    if (!self || m_chosen || stored != QStringLiteral("on"))
        co_return;
    m_on = true;
    Q_EMIT changed();
}

QCoro::Task<> LiveFloatingMessages::set(bool on)
{
    // Marked even when the value stays the same: choosing off before a stored "on" arrives must
    // still stop load() from turning it on.
    m_chosen = true;
    if (on != m_on) {
        m_on = on;
        Q_EMIT changed();
    }
    try {
        QCoro::Task<> pending = m_store->write(
            StoreKeys::liveFloatingMessages(), on ? QStringLiteral("on") : QStringLiteral("off"));
        co_await std::move(pending);
    } catch (const std::exception &error) {
        qCDebug(lcLiveRoom) << "Keeping the floating-messages choice:" << error.what();
    }
}

void LiveFloatingMessages::choose(bool on)
{
    auto setting = set(on);
}

} // namespace qv
