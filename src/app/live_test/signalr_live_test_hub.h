#pragma once

#include "live_test/live_test_hub.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace qv {

class HubConnection;

// The live-test hub at "/hubs/study/livetest" over one HubConnection at a
// time.
//
// Two methods may be missing on the server: without "AnswerWithLag" an
// answer goes again, at once, as "Answer" (without the lag), and later
// answers go straight to "Answer"; without "ReportLag" lag reports stop.
// Both stick until the next new connection.
//
// When the automatic reconnect gives up, or the server closes the
// connection, `event` gives LiveClosedEvent and nothing reconnects by itself.
class SignalrLiveTestHub : public LiveTestHub
{
    Q_OBJECT

public:
    struct Options
    {
        // Asked at every attempt: the active sign-in's token of the moment.
        std::function<QString()> accessToken;
        // The waits before the automatic reconnect's attempts.
        QList<std::chrono::milliseconds> reconnectDelays = defaultReconnectDelays();
    };

    // `hubUrl` is the hub's address on the backend; `network` must outlive
    // this object.
    SignalrLiveTestHub(
        QUrl hubUrl, QNetworkAccessManager &network, Options options, QObject *parent = nullptr);
    ~SignalrLiveTestHub() override;

    // 0, 1, 2, 4, 8, 15 and 30 s: seven attempts, about a minute.
    static QList<std::chrono::milliseconds> defaultReconnectDelays();

    QCoro::Task<> connect(QString owner) override;
    QCoro::Task<LiveSnapshot> join(QString sessionId) override;
    QCoro::Task<LiveAnswerReply> answer(QString sessionId, QString questionId, QStringList optionIds,
        std::optional<double> numeric, qint64 lagMs) override;
    QCoro::Task<> reportLag(QString sessionId, qint64 lagMs) override;
    QCoro::Task<> disconnect() override;

private:
    HubConnection *build();
    void emitPush(const QString &target, const QJsonArray &arguments);
    // Invokes `method` on the current connection; throws LiveTestException
    // "Not connected." without one, else passes the call's failure on.
    QCoro::Task<QJsonValue> call(QString method, QJsonArray arguments);
    QCoro::Task<QJsonValue> sendAnswer(QJsonArray base, qint64 lagMs);

    QUrl m_url;
    QNetworkAccessManager *m_network;
    Options m_options;
    HubConnection *m_connection = nullptr;
    std::optional<QString> m_owner;
    // Fallbacks of the current connection.
    bool m_answerWithLag = true;
    bool m_lagReportsOff = false;
};

} // namespace qv
