// The chat room's controller over a real StudyApi and data providers against
// a loopback backend, with the live service on a fake hub, a fake picker and
// scripted answers to its questions.
#include "../chat/fake_chat_hub.h"
#include "api/graphql_client.h"
#include "await_task.h"
#include "chat/chat_live.h"
#include "data/data_providers.h"
#include "eventually.h"
#include "features/chat/chat_room_controller.h"
#include "media/media_errors.h"
#include "media/media_picker.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Offsets are seconds from 10:00 UTC on 1 May 2024, the moment the fixture's clock also starts at.
// roomIso(30) gives 2024-05-01T10:00:30Z, so the numbers in the tests double as the order of the
// messages.
QString roomIso(qint64 seconds)
{
    return QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc())
        .addSecs(seconds)
        .toString(Qt::ISODate);
}

// The mine flag switches sender id, sender name and the mine field together, so a sample can't
// contradict itself. The body is built from the id ("text m2" for m2), which lets a test tell
// whether a loaded message was replaced by another copy.
QJsonObject roomMessageJson(const QString &id, qint64 seconds, bool mine = false)
{
    return {{u"id"_s, id}, {u"chatId"_s, u"c1"_s}, {u"senderKind"_s, u"STUDENT"_s},
        {u"senderId"_s, mine ? u"me"_s : u"s2"_s}, {u"senderName"_s, mine ? u"Asha"_s : u"Ravi"_s},
        {u"body"_s, u"text "_s + id}, {u"at"_s, roomIso(seconds)}, {u"mine"_s, mine}};
}

// The chat takes posts just when the status is OPEN, so a test that passes CLOSED gets a chat
// whose canPost agrees with it. The two members are the student "me" and the other student "s2",
// whose id and name the block and unblock tests rely on.
QJsonObject roomChatJson(const QString &kind = u"DIRECT"_s, const QString &status = u"OPEN"_s)
{
    return {{u"id"_s, u"c1"_s}, {u"kind"_s, kind}, {u"status"_s, status}, {u"title"_s, u"Ravi"_s},
        {u"members"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"me"_s}, {u"kind"_s, u"STUDENT"_s}, {u"name"_s, u"Asha"_s}},
                QJsonObject{{u"id"_s, u"s2"_s}, {u"kind"_s, u"STUDENT"_s}, {u"name"_s, u"Ravi"_s},
                    {u"courseTitle"_s, u"JEE 2025"_s}}}},
        {u"memberCount"_s, 2}, {u"lastAt"_s, roomIso(0)}, {u"canPost"_s, status == u"OPEN"_s}};
}

// The more flag becomes hasMore, which tells the room whether loadOlder() has anything left to
// read.
QJsonObject roomPageJson(const QJsonObject &chat, const QJsonArray &messages, bool more)
{
    return {{u"chat"_s, chat}, {u"messages"_s, messages}, {u"hasMore"_s, more}};
}

// The coroutine has nothing to wait for, so its task is finished as soon as it is created and the
// controller goes on without a turn of the event loop. The answer is taken by value because a
// coroutine must own what it still uses after the caller has moved on.
QCoro::Task<std::optional<QString>> readyRoomAnswer(std::optional<QString> answer)
{
    co_return answer;
}

QCoro::Task<ChatUpload> readyRoomUpload(QString id)
{
    co_return ChatUpload{id};
}

// The failure is thrown inside the coroutine, so the task holds it and it comes out where the
// controller awaits the pick, not at the call of pickPhoto() or pickPdf().
QCoro::Task<std::optional<PickedFile>> readyRoomPick(std::optional<PickedFile> file, bool unreadable)
{
    if (unreadable)
        throw PickFailure(PickFailure::Reason::PhotoUnreadable);
    co_return file;
}

// Each pick is noted in asked and answered from next, or with a failure when unreadable is set.
// Neither is used up by a pick: the same answer comes again until a test changes it.
class FakeRoomPicker : public MediaPicker
{
public:
    QCoro::Task<std::optional<PickedFile>> pickPhoto(bool camera, qint64 maxBytes) override
    {
        asked.append(camera ? u"camera"_s : u"gallery"_s);
        lastMax = maxBytes;
        return readyRoomPick(next, unreadable);
    }
    // No limit is handed over for a PDF, so lastMax keeps the value of the last photo pick.
    QCoro::Task<std::optional<PickedFile>> pickPdf() override
    {
        asked.append(u"pdf"_s);
        return readyRoomPick(next, unreadable);
    }

    std::optional<PickedFile> next;
    bool unreadable = false;
    QStringList asked;
    qint64 lastMax = 0;
};

// The fixture's pieces depend on each other. The server in the base class is up before config asks
// for its address, and api is built from network and config, so these members must stay in this
// order. The room is a local of each test and goes away before the live service, the providers and
// the picker it points to.
class ChatRoomControllerTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    ChatRoomControllerTest()
    {
        // Requests are told apart by the root field named in the query. The handler reads
        // latestPage, olderPage and answers when a request arrives, so a test can change what the
        // next read returns while the room is open.
        server.setHandler([this](const FixtureServer::Request &request) {
            static const QRegularExpression root(u"(Quorvel_tutor\\w+)"_s);
            const QJsonObject json = request.json();
            const QString field = root.match(json.value(u"query").toString()).captured(1);
            // The count and the variables are noted before an answer is chosen, so requests that
            // end in an error are counted too.
            ++asked[field];
            sentVariables[field].append(json.value(u"variables").toObject());
            // A missing key reads as undefined in QJsonObject, which is not null. The newest page
            // is therefore served when before is sent as an explicit null, and any other value
            // gets the older page.
            if (field == u"Quorvel_tutorMyChatMessages"_s
                && !json.value(u"variables").toObject().value(u"before").isNull())
                return Answer::data({{field, olderPage}});
            if (field == u"Quorvel_tutorMyChatMessages"_s)
                return Answer::data({{field, latestPage}});
            // A field no test prepared gets an error that carries its name, so a forgotten answer
            // shows up as a readable failure.
            return answers.value(field, Answer::graphqlError(u"no answer for "_s + field));
        });
        // These are the defaults for the reads around the messages. The photo and PDF limits
        // differ (1 MB and 2 MB), so a test can tell which of the two was applied.
        answer(u"Quorvel_tutorMyChats"_s, QJsonArray());
        answer(u"Quorvel_tutorMyChatSettings"_s,
            QJsonObject{
                {u"maxImageBytes"_s, 1048576}, {u"maxPdfBytes"_s, 2 * 1048576}, {u"rulesAccepted"_s, true}});
        answer(u"Quorvel_tutorMyBlockedStudents"_s, QJsonArray());
        answer(u"Quorvel_tutorMyChatMembers"_s, QJsonArray());

        ChatLive::Dependencies liveDeps;
        liveDeps.hub = &hub;
        liveDeps.activeSignIn = [] { return std::optional<SignIn>(); };
        liveDeps.refresh = [](const QString &) {};
        live = std::make_unique<ChatLive>(std::move(liveDeps));
        data = std::make_unique<DataProviders>([this] { return api; });
    }

    // The hooks write into the fixture's lists and read reply, now and api at the moment they are
    // called. A test can thus change the answer or the clock after the room has been opened. With
    // reply unset, a question counts as dismissed.
    ChatRoomController::Dependencies deps()
    {
        ChatRoomController::Dependencies made;
        made.api = [this] { return api; };
        // An upload is noted as chat, name and size in one string, for example "c1/notes.pdf/9"
        // for nine bytes, and is answered with the file id "f1" that the send must then pass on.
        made.upload = [this](QString chatId, QByteArray bytes, QString name) {
            uploaded.append(chatId + u"/"_s + name + u"/"_s + QString::number(bytes.size()));
            return readyRoomUpload(u"f1"_s);
        };
        made.live = live.get();
        made.data = data.get();
        made.picker = &picker;
        made.me = [] { return u"me"_s; };
        made.ask = [this](ChatQuestion question) {
            questions.append(question);
            return readyRoomAnswer(reply);
        };
        made.showMessage = [this](const QString &text) { shownMessages.append(text); };
        made.push = [this](const QString &location, const QVariant &extra) {
            pushed.append({location, extra});
        };
        made.copy = [this](const QString &text) { copied = text; };
        made.now = [this] { return now; };
        return made;
    }

    // use() has to come before start(), which already needs the hooks. The waits use EXPECT
    // because an ASSERT returns without a value and can't stand in a function that returns the
    // room. Waiting for the settings matters to the attach tests, whose limits come from them.
    std::unique_ptr<ChatRoomController> openRoom()
    {
        auto room = std::make_unique<ChatRoomController>();
        room->use(deps());
        room->start(u"c1"_s);
        EXPECT_TRUE(qvtest::eventually([&] { return room->loaded(); }));
        // Settings and the blocked list have come too.
        EXPECT_TRUE(qvtest::eventually([&] { return data->myChatSettings().hasValue(); }));
        return room;
    }

    QStringList ids(const QList<ChatMessage> &messages) const
    {
        QStringList found;
        for (const ChatMessage &each : messages)
            found.append(each.id);
        return found;
    }

    QNetworkAccessManager network;
    AppConfig config{server.baseUrl()};
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    qvtest::FakeChatHub hub;
    std::unique_ptr<ChatLive> live;
    std::unique_ptr<DataProviders> data;
    FakeRoomPicker picker;
    // The default page leaves a gap between 10 and 30 seconds, where the push test sorts in a
    // message at 20.
    QJsonObject latestPage = roomPageJson(
        roomChatJson(), {roomMessageJson(u"m1"_s, 10, true), roomMessageJson(u"m3"_s, 30)}, false);
    QJsonObject olderPage;
    // Variables are kept for each field in the order the requests came, so the first entry belongs
    // to the first request.
    QHash<QString, QList<QJsonObject>> sentVariables;
    QList<ChatQuestion> questions;
    std::optional<QString> reply;
    QStringList shownMessages;
    QList<QPair<QString, QVariant>> pushed;
    QStringList uploaded;
    QString copied;
    QDateTime now = QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc());
};

} // namespace

TEST_F(ChatRoomControllerTest, OpeningRegistersTheOpenChatAndClosingReleasesIt)
{
    auto room = openRoom();
    EXPECT_EQ(live->openChatId(), u"c1"_s);
    EXPECT_EQ(ids(room->messages()), (QStringList{u"m1"_s, u"m3"_s}));
    EXPECT_EQ(room->kind(), u"direct"_s);
    EXPECT_EQ(room->bottomForm(), u"composer"_s);
    // Destroying the controller is what releases the open chat. An id left behind in the live
    // service would name a room that is gone.
    room.reset();
    EXPECT_EQ(live->openChatId(), QString());
}

TEST_F(ChatRoomControllerTest, PushesSortInEarlierMessagesIgnoreKnownIdsAndOtherChats)
{
    auto room = openRoom();
    // The spy starts after the room has loaded, so changes from the first page are not counted. Of
    // the three pushes below, the first one alone may raise the signal.
    QSignalSpy changes(room.get(), &ChatRoomController::messagesChanged);
    ChatMessage earlier = ChatMessage::fromJson(roomMessageJson(u"m2"_s, 20));
    hub.push(ChatMessageEvent{earlier});
    EXPECT_EQ(ids(room->messages()), (QStringList{u"m1"_s, u"m2"_s, u"m3"_s}));
    ChatMessage again = earlier;
    again.body = u"changed"_s;
    hub.push(ChatMessageEvent{again});
    // At 5 seconds this message would sort to the very front, so a missing check of the chat id
    // would show at once in the list of ids.
    ChatMessage elsewhere = ChatMessage::fromJson(roomMessageJson(u"m9"_s, 5));
    elsewhere.chatId = u"c2"_s;
    hub.push(ChatMessageEvent{elsewhere});
    EXPECT_EQ(ids(room->messages()), (QStringList{u"m1"_s, u"m2"_s, u"m3"_s}));
    EXPECT_EQ(room->messages().at(1).body, u"text m2"_s);
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(ChatRoomControllerTest, AnOlderPageRepeatingLoadedMessagesAddsOnlyTheNewOnes)
{
    // Both pages hold m3, as happens when the border between pages moves. The merged list must
    // have it once: m1, m2, m3, m4.
    latestPage
        = roomPageJson(roomChatJson(), {roomMessageJson(u"m3"_s, 30), roomMessageJson(u"m4"_s, 40)}, true);
    olderPage = roomPageJson(roomChatJson(),
        {roomMessageJson(u"m1"_s, 10), roomMessageJson(u"m2"_s, 20), roomMessageJson(u"m3"_s, 30)}, false);
    auto room = openRoom();
    // The loading flag is set before the call returns, so the second call finds it and sends
    // nothing. The backend sees two reads in all: the first page and one older page.
    room->loadOlder();
    // One at a time.
    room->loadOlder();
    EXPECT_TRUE(room->loadingOlder());
    ASSERT_TRUE(qvtest::eventually([&] { return !room->loadingOlder(); }));
    EXPECT_EQ(ids(room->messages()), (QStringList{u"m1"_s, u"m2"_s, u"m3"_s, u"m4"_s}));
    EXPECT_FALSE(room->more());
    const QList<QJsonObject> reads = sentVariables.value(u"Quorvel_tutorMyChatMessages"_s);
    ASSERT_EQ(reads.size(), 2);
    // The older page is asked for by the time of the oldest loaded message, m3 at 30 seconds. Both
    // sides are parsed and compared as moments, so a different spelling of the same time does not
    // fail the test.
    EXPECT_EQ(QDateTime::fromString(reads.at(1).value(u"before"_s).toString(), Qt::ISODate),
        QDateTime::fromString(roomIso(30), Qt::ISODate));
    // No more pages: no further read.
    room->loadOlder();
    EXPECT_FALSE(room->loadingOlder());
}

TEST_F(ChatRoomControllerTest, AReadByTheOtherMarksOwnMessagesUpToItsTimeSeen)
{
    latestPage = roomPageJson(roomChatJson(),
        {roomMessageJson(u"m1"_s, 10, true), roomMessageJson(u"m2"_s, 20, true),
            roomMessageJson(u"m3"_s, 30, true)},
        false);
    auto room = openRoom();
    const auto seen = [&] {
        QList<bool> marks;
        for (const ChatMessage &each : room->messages())
            marks.append(each.seen);
        return marks;
    };
    // The student's own read covers all three messages by time and still marks none, since seen
    // means that the other side has read them. The sample message is built just to get its parsed
    // time.
    hub.push(ChatReadEvent{u"c1"_s, u"s:me"_s, ChatMessage::fromJson(roomMessageJson(u"x"_s, 30)).at});
    EXPECT_EQ(seen(), (QList<bool>{false, false, false}));
    // The border is inclusive: with a read at 20 seconds, m1 at 10 and m2 at 20 become seen, while
    // m3 at 30 does not.
    hub.push(ChatReadEvent{u"c1"_s, u"s:s2"_s, ChatMessage::fromJson(roomMessageJson(u"x"_s, 20)).at});
    EXPECT_EQ(seen(), (QList<bool>{true, true, false}));
}

TEST_F(ChatRoomControllerTest, MissedPushesAreFetchedWhenTheLiveServiceSaysSo)
{
    auto room = openRoom();
    // Sent while the hub was down: no push ever comes for it.
    latestPage = roomPageJson(roomChatJson(),
        {roomMessageJson(u"m1"_s, 10, true), roomMessageJson(u"m3"_s, 30), roomMessageJson(u"m4"_s, 40)},
        false);
    // The signal is raised by hand, so the room's answer to it is tested without taking the fake
    // hub down and up again.
    Q_EMIT live->latestNeeded();
    ASSERT_TRUE(qvtest::eventually([&] { return room->messages().size() == 3; }));
    EXPECT_EQ(ids(room->messages()), (QStringList{u"m1"_s, u"m3"_s, u"m4"_s}));
}

TEST_F(ChatRoomControllerTest, AChatChangeSplicesTheNewestPageAndKeepsOlderPages)
{
    latestPage = roomPageJson(
        roomChatJson(u"GROUP"_s), {roomMessageJson(u"m3"_s, 30), roomMessageJson(u"m4"_s, 40)}, true);
    olderPage = roomPageJson(
        roomChatJson(u"GROUP"_s), {roomMessageJson(u"m1"_s, 10), roomMessageJson(u"m2"_s, 20)}, false);
    auto room = openRoom();
    // The first read of the members must be over before the chat changes. The count at the end
    // then goes from one to two because of the change.
    ASSERT_TRUE(qvtest::eventually([&] { return room->membersLoaded(); }));
    room->loadOlder();
    ASSERT_TRUE(qvtest::eventually([&] { return room->messages().size() == 4; }));
    QJsonObject deleted = roomMessageJson(u"m4"_s, 40);
    deleted.insert(u"deleted"_s, true);
    latestPage = roomPageJson(roomChatJson(u"GROUP"_s), {roomMessageJson(u"m3"_s, 30), deleted}, true);
    // The event carries just the chat id, so the room has to read the newest page again to learn
    // what changed. That page starts at m3 and says nothing about m1 and m2, which must survive.
    hub.push(ChatChangedEvent{u"c1"_s});
    ASSERT_TRUE(qvtest::eventually([&] { return room->messages().last().deleted; }));
    EXPECT_EQ(ids(room->messages()), (QStringList{u"m1"_s, u"m2"_s, u"m3"_s, u"m4"_s}));
    // The fresh page says there is more before m3, but that was already loaded. The answer of the
    // oldest page, which had nothing before it, must hold, or the room would offer to load pages
    // it has.
    EXPECT_FALSE(room->more());
    EXPECT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorMyChatMembers"_s) == 2; }));
}

TEST_F(ChatRoomControllerTest, APickedFileIsJudgedByContentAndNamedLimits)
{
    auto room = openRoom();
    const QByteArray pdf = "%PDF-1.7\n";
    const QByteArray jpeg = "\xFF\xD8\xFF\xE0";
    struct Case
    {
        const char *name;
        QString choice;
        PickedFile file;
        QString message;
        bool pending;
        bool pdf;
    };
    // The first two files are over their limits by content: the PDF has 3 MB after its header and
    // the photo is 4 bytes over 1 MB. The last two are tiny and become pending, the PDF even
    // though its name has no ending.
    const QList<Case> cases{
        {"3 MB PDF named notes.txt", u"pdf"_s, {pdf + QByteArray(3 * 1048576, 'x'), u"notes.txt"_s},
            u"A PDF can be up to 2 MB."_s, false, false},
        {"photo over its limit", u"gallery"_s, {jpeg + QByteArray(1048576, 'x'), u"a.jpg"_s},
            u"A photo can be up to 1 MB."_s, false, false},
        {"small PDF without the ending", u"pdf"_s, {pdf, u"notes"_s}, QString(), true, true},
        {"photo from the camera", u"camera"_s, {jpeg, u"camera.jpg"_s}, QString(), true, false},
    };
    for (const Case &each : cases) {
        // The pending file of the round before is dropped first, so hasPendingFile() speaks for
        // this round's pick.
        room->clearPendingFile();
        shownMessages.clear();
        picker.next = each.file;
        // A new spy for each round makes one finished action the sign that this pick has been
        // judged, including picks that end in a message.
        QSignalSpy finished(room.get(), &ChatRoomController::actionFinished);
        room->attach(each.choice);
        ASSERT_TRUE(qvtest::eventually([&] { return finished.size() == 1; })) << each.name;
        EXPECT_EQ(shownMessages, each.message.isEmpty() ? QStringList() : QStringList{each.message})
            << each.name;
        EXPECT_EQ(room->hasPendingFile(), each.pending) << each.name;
        EXPECT_EQ(room->pendingIsPdf(), each.pdf) << each.name;
    }
    EXPECT_EQ(picker.asked, (QStringList{u"pdf"_s, u"gallery"_s, u"pdf"_s, u"camera"_s}));
    // The camera pick came last, and it was given the photo limit from the settings. The thumbnail
    // below belongs to that same photo.
    EXPECT_EQ(picker.lastMax, 1048576);
    EXPECT_TRUE(room->pendingThumbnail().startsWith(u"data:image/jpeg;base64,"_s));
    EXPECT_EQ(room->attachNote(), u"Photos up to 1 MB, PDFs up to 2 MB"_s);

    picker.unreadable = true;
    shownMessages.clear();
    room->attach(u"gallery"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !shownMessages.isEmpty(); }));
    EXPECT_EQ(shownMessages, QStringList{u"This photo could not be read. Try another one."_s});
}

TEST_F(ChatRoomControllerTest, SendingWaitsForTheServerAndAFailureKeepsWhatWasReady)
{
    auto room = openRoom();
    picker.next = PickedFile{"%PDF-1.7\n", u"notes"_s};
    room->attach(u"pdf"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return room->hasPendingFile(); }));
    room->setReplyTo(u"m3"_s);
    ASSERT_TRUE(room->hasReplyTo());

    answers.insert(u"Quorvel_tutorSendMyChatMessage"_s, Answer::graphqlError(u"Not now"_s));
    QSignalSpy finished(room.get(), &ChatRoomController::actionFinished);
    // The spaces around the text are there to be trimmed. The sending flag is up as soon as send()
    // returns, while the list stays at two messages, because a message is not shown before the
    // server has stored it.
    room->send(u"  see this  "_s);
    EXPECT_TRUE(room->sending());
    ASSERT_TRUE(qvtest::eventually([&] { return finished.size() == 1; }));
    // The second argument of actionFinished tells whether the action worked. The view can rely on
    // it to keep the typed text after a failure.
    EXPECT_FALSE(finished.at(0).at(1).toBool());
    EXPECT_EQ(shownMessages, QStringList{u"Not now"_s});
    EXPECT_TRUE(room->hasPendingFile());
    EXPECT_TRUE(room->hasReplyTo());
    EXPECT_EQ(room->messages().size(), 2);

    // The hub brings the message before the send answers: it is not doubled.
    const QJsonObject stored = roomMessageJson(u"m5"_s, 50, true);
    answer(u"Quorvel_tutorSendMyChatMessage"_s, stored);
    // The push adds m5 at once. When the send then answers with the same id, the list must stay at
    // three messages, so both ways in have to check for known ids.
    hub.push(ChatMessageEvent{ChatMessage::fromJson(stored)});
    room->send(u"  see this  "_s);
    ASSERT_TRUE(qvtest::eventually([&] { return finished.size() == 2; }));
    EXPECT_TRUE(finished.at(1).at(1).toBool());
    EXPECT_EQ(ids(room->messages()), (QStringList{u"m1"_s, u"m3"_s, u"m5"_s}));
    EXPECT_FALSE(room->hasPendingFile());
    EXPECT_FALSE(room->hasReplyTo());
    // Each try uploads the file again, named as a PDF.
    EXPECT_EQ(uploaded, (QStringList{u"c1/notes.pdf/9"_s, u"c1/notes.pdf/9"_s}));
    // The last variables belong to the second try. They show that the file and the reply target
    // kept from the failed try were really sent, along with the trimmed text.
    const QJsonObject input
        = sentVariables.value(u"Quorvel_tutorSendMyChatMessage"_s).last().value(u"input"_s).toObject();
    EXPECT_EQ(input.value(u"body"_s).toString(), u"see this"_s);
    EXPECT_EQ(input.value(u"fileId"_s).toString(), u"f1"_s);
    EXPECT_EQ(input.value(u"replyToId"_s).toString(), u"m3"_s);

    // Blank text alone sends nothing.
    room->send(u"   "_s);
    EXPECT_FALSE(room->sending());
}

TEST_F(ChatRoomControllerTest, MutingAlwaysInTwentyTwentySixEndsOnTheFirstOfJanuary2126)
{
    // The time is local, with no zone given, because the end of an endless mute is a local
    // midnight. The year 2026 plus 100 gives 1 January 2126 at 00:00, whatever the day in July.
    now = QDateTime(QDate(2026, 7, 9), QTime(15, 0));
    answer(u"Quorvel_tutorMuteMyChat"_s, true);
    auto room = openRoom();
    reply = u"mute-always"_s;
    EXPECT_FALSE(qvtest::awaitTask(room->menu(ChatAction::Mute)));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).kind, u"mute"_s);
    // Three choices means the chat is not muted; a muted one is offered a fourth, to end the mute.
    EXPECT_EQ(questions.at(0).choices.size(), 3);
    const QJsonObject sent = sentVariables.value(u"Quorvel_tutorMuteMyChat"_s).value(0);
    EXPECT_EQ(QDateTime::fromString(sent.value(u"until"_s).toString(), Qt::ISODate),
        QDateTime(QDate(2126, 1, 1), QTime(0, 0)));

    // Dismissing the sheet sends nothing.
    reply.reset();
    EXPECT_FALSE(qvtest::awaitTask(room->menu(ChatAction::Mute)));
    EXPECT_EQ(asked.value(u"Quorvel_tutorMuteMyChat"_s), 1);
}

TEST_F(ChatRoomControllerTest, BlockingAsksFirstAndLeavingClosesTheRoom)
{
    answer(u"Quorvel_tutorBlockChatStudent"_s, true);
    auto room = openRoom();
    // No reply is set yet, so the question is asked and then counts as dismissed. That is why no
    // block request reaches the backend.
    EXPECT_FALSE(qvtest::awaitTask(room->menu(ChatAction::Block)));
    EXPECT_EQ(asked.value(u"Quorvel_tutorBlockChatStudent"_s), 0);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).title, u"Block Ravi?"_s);
    EXPECT_TRUE(questions.at(0).danger);

    reply = u"yes"_s;
    EXPECT_FALSE(qvtest::awaitTask(room->menu(ChatAction::Block)));
    // The student to block is the member of the direct chat who isn't "me", here s2.
    EXPECT_EQ(
        sentVariables.value(u"Quorvel_tutorBlockChatStudent"_s).value(0).value(u"studentId"_s), u"s2"_s);
    EXPECT_EQ(shownMessages, QStringList{u"Ravi is blocked"_s});

    answer(u"Quorvel_tutorLeaveChatGroup"_s, true);
    QSignalSpy closing(room.get(), &ChatRoomController::closeRequested);
    // The reply is still "yes" from the block above, so a question on the way would be agreed to.
    // runAction() hands back no task to await, so the test waits for closeRequested instead.
    room->runAction(u"leave"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return closing.size() == 1; }));
}

TEST_F(ChatRoomControllerTest, UnblockIsOfferedForAStudentOnTheBlockedList)
{
    QJsonObject closed = roomChatJson(u"DIRECT"_s, u"CLOSED"_s);
    closed.insert(u"closedBy"_s, u"Asha"_s);
    latestPage = roomPageJson(closed, {}, false);
    auto room = openRoom();
    // Unblock depends on the blocked list, so that list must have been asked for before its
    // absence is checked.
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorMyBlockedStudents"_s) == 1; }));
    EXPECT_FALSE(room->actions().contains(ChatAction::Unblock));

    // The name on the list differs from the one in the chat, so the match has to go by the id s2.
    // Dropping the cached list then makes the providers read it again, and the room's actions
    // follow without a reopening.
    answer(u"Quorvel_tutorMyBlockedStudents"_s,
        QJsonArray{QJsonObject{{u"studentId"_s, u"s2"_s}, {u"name"_s, u"Ravi Old"_s}}});
    data->invalidateBlockedStudents();
    ASSERT_TRUE(qvtest::eventually([&] { return room->actions().contains(ChatAction::Unblock); }));
}

TEST_F(ChatRoomControllerTest, DeletingAnOwnMessageIsOfferedForAnHourAndAsksFirst)
{
    answer(u"Quorvel_tutorDeleteMyChatMessage"_s, true);
    const QDateTime sent = ChatMessage::fromJson(roomMessageJson(u"x"_s, 10)).at;
    auto room = openRoom();
    // m1 was sent at 10:00:10. The clock is read at each call of messageActions(), so 61 minutes
    // later Delete is gone and at 59 minutes it is there again. For m3, sent by the other student,
    // age makes no difference.
    now = sent.addSecs(61 * 60);
    EXPECT_FALSE(room->messageActions(u"m1"_s).contains(MessageAction::Delete));
    now = sent.addSecs(59 * 60);
    EXPECT_TRUE(room->messageActions(u"m1"_s).contains(MessageAction::Delete));
    EXPECT_FALSE(room->messageActions(u"m3"_s).contains(MessageAction::Delete));

    // Called off: nothing is sent.
    qvtest::awaitTask(room->messageMenu(u"m1"_s, MessageAction::Delete));
    EXPECT_EQ(asked.value(u"Quorvel_tutorDeleteMyChatMessage"_s), 0);
    reply = u"yes"_s;
    qvtest::awaitTask(room->messageMenu(u"m1"_s, MessageAction::Delete));
    EXPECT_EQ(questions.at(0).title, u"Delete this message?"_s);
    // The backend answers just true and latestPage still has m1 whole, so the deleted mark and the
    // empty body are set on the loaded copy.
    EXPECT_TRUE(room->messages().at(0).deleted);
    EXPECT_FALSE(room->messages().at(0).body);
}

TEST_F(ChatRoomControllerTest, QuestionsWithoutAHookGoToTheView)
{
    answer(u"Quorvel_tutorCloseMyChat"_s, roomChatJson(u"DIRECT"_s, u"CLOSED"_s));
    auto room = std::make_unique<ChatRoomController>();
    ChatRoomController::Dependencies withoutHook = deps();
    // With an empty hook the controller raises asked with a number and the question as a map, then
    // waits until answer() is called with that number.
    withoutHook.ask = {};
    room->use(std::move(withoutHook));
    room->start(u"c1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return room->loaded(); }));
    QSignalSpy questionsAsked(room.get(), &ChatRoomController::asked);
    room->runAction(u"close"_s);
    ASSERT_EQ(questionsAsked.size(), 1);
    EXPECT_EQ(questionsAsked.at(0).at(1).toMap().value(u"title"_s), u"Close this chat?"_s);
    // The closed page is put in place before the answer, so that a read following the close agrees
    // with it instead of bringing the open chat back.
    latestPage = roomPageJson(roomChatJson(u"DIRECT"_s, u"CLOSED"_s), {}, false);
    room->answer(questionsAsked.at(0).at(0).toInt(), u"yes"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return room->status() == u"closed"_s; }));

    // A question still open when the room closes ends unanswered.
    room->runAction(u"close"_s);
    ASSERT_EQ(questionsAsked.size(), 2);
    // The action is still waiting for its answer when the controller is destroyed. It must end as
    // if dismissed, so the count of close requests stays at the one sent before.
    room.reset();
    EXPECT_EQ(asked.value(u"Quorvel_tutorCloseMyChat"_s), 1);
}
