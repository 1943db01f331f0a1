/*
 * Holds the autoplay switch in memory and mirrors it to the key-value store: construction begins a
 * read that can only turn it off, and set writes each choice through.
 */
#include "player/autoplay_controller.h"

#include "session/session_logging.h"
#include "session/store_keys.h"

#include <QPointer>

namespace qv {

AutoplayController::AutoplayController(KeyValueStore &store, QObject *parent)
    : QObject(parent), m_store(&store)
{
    load();
}

QCoro::Task<> AutoplayController::load()
{
    const QPointer<AutoplayController> self = this;
    std::optional<QString> stored;
    try {
        QCoro::Task<std::optional<QString>> pending = m_store->read(StoreKeys::lessonAutoplay());
        std::optional<QString> got = co_await std::move(pending);
        stored = std::move(got);
    } catch (const std::exception &error) {
        qCDebug(lcSession) << "Reading the autoplay switch:" << error.what();
    }
    // The tests come after the read because set may have run, or the controller may have gone,
    // while it was suspended; a failed read leaves stored empty, so the switch stays on.
    if (!self || m_chosen || stored != QStringLiteral("off"))
        co_return;
    m_on = false;
    Q_EMIT changed();
}

QCoro::Task<> AutoplayController::set(bool on)
{
    m_chosen = true;
    if (m_on != on) {
        m_on = on;
        Q_EMIT changed();
    }
    QCoro::Task<> pending
        = m_store->write(StoreKeys::lessonAutoplay(), on ? QStringLiteral("on") : QStringLiteral("off"));
    co_await std::move(pending);
}

} // namespace qv
