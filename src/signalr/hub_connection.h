#pragma once

#include "signalr/hub_exception.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace qv {

class HubCompletion;
class HubTransport;
struct HubMessage;

// One logical connection to a SignalR hub, JSON protocol over WebSocket.
// Lives on the UI thread. Each attempt (the start and every reconnect)
// negotiates afresh with a fresh token from the access-token callback.
//
// After a connected connection is lost it reconnects on its own, waiting the
// given delays in turn; when the list is used up it ends in `closed`. A failed
// `start` and a `stop` never reconnect. Handlers stay across reconnects.
class HubConnection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum class State { Disconnected, Connecting, Connected, Reconnecting, Disconnecting };
    Q_ENUM(State)

    // Called on every connect and reconnect; an empty text sends no token.
    using AccessTokenFactory = std::function<QString()>;
    // Receives the argument list of one server call.
    using Handler = std::function<void(const QJsonArray &arguments)>;

    struct Options
    {
        AccessTokenFactory accessToken;
        // Waits before each reconnect attempt; empty means no reconnect.
        QList<std::chrono::milliseconds> reconnectDelays;
        std::chrono::milliseconds keepAliveInterval{15'000};
        std::chrono::milliseconds serverTimeout{30'000};
        // Bounds a whole attempt: negotiate, the upgrade and the handshake.
        std::chrono::milliseconds handshakeTimeout{15'000};
        // The longest record (and WebSocket message) taken from the server.
        qsizetype maxRecordSize = 16 * 1024 * 1024;
        // The longest negotiate answer read.
        qsizetype maxNegotiateSize = 1024 * 1024;
    };

    // `hubUrl` is the hub's http(s) address on the backend; `network` is the
    // process-wide HTTP client and must outlive this object.
    HubConnection(QUrl hubUrl, QNetworkAccessManager &network, Options options, QObject *parent = nullptr);
    ~HubConnection() override;

    const QUrl &url() const { return m_url; }
    State state() const { return m_state; }
    // The server's id of the current connection; empty when not connected.
    const QString &connectionId() const { return m_connectionId; }

    // Adds a handler for calls of `target` (compared without case, as the
    // reference clients do). Several handlers of one target run in order.
    void on(const QString &target, Handler handler);
    void off(const QString &target);

    // Connects. Throws HubException when negotiate, the socket or the
    // handshake fails, or when `stop` ends it first.
    QCoro::Task<> start();
    // Ends the connection, any reconnecting, and every pending invocation.
    // `closed` follows once if the connection had started.
    QCoro::Task<> stop();
    // Calls a server method and waits for its completion: the result, or
    // Undefined when the server gave none. Throws HubException with the
    // server's error text verbatim, or when the connection is not connected
    // or drops before the completion.
    QCoro::Task<QJsonValue> invoke(QString method, QJsonArray arguments = {});
    // Calls a server method without asking for a completion; returns once the
    // call is handed to the socket. Throws HubException when not connected.
    QCoro::Task<> send(QString method, QJsonArray arguments = {});

Q_SIGNALS:
    void stateChanged(qv::HubConnection::State state);
    // A connected connection was lost and reconnecting begins.
    void reconnecting(const QString &error);
    void reconnected();
    // The connection ended for good: stopped or closed cleanly by the server
    // (empty error), refused further reconnects by the server, or
    // reconnecting gave up (the last failure).
    void closed(const QString &error);

private:
    void setState(State state);
    void beginAttempt();
    QCoro::Task<> runAttempt(quint64 attempt);
    void attemptSucceeded();
    void attemptFailed(const QString &error);
    void connectionLost(const QString &error, bool allowReconnect);
    void scheduleReconnect();
    void beginStop();
    void completeStop();
    void dispatch(const HubMessage &message);
    void failPending(const QString &error);
    void dropTransport();
    void finishClose(const QString &error);

    QUrl m_url;
    QNetworkAccessManager *m_network;
    Options m_options;
    State m_state = State::Disconnected;
    QString m_connectionId;
    quint64 m_attempt = 0; // bumped by every attempt and by stop: stale work checks it
    qsizetype m_reconnectIndex = 0;
    QTimer m_reconnectTimer;
    QTimer m_attemptDeadline;
    HubTransport *m_transport = nullptr;
    QPointer<QNetworkReply> m_negotiateReply;
    quint64 m_nextInvocationId = 0;
    QHash<QString, std::shared_ptr<HubCompletion>> m_pending;
    QHash<QString, QList<Handler>> m_handlers;
    std::shared_ptr<HubCompletion> m_starting;
    std::shared_ptr<HubCompletion> m_stopping;
    bool m_stopEndsStarted = false; // the stop ends a started connection: `closed` follows
    QString m_lastError;
};

// Stops `connection` and deletes it once stopped; a stop that fails leaves
// nothing more to do. For an owner letting go of its connection.
QCoro::Task<> stopAndRelease(QPointer<HubConnection> connection);

} // namespace qv
