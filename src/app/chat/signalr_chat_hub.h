#pragma once

#include "chat/chat_hub.h"

#include <QDateTime>
#include <QList>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace qv {

class HubConnection;

// The chat hub at "/hubs/study/chat" over one HubConnection at a time.
// After a failed start, or when the connection closes for good (its
// automatic reconnect gave up, or the server ended it), it tries again
// after `retryDelay` while the owner stays the same.
class SignalrChatHub : public ChatHub
{
    Q_OBJECT

public:
    struct Options
    {
        // Asked at every attempt: the active sign-in's token of the moment.
        std::function<QString()> accessToken;
        // The local time, for a "read" without a time of its own.
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        // The waits before the automatic reconnect's attempts.
        QList<std::chrono::milliseconds> reconnectDelays = defaultReconnectDelays();
        std::chrono::milliseconds retryDelay = std::chrono::seconds(30);
    };

    // `network` must outlive this object.
    SignalrChatHub(QUrl hubUrl, QNetworkAccessManager &network, Options options, QObject *parent = nullptr);
    ~SignalrChatHub() override;

    // 0, 2, 5, 10 and 20 s.
    static QList<std::chrono::milliseconds> defaultReconnectDelays();

    QCoro::Task<> connect(QString owner) override;
    QCoro::Task<> typing(QString chatId) override;
    QCoro::Task<> disconnect() override;

    // A retry waits.
    bool retryPending() const { return m_retry.isActive(); }
    bool connected() const;

private:
    HubConnection *build(const QString &owner);
    void emitPush(const QString &target, const QJsonArray &arguments);
    void scheduleRetry(const QString &owner);

    QUrl m_url;
    QNetworkAccessManager *m_network;
    Options m_options;
    HubConnection *m_connection = nullptr;
    std::optional<QString> m_owner;
    QTimer m_retry;
    QString m_retryOwner;
};

} // namespace qv
