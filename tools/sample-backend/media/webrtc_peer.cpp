#include "webrtc_peer.h"

#include "webrtc_answer.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

#include <stdexcept>

namespace qv::sample {

// One answered offer, until the resource is deleted.
struct WebrtcPeer::Session
{
    explicit Session(std::shared_ptr<std::atomic<qint64>> heard) : answer(std::move(heard)) { }

    WebrtcAnswer answer;
};

WebrtcPeer::WebrtcPeer(quint16 port, QObject *parent)
    : QAbstractHttpServer(parent), m_heard(std::make_shared<std::atomic<qint64>>(0))
{
    if (!WebrtcAnswer::initialise())
        throw std::runtime_error("webrtc peer: GStreamer did not start");
    m_port = listen(QHostAddress::LocalHost, port);
    if (m_port == 0)
        throw std::runtime_error("webrtc peer: could not listen on 127.0.0.1");
}

WebrtcPeer::~WebrtcPeer() = default;

QUrl WebrtcPeer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}

void WebrtcPeer::refuseOffers(const QString &path, int status, const QByteArray &body)
{
    m_refusals.insert(path, Scripted{status, body});
}

void WebrtcPeer::answerOffers(const QString &path)
{
    m_refusals.remove(path);
}

qint64 WebrtcPeer::heardBuffers() const
{
    return m_heard->load();
}

bool WebrtcPeer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path();
    const QString resources = QStringLiteral("/resources/");
    if (request.method() == QHttpServerRequest::Method::Delete && path.startsWith(resources)) {
        bool ok = false;
        const int id = path.mid(resources.size()).toInt(&ok);
        const auto found = ok ? m_sessions.find(id) : m_sessions.end();
        if (found == m_sessions.end())
            return false;
        m_sessions.erase(found);
        m_deleted.append(path);
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::Ok);
        return true;
    }
    if (request.method() != QHttpServerRequest::Method::Post)
        return false;
    ++m_offers[path];
    Q_EMIT offerReceived(path);
    if (m_refusals.contains(path)) {
        const Scripted scripted = m_refusals.value(path);
        makeResponder(request, socket)
            .write(
                scripted.body, "text/plain", static_cast<QHttpServerResponder::StatusCode>(scripted.status));
        return true;
    }
    if (!request.value("content-type").startsWith("application/sdp")) {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::UnsupportedMediaType);
        return true;
    }
    auto session = std::make_unique<Session>(m_heard);
    const QByteArray answer = session->answer.answer(request.body());
    if (answer.isEmpty()) {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::BadRequest);
        return true;
    }
    const int id = m_nextId++;
    m_sessions.emplace(id, std::move(session));
    makeResponder(request, socket)
        .write(answer,
            {{"Content-Type", "application/sdp"}, {"Location", resources.toUtf8() + QByteArray::number(id)}},
            QHttpServerResponder::StatusCode::Created);
    return true;
}

void WebrtcPeer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

} // namespace qv::sample
