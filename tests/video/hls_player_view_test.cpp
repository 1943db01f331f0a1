/*
 * Runs the real HlsPlayer item in a window against HLS fixtures and checks what a viewer sees and
 * can do. show() comes first in each test: it builds the app scope, the view and a small QML
 * scene, then fetches the item's controller into `player`. After that a test acts through keys or
 * signals on items found by object name, and reads back their visibility, text and tips. Loading
 * and menus take time, so most of those checks wait for a condition instead of looking once.
 */
#include "app.h"
#include "l10n/locale_controller.h"
#include "player/hls_player_controller.h"
#include "providers.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"

#include "../app/app_window.h"
#include "../ui/quick_scene.h"
#include "await_task.h"
#include "eventually.h"
#include "hls_fixtures.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQuickView>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

// HlsPlayer in a window of the app's engine, playing the HLS fixtures from a
// loopback server. Pictures go to QV_SCREENSHOT_DIR when it is set (video
// frames show only under a real display: run it under Xvfb).
class HlsPlayerViewTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, as the fixtures can be shared by all of them.
    // If they can't be had, the reason is printed here and not as a playback error later.
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(HlsFixtures::ensure(&error)) << error.toStdString();
    }

    // `path` on the fixture server, or a whole address ("demo:…").
    void show(const QString &path, const QByteArray &extra = {})
    {
        // The scope is built on the in-memory store with no sessions, and the app on the scope.
        // The app is attached to the engine before the scene is created, so that the bindings find
        // it on their first run.
        scope = std::make_unique<AppScope>(
            appOverrides(store, sessionStore, Sessions{}, server.url(QString())));
        app = std::make_unique<StudentApp>(*scope);
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(u"qrc:/qt/qml"_s);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        app->attach(*view->engine());
        // A path that starts with a slash gets the server's address in front, and other text such
        // as "demo:sample" is used as it is. `extra` lands inside the HlsPlayer braces, so it can
        // add further properties. Nothing is escaped: a quote in `path` would end the QML string
        // early.
        const QByteArray qml
            = "import QtQuick\nimport Quorvel\nItem {\n HlsPlayer {\n objectName: \"player\"\n"
              " anchors.fill: parent\n url: \""
            + (path.startsWith(u'/') ? server.url(path) : path).toUtf8()
            + "\"\n watermark: \"Asha Verma\"\n title: \"Algebra 2 · Linear equations\"\n"
              " autoplay: true\n marks: [2, 5]\n"
            + extra + "\n }\n}\n";
        QQmlComponent component(view->engine());
        component.setData(qml, QUrl(u"qrc:/video-test/Scene.qml"_s));
        QObject *root = component.create();
        // A mistake in the scene text gives a null root, and the component's own error says where
        // it is.
        ASSERT_TRUE(root) << component.errorString().toStdString();
        view->setContent(component.url(), &component, root);
        view->resize(960, 540);
        view->show();
        // Key events and focus need a window that is really on the screen, so nothing goes on
        // before it is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // The controller is borrowed from the item and not freed here. It stays null until show()
        // has got this far.
        player = find(u"player"_s)->property("controller").value<HlsPlayerController *>();
        ASSERT_TRUE(player);
    }
    QQuickItem *find(const QString &name) const { return findItem(view->contentItem(), name); }
    bool shown(const QString &name) const { return isShown(find(name)); }
    // A missing item gives an empty string, so the comparison in the test fails with a message and
    // does not crash.
    QString text(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    QString tip(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("tip").toString() : QString();
    }
    // Emits the signal directly and sends no mouse event, so the item's place, its size or
    // something lying over it plays no part.
    void click(const QString &name)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(item) << name.toStdString();
        QMetaObject::invokeMethod(item, "clicked");
    }
    // The window passes the key to the item with focus, so a test has to focus the video surface
    // first.
    void key(int key) { QTest::keyClick(view.get(), Qt::Key(key)); }
    void screenshot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        // Lets animations and the next frames settle before the grab. The early return above
        // spares ordinary runs this wait.
        QTest::qWait(400);
        view->grabWindow().save(dir + u'/' + name + u".png"_s);
    }

    // Destroyed in reverse order: the view with its items goes first, then the app, then the scope
    // they use, and the stores and the server last.
    HlsFixtureServer server;
    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    std::unique_ptr<QQuickView> view;
    HlsPlayerController *player = nullptr;
};

} // namespace

TEST_F(HlsPlayerViewTest, AReadyPlayerShowsItsControlsAndAnswersItsKeys)
{
    show(u"/vod/master.m3u8"_s);
    // A position past 1 s shows that the picture really runs, which ready() alone would not. Real
    // decoding may be slow to start, hence the limit of 30 s.
    ASSERT_TRUE(eventually([&] { return player->ready() && player->positionMs() > 1000; }, 30000))
        << player->failure().toStdString();
    ASSERT_TRUE(find(u"video-surface"_s));
    // Without focus on the surface the keys below would not reach the player.
    find(u"video-surface"_s)->forceActiveFocus();
    key(Qt::Key_Space);
    ASSERT_TRUE(eventually([&] { return !player->playing(); }));
    EXPECT_TRUE(shown(u"video-big-play"_s));
    EXPECT_TRUE(shown(u"video-bar"_s));
    EXPECT_TRUE(shown(u"video-watermark"_s));
    EXPECT_EQ(text(u"video-title"_s), u"Algebra 2 · Linear equations"_s);
    // A screen reader calls the video by its title, or by the name a host
    // that shows no title gives it.
    QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(find(u"video-surface"_s));
    EXPECT_EQ(surface->text(QAccessible::Name), u"Algebra 2 · Linear equations"_s);
    // `spokenName` goes before the title once it is set, and the same accessible interface has to
    // give the new name.
    find(u"player"_s)->setProperty("spokenName", u"Live video: Kinematics"_s);
    EXPECT_EQ(surface->text(QAccessible::Name), u"Live video: Kinematics"_s);
    // The fixture runs for 8 s, so the marks at 2 s and 5 s both fall on the bar.
    EXPECT_EQ(text(u"video-total"_s), u"0:08"_s);
    EXPECT_EQ(tip(u"video-play"_s), u"Play"_s);
    EXPECT_EQ(tip(u"video-volume"_s), u"Mute"_s);
    EXPECT_TRUE(shown(u"video-mark-2"_s));
    EXPECT_TRUE(shown(u"video-mark-5"_s));
    screenshot(u"video-controls"_s);

    // A skip in the other direction starts the count again: the two Left presses add up to 20 s
    // and the Right press before them is not counted in.
    key(Qt::Key_Right);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(text(u"video-ripple-seconds"_s), u"20 s"_s);
    key(Qt::Key_M);
    EXPECT_EQ(tip(u"video-volume"_s), u"Unmute"_s);
    // Turns the sound back on, so the rest of the test runs unmuted.
    key(Qt::Key_M);

    // Full screen shows a second surface under its own name, and the inline one stays. That is why
    // the test looks for the new name to come and, after Escape, to go.
    key(Qt::Key_F);
    ASSERT_TRUE(eventually([&] { return shown(u"video-surface-fullscreen"_s); }));
    EXPECT_EQ(tip(u"video-fullscreen"_s), u"Full screen"_s) << "the inline view keeps its own";
    key(Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return !shown(u"video-surface-fullscreen"_s); }));
}

TEST_F(HlsPlayerViewTest, TheSettingsMenuChangesSpeedAndQuality)
{
    show(u"/vod/master.m3u8"_s);
    ASSERT_TRUE(eventually([&] { return player->ready(); }, 30000)) << player->failure().toStdString();
    player->pause();
    click(u"video-settings"_s);
    ASSERT_TRUE(eventually([&] { return shown(u"video-speed"_s); }));
    EXPECT_EQ(find(u"video-speed"_s)->property("value").toString(), u"1×"_s);
    // "Auto" is how the menu shows that no height has been chosen.
    EXPECT_EQ(find(u"video-quality"_s)->property("value").toString(), u"Auto"_s);
    screenshot(u"video-settings"_s);

    QMetaObject::invokeMethod(find(u"video-speed"_s), "triggered");
    ASSERT_TRUE(eventually([&] { return shown(u"video-speed-1.5"_s); }));
    screenshot(u"video-settings-speed"_s);
    QMetaObject::invokeMethod(find(u"video-speed-1.5"_s), "triggered");
    ASSERT_TRUE(eventually([&] { return player->speed() == 1.5; }));

    // The settings are opened again from the button, as the speed was picked in a page of its own.
    click(u"video-settings"_s);
    ASSERT_TRUE(eventually([&] { return shown(u"video-quality"_s); }));
    QMetaObject::invokeMethod(find(u"video-quality"_s), "triggered");
    ASSERT_TRUE(eventually([&] { return shown(u"video-quality-240"_s); }));
    QMetaObject::invokeMethod(find(u"video-quality-240"_s), "triggered");
    // Choosing a quality reopens the stream. The height can already be right while the new
    // rendition is still loading, so both conditions are needed.
    ASSERT_TRUE(eventually([&] { return player->chosenHeight() == 240 && player->ready(); }, 30000));
}

// The address is refused with a 403 on each try. The test can therefore change the language while
// the failure is on screen and then watch Try again fail once more.
TEST_F(HlsPlayerViewTest, AFailureShowsItsCodeAndTryAgainInEitherLanguage)
{
    show(u"/forbidden/master.m3u8"_s);
    ASSERT_TRUE(eventually([&] { return shown(u"video-failure"_s); }, 30000));
    EXPECT_EQ(text(u"video-message"_s), u"The video could not be played."_s);
    EXPECT_EQ(text(u"video-error-code"_s), u"HTTP 403"_s);
    EXPECT_EQ(text(u"video-retry"_s), u"Try again"_s);
    EXPECT_TRUE(shown(u"video-watermark"_s)) << "the watermark stays over the failure";
    screenshot(u"video-failure"_s);

    // The language changes under a failure that is already showing. Its texts have to follow
    // without a new load, after queued events have been handled.
    awaitTask(scope->locale().set(u"hi"_s));
    QCoreApplication::processEvents();
    EXPECT_EQ(text(u"video-message"_s), u"वीडियो नहीं चल सका।"_s);
    EXPECT_EQ(text(u"video-retry"_s), u"फिर कोशिश करें"_s);
    screenshot(u"video-failure-hi"_s);

    click(u"video-retry"_s);
    // Checked without waiting: the click itself has to bring the spinner, before the server's next
    // refusal comes in.
    EXPECT_TRUE(shown(u"video-loading"_s)) << "the spinner shows at once";
    ASSERT_TRUE(eventually([&] { return shown(u"video-failure"_s); }, 30000));
}

TEST_F(HlsPlayerViewTest, ASampleShowsItsNoticeAndNeverOpens)
{
    show(u"demo:sample"_s);
    ASSERT_TRUE(eventually([&] { return shown(u"video-demo"_s); }));
    EXPECT_EQ(text(u"video-message"_s), u"A sample lecture — in the app, the coaching's video plays here."_s);
    EXPECT_TRUE(shown(u"video-watermark"_s));
    // An unwanted request would need a moment to arrive, so an empty list looked at straight away
    // would prove little.
    QTest::qWait(100);
    EXPECT_TRUE(server.server().requests().isEmpty());
}
