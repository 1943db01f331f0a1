/*
 * Asks the sample backend for quotes and orders through the StudyApi of a signed-in student.
 * Prices, coupons and the final status of an order depend on the course chosen, so each course id
 * stands for one case.
 */
#include "../sample_backend/study_api_fixture.h"

#include <gtest/gtest.h>

using namespace sampletest;
using namespace Qt::StringLiterals;

namespace {

using CheckoutBackendTest = StudyApiFixture;

} // namespace

TEST_F(CheckoutBackendTest, QuotesWithTheCoachingsCoupons)
{
    const std::shared_ptr<StudyApi> asha = signedIn();
    const PurchaseQuote plain = run(asha->purchaseQuote(u"course-organic-chemistry"_s, std::nullopt));
    EXPECT_EQ(plain.price, 1499);
    EXPECT_EQ(plain.amount, 1499);
    EXPECT_FALSE(plain.alreadyEnrolled);

    const PurchaseQuote coupon = run(asha->purchaseQuote(u"course-organic-chemistry"_s, u"NEWYEAR10"_s));
    // 1499 less 150 gives the 1349 checked next.
    EXPECT_EQ(coupon.discount, 150);
    EXPECT_EQ(coupon.amount, 1349);
    EXPECT_EQ(coupon.couponCode, u"NEWYEAR10"_s);

    // A refused coupon does not fail the quote: the full price comes back with a reason. Starting
    // a purchase with the same code is refused outright, as the next test shows.
    const PurchaseQuote refused = run(asha->purchaseQuote(u"course-organic-chemistry"_s, u"BOGUS"_s));
    EXPECT_EQ(refused.amount, 1499);
    EXPECT_TRUE(refused.couponReason.has_value());

    EXPECT_TRUE(run(asha->purchaseQuote(u"course-jee-physics"_s, std::nullopt)).alreadyEnrolled);
}

TEST_F(CheckoutBackendTest, OrdersArePaidStayCreatedOrFailByCourse)
{
    const std::shared_ptr<StudyApi> asha = signedIn();
    const Purchase free = run(asha->startPurchase(u"course-maths-basics"_s));
    EXPECT_TRUE(free.paid());
    EXPECT_EQ(run(asha->myOrder(free.orderId)).status, u"PAID"_s);

    const Purchase created = run(asha->startPurchase(u"course-organic-chemistry"_s, u"NEWYEAR10"_s));
    EXPECT_EQ(created.status, u"CREATED"_s);
    // Orders count in paise while quotes count in rupees: 1349 × 100 = 134900.
    EXPECT_EQ(created.amountPaise, 134900);
    EXPECT_EQ(run(asha->myOrder(created.orderId)).status, u"CREATED"_s);

    // Starting this order succeeds; the failure shows when its status is read.
    const Purchase failing = run(asha->startPurchase(u"course-neet-biology"_s));
    EXPECT_EQ(run(asha->myOrder(failing.orderId)).status, u"FAILED"_s);

    EXPECT_FALSE(refusal(asha->startPurchase(u"course-organic-chemistry"_s, u"BOGUS"_s)).isEmpty());
}
