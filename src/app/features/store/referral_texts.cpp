/*
 * Makes the referral screen's texts in the language passed in, keeping no state between calls. The
 * constants only mark the English texts for translation; referralText() does the lookup, and the
 * text functions then fill the numbered places with discounts, names or counts. Which side of the
 * record's rewards belongs to whom is decided in friendGets() and studentGets() alone.
 */
#include "features/store/referral_texts.h"

#include "features/store/discount_text.h"

namespace qv::referrals {

namespace {

// The places are numbered so that a translation can reorder them: with %2 written before %1, arg
// still puts the code and the coaching where they belong.
constexpr SourceText kShare
    = QT_TRANSLATE_NOOP3("qv::Referrals", "Join %1 with my code %2 and get %3 on your first course!",
        "shared message, %1 = coaching, %2 = referral code, %3 = discount");
constexpr SourceText kExplainer = QT_TRANSLATE_NOOP3("qv::Referrals",
    "Your friend gets %1 on their first course. When they buy, you get %2.",
    "%1 = the friend's discount, %2 = the student's");
constexpr SourceText kEnrolStep = QT_TRANSLATE_NOOP3("qv::Referrals",
    "They give this code at the coaching when they enrol — %1 on their first course.",
    "%1 = the friend's discount");
constexpr SourceText kRewardStep = QT_TRANSLATE_NOOP3("qv::Referrals",
    "When they buy, you get a %1 coupon in Profile → Coupons.", "%1 = the student's discount");
constexpr SourceText kLimitOne
    = QT_TRANSLATE_NOOP3("qv::Referrals", "Up to 1 reward a month.", "monthly limit of one reward");
constexpr SourceText kLimitMany
    = QT_TRANSLATE_NOOP3("qv::Referrals", "Up to %1 rewards a month.", "monthly limit, %1 = count");
constexpr SourceText kJoinedWith
    = QT_TRANSLATE_NOOP3("qv::Referrals", "You joined with %1's code", "%1 = who referred the student");
constexpr SourceText kJoined = QT_TRANSLATE_NOOP3("qv::Referrals", "Joined", "a referred friend's status");
constexpr SourceText kPurchased
    = QT_TRANSLATE_NOOP3("qv::Referrals", "Purchased", "a referred friend's status");
constexpr SourceText kRewarded
    = QT_TRANSLATE_NOOP3("qv::Referrals", "Reward earned", "a referred friend's status");

QString referralText(const SourceText &source, Language language)
{
    // The context must be the one the constants are marked with, or the translation is not found.
    return textIn(language, "qv::Referrals", source);
}

QString friendGets(const MyReferral &referral, Language language)
{
    return describeDiscount(referral.friendReward.discount, language);
}

// The student is the referrer here, so this reads `referrer` while friendGets() reads
// `friendReward`; swapping them would promise each side the other's discount.
QString studentGets(const MyReferral &referral, Language language)
{
    return describeDiscount(referral.referrer.discount, language);
}

} // namespace

QString shareText(const MyReferral &referral, const std::optional<QString> &coachingLabel, Language language)
{
    // A coaching name that is present but empty still wins over the label, as value_or looks only
    // at whether there is a value.
    const QString coaching = referral.coachingName.value_or(coachingLabel.value_or(QString()));
    // One pass of arg: a coaching name with "%2" in it stays as it is.
    return referralText(kShare, language)
        .arg(coaching, referral.code.value_or(QString()), friendGets(referral, language));
}

QString explainerText(const MyReferral &referral, Language language)
{
    return referralText(kExplainer, language)
        .arg(friendGets(referral, language), studentGets(referral, language));
}

QString enrolStepText(const MyReferral &referral, Language language)
{
    return referralText(kEnrolStep, language).arg(friendGets(referral, language));
}

QString rewardStepText(const MyReferral &referral, Language language)
{
    return referralText(kRewardStep, language).arg(studentGets(referral, language));
}

QString monthlyLimitText(const std::optional<qint64> &limit, Language language)
{
    // Only a missing limit gives no text: 0 is a value and reads "Up to 0 rewards a month." in
    // English, 1 takes the singular text and 5 the plural one.
    if (!limit)
        return {};
    if (*limit == 1)
        return referralText(kLimitOne, language);
    return referralText(kLimitMany, language).arg(*limit);
}

QString joinedWithText(const QString &referrerName, Language language)
{
    return referralText(kJoinedWith, language).arg(referrerName);
}

QString statusLabel(ReferralStatus status, Language language)
{
    // Without a default label, a compiler that checks enum switches can point out a status added
    // later; until it is handled, it reads as "Joined".
    switch (status) {
    case ReferralStatus::Purchased:
        return referralText(kPurchased, language);
    case ReferralStatus::Rewarded:
        return referralText(kRewarded, language);
    case ReferralStatus::Joined:
        break;
    }
    return referralText(kJoined, language);
}

QString statusColour(ReferralStatus status)
{
    switch (status) {
    case ReferralStatus::Purchased:
        return QStringLiteral("#1b9bc0");
    case ReferralStatus::Rewarded:
        return QStringLiteral("#17795c");
    case ReferralStatus::Joined:
        break;
    }
    // The same fallback as in statusLabel(), so label and colour agree for a status neither switch
    // handles. ReferController::friends() builds a QColor from the string, so it must stay in a
    // form QColor parses.
    return QStringLiteral("#6d6a7b");
}

} // namespace qv::referrals
