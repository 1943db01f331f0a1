/*
 * Counts each save from hand-over until it ends and emits settled when the count falls back to
 * zero.
 */
#include "session/pending_saves.h"

#include "session/session_logging.h"

#include <QPointer>

#include <exception>
#include <utility>

namespace qv {

void PendingSaves::track(QCoro::Task<> save)
{
    follow(std::move(save));
}

QCoro::Task<> PendingSaves::follow(QCoro::Task<> save)
{
    const QPointer<PendingSaves> self = this;
    ++m_count;
    try {
        co_await std::move(save);
    } catch (const std::exception &error) {
        qCDebug(lcSession) << "A save before the end failed:" << error.what();
    } catch (...) {
        qCDebug(lcSession) << "A save before the end failed";
    }
    // The pointer is tested first: the object may be destroyed during the wait, taking m_count
    // with it.
    if (self && --m_count == 0)
        Q_EMIT settled();
}

} // namespace qv
