/*
 * Finds out where a hub's WebSocket is to be opened and with which token. negotiateHub posts to
 * the address from hubNegotiateUrl, reads the answer through HubNegotiation::fromJson, and then
 * either follows the redirect in it or turns the current address into the endpoint with
 * hubWebSocketUrl. Address and token may change from round to round, while the first hub address
 * is kept to decide whether the token may go along. Failures found on the way are thrown as
 * HubException.
 */
#include "signalr/hub_negotiate.h"

#include "signalr/hub_exception.h"
#include "signalr/hub_logging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <QCoroNetworkReply>

#include <memory>

namespace qv {

namespace {

// The JavaScript client gives up after as many; a loop between two servers
// must not run forever.
constexpr int maxRedirects = 100;

// Ports are compared with the scheme's default filled in, so an https address without a port
// equals one with 443. A change from https to http is another origin.
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(a.scheme() == u"https" ? 443 : 80) == b.port(b.scheme() == u"https" ? 443 : 80);
}

// Also turns down a relative address from a redirect, which has no scheme or host.
bool isHttp(const QUrl &url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

} // namespace

// Only a body that is no JSON object throws. A field that is missing or of the wrong type counts
// as not given.
HubNegotiation HubNegotiation::fromJson(QByteArrayView body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray());
    if (!document.isObject())
        throw HubException(
            QStringLiteral("Failed to complete negotiation with the server: the answer is not JSON."));
    const QJsonObject object = document.object();

    HubNegotiation negotiation;
    if (const QJsonValue error = object.value(u"error"); error.isString())
        negotiation.error = error.toString();
    if (const QJsonValue url = object.value(u"url"); url.isString() && !url.toString().isEmpty())
        negotiation.redirectUrl = QUrl(url.toString());
    if (const QJsonValue token = object.value(u"accessToken"); token.isString())
        negotiation.redirectToken = token.toString();
    negotiation.connectionId = object.value(u"connectionId").toString();
    // Version 0 servers have no separate connection token.
    negotiation.connectionToken = object.value(u"negotiateVersion").toInt(0) >= 1
        ? object.value(u"connectionToken").toString()
        : negotiation.connectionId;
    // Without this list the default stands and WebSockets are taken as offered; with it, they must
    // be named.
    if (const QJsonValue transports = object.value(u"availableTransports"); transports.isArray()) {
        negotiation.offersWebSockets = false;
        for (const QJsonValue &transport : transports.toArray()) {
            if (transport.toObject().value(u"transport").toString() == u"WebSockets")
                negotiation.offersWebSockets = true;
        }
    }
    return negotiation;
}

QUrl hubNegotiateUrl(const QUrl &hubUrl)
{
    QUrl url = hubUrl;
    QString path = url.path();
    // "/hub?x=1" becomes "/hub/negotiate?x=1&negotiateVersion=1", and "/hub/" gets no second
    // slash. A negotiateVersion already in the query is kept.
    if (!path.endsWith(u'/'))
        path.append(u'/');
    url.setPath(path + QStringLiteral("negotiate"));
    QUrlQuery query(url);
    if (!query.hasQueryItem(QStringLiteral("negotiateVersion")))
        query.addQueryItem(QStringLiteral("negotiateVersion"), QStringLiteral("1"));
    url.setQuery(query);
    return url;
}

QUrl hubWebSocketUrl(const QUrl &hubUrl, const QString &connectionToken)
{
    QUrl url = hubUrl;
    url.setScheme(hubUrl.scheme() == u"https" ? QStringLiteral("wss") : QStringLiteral("ws"));
    if (!connectionToken.isEmpty()) {
        QUrlQuery query(url);
        // Encoded beforehand because QUrlQuery leaves a "+" as it is, which servers commonly read
        // as a space: "a+b" goes out as "a%2Bb".
        query.addQueryItem(
            QStringLiteral("id"), QString::fromLatin1(QUrl::toPercentEncoding(connectionToken)));
        url.setQuery(query);
    }
    return url;
}

QCoro::Task<HubEndpoint> negotiateHub(QNetworkAccessManager &network, QUrl hubUrl, QString token,
    HubNegotiateLimits limits, std::function<void(QNetworkReply *)> track)
{
    const QUrl origin = hubUrl;
    QUrl url = hubUrl;
    for (int redirects = 0;; ++redirects) {
        // Tested in every round, so it covers the addresses that redirects hand out too.
        if (!isHttp(url))
            throw HubException(
                QStringLiteral("Failed to complete negotiation with the server: not an http(s) address."));

        QNetworkRequest request(hubNegotiateUrl(url));
        request.setTransferTimeout(static_cast<int>(limits.inactivity.count()));
        // Qt must not follow HTTP redirects by itself, past the token rule at the end of this
        // loop. A 3xx answer fails the status test instead.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain;charset=UTF-8"));
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        // The coroutine may be resumed from a signal of this reply, so the reply is deleted later,
        // not on the spot.
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
            network.post(request, QByteArray()), [](QNetworkReply *r) { r->deleteLater(); });
        if (track)
            track(reply.get());
        // The answer is taken as it comes and dropped, without reading on, once
        // it or its announced length passes the limit. A limited read buffer
        // keeps the network thread from running ahead of this loop: while it
        // is ahead Qt holds readyRead back, for ever with an endless answer.
        // Qt drops a buffer size set before the request has started, hence
        // the queued call.
        auto body = std::make_shared<QByteArray>();
        // Shared with the lambda, which stays connected until the reply is really deleted, after
        // the locals of this round are gone.
        auto tooLong = std::make_shared<bool>(false);
        const auto take = [body, tooLong, raw = reply.get(), max = limits.maxAnswerSize] {
            const QVariant announced = raw->header(QNetworkRequest::ContentLengthHeader);
            *body += raw->readAll();
            // An answer of exactly the limit passes. Without an announced length, only the bytes
            // received count.
            if ((announced.isValid() && announced.toLongLong() > max) || body->size() > max) {
                *tooLong = true;
                body->clear();
                raw->abort();
            }
        };
        QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), take);
        QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), take);
        // One byte above the limit is enough room to notice that an answer is too long.
        QMetaObject::invokeMethod(
            reply.get(), [raw = reply.get(), max = limits.maxAnswerSize] { raw->setReadBufferSize(max + 1); },
            Qt::QueuedConnection);
        if (!reply->isFinished())
            co_await qCoro(reply.get()).waitForFinished();
        // Picks up what is left since the last readyRead. This can itself pass the limit, hence
        // the separate test after it.
        if (!*tooLong)
            take();
        if (*tooLong) {
            throw HubException(QStringLiteral(
                "Failed to complete negotiation with the server: the answer is longer than %1.")
                                   .arg(QLocale::c().formattedDataSize(limits.maxAnswerSize, 0)));
        }

        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt reports an error for statuses such as 404 too. Only without any status did the
        // request fail below HTTP; the rest is told by status code.
        if (reply->error() != QNetworkReply::NoError && status == 0) {
            throw HubException(QStringLiteral("Failed to complete negotiation with the server: %1")
                                   .arg(reply->errorString()));
        }
        if (status != 200) {
            QString text = QStringLiteral("Failed to complete negotiation with the server: status code %1")
                               .arg(status);
            if (status == 404)
                text += QStringLiteral(
                    ". Either this is not a SignalR endpoint or there is a proxy blocking the connection.");
            throw HubException(text);
        }

        const HubNegotiation negotiation = HubNegotiation::fromJson(*body);
        if (negotiation.error)
            throw HubException(*negotiation.error);
        // Only the last answer has to offer WebSockets; one that redirects is not asked.
        if (negotiation.redirectUrl.isEmpty()) {
            if (!negotiation.offersWebSockets) {
                throw HubException(QStringLiteral(
                    "Unable to connect to the server: it does not offer the WebSockets transport."));
            }
            // Built from `url`, where the redirects ended, and not from the first hub address.
            co_return HubEndpoint{
                hubWebSocketUrl(url, negotiation.connectionToken), token, negotiation.connectionId};
        }
        // With the count starting at 0, the hundredth answer that still redirects ends the loop,
        // so at most 100 requests are sent.
        if (redirects + 1 >= maxRedirects)
            throw HubException(QStringLiteral("Negotiate redirection limit exceeded."));

        url = negotiation.redirectUrl;
        // The query and user info stay out of the log, as they may hold credentials.
        qCDebug(lcHub) << "negotiate redirected to" << url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        // A token from the redirect wins on any origin. Without one, the current token is kept
        // only if the target shares the first address's origin; once cleared, a later redirect
        // back does not restore it.
        if (negotiation.redirectToken)
            token = *negotiation.redirectToken;
        else if (!sameOrigin(url, origin))
            token.clear(); // our bearer token stays with our own backend
    }
}

} // namespace qv
