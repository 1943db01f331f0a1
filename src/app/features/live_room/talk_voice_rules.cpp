/*
 * Holds the decisions of a voice negotiation as functions without lasting state: how to read a
 * server's answer, which addresses may be used, when to listen again and how to write ICE servers
 * for webrtcbin. The listen wait depends on the failure and detail carried by a
 * TalkVoiceException. The ICE lists keep the order of their input, which matters because
 * WebrtcLink uses just the first STUN entry.
 */
#include "features/live_room/talk_voice_rules.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace qv {

bool talkRefused(int status, const QString &body)
{
    return status == 401 || status == 403
        || body.contains(QStringLiteral("authentication failed"), Qt::CaseInsensitive);
}

bool talkNotReady(int status, const QString &body)
{
    static const QRegularExpression nobody(QStringLiteral("no (one|stream) is (publishing|available)"),
        QRegularExpression::CaseInsensitiveOption);
    return status == 404 || nobody.match(body).hasMatch();
}

std::optional<QUrl> talkResource(const QUrl &posted, const QString &location)
{
    if (location.isEmpty() || !posted.isValid())
        return std::nullopt;
    const QUrl reference(location, QUrl::StrictMode);
    if (!reference.isValid())
        return std::nullopt;
    // A relative location replaces the last path segment: "c" against the path "/a/b" gives
    // "/a/c".
    const QUrl resolved = posted.resolved(reference);
    // Ports are compared as written: a missing port reads as -1, so it differs from an explicit
    // 443 even on https.
    const bool sameOrigin = resolved.scheme().compare(posted.scheme(), Qt::CaseInsensitive) == 0
        && resolved.host().compare(posted.host(), Qt::CaseInsensitive) == 0
        && resolved.port(-1) == posted.port(-1);
    if (!sameOrigin || resolved.host().isEmpty())
        return std::nullopt;
    return resolved;
}

bool talkAddressAllowed(const QUrl &address)
{
    if (!address.isValid() || address.host().isEmpty() || !address.userInfo().isEmpty())
        return false;
    // QUrl stores schemes in lower case, so an exact comparison is enough.
    if (address.scheme() == QStringLiteral("https"))
        return true;
    if (address.scheme() != QStringLiteral("http"))
        return false;
    if (address.host() == QStringLiteral("localhost"))
        return true;
    // This parses literal addresses without any name lookup, so a host name other than "localhost"
    // gives a null address and is refused.
    const QHostAddress host(address.host());
    return !host.isNull() && host.isLoopback();
}

std::optional<int> talkListenRetryMs(const TalkVoiceException &failure)
{
    if (failure.failure() == TalkVoiceFailure::Refused)
        return std::nullopt;
    // A failure without a detail compares unequal here and gets the longer wait.
    if (failure.detail() == QString::fromLatin1(talkNotReadyDetail))
        return 1500;
    return 3000;
}

GstIceServers gstIceServers(const QList<LiveIceServer> &servers)
{
    // "stun:host:port" / "turn:host:port?transport=udp": the scheme, then
    // the host and port, then an optional query.
    static const QRegularExpression form(
        QStringLiteral("^(stuns?|turns?):([^?]+)(\\?.*)?$"), QRegularExpression::CaseInsensitiveOption);
    GstIceServers out;
    for (const LiveIceServer &server : servers) {
        for (const QString &url : server.urls) {
            const QRegularExpressionMatch match = form.match(url.trimmed());
            if (!match.hasMatch())
                continue;
            const QString scheme = match.captured(1).toLower();
            QString place = match.captured(2);
            if (place.startsWith(QStringLiteral("//")))
                place = place.mid(2);
            // An "@" in the host part would be mistaken for the end of the credentials in the TURN
            // form built below.
            if (place.isEmpty() || place.contains(QLatin1Char('@')))
                continue;
            if (scheme == QStringLiteral("stun")) {
                out.stun.append(QStringLiteral("stun://") + place);
                continue;
            }
            const QString username = server.username.value_or(QString());
            const QString credential = server.credential.value_or(QString());
            // The pattern lets "stuns" through, but there is no output form for it, so it is
            // dropped along with TURN entries lacking a name or password.
            if (scheme == QStringLiteral("stuns") || username.isEmpty() || credential.isEmpty())
                continue;
            const QString user = QString::fromLatin1(QUrl::toPercentEncoding(username));
            const QString password = QString::fromLatin1(QUrl::toPercentEncoding(credential));
            out.turn.append(scheme + QStringLiteral("://") + user + QLatin1Char(':') + password
                + QLatin1Char('@') + place + match.captured(3));
        }
    }
    return out;
}

} // namespace qv
