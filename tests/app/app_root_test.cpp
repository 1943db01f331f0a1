/*
 * Drives the whole app through its root page in a test window and checks which page or layer shows
 * as sign-ins, routes and the window's state change. An AppScope is built over in-memory stores, a
 * StudentApp over that scope, and the view over the app, in this order. The tests then act on the
 * router, the sessions or the window and wait for the matching item, because the scene follows
 * such changes through the event loop. Items are looked up by name afresh each time, so an empty
 * result means that the item does not exist.
 */
#include "app.h"
#include "providers.h"
#include "router.h"
#include "session/app_lifecycle.h"
#include "session/memory_key_value_store.h"
#include "session/session_controller.h"
#include "session/session_store.h"

#include "../session/session_test_support.h"
#include "../ui/quick_scene.h"
#include "app_window.h"
#include "await_task.h"
#include "eventually.h"

#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The app's root page in an offscreen window, over sign-ins kept in memory.
class AppRootTest : public ::testing::Test
{
protected:
    // For tests that want the pages at once. Those that need the state before the app is ready, or
    // no view at all, build the scope and the app themselves.
    void start(QList<SignIn> signIns)
    {
        // Nothing here may reach a network.
        scope = std::make_unique<AppScope>(qvtest::appOverrides(
            store, sessionStore, Sessions{std::move(signIns), {}}, u"http://127.0.0.1:9"_s));
        app = std::make_unique<StudentApp>(*scope);
        view = qvtest::showApp(*app);
    }

    QQuickItem *find(const QString &name) const { return qvtest::findItem(view->rootObject(), name); }
    // The routed page on top, by its location.
    QQuickItem *page(const QString &location) const { return find(u"page:"_s + location); }

    // Declared from the bottom up: members are destroyed in reverse, so the view goes before the
    // app, the app before its scope, and the scope before the stores it points to.
    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    std::unique_ptr<QQuickView> view;
};

} // namespace

TEST_F(AppRootTest, TheSplashComesFirstAndThePagesOnceTheAppIsReady)
{
    scope = std::make_unique<AppScope>(
        qvtest::appOverrides(store, sessionStore, Sessions{}, u"http://127.0.0.1:9"_s));
    app = std::make_unique<StudentApp>(*scope);
    view = qvtest::showApp(*app, {1320, 820}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return view->rootObject()->property("firstFrameShown").toBool(); }));
    EXPECT_TRUE(qvtest::isShown(find(u"brandSplash"_s)));
    // The router's view is not merely hidden behind the splash: it does not exist until appReady
    // is set.
    EXPECT_FALSE(find(u"routerView"_s));

    view->rootObject()->setProperty("appReady", true);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(page(u"/welcome"_s)); }));
}

TEST_F(AppRootTest, OpensOnTheSignInScreenWithNothingStored)
{
    start({});
    // The location is right as soon as the app is built; only the page itself has to be waited
    // for.
    EXPECT_EQ(app->router()->location(), u"/welcome"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(page(u"/welcome"_s)); }));
    EXPECT_EQ(app->title(), u"Lumenpad - Quorvel"_s);
}

TEST_F(AppRootTest, OpensHomeForALiveSignInAndFollowsTheRouter)
{
    start({qvtest::signIn(u"ABC123"_s)});
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(page(u"/"_s)); }));
    EXPECT_TRUE(find(u"homeScreen"_s));

    // The location keeps its percent-encoding, and the page is found under that same encoded form.
    app->router()->push(u"/course/c%201"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(page(u"/course/c%201"_s)); }));
    app->router()->push(u"/no/such/page"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"notFound"_s)); }));
    // An unknown address takes a place on the stack like any page, so it needs two steps to get
    // from there past the course to home.
    app->router()->pop();
    app->router()->pop();
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(page(u"/"_s)); }));
    // A popped page is removed from the scene, not just covered.
    ASSERT_TRUE(qvtest::eventually([&] { return !page(u"/course/c%201"_s); }));

    // With the only sign-in gone the app moves to the welcome page by itself, and home is removed
    // and cannot be returned to.
    qvtest::awaitTask(scope->sessions().signOut(u"ABC123"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(page(u"/welcome"_s)); }));
    ASSERT_TRUE(qvtest::eventually([&] { return !page(u"/"_s); }));
}

TEST_F(AppRootTest, TheSignedOutNoticeCoversThePagesUntilDismissed)
{
    start({qvtest::signIn(u"ABC123"_s, u"token-a"_s)});
    // The token has to be that of the stored sign-in, since it is what tells which session has
    // ended.
    qvtest::awaitTask(scope->sessions().expire(u"token-a"_s, u"LIMIT"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"signed-out-screen"_s)); }));
    QQuickItem *notice = find(u"signed-out-screen"_s);
    QQuickItem *splash = find(u"brandSplash"_s);
    QQuickItem *layer = find(u"liveTestLayer"_s);
    ASSERT_TRUE(splash && layer);
    // Bottom to top: pages, live-test layer, notice, …, and the splash over
    // all of them. `item`'s place among the children of its ancestor `under`.
    const auto place = [](QQuickItem *item, QQuickItem *under) {
        // Climbs until the item is a direct child of the given ancestor. If it is not below that
        // ancestor, the climb ends at null and the index is -1.
        while (item && item->parentItem() != under)
            item = item->parentItem();
        return under->childItems().indexOf(item);
    };
    // Qt Quick paints later siblings over earlier ones while their z is equal, so a higher index
    // means nearer to the viewer. The live-test layer and the notice are compared under the
    // layer's parent, the notice and the splash under the root.
    QQuickItem *layers = layer->parentItem();
    EXPECT_LT(place(layer, layers), place(notice, layers));
    EXPECT_LT(place(notice, view->rootObject()), place(splash, view->rootObject()));

    QQuickItem *button = find(u"signed-out-continue"_s);
    ASSERT_TRUE(button);
    // Emits the button's signal by name, so the test depends on no mouse position.
    QMetaObject::invokeMethod(button, "clicked");
    // The notice is destroyed once dismissed, so the pointer taken above must not be used after
    // this.
    ASSERT_TRUE(qvtest::eventually([&] { return !find(u"signed-out-screen"_s); }));
    EXPECT_EQ(app->router()->location(), u"/welcome"_s);
}

TEST_F(AppRootTest, TheLifecycleFollowsTheWindow)
{
    scope = std::make_unique<AppScope>(
        qvtest::appOverrides(store, sessionStore, Sessions{}, u"http://127.0.0.1:9"_s));
    app = std::make_unique<StudentApp>(*scope);
    QWindow window;
    app->followWindow(window);
    // A window that has not been shown yet counts as hidden.
    EXPECT_EQ(scope->lifecycle().state(), AppLifecycle::State::Hidden);
    // Set up before the window is shown, or the first signal would be missed.
    QSignalSpy resumed(&scope->lifecycle(), &AppLifecycle::resumed);
    window.show();
    window.requestActivate();
    // The window system grants activation later and not within the call, so the state is read only
    // after the wait.
    ASSERT_TRUE(qvtest::eventually([&] { return window.isActive(); }));
    EXPECT_EQ(scope->lifecycle().state(), AppLifecycle::State::Resumed);
    EXPECT_EQ(resumed.size(), 1);

    // Another window takes the focus: still shown, but inactive.
    QWindow other;
    other.show();
    other.requestActivate();
    ASSERT_TRUE(qvtest::eventually([&] { return other.isActive(); }));
    EXPECT_EQ(scope->lifecycle().state(), AppLifecycle::State::Inactive);
    window.requestActivate();
    ASSERT_TRUE(qvtest::eventually([&] { return window.isActive(); }));
    EXPECT_EQ(scope->lifecycle().state(), AppLifecycle::State::Resumed);
    // Still the one from the start: coming back from Inactive changes the state but does not emit
    // resumed again.
    EXPECT_EQ(resumed.size(), 1);

    window.hide();
    EXPECT_EQ(scope->lifecycle().state(), AppLifecycle::State::Hidden);
}
