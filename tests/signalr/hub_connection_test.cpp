/*
 * Runs a real HubConnection against an in-process hub server and checks the SignalR client
 * protocol: negotiate, handshake, calls, keep-alive, reconnects and the ways a connection ends. A
 * test first scripts the server's answers, then makes a client with connection(), and awaits
 * start(). The fixture counts token requests and signals, and those counts are shared by every
 * connection made in one test. Most failures are read as text, so the exact wording of the errors
 * is part of what is checked.
 */
#include "signalr/hub_connection.h"

#include "await_task.h"
#include "test_hub_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

using namespace qv;
using namespace std::chrono_literals;
using Reply = TestHub::Reply;
using NegotiateAnswer = TestHub::NegotiateAnswer;

namespace {

const QString kPath = QStringLiteral("/hubs/study/chat");

// Lets the event loop run for `span`: only used to show that nothing more
// happens after an end, for a span longer than the injected delays.
void letEventsRun(std::chrono::milliseconds span)
{
    QDeadlineTimer deadline(span);
    // processEvents returns as soon as nothing is pending, so the loop keeps calling it until the
    // time is up.
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Connections are locals of the tests, so they are destroyed before the server and the network
// manager they use.
class HubConnectionTest : public ::testing::Test
{
protected:
    HubConnectionTest()
    {
        // Any numbered token passes, so a reconnect with a fresh token is accepted just like the
        // first start.
        hub.setTokenCheck([](const QString &token) { return token.startsWith(u"tok-"); });
        hub.onInvoke(QStringLiteral("Echo"), [](TestHubConnection &, const QJsonArray &arguments) {
            return Reply::withResult(arguments.at(0));
        });
    }

    // With no delays given, a lost connection is not retried and goes straight to closed. Tests
    // that expect a reconnect, or want to prove that none happens, pass delays.
    std::unique_ptr<HubConnection> connection(
        QList<std::chrono::milliseconds> delays = {}, HubConnection::Options options = {})
    {
        // The number grows with each request for a token, so "tok-2" in a header shows that it
        // belongs to the second attempt.
        options.accessToken = [this] { return QStringLiteral("tok-%1").arg(++tokenCalls); };
        options.reconnectDelays = std::move(delays);
        auto made = std::make_unique<HubConnection>(server.hubUrl(kPath), network, std::move(options));
        // The error text is kept, not just counted: an empty string records an end without an
        // error.
        QObject::connect(
            made.get(), &HubConnection::closed, [this](const QString &error) { closed.append(error); });
        QObject::connect(
            made.get(), &HubConnection::reconnecting, [this](const QString &) { ++reconnecting; });
        QObject::connect(made.get(), &HubConnection::reconnected, [this] { ++reconnected; });
        return made;
    }

    TestHubServer server;
    // A reference into `server`, which therefore has to be declared before it.
    TestHub &hub = server.hub(kPath);
    QNetworkAccessManager network;
    int tokenCalls = 0;
    int reconnecting = 0;
    int reconnected = 0;
    QStringList closed;
};

// Drives the task to its end and returns the HubException's message. Other exception types pass
// through and fail the test. The marker text on success makes a missing failure readable in the
// comparison.
QString failureOf(QCoro::Task<> &&task)
{
    try {
        qvtest::awaitTask(std::move(task));
    } catch (const HubException &error) {
        return error.message();
    }
    return QStringLiteral("<no failure>");
}

} // namespace

TEST_F(HubConnectionTest, ConnectsInvokesAndSends)
{
    auto hubConnection = connection();
    qvtest::awaitTask(hubConnection->start());
    EXPECT_EQ(hubConnection->state(), HubConnection::State::Connected);
    EXPECT_FALSE(hubConnection->connectionId().isEmpty());

    // The token of this attempt, in negotiate and in the upgrade.
    ASSERT_EQ(hub.negotiations().size(), 1);
    EXPECT_EQ(hub.negotiations().at(0).authorization, QByteArray("Bearer tok-1"));
    EXPECT_TRUE(hub.negotiations().at(0).query.contains(u"negotiateVersion=1"));
    ASSERT_NE(hub.lastConnection(), nullptr);
    EXPECT_EQ(hub.lastConnection()->authorization(), QByteArray("Bearer tok-1"));

    const QJsonObject payload{{QStringLiteral("text"), QStringLiteral("नमस्ते")}};
    EXPECT_EQ(
        qvtest::awaitTask(hubConnection->invoke(QStringLiteral("Echo"), {payload})), QJsonValue(payload));

    hub.onInvoke(
        QStringLiteral("Nothing"), [](TestHubConnection &, const QJsonArray &) { return Reply::empty(); });
    // A completion without a result gives an undefined value, which is different from a JSON null.
    EXPECT_TRUE(qvtest::awaitTask(hubConnection->invoke(QStringLiteral("Nothing"))).isUndefined());

    // send() finishes without waiting for the server to handle the call, so the arrival has to be
    // awaited separately.
    qvtest::awaitTask(hubConnection->send(QStringLiteral("Typing"), {QStringLiteral("chat-1")}));
    TestHubConnection *serverSide = hub.lastConnection();
    // Echo, Nothing and Typing make three records, which puts Typing at index 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return serverSide->received().size() == 3; }));
    const QJsonObject typing = serverSide->received().at(2);
    EXPECT_EQ(typing.value(u"target").toString(), u"Typing");
    // In the SignalR protocol a call without an invocation id asks for no completion.
    EXPECT_FALSE(typing.contains(u"invocationId"));
    // Invocation ids are strings.
    EXPECT_TRUE(serverSide->received().at(0).value(u"invocationId").isString());
    // Negotiate and the socket upgrade shared one token; asking once for each would give 2.
    EXPECT_EQ(tokenCalls, 1);
}

TEST_F(HubConnectionTest, GivesTheServersErrorTextVerbatim)
{
    // The prefix, the repeated spaces and the trailing ones are there to catch any trimming or
    // shortening of the text.
    const QString text = QStringLiteral("An unexpected error occurred invoking 'Join' on the server. "
                                        "HubException:   The live test has ended.  ");
    hub.onInvoke(QStringLiteral("Join"),
        [&](TestHubConnection &, const QJsonArray &) { return Reply::withError(text); });
    auto hubConnection = connection();
    qvtest::awaitTask(hubConnection->start());
    // Written out instead of using failureOf because invoke() returns a value and what() is
    // checked too.
    try {
        qvtest::awaitTask(hubConnection->invoke(QStringLiteral("Join"), {QStringLiteral("s1")}));
        FAIL() << "no failure";
    } catch (const HubException &error) {
        EXPECT_EQ(error.message(), text);
        EXPECT_STREQ(error.what(), text.toUtf8().constData());
    }
    // A method the server lacks is answered the way a real hub answers it.
    try {
        qvtest::awaitTask(hubConnection->invoke(QStringLiteral("AnswerWithLag")));
        FAIL() << "no failure";
    } catch (const HubException &error) {
        EXPECT_TRUE(error.message().contains(u"Method does not exist"));
    }
    // A failed call ends only that call; the connection stays usable.
    EXPECT_EQ(hubConnection->state(), HubConnection::State::Connected);
}

TEST_F(HubConnectionTest, ReadsRecordsAcrossFrames)
{
    auto hubConnection = connection();
    QList<QJsonArray> calls;
    // Registered before start(), so no call can arrive before its handler exists.
    hubConnection->on(
        QStringLiteral("message"), [&](const QJsonArray &arguments) { calls.append(arguments); });
    qvtest::awaitTask(hubConnection->start());
    TestHubConnection *serverSide = hub.lastConnection();

    // Two records in one frame.
    serverSide->sendRecords({TestHubConnection::invocation(QStringLiteral("message"), {1}),
        TestHubConnection::invocation(QStringLiteral("message"), {2})});
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls.at(0), QJsonArray{1});
    EXPECT_EQ(calls.at(1), QJsonArray{2});

    // One record over two frames; the target is matched without case.
    const QByteArray record
        = TestHubConnection::record(TestHubConnection::invocation(QStringLiteral("Message"), {3}));
    // The first frame holds ten bytes and no separator, so the client has to keep them until the
    // rest arrives and then parse both as one record.
    serverSide->sendFrame(record.left(10));
    serverSide->sendFrame(record.mid(10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() == 3; }));
    EXPECT_EQ(calls.at(2), QJsonArray{3});
}

TEST_F(HubConnectionTest, HandlesRecordsThatFollowTheHandshakeInItsFrame)
{
    // "{}" is the successful handshake answer and 0x1e ends it. The call after it in the same
    // frame would be lost if the client dropped what follows the handshake.
    hub.enqueueHandshakeAnswer("{}\x1e"
        + TestHubConnection::record(TestHubConnection::invocation(QStringLiteral("presence"), {true})));
    auto hubConnection = connection();
    // Taken inside the handler, to show that the client is already Connected when the first call
    // is delivered and could answer it.
    std::optional<HubConnection::State> stateAtCall;
    hubConnection->on(
        QStringLiteral("presence"), [&](const QJsonArray &) { stateAtCall = hubConnection->state(); });
    qvtest::awaitTask(hubConnection->start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stateAtCall.has_value(); }));
    EXPECT_EQ(*stateAtCall, HubConnection::State::Connected);
}

TEST_F(HubConnectionTest, FailedStartsThrowAndNeverReconnect)
{
    // `script` queues one odd server answer that the next start uses up, so each case meets only
    // its own fault.
    struct Case
    {
        const char *name;
        std::function<void()> script;
        QString expected; // contained in the failure
    };
    const QList<Case> cases{
        {"negotiate error answer",
            [&] { hub.enqueueNegotiate(NegotiateAnswer::error(QStringLiteral("Hub is closed."))); },
            QStringLiteral("Hub is closed.")},
        {"negotiate refused", [&] { hub.enqueueNegotiate(NegotiateAnswer::refuse(401)); },
            QStringLiteral("401")},
        {"no WebSockets offered",
            [&] {
                hub.enqueueNegotiate(NegotiateAnswer::raw(200,
                    R"({"negotiateVersion":1,"connectionToken":"x","availableTransports":[{"transport":"LongPolling"}]})"));
            },
            QStringLiteral("WebSockets")},
        {"handshake refused",
            [&] { hub.enqueueHandshakeAnswer("{\"error\":\"Version 1 is not allowed.\"}\x1e"); },
            QStringLiteral("Server returned handshake error: Version 1 is not allowed.")},
    };
    for (const Case &c : cases) {
        c.script();
        // The zero delays would let a wrong reconnect happen at once, well within the 50 ms waited
        // below.
        auto hubConnection = connection({0ms, 0ms});
        // The hub is shared by the cases and its list keeps growing, so each case compares with
        // the count before its own start.
        const int before = hub.negotiations().size();
        EXPECT_TRUE(failureOf(hubConnection->start()).contains(c.expected)) << c.name;
        EXPECT_EQ(hubConnection->state(), HubConnection::State::Disconnected) << c.name;
        letEventsRun(50ms);
        EXPECT_EQ(hub.negotiations().size(), before + 1) << c.name;
        // closed is for connections that had started; a failed start reports through its exception
        // alone.
        EXPECT_TRUE(closed.isEmpty()) << c.name;
    }
    // A refused upgrade: the token is checked again at the socket.
    hub.setTokenCheck([n = 0](const QString &) mutable { return ++n % 2 == 1; });
    // The check passes only odd calls: negotiate is call 1 and gets through, the upgrade is call 2
    // and is refused.
    auto refused = connection();
    EXPECT_FALSE(failureOf(refused->start()).isEmpty());
    EXPECT_EQ(refused->state(), HubConnection::State::Disconnected);
}

TEST_F(HubConnectionTest, SilentServerIsLostAndReconnectRunsThroughTheDelays)
{
    // With the server's pings held back, nothing arrives after the handshake and the client's own
    // timeout has to notice.
    hub.setHoldPings(true);
    HubConnection::Options options;
    // About six pings fit into the 300 ms before the timeout. Expecting at least two leaves room
    // for a slow machine.
    options.keepAliveInterval = 50ms;
    options.serverTimeout = 300ms;
    auto hubConnection = connection({0ms, 20ms, 40ms}, options);
    // The held reply keeps the call pending, so that its failure can be seen when the connection
    // is lost.
    hub.onInvoke(
        QStringLiteral("Slow"), [](TestHubConnection &, const QJsonArray &) { return Reply::hold(); });
    qvtest::awaitTask(hubConnection->start());
    // Kept from before the loss, so the pings are counted on the connection that went silent.
    TestHubConnection *serverSide = hub.lastConnection();

    // Every later negotiate is refused, so each reconnect attempt fails.
    for (int i = 0; i < 3; ++i)
        hub.enqueueNegotiate(NegotiateAnswer::refuse(503));
    QString pendingFailure;
    // The coroutine runs at once up to its first wait and goes on after the task object is
    // dropped. It takes references as parameters because captures would die with the temporary
    // lambda; the referenced locals have to outlive it.
    [](HubConnection &c, QString &failure) -> QCoro::Task<> {
        try {
            co_await c.invoke(QStringLiteral("Slow"));
        } catch (const HubException &error) {
            failure = error.message();
        }
    }(*hubConnection, pendingFailure);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !closed.isEmpty(); }, 5000));
    // The client kept the line alive with pings while it heard nothing back.
    EXPECT_GE(serverSide->pingsReceived(), 2);
    // The pending call fails with the reason for the loss and not with a general message.
    EXPECT_EQ(pendingFailure, u"Server timeout elapsed without receiving a message from the server.");
    // The signal marks the start of the whole run of attempts, so three failed attempts still give
    // one.
    EXPECT_EQ(reconnecting, 1);
    EXPECT_EQ(reconnected, 0);
    // One negotiate for the start and one for each of the three delays; each attempt also asked
    // for its own token, up to "tok-4".
    EXPECT_EQ(hub.negotiations().size(), 4);
    EXPECT_EQ(tokenCalls, 4);
    EXPECT_EQ(hub.negotiations().at(3).authorization, QByteArray("Bearer tok-4"));
    ASSERT_EQ(closed.size(), 1);
    // The text comes from the last failed attempt, not from the timeout that began the
    // reconnecting.
    EXPECT_TRUE(closed.at(0).contains(u"503"));
    EXPECT_EQ(hubConnection->state(), HubConnection::State::Disconnected);

    // Longer than the largest delay of 40 ms, so a fourth attempt would show up here.
    letEventsRun(150ms);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(hub.negotiations().size(), 4);
}

TEST_F(HubConnectionTest, HandlersKeepWorkingAfterAReconnect)
{
    auto hubConnection = connection({0ms});
    QList<QJsonArray> calls;
    hubConnection->on(QStringLiteral("chat"), [&](const QJsonArray &arguments) { calls.append(arguments); });
    qvtest::awaitTask(hubConnection->start());
    // Saved because the reconnect negotiates anew and replaces the id.
    const QString firstId = hubConnection->connectionId();

    hub.lastConnection()->drop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reconnected == 1; }));
    EXPECT_EQ(reconnecting, 1);
    EXPECT_EQ(hubConnection->state(), HubConnection::State::Connected);
    EXPECT_NE(hubConnection->connectionId(), firstId);
    EXPECT_EQ(tokenCalls, 2);
    EXPECT_EQ(hub.lastConnection()->authorization(), QByteArray("Bearer tok-2"));

    // Sent on the new connection, although the handler was registered once before the first start.
    hub.lastConnection()->sendInvocation(
        QStringLiteral("chat"), {QJsonObject{{QStringLiteral("chatId"), QStringLiteral("c9")}}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() == 1; }));
    EXPECT_EQ(calls.at(0).at(0).toObject().value(u"chatId").toString(), u"c9");
    // Calls in the other direction have to work as well, with completions matched on the new
    // connection.
    EXPECT_EQ(qvtest::awaitTask(hubConnection->invoke(QStringLiteral("Echo"), {7})), QJsonValue(7));
    EXPECT_TRUE(closed.isEmpty());
}

TEST_F(HubConnectionTest, StopClosesOnceAndNothingFollows)
{
    // The delays are there so that a stop mistaken for a loss would reconnect and raise the counts
    // checked at the end.
    auto hubConnection = connection({0ms, 0ms});
    hub.onInvoke(
        QStringLiteral("Slow"), [](TestHubConnection &, const QJsonArray &) { return Reply::hold(); });
    qvtest::awaitTask(hubConnection->start());
    TestHubConnection *serverSide = hub.lastConnection();
    QString pendingFailure;
    [](HubConnection &c, QString &failure) -> QCoro::Task<> {
        try {
            co_await c.invoke(QStringLiteral("Slow"));
        } catch (const HubException &error) {
            failure = error.message();
        }
    }(*hubConnection, pendingFailure);

    qvtest::awaitTask(hubConnection->stop());
    EXPECT_EQ(hubConnection->state(), HubConnection::State::Disconnected);
    // closed has already been signalled when stop() completes, so no wait is needed here.
    ASSERT_EQ(closed.size(), 1);
    EXPECT_TRUE(closed.at(0).isEmpty());
    // The waiting coroutine may resume only after stop() has returned, so its failure is awaited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pendingFailure.isEmpty(); }));
    EXPECT_EQ(pendingFailure, u"Invocation canceled due to the underlying connection being closed.");
    // The server was told goodbye.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !serverSide->isOpen(); }));
    // Type 7 is the protocol's Close message, and it has to be the last record sent before the
    // socket closes.
    EXPECT_EQ(serverSide->received().last().value(u"type").toInt(), 7);

    // Stopping again has to complete quietly, without a second closed.
    qvtest::awaitTask(hubConnection->stop());
    letEventsRun(100ms);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(hub.negotiations().size(), 1);
    EXPECT_EQ(reconnecting, 0);
    EXPECT_EQ(failureOf(hubConnection->send(QStringLiteral("Typing"))),
        u"Cannot send data if the connection is not in the 'Connected' State.");
}

TEST_F(HubConnectionTest, StopDuringReconnectDelayOrStart)
{
    // Ten seconds keep the client in its delay for the whole test, so the stop surely lands there
    // and has to cut the wait short.
    auto reconnectingConnection = connection({10'000ms});
    qvtest::awaitTask(reconnectingConnection->start());
    hub.lastConnection()->drop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reconnecting == 1; }));
    qvtest::awaitTask(reconnectingConnection->stop());
    // One empty entry: a stop the caller asked for carries no error, even though the link had been
    // dropped before.
    EXPECT_EQ(closed, QStringList{QString()});

    // The handshake never comes: stop ends the start, which throws, and no
    // `closed` follows for a connection that never started.
    hub.enqueueHandshakeAnswer(QByteArray());
    auto starting = connection({0ms});
    QString startFailure;
    [](HubConnection &c, QString &failure) -> QCoro::Task<> {
        try {
            co_await c.start();
        } catch (const HubException &error) {
            failure = error.message();
        }
    }(*starting, startFailure);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return hub.lastConnection() && hub.lastConnection()->handshakeDone()
            && starting->state() == HubConnection::State::Connecting;
    }));
    qvtest::awaitTask(starting->stop());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !startFailure.isEmpty(); }));
    EXPECT_TRUE(startFailure.contains(u"stopped"));
    // Still the single entry from the first connection.
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(HubConnectionTest, ServerCloseMessage)
{
    auto hubConnection = connection({0ms});
    qvtest::awaitTask(hubConnection->start());

    // The flag allows a reconnect. With it the close is handled as a loss; the second close below
    // denies it and ends the connection despite the configured delay.
    hub.lastConnection()->sendClose(QStringLiteral("Server restarting."), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reconnected == 1; }));

    hub.lastConnection()->sendClose(QStringLiteral("Signed out."), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.size() == 1; }));
    // The server's text gets a prefix here, unlike the error of a failed call, which is passed on
    // unchanged.
    EXPECT_EQ(closed.at(0), u"Server returned an error on close: Signed out.");
    EXPECT_EQ(reconnecting, 1);
    letEventsRun(50ms);
    // The start and the one allowed reconnect; the second close adds none.
    EXPECT_EQ(hub.negotiations().size(), 2);
}

TEST_F(HubConnectionTest, AnswersAServerCallThatWantsAResult)
{
    auto hubConnection = connection();
    qvtest::awaitTask(hubConnection->start());
    TestHubConnection *serverSide = hub.lastConnection();
    QJsonObject call = TestHubConnection::invocation(QStringLiteral("askClient"), {});
    // The id turns a plain call into one that expects a completion. No handler is registered for
    // it, so the client has to answer with an error or the server would wait on.
    call.insert(QStringLiteral("invocationId"), QStringLiteral("s-1"));
    serverSide->sendRecords({call});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !serverSide->received().isEmpty(); }));
    // The client has made no calls of its own, so its first record is this answer. Type 3 is the
    // protocol's Completion.
    const QJsonObject completion = serverSide->received().at(0);
    EXPECT_EQ(completion.value(u"type").toInt(), 3);
    EXPECT_EQ(completion.value(u"invocationId").toString(), u"s-1");
    EXPECT_EQ(completion.value(u"error").toString(), u"Client didn't provide a result.");
}

TEST_F(HubConnectionTest, FollowsNegotiateRedirectsKeepingTheTokenHome)
{
    // Within the same backend the token goes on; a redirect's own token wins.
    TestHub &other = server.hub(QStringLiteral("/elsewhere"));
    // The redirect carries no token of its own, so the client has to decide whether its first one
    // may go along.
    hub.enqueueNegotiate(
        NegotiateAnswer::redirect(server.hubUrl(QStringLiteral("/elsewhere")), std::nullopt));
    auto sameOrigin = connection();
    qvtest::awaitTask(sameOrigin->start());
    ASSERT_EQ(other.negotiations().size(), 1);
    EXPECT_EQ(other.negotiations().at(0).authorization, QByteArray("Bearer tok-1"));
    EXPECT_EQ(other.lastConnection()->authorization(), QByteArray("Bearer tok-1"));

    // A second server listens on another port and is thus another origin. It is declared before
    // the connections that reach it, so it outlives them.
    TestHubServer foreign;
    TestHub &away = foreign.hub(QStringLiteral("/hub"));
    hub.enqueueNegotiate(NegotiateAnswer::redirect(foreign.hubUrl(), std::nullopt));
    auto noToken = connection();
    qvtest::awaitTask(noToken->start());
    ASSERT_EQ(away.negotiations().size(), 1);
    // The token belongs to the first backend and must not travel to another origin, neither in
    // negotiate nor in the upgrade.
    EXPECT_TRUE(away.negotiations().at(0).authorization.isEmpty());
    EXPECT_TRUE(away.lastConnection()->authorization().isEmpty());

    hub.enqueueNegotiate(NegotiateAnswer::redirect(foreign.hubUrl(), QStringLiteral("handed-out")));
    auto handedOut = connection();
    qvtest::awaitTask(handedOut->start());
    // Index 1, because the redirect without a token already made the first negotiation there. A
    // token issued with the redirect is used even across origins.
    EXPECT_EQ(away.negotiations().at(1).authorization, QByteArray("Bearer handed-out"));
    EXPECT_EQ(away.lastConnection()->authorization(), QByteArray("Bearer handed-out"));
}

TEST_F(HubConnectionTest, RefusesCallsOutsideTheConnectedState)
{
    auto hubConnection = connection();
    // The lambda wraps invoke(), which returns a value, into the valueless task that failureOf
    // takes.
    EXPECT_EQ(failureOf([](HubConnection &c) -> QCoro::Task<> { co_await c.invoke(QStringLiteral("Echo")); }(
                                                 *hubConnection)),
        u"Cannot send data if the connection is not in the 'Connected' State.");
    qvtest::awaitTask(hubConnection->start());
    // A second start on a live connection is refused with an error rather than ignored.
    EXPECT_TRUE(failureOf(hubConnection->start()).contains(u"not in the 'Disconnected' state"));
}

TEST_F(HubConnectionTest, ProtocolFaultsEndTheAttemptOrTheConnection)
{
    // No handshake answer within the limit fails the start.
    hub.enqueueHandshakeAnswer(QByteArray());
    HubConnection::Options options;
    // Shortened so that the missing answer fails the start quickly.
    options.handshakeTimeout = 200ms;
    auto silent = connection({0ms}, options);
    EXPECT_EQ(failureOf(silent->start()), u"The server did not complete the handshake in time.");
    // The delay given above is not used either: a start that failed is thrown to the caller and
    // not retried.
    EXPECT_TRUE(closed.isEmpty());

    // A record that is not a hub message loses the connection, which then
    // reconnects like after any other loss.
    auto hubConnection = connection({0ms});
    qvtest::awaitTask(hubConnection->start());
    // The separator makes it a complete record, so the client tries to parse it instead of waiting
    // for more.
    hub.lastConnection()->sendFrame("not json\x1e");
    ASSERT_TRUE(QTest::qWaitFor([&] { return reconnected == 1; }));
    EXPECT_EQ(reconnecting, 1);
    EXPECT_EQ(hubConnection->state(), HubConnection::State::Connected);
}

TEST_F(HubConnectionTest, ACleanCloseIsNoErrorAndADroppedLinkIs1006)
{
    hub.onInvoke(
        QStringLiteral("Slow"), [](TestHubConnection &, const QJsonArray &) { return Reply::hold(); });
    const QString canceled
        = QStringLiteral("Invocation canceled due to the underlying connection being closed.");
    // `end` is run on the server's side of the connection while a call is pending.
    struct Case
    {
        const char *name;
        std::function<void(TestHubConnection &)> end;
        QString closedWith; // also what the pending invocation fails with, when not empty
    };
    // Code 1000 is a normal closure and gives no error. 1006 is never sent in a close frame; it is
    // the code reported locally when the link ends without one.
    const QList<Case> cases{
        {"close frame 1000", [](TestHubConnection &c) { c.closeSocket(); }, QString()},
        {"close frame 1001",
            [](TestHubConnection &c) {
                c.closeSocket(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("Server restarting"));
            },
            QStringLiteral("WebSocket closed with status code: 1001 (Server restarting).")},
        {"link dropped without a close frame", [](TestHubConnection &c) { c.drop(); },
            QStringLiteral("WebSocket closed with status code: 1006 (no reason given).")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's list is shared by all connections, so it is emptied to let each case count
        // from zero.
        closed.clear();
        auto hubConnection = connection();
        qvtest::awaitTask(hubConnection->start());
        QString pendingFailure;
        [](HubConnection &connection, QString &failure) -> QCoro::Task<> {
            try {
                co_await connection.invoke(QStringLiteral("Slow"));
            } catch (const HubException &error) {
                failure = error.message();
            }
        }(*hubConnection, pendingFailure);
        // The call must have reached the server before the link ends, or the case would not test a
        // pending invocation.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !hub.lastConnection()->received().isEmpty(); }));

        c.end(*hub.lastConnection());
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed.size() == 1 && !pendingFailure.isEmpty(); }));
        EXPECT_EQ(closed.at(0), c.closedWith);
        // After a clean close there is no error to pass on, yet the pending call still has to
        // fail, so it gets the general cancel text.
        EXPECT_EQ(pendingFailure, c.closedWith.isEmpty() ? canceled : c.closedWith);
        EXPECT_EQ(hubConnection->state(), HubConnection::State::Disconnected);
    }
}

TEST_F(HubConnectionTest, RecordsAndMessagesPastTheLimitEndTheConnection)
{
    HubConnection::Options options;
    // 65,536 bytes, the number that appears in the expected error text.
    options.maxRecordSize = 64 * 1024;
    // Four frames of 16 KiB just reach the limit and the fifth passes it, though each is small by
    // itself. The other case is over the limit in a single message.
    const QList<QPair<const char *, QList<QByteArray>>> cases{
        // A record that never ends: every frame is a piece of it.
        {"record without a separator", QList<QByteArray>(5, QByteArray(16 * 1024, 'a'))},
        {"one message past the limit", {QByteArray(100 * 1024, 'a') + '\x1e'}},
    };
    for (const auto &[name, frames] : cases) {
        SCOPED_TRACE(name);
        closed.clear();
        // Without delays, the loss shows directly in closed instead of starting a reconnect.
        auto hubConnection = connection({}, options);
        qvtest::awaitTask(hubConnection->start());
        for (const QByteArray &frame : frames)
            hub.lastConnection()->sendFrame(frame);
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed.size() == 1; }));
        EXPECT_EQ(hubConnection->state(), HubConnection::State::Disconnected);
        // Pieces are added up by the client, which reports its own text. A single large message is
        // already refused by the WebSocket layer with 1009, the code for a message too big.
        if (frames.size() > 1)
            EXPECT_EQ(closed.at(0), u"A message from the server is longer than 65536 bytes.");
        else
            EXPECT_TRUE(closed.at(0).startsWith(u"WebSocket closed with status code: 1009"))
                << closed.at(0).toStdString();
    }
}

TEST_F(HubConnectionTest, NegotiateIsBoundedInLengthAndTheWholeStartInTime)
{
    HubConnection::Options options;
    options.maxNegotiateSize = 4096;
    // Leading spaces keep the answer valid JSON, so only its length of 100,002 bytes can make it
    // fail.
    hub.enqueueNegotiate(NegotiateAnswer::raw(200, QByteArray(100'000, ' ') + "{}"));
    auto oversized = connection({}, options);
    EXPECT_EQ(failureOf(oversized->start()),
        u"Failed to complete negotiation with the server: the answer is longer than 4 KiB.");

    // One byte every 20 ms never lets the inactivity limit pass, and would
    // take 20 s to finish. (The oversized answer above keeps the default
    // limit, which a slow sanitizer build must not reach first.)
    options.handshakeTimeout = 300ms;
    // At 1,002 bytes the answer stays under the 4,096 limit, so time is the only thing that can
    // end this start.
    hub.enqueueNegotiate(NegotiateAnswer::trickle(QByteArray(1000, ' ') + "{}", 20ms));
    auto trickled = connection({}, options);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(failureOf(trickled->start()), u"The server did not complete the handshake in time.");
    // Far above the 300 ms limit, to allow for slow machines, and far below the time the full
    // answer would take.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(trickled->state(), HubConnection::State::Disconnected);
}
