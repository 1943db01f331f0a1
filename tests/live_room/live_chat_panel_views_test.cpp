// The live chat panel offscreen over a real room controller that a fake
// repository and hub drive on a hand-moved clock: posting, failures, the
// status strips, the emoji at the limit and the "New messages" chip; and the
// list's model, which follows the room row by row.
#include "../home/home_fixture.h"
#include "../live_test/manual_live_clock.h"
#include "api/remote_exceptions.h"
#include "fake_live_room_hub.h"
#include "fake_live_room_repository.h"
#include "features/live_room/live_chat_model.h"
#include "features/live_room/live_room_controller.h"
#include "print_qstring.h"

#include <QQmlComponent>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The id also ends the text, so message m3 reads "Message m3"; `atMs` counts milliseconds since
// the epoch.
LiveMessage panelMessage(const QString &id, qint64 atMs, bool mine = false)
{
    LiveMessage made;
    made.id = id;
    made.name = u"Ravi Kumar"_s;
    made.text = u"Message "_s + id;
    made.at = QDateTime::fromMSecsSinceEpoch(atMs);
    made.mine = mine;
    return made;
}

// A room on air over fakes and the app attached to an offscreen window, in
// which a test makes the panel.
class LiveChatPanelTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    // The app is attached to the window's engine before any panel is made, and the import path
    // lets the panel's QML find its module in the resources. The stage is preset to LIVE here, so
    // a test only adds to the room's reply before it calls startRoom.
    LiveChatPanelTest()
    {
        qvtest::themeOnce();
        AppScope::Overrides overrides
            = qvtest::appOverrides(store, sessionStore, Sessions{}, server.baseUrl());
        scope = std::make_unique<AppScope>(std::move(overrides));
        app = std::make_unique<StudentApp>(*scope);
        window.engine()->addImportPath(u"qrc:/qt/qml"_s);
        app->attach(*window.engine());
        window.resize(420, 640);
        window.show();
        repo->roomReply.stage = u"LIVE"_s;
    }
    // The panel goes before the controller, because it holds the controller by a plain pointer.
    ~LiveChatPanelTest() override
    {
        made.reset();
        controller.reset();
    }

    // Makes a fresh controller and panel, and may run again within one test: the old panel is
    // dropped first, so it never outlives the controller it points to. What the room's reply
    // should hold must be set before this call.
    void startRoom()
    {
        made.reset();
        LiveRoomController::Dependencies deps;
        deps.materialId = u"m-1"_s;
        deps.clock = &clock;
        // The controller shares the fixture's repository, so a test can still change replies and
        // failures after the room has started.
        deps.repository = [this] { return repo; };
        // The controller owns the hub; the fixture keeps only a plain pointer for pushing events,
        // which a later startRoom replaces. The local variable hides the member, hence
        // `this->hub`.
        deps.hub = [this] {
            auto hub = std::make_unique<FakeLiveRoomHub>();
            this->hub = hub.get();
            return hub;
        };
        deps.signedIn = [] { return true; };
        controller = std::make_unique<LiveRoomController>(std::move(deps));
        controller->sync(true, u"LIVE"_s);
        // Lets queued work of the join and the first read run before the panel is made.
        QCoreApplication::processEvents();
        QQmlComponent component(window.engine());
        component.setData("import QtQuick\nimport Quorvel\nLiveChatPanel { width: 400; height: 600 }\n",
            QUrl(u"qrc:/live-chat-views/Made.qml"_s));
        // The controller is given as an initial property, so it is already set when the panel's
        // bindings first run.
        QObject *object = component.createWithInitialProperties(
            {{u"controller"_s, QVariant::fromValue(controller.get())}}, window.engine()->rootContext());
        // A failed ASSERT leaves only startRoom; the calling test goes on.
        ASSERT_TRUE(object) << component.errorString().toStdString();
        made.reset(qobject_cast<QQuickItem *>(object));
        // Being made in the window's context does not put an item on screen; it needs a visual
        // parent. The unique_ptr still owns it.
        made->setParentItem(window.contentItem());
        QCoreApplication::processEvents();
    }

    // A missing item is recorded as a failure here, so callers that expect an absent item use
    // `shown` instead.
    QQuickItem *find(const QString &name) const
    {
        QQuickItem *found = made ? qvtest::findShownItem(made.get(), name) : nullptr;
        if (!found)
            ADD_FAILURE() << "no " << name.toStdString();
        return found;
    }
    // Gives false for an absent item without failing the test, which makes it fit for polling and
    // for checking that something is hidden.
    bool shown(const QString &name) const
    {
        return made && qvtest::isShown(qvtest::findShownItem(made.get(), name));
    }
    // For a missing item the result names it, so the failed comparison says which one was looked
    // for.
    QString text(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : u"<none: "_s + name + u'>';
    }
    // The field holds `typed` with the caret after it.
    void type(const QString &typed)
    {
        QQuickItem *field = find(u"live-chat-input"_s);
        field->setProperty("text", typed);
        // The length is read back from the field, since the field may have kept less than was
        // typed.
        field->setProperty("cursorPosition", field->property("length"));
    }
    // Emits the item's signal directly instead of sending mouse events. That would work on a
    // hidden or disabled item too, so both are asserted first.
    void click(const QString &name)
    {
        // A grid lays out its cells when the window next polishes.
        qvtest::eventually([&] { return shown(name); });
        QQuickItem *item = find(name);
        ASSERT_TRUE(qvtest::isShown(item)) << name.toStdString();
        ASSERT_TRUE(item->isEnabled()) << name.toStdString();
        QMetaObject::invokeMethod(item, "clicked");
        QCoreApplication::processEvents();
    }
    // Needs a started room: the hub does not exist before startRoom.
    void push(const LiveRoomEvent &event)
    {
        hub->push(event);
        QCoreApplication::processEvents();
    }

    // The order of the members matters, as they are destroyed in reverse: the scope uses the
    // stores, the app uses the scope, and the controller uses the clock.
    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    QQuickView window;
    ManualLiveClock clock;
    std::shared_ptr<FakeLiveRoomRepository> repo = std::make_shared<FakeLiveRoomRepository>();
    // Null until the controller first asks for a hub, and not owned here.
    FakeLiveRoomHub *hub = nullptr;
    std::unique_ptr<LiveRoomController> controller;
    std::unique_ptr<QQuickItem> made;
};

} // namespace

// Covers blank text, trimming and the doubt switch in one room, so the later steps rely on nothing
// having been posted by the first send.
TEST_F(LiveChatPanelTest, SendingClearsTheFieldAndShowsTheMessage)
{
    startRoom();
    EXPECT_EQ(text(u"live-chat-empty"_s), u"No messages yet. Say hello!"_s);
    // Text of spaces alone is not posted, though the send button stays enabled.
    type(u"   "_s);
    click(u"live-send"_s);
    EXPECT_TRUE(repo->posted.isEmpty());

    click(u"live-doubt-toggle"_s);
    EXPECT_EQ(find(u"live-chat-input"_s)->property("placeholderText").toString(), u"Ask your doubt…"_s);
    type(u"  What is friction?  "_s);
    click(u"live-send"_s);
    // The row is named after the message's id, and the fake repository gives each post the id
    // "sent".
    EXPECT_TRUE(qvtest::eventually([&] { return shown(u"live-msg-sent"_s); }));
    // The spaces around the text are gone from what was posted, and the blank send before added
    // nothing.
    EXPECT_EQ(repo->posted, QStringList{u"What is friction?"_s});
    EXPECT_EQ(text(u"live-chat-input"_s), QString());
    // A sent doubt switches the field back to plain chat, as its placeholder shows.
    EXPECT_EQ(find(u"live-chat-input"_s)->property("placeholderText").toString(), u"Say something…"_s);
    EXPECT_FALSE(shown(u"live-chat-error"_s));
}

TEST_F(LiveChatPanelTest, AFailedPostShowsTheErrorAndKeepsTheText)
{
    // The server's own message is shown word for word, while a network failure's text, here
    // "down", is replaced by a fixed sentence.
    const struct
    {
        const char *name;
        std::exception_ptr failure;
        QString error;
    } cases[] = {
        {"server's message", std::make_exception_ptr(GraphqlException(u"Slow down"_s)), u"Slow down"_s},
        {"lost connection", std::make_exception_ptr(NetworkException(u"down"_s)),
            u"No connection. Check your internet and try again."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        startRoom();
        // Only actions fail; the room itself has loaded, so the panel is in its normal state when
        // the post is refused.
        repo->failure = c.failure;
        type(u"hello"_s);
        click(u"live-send"_s);
        EXPECT_TRUE(qvtest::eventually([&] { return shown(u"live-chat-error"_s); }));
        EXPECT_EQ(text(u"live-chat-error"_s), c.error);
        EXPECT_EQ(text(u"live-chat-input"_s), u"hello"_s);
        // The next edit clears it.
        type(u"hello!"_s);
        EXPECT_FALSE(shown(u"live-chat-error"_s));
        // The repository outlives the loop's rooms, so the failure must not leak into the next
        // case.
        repo->failure = nullptr;
    }
}

TEST_F(LiveChatPanelTest, StatusStripsAndWhatTheyLeaveEnabled)
{
    // A local time, since the strip shows the hour in the student's zone: 14:30 reads as 2:30 PM.
    const QDateTime until = QDateTime(QDate(2026, 12, 16), QTime(14, 30));
    const struct
    {
        const char *name;
        LiveRoomEvent event;
        QString key;
        QString text;
        bool canWrite;
    } cases[] = {
        {"blocked until", LiveBlockedEvent{true, until}, u"live-chat-blocked"_s,
            u"You can't chat until 2:30 PM."_s, false},
        {"chat off", LiveSettingsEvent{LiveRoomSettings{false, 0}}, u"live-chat-off"_s,
            u"The teacher has turned the chat off."_s, false},
        {"slow mode", LiveSettingsEvent{LiveRoomSettings{true, 10}}, u"live-chat-slow"_s,
            u"Slow mode: one message every 10 s"_s, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new room, so a block or a setting from the case before cannot decide
        // the strip.
        startRoom();
        EXPECT_FALSE(shown(u"live-chat-status"_s));
        push(c.event);
        EXPECT_EQ(text(c.key), c.text);
        // Being blocked or having the chat off disables all four controls together; slow mode only
        // informs and leaves them enabled.
        for (const QString &control :
            {u"live-chat-input"_s, u"live-emoji"_s, u"live-doubt-toggle"_s, u"live-send"_s})
            EXPECT_EQ(find(control)->isEnabled(), c.canWrite) << control.toStdString();
        // The hand works whatever the chat allows.
        EXPECT_TRUE(find(u"live-hand"_s)->isEnabled());
    }
}

TEST_F(LiveChatPanelTest, AnEmojiAtTheLimitIsRefusedWhole)
{
    startRoom();
    // One character to the reader but two UTF-16 units, a heart and its variation selector. With
    // 299 letters before it the field holds 300 characters in 301 units.
    const QString heart = u"\u2764\uFE0F"_s;
    const QString a299(299, u'a');
    type(a299);
    click(u"live-emoji"_s);
    // The last character the limit allows, though it passes 300 UTF-16 units.
    click(u"live-emoji-"_s + heart);
    EXPECT_EQ(text(u"live-chat-input"_s), a299 + heart);
    // A second heart would be character 301, so the text stays exactly as it was.
    click(u"live-emoji-"_s + heart);
    EXPECT_EQ(text(u"live-chat-input"_s), a299 + heart);
    // Typed text is held to the same count, never cut inside a character.
    type(a299 + heart + u"b"_s);
    EXPECT_EQ(text(u"live-chat-input"_s), a299 + heart);
    // The letters alone fill the limit, so the heart is dropped with its selector and no half of
    // it remains.
    type(QString(300, u'a') + heart);
    EXPECT_EQ(text(u"live-chat-input"_s), QString(300, u'a'));
}

TEST_F(LiveChatPanelTest, NewMessagesChipWhileScrolledAway)
{
    // Forty messages a second apart, from 40 s to 1 s before the clock's time, are more than the
    // 600 pixel panel can show, so the list can scroll.
    for (int i = 0; i < 40; ++i)
        repo->roomReply.messages.append(panelMessage(u"m%1"_s.arg(i), clock.local - 40'000 + i * 1000));
    startRoom();
    QQuickItem *list = find(u"live-chat-list"_s);
    ASSERT_TRUE(list);
    EXPECT_FALSE(shown(u"live-chat-new"_s));

    // The list starts at the newest message, and a smaller contentY moves it 200 pixels towards
    // older ones.
    const qreal newest = list->property("contentY").toReal();
    list->setProperty("contentY", newest - 200);
    QCoreApplication::processEvents();
    // The chip depends on the panel knowing that it is scrolled away, so the rest would prove
    // nothing without this.
    ASSERT_TRUE(made->property("away").toBool());
    push(LiveMessageEvent{panelMessage(u"mine"_s, clock.local, true)});
    EXPECT_FALSE(shown(u"live-chat-new"_s)) << "the student's own message does not count";
    for (int i = 0; i < 5; ++i)
        push(LiveMessageEvent{panelMessage(u"new%1"_s.arg(i), clock.local + i)});
    EXPECT_TRUE(shown(u"live-chat-new"_s));
    // New rows did not move what the student reads.
    EXPECT_TRUE(shown(u"live-msg-m30"_s));

    // The chip's signal is `tapped`, so the `click` helper, which emits `clicked`, cannot be used.
    QMetaObject::invokeMethod(find(u"live-chat-new"_s), "tapped");
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown(u"live-chat-new"_s));
}

// Rows run from the newest at 0 to the oldest, the reverse of the order in which the room's reply
// lists them.
TEST_F(LiveChatPanelTest, TheListModelFollowsTheRoomRowByRow)
{
    for (int i = 0; i < 3; ++i)
        repo->roomReply.messages.append(panelMessage(u"m%1"_s.arg(i), clock.local - 10'000 + i * 1000));
    startRoom();
    // A model of the test's own on the panel's controller, so its signals can be watched apart
    // from the view.
    LiveChatModel model;
    model.setController(controller.get());
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(0).data(LiveChatModel::MessageIdRole).toString(), u"m2"_s);

    // The spies start after the first fill, so they count only what the two events below cause.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    push(LiveMessageEvent{panelMessage(u"m3"_s, clock.local)});
    ASSERT_EQ(inserted.size(), 1);
    // The signal's arguments are parent, first and last; first and last both 0 mean one new row at
    // the newest end.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 0);
    push(LiveDeletedEvent{u"m1"_s});
    ASSERT_EQ(removed.size(), 1);
    // After the insert the rows are m3, m2, m1, m0, so m1 leaves from row 2.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 2);
    // A reset would make a view rebuild all its rows, and the reader would lose their place.
    EXPECT_TRUE(resets.isEmpty());
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row).data(LiveChatModel::MessageIdRole).toString());
    EXPECT_EQ(ids, (QStringList{u"m3"_s, u"m2"_s, u"m0"_s}));
}
