/*
 * Runs the SignalR live-test hub over a loopback connection to a scripted server and checks both
 * directions. A test sets how the server answers a method, makes the hub and connects it, since
 * calls need a connection, and then compares what the server received with what came back. Pushes
 * from the server arrive as typed events in one list, which also shows when the connection came
 * back or ended for good. Names of methods and the order of their arguments are compared exactly,
 * because the server binds calls by them.
 */
#include "await_task.h"
#include "eventually.h"
#include "live_test/signalr_live_test_hub.h"
#include "print_qstring.h"
#include "test_hub_server.h"

#include <QJsonObject>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using HubReply = TestHub::Reply;

namespace {

// Used for the scripted hub and for the client's address alike, so the two cannot drift apart.
const QString kLiveHubPath = u"/hubs/study/livetest"_s;

// The live-test hub against a scripted hub server; every event it gives is
// kept, and the token of the moment is `token`.
class LiveTestHubTest : public ::testing::Test
{
protected:
    // Answers that suit most tests. A test that needs another one registers the same method again,
    // which takes the place of the one set here.
    LiveTestHubTest()
    {
        // Gives back the session id it was sent. The status is in lower case on purpose, as the
        // snapshot is expected to hold it in capitals.
        hub.onInvoke(u"Join"_s, [](TestHubConnection &, const QJsonArray &arguments) {
            return HubReply::withResult(QJsonObject{{u"sessionId"_s, arguments.at(0)},
                {u"title"_s, u"Friction"_s}, {u"status"_s, u"running"_s}, {u"serverNow"_s, 5000}});
        });
        accepting(u"AnswerWithLag"_s);
        accepting(u"Answer"_s);
        accepting(u"ReportLag"_s);
    }

    // Makes the server accept whatever is sent to the method, so a test can look at the arguments
    // alone.
    void accepting(const QString &method)
    {
        hub.onInvoke(method, [](TestHubConnection &, const QJsonArray &) {
            return HubReply::withResult(QJsonObject{{u"accepted"_s, true}});
        });
    }

    // The delays set how often a lost connection is tried again: one entry means one attempt, here
    // without a wait. Every event the hub gives is added to `events`, including those about the
    // connection itself.
    std::unique_ptr<SignalrLiveTestHub> makeHub(QList<std::chrono::milliseconds> delays = {0ms})
    {
        SignalrLiveTestHub::Options options;
        // Read anew for each attempt to connect, so a test can change `token` and see it used by
        // the next one.
        options.accessToken = [this] { return token; };
        options.reconnectDelays = std::move(delays);
        auto made = std::make_unique<SignalrLiveTestHub>(server.hubUrl(kLiveHubPath), network, options);
        QObject::connect(
            made.get(), &LiveTestHub::received, [this](const LiveTestEvent &event) { events.append(event); });
        return made;
    }

    // The methods the server was asked for, in order.
    QStringList invoked() const
    {
        // Goes through all connections, the ended ones too, so calls made before and after a
        // reconnect stand in one list.
        QStringList methods;
        for (const TestHubConnection *connection : hub.connections()) {
            for (const QJsonObject &record : connection->received()) {
                // In SignalR's JSON protocol, type 1 is an invocation. The handshake, which has no
                // type, and messages such as pings are passed over.
                if (record.value(u"type").toInt() == 1)
                    methods.append(record.value(u"target").toString());
            }
        }
        return methods;
    }
    // Searches the newest connection from the end, since a ping may have come after the call.
    // Without any call it gives an empty list.
    QJsonArray lastArguments() const
    {
        const QList<QJsonObject> &received = hub.lastConnection()->received();
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            if (it->value(u"type").toInt() == 1)
                return it->value(u"arguments").toArray();
        }
        return {};
    }

    TestHubServer server;
    // A reference into the server, which therefore has to be declared before it.
    TestHub &hub = server.hub(kLiveHubPath);
    QNetworkAccessManager network;
    QString token = u"token-1"_s;
    QList<LiveTestEvent> events;
};

// Awaits the task and gives the text of its failure. Success gives a marker that matches no
// expected text, so a call that wrongly works fails the comparison. Exceptions of other types pass
// through.
QString liveFailureOf(auto &&task)
{
    try {
        qvtest::awaitTask(std::move(task));
    } catch (const LiveTestException &error) {
        return error.message();
    }
    return u"<no failure>"_s;
}

TEST_F(LiveTestHubTest, JoinsAndReadsFailuresAsStudentTexts)
{
    auto liveHub = makeHub();
    // Before a connection exists the join fails at once with a text of its own and does not open
    // one by itself.
    EXPECT_EQ(liveFailureOf(liveHub->join(u"s1"_s)), u"Not connected."_s);
    qvtest::awaitTask(liveHub->connect(u"owner"_s));
    ASSERT_EQ(hub.negotiations().size(), 1);
    EXPECT_EQ(hub.negotiations().at(0).authorization, "Bearer token-1");

    const LiveSnapshot snapshot = qvtest::awaitTask(liveHub->join(u"s1"_s));
    // The server sent "running". Code that compares states can rely on capitals.
    EXPECT_EQ(snapshot.status, u"RUNNING"_s);
    EXPECT_EQ(snapshot.serverNow, 5000);
    EXPECT_EQ(lastArguments(), (QJsonArray{u"s1"_s}));

    // Three kinds of failure: a result that is not an object cannot be opened, a message marked
    // "HubException:" is shown as the server wrote it, and any other error becomes the general
    // text about the connection, so internal wording does not reach the student.
    const struct
    {
        const char *name;
        HubReply reply;
        QString shown;
    } joins[] = {
        {"null", HubReply::withResult(QJsonValue::Null), u"The live test could not be opened."_s},
        {"no result", HubReply::empty(), u"The live test could not be opened."_s},
        {"a list", HubReply::withResult(QJsonArray{}), u"The live test could not be opened."_s},
        {"the hub's message, trimmed", HubReply::withError(u"x HubException:  Session closed  "_s),
            u"Session closed"_s},
        {"another server failure", HubReply::withError(u"Internal error"_s),
            u"The live test could not be reached. Check your internet."_s},
    };
    for (const auto &c : joins) {
        SCOPED_TRACE(c.name);
        // Takes the place of the earlier answer to Join while the connection stays open, so each
        // case needs just one more call.
        hub.onInvoke(u"Join"_s, [reply = c.reply](TestHubConnection &, const QJsonArray &) { return reply; });
        EXPECT_EQ(liveFailureOf(liveHub->join(u"s1"_s)), c.shown);
    }
}

TEST_F(LiveTestHubTest, ReadableHubErrors)
{
    EXPECT_EQ(readableHubError(u"x HubException:  Session closed  "_s), u"Session closed"_s);
    // The cut is made after the first marker. A second one belongs to the message and stays.
    EXPECT_EQ(readableHubError(u"a HubException: b HubException: c"_s), u"b HubException: c"_s);
    EXPECT_EQ(
        readableHubError(u"timed out"_s), u"The live test could not be reached. Check your internet."_s);
    // Tells a server that lacks a method from one that ran it and refused. The first leads to the
    // fallback, the second must be shown to the student.
    EXPECT_TRUE(isHubBindingFailure(u"Failed to invoke 'X' because it does not exist"_s));
    EXPECT_TRUE(isHubBindingFailure(u"Unknown hub method 'X'"_s));
    EXPECT_FALSE(isHubBindingFailure(u"HubException: Session closed"_s));
}

TEST_F(LiveTestHubTest, AnswersCarryTheLagWithinBounds)
{
    auto liveHub = makeHub();
    qvtest::awaitTask(liveHub->connect(u"owner"_s));
    // The lag is sent as the last argument and kept between 0 and 30,000 ms: 45,000 becomes
    // 30,000, -5 becomes 0 and 1234 stays. A missing number is sent as null, while 0.0 is sent as
    // 0, so the two remain distinct.
    const struct
    {
        const char *name;
        QStringList options;
        std::optional<double> numeric;
        qint64 lag;
        QJsonArray sent;
    } answers[] = {
        {"past the most", {u"a"_s}, std::nullopt, 45'000,
            QJsonArray{u"s1"_s, u"q1"_s, QJsonArray{u"a"_s}, QJsonValue::Null, 30'000}},
        {"below none", {}, 2.5, -5, QJsonArray{u"s1"_s, u"q1"_s, QJsonArray{}, 2.5, 0}},
        {"as measured", {u"a"_s, u"b"_s}, 0.0, 1234,
            QJsonArray{u"s1"_s, u"q1"_s, QJsonArray{u"a"_s, u"b"_s}, 0, 1234}},
    };
    for (const auto &c : answers) {
        SCOPED_TRACE(c.name);
        qvtest::awaitTask(liveHub->answer(u"s1"_s, u"q1"_s, c.options, c.numeric, c.lag));
        EXPECT_EQ(invoked().last(), u"AnswerWithLag"_s);
        EXPECT_EQ(lastArguments(), c.sent);
    }

    // A result that is not an object counts as accepted, since the call itself worked. In an
    // object just the literal true accepts, so the text "yes" is a refusal, and a reason is passed
    // on if there is one.
    const struct
    {
        const char *name;
        QJsonValue result;
        LiveAnswerReply reply;
    } replies[] = {
        {"null", QJsonValue::Null, {true, std::nullopt}},
        {"a text", u"ok"_s, {true, std::nullopt}},
        {"refused without a reason", QJsonObject{{u"accepted"_s, false}}, {false, std::nullopt}},
        {"not the literal true", QJsonObject{{u"accepted"_s, u"yes"_s}}, {false, std::nullopt}},
        {"refused with a reason", QJsonObject{{u"accepted"_s, false}, {u"reason"_s, u"Too late"_s}},
            {false, u"Too late"_s}},
    };
    for (const auto &c : replies) {
        SCOPED_TRACE(c.name);
        hub.onInvoke(u"AnswerWithLag"_s, [result = c.result](TestHubConnection &, const QJsonArray &) {
            return HubReply::withResult(result);
        });
        EXPECT_EQ(qvtest::awaitTask(liveHub->answer(u"s1"_s, u"q1"_s, {u"a"_s}, std::nullopt, 0)), c.reply);
    }
}

// A server without "AnswerWithLag": the same answer goes again as "Answer" at
// once, later ones go straight there, and a new connection tries again.
TEST_F(LiveTestHubTest, FallsBackToAnswerUntilANewConnection)
{
    // The text carries the "HubException:" marker as well, yet it must count as a missing method.
    // If it were read as a refusal, the student would see an error and the answer would not go
    // again.
    hub.onInvoke(u"AnswerWithLag"_s, [](TestHubConnection &, const QJsonArray &) {
        return HubReply::withError(u"Failed to invoke 'AnswerWithLag' due to an error on the server. "
                                   u"HubException: Method does not exist."_s);
    });
    auto liveHub = makeHub();
    qvtest::awaitTask(liveHub->connect(u"owner"_s));
    EXPECT_TRUE(qvtest::awaitTask(liveHub->answer(u"s1"_s, u"q1"_s, {u"a"_s}, std::nullopt, 3000)).accepted);
    EXPECT_EQ(invoked(), (QStringList{u"AnswerWithLag"_s, u"Answer"_s}));
    // The older method takes four arguments. The lag is left out, as an extra argument would not
    // fit it.
    EXPECT_EQ(lastArguments(), (QJsonArray{u"s1"_s, u"q1"_s, QJsonArray{u"a"_s}, QJsonValue::Null}));

    // Goes straight to Answer, without a second failing attempt that would cost the student time.
    qvtest::awaitTask(liveHub->answer(u"s1"_s, u"q2"_s, {u"b"_s}, std::nullopt, 3000));
    // The same owner keeps the connection, and the fallback with it.
    qvtest::awaitTask(liveHub->connect(u"owner"_s));
    qvtest::awaitTask(liveHub->answer(u"s1"_s, u"q3"_s, {u"c"_s}, std::nullopt, 3000));
    // One try with the lag, then three plain answers. The second connect for the same owner added
    // no negotiation.
    EXPECT_EQ(invoked(), (QStringList{u"AnswerWithLag"_s, u"Answer"_s, u"Answer"_s, u"Answer"_s}));
    EXPECT_EQ(hub.negotiations().size(), 1);

    // Ending the connection also forgets the fallback, since the next server may know the method.
    // The last two calls show it being tried first again.
    qvtest::awaitTask(liveHub->disconnect());
    qvtest::awaitTask(liveHub->connect(u"owner"_s));
    qvtest::awaitTask(liveHub->answer(u"s1"_s, u"q4"_s, {u"d"_s}, std::nullopt, 3000));
    EXPECT_EQ(invoked().last(2), (QStringList{u"AnswerWithLag"_s, u"Answer"_s}));
}

TEST_F(LiveTestHubTest, AHubErrorOfAnAnswerIsShownAndNotResent)
{
    hub.onInvoke(u"AnswerWithLag"_s, [](TestHubConnection &, const QJsonArray &) {
        // The method exists and refused the answer. Sending it again as Answer would go around
        // that decision, so exactly one call is expected, and the text comes without its outer
        // spaces.
        return HubReply::hubException(u"AnswerWithLag"_s, u"  Answers are closed. "_s);
    });
    auto liveHub = makeHub();
    qvtest::awaitTask(liveHub->connect(u"owner"_s));
    EXPECT_EQ(liveFailureOf(liveHub->answer(u"s1"_s, u"q1"_s, {u"a"_s}, std::nullopt, 0)),
        u"Answers are closed."_s);
    EXPECT_EQ(invoked(), QStringList{u"AnswerWithLag"_s});
}

TEST_F(LiveTestHubTest, LagReportsStopWhenTheServerLacksThem)
{
    auto liveHub = makeHub();
    // Without a connection a report ends quietly and is not kept for later, so it is missing from
    // the calls counted at the end.
    qvtest::awaitTask(liveHub->reportLag(u"s1"_s, 100));
    qvtest::awaitTask(liveHub->connect(u"owner"_s));
    qvtest::awaitTask(liveHub->reportLag(u"s1"_s, 45'000));
    // Reports have the same upper bound as answers: 45,000 is sent as 30,000.
    EXPECT_EQ(lastArguments(), (QJsonArray{u"s1"_s, 30'000}));

    hub.onInvoke(u"ReportLag"_s, [](TestHubConnection &, const QJsonArray &) {
        return HubReply::withError(u"Unknown hub method 'ReportLag'"_s);
    });
    // This report meets the missing method and fails without an error to the caller. The next one
    // is not sent, so the two calls recorded are the capped one and this one.
    qvtest::awaitTask(liveHub->reportLag(u"s1"_s, 100));
    qvtest::awaitTask(liveHub->reportLag(u"s1"_s, 200));
    EXPECT_EQ(invoked(), (QStringList{u"ReportLag"_s, u"ReportLag"_s}));
}

TEST_F(LiveTestHubTest, PushesBecomeEvents)
{
    auto liveHub = makeHub();
    qvtest::awaitTask(liveHub->connect(u"owner"_s));
    TestHubConnection *serverSide = hub.lastConnection();
    // Seven pushes are sent and five events expected. The first has a list where an object belongs
    // and the second a number as its type, so both are dropped without hurting the pushes behind
    // them.
    serverSide->sendInvocation(u"question"_s, {QJsonArray{1}});
    serverSide->sendInvocation(u"question"_s, {QJsonObject{{u"questionId"_s, u"q0"_s}, {u"type"_s, 5}}});
    // An id alone is enough for a question. The server time that is missing becomes 0, which
    // stands for no clock.
    serverSide->sendInvocation(u"question"_s, {QJsonObject{{u"questionId"_s, u"q1"_s}}});
    serverSide->sendInvocation(u"locked"_s, {QJsonObject{{u"questionId"_s, u"q1"_s}}});
    serverSide->sendInvocation(u"revealed"_s, {QJsonObject{{u"correct"_s, true}}});
    serverSide->sendInvocation(u"finished"_s, {QJsonObject{{u"badge"_s, u"gold"_s}}});
    // Sent without arguments, so reading it must not depend on a payload.
    serverSide->sendInvocation(u"cancelled"_s);
    // Events keep the order of the pushes, so q1 in first place shows that neither bad question
    // came through.
    ASSERT_TRUE(qvtest::eventually([&] { return events.size() == 5; }));
    ASSERT_TRUE(std::holds_alternative<LiveQuestionEvent>(events.at(0)));
    EXPECT_EQ(std::get<LiveQuestionEvent>(events.at(0)).question.questionId, u"q1"_s);
    EXPECT_EQ(std::get<LiveQuestionEvent>(events.at(0)).serverNow, 0);
    EXPECT_EQ(std::get<LiveLockedEvent>(events.at(1)).questionId, u"q1"_s);
    EXPECT_TRUE(std::get<LiveRevealedEvent>(events.at(2)).revealed.correct);
    EXPECT_EQ(std::get<LiveFinishedEvent>(events.at(3)).finished.badge, u"GOLD"_s);
    EXPECT_TRUE(std::holds_alternative<LiveCancelledEvent>(events.at(4)));
}

// One connection per owner: a second connect while the first starts waits
// for it, a renewed token reaches the next attempt, another owner starts
// afresh.
TEST_F(LiveTestHubTest, KeepsOneConnectionPerOwner)
{
    auto liveHub = makeHub();
    // Both calls start before either is awaited, so the second meets a connection that is still
    // being set up. One negotiation shows that it waited.
    auto first = liveHub->connect(u"owner"_s);
    auto second = liveHub->connect(u"owner"_s);
    qvtest::awaitTask(std::move(first));
    qvtest::awaitTask(std::move(second));
    EXPECT_EQ(hub.negotiations().size(), 1);
    ASSERT_EQ(hub.openConnections().size(), 1);

    // Changed before the drop, because the reconnect asks for the token as soon as it starts.
    token = u"token-2"_s;
    hub.lastConnection()->drop();
    ASSERT_TRUE(qvtest::eventually([&] { return !events.isEmpty(); }));
    EXPECT_TRUE(std::holds_alternative<LiveReconnectedEvent>(events.last()));
    EXPECT_EQ(hub.lastConnection()->authorization(), "Bearer token-2");
    // The connection that came back still belongs to this owner. The two negotiations are the
    // first connect and the reconnect, and this call adds none.
    qvtest::awaitTask(liveHub->connect(u"owner"_s));
    EXPECT_EQ(hub.negotiations().size(), 2);

    // The old connection is stopped before the new one starts; that end is
    // ours, not told.
    TestHubConnection *old = hub.lastConnection();
    const qsizetype told = events.size();
    qvtest::awaitTask(liveHub->connect(u"another"_s));
    EXPECT_TRUE(qvtest::eventually([&] { return !old->isOpen(); }));
    EXPECT_EQ(hub.negotiations().size(), 3);
    // An event here would make the controller treat a planned change of owner as a lost
    // connection.
    EXPECT_EQ(events.size(), told);
}

// When the reconnect gives up the hub says so once, and a stop of ours is
// not such an end.
TEST_F(LiveTestHubTest, TellsWhenTheConnectionEndsForGood)
{
    // Two attempts, both without a wait. The two refusals queued below use them up.
    auto liveHub = makeHub({0ms, 0ms});
    qvtest::awaitTask(liveHub->connect(u"owner"_s));
    // Queued before the drop, since the reconnect begins at once and would otherwise succeed.
    hub.enqueueNegotiate(TestHub::NegotiateAnswer::refuse(503));
    hub.enqueueNegotiate(TestHub::NegotiateAnswer::refuse(503));
    hub.lastConnection()->drop();
    ASSERT_TRUE(qvtest::eventually([&] { return !events.isEmpty(); }));
    EXPECT_EQ(events.size(), 1);
    EXPECT_TRUE(std::holds_alternative<LiveClosedEvent>(events.at(0)));
    // The first connect and the two refused attempts make three. A fourth would mean that the list
    // of delays does not limit the attempts.
    EXPECT_EQ(hub.negotiations().size(), 3);

    // Connecting again for the same owner builds a new connection.
    qvtest::awaitTask(liveHub->connect(u"owner"_s));
    EXPECT_EQ(hub.negotiations().size(), 4);
    qvtest::awaitTask(liveHub->disconnect());
    // Still just the event of the real loss, as a disconnect asked for by the app is not reported.
    EXPECT_EQ(events.size(), 1);
}

} // namespace
