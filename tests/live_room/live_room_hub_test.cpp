/*
 * Tests how the SignalR room client joins, leaves, turns pushes into events and recovers from
 * refusals and drops. A test scripts the server's answers, builds a client through the fixture and
 * then compares two records: the calls the server received and the events the client gave. Retry
 * waits run on a manual clock, so a test moves time to just before a deadline and then onto it,
 * while network traffic still needs real waiting through eventually or awaitTask. Answers and
 * tokens have to be set before the step that uses them.
 */
#include "../live_test/manual_live_clock.h"
#include "await_task.h"
#include "eventually.h"
#include "features/live_room/signalr_live_room_hub.h"
#include "print_qstring.h"
#include "test_hub_server.h"

#include <QJsonObject>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using RoomReply = TestHub::Reply;

namespace {

const QString kRoomHubPath = u"/hubs/study/live"_s;

// The live-room hub against a scripted hub server on a hand-moved clock;
// every event it gives is kept, and the token of the moment is `token`.
class LiveRoomHubTest : public ::testing::Test
{
protected:
    LiveRoomHubTest()
    {
        // By default a join succeeds; a test that needs another answer calls answerJoin again
        // before it connects.
        answerJoin(RoomReply::withResult(u"j-7"_s));
        hub.onInvoke(u"Leave"_s, [](TestHubConnection &, const QJsonArray &) { return RoomReply::empty(); });
    }

    void answerJoin(const RoomReply &reply)
    {
        // The reply is captured by value because the handler runs long after the caller's argument
        // is gone.
        hub.onInvoke(u"Join"_s, [reply](TestHubConnection &, const QJsonArray &) { return reply; });
    }

    // With no delays given, a dropped connection is not retried by the reconnect policy, which
    // leaves recovery to the client's slower reopening.
    std::unique_ptr<SignalrLiveRoomHub> makeHub(QList<std::chrono::milliseconds> delays = {})
    {
        SignalrLiveRoomHub::Options options;
        // Reads the fixture's field at each request, so a test can change the token between two
        // connections. The client must not outlive the fixture, since this callback and the one
        // below hold its pointer.
        options.accessToken = [this] { return token; };
        options.reconnectDelays = std::move(delays);
        auto made
            = std::make_unique<SignalrLiveRoomHub>(server.hubUrl(kRoomHubPath), network, clock, options);
        QObject::connect(
            made.get(), &LiveRoomHub::received, [this](const LiveRoomEvent &event) { events.append(event); });
        return made;
    }

    // The calls of `method` the server received, their arguments in order.
    QList<QJsonArray> calls(const QString &method) const
    {
        QList<QJsonArray> found;
        for (const TestHubConnection *connection : hub.connections()) {
            for (const QJsonObject &record : connection->received()) {
                // Type 1 marks an invocation in the SignalR protocol; other records, such as
                // pings, are passed over. Results are grouped by connection, and closed
                // connections count too.
                if (record.value(u"type").toInt() == 1 && record.value(u"target").toString() == method)
                    found.append(record.value(u"arguments").toArray());
            }
        }
        return found;
    }

    // The rejoin flags of the joins told so far.
    QList<bool> joins() const
    {
        QList<bool> flags;
        for (const LiveRoomEvent &event : events) {
            if (const auto *joined = std::get_if<LiveJoinedEvent>(&event))
                flags.append(joined->rejoin);
        }
        return flags;
    }

    TestHubServer server;
    // Refers into the server, so it must stay declared after it.
    TestHub &hub = server.hub(kRoomHubPath);
    QNetworkAccessManager network;
    qvtest::ManualLiveClock clock;
    QString token = u"token-1"_s;
    QList<LiveRoomEvent> events;
};

} // namespace

TEST_F(LiveRoomHubTest, JoinsTheRoomAndLeavesOnlyWhenJoinedAndConnected)
{
    EXPECT_EQ(SignalrLiveRoomHub::defaultReconnectDelays(),
        (QList<std::chrono::milliseconds>{0ms, 2000ms, 5000ms, 10000ms, 20000ms}));

    const struct
    {
        const char *name;
        RoomReply join;
        // The Leave arguments expected at the server: a numeric id 7 goes back as the string "7",
        // and a join without an id counts as being in the room but sends no Leave.
        QList<QJsonArray> leaves;
    } cases[] = {
        {"joined", RoomReply::withResult(u"j-7"_s), {QJsonArray{u"j-7"_s}}},
        {"joined as a number", RoomReply::withResult(7), {QJsonArray{u"7"_s}}},
        {"joined without an id", RoomReply::withResult(QJsonValue::Null), {}},
        {"join not answered yet", RoomReply::hold(), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        answerJoin(c.join);
        // All cases share one server, so the Leave calls of earlier cases are counted here and
        // skipped in the final comparison.
        const int before = int(calls(u"Leave"_s).size());
        auto roomHub = makeHub();
        auto connecting = roomHub->connect(u"m1"_s);
        const qsizetype joinsBefore = calls(u"Join"_s).size();
        ASSERT_TRUE(qvtest::eventually([&] { return calls(u"Join"_s).size() > joinsBefore; }));
        EXPECT_EQ(calls(u"Join"_s).last(), QJsonArray{u"m1"_s});
        const bool held = c.join.kind == RoomReply::Kind::Hold;
        // A held join gets no answer, so awaiting connect would not finish; the Join seen at the
        // server is proof enough that the call went out.
        if (!held)
            qvtest::awaitTask(std::move(connecting));
        EXPECT_EQ(roomHub->inRoom(), !held);
        qvtest::awaitTask(roomHub->disconnect());
        EXPECT_FALSE(roomHub->inRoom());
        // Leave goes out ahead of the close on the same socket.
        ASSERT_TRUE(qvtest::eventually([&] { return hub.openConnections().isEmpty(); }));
        EXPECT_EQ(calls(u"Leave"_s).mid(before), c.leaves);
    }
    // Three of the four cases were answered, each as a first join; the held one gave no event.
    EXPECT_EQ(joins(), (QList<bool>{false, false, false}));
}

TEST_F(LiveRoomHubTest, PushesBecomeEventsAndABadOneIsDropped)
{
    auto roomHub = makeHub();
    qvtest::awaitTask(roomHub->connect(u"m1"_s));
    // Removes the event of the join itself, so that the count below covers pushes alone.
    events.clear();
    // A message with only an id yields no event. It is sent ahead of the valid stage push, whose
    // value arrives in upper case.
    hub.broadcast(u"message"_s, {QJsonObject{{u"id"_s, 5}}});
    hub.broadcast(u"stage"_s, {QJsonObject{{u"stage"_s, u"ended"_s}}});
    hub.broadcast(u"hand"_s, {u"not an object"_s});
    ASSERT_TRUE(qvtest::eventually([&] { return !events.isEmpty(); }));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(std::get<LiveStageEvent>(events.at(0)).stage, u"ENDED"_s);
}

TEST_F(LiveRoomHubTest, ARefusedJoinIsRetriedWhileTheRoomShowsOffline)
{
    answerJoin(RoomReply::withError(u"HubException: not yet"_s));
    auto roomHub = makeHub();
    QList<bool> presence;
    QObject::connect(roomHub.get(), &LiveRoomHub::inRoomChanged, [&](bool in) { presence.append(in); });
    qvtest::awaitTask(roomHub->connect(u"m1"_s));
    EXPECT_FALSE(roomHub->inRoom());
    EXPECT_EQ(calls(u"Join"_s).size(), 1);

    // One millisecond short of the first 2 s wait nothing is sent; the next step reaches it
    // exactly.
    clock.advance(1999ms);
    EXPECT_EQ(calls(u"Join"_s).size(), 1);
    clock.advance(1ms);
    ASSERT_TRUE(qvtest::eventually([&] { return calls(u"Join"_s).size() == 2; }));
    // The refusal has come back once the next wait runs.
    ASSERT_TRUE(qvtest::eventually([&] { return clock.nextDue() == clock.local + 5000; }));
    // Changed only after the second refusal is in, so the third join, due 5 s later, is the first
    // to succeed.
    answerJoin(RoomReply::withResult(u"j-7"_s));
    clock.advance(4999ms);
    EXPECT_EQ(calls(u"Join"_s).size(), 2);
    clock.advance(1ms);
    ASSERT_TRUE(qvtest::eventually([&] { return roomHub->inRoom(); }));
    // The join that succeeds after a refusal is told as a rejoin, though no earlier one had
    // worked. Presence changes once, as the refusals left it false.
    EXPECT_EQ(joins(), QList<bool>{true});
    EXPECT_EQ(presence, QList<bool>{true});
    EXPECT_EQ(SignalrLiveRoomHub::joinRetryWait(4), 30s);
}

TEST_F(LiveRoomHubTest, AClosedConnectionIsOpenedAgainAfter30sWithTheTokenOfThen)
{
    // Refuses only the first negotiation, so the start fails before any Join is sent.
    hub.enqueueNegotiate(TestHub::NegotiateAnswer::refuse(503));
    auto roomHub = makeHub();
    qvtest::awaitTask(roomHub->connect(u"m1"_s));
    EXPECT_FALSE(roomHub->inRoom());

    // A start that failed, then a connection that dropped: each is
    // followed by a new one 30 s later, which asks for the token again.
    clock.advance(30s);
    ASSERT_TRUE(qvtest::eventually([&] { return roomHub->inRoom(); }));
    EXPECT_EQ(joins(), QList<bool>{true});

    token = u"token-2"_s;
    hub.lastConnection()->drop();
    ASSERT_TRUE(qvtest::eventually([&] { return !roomHub->inRoom(); }));
    clock.advance(29'999ms);
    // Two so far: the refused one and the one that worked. The reopening after the drop makes the
    // third.
    EXPECT_EQ(hub.negotiations().size(), 2);
    clock.advance(1ms);
    ASSERT_TRUE(qvtest::eventually([&] { return roomHub->inRoom(); }));
    EXPECT_EQ(hub.negotiations().last().authorization, "Bearer token-2");
    EXPECT_EQ(calls(u"Join"_s).last(), QJsonArray{u"m1"_s});
    EXPECT_EQ(joins(), (QList<bool>{true, true}));

    qvtest::awaitTask(roomHub->disconnect());
    clock.advance(60s);
    // Still three after 60 s, twice the reopening wait: disconnect ends the retries.
    EXPECT_EQ(hub.negotiations().size(), 3);
}

TEST_F(LiveRoomHubTest, AReconnectJoinsAgainWithARenewedToken)
{
    // A zero delay lets the reconnect policy act without the clock being moved.
    auto roomHub = makeHub({0ms});
    qvtest::awaitTask(roomHub->connect(u"m1"_s));
    // Set before the drop, because the reconnect may ask for the token at once.
    token = u"token-2"_s;
    hub.lastConnection()->drop();
    ASSERT_TRUE(qvtest::eventually([&] { return joins().size() == 2; }));
    EXPECT_EQ(joins(), (QList<bool>{false, true}));
    EXPECT_EQ(hub.negotiations().last().authorization, "Bearer token-2");
    EXPECT_TRUE(roomHub->inRoom());
}
