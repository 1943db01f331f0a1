#include "talk_voice_rules.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace qv {

QString talkVoiceStatusName(TalkVoiceStatus status)
{
    switch (status) {
    case TalkVoiceStatus::Connecting:
        return QStringLiteral("connecting");
    case TalkVoiceStatus::Sending:
        return QStringLiteral("sending");
    case TalkVoiceStatus::Hearing:
        return QStringLiteral("hearing");
    case TalkVoiceStatus::Lost:
        return QStringLiteral("lost");
    }
    return {};
}

QString talkVoiceFailureName(TalkVoiceFailure failure)
{
    switch (failure) {
    case TalkVoiceFailure::NoMic:
        return QStringLiteral("noMic");
    case TalkVoiceFailure::Network:
        return QStringLiteral("network");
    case TalkVoiceFailure::Refused:
        return QStringLiteral("refused");
    }
    return {};
}

TalkVoiceException::TalkVoiceException(TalkVoiceFailure failure, std::optional<QString> detail)
    : m_failure(failure), m_detail(std::move(detail)), m_what(text().toUtf8())
{ }

QString TalkVoiceException::text() const
{
    QString form = QStringLiteral("TalkVoiceException(TalkVoiceFailure.") + talkVoiceFailureName(m_failure);
    if (m_detail)
        form += QStringLiteral(": ") + *m_detail;
    return form + QLatin1Char(')');
}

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
    const QUrl resolved = posted.resolved(reference);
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
    if (address.scheme() == QStringLiteral("https"))
        return true;
    if (address.scheme() != QStringLiteral("http"))
        return false;
    if (address.host() == QStringLiteral("localhost"))
        return true;
    const QHostAddress host(address.host());
    return !host.isNull() && host.isLoopback();
}

std::optional<int> talkListenRetryMs(const TalkVoiceException &failure)
{
    if (failure.failure() == TalkVoiceFailure::Refused)
        return std::nullopt;
    if (failure.detail() == QString::fromLatin1(talkNotReadyDetail))
        return 1500;
    return 3000;
}

GstIceServers gstIceServers(const QList<VoiceIceServer> &servers)
{
    // "stun:host:port" / "turn:host:port?transport=udp": the scheme, then
    // the host and port, then an optional query.
    static const QRegularExpression form(
        QStringLiteral("^(stuns?|turns?):([^?]+)(\\?.*)?$"), QRegularExpression::CaseInsensitiveOption);
    GstIceServers out;
    for (const VoiceIceServer &server : servers) {
        for (const QString &url : server.urls) {
            const QRegularExpressionMatch match = form.match(url.trimmed());
            if (!match.hasMatch())
                continue;
            const QString scheme = match.captured(1).toLower();
            QString place = match.captured(2);
            if (place.startsWith(QStringLiteral("//")))
                place = place.mid(2);
            if (place.isEmpty() || place.contains(QLatin1Char('@')))
                continue;
            if (scheme == QStringLiteral("stun")) {
                out.stun.append(QStringLiteral("stun://") + place);
                continue;
            }
            if (scheme == QStringLiteral("stuns") || server.username.isEmpty() || server.credential.isEmpty())
                continue;
            const QString user = QString::fromLatin1(QUrl::toPercentEncoding(server.username));
            const QString password = QString::fromLatin1(QUrl::toPercentEncoding(server.credential));
            out.turn.append(scheme + QStringLiteral("://") + user + QLatin1Char(':') + password
                + QLatin1Char('@') + place + match.captured(3));
        }
    }
    return out;
}

} // namespace qv
