// Frames parsed and dispatched per second by the hub client for a stream of
// small invocations ({"type":1,"target":"tick","arguments":[i,"abcdefgh"]},
// one record per frame), beside the same stream from the same test hub server
// handled by the official SignalR JavaScript client under node; compare the
// items_per_second of BM_HubClientStream and BM_JsClientStream. The server
// runs on its own thread, so both clients only receive.
//
// Run:  scripts/setup.sh   (installs node and tests/signalr/js/node_modules)
//       ninja -C <build> bench_signalr && <build>/bench/bench_signalr
// BM_HubRecordParse is the protocol layer alone (framing and JSON, no socket).
#include "signalr/hub_connection.h"
#include "signalr/hub_protocol.h"

#include "await_task.h"
#include "test_hub_server.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSemaphore>
#include <QStandardPaths>
#include <QThread>
#include <QtCore/qtestsupport_core.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString kPath = QStringLiteral("/hubs/bench");
constexpr int kStream = 20000; // frames per measured stream, for both clients
constexpr int kParseFrames = 1000;

// The test hub server on a thread of its own, with a "Stream" method that sends
// n "tick" calls to the caller and then completes.
class ServerThread
{
public:
    ServerThread()
    {
        QSemaphore ready;
        m_thread.reset(QThread::create([this, &ready] {
            TestHubServer server;
            TestHub &hub = server.hub(kPath);
            hub.onInvoke(
                QStringLiteral("Stream"), [](TestHubConnection &caller, const QJsonArray &arguments) {
                    const int count = arguments.at(0).toInt();
                    for (int i = 0; i < count; ++i)
                        caller.sendInvocation(QStringLiteral("tick"), {i, QStringLiteral("abcdefgh")});
                    return TestHub::Reply::withResult(count);
                });
            m_url = server.hubUrl(kPath);
            ready.release();
            QEventLoop loop;
            loop.exec();
        }));
        m_thread->start();
        ready.acquire();
    }
    ~ServerThread()
    {
        m_thread->quit();
        m_thread->wait();
    }
    const QUrl &url() const { return m_url; }

private:
    std::unique_ptr<QThread> m_thread;
    QUrl m_url;
};

void BM_HubClientStream(benchmark::State &state)
{
    ServerThread server;
    QNetworkAccessManager network;
    qv::HubConnection connection(server.url(), network, {});
    int ticks = 0;
    connection.on(QStringLiteral("tick"), [&ticks](const QJsonArray &arguments) {
        benchmark::DoNotOptimize(arguments.at(0).toInt());
        ++ticks;
    });
    qvtest::awaitTask(connection.start());
    qvtest::awaitTask(connection.invoke(QStringLiteral("Stream"), {2000})); // warm-up, as bench.js does
    for (auto _ : state) {
        ticks = 0;
        qvtest::awaitTask(connection.invoke(QStringLiteral("Stream"), {kStream}));
        if (ticks != kStream) {
            state.SkipWithError("frames went missing");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kStream);
    qvtest::awaitTask(connection.stop());
}
// Wall time, as the JavaScript side measures it.
BENCHMARK(BM_HubClientStream)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_JsClientStream(benchmark::State &state)
{
    const QString dir = QStringLiteral(QV_SIGNALR_JS_DIR);
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty() || !QFileInfo::exists(dir + QStringLiteral("/node_modules/@microsoft/signalr"))) {
        state.SkipWithError("node or tests/signalr/js/node_modules missing: run scripts/setup.sh");
        return;
    }
    ServerThread server;
    for (auto _ : state) {
        QProcess process;
        process.start(
            node, {dir + QStringLiteral("/bench.js"), server.url().toString(), QString::number(kStream)});
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 120'000)) {
            state.SkipWithError("node did not finish");
            return;
        }
        const QJsonObject report
            = QJsonDocument::fromJson(process.readAllStandardOutput().trimmed()).object();
        const double seconds = report.value(u"seconds").toDouble();
        if (process.exitCode() != 0 || seconds <= 0) {
            state.SkipWithError(process.readAllStandardError().constData());
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.SetItemsProcessed(state.iterations() * kStream);
}
BENCHMARK(BM_JsClientStream)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_HubRecordParse(benchmark::State &state)
{
    QList<QByteArray> frames;
    for (int i = 0; i < kParseFrames; ++i)
        frames.append(TestHubConnection::record(
            TestHubConnection::invocation(QStringLiteral("tick"), {i, QStringLiteral("abcdefgh")})));
    qv::HubRecordReader reader;
    for (auto _ : state) {
        for (const QByteArray &frame : frames) {
            for (const QByteArray &record : reader.feed(frame))
                benchmark::DoNotOptimize(qv::parseHubMessage(record));
        }
    }
    state.SetItemsProcessed(state.iterations() * kParseFrames);
}
BENCHMARK(BM_HubRecordParse)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qunsetenv("http_proxy");
    qunsetenv("https_proxy");
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
