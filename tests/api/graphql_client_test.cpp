/*
 * Runs GraphqlClient over real HTTP against a local FixtureServer that gives queued answers. A
 * test queues an answer first, then runs a query to its end, and finally checks the returned data,
 * the exception, the recorded requests or the callbacks. Failures fall into three groups: an ended
 * session, an error reported by GraphQL, and a transport or format problem. The clients made by
 * the fixture's helper share its network manager, server clock and callback records, so a test
 * that loops over cases must clear what it counts.
 */
#include "api/graphql_client.h"
#include "api/server_clock.h"
#include "await_task.h"
#include "fixture_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>

#include <QCoroTask>

#include <gtest/gtest.h>

using namespace qv;
using Answer = FixtureServer::Answer;
using namespace std::chrono_literals;

namespace {

// Records what the client's callbacks were given: the token for an expired session, and the token
// with its reason for a sign-out. Counting the entries also shows that a callback was not called.
struct Reports
{
    QStringList expired;
    QList<QPair<QString, QString>> signedOut;
};

class GraphqlClientTest : public ::testing::Test
{
protected:
    // Builds a new client for each call, so one test can mix tokens and limits. The callbacks
    // capture this and the clock is passed by pointer, so the client must not outlive the fixture.
    GraphqlClient client(std::optional<QString> token, std::chrono::milliseconds timeout = 30s,
        qint64 maxAnswerSize = GraphqlClient::defaultMaxAnswerSize)
    {
        GraphqlClient::Options options;
        options.token = std::move(token);
        options.timeout = timeout;
        options.clock = &clock;
        options.maxAnswerSize = maxAnswerSize;
        options.onExpired = [this](const QString &t) { reports.expired.append(t); };
        options.onSignedOut = [this](const QString &t, const QString &r) {
            reports.signedOut.append({t, r});
        };
        return GraphqlClient(config, network, options);
    }

    // Runs a query that must fail and returns the exception for further checks. An exception of
    // another type is reported and rethrown. If nothing is thrown, the test is marked as failed
    // and a logic_error ends it, as there is no E to return.
    template<typename E>
    E failureOf(const GraphqlClient &client, const QString &document = QStringLiteral("{ a }"))
    {
        try {
            qvtest::awaitTask(client.query(document));
        } catch (const E &error) {
            // Returning the error copies it as a plain E and loses any derived type. Whether it
            // was really a SessionExpiredException must therefore be noted here, while the
            // reference still points to the original object.
            if constexpr (std::is_same_v<E, GraphqlException>)
                lastWasSessionExpired = dynamic_cast<const SessionExpiredException *>(&error) != nullptr;
            return error;
        } catch (const std::exception &other) {
            ADD_FAILURE() << "unexpected failure: " << other.what();
            throw;
        }
        ADD_FAILURE() << "the request did not fail";
        throw std::logic_error("no failure");
    }

    // Members are initialised in the order of declaration, and config reads the server's address.
    // The server must therefore stay above it.
    FixtureServer server;
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    ServerClock clock;
    Reports reports;
    bool lastWasSessionExpired = false;
};

TEST_F(GraphqlClientTest, SendsHeadersAndBodyAndReturnsData)
{
    server.enqueue(Answer::data(QJsonObject{{QStringLiteral("x"), 1}}));
    server.enqueue(Answer::data({}));

    // QJsonObject keeps its keys sorted, so the expected body has "a" before "b" although they are
    // given the other way round. The é travels as plain UTF-8, and the quote is escaped.
    const QJsonObject variables{{QStringLiteral("b"), 2}, {QStringLiteral("a"), QStringLiteral("é\"")}};
    const QJsonObject data = qvtest::awaitTask(
        client(QStringLiteral("tok-1")).query(QStringLiteral("query Q { x }"), variables));
    // Without a token no authorization header is sent, and without variables the body still holds
    // an empty object for them.
    qvtest::awaitTask(client(std::nullopt).query(QStringLiteral("{ y }")));

    EXPECT_EQ(data, (QJsonObject{{QStringLiteral("x"), 1}}));
    ASSERT_EQ(server.requests().size(), 2);
    const auto &withToken = server.requests()[0];
    EXPECT_EQ(withToken.method, "POST");
    EXPECT_EQ(withToken.path, QStringLiteral("/graphql"));
    EXPECT_EQ(withToken.header("content-type"), "application/json");
    EXPECT_EQ(withToken.header("accept"), "application/json");
    EXPECT_EQ(withToken.header("authorization"), "Bearer tok-1");
    EXPECT_EQ(withToken.body, QByteArray(R"({"query":"query Q { x }","variables":{"a":"é\"","b":2}})"));

    const auto &anonymous = server.requests()[1];
    EXPECT_FALSE(anonymous.hasHeader("authorization"));
    EXPECT_EQ(anonymous.body, QByteArray(R"({"query":"{ y }","variables":{}})"));
}

// Status 401 ends the session even though the body holds usable data. The sign-out header decides
// which callback runs: without it onExpired gets the token, with it onSignedOut gets the token and
// the header's text.
TEST_F(GraphqlClientTest, Unauthorised401ReportsWithOrWithoutReason)
{
    const QByteArray body = R"({"data":{"x":1}})";
    // A date in 1994 puts the server's clock decades behind, which makes the large negative offset
    // below easy to recognise.
    server.enqueue(Answer::raw(401, body).withHeader("date", "Sun, 06 Nov 1994 08:49:37 GMT"));
    server.enqueue(Answer::raw(401, body).withHeader("x-student-signed-out", "Signed out on another device"));

    const auto first = failureOf<SessionExpiredException>(client(QStringLiteral("t1")));
    EXPECT_EQ(first.message(), QStringLiteral("Your sign-in has expired."));
    EXPECT_EQ(reports.expired, QStringList{QStringLiteral("t1")});
    EXPECT_TRUE(reports.signedOut.isEmpty());
    // The clock is noted even though the request failed.
    EXPECT_LT(clock.offset(), -24h * 365 * 20);

    failureOf<SessionExpiredException>(client(QStringLiteral("t2")));
    ASSERT_EQ(reports.signedOut.size(), 1);
    EXPECT_EQ(reports.signedOut[0],
        (QPair<QString, QString>{QStringLiteral("t2"), QStringLiteral("Signed out on another device")}));
    // The count is still the one from the first request, so the second 401 did not also call
    // onExpired.
    EXPECT_EQ(reports.expired.size(), 1);
}

// An authentication code in the error's extensions becomes a SessionExpiredException. With a
// token, exactly one callback runs: onSignedOut when a reason is found, onExpired otherwise.
// Without a token the exception is still thrown, but no callback runs.
TEST_F(GraphqlClientTest, AuthCodesBecomeSessionExpiredWithTheReason)
{
    struct Case
    {
        const char *name;
        QJsonObject error;
        std::optional<QString> token;
        QString message;
        // Empty means that onExpired must not be called.
        std::optional<QString> expiredToken;
        // Empty means that onSignedOut must not be called. This differs from an empty string,
        // which expects the call with a blank reason.
        std::optional<QString> reason;
    };
    const auto ext = [](QJsonObject extensions) { return extensions; };
    const QJsonObject notAuthenticated{{QStringLiteral("code"), QStringLiteral("AUTH_NOT_AUTHENTICATED")}};
    QJsonObject withReason = notAuthenticated;
    withReason.insert(QStringLiteral("signedOut"), QStringLiteral("Removed by the coaching"));
    // Both places hold an empty reason, but they count differently. The top-level one is passed
    // over, while the one under remote.extensions is accepted and reported as an empty string.
    const QJsonObject nestedEmpty{{QStringLiteral("code"), QStringLiteral("AUTH_NOT_AUTHORIZED")},
        {QStringLiteral("signedOut"), QString()},
        {QStringLiteral("remote"),
            QJsonObject{
                {QStringLiteral("extensions"), QJsonObject{{QStringLiteral("signedOut"), QString()}}}}}};
    // With just the empty top-level reason, none is found, so this case ends in onExpired.
    const QJsonObject topEmpty{{QStringLiteral("code"), QStringLiteral("AUTH_NOT_AUTHORIZED")},
        {QStringLiteral("signedOut"), QString()}};

    // The message is trimmed, and the default text is used only when the field is missing. A
    // message of two spaces thus becomes an empty string and stays so, unlike the blank message of
    // an ordinary GraphQL error, which gets a default.
    const QList<Case> cases{
        {"no reason",
            QJsonObject{{QStringLiteral("message"), QStringLiteral("  Token gone ")},
                {QStringLiteral("extensions"), notAuthenticated}},
            QStringLiteral("t"), QStringLiteral("Token gone"), QStringLiteral("t"), std::nullopt},
        {"no message", QJsonObject{{QStringLiteral("extensions"), notAuthenticated}}, QStringLiteral("t"),
            QStringLiteral("Your sign-in has expired."), QStringLiteral("t"), std::nullopt},
        {"empty message stays empty",
            QJsonObject{{QStringLiteral("message"), QStringLiteral("  ")},
                {QStringLiteral("extensions"), notAuthenticated}},
            QStringLiteral("t"), QString(), QStringLiteral("t"), std::nullopt},
        {"top-level reason",
            QJsonObject{{QStringLiteral("message"), QStringLiteral("m")},
                {QStringLiteral("extensions"), ext(withReason)}},
            QStringLiteral("t"), QStringLiteral("m"), std::nullopt,
            QStringLiteral("Removed by the coaching")},
        {"nested empty reason counts",
            QJsonObject{{QStringLiteral("message"), QStringLiteral("m")},
                {QStringLiteral("extensions"), nestedEmpty}},
            QStringLiteral("t"), QStringLiteral("m"), std::nullopt, QString()},
        {"top-level empty reason is passed over",
            QJsonObject{
                {QStringLiteral("message"), QStringLiteral("m")}, {QStringLiteral("extensions"), topEmpty}},
            QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("t"), std::nullopt},
        {"no token calls nothing",
            QJsonObject{{QStringLiteral("message"), QStringLiteral("m")},
                {QStringLiteral("extensions"), ext(withReason)}},
            std::nullopt, QStringLiteral("m"), std::nullopt, std::nullopt},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so entries from the previous case would spoil the counts
        // below.
        reports = {};
        server.enqueue(Answer::json(QJsonObject{{QStringLiteral("errors"), QJsonArray{c.error}}}));
        const auto failure = failureOf<SessionExpiredException>(client(c.token));
        EXPECT_EQ(failure.message(), c.message);
        EXPECT_EQ(reports.expired, c.expiredToken ? QStringList{*c.expiredToken} : QStringList{});
        if (c.reason) {
            ASSERT_EQ(reports.signedOut.size(), 1);
            EXPECT_EQ(reports.signedOut[0].second, *c.reason);
        } else {
            EXPECT_TRUE(reports.signedOut.isEmpty());
        }
    }
}

// A non-empty error list wins over both the HTTP status and any data beside it, and its first
// entry supplies the message. Here a blank message and a missing one give the same default text.
TEST_F(GraphqlClientTest, OtherErrorsBecomeGraphqlExceptionWithTheFirstMessage)
{
    struct Case
    {
        const char *name;
        Answer answer;
        QString message;
    };
    const QList<Case> cases{
        {"trimmed", Answer::graphqlError(QStringLiteral("  Attempt does not exist \n")),
            QStringLiteral("Attempt does not exist")},
        {"blank", Answer::graphqlError(QStringLiteral("   ")), QStringLiteral("Something went wrong.")},
        {"missing", Answer::json(QJsonObject{{QStringLiteral("errors"), QJsonArray{QJsonObject{}}}}),
            QStringLiteral("Something went wrong.")},
        {"status 500 with errors", Answer::graphqlError(QStringLiteral("Boom"), {}, 500),
            QStringLiteral("Boom")},
        {"data beside errors ignored",
            Answer::json(QJsonObject{{QStringLiteral("data"), QJsonObject{}},
                {QStringLiteral("errors"),
                    QJsonArray{QJsonObject{{QStringLiteral("message"), QStringLiteral("first")}},
                        QJsonObject{{QStringLiteral("message"), QStringLiteral("second")}}}}}),
            QStringLiteral("first")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.enqueue(c.answer);
        const auto failure = failureOf<GraphqlException>(client(QStringLiteral("t")));
        EXPECT_EQ(failure.message(), c.message);
        // A handler for GraphqlException also accepts types derived from it, so the flag is needed
        // to show that no session was ended.
        EXPECT_FALSE(lastWasSessionExpired);
    }
    EXPECT_TRUE(reports.expired.isEmpty());
}

// The text tells two situations apart. A JSON object without usable data or errors adds "no data"
// to the status, as with a null data field. A body that can't be read as a JSON object, such as
// HTML or a top-level list, gives the status alone.
TEST_F(GraphqlClientTest, AnswersWithoutAnObjectBecomeNetworkException)
{
    struct Case
    {
        const char *name;
        Answer answer;
        QString text;
    };
    // The last two bodies look like JSON but are not valid UTF-8. The bytes FF and FE never occur
    // in UTF-8, and ED A0 80 would encode the surrogate U+D800, which UTF-8 forbids. Both must be
    // refused, not repaired with replacement characters.
    const QList<Case> cases{
        {"data null", Answer::json(QJsonObject{{QStringLiteral("data"), QJsonValue::Null}}),
            QStringLiteral("Network error: HTTP 200: no data")},
        {"empty errors list ignored", Answer::json(QJsonObject{{QStringLiteral("errors"), QJsonArray{}}}),
            QStringLiteral("Network error: HTTP 200: no data")},
        {"html 502",
            Answer::raw(502, "<html><body>Bad gateway</body></html>", {{"content-type", "text/html"}}),
            QStringLiteral("Network error: HTTP 502")},
        {"top level list", Answer::raw(200, "[1,2]"), QStringLiteral("Network error: HTTP 200")},
        {"not utf-8", Answer::raw(200, "{\"data\":{\"a\":\"\xff\xfe\"}}"),
            QStringLiteral("Network error: HTTP 200")},
        {"utf-8 surrogate", Answer::raw(200, "{\"data\":{\"a\":\"\xed\xa0\x80\"}}"),
            QStringLiteral("Network error: HTTP 200")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.enqueue(c.answer);
        const auto failure = failureOf<NetworkException>(client(QStringLiteral("t")));
        EXPECT_EQ(failure.text(), c.text);
        // The what() text must carry the same message, encoded as UTF-8.
        EXPECT_EQ(QString::fromUtf8(failure.what()), c.text);
    }
}

// One server never answers and the other stops partway through the body. Both must hit the 200 ms
// limit, so receiving the start of an answer does not lift it.
TEST_F(GraphqlClientTest, TheLimitCoversTheWholeExchange)
{
    const QList<Answer> stalls{Answer::stall(), Answer::stallMidBody(R"({"data":{"x":1}})")};
    for (const Answer &answer : stalls) {
        server.enqueue(answer);
        const auto failure = failureOf<NetworkException>(client(QStringLiteral("t"), 200ms));
        EXPECT_TRUE(failure.cause().contains(QStringLiteral("timed out"))) << failure.text().toStdString();
    }
}

TEST_F(GraphqlClientTest, AnswersPastTheSizeLimitFailUnread)
{
    const qint64 limit = 64 * 1024;
    // Up to the limit the bytes are read as they come, a byte-order mark
    // skipped as a UTF-8 decoder would.
    const QByteArray within = "\xEF\xBB\xBF"
                              R"({"data":{"text":")"
        + QByteArray(limit - 32, 'a') + R"("}})";
    server.enqueue(Answer::raw(200, within));
    const QJsonObject data
        = qvtest::awaitTask(client(QStringLiteral("t"), 30s, limit).query(QStringLiteral("{ a }")));
    EXPECT_EQ(data.value(u"text").toString().size(), limit - 32);

    // The first body has 65536 letters plus 20 bytes of JSON, which is 20 over the limit. The
    // second can only fail by counting bytes as they arrive, since waiting for its end would last
    // until the timeout.
    const QList<QPair<const char *, Answer>> cases{
        {"announced length", Answer::raw(200, R"({"data":{"text":")" + QByteArray(limit, 'a') + R"("}})")},
        // No length announced, and a body that never ends.
        {"endless chunked body", Answer::endless(QByteArray(4096, ' '))},
    };
    for (const auto &[name, answer] : cases) {
        SCOPED_TRACE(name);
        server.enqueue(answer);
        const auto failure = failureOf<NetworkException>(client(QStringLiteral("t"), 30s, limit));
        EXPECT_EQ(failure.text(), u"Network error: the answer is longer than 64 KiB");
    }
}

TEST_F(GraphqlClientTest, DroppedOrRefusedConnectionsBecomeNetworkException)
{
    server.enqueue(Answer::close());
    failureOf<NetworkException>(client(QStringLiteral("t")));

    // A server is started just to obtain a port and destroyed at the end of the block. Nothing
    // should then listen on that port, so the connection is refused.
    quint16 closedPort = 0;
    {
        FixtureServer gone;
        closedPort = gone.port();
    }
    const GraphqlClient refused(AppConfig(QStringLiteral("http://127.0.0.1:%1").arg(closedPort)), network);
    failureOf<NetworkException>(refused);
}

TEST_F(GraphqlClientTest, TokenDoesNotFollowARedirectToAnotherHost)
{
    FixtureServer elsewhere;
    // This answer would let a followed redirect succeed. The NetworkException expected below
    // therefore also shows that the query does not return data from the other host.
    elsewhere.enqueue(Answer::data({}));
    const QByteArray target = QStringLiteral("http://localhost:%1/graphql").arg(elsewhere.port()).toUtf8();
    // Status 307 asks for the same method and body to be sent to the new address, so a client that
    // followed it would repeat the whole POST.
    server.enqueue(Answer::raw(307, {}, {{"location", target}}));

    failureOf<NetworkException>(client(QStringLiteral("secret")));
    // The check holds both when the other server got no request and when it got one without the
    // token.
    for (const auto &request : elsewhere.requests())
        EXPECT_FALSE(request.hasHeader("authorization"));
}

TEST_F(GraphqlClientTest, DateHeaderSetsTheServerClock)
{
    const QDateTime behind = QDateTime::currentDateTimeUtc().addSecs(-3);
    // The C locale gives English day and month names, as an HTTP date needs, whatever language the
    // machine uses.
    const QByteArray date
        = QLocale::c().toString(behind, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
    server.enqueue(Answer::data({}).withHeader("date", date));
    qvtest::awaitTask(client(std::nullopt).query(QStringLiteral("{ a }")));

    // The header has whole seconds, so the offset lies between -4 s and -2 s.
    EXPECT_LE(clock.offset(), -2s);
    // The offset is measured when the answer arrives, slightly after the date was made, and that
    // delay makes it more negative. The extra 500 ms leaves room for this.
    EXPECT_GT(clock.offset(), -4s - 500ms);
    // The server clock's own time must show the same shift: it runs at least 2 seconds behind the
    // machine's.
    const auto lag = clock.now().msecsTo(QDateTime::currentDateTimeUtc());
    EXPECT_GE(lag, 2000);

    // A date that can't be parsed must leave the earlier offset in place, not reset it to zero,
    // and the query itself still succeeds.
    server.enqueue(Answer::data({}).withHeader("date", "yesterday"));
    const auto before = clock.offset();
    qvtest::awaitTask(client(std::nullopt).query(QStringLiteral("{ a }")));
    EXPECT_EQ(clock.offset(), before);
}

} // namespace
