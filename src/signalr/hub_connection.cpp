/*
 * Drives one hub connection through its states, on events from timers, a negotiate coroutine and
 * the transport. An attempt runs from beginAttempt through runAttempt to attemptSucceeded or
 * attemptFailed; a later loss goes through connectionLost to scheduleReconnect, whose timer leads
 * back to beginAttempt. Callers of start, stop and invoke wait on shared HubCompletion objects
 * that these steps settle. m_attempt tells a resumed coroutine whether it is still current, so
 * code that aborts a negotiate request raises the number first. Signals and settled completions
 * may run foreign code that calls back in, so members are brought up to date before them.
 */
#include "signalr/hub_connection.h"

#include "signalr/hub_completion.h"
#include "signalr/hub_logging.h"
#include "signalr/hub_negotiate.h"
#include "signalr/hub_protocol.h"
#include "signalr/hub_transport.h"

#include <QNetworkReply>

#include <QCoroSignal>

#include <utility>

namespace qv {

namespace {

QString notConnectedText()
{
    return QStringLiteral("Cannot send data if the connection is not in the 'Connected' State.");
}

QString canceledText()
{
    return QStringLiteral("Invocation canceled due to the underlying connection being closed.");
}

} // namespace

HubConnection::HubConnection(QUrl hubUrl, QNetworkAccessManager &network, Options options, QObject *parent)
    : QObject(parent), m_url(std::move(hubUrl)), m_network(&network), m_options(std::move(options))
{
    // Single shot, because scheduleReconnect starts it anew with a different delay each time.
    m_reconnectTimer.setSingleShot(true);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &HubConnection::beginAttempt);
    // Each step has its own limits, but a server that trickles its answers
    // could stretch them one after another: the attempt as a whole ends here.
    m_attemptDeadline.setSingleShot(true);
    m_attemptDeadline.setInterval(m_options.handshakeTimeout);
    // The number goes up before the abort, so a coroutine resumed by it finds itself stale and
    // does not report a second failure. From there a timeout is like any failed attempt: a start
    // fails, a reconnect moves on to its next delay.
    connect(&m_attemptDeadline, &QTimer::timeout, this, [this] {
        ++m_attempt;
        if (QNetworkReply *reply = std::exchange(m_negotiateReply, nullptr))
            reply->abort();
        attemptFailed(QStringLiteral("The server did not complete the handshake in time."));
    });
}

HubConnection::~HubConnection()
{
    // A QPointer to this object is cleared only in the QObject destructor, which runs later, so it
    // is the raised number that stops a coroutine resumed by the abort below.
    ++m_attempt;
    m_reconnectTimer.stop();
    m_attemptDeadline.stop();
    if (QNetworkReply *reply = std::exchange(m_negotiateReply, nullptr))
        reply->abort();
    dropTransport();
    failPending(canceledText());
    // Those waiting hold their own shared pointer to the completion and can read the outcome after
    // this object is gone.
    if (auto starting = std::exchange(m_starting, {}))
        starting->fail(QStringLiteral("The connection was released before it started."));
    if (auto stopping = std::exchange(m_stopping, {}))
        stopping->succeed();
}

void HubConnection::on(const QString &target, Handler handler)
{
    // Keys are stored in lower case, and off and dispatch fold theirs the same way, so "Notify"
    // and "NOTIFY" share one list.
    m_handlers[target.toLower()].append(std::move(handler));
}

void HubConnection::off(const QString &target)
{
    // Removes every handler of the target. A dispatch already under way works on its own copy and
    // still calls them.
    m_handlers.remove(target.toLower());
}

QCoro::Task<> HubConnection::start()
{
    // Inside a coroutine the exception goes into the task, so the caller meets it at co_await.
    if (m_state != State::Disconnected)
        throw HubException(
            QStringLiteral("Cannot start a HubConnection that is not in the 'Disconnected' state."));
    // The local pointer keeps the completion readable after the callbacks have emptied m_starting,
    // or after this object is deleted during the wait.
    auto starting = std::make_shared<HubCompletion>();
    m_starting = starting;
    setState(State::Connecting);
    // A receiver of stateChanged may have called stop already; then the completion has failed and
    // no attempt may begin.
    if (m_state == State::Connecting)
        beginAttempt();
    // The attempt can end before this line is reached, and a wait begun after that would miss the
    // signal.
    if (!starting->isDone())
        co_await qCoro(starting.get(), &HubCompletion::finished);
    if (starting->error())
        throw HubException(*starting->error());
}

QCoro::Task<> HubConnection::stop()
{
    if (m_state == State::Disconnected)
        co_return;
    // A call made while a stop is running joins it and shares its completion.
    if (m_state != State::Disconnecting)
        beginStop();
    // Without a transport beginStop finishes the whole stop itself and leaves m_stopping empty, so
    // null here means there is nothing to wait for.
    const auto stopping = m_stopping;
    if (stopping && !stopping->isDone())
        co_await qCoro(stopping.get(), &HubCompletion::finished);
}

QCoro::Task<QJsonValue> HubConnection::invoke(QString method, QJsonArray arguments)
{
    if (m_state != State::Connected || !m_transport)
        throw HubException(notConnectedText());
    // The first call gets "0". The count goes on across reconnects, so an id is not used twice in
    // the life of this object.
    const QString invocationId = QString::number(m_nextInvocationId++);
    if (!m_transport->send(hubInvocationRecord(invocationId, method, arguments)))
        throw HubException(notConnectedText());
    // Entered only once the transport has taken the record, so a refused send leaves no entry that
    // nobody would settle.
    auto call = std::make_shared<HubCompletion>();
    m_pending.insert(invocationId, call);
    // Nothing of `this` is touched after the wait: the connection may be gone.
    if (!call->isDone())
        co_await qCoro(call.get(), &HubCompletion::finished);
    if (call->error())
        throw HubException(*call->error());
    co_return call->result();
}

QCoro::Task<> HubConnection::send(QString method, QJsonArray arguments)
{
    // The empty id makes hubInvocationRecord leave the field out, so no completion is asked for
    // and nothing goes into m_pending.
    if (m_state != State::Connected || !m_transport
        || !m_transport->send(hubInvocationRecord(QString(), method, arguments))) {
        throw HubException(notConnectedText());
    }
    // Nothing is awaited here, so this line is what makes the function a coroutine and puts the
    // throw above into the task.
    co_return;
}

void HubConnection::setState(State state)
{
    if (m_state == state)
        return;
    // Set before the signal, so receivers reading state() see the new value. They may change it
    // again, so a caller that goes on must look at m_state afresh.
    m_state = state;
    Q_EMIT stateChanged(state);
}

void HubConnection::beginAttempt()
{
    // A transport left from an earlier attempt must not report into the new one.
    dropTransport();
    const quint64 attempt = ++m_attempt;
    m_attemptDeadline.start();
    // Runs on by itself; it reports through attemptSucceeded/attemptFailed
    // unless a newer attempt or a stop has made it stale.
    auto running = runAttempt(attempt);
}

QCoro::Task<> HubConnection::runAttempt(quint64 attempt)
{
    // The object may be deleted during the wait below, and `this` alone could not tell.
    const QPointer<HubConnection> self(this);
    HubEndpoint endpoint;
    QString failure;
    try {
        // Asked inside the try, so a callback throwing a standard exception makes a failed attempt
        // like any other.
        const QString token = m_options.accessToken ? m_options.accessToken() : QString();
        endpoint = co_await negotiateHub(*m_network, m_url, token,
            {m_options.handshakeTimeout, m_options.maxNegotiateSize},
            [this](QNetworkReply *reply) { m_negotiateReply = reply; });
    } catch (const HubException &error) {
        failure = error.message();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    // The pointer is tested first, since m_attempt may be read only while the object lives. A
    // stale result, good or bad, is dropped: whoever raised the number has taken over.
    if (!self || m_attempt != attempt)
        co_return;
    m_negotiateReply = nullptr;
    if (!failure.isNull()) {
        attemptFailed(failure);
        co_return;
    }

    m_connectionId = endpoint.connectionId;
    m_transport = new HubTransport({m_options.keepAliveInterval, m_options.serverTimeout,
                                       m_options.handshakeTimeout, m_options.maxRecordSize},
        this);
    // Connected before open(), so that no outcome is missed, however early it comes.
    connect(m_transport, &HubTransport::opened, this, &HubConnection::attemptSucceeded);
    connect(m_transport, &HubTransport::failed, this, &HubConnection::attemptFailed);
    connect(m_transport, &HubTransport::lost, this, &HubConnection::connectionLost);
    connect(m_transport, &HubTransport::messageReceived, this, &HubConnection::dispatch);
    m_transport->open(endpoint.url, endpoint.accessToken);
}

void HubConnection::attemptSucceeded()
{
    m_attemptDeadline.stop();
    const State was = m_state;
    qCDebug(lcHub) << "connected to" << m_url.path();
    if (was == State::Connecting) {
        // Taken out before the signal: a receiver calling stop() would otherwise fail a start that
        // has in fact got through.
        auto starting = std::exchange(m_starting, {});
        setState(State::Connected);
        if (starting)
            starting->succeed();
    } else if (was == State::Reconnecting) {
        m_lastError.clear();
        setState(State::Connected);
        Q_EMIT reconnected();
    }
}

void HubConnection::attemptFailed(const QString &error)
{
    m_attemptDeadline.stop();
    dropTransport();
    m_connectionId.clear();
    qCInfo(lcHub) << "connecting to" << m_url.path() << "failed:" << error;
    if (m_state == State::Connecting) {
        // Taken out before the signal: a receiver may call start() again, which puts a new
        // completion into m_starting that this failure must not touch.
        auto starting = std::exchange(m_starting, {});
        setState(State::Disconnected);
        if (starting)
            starting->fail(error);
    } else if (m_state == State::Reconnecting) {
        // Kept for `closed`, which carries the last failure if scheduleReconnect finds no delay
        // left.
        m_lastError = error;
        scheduleReconnect();
    }
}

void HubConnection::connectionLost(const QString &error, bool allowReconnect)
{
    dropTransport();
    m_connectionId.clear();
    // Pending calls fail even when a reconnect follows, since they are not sent again on the new
    // connection.
    failPending(error.isEmpty() ? canceledText() : error);
    // A caller resumed by failPending may have called stop(), which then looks after the rest.
    if (m_state != State::Connected)
        return;
    qCInfo(lcHub) << "connection to" << m_url.path() << "lost:" << error;
    if (!allowReconnect || m_options.reconnectDelays.isEmpty()) {
        setState(State::Disconnected);
        Q_EMIT closed(error);
        return;
    }
    // Every loss starts again at the first delay.
    m_reconnectIndex = 0;
    m_lastError = error;
    setState(State::Reconnecting);
    Q_EMIT reconnecting(error);
    // Receivers of the two signals may have stopped the connection. The timer test keeps a wait
    // already begun from being replaced by the next delay.
    if (m_state == State::Reconnecting && !m_reconnectTimer.isActive())
        scheduleReconnect();
}

void HubConnection::scheduleReconnect()
{
    // The index moves on with each wait. With delays of 1 s and 5 s, the calls at index 0 and 1
    // start the timer, and the third, at index 2, gives up after two failed attempts.
    if (m_reconnectIndex >= m_options.reconnectDelays.size()) {
        qCInfo(lcHub) << "reconnecting to" << m_url.path() << "gave up";
        setState(State::Disconnected);
        Q_EMIT closed(m_lastError);
        return;
    }
    m_reconnectTimer.start(m_options.reconnectDelays.at(m_reconnectIndex++));
}

void HubConnection::beginStop()
{
    // Read before the state is overwritten. A stop during Connecting leaves this false: the start
    // fails and no `closed` is emitted.
    m_stopEndsStarted = m_state == State::Connected || m_state == State::Reconnecting;
    m_stopping = std::make_shared<HubCompletion>();
    ++m_attempt;
    m_reconnectTimer.stop();
    m_attemptDeadline.stop();
    // Set without setState, because the signal has to wait until the old work is cut off and the
    // transport rewired. From here on invoke and start refuse.
    m_state = State::Disconnecting;
    if (QNetworkReply *reply = std::exchange(m_negotiateReply, nullptr))
        reply->abort();
    failPending(canceledText());
    auto starting = std::exchange(m_starting, {});

    // The transport stays until its socket is down, heard only for that.
    HubTransport *transport = m_transport;
    if (transport) {
        transport->disconnect(this);
        connect(transport, &HubTransport::closed, this, &HubConnection::completeStop);
    }
    Q_EMIT stateChanged(State::Disconnecting);
    if (starting)
        starting->fail(QStringLiteral("The connection was stopped before the hub handshake could complete."));
    // The signal or the failed start may have run code that dropped the transport. With none left
    // there is no `closed` to wait for, and completeStop returns at once if the stop is already
    // complete.
    if (transport && transport == m_transport)
        transport->close();
    else
        completeStop();
}

void HubConnection::completeStop()
{
    if (m_state != State::Disconnecting)
        return;
    dropTransport();
    m_connectionId.clear();
    // Taken out before the signals, whose receivers may start and stop the connection again.
    auto stopping = std::exchange(m_stopping, {});
    setState(State::Disconnected);
    if (std::exchange(m_stopEndsStarted, false))
        Q_EMIT closed(QString());
    // Comes last, so a waiting stop() resumes after `closed` has been emitted.
    if (stopping)
        stopping->succeed();
}

void HubConnection::dispatch(const HubMessage &message)
{
    switch (static_cast<HubMessageType>(message.type)) {
    case HubMessageType::Invocation: {
        // A handler may delete the connection, so this is tested after each one, before members
        // are touched again.
        const QPointer<HubConnection> self(this);
        // A copy: a handler may add or remove handlers.
        const QList<Handler> handlers = m_handlers.value(message.target.toLower());
        if (handlers.isEmpty())
            qCDebug(lcHub) << "no handler for" << message.target;
        for (const Handler &handler : handlers) {
            // A handler that throws is logged and the next one still runs.
            try {
                handler(message.arguments);
            } catch (const std::exception &error) {
                qCWarning(lcHub) << "a handler of" << message.target << "failed:" << error.what();
            } catch (...) {
                qCWarning(lcHub) << "a handler of" << message.target << "failed";
            }
            if (!self)
                return;
        }
        // Handlers give no results; a server waiting for one is told so.
        if (!message.invocationId.isEmpty() && m_transport)
            m_transport->send(hubCompletionErrorRecord(
                message.invocationId, QStringLiteral("Client didn't provide a result.")));
        break;
    }
    case HubMessageType::Completion:
        // take() removes the entry, so a call is settled once; an unknown id gives a null pointer
        // and is only logged.
        if (const auto call = m_pending.take(message.invocationId)) {
            if (message.error)
                call->fail(*message.error);
            else
                call->succeed(message.result);
        } else {
            qCDebug(lcHub) << "completion of an unknown invocation";
        }
        break;
    default:
        qCDebug(lcHub) << "ignored a message of type" << message.type;
        break;
    }
}

void HubConnection::failPending(const QString &error)
{
    // Emptied first, because a resumed caller may change m_pending while the loop is running.
    const auto pending = std::exchange(m_pending, {});
    for (const auto &call : pending)
        call->fail(error);
}

void HubConnection::dropTransport()
{
    // The transport may be the sender of the signal being handled, so it is disconnected now and
    // deleted later, from the event loop.
    if (HubTransport *transport = std::exchange(m_transport, nullptr)) {
        transport->disconnect(this);
        transport->deleteLater();
    }
}

QCoro::Task<> stopAndRelease(QPointer<HubConnection> connection)
{
    if (!connection)
        co_return;
    try {
        QCoro::Task<> stopping = connection->stop();
        co_await std::move(stopping);
    } catch (...) {
        // A stop that fails leaves nothing to do.
    }
    // Tested again, as an owner may have deleted it during the wait. Deletion is put off because
    // completeStop may still be on the stack, having just resumed this coroutine.
    if (connection)
        connection->deleteLater();
}

} // namespace qv
