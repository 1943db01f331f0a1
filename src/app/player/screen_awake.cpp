/*
 * Updates the holder list at once and then starts the platform switch without waiting for it, so
 * held() may already differ from what the platform does.
 */
#include "player/screen_awake.h"

#include <QLoggingCategory>

namespace qv {

Q_LOGGING_CATEGORY(lcScreenAwake, "qv.video.awake")

ScreenAwake::ScreenAwake(Toggle toggle, QObject *parent) : QObject(parent), m_toggle(std::move(toggle)) { }

void ScreenAwake::hold(const void *holder, bool on)
{
    // Taken before the change: a second holder finds the list non-empty before and after, so
    // nothing is switched.
    const bool wasEmpty = m_holders.isEmpty();
    if (on && !m_holders.contains(holder))
        m_holders.append(holder);
    else if (!on)
        m_holders.removeOne(holder);
    if (wasEmpty != m_holders.isEmpty())
        set(!m_holders.isEmpty());
}

QCoro::Task<> ScreenAwake::set(bool on)
{
    try {
        if (m_toggle)
            co_await m_toggle(on);
    } catch (const std::exception &failure) {
        qCDebug(lcScreenAwake) << "Keep-awake switch failed:" << failure.what();
    } catch (...) {
        qCDebug(lcScreenAwake) << "Keep-awake switch failed";
    }
}

} // namespace qv
