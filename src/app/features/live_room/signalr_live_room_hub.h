#pragma once

#include "features/live_room/live_room_hub.h"

#include <QJsonArray>
#include <QList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace qv {

class HubConnection;
class LiveTestClock;
class LiveTestTimer;

// The live-room hub at "/hubs/study/live" over one HubConnection at a time.
//
// A lost connection reconnects by the client's delays and joins again; when
// those give up, or the first start fails, a new connection follows 30 s
// after the close, for as long as the hub is wanted. A refused "Join" is
// tried again after growing waits while the connection stays up; meanwhile
// the hub is not `inRoom`.
class SignalrLiveRoomHub : public LiveRoomHub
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

    // `hubUrl` is the hub's address on the backend; `network` and `clock`
    // must outlive this object.
    SignalrLiveRoomHub(QUrl hubUrl, QNetworkAccessManager &network, LiveTestClock &clock, Options options,
        QObject *parent = nullptr);
    ~SignalrLiveRoomHub() override;

    // 0, 2, 5, 10 and 20 s.
    static QList<std::chrono::milliseconds> defaultReconnectDelays();
    // The wait before a new connection once one has closed.
    static constexpr std::chrono::milliseconds retryWait{30'000};
    // The wait before the `attempt`th retry of a refused join (from 0):
    // 2, 5, 10 and 20 s, then 30 s each.
    static std::chrono::milliseconds joinRetryWait(int attempt);

    QCoro::Task<> connect(QString materialId) override;
    QCoro::Task<> disconnect() override;
    bool inRoom() const override { return m_inRoom; }

private:
    QCoro::Task<> open(bool rejoin);
    HubConnection *build();
    QCoro::Task<> join(HubConnection *connection, bool rejoin);
    void scheduleRetry();
    void scheduleJoinRetry();
    void setInRoom(bool inRoom);
    void emitPush(const QString &target, const QJsonArray &arguments);

    QUrl m_url;
    QNetworkAccessManager *m_network;
    Options m_options;
    HubConnection *m_connection = nullptr;
    std::optional<QString> m_room;
    QString m_joinedId;
    bool m_wanted = false;
    bool m_inRoom = false;
    int m_joinFailures = 0;
    std::unique_ptr<LiveTestTimer> m_retry;
    std::unique_ptr<LiveTestTimer> m_joinRetry;
};

} // namespace qv
