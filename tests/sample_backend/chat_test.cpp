// The chats of the sample backend as the app meets them: the room's
// operations through the app's own facade, the chat files through its
// uploader, and the chat hub's pushes read by the app's own event reader.
#include "study_api_fixture.h"

#include "api/study_files.h"
#include "chat/chat_events.h"
#include "eventually.h"
#include "signalr/hub_connection.h"

#include <QHttpMultiPart>
#include <QNetworkReply>

#include <algorithm>

using namespace sampletest;

namespace {

// Passed to signIn for the second student's token. The chats named below differ in what asha may
// do in them: in chat-priya she is one of the two members, in the circle she is an admin, and in
// the batch group she is a plain member, so the same action can be tried with and without admin
// rights.
const QString kPriya = QStringLiteral("+919811122334");
const QString kPriyaChat = QStringLiteral("chat-priya");
const QString kCircle = QStringLiteral("chat-study-circle");
const QString kBatch = QStringLiteral("chat-batch-morning");

// What one student's chat hub connection was sent, read as the app reads it.
struct ChatPushes
{
    // Gets an entry for each handled push, also when chatEventOf gives no event for it, so this
    // list can be longer than events.
    QStringList targets;
    QList<ChatEvent> events;

    // Copies out the events that hold one alternative of the ChatEvent variant, in the order they
    // arrived. It scans the record anew on each call, so a polling check sees pushes that came in
    // since the last try. An empty result means that none has come so far, which is why the tests
    // wait for a non-empty list before they call last().
    template<typename Event>
    QList<Event> of() const
    {
        QList<Event> found;
        for (const ChatEvent &event : events) {
            if (const Event *wanted = std::get_if<Event>(&event))
                found.append(*wanted);
        }
        return found;
    }
};

// Adds three signed-in students to the shared fixture, a hub connection that records what it is
// sent, and plain HTTP calls that show the status and content type of an answer.
class ChatTest : public StudyApiFixture
{
protected:
    // The handlers keep a reference to pushes and read the fixture's now at the moment a push
    // arrives, so both pushes and the fixture must outlive the returned connection.
    std::unique_ptr<HubConnection> connectChat(const QString &token, ChatPushes &pushes)
    {
        HubConnection::Options options;
        // Captured by value, because the callback moves into the connection's options and can be
        // called after this function has returned.
        options.accessToken = [token] { return token; };
        auto connection = std::make_unique<HubConnection>(
            config->resolve(QStringLiteral("/hubs/study/chat")), network, options);
        // All handlers are in place before start(), so a push that the backend sends right upon
        // connecting already finds its handler. Each handler takes its own copy of target, since
        // it runs long after the loop variable is gone.
        for (const QString &target : chatEventTargets()) {
            connection->on(target, [this, &pushes, target](const QJsonArray &arguments) {
                pushes.targets.append(target);
                if (std::optional<ChatEvent> event = chatEventOf(target, arguments, now))
                    pushes.events.append(*event);
            });
        }
        // Waits for the start to finish, so the order in which a test calls connectChat is the
        // order in which its students come online.
        qvtest::awaitTask(connection->start());
        return connection;
    }

    // Takes the token as an argument, so that a case can upload as any of the students or with a
    // token that belongs to nobody.
    StudyFiles files(const QString &token)
    {
        StudyFiles::Options options;
        options.token = token;
        return StudyFiles(*config, network, options);
    }

    // GET on the backend: the status, the content type and the body.
    std::tuple<int, QByteArray, QByteArray> fetch(const QString &path)
    {
        // The path is appended to the base address as it stands, so it has to begin with a slash;
        // the url of a sent attachment does. No token is added to the request.
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(backend->baseUrl() + path))));
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that has to return one. After a timeout the test is marked as failed but runs
        // on.
        EXPECT_TRUE(qvtest::eventually([&] { return reply->isFinished(); }));
        // If no HTTP answer came, the status attribute is an invalid QVariant and toInt() gives 0,
        // which matches none of the statuses the tests expect.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
    }

    // POST to the teacher control; the status and the JSON answer.
    std::pair<int, QJsonObject> teacher(const QString &path, const QString &query = {})
    {
        // The query is set through QUrl and not joined to the path, so the spaces in "text=Test at
        // 5" are percent-encoded on the way out.
        QUrl address(backend->baseUrl() + QStringLiteral("/teacher/chat") + path);
        address.setQuery(query);
        QNetworkRequest request(address);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain"));
        std::unique_ptr<QNetworkReply> reply(network.post(request, QByteArray()));
        EXPECT_TRUE(qvtest::eventually([&] { return reply->isFinished(); }));
        // A body that is not a JSON object turns into an empty QJsonObject, so cases that look
        // only at the status do not depend on what the answer contains.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            QJsonDocument::fromJson(reply->readAll()).object()};
    }

    // Returns a copy, so the list may be a temporary of the same expression, as in
    // chatIn(run(...), id). An absent chat gives nullopt, which the test of leaving a group relies
    // on.
    static std::optional<ChatSummary> chatIn(const QList<ChatSummary> &chats, const QString &id)
    {
        const auto found = std::find_if(
            chats.cbegin(), chats.cend(), [&](const ChatSummary &chat) { return chat.id == id; });
        // The optional is spelled out because nullopt and a ChatSummary have no common type for
        // the conditional operator.
        return found == chats.cend() ? std::nullopt : std::optional<ChatSummary>(*found);
    }

    // Content that begins like a JPEG and is exactly size bytes long: jpeg(100) is the four
    // leading bytes and 96 times 'j'. Below 4 the result is still the four leading bytes.
    static QByteArray jpeg(qsizetype size)
    {
        QByteArray bytes("\xFF\xD8\xFF\xE0", 4);
        bytes.append(QByteArray(size - bytes.size(), 'j'));
        return bytes;
    }

    // googletest builds a new ChatTest for each TEST_F, so these sign-ins run anew for every test,
    // after the base fixture's constructor and before any SetUp. They run in the order of
    // declaration and can use only what that constructor has prepared.
    QString asha = signIn(QStringLiteral("device-asha"));
    QString priya = signIn(QStringLiteral("device-priya"), kPriya);
    QString rohan = signIn(QStringLiteral("device-rohan"), kRohan);
};

TEST_F(ChatTest, TheSampleHoldsEveryKindOfChatTheScreensShow)
{
    const QList<ChatSummary> chats = run(api(asha)->myChats());
    // The declined and the expired chat are among the nine: the list shows them with their status
    // and does not leave them out.
    EXPECT_EQ(chats.size(), 9);
    EXPECT_EQ(chatIn(chats, QStringLiteral("chat-kavya-declined"))->status, ChatStatus::Declined);
    EXPECT_EQ(chatIn(chats, QStringLiteral("chat-ishaan-expired"))->status, ChatStatus::Expired);
    EXPECT_TRUE(chatIn(chats, kCircle)->isAdmin);
    EXPECT_TRUE(chatIn(chats, kPriyaChat)->canPost);

    // Four photos within a minute, a line of text, and one more photo later.
    const QList<ChatMessage> circle = run(api(asha)->myChatMessages(kCircle)).messages;
    QList<QDateTime> photos;
    for (const ChatMessage &message : circle) {
        if (message.attachment && message.attachment->isImage)
            photos.append(message.at);
    }
    // ASSERT, since the indexes 3 and 4 below would be out of range with fewer photos.
    ASSERT_EQ(photos.size(), 5);
    EXPECT_LT(photos.at(0).secsTo(photos.at(3)), 60);
    EXPECT_GT(photos.at(3).secsTo(photos.at(4)), 60);

    // Priya signs in and sees the same direct chat, open, from her side.
    const std::optional<ChatSummary> mine = chatIn(run(api(priya)->myChats()), kPriyaChat);
    ASSERT_TRUE(mine.has_value());
    // other() takes the viewer's own id and gives the remaining member, so stu-priya leads to
    // stu-asha here.
    EXPECT_EQ(mine->other(QStringLiteral("stu-priya"))->id, QStringLiteral("stu-asha"));
    EXPECT_TRUE(run(api(priya)->myChatSettings()).rulesAccepted);
}

// Follows one message from the refused first try to being seen. The steps build on each other: the
// rules come before the send, the unread count is taken just before it, and the reading follows
// it.
TEST_F(ChatTest, SendingCountsUnreadForTheOthersAndReadingMarksItSeen)
{
    const auto ashaApi = api(asha);
    const auto priyaApi = api(priya);
    // Asha must accept the rules before she writes.
    EXPECT_EQ(refusal(ashaApi->sendMyChatMessage(kPriyaChat, QStringLiteral("Hi"))),
        QStringLiteral("Accept the chat rules first."));
    run(ashaApi->acceptChatRules());
    // The sample may already hold unread messages for priya, so the later check compares with this
    // number plus one and not with a fixed count.
    const qint64 unreadBefore = chatIn(run(priyaApi->myChats()), kPriyaChat)->unread;

    // The nullopt stands for no attached file. The last argument is the id of the message being
    // answered, whose text then comes back in replyTo.
    const ChatMessage sent = run(ashaApi->sendMyChatMessage(
        kPriyaChat, QStringLiteral("  Yes, after class!  "), std::nullopt, QStringLiteral("m-p2")));
    EXPECT_TRUE(sent.mine);
    EXPECT_FALSE(sent.seen);
    // The spaces at both ends are gone from the answer. With the same trimming, the text of three
    // spaces further down has nothing left to send.
    EXPECT_EQ(sent.body, QStringLiteral("Yes, after class!"));
    ASSERT_TRUE(sent.replyTo.has_value());
    EXPECT_EQ(sent.replyTo->body, QStringLiteral("Sure! Tomorrow after class?"));

    const ChatSummary forPriya = *chatIn(run(priyaApi->myChats()), kPriyaChat);
    EXPECT_EQ(forPriya.unread, unreadBefore + 1);
    // The flag depends on who asks: the same message id is mine in the sender's answer and not
    // mine in priya's list.
    EXPECT_FALSE(forPriya.lastMessage->mine);
    EXPECT_EQ(forPriya.lastMessage->id, sent.id);
    // Asha answered, so the chat no longer waits for her.
    EXPECT_FALSE(chatIn(run(ashaApi->myChats()), kPriyaChat)->awaitingId.has_value());

    // Moves the run's clock, so that the reading is later than the message and not at the same
    // instant.
    now = now.addSecs(30);
    run(priyaApi->readMyChat(kPriyaChat));
    EXPECT_EQ(chatIn(run(priyaApi->myChats()), kPriyaChat)->unread, 0);
    EXPECT_TRUE(run(ashaApi->myChatMessages(kPriyaChat)).messages.last().seen);

    // Nothing to send, or too much, is refused.
    EXPECT_EQ(refusal(ashaApi->sendMyChatMessage(kPriyaChat, QStringLiteral("   "))),
        QStringLiteral("Write a message or attach a file."));
    // Checks only that a refusal with some text comes back for 2001 characters, so the wording may
    // change without breaking the test.
    EXPECT_FALSE(refusal(ashaApi->sendMyChatMessage(kPriyaChat, QString(2001, u'a'))).isEmpty());
    EXPECT_FALSE(
        refusal(ashaApi->sendMyChatMessage(kPriyaChat, QStringLiteral("x"), QStringLiteral("file-none")))
            .isEmpty());
    expectFullDocuments(*ashaApi);
}

// The cases run in order against one backend, and the accepted ones change it. The messages they
// need are sent first, and the effects are read back after the loop.
TEST_F(ChatTest, EachRoomActionIsTakenOnlyWhereTheRulesAllowIt)
{
    const auto ashaApi = api(asha);
    run(ashaApi->acceptChatRules());
    struct Case
    {
        const char *name;
        // A function that makes the task and not the task itself: QCoro starts a task as soon as
        // it is made, so stored tasks would run every case while the table is still being built.
        std::function<QCoro::Task<void>()> action;
        QString refusal; // empty: accepted
    };
    const ChatMessage fresh = run(ashaApi->sendMyChatMessage(kBatch, QStringLiteral("Mine")));
    const ChatMessage older = run(ashaApi->sendMyChatMessage(kPriyaChat, QStringLiteral("Older")));
    // Two clock steps give the messages their ages. Older is sent at minute 0 and Late at minute
    // 59, and the cases run at minute 61, so Older is past the hour by one minute while Late is
    // two minutes old.
    now = now.addSecs(59 * 60);
    const ChatMessage late = run(ashaApi->sendMyChatMessage(kPriyaChat, QStringLiteral("Late")));
    now = now.addSecs(2 * 60);
    const std::vector<Case> cases{
        {"delete one's own within the hour", [&] { return ashaApi->deleteMyChatMessage(late.id); }, {}},
        {"delete one's own after 61 minutes", [&] { return ashaApi->deleteMyChatMessage(older.id); },
            QStringLiteral("You can delete only your own messages, within an hour of sending them.")},
        {"delete another's in a group one is no admin of",
            [&] { return ashaApi->deleteMyChatMessage(QStringLiteral("m-b60")); },
            QStringLiteral("You can delete only your own messages, within an hour of sending them.")},
        {"delete another's as the group's admin",
            [&] { return ashaApi->deleteMyChatMessage(QStringLiteral("m-c1")); }, {}},
        {"pin as the group's admin", [&] { return ashaApi->pinMyChatMessage(QStringLiteral("m-c2"), true); },
            {}},
        {"pin in a group one is no admin of", [&] { return ashaApi->pinMyChatMessage(fresh.id, true); },
            QStringLiteral("Only the group's admins pin messages.")},
        {"post where only teachers post",
            [&] {
                // Case wants a Task<void> but sending gives a message, so this small coroutine
                // awaits the send and drops the result. The facade is a parameter and not a
                // capture, because parameters are copied into the coroutine's frame, while the
                // lambda object is destroyed at the end of the expression.
                return [](std::shared_ptr<StudyApi> api) -> QCoro::Task<void> {
                    co_await api->sendMyChatMessage(
                        QStringLiteral("chat-announcements"), QStringLiteral("Hi"));
                }(ashaApi);
            },
            QStringLiteral("Only the coaching's teachers post here.")},
        {"close a group",
            [&] {
                // Wrapped in the same way, because closing a chat answers with its summary.
                return [](std::shared_ptr<StudyApi> api) -> QCoro::Task<void> {
                    co_await api->closeMyChat(QStringLiteral("chat-batch-morning"));
                }(ashaApi);
            },
            QStringLiteral("Only a chat between two students can be closed.")},
        {"leave the coaching's batch group", [&] { return ashaApi->leaveChatGroup(kBatch); },
            QStringLiteral("Only a group that students made can be left.")},
        {"report a message",
            [&] { return ashaApi->reportChat(kBatch, QStringLiteral("Rude"), QStringLiteral("m-b3")); }, {}},
        {"report without a reason", [&] { return ashaApi->reportChat(kBatch, QStringLiteral(" ")); },
            QStringLiteral("Say what is wrong.")},
    };
    // EXPECT lets the loop go on after a failure, so one wrong case does not hide the later ones,
    // and c.name tells which it was.
    for (const Case &c : cases) {
        if (c.refusal.isEmpty())
            EXPECT_NO_THROW(run(c.action())) << c.name;
        else
            EXPECT_EQ(refusal(c.action()), c.refusal) << c.name;
    }
    // Two cases report something, but the one whose reason is a single space is refused and must
    // not be counted.
    EXPECT_EQ(backend->chats().reports(), 1);

    // What the accepted ones changed, on the next read.
    const QList<ChatMessage> direct = run(ashaApi->myChatMessages(kPriyaChat)).messages;
    // A deleted message keeps its place in the list, with its flag set and its body gone.
    EXPECT_TRUE(std::any_of(direct.cbegin(), direct.cend(),
        [&](const ChatMessage &m) { return m.id == late.id && m.deleted && !m.body; }));
    const QList<ChatMessage> circle = run(ashaApi->myChatMessages(kCircle)).messages;
    // Counts over the whole circle: after m-c2 was pinned, one message in all is pinned.
    EXPECT_EQ(
        std::count_if(circle.cbegin(), circle.cend(), [](const ChatMessage &m) { return m.pinned; }), 1);
    EXPECT_TRUE(std::any_of(
        circle.cbegin(), circle.cend(), [](const ChatMessage &m) { return m.id == u"m-c1" && m.deleted; }));
}

// The rules are not accepted in this test, so it also expects that muting, closing, leaving,
// answering a request and blocking work without that step, unlike sending.
TEST_F(ChatTest, MuteCloseLeaveAndBlockChangeTheChatList)
{
    const auto ashaApi = api(asha);
    run(ashaApi->muteMyChat(kBatch, now.addDays(1)));
    EXPECT_TRUE(chatIn(run(ashaApi->myChats()), kBatch)->muted);
    // An end time mutes the chat until then, while nullopt leaves it not muted.
    run(ashaApi->muteMyChat(QStringLiteral("chat-announcements"), std::nullopt));
    EXPECT_FALSE(chatIn(run(ashaApi->myChats()), QStringLiteral("chat-announcements"))->muted);

    const ChatSummary closed = run(ashaApi->closeMyChat(kPriyaChat));
    EXPECT_EQ(closed.status, ChatStatus::Closed);
    EXPECT_EQ(closed.closedBy, QStringLiteral("stu-asha"));
    EXPECT_FALSE(closed.canPost);
    // Closing also writes a line into the chat, which the other member finds as the last message,
    // with its text in systemEvent.
    EXPECT_EQ(run(api(priya)->myChatMessages(kPriyaChat)).messages.last().systemEvent,
        QStringLiteral("Asha Verma closed the chat"));

    // The group goes from the list of the one who left, and the check through priya's list makes
    // sure that it was not removed for everybody.
    run(ashaApi->leaveChatGroup(kCircle));
    EXPECT_FALSE(chatIn(run(ashaApi->myChats()), kCircle).has_value());
    EXPECT_TRUE(chatIn(run(api(priya)->myChats()), kCircle).has_value());

    // Blocking closes their open chat and hides each from the other's search.
    run(ashaApi->answerChatRequest(QStringLiteral("chat-arjun-request"), true));
    // The request had to be accepted first, so that there is an open chat for the block to close.
    run(ashaApi->blockChatStudent(QStringLiteral("stu-arjun"), true));
    EXPECT_EQ(
        chatIn(run(ashaApi->myChats()), QStringLiteral("chat-arjun-request"))->status, ChatStatus::Closed);
    const QList<BlockedStudent> blocked = run(ashaApi->myBlockedStudents());
    EXPECT_TRUE(std::any_of(blocked.cbegin(), blocked.cend(),
        [](const BlockedStudent &b) { return b.studentId == u"stu-arjun" && b.name == u"Arjun Mehta"; }));
    EXPECT_TRUE(run(ashaApi->findChatStudents(QStringLiteral("Arjun"))).isEmpty());
    // Lifting the block brings the student back into the search. The status of the closed chat is
    // not looked at again.
    run(ashaApi->blockChatStudent(QStringLiteral("stu-arjun"), false));
    EXPECT_EQ(run(ashaApi->findChatStudents(QStringLiteral("Arjun"))).size(), 1);
}

TEST_F(ChatTest, AnUploadedFileGoesOutWithTheMessageAndIsServedBack)
{
    const auto ashaApi = api(asha);
    run(ashaApi->acceptChatRules());
    // Nine bytes of header and 3000 of filler make 3009, the number that sizeBytes has to show.
    QByteArray pdf("%PDF-1.4\n");
    pdf.append(QByteArray(3000, 'p'));
    // Named like a photo, it is still a PDF: the content decides.
    const ChatUpload upload = run(files(asha).uploadChatFile(kPriyaChat, pdf, QStringLiteral("notes.jpg")));
    ASSERT_FALSE(upload.fileId.isEmpty());
    // A file without any text is a complete message, and its body then stays absent rather than
    // becoming an empty string.
    const ChatMessage sent = run(ashaApi->sendMyChatMessage(kPriyaChat, std::nullopt, upload.fileId));
    ASSERT_TRUE(sent.attachment.has_value());
    EXPECT_FALSE(sent.attachment->isImage);
    // The name stays as it was uploaded, even where it disagrees with the kind found from the
    // content.
    EXPECT_EQ(sent.attachment->fileName, QStringLiteral("notes.jpg"));
    EXPECT_EQ(sent.attachment->sizeBytes, pdf.size());
    EXPECT_FALSE(sent.body.has_value());
    const auto [status, type, body] = fetch(sent.attachment->url);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(type, QByteArrayLiteral("application/pdf"));
    EXPECT_EQ(body, pdf);
    // The other member finds the file under the same url in her own list of the chat's files.
    EXPECT_EQ(run(api(priya)->myChatFiles(kPriyaChat)).last().attachment->url, sent.attachment->url);
    // A file goes out once.
    EXPECT_FALSE(refusal(ashaApi->sendMyChatMessage(kPriyaChat, std::nullopt, upload.fileId)).isEmpty());

    // The sample's own attachments are served too.
    for (const char *path :
        {"/media/chat/newtons-laws-notes.pdf", "/media/chat/dpp1-q6.jpg", "/media/chat/circle-4.jpg"}) {
        const auto [served, kind, content] = fetch(QString::fromLatin1(path));
        EXPECT_EQ(served, 200) << path;
        // The first bytes decide whether the content passes as a PDF or a photo; which of the two
        // is not compared with the ending of the path.
        EXPECT_TRUE(content.startsWith("%PDF-") || content.startsWith("\xFF\xD8")) << path;
    }
    EXPECT_EQ(std::get<0>(fetch(QStringLiteral("/media/chat/uploads/file-none.pdf"))), 404);
}

TEST_F(ChatTest, AnUploadIsRefusedWithTheReasonTheAppShows)
{
    run(api(asha)->acceptChatRules());
    struct Case
    {
        const char *name;
        QString token;
        QString chatId;
        QByteArray bytes;
        QString error; // the GraphqlException's text; empty for a session that ended
    };
    // The first photo is 5 * 1024 * 1024 + 1 = 5242881 bytes, one over the limit, and its
    // counterpart after the loop is one byte smaller. The others are tiny, so size cannot be the
    // reason for their refusal. Every case is uploaded as photo.jpg, so "hello" fails by its
    // content and not by its name.
    const Case cases[] = {
        {"a photo over 5 MB", asha, kPriyaChat, jpeg(5 * 1024 * 1024 + 1),
            QStringLiteral("Photos can be up to 5 MB.")},
        {"neither photo nor PDF", asha, kPriyaChat, QByteArray("hello"),
            QStringLiteral("Only photos and PDF files can be sent.")},
        {"another's chat", asha, QStringLiteral("chat-doubts-rohan"), jpeg(100),
            QStringLiteral("The chat does not exist.")},
        {"where only teachers post", asha, QStringLiteral("chat-announcements"), jpeg(100),
            QStringLiteral("Only the coaching's teachers post here.")},
        {"a paused chat", rohan, QStringLiteral("chat-doubts-rohan"), jpeg(100),
            QStringLiteral("Chat is paused for your batch during exam week.")},
        {"no sign-in", QStringLiteral("not-a-token"), kPriyaChat, jpeg(100), {}},
    };
    for (const Case &c : cases) {
        try {
            run(files(c.token).uploadChatFile(c.chatId, c.bytes, QStringLiteral("photo.jpg")));
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const SessionExpiredException &) {
            // An empty error marks the one case that must end here. Any other case landing in this
            // branch fails, and so does a missing sign-in that is reported with a reason in the
            // branch below.
            EXPECT_TRUE(c.error.isEmpty()) << c.name;
        } catch (const GraphqlException &error) {
            EXPECT_EQ(error.message(), c.error) << c.name;
        }
    }
    // 5 MB exactly is within the limit.
    EXPECT_FALSE(run(files(asha).uploadChatFile(kPriyaChat, jpeg(5 * 1024 * 1024), QStringLiteral("p.jpg")))
                     .fileId.isEmpty());
}

TEST_F(ChatTest, TheHubPushesToTheChatsMembersOnly)
{
    run(api(asha)->acceptChatRules());
    // Declared before the connections: locals are destroyed in reverse order, so the handlers lose
    // their connection before the records they write to are gone.
    ChatPushes ashaPushes, priyaPushes, rohanPushes;
    // Asha has to be connected before priya, or nobody would be listening when priya's coming
    // online is announced.
    const auto ashaHub = connectChat(asha, ashaPushes);
    const auto rohanHub = connectChat(rohan, rohanPushes);
    // Priya's first connection tells those she shares a chat with.
    const auto priyaHub = connectChat(priya, priyaPushes);
    // Searches the whole record and not just the newest event, so other presence pushes in between
    // do no harm. An old match counts too, so each value is awaited only after the step that
    // should cause it.
    const auto priyaOnline = [&](bool online) {
        return qvtest::eventually([&] {
            const QList<ChatPresenceEvent> presence = ashaPushes.of<ChatPresenceEvent>();
            return std::any_of(presence.cbegin(), presence.cend(), [&](const ChatPresenceEvent &event) {
                return event.studentId == u"stu-priya" && event.online == online;
            });
        });
    };
    ASSERT_TRUE(priyaOnline(true));
    EXPECT_TRUE(chatIn(run(api(asha)->myChats()), kPriyaChat)->other(QStringLiteral("stu-asha"))->online);

    // A message in the direct chat reaches its two members, each as they see it.
    const ChatMessage sent = run(api(priya)->sendMyChatMessage(kPriyaChat, QStringLiteral("Ready?")));
    // A push arrives on its own time, not together with the answer to the send. ASSERT ends the
    // test on a timeout, as last() below needs a non-empty list.
    ASSERT_TRUE(qvtest::eventually([&] {
        return !ashaPushes.of<ChatMessageEvent>().isEmpty() && !priyaPushes.of<ChatMessageEvent>().isEmpty();
    }));
    const ChatMessage pushed = ashaPushes.of<ChatMessageEvent>().last().message;
    EXPECT_EQ(pushed.id, sent.id);
    EXPECT_EQ(pushed.chatId, kPriyaChat);
    EXPECT_EQ(pushed.body, QStringLiteral("Ready?"));
    EXPECT_FALSE(pushed.mine);
    EXPECT_TRUE(priyaPushes.of<ChatMessageEvent>().last().message.mine);

    // Typing goes to the others only, named; a chat one is not in goes nowhere.
    qvtest::awaitTask(ashaHub->invoke(QStringLiteral("Typing"), {kPriyaChat}));
    // Rohan is not in this chat. If his call were passed on, its push could take the place of
    // asha's as the last typing event, and the check of studentId would fail.
    qvtest::awaitTask(rohanHub->invoke(QStringLiteral("Typing"), {kPriyaChat}));
    ASSERT_TRUE(qvtest::eventually([&] { return !priyaPushes.of<ChatTypingEvent>().isEmpty(); }));
    const ChatTypingEvent typing = priyaPushes.of<ChatTypingEvent>().last();
    EXPECT_EQ(typing.chatId, kPriyaChat);
    EXPECT_EQ(typing.studentId, QStringLiteral("stu-asha"));
    EXPECT_EQ(typing.name, QStringLiteral("Asha Verma"));

    // Asha reads: Priya hears who read it and up to when.
    run(api(asha)->readMyChat(kPriyaChat));
    ASSERT_TRUE(qvtest::eventually([&] { return !priyaPushes.of<ChatReadEvent>().isEmpty(); }));
    // The reader is given as "s:" and the student's id, unlike the plain studentId in the typing
    // event.
    EXPECT_EQ(priyaPushes.of<ChatReadEvent>().last().reader, QStringLiteral("s:stu-asha"));
    // The test does not move now, so the time of the reading can be compared exactly.
    EXPECT_EQ(priyaPushes.of<ChatReadEvent>().last().at, now);

    // The staff writes in the batch group (Asha, Priya and Rohan are in it).
    const auto [status, staff]
        = teacher(u'/' + kBatch + QStringLiteral("/message"), QStringLiteral("text=Test at 5"));
    EXPECT_EQ(status, 200);
    EXPECT_EQ(staff.value(QStringLiteral("senderKind")), QStringLiteral("STAFF"));
    ASSERT_TRUE(qvtest::eventually([&] { return !rohanPushes.of<ChatMessageEvent>().isEmpty(); }));
    EXPECT_EQ(rohanPushes.of<ChatMessageEvent>().last().message.body, QStringLiteral("Test at 5"));
    EXPECT_EQ(
        rohanPushes.of<ChatMessageEvent>().last().message.senderName, QStringLiteral("Dr. Rajesh Sharma"));
    // The two are priya's "Ready?" and the staff's message.
    ASSERT_TRUE(qvtest::eventually([&] { return ashaPushes.of<ChatMessageEvent>().size() == 2; }));

    // Rohan shares no chat of the direct one: he heard none of it.
    EXPECT_TRUE(rohanPushes.of<ChatTypingEvent>().isEmpty());
    // The typing and the reading came before the staff's message, and rohan's copy of that was
    // already awaited, so a push sent to him by mistake would be expected in his record by now.
    EXPECT_TRUE(rohanPushes.of<ChatReadEvent>().isEmpty());
    EXPECT_EQ(rohanPushes.of<ChatMessageEvent>().size(), 1);
    EXPECT_TRUE(ashaPushes.of<ChatTypingEvent>().isEmpty());

    // The control drops Priya's connection: she is offline to Asha.
    EXPECT_EQ(
        teacher(QStringLiteral("/drop"), QStringLiteral("studentId=stu-priya")).second.value(u"dropped"), 1);
    ASSERT_TRUE(priyaOnline(false));
    EXPECT_FALSE(chatIn(run(api(asha)->myChats()), kPriyaChat)->other(QStringLiteral("stu-asha"))->online);
}

TEST_F(ChatTest, TheTeacherControlRefusesWhatItCannotDo)
{
    struct Case
    {
        QString path;
        QString query;
        int status;
    };
    // An action the control does not know gives 404, while the known action message gives 400 when
    // the chat or the staff member will not do. The last case goes through without any text in the
    // query, and the checks after the loop depend on the message it posts.
    const Case cases[] = {
        {QStringLiteral("/chat-none/message"), {}, 400},
        {QStringLiteral("/chat-zoya/message"), {}, 400},
        {u'/' + kBatch + QStringLiteral("/message"), QStringLiteral("staffId=tch-nobody"), 400},
        {u'/' + kBatch + QStringLiteral("/dance"), {}, 404},
        {QStringLiteral("/chat-doubts-asha/message"), QStringLiteral("staffId=tch-kapoor"), 200},
    };
    for (const Case &c : cases)
        EXPECT_EQ(teacher(c.path, c.query).first, c.status) << c.path.toStdString();
    const auto [status, type, body] = fetch(QStringLiteral("/teacher/chat/chat-doubts-asha"));
    EXPECT_EQ(status, 200);
    const QJsonObject state = QJsonDocument::fromJson(body).object();
    // Read after the loop, so the six include the message just posted, which is also the last one.
    EXPECT_EQ(state.value(QStringLiteral("messageCount")), 6);
    EXPECT_EQ(state.value(QStringLiteral("lastMessage")).toObject().value(QStringLiteral("senderName")),
        QStringLiteral("Neha Kapoor"));
}

} // namespace
