/*
 * Turns the wish for a lit display into Inhibit and UnInhibit calls on the session bus; one
 * coroutine at a time loops until the cookie it holds matches the latest wish.
 */
#include "player/desktop_wake_lock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QLoggingCategory>

#include <QCoroDBusPendingCall>

namespace qv {

Q_LOGGING_CATEGORY(lcWakeLock, "qv.video.awake")

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");

QDBusMessage call(const QString &method)
{
    return QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/freedesktop/ScreenSaver"), service, method);
}

} // namespace

QCoro::Task<> DesktopWakeLock::set(bool on)
{
    // Noted before the busy check, so that a loop already running picks it up in its next round.
    m_wanted = on;
    // One call at a time: a switch asked while another runs is made after it.
    if (m_busy)
        co_return;
    m_busy = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service)) {
        qCDebug(lcWakeLock) << "No screen saver service: the display is not kept awake";
        m_busy = false;
        co_return;
    }
    // A cookie is held while an inhibit is in force. If off is asked while Inhibit is awaited, the
    // reply still sets the cookie and the next round releases it.
    while (m_wanted != m_cookie.has_value()) {
        if (m_wanted) {
            QDBusMessage inhibit = call(QStringLiteral("Inhibit"));
            inhibit << QCoreApplication::applicationName() << QStringLiteral("Playing a video");
            const QDBusPendingReply<quint32> reply = co_await bus.asyncCall(inhibit);
            if (reply.isError()) {
                qCDebug(lcWakeLock) << "Inhibit failed:" << reply.error().message();
                // Wish and cookie still differ here, so going on would repeat the failing call
                // without end.
                break;
            }
            m_cookie = reply.value();
        } else {
            QDBusMessage release = call(QStringLiteral("UnInhibit"));
            release << *m_cookie;
            m_cookie.reset();
            const QDBusPendingReply<> reply = co_await bus.asyncCall(release);
            if (reply.isError())
                qCDebug(lcWakeLock) << "UnInhibit failed:" << reply.error().message();
        }
    }
    m_busy = false;
}

} // namespace qv
