#pragma once

#include "api/coupon_models.h"
#include "ui/kit_language.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The texts of a coupon's card and of the referral banner, made in the
// language asked for.
namespace qv::coupons {

// "Offer", "Personal", "🏆 Reward", "🎁 Referral".
QString sourceLabel(CouponSource source, Language language);
// The pill's colour of a source, as "#rrggbb".
QString sourceColour(CouponSource source);
// "Used" for a used coupon, "Expired" otherwise.
QString pastLabel(CouponState state, Language language);
// "On Maths, Physics" (Hindi "Maths, Physics पर"); "Any course" without one.
QString coursesText(const QList<CouponCourse> &courses, Language language);
// "No expiry", "Expired " and the date, "Expires today", "Expires tomorrow",
// "Expires in 5 days"; days counted on `now`'s calendar.
QString expiryText(const std::optional<QDateTime> &endsAt, const QDateTime &now, Language language);
// "3 uses left"; empty for one use or none.
QString usesLeftText(qint64 usesLeft, Language language);
// "Give ₹500 off, get 10% off" (Hindi "₹500 की छूट दें, 10% छूट पाएँ"): what
// a friend gets and what the student gets.
QString giveGetText(const MyReferral &referral, Language language);

} // namespace qv::coupons
