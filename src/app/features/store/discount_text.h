#pragma once

#include "api/coupon_models.h"
#include "ui/kit_language.h"

#include <QString>

namespace qv {

// The one text for a discount: "₹500 off", "10% off", "10% off up to ₹200"
// (Hindi "₹500 की छूट", "10% छूट", "10% छूट, ₹200 तक").
QString describeDiscount(const Discount &discount, Language language);
// What a friend's code gave: "Welcome gift: ₹500 off — find it in Profile →
// Coupons.", wherever the code was used.
QString welcomeGiftText(const Discount &discount, Language language);

} // namespace qv
