/*
 * Walks a student through signing in from the app's own window (coaching code, phone, one-time
 * code), then starts the app a second time to see that it opens on home. AppRun holds one start of
 * the app, while the backend, the store and the session store belong to the test body, so what the
 * first run saved is there for the second. Answers come from a separate process, so each step
 * waits for the next field to show before typing into it.
 */
#include "app.h"
#include "providers.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"
#include "session/store_keys.h"

#include "../session/session_test_support.h"
#include "../ui/quick_scene.h"
#include "app_window.h"
#include "await_task.h"
#include "eventually.h"
#include "sample_backend_process.h"
#include "type_keys.h"

#include <QQuickView>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// One run of the app against the sample backend program, offscreen: its own
// scope and root page over a store that outlives the run.
struct AppRun
{
    // The saved sessions are loaded to the end before the scope is made, so the first page is
    // already right when the constructor returns: /welcome over an empty store, / once a sign-in
    // is stored.
    AppRun(const QString &baseUrl, MemoryKeyValueStore &store, SessionStore &sessionStore)
    {
        scope = std::make_unique<AppScope>(
            qvtest::appOverrides(store, sessionStore, qvtest::awaitTask(sessionStore.load()), baseUrl));
        app = std::make_unique<StudentApp>(*scope);
        view = qvtest::showApp(*app);
    }

    QQuickItem *find(const QString &name) const { return qvtest::findItem(view->rootObject(), name); }
    bool shows(const QString &name) const { return qvtest::isShown(find(name)); }

    // Members are destroyed in reverse order, so the view goes first, then the app, then the scope
    // the app was built from. Keep this order.
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    std::unique_ptr<QQuickView> view;
};

// Types into a field as a student would, key by key.
void type(QQuickView &view, QQuickItem *field, const QString &text)
{
    ASSERT_TRUE(field);
    field->forceActiveFocus();
    qvtest::typeKeys(&view, text);
}

// Emits the button's signal directly instead of sending a mouse event. That would work on a
// disabled button too, hence the check before it.
void press(QQuickItem *button)
{
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isEnabled());
    QMetaObject::invokeMethod(button, "clicked");
}

} // namespace

TEST(SignInEndToEnd, AStudentSignsInAndTheNextRunOpensHome)
{
    SampleBackendProcess backend;
    MemoryKeyValueStore store;
    SessionStore sessionStore(store);

    {
        AppRun run(backend.baseUrl(), store, sessionStore);
        ASSERT_EQ(run.view->status(), QQuickView::Ready);
        EXPECT_EQ(run.app->router()->location(), u"/welcome"_s);
        ASSERT_TRUE(qvtest::eventually([&] { return run.shows(u"coaching-code"_s); }));

        type(*run.view, run.find(u"coaching-code"_s), u"demo"_s);
        press(run.find(u"login-primary"_s));
        ASSERT_TRUE(qvtest::eventually([&] { return run.shows(u"phone"_s); }, 10000));

        type(*run.view, run.find(u"phone"_s), u"98765 43210"_s);
        press(run.find(u"login-primary"_s));
        ASSERT_TRUE(qvtest::eventually([&] { return run.shows(u"otp"_s); }, 10000));

        // The sixth digit checks the code at once.
        type(*run.view, run.find(u"otp"_s), backend.takeCode(u"+919876543210"_s));
        ASSERT_TRUE(qvtest::eventually([&] { return run.app->router()->location() == u"/"_s; }, 10000))
            << run.app->router()->location().toStdString();
        ASSERT_TRUE(qvtest::eventually([&] { return run.shows(u"page:/"_s); }));

        // Reads back what the run saved: the typed "demo" is kept as "DEMO", and the phone with
        // its country code but without the plus sign.
        const Sessions stored = qvtest::awaitTask(sessionStore.load());
        ASSERT_EQ(stored.signIns.size(), 1);
        EXPECT_EQ(stored.signIns.first().coachingCode, u"DEMO"_s);
        EXPECT_EQ(stored.signIns.first().phone, u"919876543210"_s);
        EXPECT_EQ(qvtest::awaitTask(store.read(StoreKeys::lastCoaching())), u"DEMO"_s);
    }

    AppRun again(backend.baseUrl(), store, sessionStore);
    EXPECT_EQ(again.app->router()->location(), u"/"_s);
    EXPECT_TRUE(qvtest::eventually([&] { return again.shows(u"page:/"_s); }));
}
