// The live-class page's layout offscreen over a real room controller that a
// fake repository and hub drive on a hand-moved clock: where the pieces go
// for the window, the page's keys, the floating messages and a room that
// turns unavailable in full screen.
#include "../app/app_window.h"
#include "../home/home_fixture.h"
#include "../live_test/manual_live_clock.h"
#include "api/remote_exceptions.h"
#include "await_task.h"
#include "fake_live_room_hub.h"
#include "fake_live_room_repository.h"
#include "features/live_room/live_floating_messages.h"
#include "features/live_room/live_room_controller.h"
#include "features/live_room/live_room_layout_rules.h"
#include "features/live_room/live_room_layout_state.h"

#include <QQmlComponent>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Arrangement = LiveRoomLayoutState::Arrangement;

// An app attached to an offscreen window's engine, its room clock moved by
// hand, and a room controller of class "m-1" over fakes.
class LiveRoomLayoutViewsTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    // The scope must exist before the app, and the app must be attached to the engine before
    // show() creates any QML on it. The controller comes last, with dependencies that capture this
    // fixture, so its members have to outlive it.
    LiveRoomLayoutViewsTest()
    {
        qvtest::themeOnce();
        AppScope::Overrides overrides
            = qvtest::appOverrides(store, sessionStore, Sessions{}, server.baseUrl());
        // The app and the controller share this one clock, so a single advance() moves time for
        // both.
        overrides.liveTestClock = &clock;
        scope = std::make_unique<AppScope>(std::move(overrides));
        app = std::make_unique<StudentApp>(*scope);
        window.engine()->addImportPath(u"qrc:/qt/qml"_s);
        app->attach(*window.engine());
        window.show();
        window.requestActivate();
        // Key presses and active focus need an active window, so the tests wait for it here.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));

        repo->roomReply.stage = u"LIVE"_s;
        LiveRoomController::Dependencies deps;
        deps.materialId = u"m-1"_s;
        deps.clock = &clock;
        deps.repository = [this] { return repo; };
        // The controller owns the hub it is given; the fixture keeps a plain pointer to push
        // events through. That pointer is null until the controller first asks for a hub, and
        // points to the newest one if it asks again.
        deps.hub = [this] {
            auto made = std::make_unique<qvtest::FakeLiveRoomHub>();
            hub = made.get();
            return made;
        };
        deps.signedIn = [] { return true; };
        controller = std::make_unique<LiveRoomController>(std::move(deps));
    }
    ~LiveRoomLayoutViewsTest() override
    {
        // The layout holds the controller as a property, so it goes first, and both go while the
        // window, app and clock still exist.
        made.reset();
        controller.reset();
    }

    // The layout in a window of `size`, with stand-in header, video and
    // details.
    QQuickItem *show(QSize size)
    {
        // The layout of an earlier call goes before the resize, so a test can call this in a loop
        // and each size gets a new layout.
        made.reset();
        window.resize(size);
        QQmlComponent component(window.engine());
        component.setData("import QtQuick\nimport Quorvel\n"
                          "LiveRoomLayout { anchors.fill: parent; stage: \"LIVE\"\n"
                          "header: Item { implicitHeight: 40 }\n"
                          "video: Rectangle { objectName: \"test-video\"; color: \"black\" }\n"
                          "details: Rectangle { objectName: \"test-details\" } }\n",
            QUrl(u"qrc:/live-room-layout-views/Made.qml"_s));
        // A QML error is reported with its text and gives null, which callers catch with
        // ASSERT_TRUE(show(...)).
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        // Initial properties are set before the component completes, so its bindings do not first
        // run without a controller.
        QObject *object = component.createWithInitialProperties(
            {{u"controller"_s, QVariant::fromValue(controller.get())}, {u"onAir"_s, true}},
            window.engine()->rootContext());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        made.reset(qobject_cast<QQuickItem *>(object));
        if (made) {
            // The parent item only places the layout in the window's scene; made still owns it.
            // Focus goes to the layout because keys sent to the window reach the item with active
            // focus.
            made->setParentItem(window.contentItem());
            made->forceActiveFocus();
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return made.get();
    }
    // Null until show() has made a layout. arrangement() uses the result unchecked, so it needs a
    // successful show() first.
    LiveRoomLayoutState *state() const
    {
        return made ? made->property("layoutState").value<LiveRoomLayoutState *>() : nullptr;
    }
    Arrangement arrangement() const { return state()->arrangement(); }
    // A missing item is recorded as a test failure here, so this is for items that must exist.
    // shown() answers false quietly instead and suits items that may be absent.
    QQuickItem *find(const QString &name) const
    {
        QQuickItem *found = made ? made->findChild<QQuickItem *>(name) : nullptr;
        if (!found)
            ADD_FAILURE() << "no " << name.toStdString();
        return found;
    }
    bool shown(const QString &name) const
    {
        QQuickItem *item = made ? made->findChild<QQuickItem *>(name) : nullptr;
        return item && qvtest::isShown(item);
    }
    void press(Qt::Key key)
    {
        QTest::keyClick(&window, key);
        QCoreApplication::processEvents();
    }
    // Pushes one message stamped with the hand-moved clock's time, as if the hub had sent it. It
    // needs hub to be set, so a layout must be shown first. The local made hides the fixture's
    // member of the same name.
    void message(const QString &id)
    {
        LiveMessage made;
        made.id = id;
        made.name = u"Ravi"_s;
        made.text = u"Hello "_s + id;
        made.at = QDateTime::fromMSecsSinceEpoch(clock.local);
        hub->push(LiveMessageEvent{made});
        QCoreApplication::processEvents();
    }

    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    qvtest::ManualLiveClock clock;
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    QQuickView window;
    std::shared_ptr<qvtest::FakeLiveRoomRepository> repo = std::make_shared<qvtest::FakeLiveRoomRepository>();
    qvtest::FakeLiveRoomHub *hub = nullptr;
    std::unique_ptr<LiveRoomController> controller;
    // Declared last, so that it would be destroyed before the controller and window even without
    // the explicit reset.
    std::unique_ptr<QQuickItem> made;
};

} // namespace

TEST_F(LiveRoomLayoutViewsTest, TheWindowChoosesColumnOrRowAndThePanelWidth)
{
    // The square 900x900 is still a Column, where the panel is the window less 24, so 876. One
    // pixel more makes a Row with 37% of 901 = 333.37. At 700 the share would be 259 and is raised
    // to 280; at 1400 it would be 518 and is cut to 440.
    const struct
    {
        QSize size;
        Arrangement arrangement;
        double panelWidth;
    } cases[] = {
        {{900, 900}, Arrangement::Column, 900 - 24},
        {{901, 900}, Arrangement::Row, 333.37},
        {{700, 500}, Arrangement::Row, 280},
        {{1400, 800}, Arrangement::Row, 440},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size.width());
        ASSERT_TRUE(show(c.size));
        EXPECT_EQ(arrangement(), c.arrangement);
        QQuickItem *panel = find(u"live-side-panel"_s);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(qvtest::isShown(panel));
        EXPECT_NEAR(panel->width(), c.panelWidth, 0.01);
        QQuickItem *video = find(u"test-video"_s);
        ASSERT_TRUE(video);
        EXPECT_NEAR(video->height(), video->width() * 9 / 16, 0.01) << "the video keeps 16:9";
        // The video's y is relative to its own parent, so its bottom edge is mapped into the
        // layout before it is compared with the panel's top.
        if (c.arrangement == Arrangement::Column) {
            EXPECT_GE(panel->y(), video->mapToItem(made.get(), QPointF(0, video->height())).y());
        }
    }
}

// The panel's toggle shows the class details in the panel's place, drawn
// over the panel, not under it.
TEST_F(LiveRoomLayoutViewsTest, TheDetailsShowInThePanelOverIt)
{
    ASSERT_TRUE(show({1200, 800}));
    state()->toggleDetails();
    QCoreApplication::processEvents();
    QQuickItem *panel = find(u"live-side-panel"_s);
    QQuickItem *details = find(u"test-details"_s);
    ASSERT_TRUE(panel && details);
    EXPECT_TRUE(shown(u"test-details"_s));
    // Siblings draw by their z, then in their order.
    const QList<QQuickItem *> siblings = made->childItems();
    // Pairs compare by z first and by sibling index only when z is equal, the order in which Qt
    // Quick paints siblings.
    const auto stacking = [&](QQuickItem *item) { return std::pair(item->z(), siblings.indexOf(item)); };
    // The index means something only for direct children of the layout: indexOf gives -1 for
    // others. The details sit one level down in a holder, so the holder is what gets compared.
    ASSERT_EQ(details->parentItem()->parentItem(), made.get());
    EXPECT_GT(stacking(details->parentItem()), stacking(panel));
}

TEST_F(LiveRoomLayoutViewsTest, FullScreenKeepsTheOnePlayerAndItsKeysFollowTheFocus)
{
    ASSERT_TRUE(show({900, 900}));
    // A QPointer turns null when its item is destroyed, so the comparison after F fails if the
    // video was made anew, even at the same address.
    const QPointer<QQuickItem> video = find(u"test-video"_s);
    ASSERT_TRUE(video);

    press(Qt::Key_F);
    ASSERT_EQ(arrangement(), Arrangement::Full);
    EXPECT_EQ(find(u"test-video"_s), video.data()) << "the same video, moved";
    EXPECT_EQ(video->parentItem()->objectName(), u"live-video"_s);

    state()->setChatOpen(true);
    QQuickItem *chat = find(u"live-full-chat"_s);
    ASSERT_TRUE(chat);
    QQuickItem *field = nullptr;
    // More than one item may carry this name, so the one on screen is picked; focusing a hidden
    // field would not test typing.
    for (QQuickItem *item : chat->findChildren<QQuickItem *>(u"live-chat-input"_s)) {
        if (qvtest::isShown(item))
            field = item;
    }
    ASSERT_TRUE(field) << "the side chat has a field to write in";
    field->forceActiveFocus();
    press(Qt::Key_F);
    EXPECT_EQ(field->property("text").toString(), u"f"_s);
    EXPECT_TRUE(state()->fullScreen()) << "F in the field is a letter";

    press(Qt::Key_Escape);
    EXPECT_FALSE(state()->fullScreen()) << "Escape leaves full screen even from the field";
    EXPECT_EQ(video->parentItem()->objectName(), u"live-video"_s);

    // Focus returns from the chat field to the layout, so that F is a command again and not a
    // letter.
    made->forceActiveFocus();
    press(Qt::Key_F);
    EXPECT_TRUE(state()->fullScreen());
    press(Qt::Key_F);
    EXPECT_FALSE(state()->fullScreen());
}

// Messages come at 0, 2 and 4 s, and each restarts the six seconds. At 4 + 5.9 = 9.9 s they still
// show, which a count from the first message would have ended at 6 s; at 10.1 s they are gone.
TEST_F(LiveRoomLayoutViewsTest, MessagesFloatUntilSixSecondsAfterTheLatest)
{
    // Floating messages are off unless chosen, as the next test relies on, and they need full
    // screen too, hence the F below.
    app->liveFloatingMessages()->choose(true);
    ASSERT_TRUE(show({1200, 800}));
    ASSERT_TRUE(hub);
    press(Qt::Key_F);
    ASSERT_EQ(arrangement(), Arrangement::Full);
    EXPECT_FALSE(shown(u"live-floating"_s));

    message(u"a"_s);
    clock.advance(2s);
    message(u"b"_s);
    clock.advance(2s);
    message(u"c"_s);
    EXPECT_TRUE(shown(u"live-floating"_s));
    EXPECT_DOUBLE_EQ(find(u"live-floating"_s)->width(), liveFloatingWidth(window.width()));
    clock.advance(5900ms);
    EXPECT_TRUE(shown(u"live-floating"_s)) << "up until 6 s after the third";
    clock.advance(200ms);
    EXPECT_FALSE(shown(u"live-floating"_s));

    message(u"d"_s);
    EXPECT_TRUE(shown(u"live-floating"_s));
    // Floating past does not count as reading: a, b, c and d are all still unread. Opening the
    // chat is what brings the count to 0.
    EXPECT_EQ(state()->unread(), 4);
    state()->setChatOpen(true);
    EXPECT_FALSE(shown(u"live-floating"_s)) << "opening the chat hides them at once";
    EXPECT_EQ(state()->unread(), 0);
    message(u"e"_s);
    EXPECT_FALSE(state()->floatingShown()) << "nothing floats beside the open chat";
}

// The choice is left at its default. The message must still be counted as unread, so counting does
// not depend on floating.
TEST_F(LiveRoomLayoutViewsTest, NothingFloatsWithTheChoiceOff)
{
    ASSERT_TRUE(show({1200, 800}));
    press(Qt::Key_F);
    message(u"a"_s);
    EXPECT_FALSE(state()->floatingShown());
    EXPECT_EQ(state()->unread(), 1);
}

TEST_F(LiveRoomLayoutViewsTest, ARoomTurningUnavailableInFullScreenShowsThePlainColumn)
{
    // A network failure does not make the room unavailable, so F still reaches full screen. The
    // GraphqlException that retry() meets below does.
    repo->roomFailure = std::make_exception_ptr(NetworkException(u"timeout"_s));
    ASSERT_TRUE(show({1200, 800}));
    press(Qt::Key_F);
    ASSERT_EQ(arrangement(), Arrangement::Full);

    repo->roomFailure = std::make_exception_ptr(GraphqlException(u"No room"_s));
    qvtest::awaitTask(controller->retry());
    // Plain is expected as soon as retry() is done, before events run, because unavailability
    // outranks full screen. The full-screen flag itself is checked only after an event pass.
    EXPECT_EQ(arrangement(), Arrangement::Plain);
    EXPECT_TRUE(shown(u"test-details"_s));
    EXPECT_FALSE(shown(u"live-side-panel"_s));
    QCoreApplication::processEvents();
    EXPECT_FALSE(state()->fullScreen()) << "cleared once drawn";
    press(Qt::Key_F);
    EXPECT_FALSE(state()->fullScreen()) << "no keys for an unavailable room";
}
