/*
 * Runs the two WebRTC sides of a talk, one sending the microphone and one playing the class. start
 * makes the sending link, has negotiate exchange the SDP over HTTP, and then leaves a hear loop
 * running that retries the listening side until it is negotiated or given up. stop and
 * stopBlocking both go through shutDown, which hands out the server resources once for deletion.
 * Coroutines may outlast a stop or the object itself, so after a wait they look at a QPointer,
 * m_stopped or the listen generation before going on.
 */
#include "features/live_room/webrtc_talk_voice.h"

#include "player/player_volume.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QCoroTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

Q_LOGGING_CATEGORY(lcTalkVoice, "qv.live.voice")

namespace qv {

namespace {

using namespace std::chrono_literals;

// How long an offer waits for the candidates to be gathered, for the
// server's answer, and for a DELETE.
constexpr auto gatherLimit = 2500ms;
constexpr auto offerLimit = 5000ms;
constexpr int answerLimitMs = 15000;
constexpr int deleteLimitMs = 5000;
// The DELETEs on quit hold the app's end back no longer than this.
constexpr int quitLimitMs = 2000;
// SDP answers are a few kilobytes; anything longer is not read.
constexpr qint64 answerMaxBytes = 256 * 1024;

QCoro::Task<> timerWait(int ms)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

} // namespace

WebrtcTalkVoice::WebrtcTalkVoice(QNetworkAccessManager &http, Options options, QObject *parent)
    : TalkVoice(parent), m_http(http), m_options(std::move(options))
{
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { stopBlocking(quitLimitMs); });
}

WebrtcTalkVoice::~WebrtcTalkVoice()
{
    // Set first, because the stateChanged handlers return early on it; closing a link below then
    // emits no status and starts no new listen loop. No DELETE is sent from here; that is left to
    // stop and stopBlocking.
    m_stopped = true;
    if (m_publish)
        closeLink(m_publish);
    if (m_listen)
        closeLink(m_listen);
    if (m_started && m_options.volume)
        m_options.volume->duck(false);
}

QCoro::Task<> WebrtcTalkVoice::wait(int ms)
{
    if (m_options.wait)
        co_await m_options.wait(ms);
    else
        co_await timerWait(ms);
}

WebrtcLink *WebrtcTalkVoice::makeLink(bool send, const LiveTalkMedia &media)
{
    WebrtcLink::Options options;
    options.send = send;
    options.source = m_options.microphone;
    options.sink = m_options.speaker;
    options.iceServers = gstIceServers(media.iceServers);
    return new WebrtcLink(std::move(options), this);
}

// Accepts null, so callers can pass a QPointer whose link is already gone. It uses deleteLater and
// not delete, because hear closes a link from inside that link's own stateChanged signal.
void WebrtcTalkVoice::closeLink(WebrtcLink *link)
{
    if (!link)
        return;
    link->close();
    link->deleteLater();
}

QCoro::Task<> WebrtcTalkVoice::start(LiveTalkMedia media)
{
    if (m_started || m_stopped)
        co_return;
    // Set before the volume is ducked, since shutDown lifts the duck only when m_started is true.
    // It is not reset, so a start that throws cannot be repeated on this object.
    m_started = true;
    Q_EMIT status(TalkVoiceStatus::Connecting);
    if (m_options.volume)
        m_options.volume->duck(true);
    // Checked before a link exists, so a refused address never opens the microphone. Connecting
    // has been emitted and the volume ducked by then; the duck lasts until shutDown or the
    // destructor.
    if (!talkAddressAllowed(QUrl(media.publishUrl)))
        throw TalkVoiceException(
            TalkVoiceFailure::Network, QStringLiteral("the publish address is not allowed"));

    WebrtcLink *link = makeLink(true, media);
    link->setMuted(!m_micOn);
    m_publish = link;
    connect(link, &WebrtcLink::stateChanged, this, [this, link](WebrtcLink::State state) {
        if (m_stopped || link != m_publish)
            return;
        if (state == WebrtcLink::State::Connected)
            Q_EMIT status(TalkVoiceStatus::Sending);
        else if (state == WebrtcLink::State::Failed)
            Q_EMIT status(TalkVoiceStatus::Lost);
    });
    QPointer<WebrtcTalkVoice> self(this);
    // The microphone opens with the pipeline; a source that cannot be built
    // or opened is "noMic".
    std::optional<QUrl> resource = co_await negotiate(QUrl(media.publishUrl), link, false);
    if (!self)
        co_return;
    m_publishResource = resource;
    if (m_stopped)
        co_return;
    startListening(media);
}

void WebrtcTalkVoice::startListening(const LiveTalkMedia &media)
{
    // A QCoro task runs at once and goes on after its Task object is dropped, so this returns at
    // the first wait in hear. Raising the generation first retires the loop before it: with 1
    // running, the new loop gets 2, and the old one ends at its next check.
    QCoro::Task<> listening = hear(media, ++m_listenGeneration);
}

QCoro::Task<> WebrtcTalkVoice::hear(LiveTalkMedia media, quint64 generation)
{
    QPointer<WebrtcTalkVoice> self(this);
    // self comes first in the condition, because after the wait at the loop's end the object may
    // be gone and its members unreadable.
    while (self && !m_stopped && generation == m_listenGeneration) {
        if (!talkAddressAllowed(QUrl(media.listenUrl)))
            co_return;
        QPointer<WebrtcLink> link = makeLink(false, media);
        connect(link, &WebrtcLink::stateChanged, this, [this, link, media](WebrtcLink::State state) {
            if (m_stopped || link != m_listen)
                return;
            if (state == WebrtcLink::State::Connected) {
                Q_EMIT status(TalkVoiceStatus::Hearing);
            } else if (state == WebrtcLink::State::Failed) {
                // Cleared before closeLink, so that a further signal raised while closing no
                // longer matches m_listen and cannot start a second loop.
                m_listen = nullptr;
                closeLink(link);
                startListening(media);
            }
        });
        m_listen = link;
        std::optional<int> retry;
        std::optional<QUrl> resource;
        bool negotiated = false;
        try {
            resource = co_await negotiate(QUrl(media.listenUrl), link, true);
            negotiated = true;
        } catch (const TalkVoiceException &failure) {
            // An empty retry ends the loop below; a value is the pause in milliseconds before a
            // new link is tried.
            retry = talkListenRetryMs(failure);
            qCDebug(lcTalkVoice) << "listening failed:" << failure.text();
        } catch (const std::exception &failure) {
            retry = 3000;
            qCDebug(lcTalkVoice) << "listening failed:" << failure.what();
        }
        if (!self)
            co_return;
        if (negotiated) {
            if (generation != m_listenGeneration || m_stopped) {
                // A newer loop or a stop took over while this one negotiated.
                if (link == m_listen)
                    m_listen = nullptr;
                closeLink(link);
                if (resource)
                    dropResource(*resource);
                co_return;
            }
            m_listenResource = resource;
            co_return;
        }
        if (link == m_listen)
            m_listen = nullptr;
        closeLink(link);
        if (!retry || m_stopped || generation != m_listenGeneration)
            co_return;
        co_await wait(*retry);
    }
}

QCoro::Task<std::optional<QUrl>> WebrtcTalkVoice::negotiate(
    QUrl address, QPointer<WebrtcLink> link, bool listen)
{
    link->open();
    // open may already have made the offer; waiting for a signal that has passed would use up the
    // whole 5 s. The wait's own result is ignored, and offered tells afterwards whether it was in
    // time.
    if (!link->offered())
        co_await qCoro(link.data(), &WebrtcLink::offerMade, offerLimit);
    if (!link || !link->offered())
        throw TalkVoiceException(TalkVoiceFailure::Network, QStringLiteral("no offer was made"));
    // Running out of the 2.5 s is no failure: the SDP then goes out with the candidates found so
    // far.
    if (!link->gathered())
        co_await qCoro(link.data(), &WebrtcLink::gatheringComplete, gatherLimit);
    if (!link)
        throw TalkVoiceException(TalkVoiceFailure::Network, QStringLiteral("the connection closed"));
    const QString sdp = link->localSdp();

    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/sdp"));
    request.setTransferTimeout(answerLimitMs);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        m_http.post(request, sdp.toUtf8()), [](QNetworkReply *r) { r->deleteLater(); });
    reply->setReadBufferSize(answerMaxBytes + 1);
    if (!reply->isFinished())
        co_await qCoro(reply.get()).waitForFinished();
    const int statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // No HTTP status means that no response came, as after a failed connection, so Qt's error text
    // is used.
    if (statusCode == 0)
        throw TalkVoiceException(TalkVoiceFailure::Network, reply->errorString());
    const QString body = QString::fromUtf8(reply->read(answerMaxBytes));
    if (statusCode == 200 || statusCode == 201) {
        const std::optional<QUrl> resource
            = talkResource(address, QString::fromUtf8(reply->rawHeader("Location")));
        if (!link || !link->setRemoteAnswer(body)) {
            // The server keeps what it answered until told otherwise.
            if (resource)
                dropResource(*resource);
            throw TalkVoiceException(TalkVoiceFailure::Network,
                link ? QStringLiteral("the answer is not SDP") : QStringLiteral("the connection closed"));
        }
        co_return resource;
    }
    // Tested before talkRefused, so while listening an answer that fits both counts as Network and
    // not as Refused. A publish goes straight to talkRefused.
    if (listen && talkNotReady(statusCode, body))
        throw TalkVoiceException(TalkVoiceFailure::Network, QString::fromLatin1(talkNotReadyDetail));
    throw TalkVoiceException(
        talkRefused(statusCode, body) ? TalkVoiceFailure::Refused : TalkVoiceFailure::Network, body);
}

QCoro::Task<> WebrtcTalkVoice::setMicOn(bool on)
{
    if (m_stopped || !m_started)
        co_return;
    m_micOn = on;
    if (m_publish)
        m_publish->setMuted(!on);
}

void WebrtcTalkVoice::dropResource(const QUrl &resource)
{
    QNetworkRequest request(resource);
    request.setTransferTimeout(deleteLimitMs);
    QNetworkReply *reply = m_http.deleteResource(request);
    // The reply deletes itself and does not depend on this object, which may be gone before the
    // answer.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

QList<QUrl> WebrtcTalkVoice::shutDown()
{
    // A second caller gets an empty list, so a quit after stop does not send the DELETEs twice.
    if (m_stopped)
        return {};
    m_stopped = true;
    ++m_listenGeneration;
    closeLink(m_publish);
    closeLink(m_listen);
    m_publish = nullptr;
    m_listen = nullptr;
    if (m_options.volume && m_started)
        m_options.volume->duck(false);
    QList<QUrl> resources;
    for (const std::optional<QUrl> &resource : {m_publishResource, m_listenResource}) {
        if (resource)
            resources.append(*resource);
    }
    return resources;
}

QCoro::Task<> WebrtcTalkVoice::stop()
{
    const QList<QUrl> resources = shutDown();
    QPointer<WebrtcTalkVoice> self(this);
    // The DELETEs go one after the other, so with two resources at 5 s each this can take up to 10
    // s. Their outcome is not looked at.
    for (const QUrl &resource : resources) {
        QNetworkRequest request(resource);
        request.setTransferTimeout(deleteLimitMs);
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
            m_http.deleteResource(request), [](QNetworkReply *r) { r->deleteLater(); });
        if (!reply->isFinished())
            co_await qCoro(reply.get()).waitForFinished();
        if (!self)
            co_return;
    }
}

void WebrtcTalkVoice::stopBlocking(int limitMs)
{
    const QList<QUrl> resources = shutDown();
    if (resources.isEmpty())
        return;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    std::vector<std::unique_ptr<QNetworkReply>> replies;
    // Counts the replies not yet finished: with two resources it goes from 2 to 0, and the second
    // answer ends the loop. The DELETEs run side by side, so the one limit covers both.
    qsizetype open = resources.size();
    for (const QUrl &resource : resources) {
        QNetworkRequest request(resource);
        request.setTransferTimeout(limitMs);
        replies.emplace_back(m_http.deleteResource(request));
        connect(replies.back().get(), &QNetworkReply::finished, &loop, [&open, &loop] {
            if (--open == 0)
                loop.quit();
        });
    }
    limit.start(limitMs);
    loop.exec();
    // Replies still open are aborted as they are deleted.
}

} // namespace qv
