/*
 * Keeps one hub connection for the current owner and turns its pushes into chat events. connect
 * builds and starts the connection; a failed start or a final close leads to scheduleRetry, whose
 * timer drops the old connection and calls connect again. Coroutines and callbacks can finish
 * late, so they compare their connection with m_connection before they act.
 */
#include "chat/signalr_chat_hub.h"

#include "api/hub_failure_text.h"
#include "chat/chat_logging.h"
#include "signalr/hub_connection.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace qv {

SignalrChatHub::SignalrChatHub(QUrl hubUrl, QNetworkAccessManager &network, Options options, QObject *parent)
    : ChatHub(parent), m_url(std::move(hubUrl)), m_network(&network), m_options(std::move(options))
{
    m_retry.setSingleShot(true);
    QObject::connect(&m_retry, &QTimer::timeout, this, [this] {
        // The owner may have changed or been cleared since the retry was set.
        if (m_owner != m_retryOwner)
            return;
        // The old connection is closed or never started: nothing to stop.
        if (HubConnection *old = std::exchange(m_connection, nullptr))
            old->deleteLater();
        m_owner.reset();
        // A QCoro task starts at the call and runs on after its Task object is gone, so nothing
        // waits for it here.
        auto retrying = connect(m_retryOwner);
    });
}

SignalrChatHub::~SignalrChatHub()
{
    m_retry.stop();
    // m_connection is emptied before the deletion, so a signal sent during it no longer matches
    // the current connection.
    delete std::exchange(m_connection, nullptr);
}

bool SignalrChatHub::connected() const
{
    return m_connection && m_connection->state() == HubConnection::State::Connected;
}

QList<std::chrono::milliseconds> SignalrChatHub::defaultReconnectDelays()
{
    return {0ms, 2s, 5s, 10s, 20s};
}

QCoro::Task<> SignalrChatHub::connect(QString owner)
{
    // This object can be destroyed while the coroutine is suspended, so members are touched after
    // a wait only once self is checked.
    const QPointer<SignalrChatHub> self(this);
    // The connection for this owner stays, whatever its state; another is
    // stopped first. Another call may build one while that stop runs.
    while (m_connection) {
        if (m_owner == owner)
            co_return;
        QCoro::Task<> stopping = disconnect();
        co_await std::move(stopping);
        if (!self)
            co_return;
    }
    m_retry.stop();
    m_owner = owner;
    HubConnection *connection = build(owner);
    m_connection = connection;
    const QPointer<HubConnection> started(connection);
    QString failure;
    try {
        QCoro::Task<> starting = connection->start();
        co_await std::move(starting);
        // During the start another call may have replaced or released this connection; its outcome
        // then no longer counts.
        if (self && started && started == m_connection)
            Q_EMIT connectionUp();
        co_return;
    } catch (const std::exception &error) {
        failure = hubFailureText(error);
    }
    qCDebug(lcChat).noquote() << u"Chat hub: "_s + failure;
    if (self && started && started == m_connection)
        scheduleRetry(owner);
}

HubConnection *SignalrChatHub::build(const QString &owner)
{
    HubConnection::Options options;
    options.accessToken = m_options.accessToken;
    options.reconnectDelays = m_options.reconnectDelays;
    auto *connection = new HubConnection(m_url, *m_network, std::move(options), this);
    for (const QString &target : chatEventTargets())
        connection->on(target, [this, target](const QJsonArray &arguments) { emitPush(target, arguments); });
    QObject::connect(connection, &HubConnection::reconnected, this, [this, connection] {
        if (connection == m_connection)
            Q_EMIT connectionUp();
    });
    QObject::connect(connection, &HubConnection::closed, this, [this, connection, owner] {
        if (connection == m_connection && m_owner == owner)
            scheduleRetry(owner);
    });
    return connection;
}

void SignalrChatHub::emitPush(const QString &target, const QJsonArray &arguments)
{
    std::optional<ChatEvent> read;
    try {
        // A push that cannot be read is logged and dropped, and the connection stays up.
        read = chatEventOf(target, arguments, m_options.now());
    } catch (const std::exception &error) {
        qCDebug(lcChat).noquote() << u"Chat hub event: "_s + hubFailureText(error);
        return;
    }
    if (read)
        Q_EMIT received(*read);
}

void SignalrChatHub::scheduleRetry(const QString &owner)
{
    m_retryOwner = owner;
    // Starting a running timer restarts it, so at most one retry waits.
    m_retry.start(m_options.retryDelay);
}

QCoro::Task<> SignalrChatHub::typing(QString chatId)
{
    if (!m_connection || m_connection->state() != HubConnection::State::Connected)
        co_return;
    try {
        QCoro::Task<> sending = m_connection->send(u"Typing"_s, {chatId});
        co_await std::move(sending);
    } catch (const std::exception &) {
        // A typing signal that does not go out is not worth more.
    }
}

QCoro::Task<> SignalrChatHub::disconnect()
{
    m_retry.stop();
    // Timer, owner and connection are cleared before the wait, so a connect call made during the
    // stop finds no connection and can build its own.
    m_owner.reset();
    co_await stopAndRelease(std::exchange(m_connection, nullptr));
}

} // namespace qv
