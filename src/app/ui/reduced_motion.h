#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>

#include <optional>

class QDBusConnection;
class QQuickWindow;
class QVariant;

namespace qv {

// Whether the kit's motion is reduced: the brand splash starts fully drawn,
// and looping decorations stand still. One per process and off until it is
// set: the program sets it from the desktop's setting at start
// (followDesktopReducedMotion), tests set it themselves.
class ReducedMotion : public QObject
{
    Q_OBJECT

public:
    static ReducedMotion &instance();

    bool isOn() const { return m_on; }
    void set(bool on);

Q_SIGNALS:
    void changed();

private:
    using QObject::QObject;
    bool m_on = false;
};

// GNOME's "enable-animations" (org.gnome.desktop.interface) as the settings
// portal's Read answers it: a variant holding the flag, older portals wrap it
// in a second variant. None when the answer holds no flag.
std::optional<bool> animationsFromPortal(const QVariant &answer);
// The same key as `gsettings get` prints it ("true" or "false"). None when
// gsettings failed (no such schema) or printed anything else.
std::optional<bool> animationsFromGsettings(bool succeeded, const QByteArray &output);
// Reduced motion is on when the portal, or else gsettings, says animations
// are off; off when neither answered.
bool reducedMotionFrom(std::optional<bool> portalAnimations, std::optional<bool> gsettingsAnimations);

// Reads the desktop's setting: the settings portal on `bus` (when none is
// given, the session bus where one is found), and gsettings only when the
// portal gave no answer.
QCoro::Task<bool> readDesktopReducedMotion();
QCoro::Task<bool> readDesktopReducedMotion(QDBusConnection bus);

// Reads the desktop's setting in the background once `window` has drawn its
// first frame (asking takes a bus connection or a process start, which the
// first frame need not wait for) and sets ReducedMotion from it; returns at
// once.
void followDesktopReducedMotion(QQuickWindow &window);

} // namespace qv
