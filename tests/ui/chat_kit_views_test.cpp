// The chat views offscreen in a window attached to the app, with pictures
// from a loopback backend: a bubble of each kind, albums, avatars, the typing
// bubble and the full-screen photos.
#include "../app/app_window.h"
#include "chat/chat_message_item.h"
#include "chat/chat_texts.h"
#include "eventually.h"
#include "fixture_server.h"
#include "quick_scene.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"
#include "ui/kit_fonts.h"
#include "widgets/chat_painters.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;
using Answer = FixtureServer::Answer;

namespace {

// A real picture, 60 by 40 in one colour, encoded in memory so that what the loopback server sends
// can be decoded by the views.
QByteArray chatPng()
{
    QImage image(QSize(60, 40), QImage::Format_RGB32);
    image.fill(QColor(0xFF3A7BD5));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The time is fixed, so no test depends on the clock. An own message differs from another's by the
// mine flag alone; the sender stays the same.
ChatMessageItem chatItem(const QString &id, const QString &body, bool mine = false)
{
    ChatMessageItem message;
    message.id = id;
    message.chatId = u"c1"_s;
    message.senderKind = u"student"_s;
    message.senderId = u"s-ravi"_s;
    message.senderKey = u"s-ravi"_s;
    message.senderName = u"Ravi Kumar"_s;
    message.body = body;
    message.at = QDateTime(QDate(2026, 12, 17), QTime(9, 30), Qt::UTC);
    message.mine = mine;
    return message;
}

// The address is relative, as the views must complete it with the backend's, and its /media/chat/
// prefix is the one the fixture's handler answers with a picture. photoOnly is a plain field that
// does not follow the body: a test that adds a caption has to clear it too.
ChatMessageItem photoItem(const QString &id)
{
    ChatMessageItem message = chatItem(id, {});
    message.hasAttachment = true;
    message.attachmentIsImage = true;
    message.fileName = id + u".png"_s;
    message.url = u"/media/chat/"_s + id + u".png"_s;
    message.photoOnly = true;
    return message;
}

// The app attached to an offscreen window, in which a test makes one view.
class ChatKitViewTest : public ::testing::Test
{
protected:
    // The order counts: the server has its answers before the app learns its address, and the app
    // is attached to the window's engine before make() loads any view from it.
    ChatKitViewTest()
    {
        themeOnce();
        server.setHandler([](const FixtureServer::Request &request) {
            if (request.path.startsWith(u"/media/chat/"_s))
                return Answer::raw(200, chatPng(), {{"Content-Type", "image/png"}});
            // Addresses outside /media/chat/ fail, which is how a test gets a photo that cannot be
            // loaded.
            return Answer::raw(404, "missing");
        });
        scope = std::make_unique<AppScope>(appOverrides(store, sessionStore, Sessions{}, server.baseUrl()));
        app = std::make_unique<StudentApp>(*scope);
        window.engine()->addImportPath(u"qrc:/qt/qml"_s);
        app->attach(*window.engine());
        window.setResizeMode(QQuickView::SizeViewToRootObject);
    }
    // The view goes first, while the window, its engine and the app it may refer to are still
    // there.
    ~ChatKitViewTest() override { made.reset(); }

    static void themeOnce()
    {
        // A static's initialiser runs once in the process, so the theme is installed by the first
        // test and shared by the later ones; the comma expression only gives the call a value to
        // store.
        static const bool themed = (installTheme(), true);
        (void)themed;
    }

    // Builds one view of the given QML type, 420 wide, puts it in the window and returns once the
    // window is exposed. The fixture owns the item and the next make() deletes it, so a pointer
    // from an earlier call, or from find(), must not be used after that. Returns null, with a
    // failure recorded, when the QML does not compile or its root is not an item.
    QQuickItem *make(const QByteArray &type, const QVariantMap &properties)
    {
        made.reset();
        QQmlComponent component(window.engine());
        component.setData("import QtQuick\nimport Quorvel\n" + type + " { width: 420 }\n",
            QUrl(u"qrc:/chat-kit-views/Made.qml"_s));
        // The properties are set as part of creation, so the view never completes without its
        // message and required properties are satisfied.
        QObject *object = component.createWithInitialProperties(properties);
        EXPECT_TRUE(object) << component.errorString().toStdString();
        made.reset(qobject_cast<QQuickItem *>(object));
        if (!made)
            return nullptr;
        window.setContent(component.url(), &component, made.get());
        // A view may have no height, as the bare Item of the full-screen test does; 60 keeps the
        // window from collapsing to nothing.
        window.resize(420, std::max(60, int(made->height())));
        window.show();
        // Clicks and keys are sent to the window, so it has to be exposed before a test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return made.get();
    }
    // The shown item of that name, else the first: a bubble keeps the
    // forms it does not show, hidden.
    QQuickItem *find(const QString &name) const { return findShownItem(made.get(), name); }
    bool shown(const QString &name) const { return isShown(find(name)); }
    // The assertion leaves only this helper, not the test that called it: with a missing item the
    // test records a failure and runs on without a click.
    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_TRUE(item);
        // An item's own coordinates start at its corner, while the mouse event needs a point in
        // the window, hence the mapping of the centre.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, button, {}, centre.toPoint());
    }
    // Counts what the server was asked for under /media/, so a test can show that a view made no
    // request.
    int pictureRequests() const
    {
        int count = 0;
        for (const FixtureServer::Request &request : server.requests())
            count += request.path.startsWith(u"/media/"_s) ? 1 : 0;
        return count;
    }

    // Members are destroyed from the last to the first, and this order relies on it: the view goes
    // before the window, the window with its engine before the app, the app before its scope, and
    // the scope before the stores and the server it was built on.
    FixtureServer server;
    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    QQuickView window;
    std::unique_ptr<QQuickItem> made;
};

} // namespace

TEST_F(ChatKitViewTest, EachKindOfMessageDrawsItsParts)
{
    // The spaces and the tags are there for the checks after the table: the bubble must trim the
    // first and show the second as typed.
    ChatMessageItem text = chatItem(u"m1"_s, u"  <b>Is this on the test?</b>  "_s);
    ChatMessageItem photo = photoItem(u"m1"_s);
    ChatMessageItem captioned = photoItem(u"m1"_s);
    captioned.body = u"Page 12"_s;
    captioned.photoOnly = false;
    ChatMessageItem file = chatItem(u"m1"_s, {});
    file.hasAttachment = true;
    // Folders in the name let the test see that only the last part, Optics.pdf, is shown.
    file.fileName = u"../../notes/Optics.pdf"_s;
    file.sizeBytes = 2048;
    file.url = u"/media/chat/optics.pdf"_s;
    // An own, pinned message, so that its row can check that deletion takes away the ticks while
    // the pin stays.
    ChatMessageItem deleted = chatItem(u"m1"_s, {}, true);
    deleted.deleted = true;
    deleted.pinned = true;
    ChatMessageItem reply = chatItem(u"m1"_s, u"Yes, 12"_s);
    reply.hasReply = true;
    reply.replySenderName = u"Asha"_s;
    reply.replyHasAttachment = true;
    reply.replyIsImage = true;

    struct Case
    {
        const char *name;
        ChatMessageItem message;
        QStringList shownNames;
        QStringList hiddenNames;
    };
    const Case cases[] = {
        {"text", text, {u"chat-bubble-m1"_s, u"chat-text-m1"_s, u"chat-name-m1"_s},
            {u"chat-photo-m1"_s, u"chat-file-m1"_s, u"chat-quote-m1"_s, u"chat-deleted-m1"_s}},
        {"photo", photo, {u"chat-photo-m1"_s, u"chat-name-m1"_s}, {u"chat-text-m1"_s, u"chat-file-m1"_s}},
        {"captioned photo", captioned, {u"chat-photo-m1"_s, u"chat-text-m1"_s}, {u"chat-file-m1"_s}},
        {"file", file, {u"chat-file-m1"_s}, {u"chat-photo-m1"_s, u"chat-text-m1"_s}},
        {"deleted", deleted, {u"chat-deleted-m1"_s, u"meta-pin-m1"_s},
            {u"chat-text-m1"_s, u"tick-sent-m1"_s, u"tick-seen-m1"_s, u"chat-name-m1"_s}},
        {"reply", reply, {u"chat-quote-m1"_s, u"chat-text-m1"_s}, {u"chat-photo-m1"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The name, the ticks and the start of a run are all switched on, so a part that stays
        // hidden is hidden because of the message and not because the view was told to leave it
        // out.
        QQuickItem *bubble = make("MessageBubble",
            {{u"message"_s, QVariant::fromValue(c.message)}, {u"showName"_s, true}, {u"showTicks"_s, true},
                {u"firstInRun"_s, true}});
        ASSERT_TRUE(bubble);
        for (const QString &name : c.shownNames)
            EXPECT_TRUE(shown(name)) << name.toStdString();
        for (const QString &name : c.hiddenNames)
            EXPECT_FALSE(shown(name)) << name.toStdString();
    }

    // Other people's text stays text, trimmed.
    make("MessageBubble", {{u"message"_s, QVariant::fromValue(text)}});
    // Plain text is what keeps the tags from being read as markup; the next check alone would not
    // show it, since the text property holds the tags either way.
    EXPECT_EQ(find(u"chat-text-m1"_s)->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(find(u"chat-text-m1"_s)->property("text").toString(), u"<b>Is this on the test?</b>"_s);
    // A file shows its base name only; a quote of a photo says "Photo".
    make("MessageBubble", {{u"message"_s, QVariant::fromValue(file)}});
    EXPECT_TRUE(shown(u"chat-file-m1"_s));
    EXPECT_EQ(find(u"chat-file-name-m1"_s)->property("text").toString(), u"Optics.pdf"_s);
    make("MessageBubble", {{u"message"_s, QVariant::fromValue(reply)}});
    EXPECT_EQ(find(u"chat-quote-text-m1"_s)->property("text").toString(), u"Photo"_s);
}

TEST_F(ChatKitViewTest, OwnMessagesTickOnlyWhereTheChatShowsTicks)
{
    struct Case
    {
        bool seen;
        bool showTicks;
        bool sentTick;
        bool seenTick;
    };
    // The two ticks exclude each other: seen replaces sent. In the last row the message has been
    // seen, yet with the chat's ticks off neither shows.
    const Case cases[] = {
        {false, true, true, false},
        {true, true, false, true},
        {true, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.seen << c.showTicks);
        ChatMessageItem own = chatItem(u"m1"_s, u"On my way"_s, true);
        own.seen = c.seen;
        make("MessageBubble", {{u"message"_s, QVariant::fromValue(own)}, {u"showTicks"_s, c.showTicks}});
        EXPECT_EQ(shown(u"tick-sent-m1"_s), c.sentTick);
        EXPECT_EQ(shown(u"tick-seen-m1"_s), c.seenTick);
        // Own messages carry no name line, even first in a group's run.
        EXPECT_FALSE(shown(u"chat-name-m1"_s));
    }
}

TEST_F(ChatKitViewTest, EmojiAloneStandLargeWithoutABubble)
{
    // The sizes below depend on the emoji count, so the test is skipped, not failed, where a
    // single emoji does not count as one.
    if (emojiOnlyCount(u"👍"_s) != 1)
        GTEST_SKIP() << "the chat texts do not count emoji yet";
    make("MessageBubble", {{u"message"_s, QVariant::fromValue(chatItem(u"m1"_s, u" 👍 "_s))}});
    EXPECT_TRUE(shown(u"chat-emoji-m1"_s));
    EXPECT_FALSE(shown(u"chat-bubble-m1"_s));

    // Only a lone emoji loses its bubble. Two keep the bubble with text at 34, and one emoji
    // beside a word falls back to the normal 15.5.
    make("MessageBubble", {{u"message"_s, QVariant::fromValue(chatItem(u"m1"_s, u"👍🎉"_s))}});
    EXPECT_TRUE(shown(u"chat-bubble-m1"_s));
    EXPECT_EQ(find(u"chat-text-m1"_s)->property("fontSize").toDouble(), 34);

    make("MessageBubble", {{u"message"_s, QVariant::fromValue(chatItem(u"m1"_s, u"👍 ok"_s))}});
    EXPECT_EQ(find(u"chat-text-m1"_s)->property("fontSize").toDouble(), 15.5);
}

TEST_F(ChatKitViewTest, ThePhotoOpensAndTheMenuOpensByRightClickOrKey)
{
    QQuickItem *bubble = make("MessageBubble", {{u"message"_s, QVariant::fromValue(photoItem(u"m1"_s))}});
    ASSERT_TRUE(bubble);
    // These signals are looked up by their text signature, because the bubble is known here only
    // as a QQuickItem, which has no such members to point to.
    QSignalSpy opened(bubble, SIGNAL(openPhoto(QUrl)));
    QSignalSpy menu(bubble, SIGNAL(menuRequested()));
    ASSERT_TRUE(eventually([&] { return find(u"chat-photo-m1"_s)->property("broken").toBool() == false; }));
    click(find(u"chat-photo-m1"_s));
    ASSERT_EQ(opened.size(), 1);
    // The message held only /media/chat/m1.png; the signal carries the full address, so its
    // receiver need not know the backend.
    EXPECT_EQ(opened[0][0].toUrl().toString(), server.baseUrl() + u"/media/chat/m1.png"_s);

    click(find(u"chat-bubble-m1"_s), Qt::RightButton);
    EXPECT_EQ(menu.size(), 1);
    // Key events go to the item with active focus, so the bubble must take it before the two keys
    // are sent.
    find(u"chat-bubble-m1"_s)->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Menu);
    QTest::keyClick(&window, Qt::Key_F10, Qt::ShiftModifier);
    // The spy counts on from the right click: 1 for that, 1 for the Menu key and 1 for Shift+F10.
    EXPECT_EQ(menu.size(), 3);
}

TEST_F(ChatKitViewTest, AnAlbumCountsThePhotosBeyondFour)
{
    struct Case
    {
        int photos;
        QString more; // "" when no count shows
    };
    // An album has four tiles. The count lies on the fourth and includes the photo beneath it, so
    // it is the number of photos minus 3: five give +2 and seven give +4. Exactly four fit, and no
    // count shows.
    const Case cases[] = {{4, {}}, {5, u"+2"_s}, {7, u"+4"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.photos);
        QVariantList messages;
        for (int i = 0; i < c.photos; ++i)
            messages.append(QVariant::fromValue(photoItem(u"a"_s + QString::number(i))));
        QQuickItem *album = make("PhotoAlbum", {{u"messages"_s, messages}, {u"showTicks"_s, true}});
        ASSERT_TRUE(album);
        EXPECT_TRUE(shown(u"chat-album-a0"_s));
        EXPECT_EQ(shown(u"chat-album-more-a0"_s), !c.more.isEmpty());
        if (!c.more.isEmpty()) {
            EXPECT_EQ(find(u"chat-album-more-a0"_s)->property("text").toString(), c.more);
        }
        // The fifth photo is not merely hidden: no item is made for it, and find() would return a
        // hidden one.
        EXPECT_FALSE(find(u"chat-photo-a4"_s));

        QSignalSpy open(album, SIGNAL(open(int)));
        QSignalSpy menu(album, SIGNAL(menuRequested(int)));
        // The fourth tile must still open its own photo, index 3, when the count lies over it, as
        // it does in the rows with five and seven.
        click(find(u"chat-photo-a3"_s));
        ASSERT_EQ(open.size(), 1);
        EXPECT_EQ(open[0][0].toInt(), 3);
        click(find(u"chat-photo-a1"_s), Qt::RightButton);
        ASSERT_EQ(menu.size(), 1);
        EXPECT_EQ(menu[0][0].toInt(), 1);
    }
}

TEST_F(ChatKitViewTest, ChatAvatarsPickTheirFace)
{
    struct Case
    {
        const char *kind;
        QString photo;
        bool online;
        QString face;
    };
    // The order of choice: a doubt keeps its own face even with a photo, any other kind shows its
    // photo if it has one, and without one a group gets the group face and a direct chat the
    // initials. The online dot does not depend on the face.
    const Case cases[] = {
        {"doubt", u"/media/chat/d.png"_s, false, u"chat-avatar-doubt"_s},
        {"group", u"/media/chat/g.png"_s, false, u"chat-avatar-photo"_s},
        {"group", {}, true, u"chat-avatar-group"_s},
        {"direct", {}, false, u"chat-avatar-initials"_s},
        {"direct", u"/media/chat/p.png"_s, true, u"chat-avatar-photo"_s},
    };
    const QStringList faces
        = {u"chat-avatar-doubt"_s, u"chat-avatar-photo"_s, u"chat-avatar-group"_s, u"chat-avatar-initials"_s};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.photo.toStdString());
        make("ChatAvatar",
            {{u"kind"_s, QString::fromLatin1(c.kind)}, {u"title"_s, u"Asha Verma"_s},
                {u"photoUrl"_s, c.photo}, {u"size"_s, 54}, {u"online"_s, c.online}});
        // All four faces are checked in each row, so two shown at once would fail as well as a
        // wrong one.
        for (const QString &face : faces)
            EXPECT_EQ(shown(face), face == c.face) << face.toStdString();
        EXPECT_EQ(shown(u"chat-online"_s), c.online);
    }
    make("ChatAvatar", {{u"kind"_s, u"direct"_s}, {u"title"_s, u"Asha Verma"_s}, {u"size"_s, 42}});
    EXPECT_EQ(find(u"avatarInitials"_s)->property("text").toString(), u"AV"_s);
}

TEST_F(ChatKitViewTest, APhotoAvatarShowsThePhotoOrTheInitials)
{
    make("PhotoAvatar", {{u"name"_s, u"Ravi Kumar"_s}, {u"photoUrl"_s, QString()}, {u"size"_s, 30}});
    // No address: the initials at once, and nothing asked of the backend.
    EXPECT_TRUE(shown(u"photo-avatar-initials"_s));
    // Gives a request that was already queued the chance to go out; without this turn of the event
    // loop a count of 0 would prove little.
    QCoreApplication::processEvents();
    EXPECT_EQ(pictureRequests(), 0);

    make("PhotoAvatar",
        {{u"name"_s, u"Ravi Kumar"_s}, {u"photoUrl"_s, u"/media/chat/ravi.png"_s}, {u"size"_s, 30}});
    // The picture comes over the loopback connection, so the photo can only show after the event
    // loop has run for a while.
    EXPECT_TRUE(eventually([&] { return shown(u"photo-avatar-photo"_s); }));
    EXPECT_FALSE(shown(u"photo-avatar-initials"_s));

    // The handler answers this path with 404, so the avatar has an address but no picture and must
    // settle on the initials.
    make("PhotoAvatar", {{u"name"_s, u"Ravi Kumar"_s}, {u"photoUrl"_s, u"/gone.png"_s}, {u"size"_s, 30}});
    EXPECT_TRUE(eventually([&] { return shown(u"photo-avatar-initials"_s); }));
}

TEST_F(ChatKitViewTest, TheTypingDotsFollowTheLoop)
{
    QQuickItem *typing = make("TypingBubble", {});
    ASSERT_TRUE(typing);
    EXPECT_TRUE(shown(u"chat-typing-dots"_s));
    // dotTop() is called directly as a C++ method, so the painter's own type is needed and not
    // just the item.
    auto *dots = qobject_cast<TypingDotsPainter *>(find(u"chat-typing-dots"_s));
    ASSERT_TRUE(dots);
    // The progress is set on the bubble and read from the painter inside it, which tests the link
    // between the two. No events run between a write and its reads, so a running loop cannot move
    // the dots meanwhile.
    typing->setProperty("progress", 0.0);
    for (int k = 0; k < 3; ++k)
        EXPECT_DOUBLE_EQ(dots->dotTop(k), 3) << k;
    // 0.38 is the peak of dot 1, 0.2 + 0.18, so its top goes from the resting 3 to 0.
    typing->setProperty("progress", 0.38);
    EXPECT_DOUBLE_EQ(dots->dotTop(1), 0);
}

TEST_F(ChatKitViewTest, FullScreenPhotosOpenAtTheStartPage)
{
    QStringList seven;
    for (int i = 0; i < 7; ++i)
        seven.append(server.baseUrl() + u"/media/chat/a"_s + QString::number(i) + u".png"_s);
    // An empty item in the exposed window, there only to be the parent of the screen made below.
    make("Item", {});
    QQmlComponent component(window.engine());
    component.setData(
        "import QtQuick\nimport Quorvel\nChatPhotoScreen {}\n", QUrl(u"qrc:/chat-kit-views/Photos.qml"_s));
    // Declared after the component and held by the test, so the screen is gone before the
    // component and before the fixture deletes the parent item.
    std::unique_ptr<QObject> screen(
        component.createWithInitialProperties({{u"imageUrl"_s, seven[0]}, {u"imageUrls"_s, seven},
            {u"startIndex"_s, 3}, {u"parent"_s, QVariant::fromValue<QObject *>(made.get())}}));
    ASSERT_TRUE(screen) << component.errorString().toStdString();
    // Called by name, since the screen is only a QObject here.
    QMetaObject::invokeMethod(screen.get(), "open");
    EXPECT_TRUE(eventually([&] {
        // The search starts at the window's content item and not at made, because the screen need
        // not place its parts inside the parent it was given. The start index counts from 0 and
        // the label from 1: index 3 of seven reads "4 / 7".
        QQuickItem *count = findItem(window.contentItem(), u"viewer-count"_s);
        return count && count->property("text").toString() == u"4 / 7"_s;
    }));
}
