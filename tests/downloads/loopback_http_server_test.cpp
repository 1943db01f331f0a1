// The loopback server's request heads, and the server under a hostile local
// client: every case ends with the connection closed before its bytes are
// taken in, and the player's own request still answered.
#include "await_task.h"
#include "downloads/loopback_http_server.h"
#include "downloads/request_head.h"
#include "eventually.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <QCoroNetworkReply>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Each row is one raw head for readRequestHead, and an empty optional means refused. A zero
// Content-Length passes, while a length above zero, a repeated or signed length and a
// Transfer-Encoding are refused, so an accepted request has no body that could be mistaken for the
// next head.
TEST(RequestHead, ReadsGetsAndRefusesBodiesAndMalformedHeads)
{
    const struct
    {
        const char *head;
        bool read;
        // Rows that leave this out expect a connection that stays open, the HTTP/1.1 default.
        // HTTP/1.0 turns it round and needs an explicit Keep-Alive. In refused rows the value is
        // not looked at.
        bool keepAlive = true;
    } cases[] = {
        {"GET /t/m/s0.ts HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", true},
        {"GET /a?b=c HTTP/1.1\r\n\r\n", true},
        {"GET / HTTP/1.1\r\nConnection: close\r\n\r\n", true, false},
        {"GET / HTTP/1.0\r\n\r\n", true, false},
        {"GET / HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", true, true},
        {"POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n", true},
        {"POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\n", false},
        {"POST / HTTP/1.1\r\nContent-Length: 1073741824\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nContent-Length: 0\r\nContent-Length: 0\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nContent-Length: +0\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nHost: a\r\n folded\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nBad Name: a\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nX: a\x01\r\n\r\n", false},
        {"GET / HTTP/1.1\r\n", false},
        {"GET / HTTP/2.0\r\n\r\n", false},
        {"GET http://evil.example/ HTTP/1.1\r\n\r\n", false},
        {"GET /a b HTTP/1.1\r\n\r\n", false},
        {"GET  HTTP/1.1\r\n\r\n", false},
        {"G(T / HTTP/1.1\r\n\r\n", false},
        {"\r\n\r\n", false},
    };
    for (const auto &c : cases) {
        // Puts the head's text into a failure message, since the rows have no names of their own.
        SCOPED_TRACE(c.head);
        const std::optional<RequestHead> head = readRequestHead(c.head);
        ASSERT_EQ(head.has_value(), c.read);
        if (head) {
            EXPECT_EQ(head->keepAlive, c.keepAlive);
        }
    }
}

class LoopbackHttpServerTest : public ::testing::Test
{
protected:
    // The file is closed, and so flushed, when the local QFile goes out of scope, before a test
    // can ask the server for it.
    void SetUp() override
    {
        QFile file(folder.filePath(u"big.ts"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bigSize, 'v'));
    }

    // "/big" is a file of 8 MiB, anything else a short text.
    void start(LoopbackHttpServer::Limits limits)
    {
        // The handler refers to the fixture's folder and counter. Members are destroyed in reverse
        // order, so the folder declared before the server is still there while the server goes
        // down.
        server = std::make_unique<LoopbackHttpServer>(
            [this](const RequestHead &request, ConnectionOutbox &outbox, ConnectionOutbox::Slot *slot) {
                // Counts requests that reached the handler, not connections. A head that is
                // refused or never finished leaves it unchanged, which the tests rely on.
                ++handled;
                if (request.target == "/big") {
                    auto file = std::make_unique<QFile>(folder.filePath(u"big.ts"_s));
                    if (file->open(QIODevice::ReadOnly)) {
                        // The open file itself is handed over instead of its bytes, so a waiting
                        // answer costs an open file. The head announces bigSize, which must match
                        // what SetUp wrote.
                        outbox.fill(
                            slot, ConnectionOutbox::head(200, "video/mp2t", bigSize), std::move(file));
                        return;
                    }
                }
                // The 2 is the length of "ok" and has to change with it.
                outbox.fill(slot, ConnectionOutbox::head(200, "text/plain", 2) + "ok");
            },
            limits);
        port = server->listen();
        ASSERT_NE(port, 0);
    }

    // A client socket, connected.
    std::unique_ptr<QTcpSocket> connectClient()
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, port);
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a socket.
        EXPECT_TRUE(socket->waitForConnected(5000));
        return socket;
    }

    // The player's request: a plain GET on a new connection.
    int playerGets()
    {
        // A manager of its own for each call means no kept-alive connection is reused, so the
        // request has to be let in by the server afresh.
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(
            network.get(QNetworkRequest(QUrl(u"http://127.0.0.1:%1/small"_s.arg(port)))));
        // The captures live in the lambda object, not in the coroutine. As a temporary of this
        // full expression it lasts until awaitTask returns, so the coroutine never outlives it.
        qvtest::awaitTask([&]() -> QCoro::Task<> { co_await qCoro(reply.get()).waitForFinished(10s); }());
        // Without an HTTP answer the attribute is unset and toInt gives 0, which fails a
        // comparison with 200.
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    // Sends `chunk` again and again, up to `total` bytes, while the server
    // keeps the connection; how much went out before it closed, or -1 when
    // it never did.
    static qint64 sendUntilClosed(QTcpSocket &socket, const QByteArray &chunk, qint64 total)
    {
        qint64 sent = 0;
        // Written as a polled condition and not as a loop, so that sending alternates with
        // whatever the wait lets run. The condition also ends the wait once `total` is reached,
        // and the state check below then tells the two endings apart.
        qvtest::eventually(
            [&] {
                if (socket.state() != QAbstractSocket::ConnectedState || sent >= total)
                    return true;
                // Writes only while less than one chunk is pending, so the socket's own buffer
                // stays below two chunks even when a gigabyte is on offer. `sent` counts bytes
                // given to the socket, a little more than what really left.
                if (socket.bytesToWrite() < chunk.size()) {
                    socket.write(chunk);
                    sent += chunk.size();
                }
                return false;
            },
            30'000);
        return socket.state() == QAbstractSocket::UnconnectedState ? sent : -1;
    }

    // Many times the 64 KiB read buffer of the slow client below, so that an answer of this size
    // gets stuck part way.
    static constexpr qint64 bigSize = 8 * 1024 * 1024;
    QTemporaryDir folder;
    std::unique_ptr<LoopbackHttpServer> server;
    quint16 port = 0;
    int handled = 0;
};

TEST_F(LoopbackHttpServerTest, AHeadThatNeverEndsOrABodyEndsTheConnectionBeforeItIsTakenIn)
{
    // Default limits: what ends these connections is the server's ordinary behaviour, not a tight
    // setting.
    start({});
    const qint64 gigabyte = qint64(1) << 30;
    const QByteArray junk(64 * 1024, 'a');

    const auto endlessLine = connectClient();
    // The junk holds no line break, so the request line never ends.
    endlessLine->write("GET /");
    const qint64 line = sendUntilClosed(*endlessLine, junk, gigabyte);
    // The bound is loose because socket buffers on both sides also swallow data. It only has to
    // lie far below the gigabyte on offer, and a connection that stayed open gives -1 and fails
    // the first half.
    EXPECT_TRUE(line >= 0 && line < 64 * 1024 * 1024) << line;

    const auto endlessHeaders = connectClient();
    // Here the request line is complete and each 1009-byte header line is well formed. Only the
    // empty line that would end the head never comes.
    endlessHeaders->write("GET / HTTP/1.1\r\n");
    const qint64 headers
        = sendUntilClosed(*endlessHeaders, "X-Pad: " + QByteArray(1000, 'p') + "\r\n", gigabyte);
    EXPECT_TRUE(headers >= 0 && headers < 64 * 1024 * 1024) << headers;

    const auto body = connectClient();
    // This head is complete but announces 1 GiB, so it can be refused before the body is read.
    body->write("POST /upload HTTP/1.1\r\nContent-Length: 1073741824\r\n\r\n");
    const qint64 bodySent = sendUntilClosed(*body, junk, gigabyte);
    EXPECT_TRUE(bodySent >= 0 && bodySent < 64 * 1024 * 1024) << bodySent;

    // Has to come before playerGets, which raises the counter itself.
    EXPECT_EQ(handled, 0);
    // The client can see the close before the server has dropped the connection from its count,
    // hence the wait.
    EXPECT_TRUE(qvtest::eventually([&] { return server->connectionCount() == 0; }));
    EXPECT_EQ(playerGets(), 200);
}

TEST_F(LoopbackHttpServerTest, HalfRequestsNeitherPileUpNorLockThePlayerOut)
{
    start({.maxConnections = 8, .idle = 300ms});
    std::vector<std::unique_ptr<QTcpSocket>> halves;
    for (int i = 0; i < 20; ++i) {
        halves.push_back(connectClient());
        // The empty line is missing, so the server has to keep waiting for the rest of the head.
        halves.back()->write("GET /small HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        halves.back()->flush();
    }
    ASSERT_TRUE(qvtest::eventually([&] { return server->connectionCount() == 8; }));
    // The oldest made room for the newer ones, and for the player.
    EXPECT_EQ(playerGets(), 200);
    // The player's connection counts towards the limit as well; it may not push the total to 9.
    EXPECT_LE(server->connectionCount(), 8);
    // Once quiet for the idle limit, the rest go too.
    EXPECT_TRUE(qvtest::eventually([&] {
        return std::all_of(halves.cbegin(), halves.cend(),
            [](const auto &socket) { return socket->state() == QAbstractSocket::UnconnectedState; });
    }));
    EXPECT_EQ(server->connectionCount(), 0);
    // Only the player's request was complete, so the twenty halves never reached the handler.
    EXPECT_EQ(handled, 1);
}

TEST_F(LoopbackHttpServerTest, PipelinedRequestsAreAnsweredOneAtATime)
{
    start({});
    auto client = std::make_unique<QTcpSocket>();
    // A client that reads nothing for now: small buffers on its side.
    client->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 64 * 1024);
    // Once 64 KiB lie unread, Qt stops taking bytes from the system. Its buffers then fill up and
    // the server can no longer write.
    client->setReadBufferSize(64 * 1024);
    client->connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(client->waitForConnected(5000));
    QByteArray requests;
    for (int i = 0; i < 5; ++i)
        requests += "GET /big HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // The last request asks for the close that the reading loop below waits for.
    requests += "GET /small HTTP/1.1\r\nConnection: close\r\n\r\n";
    client->write(requests);
    // The first answer is on its way and stuck: the other requests wait
    // unread, without a file open for each.
    ASSERT_TRUE(qvtest::eventually([&] { return client->bytesAvailable() >= 64 * 1024; }));
    // With 64 KiB of the first answer here, a server that handled requests as they arrive would
    // already have counted more than one.
    EXPECT_EQ(handled, 1);

    // Zero means no limit, so the held-back answers can flow.
    client->setReadBufferSize(0);
    qint64 received = 0;
    ASSERT_TRUE(qvtest::eventually(
        [&] {
            received += client->readAll().size();
            // A closed socket can still hold unread bytes, so both conditions are needed before
            // the total is final.
            return client->state() == QAbstractSocket::UnconnectedState && client->bytesAvailable() == 0;
        },
        30'000));
    EXPECT_EQ(handled, 6);
    // Five bodies make 41,943,040 bytes. The response heads and the short answer come on top, so
    // the total must be strictly greater.
    EXPECT_GT(received, 5 * bigSize);
    EXPECT_EQ(playerGets(), 200);
}

} // namespace
