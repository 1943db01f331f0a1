// One GraphQL round trip on loopback through GraphqlClient, beside a plain
// QNetworkAccessManager POST of the same body to the same server, so that the
// transport's own cost shows as the ratio of the two.
#include "api/graphql_client.h"
#include "await_task.h"
#include "fixture_server.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks send this text, and the fixture's handler answers without looking at it, so
// changing the query changes the request body but not the answer.
const QString kDocument = QStringLiteral(
    "query MyCourses { Quorvel_tutorMyCourses { id title subject { id name } progress thumbnailUrl } }");

QJsonObject sampleData()
{
    // Twenty courses with progress from 0 to 95: course 19 gets 19 * 5.
    QJsonArray courses;
    for (int i = 0; i < 20; ++i) {
        courses.append(QJsonObject{{QStringLiteral("id"), QString::number(i)},
            {QStringLiteral("title"), QStringLiteral("Course %1").arg(i)},
            {QStringLiteral("progress"), i * 5}});
    }
    return QJsonObject{{QStringLiteral("Quorvel_tutorMyCourses"), courses}};
}

struct Fixture
{
    Fixture()
    {
        // The answer is made once and captured by value, so the handler does not build the course
        // list again for each request.
        const auto answer = FixtureServer::Answer::data(sampleData());
        server.setHandler([answer](const FixtureServer::Request &) { return answer; });
    }
    // Must stay above config, whose initialiser calls server.baseUrl(): members are initialised in
    // the order they are declared.
    FixtureServer server;
    qv::AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
};

void BM_GraphqlClientRoundTrip(benchmark::State &state)
{
    Fixture fixture;
    qv::GraphqlClient::Options options;
    options.token = QStringLiteral("token");
    const qv::GraphqlClient client(fixture.config, fixture.network, options);
    for (auto _ : state) {
        const QJsonObject data = qvtest::awaitTask(client.query(kDocument));
        benchmark::DoNotOptimize(data);
        // Runs inside the timed loop here and in the plain benchmark, so its cost falls on both
        // alike.
        fixture.server.clearRequests();
    }
}
BENCHMARK(BM_GraphqlClientRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_PlainPostRoundTrip(benchmark::State &state)
{
    Fixture fixture;
    QNetworkRequest request(fixture.config.graphqlUri());
    request.setRawHeader("content-type", "application/json");
    request.setRawHeader("accept", "application/json");
    request.setRawHeader("authorization", "Bearer token");
    // Encoded once, ahead of the timed loop, so this side measures sending and receiving without
    // making the body.
    const QByteArray body = qv::GraphqlClient::encodeBody(kDocument, QJsonObject());
    for (auto _ : state) {
        QNetworkReply *reply = fixture.network.post(request, body);
        // Nothing turns an event loop between post() and exec(), so the connection to finished is
        // in place before the signal can arrive.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        benchmark::DoNotOptimize(reply->readAll());
        // Deletion waits for an event loop, here the one the next round starts.
        reply->deleteLater();
        fixture.server.clearRequests();
    }
}
BENCHMARK(BM_PlainPostRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Cleared before any network manager exists, so a proxy named in the environment cannot take
    // the loopback requests.
    qunsetenv("http_proxy");
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
