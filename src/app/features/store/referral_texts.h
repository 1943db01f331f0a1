#pragma once

#include "api/coupon_models.h"
#include "ui/kit_language.h"

#include <QString>

#include <optional>

// The texts of the referral screen, made in the language asked for.
namespace qv::referrals {

// The message the student passes on: "Join <coaching> with my code <code>
// and get <discount> on your first course!"; Hindi puts the code before the
// coaching. The coaching is the record's name, else `coachingLabel`, else
// nothing; a missing code leaves nothing in its place.
QString shareText(const MyReferral &referral, const std::optional<QString> &coachingLabel, Language language);
// "Your friend gets … on their first course. When they buy, you get … ."
QString explainerText(const MyReferral &referral, Language language);
// The second and third steps of "How it works".
QString enrolStepText(const MyReferral &referral, Language language);
QString rewardStepText(const MyReferral &referral, Language language);
// "Up to 1 reward a month.", "Up to 5 rewards a month."; empty without a
// limit.
QString monthlyLimitText(const std::optional<qint64> &limit, Language language);
// "You joined with Asha's code".
QString joinedWithText(const QString &referrerName, Language language);
// A referred friend's pill: "Joined", "Purchased", "Reward earned".
QString statusLabel(ReferralStatus status, Language language);
// The pill's colour of a status, as "#rrggbb".
QString statusColour(ReferralStatus status);

} // namespace qv::referrals
