#include "api/bounded_fetch.h"
#include "await_task.h"
#include "fixture_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define QV_LEAK_CHECKED 1
#endif
#endif

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Answer = FixtureServer::Answer;

namespace {

constexpr qint64 limit = 64 * 1024;

class BoundedFetchTest : public ::testing::Test
{
protected:
    // The server's answer to one GET, read within `maxBytes` and a 10-s
    // exchange; the reply stays for its status.
    QByteArray fetch(Answer answer, FetchSink sink = {}, qint64 maxBytes = limit)
    {
        server.enqueue(std::move(answer));
        reply.reset(network.get(QNetworkRequest(QUrl(server.baseUrl() + u"/file"_s))));
        return qvtest::awaitTask(
            fetchBounded(*reply, {QLatin1StringView("Test file"), maxBytes, {10s, {}, {}}}, sink));
    }

    FixtureServer server;
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply;
};

TEST_F(BoundedFetchTest, TakesWhatFitsWhateverItsStatus)
{
    const QByteArray whole(limit, 'x');
    EXPECT_EQ(fetch(Answer::raw(200, whole)), whole);
    EXPECT_EQ(fetch(Answer::raw(404, "gone")), "gone");
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    EXPECT_EQ(fetch(Answer::raw(204, {})), QByteArray());
}

TEST_F(BoundedFetchTest, StopsAtTheLimitWhetherAnnouncedOrCounted)
{
    const struct
    {
        const char *name;
        Answer answer;
    } cases[] = {
        {"one byte too many", Answer::raw(200, QByteArray(limit + 1, 'x'))},
        {"announced, then nothing", Answer::announce(limit + 1)},
        {"announced far past any memory", Answer::announce(qint64(1) << 40, "%PDF")},
        {"endless chunked body", Answer::endless(QByteArray(4096, 'x'))},
    };
    for (const auto &[name, answer] : cases) {
        SCOPED_TRACE(name);
        try {
            fetch(answer);
            ADD_FAILURE() << "no failure";
        } catch (const AnswerTooLargeException &error) {
            EXPECT_EQ(error.cause(), u"the answer is longer than 64 KiB"_s);
        }
    }
}

TEST_F(BoundedFetchTest, ASinkTakesThePiecesAndMayStopThem)
{
    QByteArray taken;
    const QByteArray body(limit, 'y');
    EXPECT_EQ(fetch(Answer::raw(200, body),
                  [&](QByteArrayView piece) {
                      taken += piece;
                      return true;
                  }),
        QByteArray());
    EXPECT_EQ(taken, body);

    // A sink that refuses ends an endless body at once, without a failure
    // of the fetch's own: the sink knows why.
    int pieces = 0;
    fetch(
        Answer::endless(QByteArray(4096, 'z')), [&](QByteArrayView) { return ++pieces < 3; }, 1 << 30);
    EXPECT_EQ(pieces, 3);
    EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
}

TEST_F(BoundedFetchTest, TimeLimitsNameWhatWasLate)
{
    const auto failure = [&](Answer answer, FetchTimes times) -> QString {
        server.enqueue(std::move(answer));
        reply.reset(network.get(QNetworkRequest(QUrl(server.baseUrl() + u"/file"_s))));
        try {
            qvtest::awaitTask(fetchBounded(*reply, {QLatin1StringView("Test file"), limit, times}));
        } catch (const AnswerTooLargeException &) {
            return u"too large"_s;
        } catch (const NetworkException &error) {
            return error.cause();
        }
        return u"none"_s;
    };
    EXPECT_EQ(failure(Answer::stall(), {200ms, 1s, 1s}), u"no answer within 0.2 s"_s);
    EXPECT_EQ(
        failure(Answer::stallMidBody("0123456789"), {1s, 200ms, 5s}), u"the answer stalled for 0.2 s"_s);
    // One byte every 20 ms never stalls, but takes 20 s in all.
    EXPECT_EQ(failure(Answer::trickle(QByteArray(1000, 't'), 20ms), {1s, 1s, 300ms}),
        u"the answer did not arrive in full within 0.3 s"_s);
    EXPECT_EQ(failure(Answer::stallMidBody("0123456789"), {200ms, {}, {}}),
        u"the download timed out after 0.2 s"_s);
}

} // namespace

namespace {

TEST_F(BoundedFetchTest, AReplyItsOwnerDeletesMidwayTakesTheLimitsWithIt)
{
    // The owner of the network access deletes its replies with it; the
    // fetch's time limit must not reach the reply after that.
    server.enqueue(Answer::stall());
    auto *orphan = network.get(QNetworkRequest(QUrl(server.baseUrl() + u"/file"_s)));
    {
#ifdef QV_LEAK_CHECKED
        // The fetch waits for ever on a reply that never finishes; that
        // wait is meant, and no leak.
        __lsan::ScopedDisabler waitingForEver;
#endif
        fetchBounded(*orphan, {QLatin1StringView("Test file"), limit, {50ms, {}, {}}});
    }
    delete orphan;
    // Past the limit, with nothing to wait for: nothing may happen.
    QTest::qWait(200);
}

} // namespace
