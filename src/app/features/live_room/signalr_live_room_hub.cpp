/*
 * Keeps one hub connection in one class's room and passes the server's pushes on as room events.
 * connect() leaves the old room, then open() builds and starts a connection and join() enters the
 * room on it. Two timers mend failures: m_retry replaces a connection that closed or never
 * started, m_joinRetry repeats the join on a connection that still holds. m_connection names the
 * current connection, and coroutines and state handlers compare theirs with it after each wait or
 * signal, so that a replaced one changes nothing. m_wanted is false once the owner has left and
 * stops further attempts.
 */
#include "features/live_room/signalr_live_room_hub.h"

#include "api/hub_failure_text.h"
#include "api/model_reading.h"
#include "features/live_room/live_room_logging.h"
#include "live_test/live_test_clock.h"
#include "signalr/hub_connection.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace qv {

SignalrLiveRoomHub::SignalrLiveRoomHub(
    QUrl hubUrl, QNetworkAccessManager &network, LiveTestClock &clock, Options options, QObject *parent)
    : LiveRoomHub(parent), m_url(std::move(hubUrl)), m_network(&network), m_options(std::move(options))
{
    m_retry = clock.makeTimer([this] {
        if (!m_wanted)
            return;
        // The current connection has closed or never started.
        auto releasing = stopAndRelease(std::exchange(m_connection, nullptr));
        auto opening = open(true);
    });
    m_joinRetry = clock.makeTimer([this] {
        HubConnection *connection = m_connection;
        // Only a connected hub can be asked. While it reconnects, the `reconnected` handler does
        // the join instead.
        if (m_wanted && connection && connection->state() == HubConnection::State::Connected)
            auto joining = join(connection, true);
    });
}

SignalrLiveRoomHub::~SignalrLiveRoomHub()
{
    // Gone before the rest of this object, so that no handler runs into it.
    delete std::exchange(m_connection, nullptr);
}

QList<std::chrono::milliseconds> SignalrLiveRoomHub::defaultReconnectDelays()
{
    return {0ms, 2s, 5s, 10s, 20s};
}

// Attempts 0 to 3 wait 2, 5, 10 and 20 seconds; any other number waits `retryWait`.
std::chrono::milliseconds SignalrLiveRoomHub::joinRetryWait(int attempt)
{
    static const std::chrono::milliseconds waits[] = {2s, 5s, 10s, 20s};
    if (attempt >= 0 && attempt < int(std::size(waits)))
        return waits[attempt];
    return retryWait;
}

QCoro::Task<> SignalrLiveRoomHub::connect(QString materialId)
{
    const QPointer<SignalrLiveRoomHub> self(this);
    // Awaited before m_room changes. It also clears m_wanted, which open() sets again.
    QCoro::Task<> leaving = disconnect();
    co_await std::move(leaving);
    if (!self)
        co_return;
    m_room = materialId;
    QCoro::Task<> opening = open(false);
    co_await std::move(opening);
}

QCoro::Task<> SignalrLiveRoomHub::open(bool rejoin)
{
    const QPointer<SignalrLiveRoomHub> self(this);
    m_wanted = true;
    HubConnection *connection = build();
    const QPointer<HubConnection> guard(connection);
    // Set before start(), so that a `closed` signal during the start is recognised as the current
    // connection's.
    m_connection = connection;
    try {
        QCoro::Task<> starting = connection->start();
        co_await std::move(starting);
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        qCDebug(lcLiveRoom).noquote() << u"Live room hub: "_s + hubFailureText(error);
        // The guard is needed beside the comparison: it is null once the connection is deleted,
        // when the bare pointer must not be used.
        if (guard && connection == m_connection && m_wanted)
            scheduleRetry();
        co_return;
    }
    if (!self || !guard || connection != m_connection)
        co_return;
    QCoro::Task<> joining = join(connection, rejoin);
    co_await std::move(joining);
}

HubConnection *SignalrLiveRoomHub::build()
{
    HubConnection::Options options;
    options.accessToken = m_options.accessToken;
    options.reconnectDelays = m_options.reconnectDelays;
    auto *connection = new HubConnection(m_url, *m_network, std::move(options), this);
    for (const QString &target : liveRoomTargets())
        connection->on(target, [this, target](const QJsonArray &arguments) { emitPush(target, arguments); });
    QObject::connect(connection, &HubConnection::reconnecting, this, [this, connection] {
        if (connection != m_connection)
            return;
        // A pending join retry is pointless now, since the reconnected connection joins by itself.
        m_joinRetry->stop();
        setInRoom(false);
    });
    QObject::connect(connection, &HubConnection::reconnected, this, [this, connection] {
        if (connection == m_connection)
            auto joining = join(connection, true);
    });
    QObject::connect(connection, &HubConnection::closed, this, [this, connection] {
        if (connection != m_connection)
            return;
        m_joinRetry->stop();
        setInRoom(false);
        if (m_wanted)
            scheduleRetry();
    });
    return connection;
}

QCoro::Task<> SignalrLiveRoomHub::join(HubConnection *connection, bool rejoin)
{
    if (!m_room)
        co_return;
    const QPointer<SignalrLiveRoomHub> self(this);
    const QPointer<HubConnection> guard(connection);
    QJsonValue reply;
    try {
        QCoro::Task<QJsonValue> invoked = connection->invoke(u"Join"_s, {*m_room});
        reply = co_await std::move(invoked);
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        qCDebug(lcLiveRoom).noquote() << u"Live room join: "_s + hubFailureText(error);
        // Connected without a room receives nothing: ask again while the
        // connection holds (a lost one joins again when it comes back).
        if (guard && connection == m_connection && m_wanted
            && connection->state() == HubConnection::State::Connected)
            scheduleJoinRetry();
        co_return;
    }
    if (!self || !guard || connection != m_connection)
        co_return;
    // Kept for disconnect(), which sends Leave with this id and not with the one asked for.
    m_joinedId = read::textForm(reply).value_or(QString());
    m_joinFailures = 0;
    // Set before the event goes out, so its receivers already find the hub in the room. `rejoin`
    // is false only for the first attempt after connect(); each retry and reconnection passes
    // true.
    setInRoom(true);
    Q_EMIT received(LiveJoinedEvent{rejoin});
}

void SignalrLiveRoomHub::scheduleRetry()
{
    m_retry->stop();
    m_retry->start(retryWait);
}

void SignalrLiveRoomHub::scheduleJoinRetry()
{
    m_joinRetry->stop();
    // The counter is read before it grows, so the first failure waits 2 seconds and the second 5.
    // A successful join sets it back to 0.
    m_joinRetry->start(joinRetryWait(m_joinFailures++));
}

void SignalrLiveRoomHub::setInRoom(bool inRoom)
{
    if (m_inRoom == inRoom)
        return;
    m_inRoom = inRoom;
    Q_EMIT inRoomChanged(inRoom);
}

void SignalrLiveRoomHub::emitPush(const QString &target, const QJsonArray &arguments)
{
    std::optional<LiveRoomEvent> event;
    try {
        event = liveRoomEventOf(target, arguments);
    } catch (const std::exception &error) {
        // Arguments that cannot be read cost only this one push; the exception does not travel
        // into the connection that called the handler.
        qCDebug(lcLiveRoom).noquote() << u"Live room hub event: "_s + hubFailureText(error);
        return;
    }
    if (event)
        Q_EMIT received(*event);
}

QCoro::Task<> SignalrLiveRoomHub::disconnect()
{
    // Cleared before anything else, so that neither a timer nor a `closed` signal opens a new
    // connection.
    m_wanted = false;
    m_retry->stop();
    m_joinRetry->stop();
    m_joinFailures = 0;
    // Taken out before the first wait: signals of the old connection no longer match m_connection,
    // and a second disconnect() finds nothing to stop.
    HubConnection *connection = std::exchange(m_connection, nullptr);
    const QString joined = std::exchange(m_joinedId, QString());
    setInRoom(false);
    if (!connection)
        co_return;
    const QPointer<HubConnection> guard(connection);
    // Leave goes out ahead of the close on the same socket, without waiting
    // for an answer: a connection lost meanwhile would start reconnecting
    // for an owner that is leaving.
    if (!joined.isEmpty() && connection->state() == HubConnection::State::Connected) {
        try {
            QCoro::Task<> leaving = connection->send(u"Leave"_s, {joined});
            co_await std::move(leaving);
        } catch (const std::exception &) {
            // Stopping ends the membership anyway.
        }
    }
    // The guard is passed and not the raw pointer, because the connection may have been deleted
    // while Leave was sent.
    QCoro::Task<> stopping = stopAndRelease(guard);
    co_await std::move(stopping);
}

} // namespace qv
