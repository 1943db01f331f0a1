/*
 * Runs one hub connection over a WebSocket as a state machine in m_phase: Idle, Opening,
 * Handshaking, Open, then Done, reached directly or through Closing. Socket signals and three
 * single-shot timers move it on. Incoming frames pass through the record reader; the first record
 * is taken as the handshake answer, later ones as hub messages. Failures go through end() and a
 * requested close through finishClosing(). Both set the phase first, then release the socket and
 * emit their signal last, so late callbacks find a phase they ignore.
 */
#include "signalr/hub_transport.h"

#include "signalr/hub_exception.h"
#include "signalr/hub_logging.h"

#include <QNetworkRequest>
#include <QWebSocket>

namespace qv {

HubTransport::HubTransport(Limits limits, QObject *parent)
    : QObject(parent), m_limits(limits), m_reader(limits.maxRecordSize)
{
    m_keepAlive.setSingleShot(true);
    m_keepAlive.setInterval(m_limits.keepAliveInterval);
    // Pings repeat although the timer is single-shot, because send() starts it again after each
    // record it writes.
    connect(&m_keepAlive, &QTimer::timeout, this, [this] { send(hubPingRecord()); });

    m_serverTimeout.setSingleShot(true);
    m_serverTimeout.setInterval(m_limits.serverTimeout);
    connect(&m_serverTimeout, &QTimer::timeout, this, [this] {
        end(QStringLiteral("Server timeout elapsed without receiving a message from the server."), true);
    });

    m_deadline.setSingleShot(true);
    m_deadline.setInterval(m_limits.handshakeTimeout);
    // One timer guards two waits, and the phase at expiry tells which. A peer that never finishes
    // the closing exchange still leads to closed().
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_phase == Phase::Closing)
            finishClosing();
        else
            end(QStringLiteral("The server did not complete the handshake in time."), true);
    });
}

HubTransport::~HubTransport()
{
    // Done here rather than left to the parent-child cleanup, which runs after the members are
    // gone: a socket signal must not reach a half-destroyed transport.
    releaseSocket();
}

void HubTransport::open(const QUrl &url, const QString &token)
{
    Q_ASSERT(m_phase == Phase::Idle);
    m_phase = Phase::Opening;
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // Past these the socket closes with 1009 instead of growing without end.
    m_socket->setMaxAllowedIncomingMessageSize(quint64(m_limits.maxRecordSize));
    m_socket->setMaxAllowedIncomingFrameSize(quint64(m_limits.maxRecordSize));
    connect(m_socket, &QWebSocket::connected, this, &HubTransport::onConnected);
    // Emitted when a close frame arrives (and when the socket itself closes
    // with a code, e.g. for an oversized message), never for a dropped link.
    connect(m_socket, &QWebSocket::aboutToClose, this, [this] { m_closeFrameReceived = true; });
    connect(m_socket, &QWebSocket::disconnected, this, &HubTransport::onDisconnected);
    // Text becomes UTF-8 so that both kinds of message reach the one byte-based reader. The
    // temporary array lives until onFrame() returns, which keeps the view valid.
    connect(m_socket, &QWebSocket::textMessageReceived, this,
        [this](const QString &frame) { onFrame(frame.toUtf8()); });
    connect(m_socket, &QWebSocket::binaryMessageReceived, this,
        [this](const QByteArray &frame) { onFrame(frame); });

    QNetworkRequest request(url);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // Started before the socket opens and stopped once the handshake is accepted, so one interval
    // covers both steps.
    m_deadline.start();
    qCDebug(lcHub) << "opening the WebSocket to" << url.path();
    m_socket->open(request);
}

bool HubTransport::send(const QByteArray &record)
{
    if (m_phase != Phase::Open || !m_socket)
        return false;
    m_socket->sendTextMessage(QString::fromUtf8(record));
    // Any record pushes the next ping back by a full interval: with 15 s, a record sent at 10 s
    // moves the ping from 15 s to 25 s.
    m_keepAlive.start();
    return true;
}

void HubTransport::close()
{
    // After failed() or lost() the phase is Done, so a close() then emits nothing, not even
    // closed().
    if (m_phase == Phase::Closing || m_phase == Phase::Done)
        return;
    const bool connected = m_phase == Phase::Handshaking || m_phase == Phase::Open;
    if (m_phase == Phase::Open)
        m_socket->sendTextMessage(QString::fromUtf8(hubCloseRecord()));
    m_phase = Phase::Closing;
    m_keepAlive.stop();
    m_serverTimeout.stop();
    // While Idle or Opening there is no connection to close politely, so the socket is dropped and
    // closed() is emitted before this call returns.
    if (!connected || !m_socket) {
        finishClosing();
        return;
    }
    m_deadline.start();
    m_socket->close(QWebSocketProtocol::CloseCodeNormal);
}

void HubTransport::onConnected()
{
    if (m_phase != Phase::Opening)
        return;
    m_phase = Phase::Handshaking;
    // Written straight to the socket, since send() refuses records until the phase is Open.
    m_socket->sendTextMessage(QString::fromUtf8(hubHandshakeRequest()));
}

void HubTransport::onDisconnected()
{
    if (m_phase == Phase::Closing) {
        finishClosing();
        return;
    }
    if (m_phase == Phase::Done || m_phase == Phase::Idle)
        return;
    if (m_phase == Phase::Opening) {
        end(m_socket->errorString(), true);
        return;
    }
    // As the reference clients do: a close frame with 1000 is a clean close,
    // a link that went down without a close frame is 1006.
    const int code = m_closeFrameReceived ? int(m_socket->closeCode())
                                          : int(QWebSocketProtocol::CloseCodeAbnormalDisconnection);
    const QString reason = m_closeFrameReceived ? m_socket->closeReason() : QString();
    QString error;
    // In the Open phase code 1000 leaves the error empty, which lost() reports as a clean close.
    // During the handshake the same code is still a failure and gets its own text.
    if (code != QWebSocketProtocol::CloseCodeNormal) {
        error = QStringLiteral("WebSocket closed with status code: %1 (%2).")
                    .arg(code)
                    .arg(reason.isEmpty() ? QStringLiteral("no reason given") : reason);
    } else if (m_phase == Phase::Handshaking) {
        error
            = QStringLiteral("The underlying connection was closed before the hub handshake could complete.");
    }
    end(error, true);
}

void HubTransport::onFrame(QByteArrayView frame)
{
    if (m_phase != Phase::Handshaking && m_phase != Phase::Open)
        return;
    // Any frame counts as a sign of life, even a ping or part of a record. Before Open, m_deadline
    // keeps watch instead.
    if (m_phase == Phase::Open)
        m_serverTimeout.start();

    QList<QByteArray> records;
    try {
        // When feed() throws, none of this frame's records are delivered, including complete ones
        // ahead of the oversized one.
        records = m_reader.feed(frame);
    } catch (const HubException &error) {
        end(error.message(), true);
        return;
    }
    // A slot may close or delete this transport during an emit, so after each one the guard is
    // tested before any member is touched. The records are local and outlive the object.
    QPointer<HubTransport> self(this);
    for (const QByteArray &record : records) {
        if (m_phase == Phase::Handshaking) {
            std::optional<QString> refused;
            try {
                refused = parseHubHandshakeResponse(record);
            } catch (const HubException &error) {
                end(error.message(), true);
                return;
            }
            if (refused) {
                end(QStringLiteral("Server returned handshake error: ") + *refused, true);
                return;
            }
            // Set before opened() is emitted so that a slot can call send() at once.
            m_phase = Phase::Open;
            m_deadline.stop();
            m_serverTimeout.start();
            m_keepAlive.start();
            Q_EMIT opened();
            if (!self || m_phase != Phase::Open)
                return;
            continue;
        }

        HubMessage message;
        try {
            message = parseHubMessage(record);
        } catch (const HubException &error) {
            end(error.message(), true);
            return;
        }
        if (message.is(HubMessageType::Ping))
            continue;
        if (message.is(HubMessageType::Close)) {
            // Only here does the server decide about reconnecting; the other calls of end() pass
            // true.
            end(message.error ? QStringLiteral("Server returned an error on close: ") + *message.error
                              : QString(),
                message.allowReconnect);
            return;
        }
        Q_EMIT messageReceived(message);
        if (!self || m_phase != Phase::Open)
            return;
    }
}

void HubTransport::end(const QString &error, bool allowReconnect)
{
    // The old phase is kept because it picks the signal: lost() from Open, failed() before it.
    const Phase phase = m_phase;
    if (phase == Phase::Done || phase == Phase::Closing || phase == Phase::Idle)
        return;
    m_phase = Phase::Done;
    m_keepAlive.stop();
    m_serverTimeout.stop();
    m_deadline.stop();
    releaseSocket();
    qCDebug(lcHub) << "transport ended:" << error;
    if (phase == Phase::Open)
        Q_EMIT lost(error, allowReconnect);
    else
        Q_EMIT failed(error);
}

void HubTransport::finishClosing()
{
    if (m_phase != Phase::Closing)
        return;
    m_phase = Phase::Done;
    m_deadline.stop();
    releaseSocket();
    Q_EMIT closed();
}

void HubTransport::releaseSocket()
{
    if (!m_socket)
        return;
    QWebSocket *socket = m_socket;
    m_socket = nullptr;
    // Disconnecting comes before abort(), which can emit disconnected at once and would re-enter
    // onDisconnected(). Deletion is deferred because this may run inside one of the socket's own
    // signals.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

} // namespace qv
