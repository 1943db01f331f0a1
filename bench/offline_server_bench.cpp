// Throughput of the offline loopback server on the HD fixture's segments,
// beside nginx serving the same files from the same folder. A client of 8
// keep-alive connections (blocking sockets on threads of their own, so the
// client costs the server's thread nothing) fetches the segments round and
// round. nginx runs with one worker, as the app's server has one thread.
#include "api/live_models.h"
#include "await_task.h"
#include "downloads/offline_server.h"
#include "downloads/offline_store.h"
#include "hls_fixtures.h"
#include "session/memory_key_value_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

constexpr int connections = 8;
// One measured round is thus 8 * 40 = 320 segment requests.
constexpr int requestsPerConnection = 40;

// One keep-alive connection asking for `paths` in turn; the bytes of bodies
// received, or -1 when an answer was not a whole 200.
qint64 fetchAll(quint16 port, const QList<QByteArray> &paths, int count)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    qint64 total = 0;
    // Lives across requests, since the connection does: bytes received beyond one answer are kept
    // as the start of the next.
    QByteArray buffer;
    char chunk[65536];
    // The breaks on a failure in the answer loop leave only that loop; the check of total is what
    // ends this one, so -1 is returned.
    for (int i = 0; i < count && total >= 0; ++i) {
        // `paths` must not be empty, or the modulo divides by zero. HTTP/1.1 keeps the connection
        // open without a header asking for it.
        const QByteArray request = "GET " + paths[i % paths.size()] + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (::send(fd, request.constData(), size_t(request.size()), 0) != request.size()) {
            total = -1;
            break;
        }
        qsizetype headEnd = -1;
        qint64 length = -1;
        for (;;) {
            // The head is parsed once per answer, when its blank line has arrived. The buffer is
            // examined before recv() is called, so an answer already held in full does not wait
            // for more data.
            if (headEnd < 0 && (headEnd = buffer.indexOf("\r\n\r\n")) >= 0) {
                // Header names may come in either case, so the head is lowered, and the status
                // line is compared in lower case too.
                const QByteArray head = buffer.left(headEnd).toLower();
                if (!head.startsWith("http/1.1 200")) {
                    total = -1;
                    break;
                }
                const qsizetype at = head.indexOf("content-length:");
                // 15 is the length of "content-length:", so the value runs from there to the
                // line's '\r'. When this is the last header the head holds no further '\r', and
                // the negative length makes mid() take the rest. An answer without the header,
                // such as a chunked one, counts as failed.
                length = at < 0 ? -1
                                : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
                if (length < 0) {
                    total = -1;
                    break;
                }
            }
            // The 4 is the blank line's "\r\n\r\n": with headEnd 200 and length 1000 the answer is
            // complete at 1204 bytes, and just those are removed. Only the 1000 of the body are
            // counted.
            if (headEnd >= 0 && buffer.size() >= headEnd + 4 + length) {
                buffer.remove(0, headEnd + 4 + length);
                total += length;
                break;
            }
            const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
            // Zero means the server closed the connection; inside an answer that is as much a
            // failure as an error.
            if (got <= 0) {
                total = -1;
                break;
            }
            buffer.append(chunk, got);
        }
    }
    ::close(fd);
    return total;
}

// Runs the 8 connections while this thread's event loop serves.
qint64 fetchConcurrently(quint16 port, const QList<QByteArray> &paths)
{
    std::atomic<int> running = connections;
    std::atomic<qint64> bytes = 0;
    std::vector<std::thread> clients;
    for (int c = 0; c < connections; ++c) {
        clients.emplace_back([&, c] {
            QList<QByteArray> rotated = paths;
            // Each connection starts one segment further on, so they do not all ask for the same
            // file at once. With 5 segments, connection 6 starts at segment 1.
            std::rotate(rotated.begin(), rotated.begin() + c % paths.size(), rotated.end());
            const qint64 got = fetchAll(port, rotated, requestsPerConnection);
            // A failed connection takes off 2^40 bytes, far more than the others are expected to
            // add, so the sum turns negative and the callers' `bytes <= 0` check sees it.
            bytes += got < 0 ? -(qint64(1) << 40) : got;
            // Comes after the sum is updated, so once running reads 0 all the bytes are in.
            --running;
        });
    }
    // The app's server answers on this thread, so joining the clients straight away would leave
    // them waiting for answers that never come.
    while (running > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    for (std::thread &client : clients)
        client.join();
    return bytes;
}

// The HD fixture's segments as one stored download.
struct Stored : OfflineCatalog
{
    // Declared before the store, which asks for this path through a lambda holding `this`; the
    // object must therefore stay where it was built.
    QTemporaryDir root;
    MemoryKeyValueStore keys;
    std::shared_ptr<OfflineStore> store;
    DownloadRecord stored;
    QList<QByteArray> names;

    Stored()
    {
        store = std::make_shared<OfflineStore>([this] { return root.path(); }, u"owner"_s, keys);
        const QString fixtures = qvtest::HlsFixtures::folder() + u"/hd"_s;
        OfflineVideo video;
        video.materialId = u"hd"_s;
        video.rendition = u"720p"_s;
        video.key = u"AAAAAAAAAAAAAAAAAAAAAA=="_s;
        video.keyUri = u"key"_s;
        // Sorted by name, and this order sets both the playlist lines and the index each file is
        // stored under.
        const QStringList files = QDir(fixtures).entryList({u"s*.ts"_s}, QDir::Files, QDir::Name);
        for (const QString &file : files)
            video.playlist += u"#EXTINF:2,\nhttps://cdn.example/"_s + file + u'\n';
        stored = DownloadRecord::fromOffline(video).with(files.size(), DownloadStatus::Ready);
        // Comes before the copying, as QFile::copy does not make missing folders.
        qvtest::awaitTask(store->create(video, stored));
        for (int i = 0; i < files.size(); ++i) {
            QFile::copy(fixtures + u'/' + files[i], store->segmentFile(u"hd"_s, i));
            // Named by position in the list, whatever the fixture's own file is called.
            names.append("s" + QByteArray::number(i) + ".ts");
        }
    }
    std::shared_ptr<const OfflineStore> currentStore() const override { return store; }
    std::optional<DownloadRecord> record(const QString &) const override { return stored; }
    QString folder() const { return store->dirOf(u"hd"_s); }
};

// Benchmark functions take only the state, so main hands them the stored download through this
// pointer, set before the benchmarks run.
Stored *g_stored = nullptr;

void BM_LoopbackServer(benchmark::State &state)
{
    OfflineServer server(*g_stored);
    const QUrl playlist(server.urlFor(g_stored->stored));
    const QByteArray base = playlist.path(QUrl::FullyEncoded).toLatin1();
    QList<QByteArray> paths;
    // The playlist's last path part is replaced by the segment's name: /a/list.m3u8 would give
    // /a/s0.ts. The path stays percent-encoded because fetchAll writes it into the request line as
    // it is.
    for (const QByteArray &name : g_stored->names)
        paths.append(base.left(base.lastIndexOf('/') + 1) + name);
    for (auto _ : state) {
        const qint64 bytes = fetchConcurrently(quint16(playlist.port()), paths);
        if (bytes <= 0)
            state.SkipWithError("a request failed");
        state.SetBytesProcessed(state.bytes_processed() + bytes);
    }
}
// Real time, because the clients work on other threads, whose CPU time the default measure of the
// main thread leaves out.
BENCHMARK(BM_LoopbackServer)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_Nginx(benchmark::State &state)
{
    const QString nginx = QStandardPaths::findExecutable(u"nginx"_s, {u"/usr/sbin"_s, u"/usr/bin"_s});
    if (nginx.isEmpty()) {
        state.SkipWithError("nginx is not installed");
        return;
    }
    // Listening without a port number lets the system pick a free one; the probe is closed again
    // so that nginx can bind it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    QTemporaryDir prefix;
    QFile config(prefix.filePath(u"nginx.conf"_s));
    config.open(QIODevice::WriteOnly);
    // Run as root, nginx's worker would take another user, who cannot read
    // the private folder.
    config.write(::geteuid() == 0 ? "user root;\n" : "");
    // "daemon off" keeps nginx the direct child of `process`, so that terminate() reaches it. Its
    // pid file and log go into the temporary folder.
    config.write(QStringLiteral("daemon off; worker_processes 1; pid %1/nginx.pid; error_log %1/error.log;\n"
                                "events { worker_connections 64; }\n"
                                "http { access_log off; sendfile on; keepalive_requests 100000;\n"
                                "  server { listen 127.0.0.1:%2; root %3; } }\n")
                     .arg(prefix.path())
                     .arg(port)
                     .arg(g_stored->folder())
                     .toUtf8());
    config.close();
    QProcess process;
    process.start(nginx, {u"-p"_s, prefix.path(), u"-c"_s, config.fileName()});
    // nginx's root is the download's folder itself, so the paths are bare names, and the files on
    // disk must carry the names listed in `names`.
    QList<QByteArray> paths;
    for (const QByteArray &name : g_stored->names)
        paths.append("/" + name);
    // Until it listens.
    for (int i = 0; i < 100 && fetchAll(port, paths, 1) < 0; ++i)
        QThread::msleep(20);
    // Reached after at most 100 tries 20 ms apart even if nginx never answered; the first round
    // then reports the failed request.
    for (auto _ : state) {
        const qint64 bytes = fetchConcurrently(port, paths);
        if (bytes <= 0)
            state.SkipWithError("a request failed");
        state.SetBytesProcessed(state.bytes_processed() + bytes);
    }
    // Stopped and waited for here, while the temporary folder with its configuration still exists.
    process.terminate();
    process.waitForFinished(5000);
}
BENCHMARK(BM_Nginx)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QString error;
    // Must succeed before Stored is made, since its constructor lists and copies the fixture's
    // segments.
    if (!qvtest::HlsFixtures::ensure(&error)) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    Stored stored;
    g_stored = &stored;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
