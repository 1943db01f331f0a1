/*
 * Checks the checkout terms for three sign-ins: which policies come along, whether they are
 * required, and what is known of the guardian. Parts that a coaching or student lacks must arrive
 * as empty optionals.
 */
#include "study_api_fixture.h"

using namespace sampletest;

namespace {

using TermsTest = StudyApiFixture;

TEST_F(TermsTest, CheckoutTermsCarryThePoliciesAndTheGuardianOnFile)
{
    const std::optional<CheckoutTerms> asha = run(signedIn()->checkoutTerms());
    ASSERT_TRUE(asha.has_value());
    ASSERT_TRUE(asha->terms && asha->promotion && asha->communication);
    // The terms are the coaching's mandatory consent.
    EXPECT_EQ(asha->terms->revision, 3);
    EXPECT_TRUE(asha->terms->required);
    EXPECT_FALSE(asha->promotion->required);
    EXPECT_TRUE(asha->guardianCode);
    EXPECT_EQ(asha->minor, false);
    EXPECT_EQ(asha->guardianName, QStringLiteral("Sunita Verma"));

    const std::optional<CheckoutTerms> rohan = run(signedIn(kRohan)->checkoutTerms());
    ASSERT_TRUE(rohan.has_value());
    EXPECT_EQ(rohan->minor, true);
    EXPECT_EQ(rohan->guardianName, std::nullopt);

    // The same phone at another coaching: the policies follow the coaching, so here the terms come
    // without a promotion policy and without a guardian code.
    const std::optional<CheckoutTerms> neet = run(signedIn(kPhone, QStringLiteral("NEET1"))->checkoutTerms());
    ASSERT_TRUE(neet.has_value());
    EXPECT_TRUE(neet->terms.has_value());
    EXPECT_FALSE(neet->promotion.has_value());
    EXPECT_FALSE(neet->guardianCode);
}

} // namespace
