/*
 * Finds out whether the desktop wants animations and keeps the inverse in a process-wide flag. The
 * portal is asked over D-Bus first, and gsettings is run only when that gives nothing. Both yield
 * an optional, so that "no answer" stays apart from "animations off"; when both stay silent,
 * motion is not reduced. The answers are awaited in coroutines, so the event loop goes on running
 * meanwhile.
 */
#include "reduced_motion.h"

#include "first_frame.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QVariant>

#include <chrono>

#include <QCoroDBusPendingCall>
#include <QCoroProcess>

namespace qv {

namespace {

const QString kSchema = QStringLiteral("org.gnome.desktop.interface");
const QString kKey = QStringLiteral("enable-animations");
// The desktop answers at once or not at all.
constexpr std::chrono::milliseconds kAnswerLimit{2000};

QCoro::Task<std::optional<bool>> askPortal(QDBusConnection bus)
{
    if (!bus.isConnected())
        co_return std::nullopt;
    QDBusMessage read = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"), QStringLiteral("org.freedesktop.portal.Settings"),
        QStringLiteral("Read"));
    read << kSchema << kKey;
    // Named, not a temporary in the co_await: g++ 12 may destroy those twice.
    QDBusPendingCall call = bus.asyncCall(read, int(kAnswerLimit.count()));
    const QDBusMessage answer = co_await call;
    // An error reply, which is also what a timeout produces, counts as no answer rather than as a
    // setting.
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        co_return std::nullopt;
    co_return animationsFromPortal(answer.arguments().constFirst());
}

QCoro::Task<std::optional<bool>> askGsettings()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (program.isEmpty())
        co_return std::nullopt;
    QProcess gsettings;
    gsettings.setProcessChannelMode(QProcess::SeparateChannels);
    auto process = qCoro(gsettings);
    const QStringList arguments{QStringLiteral("get"), kSchema, kKey};
    QCoro::Task<bool> starting = process.start(program, arguments, QIODevice::ReadOnly, kAnswerLimit);
    if (!co_await std::move(starting))
        co_return std::nullopt;
    QCoro::Task<bool> finishing = process.waitForFinished(kAnswerLimit);
    if (!co_await std::move(finishing)) {
        // Past the limit the process is killed and reaped here, since `gsettings` is local to the
        // coroutine and a QProcess should not be destroyed while its program still runs.
        gsettings.kill();
        gsettings.waitForFinished();
        co_return std::nullopt;
    }
    // The exit code means something only after a normal exit, so both are tested.
    const bool succeeded = gsettings.exitStatus() == QProcess::NormalExit && gsettings.exitCode() == 0;
    co_return animationsFromGsettings(succeeded, gsettings.readAllStandardOutput());
}

QCoro::Task<> readIntoInstance()
{
    QCoro::Task<bool> reading = readDesktopReducedMotion();
    const bool reduced = co_await std::move(reading);
    ReducedMotion::instance().set(reduced);
}

// Whether a session bus can be found without starting one: asking Qt for
// the session bus otherwise has D-Bus try to launch one for the X display,
// a process start for nothing.
bool sessionBusAround()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

ReducedMotion &ReducedMotion::instance()
{
    // Never deleted, so references to it stay valid even while other static objects are being
    // destroyed at exit.
    static ReducedMotion *motion = new ReducedMotion;
    return *motion;
}

void ReducedMotion::set(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    Q_EMIT changed();
}

std::optional<bool> animationsFromPortal(const QVariant &answer)
{
    QVariant value = answer;
    // Unwrap the portal's variants, but not without end.
    for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        value = qvariant_cast<QDBusVariant>(value).variant();
    // A strict type test: toBool() would also convert a string or a number, but those count as no
    // answer here.
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

std::optional<bool> animationsFromGsettings(bool succeeded, const QByteArray &output)
{
    if (!succeeded)
        return std::nullopt;
    // The printed line ends in a newline, which has to go before the exact comparison.
    const QByteArray word = output.trimmed();
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    return std::nullopt;
}

bool reducedMotionFrom(std::optional<bool> portalAnimations, std::optional<bool> gsettingsAnimations)
{
    // Tests whether there is an answer, not what it says: a portal answer of false returns true
    // here, and gsettings is not looked at.
    if (portalAnimations)
        return !*portalAnimations;
    if (gsettingsAnimations)
        return !*gsettingsAnimations;
    return false;
}

QCoro::Task<bool> readDesktopReducedMotion()
{
    // A connection looked up under a name not registered with Qt is not connected, so askPortal()
    // returns at once and gsettings is tried next.
    return readDesktopReducedMotion(sessionBusAround() ? QDBusConnection::sessionBus()
                                                       : QDBusConnection(QStringLiteral("no session bus")));
}

QCoro::Task<bool> readDesktopReducedMotion(QDBusConnection bus)
{
    QCoro::Task<std::optional<bool>> asking = askPortal(std::move(bus));
    const std::optional<bool> portal = co_await std::move(asking);
    if (portal)
        co_return reducedMotionFrom(portal, std::nullopt);
    QCoro::Task<std::optional<bool>> running = askGsettings();
    const std::optional<bool> gsettings = co_await std::move(running);
    co_return reducedMotionFrom(std::nullopt, gsettings);
}

void followDesktopReducedMotion(QQuickWindow &window)
{
    // The returned task is dropped on purpose: a QCoro task starts when called and runs on without
    // its handle.
    afterFirstFrame(window, [] { readIntoInstance(); });
}

} // namespace qv
