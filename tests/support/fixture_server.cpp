/*
 * Plays an HTTP/1.1 server on the loopback address by writing bytes straight to the socket, which
 * is what lets it stall, cut off or misstate an answer. Each request is first copied into the
 * recorded list, then an answer is chosen from the queue, the handler or a 404, and send() turns
 * its kind into bytes. The static builders only fill in an Answer; nothing is written until a
 * request arrives. Requests are handled from the Qt event loop, so a test must keep one running
 * while it waits.
 */
#include "fixture_server.h"

#include "hostile_writer.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <stdexcept>

QByteArray FixtureServer::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Tells a header sent with an empty value from one not sent at all, which header() answers alike.
bool FixtureServer::Request::hasHeader(const QByteArray &name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QJsonObject FixtureServer::Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

FixtureServer::Answer FixtureServer::Answer::json(const QJsonObject &object, int status)
{
    return raw(
        status, QJsonDocument(object).toJson(QJsonDocument::Compact), {{"content-type", "application/json"}});
}

FixtureServer::Answer FixtureServer::Answer::data(const QJsonObject &data)
{
    return json(QJsonObject{{QStringLiteral("data"), data}});
}

FixtureServer::Answer FixtureServer::Answer::graphqlError(
    const QString &message, const QJsonObject &extensions, int status)
{
    QJsonObject error{{QStringLiteral("message"), message}};
    // Without extensions the member is left out altogether, not sent as an empty object.
    if (!extensions.isEmpty())
        error.insert(QStringLiteral("extensions"), extensions);
    return json(QJsonObject{{QStringLiteral("errors"), QJsonArray{error}}}, status);
}

FixtureServer::Answer FixtureServer::Answer::businessError(const QString &message, const QString &path)
{
    const QJsonObject error{{QStringLiteral("message"), message}, {QStringLiteral("path"), QJsonArray{path}}};
    return json(QJsonObject{
        {QStringLiteral("errors"), QJsonArray{error}}, {QStringLiteral("data"), QJsonValue::Null}});
}

// The kind stays Respond. `headers` should not hold a content-length, since send() adds one from
// the body.
FixtureServer::Answer FixtureServer::Answer::raw(int status, QByteArray body, Headers headers)
{
    Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.headers = std::move(headers);
    return answer;
}

FixtureServer::Answer FixtureServer::Answer::stall()
{
    Answer answer;
    answer.kind = Kind::Stall;
    return answer;
}

FixtureServer::Answer FixtureServer::Answer::stallMidBody(QByteArray body)
{
    Answer answer = raw(200, std::move(body), {{"content-type", "application/json"}});
    answer.kind = Kind::StallMidBody;
    return answer;
}

// The length is independent of `start`: announce(1000, "abc") promises 1000 bytes and sends 3,
// leaving the client waiting for 997.
FixtureServer::Answer FixtureServer::Answer::announce(qint64 length, QByteArray start)
{
    Answer answer;
    answer.kind = Kind::Announce;
    answer.announced = length;
    answer.body = std::move(start);
    return answer;
}

FixtureServer::Answer FixtureServer::Answer::close()
{
    Answer answer;
    answer.kind = Kind::Close;
    return answer;
}

FixtureServer::Answer FixtureServer::Answer::trickle(QByteArray body, std::chrono::milliseconds interval)
{
    Answer answer = raw(200, std::move(body), {{"content-type", "application/json"}});
    answer.kind = Kind::Trickle;
    answer.interval = interval;
    return answer;
}

FixtureServer::Answer FixtureServer::Answer::endless(QByteArray chunk)
{
    Answer answer = raw(200, std::move(chunk), {{"content-type", "application/json"}});
    answer.kind = Kind::Endless;
    return answer;
}

// Appends to a copy, so the original is unchanged and an existing header of that name stays beside
// the new one.
FixtureServer::Answer FixtureServer::Answer::withHeader(QByteArray name, QByteArray value) const
{
    Answer copy = *this;
    copy.headers.append({std::move(name), std::move(value)});
    return copy;
}

FixtureServer::FixtureServer()
{
    // Port 0 lets the system pick a free port, so servers running side by side do not collide;
    // listen() returns the port, or 0 on failure.
    m_port = listen(QHostAddress::LocalHost, 0);
    if (m_port == 0)
        throw std::runtime_error("fixture server could not listen on 127.0.0.1");
}

FixtureServer::FixtureServer(const QSslConfiguration &tls) : m_tls(true)
{
    // Must come before listen(), or the server would start without TLS.
    sslSetup(tls);
    m_port = listen(QHostAddress::LocalHost, 0);
    if (m_port == 0)
        throw std::runtime_error("fixture server could not listen on 127.0.0.1");
}

FixtureServer::~FixtureServer() = default;

QString FixtureServer::baseUrl() const
{
    return (m_tls ? QStringLiteral("https://127.0.0.1:%1") : QStringLiteral("http://127.0.0.1:%1"))
        .arg(m_port);
}

void FixtureServer::enqueue(Answer answer)
{
    m_queue.append(std::move(answer));
}

void FixtureServer::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

bool FixtureServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    Request recorded;
    // The enum's key is in mixed case, so "Get" is recorded as "GET".
    recorded.method
        = QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method())))
              .toUpper();
    recorded.path = request.url().path();
    recorded.query = request.query();
    recorded.headers = request.headers();
    recorded.body = request.body();
    // Recorded before an answer is chosen, so requests that are stalled or dropped are listed too.
    m_requests.append(recorded);

    Answer answer;
    // A queued answer serves one request and goes ahead of the handler: with one queued, the first
    // request takes it and the second reaches the handler.
    if (!m_queue.isEmpty())
        answer = m_queue.takeFirst();
    else if (m_handler)
        answer = m_handler(recorded);
    else
        answer = Answer::raw(404, "no answer scripted");

    if (answer.delay.count() > 0) {
        // The socket is the timer's context, so a client that leaves during the delay cancels the
        // answer. The answer was already chosen, so delays do not change which request gets which.
        QTimer::singleShot(answer.delay, socket, [this, socket = QPointer<QTcpSocket>(socket), answer] {
            if (socket)
                send(socket, answer);
        });
    } else {
        send(socket, answer);
    }
    // True even when nothing was written; false would make the base class call missingHandler().
    return true;
}

void FixtureServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    send(socket, Answer::raw(404, "no handler"));
}

void FixtureServer::send(QTcpSocket *socket, const Answer &answer)
{
    switch (answer.kind) {
    case Answer::Kind::Stall:
        return;
    case Answer::Kind::Close:
        socket->abort();
        return;
    case Answer::Kind::Respond:
    case Answer::Kind::StallMidBody:
    case Answer::Kind::Trickle:
    case Answer::Kind::Endless:
    case Answer::Kind::Announce:
        break;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Scripted\r\n";
    for (const auto &[name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    // A chunked body has no length, so this kind leaves before content-length is added.
    if (answer.kind == Answer::Kind::Endless) {
        qvtest::writeEndlessly(socket, head + "transfer-encoding: chunked\r\n\r\n", answer.body);
        return;
    }
    const qint64 length = answer.kind == Answer::Kind::Announce ? answer.announced : answer.body.size();
    head += "content-length: " + QByteArray::number(length) + "\r\n\r\n";
    socket->write(head);
    // The head has announced the full size: of a 7-byte body, 3 bytes are sent.
    if (answer.kind == Answer::Kind::StallMidBody)
        socket->write(answer.body.left(answer.body.size() / 2));
    else if (answer.kind == Answer::Kind::Trickle)
        qvtest::writeSlowly(socket, answer.body, answer.interval);
    else
        socket->write(answer.body);
}
