#include "features/store/discount_text.h"

#include "ui/kit_format.h"

namespace qv {

namespace {

struct Source
{
    const char *text;
    const char *comment;
};

constexpr Source kFlat = QT_TRANSLATE_NOOP3("qv::Discount", "%1 off", "flat discount, %1 = rupees");
constexpr Source kPercent = QT_TRANSLATE_NOOP3("qv::Discount", "%1% off", "percent discount, %1 = percent");
constexpr Source kCapped = QT_TRANSLATE_NOOP3(
    "qv::Discount", "%1% off up to %2", "capped percent discount, %1 = percent, %2 = rupees");
constexpr Source kWelcomeGift = QT_TRANSLATE_NOOP3(
    "qv::Discount", "Welcome gift: %1 — find it in Profile → Coupons.", "%1 = the gift coupon's discount");

QString textOf(const Source &source, Language language)
{
    return textIn(language, "qv::Discount", source.text, source.comment);
}

} // namespace

QString describeDiscount(const Discount &discount, Language language)
{
    if (!discount.isPercent)
        return textOf(kFlat, language).arg(formatRupees(discount.value));
    if (!discount.maxDiscount)
        return textOf(kPercent, language).arg(formatNumber(discount.value));
    return textOf(kCapped, language).arg(formatNumber(discount.value), formatRupees(*discount.maxDiscount));
}

QString welcomeGiftText(const Discount &discount, Language language)
{
    return textOf(kWelcomeGift, language).arg(describeDiscount(discount, language));
}

} // namespace qv
