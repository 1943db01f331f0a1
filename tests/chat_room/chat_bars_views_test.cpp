// The bottom of the chat room offscreen over a real room controller against
// a loopback backend, with the live service on a fake hub: the composer's
// camera and send buttons, Enter sending and clearing, the strips, the
// request panel's answers and the cannot-post panel's new request.
#include "../chat/fake_chat_hub.h"
#include "../home/home_fixture.h"
#include "../live_test/manual_live_clock.h"
#include "accessibility_check.h"
#include "api/graphql_client.h"
#include "chat/chat_live.h"
#include "features/chat/chat_room_controller.h"
#include "media/media_picker.h"
#include "print_qstring.h"

#include <QBuffer>
#include <QJsonArray>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

// Counts from a fixed UTC moment, so the times are the same on every run and machine: barsIso(10)
// is 2024-05-01T10:00:10Z.
QString barsIso(qint64 seconds)
{
    return QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc())
        .addSecs(seconds)
        .toString(Qt::ISODate);
}

// `mine` picks the sender's id and name as well as the flag, so the three agree. The id "me" must
// match what openRoom gives the controller as `deps.me`. The body is the same for every message,
// and the strip and pinned bar tests compare against it.
QJsonObject barsMessageJson(const QString &id, qint64 seconds, bool mine)
{
    return {{u"id"_s, id}, {u"chatId"_s, u"c1"_s}, {u"senderKind"_s, u"STUDENT"_s},
        {u"senderId"_s, mine ? u"me"_s : u"s2"_s}, {u"senderName"_s, mine ? u"Asha"_s : u"Ravi Kumar"_s},
        {u"body"_s, u"Did you finish the optics sheet?"_s}, {u"at"_s, barsIso(seconds)}, {u"mine"_s, mine}};
}

// A direct chat with Ravi in `status`; `extra` adds or replaces fields.
QJsonObject barsChatJson(const QString &status, const QJsonObject &extra = {})
{
    // canPost follows from the status: true for OPEN, false for any other, unless `extra` replaces
    // it below.
    QJsonObject chat{{u"id"_s, u"c1"_s}, {u"kind"_s, u"DIRECT"_s}, {u"status"_s, status},
        {u"title"_s, u"Ravi Kumar"_s},
        {u"members"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"me"_s}, {u"kind"_s, u"STUDENT"_s}, {u"name"_s, u"Asha"_s}},
                QJsonObject{{u"id"_s, u"s2"_s}, {u"kind"_s, u"STUDENT"_s}, {u"name"_s, u"Ravi Kumar"_s},
                    {u"courseTitle"_s, u"JEE 2025"_s}}}},
        {u"memberCount"_s, 2}, {u"lastAt"_s, barsIso(0)}, {u"canPost"_s, status == u"OPEN"_s}};
    // QJsonObject::insert overwrites a key that is already there, so `extra` wins over the
    // defaults: {kind: GROUP} turns the direct chat into a group and leaves the other fields as
    // they were.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        chat.insert(it.key(), it.value());
    return chat;
}

// A named coroutine, so that the plain lambda in openRoom can hand back a task. It ends at once
// with the same file id whatever was uploaded.
QCoro::Task<ChatUpload> barsUpload()
{
    co_return ChatUpload{u"f1"_s};
}

// The file is taken by value, so the coroutine keeps its own copy and the caller's may change
// afterwards. An empty optional comes out as a pick that gave no file.
QCoro::Task<std::optional<PickedFile>> barsPicked(std::optional<PickedFile> file)
{
    co_return file;
}

// Opens no dialog: it notes which source was asked for and answers with `next`. The answer is not
// used up, so each later pick gives the same file until a test changes it.
class BarsPicker : public MediaPicker
{
public:
    // The size limit is ignored, so a test's file comes back whatever its size.
    QCoro::Task<std::optional<PickedFile>> pickPhoto(bool camera, qint64) override
    {
        asked.append(camera ? u"camera"_s : u"gallery"_s);
        return barsPicked(next);
    }
    QCoro::Task<std::optional<PickedFile>> pickPdf() override
    {
        asked.append(u"pdf"_s);
        return barsPicked(next);
    }

    // Empty unless a test sets it, so by default a pick gives nothing and only `asked` changes.
    std::optional<PickedFile> next;
    QStringList asked;
};

// A room of chat "c1" over the loopback backend, its bottom made in an
// offscreen window with the app attached.
class ChatBarsViewsTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    ChatBarsViewsTest()
    {
        qvtest::themeOnce();
        // Every request is answered by the first Quorvel_tutor name found in its query text. The
        // count in `asked` goes up before the answer is chosen, so requests without a prepared
        // answer are counted too; those get a GraphQL error naming the field.
        server.setHandler([this](const FixtureServer::Request &request) {
            static const QRegularExpression root(u"(Quorvel_tutor\\w+)"_s);
            const QString field = root.match(request.json().value(u"query").toString()).captured(1);
            ++asked[field];
            // `chat` and `messages` are read when the request arrives, not when the handler is
            // set. A test therefore changes them before openRoom, and the room loads the changed
            // values.
            if (field == u"Quorvel_tutorMyChatMessages"_s)
                return Answer::data({{field, QJsonObject{{u"chat"_s, chat}, {u"messages"_s, messages}}}});
            return answers.value(field, Answer::graphqlError(u"no answer for "_s + field));
        });
        // The app is built on this scope by reference, so the scope has to exist first and outlive
        // it; the member order below sees to both.
        scope = std::make_unique<AppScope>(
            qvtest::appOverrides(store, sessionStore, Sessions{}, server.baseUrl()));
        app = std::make_unique<StudentApp>(*scope);
        window.engine()->addImportPath(u"qrc:/qt/qml"_s);
        app->attach(*window.engine());
        // The language is the process's: a test before may have left another.
        setLanguage(u"en"_s);
        window.resize(420, 300);
        // The room's wallpaper, so the white bars show as they do there.
        window.setColor(QColor(0xFFEFEAE2));
        window.show();
        // The live service gets plain pointers to the fixture's hub and clock. Both are declared
        // above `live`, so they are still there when it is destroyed.
        ChatLive::Dependencies liveDeps;
        liveDeps.hub = &hub;
        liveDeps.clock = &clock;
        live = std::make_unique<ChatLive>(std::move(liveDeps));
    }
    // The items go before the controller, because they were given a raw pointer to it as their
    // `room` property.
    ~ChatBarsViewsTest() override
    {
        made.reset();
        room.reset();
    }

    // Opens the room and lays its bottom along the window's foot (or
    // another of its bars, `made` as a QML text).
    void openRoom(
        const QByteArray &shown = "ChatRoomBottom { width: 420; y: parent ? parent.height - height : 0 }")
    {
        // Tests call openRoom again in loops, so the old items must be gone before the assignment
        // below destroys the controller they point to.
        made.reset();
        room = std::make_unique<ChatRoomController>();
        ChatRoomController::Dependencies deps;
        deps.api = [this] { return api; };
        deps.upload = [this](QString, QByteArray, QString name) {
            uploaded.append(name);
            return barsUpload();
        };
        // The live service and the picker are lent as raw pointers. Both are declared above
        // `room`, so they outlive it.
        deps.live = live.get();
        deps.picker = &picker;
        deps.me = [] { return u"me"_s; };
        deps.showMessage = [this](const QString &text) { told.append(text); };
        // Navigation is only recorded, so a test can check the location and its extra without a
        // router moving to another page.
        deps.push = [this](const QString &location, const QVariant &extra) {
            pushed.append({location, extra});
        };
        room->use(std::move(deps));
        room->start(u"c1"_s);
        // The items are made only after the room has loaded, so a test's first checks see the
        // final form and not a loading state.
        ASSERT_TRUE(qvtest::eventually([&] { return room->loaded(); }));
        make(shown, {{u"room"_s, QVariant::fromValue(room.get())}});
    }
    // Compiles a line of QML and puts the item in the window, replacing the one before. It returns
    // void because the ASSERT macros leave the function with a plain return.
    void make(const QByteArray &shown, const QVariantMap &properties)
    {
        made.reset();
        QQmlComponent component(window.engine());
        // The text has no file behind it; the URL gives the component a base address and a name to
        // show in its errors.
        component.setData(
            "import QtQuick\nimport Quorvel\n" + shown + "\n", QUrl(u"qrc:/chat-bars-views/Made.qml"_s));
        // The properties are set as part of creation, so bindings that read `room` find it the
        // first time they run.
        QObject *object = component.createWithInitialProperties(properties, window.engine()->rootContext());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        made.reset(qobject_cast<QQuickItem *>(object));
        // The item has no visual parent until this line, which is why openRoom's default text
        // tests `parent` before using its height. The binding then runs again: in the 300 high
        // window, a bar 60 high would move from y 0 to y 240.
        made->setParentItem(window.contentItem());
        QCoreApplication::processEvents();
    }

    // In the bottom, else in the window (the attach sheet opens over it).
    QQuickItem *lookup(const QString &name) const
    {
        QQuickItem *found = made ? qvtest::findShownItem(made.get(), name) : nullptr;
        return qvtest::isShown(found) ? found : qvtest::findShownItem(window.contentItem(), name);
    }
    // Unlike lookup, this records a failure when nothing is found. shown() uses lookup instead, so
    // that a test can expect an item to be absent.
    QQuickItem *find(const QString &name) const
    {
        QQuickItem *found = lookup(name);
        if (!found)
            ADD_FAILURE() << "no " << name.toStdString();
        return found;
    }
    bool shown(const QString &name) const { return qvtest::isShown(lookup(name)); }
    // A missing item gives false, but find has already failed the test by then, so
    // EXPECT_FALSE(enabled(...)) cannot pass just because the button is not there.
    bool enabled(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item && item->isEnabled();
    }
    QString text(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : u"<none: "_s + name + u'>';
    }
    // Replaces the whole text in one change, not key by key. The cursor is moved to the end so
    // that a key pressed next acts after the text: Shift+Enter on "Yes, done" gives "Yes, done\n".
    void type(const QString &typed)
    {
        QQuickItem *field = find(u"chat-input"_s);
        field->forceActiveFocus();
        field->setProperty("text", typed);
        field->setProperty("cursorPosition", field->property("length"));
    }
    void click(const QString &name)
    {
        // A sheet fades in.
        qvtest::eventually([&] { return shown(name); });
        QQuickItem *item = find(name);
        ASSERT_TRUE(qvtest::isShown(item)) << name.toStdString();
        // Invoking the signal below would emit it on a disabled button as well, so the enabled
        // state has to be checked here.
        ASSERT_TRUE(item->isEnabled()) << name.toStdString();
        QMetaObject::invokeMethod(item, "clicked");
        QCoreApplication::processEvents();
    }
    // Sends the key straight to the input item, so it arrives whether or not the offscreen window
    // is active.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(find(u"chat-input"_s), &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(find(u"chat-input"_s), &up);
        QCoreApplication::processEvents();
    }
    void setLanguage(const QString &locale)
    {
        // Setting the locale is a task, so it is awaited before events are processed; otherwise
        // the next check could still read the old language.
        qvtest::awaitTask(scope->locale().set(locale));
        QCoreApplication::processEvents();
    }
    // Writes the window to `QV_SCREENSHOT_DIR`/`name`.png when that is set.
    void screenshot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            window.grabWindow().save(dir + u'/' + name + u".png"_s);
    }

    // Members are built in this order and destroyed in reverse. `sessionStore` takes `store`,
    // `app` takes `scope`, and the initialiser of `api` uses `config` and `network`, so each must
    // stay below what it uses.
    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    QQuickView window;
    QNetworkAccessManager network;
    AppConfig config{server.baseUrl()};
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    qvtest::FakeChatHub hub;
    ManualLiveClock clock;
    std::unique_ptr<ChatLive> live;
    BarsPicker picker;
    QJsonObject chat = barsChatJson(u"OPEN"_s);
    QJsonArray messages{barsMessageJson(u"m1"_s, 10, false)};
    QStringList uploaded;
    QStringList told;
    QList<QPair<QString, QVariant>> pushed;
    // `room` stays above `made` so that the items are destroyed before their controller here too.
    std::unique_ptr<ChatRoomController> room;
    std::unique_ptr<QQuickItem> made;
};

} // namespace

TEST_F(ChatBarsViewsTest, TheCameraGivesWayToSendOnceThereIsSomethingToSend)
{
    openRoom();
    EXPECT_TRUE(shown(u"chat-composer"_s));
    EXPECT_TRUE(shown(u"chat-camera"_s));
    EXPECT_FALSE(shown(u"chat-send"_s));
    // Whitespace alone is not something to send, so the camera must stay.
    type(u"  \n "_s);
    EXPECT_TRUE(shown(u"chat-camera"_s));
    type(u"Yes, "_s);
    EXPECT_TRUE(shown(u"chat-send"_s));
    EXPECT_TRUE(enabled(u"chat-send"_s));
    // Every change that says something tells the others (the live service
    // lets one signal a chat through per 3 s).
    EXPECT_EQ(hub.typed, QStringList{u"c1"_s});
    screenshot(u"bars-composer-typed"_s);
    // The field is emptied because the placeholder shows only in an empty one, which the Hindi
    // screenshot needs.
    type(QString());
    setLanguage(u"hi"_s);
    EXPECT_EQ(find(u"chat-input"_s)->property("placeholderText").toString(), u"संदेश"_s);
    screenshot(u"bars-composer-hi"_s);
    setLanguage(u"en"_s);

    type(QString());
    click(u"chat-camera"_s);
    // The exact list shows that the button asked once, and for the camera rather than the gallery.
    // `next` is empty, so no file is left pending.
    EXPECT_EQ(picker.asked, QStringList{u"camera"_s});
}

TEST_F(ChatBarsViewsTest, EnterSendsAndClearsShiftEnterBreaksTheLine)
{
    // The answer has to be in place before Enter is pressed, or the handler would reply with its
    // "no answer" error and the text would stay.
    answer(u"Quorvel_tutorSendMyChatMessage"_s, barsMessageJson(u"m2"_s, 20, true));
    openRoom();
    type(u"Yes, done"_s);
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(text(u"chat-input"_s), u"Yes, done\n"_s);
    EXPECT_TRUE(sent(u"Quorvel_tutorSendMyChatMessage"_s).isEmpty());

    press(Qt::Key_Return);
    // While it goes, the send button waits and the text stays.
    EXPECT_TRUE(room->sending());
    EXPECT_FALSE(enabled(u"chat-send"_s));
    EXPECT_FALSE(enabled(u"chat-attach"_s));
    EXPECT_TRUE(shown(u"chat-send-busy"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return !room->sending(); }));
    EXPECT_EQ(text(u"chat-input"_s), QString());
    EXPECT_TRUE(shown(u"chat-camera"_s));
    ASSERT_EQ(sent(u"Quorvel_tutorSendMyChatMessage"_s).size(), 1);
    // The loaded m1 and the sent m2, taken from the send's own reply.
    EXPECT_EQ(room->messages().size(), 2);
}

TEST_F(ChatBarsViewsTest, AFailedSendKeepsTheText)
{
    // The backend's error text is what the user should be told, so the same words are expected in
    // `told` below.
    answers.insert(u"Quorvel_tutorSendMyChatMessage"_s, Answer::graphqlError(u"Not now"_s));
    openRoom();
    type(u"Yes, done"_s);
    click(u"chat-send"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !room->sending(); }));
    EXPECT_EQ(told, QStringList{u"Not now"_s});
    EXPECT_EQ(text(u"chat-input"_s), u"Yes, done"_s);
    // With the text kept and the button enabled again, the same message can be sent once more.
    EXPECT_TRUE(enabled(u"chat-send"_s));
}

TEST_F(ChatBarsViewsTest, TheStripsShowTheReplyAndTheFileAndCloseThem)
{
    openRoom();
    room->setReplyTo(u"m1"_s);
    QCoreApplication::processEvents();
    ASSERT_TRUE(shown(u"chat-replying"_s));
    // Both strips use the same object names for title, subtitle and close button, so each is
    // searched within its own strip rather than through the whole bottom.
    QQuickItem *reply = find(u"chat-replying"_s);
    EXPECT_EQ(
        qvtest::findShownItem(reply, u"chat-strip-title"_s)->property("text").toString(), u"Ravi Kumar"_s);
    EXPECT_EQ(qvtest::findShownItem(reply, u"chat-strip-subtitle"_s)->property("text").toString(),
        u"Did you finish the optics sheet?"_s);

    // A real JPEG is encoded because the strip has to decode it: the check further down waits for
    // the image's status 1, which is Image.Ready in QML.
    QImage photo(60, 40, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG");
    // Set before the sheet is used, since the picker answers with whatever `next` holds when it is
    // asked.
    picker.next = PickedFile{bytes, u"IMG_1.jpg"_s};
    click(u"chat-attach"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-attach-note"_s); }));
    EXPECT_EQ(text(u"chat-attach-note"_s), u"Photos up to 1 MB, PDFs up to 5 MB"_s);
    if (!qEnvironmentVariableIsEmpty("QV_SCREENSHOT_DIR")) {
        // Once it has come in whole.
        EXPECT_TRUE(qvtest::eventually([&] {
            // Opacity and scale act through the parents, so the note is fully in only when it and
            // every item above it have reached 1. This matters just for the picture, so it is
            // skipped when no screenshots are wanted.
            for (QQuickItem *item = find(u"chat-attach-note"_s); item; item = item->parentItem()) {
                if (item->opacity() < 1 || item->scale() < 1)
                    return false;
            }
            return true;
        }));
        screenshot(u"bars-attach-sheet"_s);
        setLanguage(u"hi"_s);
        screenshot(u"bars-attach-sheet-hi"_s);
        setLanguage(u"en"_s);
    }
    click(u"attach-gallery"_s);
    // Waits for both, the strip to appear and the sheet to go, so that the sheet no longer covers
    // the bars in what follows.
    ASSERT_TRUE(
        qvtest::eventually([&] { return shown(u"chat-pending-file"_s) && !shown(u"attach-gallery"_s); }));
    QQuickItem *file = find(u"chat-pending-file"_s);
    EXPECT_EQ(qvtest::findShownItem(file, u"chat-strip-title"_s)->property("text").toString(), u"Photo"_s);
    // The photo's own bytes, read.
    EXPECT_TRUE(qvtest::eventually([&] {
        QQuickItem *image = qvtest::findShownItem(file, u"chat-strip-image"_s);
        return image && image->property("status").toInt() == 1;
    }));
    // A file alone is something to send.
    EXPECT_TRUE(shown(u"chat-send"_s));
    screenshot(u"bars-strips"_s);
    setLanguage(u"hi"_s);
    // The strip found before the language switch is read again: its title has to change in place
    // while the file stays pending.
    EXPECT_EQ(qvtest::findShownItem(file, u"chat-strip-title"_s)->property("text").toString(), u"फ़ोटो"_s);
    screenshot(u"bars-strips-hi"_s);
    setLanguage(u"en"_s);

    // Two close buttons are showing and this finds the first, which must be the reply's, as the
    // next line checks. The file's is then taken from its own strip.
    click(u"chat-strip-close"_s);
    EXPECT_FALSE(room->hasReplyTo());
    QMetaObject::invokeMethod(qvtest::findShownItem(file, u"chat-strip-close"_s), "clicked");
    QCoreApplication::processEvents();
    EXPECT_FALSE(room->hasPendingFile());
    // The text is empty too, so with the file gone nothing is left to send.
    EXPECT_TRUE(shown(u"chat-camera"_s));
}

TEST_F(ChatBarsViewsTest, TheRequestPanelAnswersAndWaitsWhileItDoes)
{
    const struct
    {
        // Accepting leads to OPEN and the composer, declining to DECLINED and the cannot-post
        // panel; `accept` is the value the request must carry.
        const char *name;
        const char *button;
        bool accept;
        QString status;
        QString form;
    } cases[] = {
        {"accept", "chat-request-accept", true, u"OPEN"_s, u"composer"_s},
        {"decline", "chat-request-decline", false, u"DECLINED"_s, u"cannotPost"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The request comes from s2, the other student, so the panel asks for an answer. The same
        // status with "me" as requester gives the cannot-post panel, as the next test shows.
        chat = barsChatJson(u"REQUESTED"_s,
            {{u"requestedById"_s, u"s2"_s}, {u"requestReason"_s, u"Physics doubts before the test"_s}});
        openRoom();
        ASSERT_TRUE(shown(u"chat-request-panel"_s));
        EXPECT_EQ(text(u"chat-request-line"_s), u"Ravi Kumar wants to chat with you"_s);
        EXPECT_EQ(text(u"chat-request-reason"_s), u"Physics doubts before the test"_s);
        EXPECT_FALSE(shown(u"chat-input"_s));
        screenshot(u"bars-request"_s);

        const QJsonObject answered = barsChatJson(c.status);
        answer(u"Quorvel_tutorAnswerChatRequest"_s, answered);
        // The served chat changes along with the mutation's answer, so a reload of the room would
        // agree with it.
        chat = answered;
        click(QString::fromLatin1(c.button));
        // Both buttons must wait, not just the one clicked, so a second, opposite answer cannot go
        // out while the first is on its way.
        EXPECT_FALSE(enabled(u"chat-request-accept"_s));
        EXPECT_FALSE(enabled(u"chat-request-decline"_s));
        ASSERT_TRUE(qvtest::eventually([&] { return !room->answering(); }));
        EXPECT_EQ(room->bottomForm(), c.form);
        // The same backend serves both cases, so last() picks this case's request out of those
        // sent so far.
        EXPECT_EQ(sent(u"Quorvel_tutorAnswerChatRequest"_s)
                      .last()
                      .json()
                      .value(u"variables"_s)
                      .toObject()
                      .value(u"accept"_s)
                      .toBool(),
            c.accept);
        EXPECT_FALSE(shown(u"chat-request-panel"_s));
    }
}

TEST_F(ChatBarsViewsTest, TheCannotPostPanelOffersANewRequestOnlyAfterAClosedDirectChat)
{
    const struct
    {
        const char *name;
        QJsonObject chat;
        // The object name of the panel's text item, so the case checks which reason is shown as
        // well as its words.
        QString key;
        bool again;
    } cases[] = {
        {"closed", barsChatJson(u"CLOSED"_s, {{u"cannotPostReason"_s, u"closed"_s}}), u"cannot-post-closed"_s,
            true},
        {"own request waits", barsChatJson(u"REQUESTED"_s, {{u"requestedById"_s, u"me"_s}}),
            u"cannot-post-none"_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        chat = c.chat;
        // Cleared for each case, so that the size checked below counts only this case's
        // navigation.
        pushed.clear();
        openRoom();
        ASSERT_TRUE(shown(u"chat-cannot-post"_s));
        EXPECT_TRUE(shown(c.key));
        EXPECT_EQ(text(c.key), room->cannotPostText());
        EXPECT_EQ(shown(u"chat-request-again"_s), c.again);
        // Spaces become hyphens for the file name: "own request waits" is saved as
        // bars-cannot-post-own-request-waits.png.
        screenshot(u"bars-cannot-post-"_s + QString::fromLatin1(c.name).replace(u' ', u'-'));
        if (c.again) {
            setLanguage(u"hi"_s);
            EXPECT_EQ(text(u"chat-request-again"_s), u"नया अनुरोध भेजें"_s);
            screenshot(u"bars-cannot-post-hi"_s);
            setLanguage(u"en"_s);
            click(u"chat-request-again"_s);
            ASSERT_EQ(pushed.size(), 1);
            EXPECT_EQ(pushed.at(0).first, u"/chats/new"_s);
            // The new request goes to the chat's other member, s2, not to the student using the
            // app.
            EXPECT_EQ(pushed.at(0).second.toMap().value(u"studentId"_s).toString(), u"s2"_s);
        }
    }
}

TEST_F(ChatBarsViewsTest, TheSearchBarWritesTheRoomsQueryAndItsBackArrowEndsTheSearch)
{
    openRoom("ChatSearchBar { width: 420 }");
    // Searching starts after the bar is made, so the focus checked below must come from the bar
    // reacting to the room's change.
    room->setSearching(true);
    QQuickItem *field = find(u"chat-search"_s);
    EXPECT_TRUE(field->hasActiveFocus());
    // The keys go to the window and reach the field only through its focus, so this also covers
    // the path from typing to the room's query.
    for (const char letter : std::string("Optics"))
        QTest::keyClick(&window, letter);
    EXPECT_EQ(room->searchText(), u"Optics"_s);
    EXPECT_TRUE(room->searchActive());
    screenshot(u"bars-search"_s);

    click(u"chat-search-back"_s);
    EXPECT_FALSE(room->searching());
    // The query goes with it.
    EXPECT_EQ(text(u"chat-search"_s), QString());
}

TEST_F(ChatBarsViewsTest, ThePinnedBarShowsAGroupsNewestPinnedMessageAndNothingElsewhere)
{
    // The message must carry the pinned flag in both cases, so that only the chat's kind can
    // decide whether the bar shows.
    QJsonObject pinned = barsMessageJson(u"m1"_s, 10, false);
    pinned.insert(u"pinned"_s, true);
    messages = {pinned};
    const struct
    {
        const char *name;
        QString kind;
        bool shows;
    } cases[] = {{"group", u"GROUP"_s, true}, {"direct", u"DIRECT"_s, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        chat = barsChatJson(u"OPEN"_s, {{u"kind"_s, c.kind}, {u"title"_s, u"JEE Physics 2025"_s}});
        openRoom("ChatPinnedBar { width: 420 }");
        // The bar itself is the item made, so its own visibility is read. The group case proves
        // that the data is enough to show it, which gives the hidden direct case its meaning.
        EXPECT_EQ(made->isVisible(), c.shows);
        if (c.shows) {
            EXPECT_EQ(text(u"chat-pinned-line"_s), u"Ravi Kumar: Did you finish the optics sheet?"_s);
            screenshot(u"bars-pinned"_s);
        }
    }
}

TEST_F(ChatBarsViewsTest, APillReactsOnlyWhenClickableAndNotLoading)
{
    const struct
    {
        const char *name;
        bool clickable;
        bool loading;
        int clicks;
    } cases[] = {
        {"plain", false, false, 0},
        {"clickable", true, false, 1},
        {"loading", true, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A pill needs no room, so it is made directly. Loading wins over clickable: the third
        // case has both and expects no click.
        make("ChatPill { width: 420; y: 20; icon: \"history\" }",
            {{u"text"_s, u"Load earlier messages"_s}, {u"clickable"_s, c.clickable},
                {u"loading"_s, c.loading}});
        // The signal is looked up by its text because a type known only from QML has no C++ member
        // to point at. Each case makes a new pill, so each needs a new spy.
        QSignalSpy clicked(made.get(), SIGNAL(clicked()));
        // A real mouse press is used rather than click(), which would emit the signal itself and
        // pass even for a plain pill. The pill's centre is mapped to window coordinates, 210
        // across for a width of 420.
        QTest::mouseClick(
            &window, Qt::LeftButton, {}, made->mapToScene(made->boundingRect().center()).toPoint());
        EXPECT_EQ(clicked.size(), c.clicks);
        screenshot(u"bars-pill-"_s + QString::fromLatin1(c.name));
    }
}

TEST_F(ChatBarsViewsTest, EachFormReadsWellToAScreenReader)
{
    const struct
    {
        const char *name;
        QJsonObject chat;
    } cases[] = {
        {"composer", barsChatJson(u"OPEN"_s)},
        {"request",
            barsChatJson(u"REQUESTED"_s, {{u"requestedById"_s, u"s2"_s}, {u"requestReason"_s, u"Optics"_s}})},
        {"cannot post", barsChatJson(u"CLOSED"_s, {{u"cannotPostReason"_s, u"closed"_s}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        chat = c.chat;
        openRoom();
        // Only the composer form can hold a reply, so its strip is added there and its close
        // button is checked along with the rest.
        if (room->canPost()) {
            room->setReplyTo(u"m1"_s);
            QCoreApplication::processEvents();
        }
        // The whole window is examined, and an empty list of problems is the pass.
        EXPECT_EQ(qvtest::accessibilityProblems(window), QStringList());
    }
}
