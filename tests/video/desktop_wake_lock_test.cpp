/*
 * Checks over a real D-Bus session that several holders of the screen share one inhibit.
 * `ScreenAwake` turns the holders into on and off calls to the wake lock, which talks to a fake
 * screen saver that records what reaches it. The fake joins the bus only after a first round
 * without any service. Calls arrive through the event loop, so the test waits before it counts
 * them.
 */
#include "player/desktop_wake_lock.h"
#include "player/screen_awake.h"

#include "eventually.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>

#include <gtest/gtest.h>

using namespace qv;

namespace {

// The desktop's screen saver as far as the inhibit goes, on the private
// session bus of the test.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList calls;

public Q_SLOTS:
    // Being a slot is what puts this on the bus, through `ExportAllSlots`. The returned 42 is the
    // cookie that the release must hand back.
    uint Inhibit(const QString &application, const QString &reason)
    {
        Q_UNUSED(application);
        Q_UNUSED(reason);
        calls.append(QStringLiteral("Inhibit"));
        return 42;
    }
    void UnInhibit(uint cookie) { calls.append(QStringLiteral("UnInhibit %1").arg(cookie)); }
};

} // namespace

TEST(DesktopWakeLock, OneInhibitForTwoHoldersAndNothingWithoutTheService)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected()) << "runs inside dbus-run-session";
    const QString service = QStringLiteral("org.freedesktop.ScreenSaver");

    DesktopWakeLock lock;
    ScreenAwake awake([&lock](bool on) { return lock.set(on); });
    // Only the addresses of these two are used, to stand for two separate holders.
    int first = 0;
    int second = 0;

    // No screen saver on the bus: holding does nothing, and fails nothing.
    awake.hold(&first, true);
    awake.hold(&first, false);
    QTest::qWait(50);

    FakeScreenSaver saver;
    // The object is registered before the name, so whoever sees the service appear can already
    // call it.
    ASSERT_TRUE(bus.registerObject(
        QStringLiteral("/org/freedesktop/ScreenSaver"), &saver, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(service));

    awake.hold(&first, true);
    awake.hold(&second, true);
    ASSERT_TRUE(qvtest::eventually([&] { return saver.calls.size() == 1; }));
    awake.hold(&first, false);
    // Leaves time for a wrong `UnInhibit` to arrive; checked at once, the list would look right in
    // either case.
    QTest::qWait(50);
    EXPECT_EQ(saver.calls, QStringList{QStringLiteral("Inhibit")});
    awake.hold(&second, false);
    ASSERT_TRUE(qvtest::eventually([&] { return saver.calls.size() == 2; }));
    EXPECT_EQ(saver.calls.last(), QStringLiteral("UnInhibit 42"));

    // Quick switches: the last one wins, one call at a time.
    awake.hold(&first, true);
    awake.hold(&first, false);
    awake.hold(&first, true);
    // How many calls come depends on whether the switches in between are skipped: one more makes 3
    // in all, each switch sent makes 5.
    ASSERT_TRUE(qvtest::eventually([&] { return saver.calls.size() >= 3; }));
    QTest::qWait(100);
    EXPECT_EQ(saver.calls.last(), QStringLiteral("Inhibit"));
    // `count` matches whole entries, so "UnInhibit 42" is not taken for an "Inhibit", while
    // `filter` matches part of the text and finds it despite the cookie. With 3 calls this is 2 -
    // 1, with 5 it is 3 - 2: one inhibit is left open.
    EXPECT_EQ(
        saver.calls.count(QStringLiteral("Inhibit")) - saver.calls.filter(QStringLiteral("UnInhibit")).size(),
        1)
        << saver.calls.join(u',').toStdString();
    bus.unregisterService(service);
}

#include "desktop_wake_lock_test.moc"
