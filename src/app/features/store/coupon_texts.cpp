/*
 * Turns coupon and referral values into finished texts for the language passed in, holding no
 * state. The source texts are constants marked for translation, and each function picks one, has
 * it translated by a shared helper and only then fills in the numbers, dates or titles. Since the
 * results are plain strings, a caller has to ask again when the language or the day changes.
 */
#include "features/store/coupon_texts.h"

#include "features/store/coupon_rules.h"
#include "features/store/discount_text.h"
#include "ui/kit_format.h"

#include <QStringList>

namespace qv::coupons {

namespace {

// The macro only marks a text for extraction and keeps its note for translators; nothing is
// translated until a function below uses the constant.
constexpr SourceText kOffer = QT_TRANSLATE_NOOP3("qv::Coupons", "Offer", "coupon source pill");
constexpr SourceText kPersonal = QT_TRANSLATE_NOOP3("qv::Coupons", "Personal", "coupon source pill");
constexpr SourceText kReward = QT_TRANSLATE_NOOP3("qv::Coupons", "🏆 Reward", "coupon source pill");
constexpr SourceText kReferral = QT_TRANSLATE_NOOP3("qv::Coupons", "🎁 Referral", "coupon source pill");
constexpr SourceText kUsed = QT_TRANSLATE_NOOP3("qv::Coupons", "Used", "a used coupon's pill");
constexpr SourceText kExpired = QT_TRANSLATE_NOOP3("qv::Coupons", "Expired", "an expired coupon's pill");
constexpr SourceText kOnCourses
    = QT_TRANSLATE_NOOP3("qv::Coupons", "On %1", "the courses a coupon is for, %1 = titles");
constexpr SourceText kAnyCourse
    = QT_TRANSLATE_NOOP3("qv::Coupons", "Any course", "a coupon for every course");
constexpr SourceText kNoExpiry = QT_TRANSLATE_NOOP3("qv::Coupons", "No expiry", "coupon expiry");
constexpr SourceText kExpiredOn
    = QT_TRANSLATE_NOOP3("qv::Coupons", "Expired %1", "coupon expiry, %1 = the date");
constexpr SourceText kToday = QT_TRANSLATE_NOOP3("qv::Coupons", "Expires today", "coupon expiry");
constexpr SourceText kTomorrow = QT_TRANSLATE_NOOP3("qv::Coupons", "Expires tomorrow", "coupon expiry");
constexpr SourceText kInDays
    = QT_TRANSLATE_NOOP3("qv::Coupons", "Expires in %1 days", "coupon expiry, %1 = days (2 or more)");
constexpr SourceText kUsesLeft
    = QT_TRANSLATE_NOOP3("qv::Coupons", "%1 uses left", "coupon uses, %1 = count (2 or more)");
constexpr SourceText kGiveGet = QT_TRANSLATE_NOOP3(
    "qv::Coupons", "Give %1, get %2", "referral rewards, %1 = the friend's discount, %2 = the student's");

// The context has to be the one named in the constants, because a translation is found by context
// and source text together.
QString couponText(const SourceText &source, Language language)
{
    return textIn(language, "qv::Coupons", source);
}

} // namespace

QString sourceLabel(CouponSource source, Language language)
{
    // Public leaves the switch and shares the last return with a value outside the enum. Without a
    // default label, a compiler can warn about a source added later.
    switch (source) {
    case CouponSource::Personal:
        return couponText(kPersonal, language);
    case CouponSource::Reward:
        return couponText(kReward, language);
    case CouponSource::Referral:
        return couponText(kReferral, language);
    case CouponSource::Public:
        break;
    }
    return couponText(kOffer, language);
}

QString sourceColour(CouponSource source)
{
    // The same shape as the labels: a new source needs a case in both, or it gets the look of a
    // public offer.
    switch (source) {
    case CouponSource::Personal:
        return QStringLiteral("#6a5acd");
    case CouponSource::Reward:
        return QStringLiteral("#e29b1e");
    case CouponSource::Referral:
        return QStringLiteral("#ff7e6b");
    case CouponSource::Public:
        break;
    }
    return QStringLiteral("#1b9bc0");
}

QString pastLabel(CouponState state, Language language)
{
    // Meant for past coupons: an available one would read "Expired" here, so the caller checks the
    // state first.
    return couponText(state == CouponState::Used ? kUsed : kExpired, language);
}

QString coursesText(const QList<CouponCourse> &courses, Language language)
{
    if (courses.isEmpty())
        return couponText(kAnyCourse, language);
    QStringList titles;
    for (const CouponCourse &course : courses)
        titles.append(course.title);
    // The titles go in as one piece, so a translation is free to put its own word before or after
    // them.
    return couponText(kOnCourses, language).arg(titles.join(QStringLiteral(", ")));
}

QString expiryText(const std::optional<QDateTime> &endsAt, const QDateTime &now, Language language)
{
    if (!endsAt)
        return couponText(kNoExpiry, language);
    // Dates count, not hours. At 23:50 an end at 00:10 is one day away and reads "tomorrow", while
    // a coupon that ended an hour ago on the same date still reads "today".
    const qint64 days = daysUntil(*endsAt, now);
    if (days < 0)
        return couponText(kExpiredOn, language).arg(formatDate(*endsAt, language));
    if (days == 0)
        return couponText(kToday, language);
    if (days == 1)
        return couponText(kTomorrow, language);
    return couponText(kInDays, language).arg(days);
}

QString usesLeftText(qint64 usesLeft, Language language)
{
    // Zero and negative counts end here too, so the text below needs no singular form.
    if (usesLeft <= 1)
        return {};
    return couponText(kUsesLeft, language).arg(usesLeft);
}

QString giveGetText(const MyReferral &referral, Language language)
{
    // Both discounts are filled in by one call, so a percent sign in the first is not taken for a
    // place of the second. The friend's comes first, as in the text.
    return couponText(kGiveGet, language)
        .arg(describeDiscount(referral.friendReward.discount, language),
            describeDiscount(referral.referrer.discount, language));
}

} // namespace qv::coupons
