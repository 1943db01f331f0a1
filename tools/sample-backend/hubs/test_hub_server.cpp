/*
 * A scriptable SignalR server that speaks the JSON protocol over WebSockets. TestHubServer finds
 * the hub by path; the hub's negotiate issues a connection token, checkUpgrade spends it, and
 * `accept` turns the finished socket into a TestHubConnection. The connection splits frames into
 * records, completes the handshake, then passes invocations to TestHub::call and sends the
 * handler's Reply back as a completion. Queued negotiate and handshake answers take the place of
 * the normal ones, so failures can be staged. Negotiate, upgrade and handshake have to happen in
 * that order.
 */
#include "test_hub_server.h"

#include "hostile_writer.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QUuid>
#include <QWebSocket>

#include <stdexcept>

namespace {

// SignalR's JSON protocol ends each record with this byte. JSON writes control characters inside
// strings as escapes, so the byte cannot turn up within a record.
constexpr char separator = '\x1e';

QString bearerToken(const QByteArray &authorization)
{
    if (!authorization.startsWith("Bearer "))
        return {};
    return QString::fromUtf8(authorization.mid(7));
}

} // namespace

// ---- TestHubConnection ----

TestHubConnection::TestHubConnection(TestHub &hub, std::unique_ptr<QWebSocket> socket, QString connectionId)
    : QObject(&hub), m_hub(hub), m_socket(std::move(socket)), m_connectionId(std::move(connectionId))
{
    m_authorization = m_socket->request().rawHeader("Authorization");
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this,
        [this](const QString &frame) { onFrame(frame.toUtf8()); });
    connect(m_socket.get(), &QWebSocket::binaryMessageReceived, this, &TestHubConnection::onFrame);
    connect(m_socket.get(), &QWebSocket::disconnected, this, [this] {
        m_keepAlive.stop();
        Q_EMIT disconnected();
    });
    // The interval is read from the hub once, here; the timer does not run until the handshake is
    // done. Type 6 is SignalR's ping.
    m_keepAlive.setInterval(m_hub.m_keepAlive);
    connect(&m_keepAlive, &QTimer::timeout, this, [this] {
        sendFrame(record({{QStringLiteral("type"), 6}}));
    });
}

TestHubConnection::~TestHubConnection()
{
    if (m_socket) {
        // Cuts the socket's signals first; otherwise abort could run the disconnected slot and
        // emit from an object already being destroyed.
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

bool TestHubConnection::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

QByteArray TestHubConnection::record(const QJsonObject &message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + separator;
}

QJsonObject TestHubConnection::invocation(const QString &target, const QJsonArray &arguments)
{
    return {{QStringLiteral("type"), 1}, {QStringLiteral("target"), target},
        {QStringLiteral("arguments"), arguments}};
}

// A frame for a socket that is no longer connected is dropped without a word, so senders need no
// check of their own.
void TestHubConnection::sendFrame(const QByteArray &frame)
{
    if (isOpen())
        m_socket->sendTextMessage(QString::fromUtf8(frame));
}

void TestHubConnection::sendRecords(const QList<QJsonObject> &records)
{
    QByteArray frame;
    for (const QJsonObject &message : records)
        frame += record(message);
    sendFrame(frame);
}

void TestHubConnection::sendInvocation(const QString &target, const QJsonArray &arguments)
{
    sendRecords({invocation(target, arguments)});
}

// An undefined result leaves "result" out, the form for a method that returns nothing; a JSON null
// is kept as "result": null.
void TestHubConnection::sendCompletion(const QString &invocationId, const QJsonValue &result)
{
    QJsonObject message{{QStringLiteral("type"), 3}, {QStringLiteral("invocationId"), invocationId}};
    if (!result.isUndefined())
        message.insert(QStringLiteral("result"), result);
    sendRecords({message});
}

void TestHubConnection::sendCompletionError(const QString &invocationId, const QString &error)
{
    sendRecords({{{QStringLiteral("type"), 3}, {QStringLiteral("invocationId"), invocationId},
        {QStringLiteral("error"), error}}});
}

void TestHubConnection::sendClose(const QString &error, bool allowReconnect)
{
    QJsonObject message{{QStringLiteral("type"), 7}};
    if (!error.isEmpty())
        message.insert(QStringLiteral("error"), error);
    if (allowReconnect)
        message.insert(QStringLiteral("allowReconnect"), true);
    // The record has to go before the socket starts closing, as sendFrame discards whatever comes
    // after that.
    sendRecords({message});
    closeSocket();
}

// Releasing pings before the handshake starts nothing; onHandshake starts the timer then, unless
// the hub holds pings.
void TestHubConnection::setHoldPings(bool hold)
{
    if (hold)
        m_keepAlive.stop();
    else if (m_handshakeDone && isOpen())
        m_keepAlive.start();
}

// abort ends the connection with neither a close record nor the WebSocket closing handshake that
// closeSocket goes through.
void TestHubConnection::drop()
{
    m_keepAlive.stop();
    if (m_socket)
        m_socket->abort();
}

void TestHubConnection::closeSocket(QWebSocketProtocol::CloseCode code, const QString &reason)
{
    m_keepAlive.stop();
    if (m_socket)
        m_socket->close(code, reason);
}

// A frame may hold part of a record or several records. If '{"type":6' arrives first and '}' with
// the separator next, the first call only fills the buffer and the second handles one record. Each
// record leaves the buffer, separator included, before it is handled.
void TestHubConnection::onFrame(const QByteArray &frame)
{
    m_buffer += frame;
    qsizetype end;
    while ((end = m_buffer.indexOf(separator)) >= 0) {
        const QByteArray one = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        onRecord(one);
        // A record can close the socket; those behind it are then left unhandled.
        if (!isOpen())
            return;
    }
}

void TestHubConnection::onRecord(const QByteArray &bytes)
{
    if (!m_handshakeDone) {
        onHandshake(bytes);
        return;
    }
    // Bytes that are not a JSON object become an empty object, whose type reads as 0: it is
    // recorded and announced, then ignored. Of SignalR's types, 1 is an invocation, 6 a ping and 7
    // a close.
    const QJsonObject message = QJsonDocument::fromJson(bytes).object();
    m_received.append(message);
    Q_EMIT recordReceived(message);
    switch (message.value(QStringLiteral("type")).toInt()) {
    case 1:
        onInvocation(message);
        break;
    case 6:
        ++m_pingsReceived;
        break;
    case 7:
        closeSocket();
        break;
    default:
        break;
    }
}

void TestHubConnection::onHandshake(const QByteArray &bytes)
{
    const QJsonObject request = QJsonDocument::fromJson(bytes).object();
    // A scripted answer goes out exactly as queued, with no separator added and no look at the
    // requested protocol. The handshake then counts as done even when the answer holds an error.
    if (const auto scripted = m_hub.takeHandshakeAnswer()) {
        m_handshakeDone = true;
        sendFrame(*scripted);
    } else if (request.value(QStringLiteral("protocol")).toString() != u"json"
        || request.value(QStringLiteral("version")).toInt() != 1) {
        sendRecords({{{QStringLiteral("error"),
            QStringLiteral("The protocol '%1' version %2 is not supported.")
                .arg(request.value(QStringLiteral("protocol")).toString())
                .arg(request.value(QStringLiteral("version")).toInt())}}});
        closeSocket();
        return;
    } else {
        m_handshakeDone = true;
        sendRecords({QJsonObject{}});
    }
    if (!m_hub.m_holdPings)
        m_keepAlive.start();
    // Announced only after the handshake answer has been sent, so whatever a slot sends follows
    // it.
    Q_EMIT handshakeCompleted();
    Q_EMIT m_hub.connectionOpened(this);
}

void TestHubConnection::onInvocation(const QJsonObject &message)
{
    const QString method = message.value(QStringLiteral("target")).toString();
    const QJsonArray arguments = message.value(QStringLiteral("arguments")).toArray();
    const QString invocationId = message.value(QStringLiteral("invocationId")).toString();
    const QPointer<TestHubConnection> self(this);
    const TestHub::Reply reply = m_hub.call(*this, method, arguments);
    // Without an invocation id the client waits for no completion, so the handler has run but its
    // reply is discarded.
    if (!self || invocationId.isEmpty())
        return;
    switch (reply.kind) {
    case TestHub::Reply::Kind::Result:
        sendCompletion(invocationId, reply.result);
        break;
    case TestHub::Reply::Kind::Error:
        sendCompletionError(invocationId, reply.error);
        break;
    case TestHub::Reply::Kind::Empty:
        sendCompletion(invocationId, QJsonValue(QJsonValue::Undefined));
        break;
    case TestHub::Reply::Kind::Hold:
        break;
    }
}

// ---- TestHub ----

TestHub::Reply TestHub::Reply::withResult(QJsonValue value)
{
    Reply reply;
    reply.kind = Kind::Result;
    reply.result = std::move(value);
    return reply;
}

TestHub::Reply TestHub::Reply::withError(QString text)
{
    Reply reply;
    reply.kind = Kind::Error;
    reply.error = std::move(text);
    return reply;
}

// Both values go into one arg() call, which fills the placeholders in a single pass, so a "%2"
// inside the method name is left alone. "Join" and "Closed" give "An unexpected error occurred
// invoking 'Join' on the server. HubException: Closed".
TestHub::Reply TestHub::Reply::hubException(const QString &method, const QString &message)
{
    return withError(
        QStringLiteral("An unexpected error occurred invoking '%1' on the server. HubException: %2")
            .arg(method, message));
}

TestHub::Reply TestHub::Reply::empty()
{
    return {};
}

TestHub::Reply TestHub::Reply::hold()
{
    Reply reply;
    reply.kind = Kind::Hold;
    return reply;
}

TestHub::NegotiateAnswer TestHub::NegotiateAnswer::accept()
{
    return {};
}

TestHub::NegotiateAnswer TestHub::NegotiateAnswer::refuse(int status)
{
    return raw(status, QByteArray());
}

TestHub::NegotiateAnswer TestHub::NegotiateAnswer::error(const QString &text)
{
    return raw(
        200, QJsonDocument(QJsonObject{{QStringLiteral("error"), text}}).toJson(QJsonDocument::Compact));
}

TestHub::NegotiateAnswer TestHub::NegotiateAnswer::redirect(
    const QUrl &url, const std::optional<QString> &accessToken)
{
    QJsonObject body{{QStringLiteral("url"), url.toString()}};
    if (accessToken)
        body.insert(QStringLiteral("accessToken"), *accessToken);
    return raw(200, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

TestHub::NegotiateAnswer TestHub::NegotiateAnswer::raw(int status, QByteArray body)
{
    NegotiateAnswer answer;
    answer.kind = Kind::Respond;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

TestHub::NegotiateAnswer TestHub::NegotiateAnswer::drop()
{
    NegotiateAnswer answer;
    answer.kind = Kind::Drop;
    return answer;
}

// Starts from an ordinary 200 answer and changes only its kind and pace. The interval must be
// above zero, because handleRequest recognises a trickled answer by it.
TestHub::NegotiateAnswer TestHub::NegotiateAnswer::trickle(
    QByteArray body, std::chrono::milliseconds interval)
{
    NegotiateAnswer answer = raw(200, std::move(body));
    answer.kind = Kind::Trickle;
    answer.interval = interval;
    return answer;
}

TestHub::TestHub(QString path, QObject *parent) : QObject(parent), m_path(std::move(path)) { }

void TestHub::onInvoke(const QString &method, Method handler)
{
    m_methods.insert(method, std::move(handler));
}

void TestHub::offInvoke(const QString &method)
{
    m_methods.remove(method);
}

void TestHub::setTokenCheck(std::function<bool(const QString &)> check)
{
    m_tokenCheck = std::move(check);
}

// Each queued answer serves one negotiate, in the order queued; once the queue is empty the hub
// answers as usual.
void TestHub::enqueueNegotiate(NegotiateAnswer answer)
{
    m_negotiateQueue.append(std::move(answer));
}

void TestHub::enqueueHandshakeAnswer(QByteArray frame)
{
    m_handshakeQueue.append(std::move(frame));
}

QList<TestHubConnection *> TestHub::connections() const
{
    QList<TestHubConnection *> all;
    for (const auto &connection : m_connections) {
        if (connection)
            all.append(connection);
    }
    return all;
}

TestHubConnection *TestHub::lastConnection() const
{
    const auto all = connections();
    return all.isEmpty() ? nullptr : all.last();
}

// A client would take a push sent before the handshake answer for that answer, so connections
// still in the handshake are left out.
QList<TestHubConnection *> TestHub::openConnections() const
{
    QList<TestHubConnection *> open;
    for (TestHubConnection *connection : connections()) {
        if (connection->isOpen() && connection->handshakeDone())
            open.append(connection);
    }
    return open;
}

void TestHub::broadcast(const QString &target, const QJsonArray &arguments)
{
    for (TestHubConnection *connection : openConnections())
        connection->sendInvocation(target, arguments);
}

bool TestHub::tokenAccepted(const QByteArray &authorization) const
{
    return !m_tokenCheck || m_tokenCheck(bearerToken(authorization));
}

std::optional<QByteArray> TestHub::takeHandshakeAnswer()
{
    if (m_handshakeQueue.isEmpty())
        return std::nullopt;
    return m_handshakeQueue.takeFirst();
}

TestHub::Reply TestHub::call(TestHubConnection &caller, const QString &method, const QJsonArray &arguments)
{
    // Emitted before the lookup, so listeners see calls to unknown methods as well.
    Q_EMIT invoked(&caller, method, arguments);
    const auto found = m_methods.constFind(method);
    if (found == m_methods.constEnd()) {
        return Reply::withError(QStringLiteral(
            "Failed to invoke '%1' due to an error on the server. HubException: Method does not exist.")
                                    .arg(method));
    }
    return (*found)(caller, arguments);
}

TestHub::HttpAnswer TestHub::negotiate(const QByteArray &authorization, const QString &query)
{
    m_negotiations.append({authorization, query});
    // A queued answer is used before the token is looked at, so a scripted redirect or refusal is
    // given to any caller. The request is kept in m_negotiations either way.
    NegotiateAnswer scripted
        = m_negotiateQueue.isEmpty() ? NegotiateAnswer::accept() : m_negotiateQueue.takeFirst();
    if (scripted.kind == NegotiateAnswer::Kind::Drop)
        return {true, 0, {}};
    if (scripted.kind == NegotiateAnswer::Kind::Respond)
        return {false, scripted.status, scripted.body};
    if (scripted.kind == NegotiateAnswer::Kind::Trickle)
        return {false, scripted.status, scripted.body, scripted.interval};
    if (!tokenAccepted(authorization))
        return {false, 401, {}};

    const QString connectionId = QStringLiteral("connection-%1").arg(++m_nextConnection);
    // The token, not the readable id, is what the client must present at the upgrade; its 32 hex
    // digits need no escaping in the query.
    const QString connectionToken = QUuid::createUuid().toString(QUuid::Id128);
    m_issuedTokens.insert(connectionToken, connectionId);
    const QJsonObject body{{QStringLiteral("negotiateVersion"), 1},
        {QStringLiteral("connectionId"), connectionId}, {QStringLiteral("connectionToken"), connectionToken},
        {QStringLiteral("availableTransports"),
            QJsonArray{QJsonObject{{QStringLiteral("transport"), QStringLiteral("WebSockets")},
                {QStringLiteral("transferFormats"),
                    QJsonArray{QStringLiteral("Text"), QStringLiteral("Binary")}}}}}};
    return {false, 200, QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

// Returns 0 to let the upgrade through, else the HTTP status to refuse it with. The bearer token
// is checked before the connection token is taken, so a 401 does not use the connection token up.
int TestHub::checkUpgrade(const QByteArray &authorization, const QString &connectionToken)
{
    if (!tokenAccepted(authorization))
        return 401;
    // A connection token is good for one socket only.
    const QString connectionId = m_issuedTokens.take(connectionToken);
    if (connectionId.isEmpty())
        return 404;
    // Kept until `accept` gets the finished socket and finds the connection id again by the token
    // in its URL.
    m_admitted.insert(connectionToken, connectionId);
    return 0;
}

void TestHub::accept(std::unique_ptr<QWebSocket> socket)
{
    const QString token
        = QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
    const QString connectionId = m_admitted.take(token);
    if (connectionId.isEmpty()) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        // The unique_ptr would destroy the socket on return, before the closing handshake is
        // through; released, it deletes itself once disconnected.
        QWebSocket *closing = socket.release();
        connect(closing, &QWebSocket::disconnected, closing, &QObject::deleteLater);
        return;
    }
    m_connections.append(new TestHubConnection(*this, std::move(socket), connectionId));
}

// ---- TestHubServer ----

TestHubServer::TestHubServer(const QHostAddress &address, quint16 port) : m_address(address)
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &TestHubServer::onWebSocket);
    // listen returns the port in use, so passing 0 leaves the port the system chose in m_port; a
    // returned 0 means failure.
    m_port = listen(address, port);
    if (m_port == 0) {
        throw std::runtime_error(QStringLiteral("hub server could not listen on %1 port %2")
                                     .arg(address.toString())
                                     .arg(port)
                                     .toStdString());
    }
}

TestHubServer::~TestHubServer()
{
    // Deleting a hub takes its connections with it, as they are its QObject children.
    qDeleteAll(m_hubs);
}

QString TestHubServer::baseUrl() const
{
    QString host = m_address.toString();
    if (m_address.protocol() == QAbstractSocket::IPv6Protocol)
        host = u'[' + host + u']';
    return QStringLiteral("http://%1:%2").arg(host).arg(m_port);
}

TestHub &TestHubServer::hub(const QString &path)
{
    // The reference is to the hash's own slot, so assigning to it stores the new hub.
    // handleRequest only looks hubs up, so a hub must be fetched here before requests for its path
    // can succeed.
    TestHub *&hub = m_hubs[path];
    if (!hub)
        hub = new TestHub(path);
    return *hub;
}

QUrl TestHubServer::hubUrl(const QString &path) const
{
    return QUrl(baseUrl() + path);
}

// Returning false makes the server call missingHandler, which sends m_refusal, so the status has
// to be set before each such return.
bool TestHubServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QString path = request.url().path();
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
        // Returning true lets the server upgrade the socket; a refusal goes
        // through missingHandler, which answers with m_refusal.
        TestHub *hub = m_hubs.value(path);
        m_refusal = hub ? hub->checkUpgrade(request.value("authorization"),
                        request.query().queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded))
                        : 404;
        return m_refusal == 0;
    }
    m_refusal = 404;
    if (request.method() != QHttpServerRequest::Method::Post || !path.endsWith(u"/negotiate"))
        return false;
    // "/hubs/study/chat/negotiate" loses its last 10 characters and becomes "/hubs/study/chat",
    // the key its hub is stored under.
    path.chop(int(qstrlen("/negotiate")));
    TestHub *hub = m_hubs.value(path);
    if (!hub)
        return false;
    const TestHub::HttpAnswer answer = hub->negotiate(request.value("authorization"), request.url().query());
    if (answer.drop) {
        // Returning true after this marks the request as handled, which keeps missingHandler from
        // answering on the aborted socket.
        socket->abort();
        return true;
    }
    if (answer.trickle.count() > 0) {
        // The head announces the full length at once, so the client goes on waiting for the rest:
        // 300 bytes at 100 ms each take about 30 seconds.
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status)
            + " Scripted\r\ncontent-type: application/json\r\ncontent-length: "
            + QByteArray::number(answer.body.size()) + "\r\n\r\n");
        qvtest::writeSlowly(socket, answer.body, answer.trickle);
        return true;
    }
    makeResponder(request, socket)
        .write(answer.body, "application/json", static_cast<QHttpServerResponder::StatusCode>(answer.status));
    return true;
}

void TestHubServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(static_cast<QHttpServerResponder::StatusCode>(m_refusal));
}

void TestHubServer::onWebSocket()
{
    // Empties the queue, since more than one upgraded socket may be waiting.
    while (hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
        TestHub *hub = m_hubs.value(socket->requestUrl().path());
        if (!hub) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Not Found"));
            QWebSocket *closing = socket.release();
            connect(closing, &QWebSocket::disconnected, closing, &QObject::deleteLater);
            continue;
        }
        hub->accept(std::move(socket));
    }
}
