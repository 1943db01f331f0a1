/*
 * Stateless rules on coupon dates and counts. The newest creation time is stored as text, and that
 * text, parsed again, is the limit above which coupons count as new.
 */
#include "features/store/coupon_rules.h"

#include "api/model_reading.h"

#include <QTimeZone>

namespace qv::coupons {

std::optional<QDateTime> latestCreatedAt(const QList<MyCoupon> &coupons)
{
    std::optional<QDateTime> latest;
    for (const MyCoupon &coupon : coupons) {
        if (coupon.createdAt && (!latest || *coupon.createdAt > *latest))
            latest = coupon.createdAt;
    }
    return latest;
}

int newCouponCount(const QList<MyCoupon> &coupons, const std::optional<QDateTime> &seenAt)
{
    int count = 0;
    for (const MyCoupon &coupon : coupons) {
        if (coupon.state != CouponState::Available || coupon.source == CouponSource::Public)
            continue;
        if (!seenAt || (coupon.createdAt && *coupon.createdAt > *seenAt))
            ++count;
    }
    return count;
}

QString seenTimeText(const QDateTime &moment)
{
    // With the milliseconds cut, a coupon created at 10:00:00.250 would count as newer than its
    // own mark.
    return moment.toUTC().toString(Qt::ISODateWithMs);
}

std::optional<QDateTime> parseSeenTime(const std::optional<QString> &stored)
{
    if (!stored)
        return std::nullopt;
    return parseIsoDateTime(*stored);
}

qint64 daysUntil(const QDateTime &endsAt, const QDateTime &now)
{
    const QDate today = now.date();
    // An end at 20:00 UTC is already the next day when `now` is at +05:30.
    const QDate last = endsAt.toTimeZone(now.timeZone()).date();
    return today.daysTo(last);
}

} // namespace qv::coupons
