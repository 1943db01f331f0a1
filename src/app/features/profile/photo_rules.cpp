#include "features/profile/photo_rules.h"

#include <QUrlQuery>

namespace qv {

bool signedUrlLapsed(const QUrl &address, const QDateTime &now)
{
    const QUrlQuery query(address);
    if (!query.hasQueryItem(QStringLiteral("e")))
        return false;
    bool integer = false;
    const qint64 expiry = query.queryItemValue(QStringLiteral("e")).toLongLong(&integer);
    if (!integer)
        return false;
    // Compared in milliseconds, with the expiry kept far from the limits of
    // qint64 so that neither the product nor the difference overflows.
    constexpr qint64 farSeconds = qint64(1) << 40;
    if (expiry > farSeconds)
        return false;
    if (expiry < -farSeconds)
        return true;
    return now.toMSecsSinceEpoch() > (expiry - photoRenewSeconds) * 1000;
}

} // namespace qv
