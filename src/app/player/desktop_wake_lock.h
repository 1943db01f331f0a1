#pragma once

#include <QCoroTask>

#include <optional>

namespace qv {

// The desktop's "keep the display awake": an inhibit of the session's
// org.freedesktop.ScreenSaver service over D-Bus. Where no such service
// answers, switching does nothing.
class DesktopWakeLock
{
public:
    // Asks for the inhibit (on) or releases it (off); a repeated switch to
    // the present state does nothing, and the last of quick switches wins.
    // Throws nothing.
    QCoro::Task<> set(bool on);

private:
    std::optional<quint32> m_cookie;
    bool m_wanted = false;
    bool m_busy = false;
};

} // namespace qv
