/*
 * Checks the chat calls of the study API against a fixture server: the documents and variables
 * they send, the shapes they accept and what they do when a backend refuses a field. The photo and
 * creation fields form one optional group, and the availability fields of the settings another. A
 * refused document is repeated once without its group, and the api object remembers this for later
 * calls. Most tests queue one answer for each expected request, so a change in the number of
 * requests shifts the answers and indices that follow.
 */
#include "study_api_fixture.h"

using namespace qv;

namespace {

// The message selection without the sender's photo. Callers append senderPhotoUrl themselves when
// the extras are on, so it has to stay out of this text.
const QString kMessage = QStringLiteral(
    "id chatId senderKind senderId senderName body attachment { kind fileName sizeBytes url }"
    " replyTo { id senderName body attachment } at deleted pinned seen mine systemEvent");
const QString kMember = QStringLiteral("id kind name courseTitle isAdmin online");

// Builds the expected chat selection. The extras add fields in three places: photoUrl for the
// members, senderPhotoUrl for the last message, and createdByName with createdAt at the end.
QString chatSelection(bool extras)
{
    const QString photo = extras ? QStringLiteral(" senderPhotoUrl") : QString();
    // The photoUrl of the chat itself is asked for in both forms. The one that comes and goes is
    // the photoUrl of the members.
    return QStringLiteral("id kind status title photoUrl description members { ") + kMember
        + (extras ? QStringLiteral(" photoUrl") : QString())
        + QStringLiteral(" } memberCount requestReason requestedById lastMessage { ") + kMessage + photo
        + QStringLiteral(" } lastAt unread awaitingReply replyBy awaitingId onlyAdminsPost source"
                         " muted canPost cannotPostReason closedAt closedBy isAdmin")
        + (extras ? QStringLiteral(" createdByName createdAt") : QString());
}

QString myChatsDocument(bool extras)
{
    return QStringLiteral("{ Quorvel_tutorMyChats { ") + chatSelection(extras) + QStringLiteral(" } }");
}

// Names a field of the extras, so it earns a retry while they are on. Several tests reuse it to
// show when the same words must not.
const QString kMissingPhoto
    = QStringLiteral("The field `senderPhotoUrl` does not exist on the type `ChatMessage`.");
const QString kSendRoot = QStringLiteral("Quorvel_tutorSendMyChatMessage");

class ChatOperations : public StudyApiTest
{
protected:
    // Reads the fixture anew for each call, so a test can't change the chat another answer uses.
    QJsonObject chat() const { return fixture("chatapi/chat.json").toObject(); }
};

// One refusal of the list switches the extras off for the whole api object. The documents of the
// later calls prove it, since none of them had to be refused first.
TEST_F(ChatOperations, ExtrasMissCostsOneRetryThenEveryChatDocumentIsSmall)
{
    // The first answer is for the large document, the second for the repeat without extras.
    server.enqueue(Answer::graphqlError(kMissingPhoto));
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyChats"), QJsonArray{chat()}));

    const QList<ChatSummary> chats = qvtest::awaitTask(api->myChats());
    ASSERT_EQ(chats.size(), 1);
    EXPECT_EQ(chats[0].id, QStringLiteral("c1"));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(0), myChatsDocument(true));
    EXPECT_EQ(sentDocument(1), myChatsDocument(false));
    EXPECT_FALSE(api->chatExtrasOn());

    // A single answer is queued for each of these calls, because they start with the small form
    // and need no retry.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorOpenMyDoubts"), chat()));
    qvtest::awaitTask(api->openMyDoubts());
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyChatFiles"), QJsonArray{}));
    qvtest::awaitTask(api->myChatFiles(QStringLiteral("c1")));
    ASSERT_EQ(server.requests().size(), 4);
    EXPECT_EQ(sentDocument(2),
        QStringLiteral("mutation { Quorvel_tutorOpenMyDoubts { ") + chatSelection(false)
            + QStringLiteral(" } }"));
    EXPECT_EQ(sentDocument(3),
        QStringLiteral("query ($chatId: String!) { Quorvel_tutorMyChatFiles(chatId: $chatId) { ") + kMessage
            + QStringLiteral(" } }"));

    // The members query always asks for photos and has no fall-back.
    server.enqueue(Answer::graphqlError(
        QStringLiteral("The field `photoUrl` does not exist on the type `ChatMember`.")));
    failureOf<GraphqlException>(api->myChatMembers(QStringLiteral("c1")));
    ASSERT_EQ(server.requests().size(), 5);
    EXPECT_EQ(sentDocument(4),
        QStringLiteral("query ($chatId: String!) { Quorvel_tutorMyChatMembers(chatId: $chatId) {"
                       " id kind name courseTitle isAdmin online photoUrl } }"));

    // With the extras already off, the same error is passed on unsent.
    server.enqueue(Answer::graphqlError(kMissingPhoto));
    failureOf<GraphqlException>(api->myChats());
    // Two requests for the first list, one each for the doubts, the files and the members, and one
    // for this list make 6.
    EXPECT_EQ(server.requests().size(), 6);
}

TEST_F(ChatOperations, OnlyARefusedDocumentEarnsTheRetry)
{
    // Four errors that must leave the extras on. Two carry the very text that causes a retry
    // elsewhere, once with an ended session and once as a business error, so the kind of error
    // decides and not the words alone.
    const struct
    {
        Answer answer;
        bool expired;
    } cases[] = {
        {expiredAnswer(kMissingPhoto), true},
        {Answer::businessError(QStringLiteral("Chat does not exist"), kSendRoot), false},
        {Answer::businessError(kMissingPhoto, kSendRoot), false},
        {Answer::graphqlError(QStringLiteral("Not allowed")), false},
    };
    for (const auto &c : cases) {
        server.clearRequests();
        server.enqueue(c.answer);
        // The expected exception is a template argument, so it can't come from the table and the
        // call is written out in both branches.
        if (c.expired)
            failureOf<SessionExpiredException>(
                api->sendMyChatMessage(QStringLiteral("c1"), QStringLiteral("hi")));
        else
            failureOf<GraphqlException>(api->sendMyChatMessage(QStringLiteral("c1"), QStringLiteral("hi")));
        EXPECT_EQ(server.requests().size(), 1);
        // The same api object serves all the cases, so a switch turned off by one of them would
        // also show in the next.
        EXPECT_TRUE(api->chatExtrasOn());
    }
}

TEST_F(ChatOperations, SettingsWithoutAvailabilityReadAvailable)
{
    // The settings query without available and unavailableReason, the two fields dropped together
    // after a refusal.
    const QString smaller = QStringLiteral(
        "{ Quorvel_tutorMyChatSettings { doubtsOn studentChatOn studentScope nightNow nightFrom nightTo"
        " rulesAccepted maxImageBytes maxPdfBytes mutedUntil } }");
    server.enqueue(Answer::graphqlError(
        QStringLiteral("The field `available` does not exist on the type `MyChatSettings`.")));
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyChatSettings"),
        QJsonObject{{QStringLiteral("rulesAccepted"), true},
            {QStringLiteral("studentScope"), QStringLiteral("ALL")}}));
    const MyChatSettings settings = qvtest::awaitTask(api->myChatSettings());
    // The answer doesn't hold this field, and it reads as true. Reading it as false would close
    // the chat for students of a backend that can't tell.
    EXPECT_TRUE(settings.available);
    EXPECT_TRUE(settings.rulesAccepted);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(0),
        QStringLiteral(
            "{ Quorvel_tutorMyChatSettings { doubtsOn studentChatOn studentScope nightNow nightFrom"
            " nightTo rulesAccepted maxImageBytes maxPdfBytes mutedUntil available unavailableReason } }"));
    EXPECT_EQ(sentDocument(1), smaller);
    EXPECT_FALSE(api->chatAvailabilityOn());
    // The two groups are remembered apart: losing the availability fields must not shrink the chat
    // documents.
    EXPECT_TRUE(api->chatExtrasOn());

    // The reduced form is used at once, so the total grows by one, from 2 to 3. An empty object is
    // also enough to read the settings.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyChatSettings"), QJsonObject{}));
    qvtest::awaitTask(api->myChatSettings());
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(sentDocument(2), smaller);
}

TEST_F(ChatOperations, OptionalValuesGoAsNull)
{
    const QJsonValue null(QJsonValue::Null);
    // The time has milliseconds and is passed in local time further down, so the check covers both
    // the conversion back to UTC and the three decimals.
    const QDateTime before(QDate(2024, 5, 1), QTime(10, 30, 5, 120), Qt::UTC);
    // Answers by the root field found in the document, because the calls need different shapes.
    // The order of the calls still matters for the indices checked below.
    server.setHandler([this](const FixtureServer::Request &request) {
        const QString document = request.json().value(QStringLiteral("query")).toString();
        if (document.contains(QStringLiteral("Quorvel_tutorMyChatMessages")))
            return rootAnswer(QStringLiteral("Quorvel_tutorMyChatMessages"),
                QJsonObject{{QStringLiteral("chat"), chat()}, {QStringLiteral("messages"), QJsonArray{}}});
        if (document.contains(QStringLiteral("Quorvel_tutorSendMyChatMessage")))
            return rootAnswer(QStringLiteral("Quorvel_tutorSendMyChatMessage"),
                QJsonObject{{QStringLiteral("id"), QStringLiteral("m")}});
        // Muting and reporting end up here. They succeed on an empty data object, so they don't
        // need a value from the server.
        return Answer::data(QJsonObject{});
    });

    qvtest::awaitTask(api->myChatMessages(QStringLiteral("c1")));
    qvtest::awaitTask(api->myChatMessages(QStringLiteral("c1"), before.toLocalTime()));
    qvtest::awaitTask(api->muteMyChat(QStringLiteral("c1"), std::nullopt));
    qvtest::awaitTask(api->reportChat(QStringLiteral("c1"), QStringLiteral("spam")));
    qvtest::awaitTask(api->sendMyChatMessage(QStringLiteral("c1"), std::nullopt, QStringLiteral("f1")));
    EXPECT_EQ(qvtest::awaitTask(api->sendMyChatMessage(QStringLiteral("c1"), QStringLiteral("hi"))).id,
        QStringLiteral("m"));

    ASSERT_EQ(server.requests().size(), 6);
    // The first page is asked for with before as null, not left out, and with 50 messages as the
    // default.
    EXPECT_EQ(sentVariables(0),
        (QJsonObject{{QStringLiteral("chatId"), QStringLiteral("c1")}, {QStringLiteral("before"), null},
            {QStringLiteral("take"), 50}}));
    // 10:30:05.120 UTC goes out as that same moment with a trailing Z, whatever the time zone of
    // the machine.
    EXPECT_EQ(sentVariables(1).value(QStringLiteral("before")), QStringLiteral("2024-05-01T10:30:05.120Z"));
    EXPECT_EQ(sentDocument(0),
        QStringLiteral(
            "query ($chatId: String!, $before: DateTime, $take: Int!) {"
            " Quorvel_tutorMyChatMessages(chatId: $chatId, before: $before, take: $take) { chat { ")
            + chatSelection(true) + QStringLiteral(" } messages { ") + kMessage
            + QStringLiteral(" senderPhotoUrl } hasMore } }"));
    EXPECT_EQ(sentVariables(2),
        (QJsonObject{{QStringLiteral("chatId"), QStringLiteral("c1")}, {QStringLiteral("until"), null}}));
    EXPECT_EQ(sentVariables(3),
        (QJsonObject{{QStringLiteral("chatId"), QStringLiteral("c1")}, {QStringLiteral("messageId"), null},
            {QStringLiteral("reason"), QStringLiteral("spam")}}));
    // Either the text or the file may be missing. All three keys are sent in both cases, with null
    // for what the caller didn't give.
    EXPECT_EQ(sentVariables(4).value(QStringLiteral("input")).toObject(),
        (QJsonObject{{QStringLiteral("body"), null}, {QStringLiteral("fileId"), QStringLiteral("f1")},
            {QStringLiteral("replyToId"), null}}));
    EXPECT_EQ(sentVariables(5).value(QStringLiteral("input")).toObject(),
        (QJsonObject{{QStringLiteral("body"), QStringLiteral("hi")}, {QStringLiteral("fileId"), null},
            {QStringLiteral("replyToId"), null}}));
}

// The two lists differ in strictness: the blocked students tolerate null and stray entries, while
// the chats fail on both.
TEST_F(ChatOperations, ListShapes)
{
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyBlockedStudents"), QJsonValue::Null));
    EXPECT_TRUE(qvtest::awaitTask(api->myBlockedStudents()).isEmpty());

    // The number 3 is not an object and is skipped, so one student remains. The spaces around the
    // name are trimmed.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyBlockedStudents"),
        QJsonArray{3,
            QJsonObject{{QStringLiteral("studentId"), QStringLiteral("s2")},
                {QStringLiteral("name"), QStringLiteral(" Ravi ")}}}));
    const QList<BlockedStudent> blocked = qvtest::awaitTask(api->myBlockedStudents());
    ASSERT_EQ(blocked.size(), 1);
    EXPECT_EQ(blocked[0].name, QStringLiteral("Ravi"));

    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyChats"), QJsonValue::Null));
    EXPECT_THROW(qvtest::awaitTask(api->myChats()), ModelReadException);
    // A valid chat followed by a 7 fails as a whole; the caller doesn't get the one readable chat.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyChats"), QJsonArray{chat(), 7}));
    EXPECT_THROW(qvtest::awaitTask(api->myChats()), ModelReadException);
    EXPECT_EQ(server.requests().size(), 4);
}

TEST_F(ChatOperations, MutationsSendTheirDocuments)
{
    // The same empty answer serves the three calls, which shows that they don't read a result.
    server.setHandler([](const FixtureServer::Request &) { return Answer::data(QJsonObject{}); });
    qvtest::awaitTask(api->pinMyChatMessage(QStringLiteral("m1"), true));
    qvtest::awaitTask(api->blockChatStudent(QStringLiteral("s2"), false));
    qvtest::awaitTask(api->acceptChatRules());

    ASSERT_EQ(server.requests().size(), 3);
    // These mutations have no selection in braces after the arguments, as GraphQL requires of a
    // field that returns a plain value.
    EXPECT_EQ(sentDocument(0),
        QStringLiteral("mutation ($messageId: String!, $pinned: Boolean!) {"
                       " Quorvel_tutorPinMyChatMessage(messageId: $messageId, pinned: $pinned) }"));
    EXPECT_EQ(sentVariables(0),
        (QJsonObject{{QStringLiteral("messageId"), QStringLiteral("m1")}, {QStringLiteral("pinned"), true}}));
    // Unblocking is the same mutation as blocking, with false as the value.
    EXPECT_EQ(sentVariables(1),
        (QJsonObject{
            {QStringLiteral("studentId"), QStringLiteral("s2")}, {QStringLiteral("blocked"), false}}));
    EXPECT_EQ(sentDocument(2), QStringLiteral("mutation { Quorvel_tutorAcceptChatRules }"));
}

} // namespace
