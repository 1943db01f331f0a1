// Reading the desktop's reduced-motion setting. Runs on a private D-Bus
// session (dbus-run-session), where the test stands in for the settings
// portal; gsettings reads a key file in a temporary folder.

#include "ui/reduced_motion.h"

#include "await_task.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

QVariant wrapped(const QVariant &value)
{
    return QVariant::fromValue(QDBusVariant(value));
}

TEST(ReducedMotion, ReadsThePortalsAnswerAndGsettingsOutput)
{
    const struct
    {
        QVariant answer;
        std::optional<bool> animations;
    } portal[] = {
        {wrapped(true), true},
        {wrapped(false), false},
        // Older portals wrap the value once more.
        {wrapped(wrapped(false)), false},
        {QVariant(true), true},
        {wrapped(u"false"_s), std::nullopt},
        {wrapped(0), std::nullopt},
        {QVariant(), std::nullopt},
    };
    for (const auto &row : portal)
        EXPECT_EQ(qv::animationsFromPortal(row.answer), row.animations) << row.answer.typeName();

    const struct
    {
        bool succeeded;
        QByteArray output;
        std::optional<bool> animations;
    } gsettings[] = {
        {true, "true\n", true},
        {true, "false\n", false},
        {false, "", std::nullopt},
        {false, "false\n", std::nullopt},
        {true, "No such schema \xE2\x80\x9Corg.gnome.desktop.interface\xE2\x80\x9D\n", std::nullopt},
        {true, "'false'\n", std::nullopt},
    };
    for (const auto &row : gsettings)
        EXPECT_EQ(qv::animationsFromGsettings(row.succeeded, row.output), row.animations)
            << row.output.data();

    const struct
    {
        std::optional<bool> portal;
        std::optional<bool> gsettings;
        bool reduced;
    } decisions[] = {
        {false, std::nullopt, true},
        {true, false, false},
        {false, true, true},
        {std::nullopt, false, true},
        {std::nullopt, true, false},
        {std::nullopt, std::nullopt, false},
    };
    for (const auto &row : decisions)
        EXPECT_EQ(qv::reducedMotionFrom(row.portal, row.gsettings), row.reduced);
}

// The settings portal's Read, answering what the test sets.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    QVariant answer;
    QStringList asked;

public Q_SLOTS:
    QDBusVariant Read(const QString &name, const QString &key)
    {
        asked << name + u' ' + key;
        if (!answer.isValid())
            sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_s, u"Requested setting not found"_s);
        return QDBusVariant(answer);
    }
};

// gsettings over a key file in a folder of its own, or no gsettings at all.
class DesktopSettingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
        qputenv("XDG_CONFIG_HOME", m_home.path().toLocal8Bit());
        qputenv("GSETTINGS_BACKEND", "keyfile");
    }

    // gsettings says animations are `on`; false when this machine has no
    // gsettings (then the rows that need it are left out).
    bool gsettingsSays(bool on)
    {
        if (QStandardPaths::findExecutable(u"gsettings"_s).isEmpty())
            return false;
        QDir(m_home.path()).mkpath(u"glib-2.0/settings"_s);
        QFile file(m_home.filePath(u"glib-2.0/settings/keyfile"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            QByteArray("[org/gnome/desktop/interface]\nenable-animations=") + (on ? "true" : "false") + "\n");
        return true;
    }

    void withoutGsettings() { qputenv("PATH", m_home.path().toLocal8Bit()); }

    // Puts the portal on the bus under its well-known name.
    void offerPortal()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        ASSERT_TRUE(bus.registerService(u"org.freedesktop.portal.Desktop"_s));
        ASSERT_TRUE(bus.registerObject(
            u"/org/freedesktop/portal/desktop"_s, &portal, QDBusConnection::ExportAllSlots));
    }

    void TearDown() override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(u"/org/freedesktop/portal/desktop"_s);
        bus.unregisterService(u"org.freedesktop.portal.Desktop"_s);
        qputenv("PATH", m_path);
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus);
        qputenv("XDG_RUNTIME_DIR", m_runtime);
    }

    FakePortal portal;

private:
    QTemporaryDir m_home;
    QByteArray m_path = qgetenv("PATH");
    QByteArray m_bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QByteArray m_runtime = qgetenv("XDG_RUNTIME_DIR");
};

TEST_F(DesktopSettingTest, ThePortalAnswersFirst)
{
    offerPortal();
    const bool haveGsettings = gsettingsSays(true);
    portal.answer = wrapped(wrapped(false));
    EXPECT_TRUE(qvtest::awaitTask(qv::readDesktopReducedMotion()));
    EXPECT_EQ(portal.asked, QStringList{u"org.gnome.desktop.interface enable-animations"_s});

    // The portal's word stands even where gsettings would say otherwise.
    if (haveGsettings)
        gsettingsSays(false);
    portal.answer = wrapped(true);
    EXPECT_FALSE(qvtest::awaitTask(qv::readDesktopReducedMotion()));
}

TEST_F(DesktopSettingTest, GsettingsAnswersWhereThePortalCannot)
{
    if (!gsettingsSays(false))
        GTEST_SKIP() << "no gsettings on this machine";
    // A portal without the setting, then no portal at all.
    offerPortal();
    EXPECT_TRUE(qvtest::awaitTask(qv::readDesktopReducedMotion()));
    EXPECT_EQ(portal.asked.size(), 1);
    EXPECT_TRUE(qvtest::awaitTask(qv::readDesktopReducedMotion(QDBusConnection(u"no bus"_s))));
    gsettingsSays(true);
    EXPECT_FALSE(qvtest::awaitTask(qv::readDesktopReducedMotion(QDBusConnection(u"no bus"_s))));
}

TEST_F(DesktopSettingTest, MotionStaysOnWhereNothingAnswers)
{
    withoutGsettings();
    EXPECT_FALSE(qvtest::awaitTask(qv::readDesktopReducedMotion(QDBusConnection(u"no bus"_s))));
    // Nor is a session bus started where there is none to be found.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(qvtest::awaitTask(qv::readDesktopReducedMotion()));
}

} // namespace

#include "reduced_motion_test.moc"
