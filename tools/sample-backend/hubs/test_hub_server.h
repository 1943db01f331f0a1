#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocketProtocol>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QWebSocket;

// The server side of the SignalR JSON hub protocol for tests and the sample
// backend: negotiate, the WebSocket transport, the handshake, invocations with
// completions, pings and close. Everything can be scripted: frames sent as they
// are, records split over frames, pings held back, connections dropped,
// negotiate refused, invocations answered with results or errors.
//
// It is written from the protocol, not from our client, and the official
// JavaScript client is run against it, so it speaks the real protocol.

class TestHub;

// One client connection on the server side.
class TestHubConnection : public QObject
{
    Q_OBJECT

public:
    TestHubConnection(TestHub &hub, std::unique_ptr<QWebSocket> socket, QString connectionId);
    ~TestHubConnection() override;

    const QString &connectionId() const { return m_connectionId; }
    // The "Authorization" header of the WebSocket upgrade.
    const QByteArray &authorization() const { return m_authorization; }
    bool isOpen() const;
    bool handshakeDone() const { return m_handshakeDone; }

    // Records the client sent after the handshake (pings too), in order.
    const QList<QJsonObject> &received() const { return m_received; }
    int pingsReceived() const { return m_pingsReceived; }

    // Sends one text frame exactly as given (records must carry their 0x1E).
    void sendFrame(const QByteArray &frame);
    // Sends the records all in one frame.
    void sendRecords(const QList<QJsonObject> &records);
    void sendInvocation(const QString &target, const QJsonArray &arguments = {});
    void sendCompletion(const QString &invocationId, const QJsonValue &result);
    void sendCompletionError(const QString &invocationId, const QString &error);
    // A close message; the socket closes after it.
    void sendClose(const QString &error = {}, bool allowReconnect = false);
    // No keep-alive pings from now on (or again, with false).
    void setHoldPings(bool hold);
    // Drops the TCP connection without a WebSocket close.
    void drop();
    // A WebSocket close frame with `code`, then the socket closes.
    void closeSocket(
        QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal, const QString &reason = {});

    // One record with its separator.
    static QByteArray record(const QJsonObject &message);
    static QJsonObject invocation(const QString &target, const QJsonArray &arguments);

Q_SIGNALS:
    void handshakeCompleted();
    void recordReceived(const QJsonObject &record);
    void disconnected();

private:
    void onFrame(const QByteArray &frame);
    void onRecord(const QByteArray &record);
    void onHandshake(const QByteArray &record);
    void onInvocation(const QJsonObject &message);

    TestHub &m_hub;
    std::unique_ptr<QWebSocket> m_socket;
    QString m_connectionId;
    QByteArray m_authorization;
    QByteArray m_buffer;
    bool m_handshakeDone = false;
    QList<QJsonObject> m_received;
    int m_pingsReceived = 0;
    QTimer m_keepAlive;
};

// One hub endpoint, e.g. "/hubs/study/chat".
class TestHub : public QObject
{
    Q_OBJECT

public:
    // How the server answers one invocation that asked for a completion.
    struct Reply
    {
        enum class Kind { Result, Error, Empty, Hold };
        Kind kind = Kind::Empty;
        QJsonValue result;
        QString error;

        static Reply withResult(QJsonValue value);
        // The error text travels as given.
        static Reply withError(QString text);
        // What a hub that raised HubException(message) answers.
        static Reply hubException(const QString &method, const QString &message);
        // A completion with neither result nor error.
        static Reply empty();
        // No completion at all (the test may send one later).
        static Reply hold();
    };
    using Method = std::function<Reply(TestHubConnection &caller, const QJsonArray &arguments)>;

    // One negotiate request as the server saw it.
    struct Negotiation
    {
        QByteArray authorization;
        QString query;
    };

    // How the server answers one negotiate request.
    struct NegotiateAnswer
    {
        enum class Kind { Accept, Respond, Drop, Trickle };
        Kind kind = Kind::Accept;
        int status = 200;
        QByteArray body;
        std::chrono::milliseconds interval{0};

        static NegotiateAnswer accept();
        static NegotiateAnswer refuse(int status);
        static NegotiateAnswer error(const QString &text); // {"error": text}
        static NegotiateAnswer redirect(const QUrl &url, const std::optional<QString> &accessToken);
        static NegotiateAnswer raw(int status, QByteArray body);
        static NegotiateAnswer drop();
        // Status 200 and `body`, one byte every `interval`.
        static NegotiateAnswer trickle(QByteArray body, std::chrono::milliseconds interval);
    };

    // The answer to a negotiate request as a host server sends it back.
    struct HttpAnswer
    {
        bool drop = false;
        int status = 200;
        QByteArray body;
        // When set, the body goes out one byte per interval.
        std::chrono::milliseconds trickle{0};
    };

    explicit TestHub(QString path, QObject *parent = nullptr);

    const QString &path() const { return m_path; }

    // Registers a server method; an unknown method is answered the way an
    // ASP.NET Core hub answers a method it does not have.
    void onInvoke(const QString &method, Method handler);
    // Forgets a server method: from now on it is answered as unknown.
    void offInvoke(const QString &method);
    // Checks the bearer token of negotiate and of the upgrade; a refused
    // negotiate gets 401 and a refused upgrade is closed at once.
    void setTokenCheck(std::function<bool(const QString &token)> check);
    // Answers for the next negotiate requests, in order; then it accepts.
    void enqueueNegotiate(NegotiateAnswer answer);
    // The next handshakes are answered with these frames, in order, instead
    // of "{}" (an error, or extra records in the same frame).
    void enqueueHandshakeAnswer(QByteArray frame);
    // Keep-alive interval and hold for connections made from now on.
    void setKeepAliveInterval(std::chrono::milliseconds interval) { m_keepAlive = interval; }
    void setHoldPings(bool hold) { m_holdPings = hold; }

    const QList<Negotiation> &negotiations() const { return m_negotiations; }
    // Every connection that reached the socket, oldest first.
    QList<TestHubConnection *> connections() const;
    TestHubConnection *lastConnection() const;
    QList<TestHubConnection *> openConnections() const;
    // Calls `target` on every open connection.
    void broadcast(const QString &target, const QJsonArray &arguments = {});

    // For the server that hosts the hub: answer POST "<path>/negotiate".
    HttpAnswer negotiate(const QByteArray &authorization, const QString &query);
    // For the server that hosts the hub: whether to upgrade a WebSocket
    // request of <path>. 0 lets it through; otherwise the HTTP status to
    // refuse it with (401 for a refused token, 404 for an unknown "id").
    int checkUpgrade(const QByteArray &authorization, const QString &connectionToken);
    // For the server that hosts the hub: take a socket that checkUpgrade let
    // through.
    void accept(std::unique_ptr<QWebSocket> socket);

Q_SIGNALS:
    void connectionOpened(TestHubConnection *connection);
    void invoked(TestHubConnection *connection, const QString &method, const QJsonArray &arguments);

private:
    friend class TestHubConnection;
    bool tokenAccepted(const QByteArray &authorization) const;
    std::optional<QByteArray> takeHandshakeAnswer();
    Reply call(TestHubConnection &caller, const QString &method, const QJsonArray &arguments);

    QString m_path;
    QHash<QString, Method> m_methods;
    std::function<bool(const QString &)> m_tokenCheck;
    QList<NegotiateAnswer> m_negotiateQueue;
    QList<QByteArray> m_handshakeQueue;
    QHash<QString, QString> m_issuedTokens; // connection token -> connection id
    QHash<QString, QString> m_admitted; // let through by checkUpgrade, not yet accepted
    QList<QPointer<TestHubConnection>> m_connections;
    QList<Negotiation> m_negotiations;
    std::chrono::milliseconds m_keepAlive{15'000};
    bool m_holdPings = false;
    int m_nextConnection = 0;
};

// An HTTP server that hosts any number of TestHubs by path, on loopback
// unless told otherwise.
class TestHubServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    // Listens on `address` and `port` (0 takes a free one); throws
    // std::runtime_error when it cannot.
    explicit TestHubServer(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    ~TestHubServer() override;

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>", with the address listened on.
    QString baseUrl() const;
    // The hub at `path`, made on first use.
    TestHub &hub(const QString &path = QStringLiteral("/hub"));
    QUrl hubUrl(const QString &path = QStringLiteral("/hub")) const;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void onWebSocket();

    QHostAddress m_address;
    quint16 m_port = 0;
    int m_refusal = 404; // the status missingHandler answers with
    QHash<QString, TestHub *> m_hubs;
};
