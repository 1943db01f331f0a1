/*
 * Carries the live test's calls and pushes over a HubConnection that this object builds, owns and
 * replaces. connect sets up the connection for one owner, call invokes methods on it, and pushes
 * go through emitPush and leave as the received signal. Since this object may be destroyed during
 * a wait, coroutines that use members afterwards check a QPointer to it first. Methods the server
 * turns out to lack are remembered in m_answerWithLag and m_lagReportsOff, which hold for one
 * connection and are reset by connect.
 */
#include "live_test/signalr_live_test_hub.h"

#include "api/hub_failure_text.h"
#include "api/model_reading.h"
#include "data/next_signal.h"
#include "live_test/live_test_logging.h"
#include "signalr/hub_connection.h"

#include <QJsonObject>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace qv {

namespace {

constexpr qint64 maxLagMs = 30'000;

QJsonValue numberOrNull(const std::optional<double> &value)
{
    // Hub arguments go by position, so a missing number is sent as JSON null rather than left out.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace

// m_utf8 is made from the member, as the parameter has been moved from by then; m_message must
// stay declared before m_utf8.
LiveTestException::LiveTestException(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toUtf8())
{ }

QString failureText(const std::exception &error)
{
    if (const auto *live = dynamic_cast<const LiveTestException *>(&error))
        return live->message();
    return hubFailureText(error);
}

// Judges by the error's wording, case included, whether the method could not be called at all. The
// fallback in sendAnswer and the switching off in reportLag both rest on these phrases.
bool isHubBindingFailure(const QString &errorText)
{
    return errorText.contains(u"Failed to invoke") || errorText.contains(u"Method does not exist")
        || errorText.contains(u"Unknown hub method");
}

QString readableHubError(const QString &errorText)
{
    static const QString marker = u"HubException:"_s;
    const qsizetype at = errorText.indexOf(marker);
    if (at < 0)
        return u"The live test could not be reached. Check your internet."_s;
    // Text ending in "HubException: Session closed" gives "Session closed"; text without the
    // marker gets the general message above.
    return errorText.mid(at + marker.size()).trimmed();
}

SignalrLiveTestHub::SignalrLiveTestHub(
    QUrl hubUrl, QNetworkAccessManager &network, Options options, QObject *parent)
    : LiveTestHub(parent), m_url(std::move(hubUrl)), m_network(&network), m_options(std::move(options))
{ }

// std::exchange clears m_connection before the delete runs, so the closed handler's comparison
// fails if the connection signals while it is destroyed.
SignalrLiveTestHub::~SignalrLiveTestHub()
{
    // Gone before the rest of this object, so that no handler runs into it.
    delete std::exchange(m_connection, nullptr);
}

QList<std::chrono::milliseconds> SignalrLiveTestHub::defaultReconnectDelays()
{
    return {0ms, 1s, 2s, 4s, 8s, 15s, 30s};
}

QCoro::Task<> SignalrLiveTestHub::connect(QString owner)
{
    const QPointer<SignalrLiveTestHub> self(this);
    // The connection made for this owner stays; a start of it under way is
    // waited for, not begun again (a second start would stop the first).
    // Any other connection is stopped first; another call may build one
    // while that stop runs, so look again after it.
    for (;;) {
        if (m_owner == owner && m_connection) {
            HubConnection *current = m_connection;
            if (current->state() == HubConnection::State::Connected)
                co_return;
            if (current->state() == HubConnection::State::Connecting) {
                // The new state may be success or failure, so the loop judges it afresh. A
                // connection of this owner in a state other than these two is stopped and replaced
                // below.
                co_await nextSignal(current, &HubConnection::stateChanged);
                if (!self)
                    co_return;
                continue;
            }
        }
        if (!m_connection)
            break;
        QCoro::Task<> stopping = disconnect();
        co_await std::move(stopping);
        if (!self)
            co_return;
    }
    // No wait lies between leaving the loop and setting m_connection, so two overlapping calls
    // cannot both build a connection here.
    m_owner = owner;
    // A new connection tries both methods again, whatever the last one lacked.
    m_answerWithLag = true;
    m_lagReportsOff = false;
    HubConnection *connection = build();
    m_connection = connection;
    // A failed start stays current until the next connect or disconnect.
    QCoro::Task<> started = connection->start();
    co_await std::move(started);
}

HubConnection *SignalrLiveTestHub::build()
{
    HubConnection::Options options;
    options.accessToken = m_options.accessToken;
    options.reconnectDelays = m_options.reconnectDelays;
    auto *connection = new HubConnection(m_url, *m_network, std::move(options), this);
    for (const QString &target : {u"question"_s, u"locked"_s, u"revealed"_s, u"finished"_s, u"cancelled"_s}) {
        connection->on(target, [this, target](const QJsonArray &arguments) { emitPush(target, arguments); });
    }
    // A replaced connection can still signal, so the handler compares it with the current one
    // before telling anyone.
    QObject::connect(connection, &HubConnection::reconnected, this, [this, connection] {
        if (connection == m_connection)
            Q_EMIT received(LiveReconnectedEvent{});
    });
    // A stop of ours forgets the connection first, so only an end that
    // nobody asked for is told.
    QObject::connect(connection, &HubConnection::closed, this, [this, connection] {
        if (connection == m_connection)
            Q_EMIT received(LiveClosedEvent{});
    });
    return connection;
}

void SignalrLiveTestHub::emitPush(const QString &target, const QJsonArray &arguments)
{
    std::optional<LiveTestEvent> read;
    // A push that cannot be read is logged and dropped, so the exception does not escape into the
    // connection's callback.
    try {
        read = liveTestEventOf(target, arguments);
    } catch (const std::exception &error) {
        qCDebug(lcLiveTest).noquote() << u"Live test hub event: "_s + failureText(error);
        return;
    }
    // A target or payload that reads as no event is passed over silently.
    if (read)
        Q_EMIT received(*read);
}

QCoro::Task<QJsonValue> SignalrLiveTestHub::call(QString method, QJsonArray arguments)
{
    // In a coroutine this throw is stored in the task and reaches the caller when it awaits.
    if (!m_connection)
        throw LiveTestException(u"Not connected."_s);
    QCoro::Task<QJsonValue> invoked = m_connection->invoke(std::move(method), std::move(arguments));
    QJsonValue result = co_await std::move(invoked);
    co_return result;
}

QCoro::Task<LiveSnapshot> SignalrLiveTestHub::join(QString sessionId)
{
    QJsonValue result;
    try {
        QCoro::Task<QJsonValue> joined = call(u"Join"_s, {sessionId});
        result = co_await std::move(joined);
    } catch (const LiveTestException &) {
        // Its text is already meant for reading. Sent through readableHubError it would lack the
        // marker and be replaced by the general message.
        throw;
    } catch (const std::exception &error) {
        throw LiveTestException(readableHubError(failureText(error)));
    }
    if (!result.isObject())
        throw LiveTestException(u"The live test could not be opened."_s);
    co_return LiveSnapshot::fromJson(result.toObject());
}

QCoro::Task<LiveAnswerReply> SignalrLiveTestHub::answer(
    QString sessionId, QString questionId, QStringList optionIds, std::optional<double> numeric, qint64 lagMs)
{
    const QJsonArray base{
        sessionId, questionId, QJsonArray::fromStringList(optionIds), numberOrNull(numeric)};
    QCoro::Task<QJsonValue> sent = sendAnswer(base, lagMs);
    const QJsonValue result = co_await std::move(sent);
    if (!result.isObject())
        co_return LiveAnswerReply{};
    const QJsonObject reply = result.toObject();
    const QJsonValue accepted = reply.value(u"accepted");
    // Only a real JSON true counts as accepted: a missing key or the string "true" gives false.
    co_return LiveAnswerReply{accepted.isBool() && accepted.toBool(), read::optText(reply, u"reason")};
}

// Tries AnswerWithLag first and, only when the method could not be called, sends the same answer
// through Answer without the lag. Other failures are thrown at once, so an answer the hub refused
// is not sent a second time.
QCoro::Task<QJsonValue> SignalrLiveTestHub::sendAnswer(QJsonArray base, qint64 lagMs)
{
    const QPointer<SignalrLiveTestHub> self(this);
    if (m_answerWithLag) {
        // Kept for comparison only and not dereferenced after the wait, when the connection may be
        // gone.
        const HubConnection *usedFor = m_connection;
        QJsonArray withLag = base;
        // A lag of 45000 is sent as 30000, and -200 as 0.
        withLag.append(std::clamp<qint64>(lagMs, 0, maxLagMs));
        // Carries the error text out of the handler, because C++ does not allow co_await inside a
        // catch block and the fallback has to wait.
        QString failure;
        try {
            QCoro::Task<QJsonValue> pending = call(u"AnswerWithLag"_s, withLag);
            QJsonValue result = co_await std::move(pending);
            co_return result;
        } catch (const LiveTestException &) {
            throw;
        } catch (const std::exception &error) {
            failure = failureText(error);
        }
        if (!isHubBindingFailure(failure))
            throw LiveTestException(readableHubError(failure));
        // Only the connection that lacked the method falls back.
        if (self && usedFor == m_connection)
            m_answerWithLag = false;
    }
    // The fallback needs members again, so it stops here if this object went away during the first
    // try.
    if (!self)
        throw LiveTestException(u"Not connected."_s);
    try {
        QCoro::Task<QJsonValue> pending = call(u"Answer"_s, base);
        QJsonValue result = co_await std::move(pending);
        co_return result;
    } catch (const LiveTestException &) {
        throw;
    } catch (const std::exception &error) {
        throw LiveTestException(readableHubError(failureText(error)));
    }
}

QCoro::Task<> SignalrLiveTestHub::reportLag(QString sessionId, qint64 lagMs)
{
    // Lag reports are optional: with no connection the call ends quietly, where answer would
    // throw.
    if (m_lagReportsOff || !m_connection)
        co_return;
    const QPointer<SignalrLiveTestHub> self(this);
    const HubConnection *usedFor = m_connection;
    QString failure;
    try {
        QCoro::Task<QJsonValue> pending
            = call(u"ReportLag"_s, {sessionId, std::clamp<qint64>(lagMs, 0, maxLagMs)});
        co_await std::move(pending);
        co_return;
    } catch (const std::exception &error) {
        failure = failureText(error);
    }
    // Other failures leave the reports on, so the next one is tried as usual. A failure from a
    // connection since replaced does not switch them off for the new one.
    if (self && usedFor == m_connection && isHubBindingFailure(failure))
        m_lagReportsOff = true;
    qCDebug(lcLiveTest).noquote() << u"Live test ReportLag: "_s + failure;
}

QCoro::Task<> SignalrLiveTestHub::disconnect()
{
    m_owner.reset();
    // The member is cleared before the wait, so a connect that runs meanwhile finds no connection
    // and can build its own while the old one stops.
    co_await stopAndRelease(std::exchange(m_connection, nullptr));
}

} // namespace qv
