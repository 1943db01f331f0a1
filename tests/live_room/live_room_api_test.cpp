/*
 * Runs the live room's GraphQL repository against a loopback server and checks both directions:
 * the exact document and variables each call sends, and what it makes of unusual answers. The
 * backend replies by root field, so an answer must be set before the call that needs it. The
 * documents are compared as text, so a field, space or line break changed in the repository must
 * be changed here too.
 */
#include "api/model_reading.h"
#include "await_task.h"
#include "features/live_room/live_room_api.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include <QJsonArray>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The room's repository against a loopback backend that answers each root
// field from a table.
class LiveRoomApiTest : public ::testing::Test
{
protected:
    // Needs at least one request to have been made, since `last` must not be called on an empty
    // list.
    QJsonObject lastBody() const { return backend.server.requests().last().json(); }

    // The backend and the network manager must be declared before the repository, which is built
    // from both.
    RootFieldBackend backend;
    QNetworkAccessManager network;
    // The token comes back in the last check of the first test, as the "Bearer tok" header.
    static GraphqlClient::Options withToken()
    {
        GraphqlClient::Options options;
        options.token = u"tok"_s;
        return options;
    }

    GraphqlLiveRoomRepository repository{
        GraphqlClient(AppConfig(backend.server.baseUrl()), network, withToken())};
};

// The fields of a message, the same wherever messages are asked for: the pinned one and the list
// in the room, an earlier page, and the reply to a post.
const QString roomMessage = u"{ id kind name text doubt at answeredAt masked mine }"_s;

} // namespace

TEST_F(LiveRoomApiTest, SendsTheNineDocumentsWithTheirVariables)
{
    // Serves the three talk mutations that return a talk; the test reads only its id or its state.
    const QJsonObject talk{{u"id"_s, u"t1"_s}, {u"state"_s, u"LIVE"_s}};
    // The answers hold little more than the field each case checks, so the test also shows that an
    // answer with the other fields absent can be read.
    backend.answer(u"Quorvel_tutorMyLiveRoom"_s, QJsonObject{{u"stage"_s, u"LIVE"_s}});
    backend.answer(u"Quorvel_tutorMyLiveRoomMessages"_s, QJsonArray{});
    backend.answer(u"Quorvel_tutorMyLiveRoomPost"_s, QJsonObject{{u"id"_s, u"m9"_s}});
    // The call below lowers the hand, yet the answer is true and the call must return true: the
    // server's word counts, not what was asked.
    backend.answer(u"Quorvel_tutorMyLiveRoomHand"_s, true);
    backend.answer(u"Quorvel_tutorMyLiveRoomVote"_s, QJsonObject{{u"id"_s, u"p1"_s}});
    backend.answer(u"Quorvel_tutorMyLiveTalkAnswer"_s, talk);
    backend.answer(u"Quorvel_tutorMyLiveTalkLive"_s, talk);
    backend.answer(u"Quorvel_tutorMyLiveTalkMedia"_s, QJsonObject{{u"publishUrl"_s, u"https://m/p"_s}});
    // The call below leaves out the last argument, and `failed` must still be sent, as false.
    backend.answer(u"Quorvel_tutorMyLiveTalkEnd"_s, talk);

    // The 250 ms are there to show that the fraction of a second is sent: the variable must read
    // 10:00:00.250Z.
    const QDateTime before(QDate(2024, 5, 1), QTime(10, 0, 0, 250), Qt::UTC);
    // Each operation makes its call and checks the reply in `run`; the loop then compares the
    // request with the document and the variables.
    const struct
    {
        const char *name;
        std::function<void()> run;
        QString document;
        QJsonObject variables;
    } operations[] = {
        {"room", [&] { EXPECT_EQ(qvtest::awaitTask(repository.room(u"m1"_s)).stage, u"LIVE"_s); },
            u"query ($materialId: String!) {\nQuorvel_tutorMyLiveRoom(materialId: $materialId) {\n"
            u"materialId stage settings { chatOn slowSeconds } pinned "_s
                + roomMessage + u" messages "_s + roomMessage
                + u" polls { id question multiple status showResults voters createdAt myOptionIds options { "
                  u"id "
                  u"text votes percent } }\nhandRaised blocked blockedUntil viewers talk { id state muted "
                  u"inviteExpiresAt endsAt endedReason teacherName } speakerName\n}\n}"_s,
            {{u"materialId"_s, u"m1"_s}}},
        {"earlier",
            [&] { EXPECT_TRUE(qvtest::awaitTask(repository.earlier(u"m1"_s, before, 50)).isEmpty()); },
            u"query ($materialId: String!, $before: DateTime, $take: Int!) {\n"
            u"Quorvel_tutorMyLiveRoomMessages(materialId: $materialId, before: $before, take: $take) "_s
                + roomMessage + u"\n}"_s,
            {{u"materialId"_s, u"m1"_s}, {u"before"_s, u"2024-05-01T10:00:00.250Z"_s}, {u"take"_s, 50}}},
        {"post", [&] { EXPECT_EQ(qvtest::awaitTask(repository.post(u"m1"_s, u"hi"_s, true)).id, u"m9"_s); },
            u"mutation ($materialId: String!, $text: String!, $doubt: Boolean!) {\n"
            u"Quorvel_tutorMyLiveRoomPost(materialId: $materialId, text: $text, doubt: $doubt) "_s
                + roomMessage + u"\n}"_s,
            {{u"materialId"_s, u"m1"_s}, {u"text"_s, u"hi"_s}, {u"doubt"_s, true}}},
        {"hand", [&] { EXPECT_TRUE(qvtest::awaitTask(repository.hand(u"m1"_s, false))); },
            u"mutation ($materialId: String!, $raised: Boolean!) { Quorvel_tutorMyLiveRoomHand(materialId: "
            u"$materialId, raised: $raised) }"_s,
            {{u"materialId"_s, u"m1"_s}, {u"raised"_s, false}}},
        {"vote",
            [&] { EXPECT_EQ(qvtest::awaitTask(repository.vote(u"m1"_s, u"p1"_s, {u"a"_s})).id, u"p1"_s); },
            u"mutation ($materialId: String!, $pollId: String!, $optionIds: [String!]!) {\n"
            u"Quorvel_tutorMyLiveRoomVote(materialId: $materialId, pollId: $pollId, optionIds: $optionIds) { "
            u"id "
            u"question multiple status showResults voters createdAt myOptionIds options { id text votes "
            u"percent } "
            u"}\n}"_s,
            {{u"materialId"_s, u"m1"_s}, {u"pollId"_s, u"p1"_s}, {u"optionIds"_s, QJsonArray{u"a"_s}}}},
        {"answerTalk",
            [&] {
                // Only this mutation asks for the talk's media in the same reply. The answer here
                // has none, and the talk is still read.
                EXPECT_EQ(qvtest::awaitTask(repository.answerTalk(u"m1"_s, u"t1"_s, true)).state,
                    LiveTalkState::Live);
            },
            u"mutation ($materialId: String!, $talkId: String!, $accept: Boolean!) {\n"
            u"Quorvel_tutorMyLiveTalkAnswer(materialId: $materialId, talkId: $talkId, accept: $accept) { id "
            u"state "
            u"muted inviteExpiresAt endsAt endedReason teacherName media { publishUrl listenUrl iceServers { "
            u"urls "
            u"username credential } expiresAt } }\n}"_s,
            {{u"materialId"_s, u"m1"_s}, {u"talkId"_s, u"t1"_s}, {u"accept"_s, true}}},
        {"talkLive", [&] { EXPECT_EQ(qvtest::awaitTask(repository.talkLive(u"m1"_s, u"t1"_s)).id, u"t1"_s); },
            u"mutation ($materialId: String!, $talkId: String!) { Quorvel_tutorMyLiveTalkLive(materialId: "
            u"$materialId, talkId: $talkId) { id state muted inviteExpiresAt endsAt endedReason teacherName } }"_s,
            {{u"materialId"_s, u"m1"_s}, {u"talkId"_s, u"t1"_s}}},
        {"talkMedia",
            [&] {
                EXPECT_EQ(
                    qvtest::awaitTask(repository.talkMedia(u"m1"_s, u"t1"_s)).publishUrl, u"https://m/p"_s);
            },
            u"query ($materialId: String!, $talkId: String!) { Quorvel_tutorMyLiveTalkMedia(materialId: "
            u"$materialId, talkId: $talkId) { publishUrl listenUrl iceServers { urls username credential } "
            u"expiresAt } }"_s,
            {{u"materialId"_s, u"m1"_s}, {u"talkId"_s, u"t1"_s}}},
        {"endTalk", [&] { EXPECT_EQ(qvtest::awaitTask(repository.endTalk(u"m1"_s, u"t1"_s)).id, u"t1"_s); },
            u"mutation ($materialId: String!, $talkId: String!, $failed: Boolean!) {\n"
            u"Quorvel_tutorMyLiveTalkEnd(materialId: $materialId, talkId: $talkId, failed: $failed) { id "
            u"state "
            u"muted inviteExpiresAt endsAt endedReason teacherName }\n}"_s,
            {{u"materialId"_s, u"m1"_s}, {u"talkId"_s, u"t1"_s}, {u"failed"_s, false}}},
    };
    // The call must come first in each round, because lastBody looks at the newest request the
    // server has received.
    for (const auto &operation : operations) {
        SCOPED_TRACE(operation.name);
        operation.run();
        EXPECT_EQ(lastBody().value(u"query").toString(), operation.document);
        // JSON objects compare by content, so the order of the variables does not matter, but an
        // extra or missing one fails.
        EXPECT_EQ(lastBody().value(u"variables").toObject(), operation.variables);
    }
    // The header is checked on the last of the nine requests only; they all go through one client
    // with one set of options.
    EXPECT_EQ(backend.server.requests().last().header("authorization"), "Bearer tok");
}

TEST_F(LiveRoomApiTest, ReadsHandEarlierAndRoomAnswers)
{
    // A null answer means that the hand is as it was asked to be, up or down. A real answer wins
    // over the request, so asking for true and getting false gives false.
    const QString hand = u"Quorvel_tutorMyLiveRoomHand"_s;
    const struct
    {
        QJsonValue answered;
        bool asked;
        bool read;
    } hands[] = {{QJsonValue::Null, true, true}, {QJsonValue::Null, false, false}, {false, true, false}};
    for (const auto &c : hands) {
        backend.answer(hand, c.answered);
        EXPECT_EQ(qvtest::awaitTask(repository.hand(u"m1"_s, c.asked)), c.read);
    }
    // Anything that is neither null nor a boolean is an error and is not taken for a yes.
    backend.answer(hand, u"yes"_s);
    EXPECT_THROW(qvtest::awaitTask(repository.hand(u"m1"_s, true)), ModelReadException);

    const QString messages = u"Quorvel_tutorMyLiveRoomMessages"_s;
    // The ids are out of alphabetical order on purpose: the page must keep the server's order.
    backend.answer(messages, QJsonArray{QJsonObject{{u"id"_s, u"b"_s}}, QJsonObject{{u"id"_s, u"a"_s}}});
    const QList<LiveMessage> page
        = qvtest::awaitTask(repository.earlier(u"m1"_s, QDateTime::currentDateTime(), 50));
    ASSERT_EQ(page.size(), 2);
    EXPECT_EQ(page.at(0).id, u"b"_s);
    // A null list and a list with an entry that is not an object both throw. An empty page would
    // look like the start of the chat instead of a failed read.
    for (const QJsonValue &bad : {QJsonValue(QJsonValue::Null), QJsonValue(QJsonArray{u"x"_s})}) {
        backend.answer(messages, bad);
        EXPECT_THROW(qvtest::awaitTask(repository.earlier(u"m1"_s, QDateTime::currentDateTime(), 50)),
            ModelReadException);
    }

    // Unlike the hand, the room has nothing to fall back on when the answer is null, so the read
    // throws.
    backend.answer(u"Quorvel_tutorMyLiveRoom"_s, QJsonValue::Null);
    EXPECT_THROW(qvtest::awaitTask(repository.room(u"m1"_s)), ModelReadException);
}
