#pragma once

#include "signalr/hub_protocol.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QWebSocket;

namespace qv {

// One WebSocket life of a hub connection: opening with the token in the
// upgrade's "Authorization" header, the handshake, record framing, the
// keep-alive ping and the server time-out. It never reconnects; its owner
// builds a new one for every attempt.
class HubTransport : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        // A ping goes out after this long without sending anything.
        std::chrono::milliseconds keepAliveInterval{15'000};
        // The connection counts as lost after this long without receiving.
        std::chrono::milliseconds serverTimeout{30'000};
        // Opening the socket and the handshake together must end within this.
        std::chrono::milliseconds handshakeTimeout{15'000};
        // The longest record, and the longest WebSocket message, taken in.
        qsizetype maxRecordSize = hubDefaultMaxRecordSize;
    };

    explicit HubTransport(Limits limits, QObject *parent = nullptr);
    ~HubTransport() override;

    // Opens the socket and sends the handshake; ends in `opened` or `failed`.
    void open(const QUrl &url, const QString &token);
    // Queues one record (with its separator). False when not open.
    bool send(const QByteArray &record);
    // Says goodbye to the server and closes; `closed` follows once the socket
    // is down. No other signal comes after this call.
    void close();

Q_SIGNALS:
    // The server accepted the handshake. Records that came in the same frame
    // follow as `messageReceived` after this signal.
    void opened();
    // Opening or the handshake failed.
    void failed(const QString &error);
    // An open transport ended on its own: socket closed, server time-out,
    // a malformed or oversized record or the server's close message. The
    // error is empty for a clean close (a close frame with code 1000).
    void lost(const QString &error, bool allowReconnect);
    void messageReceived(const qv::HubMessage &message);
    void closed();

private:
    enum class Phase { Idle, Opening, Handshaking, Open, Closing, Done };

    void onConnected();
    void onDisconnected();
    void onFrame(QByteArrayView frame);
    // Ends the transport without a goodbye and reports why.
    void end(const QString &error, bool allowReconnect);
    void finishClosing();
    void releaseSocket();

    Limits m_limits;
    Phase m_phase = Phase::Idle;
    // A close frame came before the socket went down (Qt reports code 1000
    // for a dropped link too, so the code alone does not tell).
    bool m_closeFrameReceived = false;
    QPointer<QWebSocket> m_socket;
    HubRecordReader m_reader;
    QTimer m_keepAlive;
    QTimer m_serverTimeout;
    QTimer m_deadline; // handshake, then closing
};

} // namespace qv
