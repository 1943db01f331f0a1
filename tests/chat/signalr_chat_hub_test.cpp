/*
 * Runs the SignalR chat hub against a scripted server in the same process and checks what each
 * side sees. The number of negotiations tells how many connection attempts were made, so the tests
 * use it to separate a kept connection, an automatic reconnect and the hub's own later retry. A
 * queued refusal makes just the next attempt fail. Results that arrive through the event loop are
 * awaited with eventually(), while values that must already hold are checked directly.
 */
#include "await_task.h"
#include "chat/signalr_chat_hub.h"
#include "eventually.h"
#include "fake_clock.h"
#include "print_qstring.h"
#include "test_hub_server.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kChatHubPath = u"/hubs/study/chat"_s;

// The chat hub against a scripted hub server, retrying after 50 ms.
class SignalrChatHubTest : public ::testing::Test
{
protected:
    // The default list allows one immediate reconnect attempt. When that fails the reconnect gives
    // up, and the hub's own retry follows after retryDelay.
    std::unique_ptr<SignalrChatHub> makeHub(QList<std::chrono::milliseconds> delays = {0ms})
    {
        SignalrChatHub::Options options;
        // Reads the member at each call, so a test can change the token between two attempts.
        options.accessToken = [this] { return token; };
        options.now = [] { return qvtest::fakeDateStart().toLocalTime(); };
        options.reconnectDelays = std::move(delays);
        options.retryDelay = 50ms;
        // The handler writes to the fixture's events, so the hub must not outlive the fixture;
        // each test holds it in a local variable.
        auto made = std::make_unique<SignalrChatHub>(server.hubUrl(kChatHubPath), network, options);
        QObject::connect(
            made.get(), &ChatHub::received, [this](const ChatEvent &event) { events.append(event); });
        return made;
    }

    // "Typing" records the server received, over every connection.
    int typingsReceived() const
    {
        int count = 0;
        // Dropped connections are counted too, so a typing sent on an old one cannot go unnoticed.
        for (const TestHubConnection *connection : hub.connections()) {
            for (const QJsonObject &record : connection->received())
                count += record.value(u"target").toString() == u"Typing"_s ? 1 : 0;
        }
        return count;
    }

    TestHubServer server;
    // Refers into the server, which must therefore be declared before it.
    TestHub &hub = server.hub(kChatHubPath);
    QNetworkAccessManager network;
    QString token = u"token-1"_s;
    QList<ChatEvent> events;
};

TEST_F(SignalrChatHubTest, GivesPushesAsEventsAndSendsTyping)
{
    auto chatHub = makeHub();
    qvtest::awaitTask(chatHub->connect(u"owner"_s));
    ASSERT_EQ(hub.negotiations().size(), 1);
    EXPECT_EQ(hub.negotiations().at(0).authorization, "Bearer token-1");
    TestHubConnection *serverSide = hub.lastConnection();

    // Four pushes give two events: a "chat" with an empty object and one with a string instead of
    // an object are skipped. The invite comes last, so its arrival shows that the hub got past
    // them.
    serverSide->sendInvocation(u"read"_s, {QJsonObject{{u"chatId"_s, u"c1"_s}}});
    serverSide->sendInvocation(u"chat"_s, {QJsonObject{}});
    serverSide->sendInvocation(u"chat"_s, {u"c1"_s});
    serverSide->sendInvocation(u"liveTestInvite"_s, {QJsonObject{{u"sessionId"_s, u"s1"_s}}});
    ASSERT_TRUE(qvtest::eventually([&] { return events.size() == 2; }));
    // The push carries no time, so the event takes it from the options' clock.
    EXPECT_EQ(std::get<ChatReadEvent>(events.at(0)).at, qvtest::fakeDateStart());
    EXPECT_EQ(std::get<LiveTestInviteEvent>(events.at(1)).invite.sessionId, u"s1"_s);

    qvtest::awaitTask(chatHub->typing(u"c1"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return typingsReceived() == 1; }));
    const QJsonObject typing = serverSide->received().last();
    EXPECT_EQ(typing.value(u"arguments").toArray(), QJsonArray{u"c1"_s});
    // In SignalR an invocation without an id asks for no completion, so typing waits for no
    // answer.
    EXPECT_FALSE(typing.contains(u"invocationId"));
}

// Typing goes out only while connected; nothing waits to go later.
TEST_F(SignalrChatHubTest, SendsNoTypingWhileReconnecting)
{
    // Ten seconds keep the hub in its reconnecting state for the rest of the test.
    auto chatHub = makeHub({10s});
    qvtest::awaitTask(chatHub->typing(u"c1"_s));
    qvtest::awaitTask(chatHub->connect(u"owner"_s));
    hub.lastConnection()->drop();
    ASSERT_TRUE(qvtest::eventually([&] { return !chatHub->connected(); }));
    qvtest::awaitTask(chatHub->typing(u"c1"_s));
    qvtest::awaitTask(chatHub->disconnect());
    qvtest::awaitTask(chatHub->connect(u"owner"_s));
    qvtest::awaitTask(chatHub->typing(u"c2"_s));
    // The two earlier calls, before connecting and while reconnecting, used "c1". A single record
    // with "c2" shows that they were dropped and not queued.
    ASSERT_TRUE(qvtest::eventually([&] { return typingsReceived() == 1; }));
    EXPECT_EQ(hub.lastConnection()->received().last().value(u"arguments").toArray(), QJsonArray{u"c2"_s});
}

// One connection per owner, whatever its state; another owner starts
// afresh, and only the current connection's end is retried.
TEST_F(SignalrChatHubTest, KeepsTheOwnersConnectionAndRetriesItsEnd)
{
    auto chatHub = makeHub({0ms});
    qvtest::awaitTask(chatHub->connect(u"owner"_s));
    // The same owner again: no second negotiation may follow.
    qvtest::awaitTask(chatHub->connect(u"owner"_s));
    EXPECT_EQ(hub.negotiations().size(), 1);

    // A renewed token reaches the next attempt of the same connection.
    token = u"token-2"_s;
    hub.lastConnection()->drop();
    ASSERT_TRUE(qvtest::eventually([&] { return hub.negotiations().size() == 2; }));
    EXPECT_EQ(hub.negotiations().at(1).authorization, "Bearer token-2");
    ASSERT_TRUE(qvtest::eventually([&] { return chatHub->connected(); }));

    // The reconnect gives up: the same owner's connect waits for the retry.
    hub.enqueueNegotiate(TestHub::NegotiateAnswer::refuse(503));
    hub.lastConnection()->drop();
    ASSERT_TRUE(qvtest::eventually([&] { return chatHub->retryPending(); }));
    // Returns without an attempt of its own: the count stays at 3, the refused reconnect, until
    // the pending retry makes it 4.
    qvtest::awaitTask(chatHub->connect(u"owner"_s));
    EXPECT_EQ(hub.negotiations().size(), 3);
    ASSERT_TRUE(qvtest::eventually([&] { return hub.negotiations().size() == 4; }));
    ASSERT_TRUE(qvtest::eventually([&] { return chatHub->connected(); }));

    // Another owner stops the old connection first; its end is not retried.
    qvtest::awaitTask(chatHub->connect(u"another"_s));
    // A new owner does not wait: the fifth negotiation has been made when connect() returns.
    EXPECT_EQ(hub.negotiations().size(), 5);
    EXPECT_FALSE(chatHub->retryPending());
    ASSERT_TRUE(qvtest::eventually([&] { return hub.openConnections().size() == 1; }));
}

// Every start and every reconnect says the connection is up, so whatever
// was pushed while it was down can be read again; a failed start does not.
TEST_F(SignalrChatHubTest, SaysWhenTheConnectionIsUp)
{
    auto chatHub = makeHub({0ms});
    QSignalSpy up(chatHub.get(), &ChatHub::connectionUp);
    // Makes the first start fail; the signal may come only with the retry 50 ms later.
    hub.enqueueNegotiate(TestHub::NegotiateAnswer::refuse(503));
    qvtest::awaitTask(chatHub->connect(u"owner"_s));
    EXPECT_EQ(up.size(), 0);
    ASSERT_TRUE(qvtest::eventually([&] { return up.size() == 1; }));
    EXPECT_TRUE(chatHub->connected());

    hub.lastConnection()->drop();
    ASSERT_TRUE(qvtest::eventually([&] { return up.size() == 2; }));
    // The refused start, its retry and the reconnect after the drop.
    EXPECT_EQ(hub.negotiations().size(), 3);
    EXPECT_TRUE(chatHub->connected());

    // Another owner's connection is up anew; a disconnect says nothing.
    qvtest::awaitTask(chatHub->connect(u"another"_s));
    EXPECT_EQ(up.size(), 3);
    qvtest::awaitTask(chatHub->disconnect());
    EXPECT_EQ(up.size(), 3);
}

TEST_F(SignalrChatHubTest, AFailedStartIsRetriedUntilDisconnected)
{
    auto chatHub = makeHub();
    hub.enqueueNegotiate(TestHub::NegotiateAnswer::refuse(503));
    qvtest::awaitTask(chatHub->connect(u"owner"_s));
    EXPECT_TRUE(chatHub->retryPending());
    ASSERT_TRUE(qvtest::eventually([&] { return hub.openConnections().size() == 1; }));
    EXPECT_EQ(hub.negotiations().size(), 2);

    hub.enqueueNegotiate(TestHub::NegotiateAnswer::refuse(503));
    qvtest::awaitTask(chatHub->disconnect());
    qvtest::awaitTask(chatHub->connect(u"owner"_s));
    // The failed start has left a retry waiting, which disconnect() must cancel, or the hub would
    // connect again after being told to stop.
    EXPECT_TRUE(chatHub->retryPending());
    qvtest::awaitTask(chatHub->disconnect());
    EXPECT_FALSE(chatHub->retryPending());
    // Two from the first part and the refused one; the cancelled retry adds none.
    EXPECT_EQ(hub.negotiations().size(), 3);
}

} // namespace
