// Chat info and the media page offscreen in the app's window, over rooms of
// the sample backend program as the sample student sees them: a group's
// tabs and member search, a direct chat's rows, and the closing results.
#include "../app/app_window.h"
#include "../ui/quick_scene.h"
#include "app.h"
#include "await_task.h"
#include "eventually.h"
#include "providers.h"
#include "sample_backend_process.h"
#include "sample_student.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"

#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Loads the real QML screens into a window and checks them by object name, with clicks sent as
// mouse events. One backend process and one sign-in serve the whole suite, while each test has its
// own stores, app scope, app and window. open() builds an item that holds a room controller and
// the screen under test, then waits for the room to load. The lookup and tap helpers search under
// that item, so open() has to come first.
class ChatInfoViewsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Cleared before the backend starts and the first request goes out, so neither picks up a
        // proxy from the environment.
        qunsetenv("http_proxy");
        backend = new SampleBackendProcess;
        QNetworkAccessManager network;
        // The sign-in is copied to the heap because it outlives the local network manager and is
        // reused by every test.
        asha = new SignIn(qvtest::signInSampleStudent(*backend, network));
    }
    static void TearDownTestSuite()
    {
        delete asha;
        delete backend;
    }

    ChatInfoViewsTest()
    {
        // The app starts with Asha already signed in and her coaching code active, over in-memory
        // stores, so no test goes through a sign-in screen.
        scope = std::make_unique<AppScope>(qvtest::appOverrides(
            store, sessionStore, Sessions{{*asha}, asha->coachingCode}, backend->baseUrl()));
        app = std::make_unique<StudentApp>(*scope);
        // Lets the engine find the Quorvel module among the compiled-in resources when a test's
        // QML imports it.
        window.engine()->addImportPath(u"qrc:/qt/qml"_s);
        // The app is attached to the engine before open() creates any component on it.
        app->attach(*window.engine());
        // The root item follows the window's size, so the size passed to open() decides the width
        // the screen lays itself out in.
        window.setResizeMode(QQuickView::SizeRootObjectToView);
    }
    // Deletes the item while the window, its engine and the app are all still alive.
    ~ChatInfoViewsTest() override { made.reset(); }

    // Chat info (or the media page) over the room of `chatId`, in a window
    // of `size`, once the room has loaded.
    QQuickItem *open(const QString &chatId, const QByteArray &screen, QSize size = {1280, 820})
    {
        // A second call in one test drops the earlier item before building the new one.
        made.reset();
        QQmlComponent component(window.engine());
        // The screen's text is pasted in beside the controller, so it can refer to the id room.
        // The alias exposes the same controller to the test, which reads its loaded flag further
        // down.
        component.setData("import QtQuick\nimport Quorvel\nItem {\n"
                          "    property alias room: room\n"
                          "    ChatRoomController { id: room; chatId: \""
                + chatId.toUtf8() + "\" }\n    " + screen + "\n}\n",
            QUrl(u"qrc:/chat-info-views/Made.qml"_s));
        QObject *object = component.create();
        EXPECT_TRUE(object) << component.errorString().toStdString();
        // A failed creation gives a null object, so the function returns null after recording the
        // component's errors.
        made.reset(qobject_cast<QQuickItem *>(object));
        if (!made)
            return nullptr;
        window.setContent(component.url(), &component, made.get());
        window.resize(size);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QObject *room = made->property("room").value<QObject *>();
        // The room loads from a separate process, hence the limit of ten seconds.
        EXPECT_TRUE(qvtest::eventually([&] { return room->property("loaded").toBool(); }, 10000));
        return made.get();
    }
    QQuickItem *find(const QString &name) const { return qvtest::findShownItem(made.get(), name); }
    bool shown(const QString &name) const { return qvtest::isShown(find(name)); }
    // A missing item gives an empty string, so the comparison fails instead of crashing the run.
    QString text(const QString &name, const char *property = "text") const
    {
        QQuickItem *item = find(name);
        return item ? item->property(property).toString() : QString();
    }
    // Clicks the item's centre in window coordinates, so the item has to lie inside the window
    // with nothing on top of it. A missing item ends only this helper; the test itself goes on.
    void tap(const QString &name)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(item) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }
    void setLanguage(const QString &locale)
    {
        qvtest::awaitTask(scope->locale().set(locale));
        // Handles pending events so that the texts have a chance to change before the next check.
        QCoreApplication::processEvents();
    }
    // Writes the window to `QV_SCREENSHOT_DIR`/`name`.png when that is set.
    void screenshot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        // Gives the scene time to settle before the grab; runs without the variable return earlier
        // and pay nothing for it.
        QTest::qWait(300);
        window.grabWindow().save(dir + u'/' + name + u".png"_s);
    }

    static inline SampleBackendProcess *backend = nullptr;
    static inline SignIn *asha = nullptr;
    // Declared in order of dependence: the session store sits on the store, the scope uses both,
    // and the app uses the scope. Destruction runs the other way, from the item to the stores.
    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    QQuickView window;
    std::unique_ptr<QQuickItem> made;
};

const QByteArray infoScreen = "ChatInfoScreen { objectName: \"screen\"; anchors.fill: parent; room: room }";

} // namespace

TEST_F(ChatInfoViewsTest, AGroupShowsItsMembersMediaAndSettings)
{
    open(u"chat-study-circle"_s, infoScreen);
    // The members the room loads, with the student's own row and her mark.
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"member-stu-priya"_s); }, 10000));
    // Asha is an admin of this group and Priya is not, so only one of them has the mark.
    EXPECT_TRUE(shown(u"member-admin-stu-asha"_s));
    EXPECT_FALSE(shown(u"member-admin-stu-priya"_s));
    EXPECT_EQ(text(u"info-members-heading"_s), u"4 members"_s);
    EXPECT_FALSE(shown(u"info-members-partial"_s));
    EXPECT_EQ(text(u"chat-info-subtitle"_s), u"Group · 4 members"_s);
    screenshot(u"group-members-en"_s);

    tap(u"info-tab-1"_s);
    screenshot(u"group-media-en"_s);
    // Five photos, newest first.
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"media-photo-m-c-photo5"_s); }));
    EXPECT_TRUE(shown(u"media-photo-m-c-photo1"_s));
    // Newest first is checked by position: photo 5 must lie to the left of photo 4.
    EXPECT_LT(find(u"media-photo-m-c-photo5"_s)->x(), find(u"media-photo-m-c-photo4"_s)->x());
    screenshot(u"group-media-en"_s);

    tap(u"info-tab-2"_s);
    EXPECT_TRUE(shown(u"info-notifications"_s));
    EXPECT_TRUE(shown(u"info-leave"_s));
    EXPECT_TRUE(shown(u"info-report"_s));
    // Choosing the settings tab has to hide the member rows, not just add its own.
    EXPECT_FALSE(shown(u"member-stu-priya"_s));
    screenshot(u"group-settings-en"_s);

    // The language changes while the screen is open, so texts already shown have to update in
    // place.
    setLanguage(u"hi"_s);
    EXPECT_EQ(text(u"info-members-heading"_s), u"4 सदस्य"_s);
    screenshot(u"group-settings-hi"_s);
    tap(u"info-tab-0"_s);
    screenshot(u"group-members-hi"_s);
}

TEST_F(ChatInfoViewsTest, MemberSearchSectionsThePeopleItFinds)
{
    open(u"chat-study-circle"_s, infoScreen);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"member-stu-priya"_s); }, 10000));
    // Emits the signal directly, so this step does not depend on where the button lies.
    QMetaObject::invokeMethod(find(u"info-members-search"_s), "clicked");
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"memberSearchPage"_s); }));
    EXPECT_TRUE(shown(u"member-section-A"_s));
    ASSERT_TRUE(find(u"member-search"_s));
    // "ee" is found in the middle of Meera, so section M appears and section A goes along with its
    // people.
    find(u"member-search"_s)->setProperty("text", u"ee"_s);
    EXPECT_TRUE(shown(u"member-stu-meera"_s));
    EXPECT_FALSE(shown(u"member-stu-priya"_s));
    EXPECT_TRUE(shown(u"member-section-M"_s));
    EXPECT_FALSE(shown(u"member-section-A"_s));
    // The line counts everyone given, whatever the query hides.
    EXPECT_EQ(text(u"member-search-count"_s), u"4 members"_s);
    screenshot(u"member-search-en"_s);
    find(u"member-search"_s)->setProperty("text", u"zz"_s);
    EXPECT_TRUE(shown(u"member-search-none"_s));
}

TEST_F(ChatInfoViewsTest, ADirectChatOffersItsRowsAndSearchClosesWithSearch)
{
    QQuickItem *root = open(u"chat-priya"_s, infoScreen);
    ASSERT_TRUE(root);
    EXPECT_TRUE(shown(u"info-mute"_s));
    EXPECT_TRUE(shown(u"info-notifications"_s));
    EXPECT_TRUE(shown(u"info-media"_s));
    EXPECT_EQ(text(u"info-block"_s, "label"), u"Block Priya Nair"_s);
    EXPECT_TRUE(shown(u"info-close"_s));
    EXPECT_EQ(text(u"info-report"_s, "label"), u"Report Priya Nair"_s);
    // Tabs belong to groups; a direct chat shows its rows on one page.
    EXPECT_FALSE(shown(u"info-tab-0"_s));
    screenshot(u"direct-en"_s);
    setLanguage(u"hi"_s);
    screenshot(u"direct-hi"_s);
    setLanguage(u"en"_s);

    QQuickItem *screen = find(u"screen"_s);
    ASSERT_TRUE(screen);
    // The signal is named by string because the test knows the screen only as a QQuickItem, which
    // has no such signal in C++.
    QSignalSpy closed(screen, SIGNAL(closed(QString)));
    tap(u"info-search"_s);
    // There is no waiting here: the click has to emit the signal before tap returns.
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed.at(0).at(0).toString(), u"search"_s);

    // The media card opens the media page over chat info.
    tap(u"info-media"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chatMediaScreen"_s); }));
    EXPECT_TRUE(shown(u"chat-no-media"_s));
}

TEST_F(ChatInfoViewsTest, TheMediaPageShowsTheRoomsFiles)
{
    // Opens the media page directly, without chat info around it, in a window of phone width.
    open(u"chat-doubts-asha"_s, "ChatMediaScreen { anchors.fill: parent; room: room }", {420, 760});
    // The notice for no media may show until the files are in, so its going away is the sign that
    // they arrived.
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"chat-no-media"_s); }));
    screenshot(u"media-narrow-en"_s);
}
