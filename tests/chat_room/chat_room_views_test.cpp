// The chat room in the app's window against a loopback backend: what the
// view itself decides. An album of seven opens the photos at the tile tapped,
// the list keeps its place when an older page comes in, the typing bubble
// comes and goes with the typer's face, the menus carry their keys, leaving
// in chat info closes it and the room once, and a failed load offers a retry.
#include "../home/home_fixture.h"
#include "../live_test/manual_live_clock.h"

#include "chat/chat_live.h"
#include "chat/chat_typing.h"
#include "features/chat/chat_room_controller.h"

#include <QJsonArray>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The student of these tests (qvtest::signIn("ABC")).
const QString roomViewMe = u"s-ABC"_s;

// Counts from two hours ago, so offsets up to 7200 stay in the past: 4800 gives a moment 40
// minutes ago. The clock is read at each call and the text keeps whole seconds, so tests should
// rely on the order of messages rather than on exact times.
QString roomViewIso(qint64 seconds)
{
    return QDateTime::currentDateTimeUtc().addSecs(seconds - 7200).toString(Qt::ISODate);
}

QJsonObject roomViewMember(const QString &id, const QString &name, bool staff = false)
{
    return {{u"id"_s, id}, {u"name"_s, name}, {u"kind"_s, staff ? u"STAFF"_s : u"STUDENT"_s}};
}

// The id is "g1" whatever the kind, to match the chatId in roomViewText() and the route that
// openRoom() goes to. The memberCount is written by hand and has to follow the three members
// listed.
QJsonObject roomViewChat(const QString &kind)
{
    return {{u"id"_s, u"g1"_s}, {u"kind"_s, kind}, {u"status"_s, u"OPEN"_s},
        {u"title"_s, u"Physics circle"_s},
        {u"members"_s,
            QJsonArray{roomViewMember(roomViewMe, u"Asha Verma"_s), roomViewMember(u"s2"_s, u"Priya Nair"_s),
                roomViewMember(u"t1"_s, u"Dr. Sharma"_s, true)}},
        {u"memberCount"_s, 3}, {u"lastAt"_s, roomViewIso(0)}, {u"canPost"_s, true}};
}

// `mine` changes the sender's id, name and flag together. The body is "line " and the id, so a
// search for "line" finds any message made here, while "zzz" finds none.
QJsonObject roomViewText(const QString &id, qint64 seconds, bool mine = false)
{
    return {{u"id"_s, id}, {u"chatId"_s, u"g1"_s}, {u"senderKind"_s, u"STUDENT"_s},
        {u"senderId"_s, mine ? roomViewMe : u"s2"_s},
        {u"senderName"_s, mine ? u"Asha Verma"_s : u"Priya Nair"_s}, {u"body"_s, u"line "_s + id},
        {u"at"_s, roomViewIso(seconds)}, {u"mine"_s, mine}};
}

// Starts as a text message and overwrites its body with an empty one, so that the attachment is
// all it has to show. The url is a path without a host; the album test checks that the viewer gets
// it with the server's address in front.
QJsonObject roomViewPhoto(const QString &id, qint64 seconds)
{
    QJsonObject photo = roomViewText(id, seconds);
    photo.insert(u"body"_s, QString());
    photo.insert(u"attachment"_s,
        QJsonObject{{u"kind"_s, u"IMAGE"_s}, {u"fileName"_s, id + u".jpg"_s}, {u"sizeBytes"_s, 1000},
            {u"url"_s, u"/media/chat/"_s + id + u".jpg"_s}});
    return photo;
}

// The shape of one answer to the messages query. `more` says whether messages older than these can
// still be asked for.
QJsonObject roomViewPage(const QString &kind, const QJsonArray &messages, bool more)
{
    return {{u"chat"_s, roomViewChat(kind)}, {u"messages"_s, messages}, {u"hasMore"_s, more}};
}

} // namespace

// Fixture whose server picks the page of messages by the request itself. A test sets latestPage,
// and olderPage if it needs one, then calls openRoom(), because opening the room already asks for
// messages. After that it drives the window by object names, or the controller that room() finds.
class ChatRoomViewsTest : public HomeViewsTest
{
protected:
    ChatRoomViewsTest()
    {
        // Empty lists for the queries of the screens around the room, so that these don't run into
        // the error for a field without an answer. A test can call answer() again for the same
        // field, as the desktop test does to put a row in the chats list.
        for (const char *field : {"Quorvel_tutorMyCourses", "Quorvel_tutorMyConsents",
                 "Quorvel_tutorMyLiveClasses", "Quorvel_tutorMyLiveTestNow", "Quorvel_tutorMyTests",
                 "Quorvel_tutorMyChats", "Quorvel_tutorMyBlockedStudents", "Quorvel_tutorMyChatMembers"})
            answer(QString::fromLatin1(field), QJsonArray());
        answer(u"Quorvel_tutorMyChatSettings"_s,
            QJsonObject{{u"available"_s, true}, {u"rulesAccepted"_s, true}, {u"doubtsOn"_s, true},
                {u"studentChatOn"_s, true}});
        // The newest page, or the older one when a page before a moment is
        // asked for.
        server.setHandler([this](const FixtureServer::Request &request) {
            // The first name in the query text that begins with Quorvel_tutor decides the answer.
            // Without a match the field is empty and the request falls through to the error at the
            // end.
            static const QRegularExpression root(u"(Quorvel_tutor\\w+)"_s);
            const QJsonObject json = request.json();
            const QString field = root.match(json.value(u"query"_s).toString()).captured(1);
            // Counted before an answer is chosen, so failed requests count as well.
            ++asked[field];
            if (field == u"Quorvel_tutorMyChatMessages"_s && answerMessagesWithError)
                return Answer::businessError(u"The chat could not be read"_s, field);
            if (field == u"Quorvel_tutorMyChatMessages"_s) {
                // The newest page needs an explicit null in `before`. A key that is absent reads
                // as undefined in Qt, for which isNull() is false, and would therefore get the
                // older page.
                const bool older = !json.value(u"variables"_s).toObject().value(u"before"_s).isNull();
                return Answer::data({{field, older ? olderPage : latestPage}});
            }
            // A query nobody prepared for gets an error that names its field, which makes a
            // forgotten answer easy to find.
            return answers.value(field, Answer::graphqlError(u"no answer for "_s + field));
        });
    }

    // The room of "g1" in the narrow layout (or the desktop's, beside the
    // chats list), pushed over `under`; once it has loaded unless `loaded`
    // is false.
    void openRoom(const QStringList &under = {}, bool loaded = true, bool desk = false)
    {
        // Taken down in the reverse order of building: the view shows the app, and the app was
        // built on a reference to the scope.
        view.reset();
        app.reset();
        scope.reset();
        setDesktopBuild(desk);
        AppScope::Overrides overrides = qvtest::appOverrides(
            store, sessionStore, Sessions{{qvtest::signIn(u"ABC"_s, u"token-a"_s)}, {}}, server.baseUrl());
        // Puts time in the test's hands: clock.advance(4s) ends a typing bubble with no real
        // waiting.
        overrides.liveTestClock = &clock;
        scope = std::make_unique<AppScope>(std::move(overrides));
        // Without `under` the app starts in the room itself. With {"/", "/chats"} it starts at
        // "/", then "/chats" and "/chat/g1" are pushed, so leaving the room has pages to go back
        // to.
        app = std::make_unique<StudentApp>(*scope, under.isEmpty() ? u"/chat/g1"_s : under.first());
        view = qvtest::showApp(*app, desk ? QSize(1280, 800) : QSize(420, 800));
        if (QQuickItem *splash = find(u"brandSplash"_s))
            splash->setVisible(false);
        // Begins at 1 because under[0] is already the app's starting location.
        for (qsizetype i = 1; i < under.size(); ++i)
            app->router()->push(under[i]);
        if (!under.isEmpty())
            app->router()->push(u"/chat/g1"_s);
        ASSERT_TRUE(qvtest::eventually(
            [&] { return pageReady(u"/chat/g1"_s) && room() && (room()->loaded() || !loaded); }));
    }
    // Looks the controller up anew at each call and gives null when no room view is found, so a
    // caller that may run after the room has closed has to check the result first.
    ChatRoomController *room() const
    {
        QQuickItem *roomView = find(u"chatRoomView"_s);
        return roomView ? roomView->property("room").value<ChatRoomController *>() : nullptr;
    }
    // Where `name` stands in the window.
    QPointF placeOf(const QString &name) const
    {
        QQuickItem *item = find(name);
        // An item that isn't found gives (-1, -1), so a caller that compares positions should
        // first make sure that the item is there.
        return item ? item->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
    }
    // Clicks the window at the item's centre, not the item itself, so the item has to be in sight
    // with nothing lying over that point.
    void rightClick(const QString &name)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(item) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view.get(), Qt::RightButton, {}, centre.toPoint());
    }
    // The object names of the shown items under `root` that begin with
    // `prefix`, in the tree's order.
    QStringList shownNames(QQuickItem *root, const QString &prefix) const
    {
        QStringList names;
        // A hidden item ends the walk for its whole subtree, so names inside a closed menu don't
        // turn up.
        if (!root || !qvtest::isShown(root))
            return names;
        if (root->objectName().startsWith(prefix))
            names.append(root->objectName());
        for (QQuickItem *child : root->childItems())
            names.append(shownNames(child, prefix));
        return names;
    }

    qvtest::ManualLiveClock clock;
    // The handler reads these pages and the error flag at each request, so a change made by a test
    // takes effect from the next request on.
    QJsonObject latestPage;
    QJsonObject olderPage;
    bool answerMessagesWithError = false;
};

// Seven photos from one sender, five seconds apart, become one album named after its first photo,
// p1. Four tiles show, and the "+4" counts the fourth tile too: 7 photos less the 3 before it.
TEST_F(ChatRoomViewsTest, AnAlbumOfSevenShowsPlusFourAndOpensItsFourthPhoto)
{
    QJsonArray photos;
    for (int i = 1; i <= 7; ++i)
        photos.append(roomViewPhoto(u"p"_s + QString::number(i), i * 5));
    latestPage = roomViewPage(u"GROUP"_s, photos, false);
    openRoom();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-album-p1"_s); }));
    EXPECT_EQ(text(u"chat-album-more-p1"_s), u"+4"_s);
    EXPECT_FALSE(shown(u"chat-photo-p5"_s)) << "four tiles";
    screenshot(u"chat-room-album-narrow"_s);

    tap(u"chat-photo-p4"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"photo-viewer"_s); }));
    QQuickItem *viewer = find(u"photo-viewer"_s);
    const QVariantList pages = viewer->property("photos").toList();
    ASSERT_EQ(pages.size(), 7);
    // The index counts from 0 and the viewer's label from 1, so p4 is index 3 and "4 / 7".
    EXPECT_EQ(viewer->property("initialIndex").toInt(), 3);
    EXPECT_TRUE(pages[3].toMap().value(u"url"_s).toString().endsWith(u"/media/chat/p4.jpg"_s));
    EXPECT_TRUE(pages[0].toMap().value(u"url"_s).toString().startsWith(server.baseUrl()));
    EXPECT_EQ(text(u"viewer-count"_s), u"4 / 7"_s);
}

// The newest page holds m31 to m80 and the older one m1 to m30, a minute apart, 80 in all. Every
// third message is the student's own, so rows of both senders are in the list. The place of m70,
// which is in sight throughout, is measured before and after the older rows arrive.
TEST_F(ChatRoomViewsTest, TheListKeepsItsPlaceWhenAnOlderPageComes)
{
    QJsonArray latest;
    for (int i = 31; i <= 80; ++i)
        latest.append(roomViewText(u"m"_s + QString::number(i), i * 60, i % 3 == 0));
    QJsonArray older;
    for (int i = 1; i <= 30; ++i)
        older.append(roomViewText(u"m"_s + QString::number(i), i * 60, i % 3 == 0));
    latestPage = roomViewPage(u"GROUP"_s, latest, true);
    olderPage = roomViewPage(u"GROUP"_s, older, false);
    openRoom();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"msg-m80"_s); }));
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyChatMessages"_s), 1) << "the newest end is far from the oldest";

    // The student drags the list down a little, toward older messages, and
    // reads one there while the older page comes.
    const QPoint from(200, 300);
    // Twelve moves of 30 pixels take the pointer from y = 300 to 660, inside the window's height
    // of 800. The pauses of 20 ms make it a drag over time rather than one jump.
    QTest::mousePress(view.get(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(view.get(), from + QPoint(0, step * 30), 20);
    }
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, from + QPoint(0, 360), 20);
    QQuickItem *list = find(u"chat-messages"_s);
    // The list may glide on after the release, and a place measured while it moves would be worth
    // nothing later.
    ASSERT_TRUE(qvtest::eventually([&] { return !list->property("moving").toBool(); }));
    ASSERT_TRUE(shown(u"chat-jump-newest"_s));
    // Passes when m80 is not shown at all, or when its top lies at or below the window's bottom
    // edge.
    EXPECT_FALSE(shown(u"msg-m80"_s) && placeOf(u"msg-m80"_s).y() < view->height());
    const QPointF before = placeOf(u"msg-m70"_s);
    // Rules out the (-1, -1) of an item that isn't found, which would match itself again below and
    // prove nothing.
    ASSERT_GT(before.y(), 0);

    room()->loadOlder();
    ASSERT_TRUE(qvtest::eventually([&] { return room()->messages().size() == 80; }));
    // A plain wait, because the comparison below would already hold before the new rows are laid
    // out. The pause gives a jump the time to happen and be seen.
    QTest::qWait(50);
    // To a pixel: rows are laid out at fractions of one.
    EXPECT_NEAR(placeOf(u"msg-m70"_s).y(), before.y(), 1);
    EXPECT_FALSE(room()->more());

    // At the oldest end, the note on who reads the chat tops the whole
    // history; the button brings the newest end back.
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-recorded"_s); }));
    tap(u"chat-jump-newest"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"chat-jump-newest"_s); }));
    EXPECT_LE(placeOf(u"msg-m80"_s).y(), view->height());
}

TEST_F(ChatRoomViewsTest, TheTypingBubbleShowsTheTypersFace)
{
    latestPage = roomViewPage(u"GROUP"_s, QJsonArray{roomViewText(u"m1"_s, 60)}, false);
    openRoom();
    // The test feeds the app's own record of typers directly, so no live connection has to carry
    // the event.
    ChatTyping &typers = app->services().chatLive().typers();
    EXPECT_FALSE(shown(u"chat-typing"_s));

    typers.show(u"g1"_s, u"Priya Nair"_s, u"s2"_s);
    // In sight at the newest end, under the newest message.
    QQuickItem *list = find(u"chat-messages"_s);
    // Waits for the whole picture at once: the bubble is shown, its bottom is not below the list's
    // bottom, and its top is not above the top of m1.
    ASSERT_TRUE(qvtest::eventually([&] {
        QQuickItem *typing = find(u"chat-typing"_s);
        return qvtest::isShown(typing)
            && placeOf(u"chat-typing"_s).y() + typing->height()
            <= placeOf(u"chat-messages"_s).y() + list->height()
            && placeOf(u"chat-typing"_s).y() >= placeOf(u"msg-m1"_s).y();
    }));
    // The subtitle takes the first word of the name, so "Priya Nair" becomes "Priya".
    EXPECT_EQ(text(u"chat-subtitle"_s), u"Priya is typing…"_s);
    // The language changes while the bubble is up, to see that the text follows without a new
    // typing event. It goes back to English because later checks compare English text.
    setLanguage(u"hi"_s);
    EXPECT_EQ(text(u"chat-subtitle"_s), u"Priya टाइप कर रहे हैं…"_s);
    setLanguage(u"en"_s);
    EXPECT_EQ(find(u"chat-subtitle"_s)->property("color").value<QColor>(), QColor(0xFF1DAA61));
    EXPECT_TRUE(room()->typerFace().shown);
    EXPECT_FALSE(room()->typerFace().staff);
    EXPECT_TRUE(qvtest::isShown(qvtest::findItem(find(u"chat-typing"_s), u"photo-avatar-initials"_s)));
    screenshot(u"chat-room-typing-narrow"_s);

    // A teacher has no student id: the coaching's badge.
    typers.show(u"g1"_s, u"Dr. Sharma"_s, std::nullopt);
    ASSERT_TRUE(qvtest::eventually(
        [&] { return qvtest::isShown(qvtest::findItem(find(u"chat-typing"_s), u"chat-face-staff"_s)); }));

    // A search hides it; four quiet seconds end it.
    room()->setSearching(true);
    // The body "line m1" matches, so the message stays while the bubble goes. This tells hiding
    // the bubble apart from emptying the list.
    room()->setSearchText(u"line"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"chat-typing"_s); }));
    EXPECT_TRUE(shown(u"msg-m1"_s));
    room()->setSearchText(u"zzz"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"msg-m1"_s); }));
    EXPECT_EQ(text(u"chat-empty"_s), u"No messages match."_s);
    EXPECT_FALSE(shown(u"chat-recorded"_s)) << "a search shows its hits alone";
    // The search merely hid the bubble. The clock hasn't moved since the teacher began to type, so
    // the bubble comes back.
    room()->setSearching(false);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-typing"_s); }));
    clock.advance(4s);
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"chat-typing"_s); }));
    EXPECT_NE(text(u"chat-subtitle"_s), u"Dr. is typing…"_s);
}

TEST_F(ChatRoomViewsTest, OnTheDesktopTheChatsListBesideTheRoomSaysWhoTypes)
{
    // Replaces the empty list from the constructor, so that the room has a row beside it.
    answer(u"Quorvel_tutorMyChats"_s, QJsonArray{roomViewChat(u"GROUP"_s)});
    latestPage = roomViewPage(u"GROUP"_s, QJsonArray{roomViewText(u"m1"_s, 60)}, false);
    openRoom({}, true, true);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-row-g1"_s) && shown(u"msg-m1"_s); }));
    EXPECT_FALSE(shown(u"desk-chats-placeholder"_s));
    EXPECT_FALSE(shown(u"chat-back"_s)) << "the desktop's room has no back";

    // One event feeds both places: the row in the list changes its line and the room shows its
    // bubble. One advance of the clock then ends it.
    app->services().chatLive().typers().show(u"g1"_s, u"Priya Nair"_s, u"s2"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return find(u"chat-row-g1"_s)->property("typing").toBool(); }));
    EXPECT_EQ(find(u"chat-row-g1"_s)->property("line").toString(), u"Priya is typing…"_s);
    EXPECT_TRUE(shown(u"chat-typing"_s));
    clock.advance(4s);
    ASSERT_TRUE(qvtest::eventually([&] { return !find(u"chat-row-g1"_s)->property("typing").toBool(); }));
}

TEST_F(ChatRoomViewsTest, TheMenusCarryTheirKeys)
{
    latestPage = roomViewPage(
        u"GROUP"_s, QJsonArray{roomViewText(u"m1"_s, 60), roomViewText(u"m2"_s, 120, true)}, false);
    openRoom();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"msg-m1"_s); }));

    tap(u"chat-menu"_s);
    screenshot(u"chat-room-menu-narrow"_s);
    QQuickItem *overlay = view->contentItem();
    QStringList expected;
    // The expected names come from the controller's own actions, so this compares what the menu
    // shows, and in what order, with what the controller offers. Rows without a key are left out.
    for (const QVariant &row : room()->menuActions()) {
        const QString key = row.toMap().value(u"key"_s).toString();
        if (!key.isEmpty())
            expected.append(key);
    }
    // Once the menu has faded in.
    EXPECT_TRUE(qvtest::eventually([&] { return shownNames(overlay, u"menu-"_s) == expected; }))
        << shownNames(overlay, u"menu-"_s).join(u' ').toStdString();
    EXPECT_TRUE(expected.contains(u"menu-mute"_s));
    QTest::keyClick(view.get(), Qt::Key_Escape);
    // The menu has to be gone before the right click, which goes to whatever lies at that point of
    // the window.
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"menu-report"_s); }));

    rightClick(u"chat-bubble-m1"_s);
    const QStringList offered{u"msg-reply"_s, u"msg-copy"_s, u"msg-report"_s};
    // Once the sheet has slid in.
    ASSERT_TRUE(qvtest::eventually([&] {
        // Message rows begin with "msg-" too. The pattern keeps names made of letters alone, so
        // "msg-m1" drops out for its digit and the sheet's entries remain. The second condition
        // waits until the last entry is fully inside the window, so that the tap can land.
        return shownNames(overlay, u"msg-"_s).filter(QRegularExpression(u"^msg-[a-z]+$"_s)) == offered
            && placeOf(u"msg-report"_s).y() + find(u"msg-report"_s)->height() <= view->height();
    }));
    tap(u"msg-reply"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return room()->hasReplyTo(); }));
    EXPECT_EQ(room()->replyTo().id, u"m1"_s);
}

TEST_F(ChatRoomViewsTest, LeavingInChatInfoClosesItAndTheRoomOnce)
{
    latestPage = roomViewPage(u"GROUP"_s, QJsonArray{roomViewText(u"m1"_s, 60)}, false);
    // The chats list lies under the room and "/" under the list. Closing the room twice would
    // therefore end at "/" and not at "/chats".
    openRoom({u"/"_s, u"/chats"_s});
    tap(u"chat-header"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-info-page"_s); }));
    QObject *info = find(u"chat-info-page"_s)->property("item").value<QObject *>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->property("room").value<ChatRoomController *>(), room());

    // Chat info closes with "left", and the room's own step says so too.
    QMetaObject::invokeMethod(info, "closed", Q_ARG(QString, u"left"_s));
    // The first "left" may have closed the room already, so the controller is looked up again and
    // may be null.
    if (room())
        room()->infoClosed(u"left"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/chats"_s); }));
    // Leaves time for a second, late pop to happen, which the location check would then catch.
    QTest::qWait(50);
    EXPECT_EQ(app->router()->location(), u"/chats"_s);
    EXPECT_FALSE(shown(u"chat-info-page"_s));
}

TEST_F(ChatRoomViewsTest, AFailedLoadShowsTheErrorAndItsRetry)
{
    latestPage = roomViewPage(u"GROUP"_s, QJsonArray{roomViewText(u"m1"_s, 60)}, false);
    answerMessagesWithError = true;
    openRoom({}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-room-error"_s); }));
    EXPECT_TRUE(shown(u"chat-back"_s));
    EXPECT_FALSE(shown(u"chat-menu"_s));
    screenshot(u"chat-room-error-narrow"_s);

    // Cleared before the tap, because the retry sends its request from there and has to find the
    // page ready.
    answerMessagesWithError = false;
    tap(u"emptyStateAction"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"msg-m1"_s); }));
    EXPECT_TRUE(shown(u"chat-menu"_s));
}

TEST_F(ChatRoomViewsTest, TheRoomsQuestionsAreAskedAndAnswered)
{
    answer(u"Quorvel_tutorMuteMyChat"_s, true);
    answer(u"Quorvel_tutorReportChat"_s, true);
    latestPage = roomViewPage(u"GROUP"_s, QJsonArray{roomViewText(u"m1"_s, 60)}, false);
    openRoom();

    // The mute sheet: a line's key is the answer.
    tap(u"chat-menu"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"menu-mute"_s); }));
    tap(u"menu-mute"_s);
    // The sheet slides in, so the tap waits until the entry's bottom edge is inside the window.
    ASSERT_TRUE(qvtest::eventually([&] {
        return shown(u"mute-week"_s)
            && placeOf(u"mute-week"_s).y() + find(u"mute-week"_s)->height() <= view->height();
    }));
    EXPECT_FALSE(shown(u"mute-off"_s)) << "the chat is not muted";
    tap(u"mute-week"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorMuteMyChat"_s) == 1; }));

    // The report reason: the trimmed text is the answer.
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"mute-week"_s); }));
    tap(u"chat-menu"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"menu-report"_s); }));
    tap(u"menu-report"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"report-reason"_s); }));
    find(u"report-reason"_s)->setProperty("text", u"  Rude messages  "_s);
    tap(u"report-send"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorReportChat"_s) == 1; }));
}
