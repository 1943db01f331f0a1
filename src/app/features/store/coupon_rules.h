#pragma once

#include "api/coupon_models.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::coupons {

// The newest creation time among `coupons`, whatever their source and state;
// none when no coupon has one. The first of equal times stays.
std::optional<QDateTime> latestCreatedAt(const QList<MyCoupon> &coupons);

// How many coupons the badge counts as new: available, not public, and either
// no seen time is held yet or created strictly after it (a coupon without a
// creation time is then never new).
int newCouponCount(const QList<MyCoupon> &coupons, const std::optional<QDateTime> &seenAt);

// The stored form of a seen time: ISO 8601 in UTC with milliseconds,
// "2026-12-01T04:30:00.000Z".
QString seenTimeText(const QDateTime &moment);
// A stored seen time; none when nothing is stored or it does not parse.
std::optional<QDateTime> parseSeenTime(const std::optional<QString> &stored);

// Whole calendar days from `now`'s date to the date of `endsAt` on the same
// calendar (negative when past). Counted on dates, not as a difference of
// midnights, so a day that a clock change makes 23 or 25 hours long still
// counts as one.
qint64 daysUntil(const QDateTime &endsAt, const QDateTime &now);

} // namespace qv::coupons
