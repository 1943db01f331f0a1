/*
 * Puts a discount into words by picking one of three templates, flat, percent or capped percent,
 * and filling it with formatted numbers. The gift text wraps that finished wording, so a change to
 * a discount's wording reaches both.
 */
#include "features/store/discount_text.h"

#include "ui/kit_format.h"

namespace qv {

namespace {

constexpr SourceText kFlat = QT_TRANSLATE_NOOP3("qv::Discount", "%1 off", "flat discount, %1 = rupees");
constexpr SourceText kPercent
    = QT_TRANSLATE_NOOP3("qv::Discount", "%1% off", "percent discount, %1 = percent");
constexpr SourceText kCapped = QT_TRANSLATE_NOOP3(
    "qv::Discount", "%1% off up to %2", "capped percent discount, %1 = percent, %2 = rupees");
constexpr SourceText kWelcomeGift = QT_TRANSLATE_NOOP3(
    "qv::Discount", "Welcome gift: %1 — find it in Profile → Coupons.", "%1 = the gift coupon's discount");

QString textOf(const SourceText &source, Language language)
{
    return textIn(language, "qv::Discount", source);
}

} // namespace

QString describeDiscount(const Discount &discount, Language language)
{
    // The flat case is decided first, so a maxDiscount on a flat discount is never read.
    if (!discount.isPercent)
        return textOf(kFlat, language).arg(formatRupees(discount.value));
    if (!discount.maxDiscount)
        return textOf(kPercent, language).arg(formatNumber(discount.value));
    // Both values go in with one arg() call, which fills the places in a single pass: 10 and 200
    // give "10% off up to ₹200".
    return textOf(kCapped, language).arg(formatNumber(discount.value), formatRupees(*discount.maxDiscount));
}

QString welcomeGiftText(const Discount &discount, Language language)
{
    return textOf(kWelcomeGift, language).arg(describeDiscount(discount, language));
}

} // namespace qv
