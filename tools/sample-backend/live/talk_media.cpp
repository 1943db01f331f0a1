/*
 * Builds the JSON of a talk's voice link by appending talk id and side to the base address, which
 * must not end in a slash; an invalid expiry becomes null.
 */
#include "live/talk_media.h"

#include "run/run_times.h"

#include <QJsonArray>

namespace qv::sample {

QJsonObject talkMediaOf(const QString &baseUrl, const QString &talkId, const QDateTime &expiresAt)
{
    const QString talk = baseUrl + QStringLiteral("/live/talks/") + talkId;
    return {{QStringLiteral("publishUrl"), talk + QStringLiteral("/publish")},
        {QStringLiteral("listenUrl"), talk + QStringLiteral("/listen")},
        {QStringLiteral("iceServers"), QJsonArray()},
        {QStringLiteral("expiresAt"), expiresAt.isValid() ? QJsonValue(isoMoment(expiresAt)) : QJsonValue()}};
}

} // namespace qv::sample
