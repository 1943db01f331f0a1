/*
 * Takes one friend's code through its whole life over GraphQL: it is checked without signing in,
 * used by a second student for a coupon, and then seen from both students' referral pages. The
 * steps share the backend's state, so the later ones, such as the coupon count and the friend who
 * joined, hold only because the code was used before.
 */
#include "backend_fixture.h"

#include <QJsonArray>

using namespace sampletest;

namespace {

const QString kCheck = QStringLiteral(
    "query ($coaching: String!, $code: String!) { Quorvel_tutorCheckReferralCode(coachingCode: $coaching, "
    "code: "
    "$code) { valid reason referrerName friend { type value maxDiscount minAmount validDays } } }");
// The signed-in form of the check takes no coaching code; the token already says who is asking,
// which also lets it recognise the student's own code.
const QString kMyCheck
    = QStringLiteral("query ($code: String!) { Quorvel_tutorMyReferralCodeCheck(code: $code) { "
                     "valid reason referrerName friend { type value maxDiscount minAmount "
                     "validDays } } }");
// The coupon's fields must stay the same as in kMyCoupons, because the test compares the two
// objects whole. A field added to only one of them would make that comparison fail.
const QString kUse = QStringLiteral(
    "mutation ($code: String!) { Quorvel_tutorUseReferralCode(code: $code) { referrerName coupon { id code "
    "description type value maxDiscount courses { id title onSale } minAmount endsAt usesLeft "
    "newStudentsOnly "
    "source state createdAt } } }");
const QString kMyCoupons = QStringLiteral("{ Quorvel_tutorMyCoupons { id code description type value "
                                          "maxDiscount courses { id title onSale } minAmount "
                                          "endsAt usesLeft newStudentsOnly source state createdAt } }");
const QString kMyReferral = QStringLiteral(
    "{ Quorvel_tutorMyReferral { enabled code coachingName storeUrl appUrl monthlyLimit joined purchased "
    "rewardsEarned referredBy canEnterCode friend { type value maxDiscount minAmount validDays } referrer { "
    "type "
    "value maxDiscount minAmount validDays } friends { name joinedAt status rewardCode } } }");

using ReferralTest = BackendFixture;

TEST_F(ReferralTest, ChecksAndUsesAFriendsCode)
{
    const auto check = [this](const QString &code) {
        return ask(kCheck, {{QStringLiteral("coaching"), kCoaching}, {QStringLiteral("code"), code}})
            .value(QStringLiteral("Quorvel_tutorCheckReferralCode"))
            .toObject();
    };
    // Sent in lower case although the code is ASHA42, so the lookup ignores case.
    const QJsonObject good = check(QStringLiteral("asha42"));
    EXPECT_TRUE(good.value(QStringLiteral("valid")).toBool());
    EXPECT_EQ(good.value(QStringLiteral("referrerName")).toString(), QStringLiteral("Asha Verma"));
    EXPECT_EQ(good.value(QStringLiteral("friend")).toObject().value(QStringLiteral("value")).toDouble(), 500);
    // An unknown code is a normal answer with valid set to false and a reason, not a GraphQL
    // error.
    const QJsonObject bad = check(QStringLiteral("NOBODY"));
    EXPECT_FALSE(bad.value(QStringLiteral("valid")).toBool());
    EXPECT_EQ(bad.value(QStringLiteral("reason")).toString(),
        QStringLiteral("No student of Demo Coaching Academy has this referral code."));

    const QString rohan = signIn(QStringLiteral("dev-r"), kRohan);
    const QJsonObject join = ask(kUse, {{QStringLiteral("code"), QStringLiteral("ASHA42")}}, rohan)
                                 .value(QStringLiteral("Quorvel_tutorUseReferralCode"))
                                 .toObject();
    const QJsonObject coupon = join.value(QStringLiteral("coupon")).toObject();
    EXPECT_EQ(coupon.value(QStringLiteral("source")).toString(), QStringLiteral("REFERRAL"));
    EXPECT_EQ(coupon.value(QStringLiteral("type")).toString(), QStringLiteral("FLAT"));
    EXPECT_EQ(coupon.value(QStringLiteral("value")).toDouble(), 500);

    // Using a code twice does raise an error, unlike checking one. The message is what failure()
    // returns.
    EXPECT_EQ(failure<GraphqlException>(kUse, {{QStringLiteral("code"), QStringLiteral("ASHA42")}}, rohan),
        QStringLiteral("You have already used a friend's code."));
    // This student has already used a code, yet the reason given is that the code is his own, so
    // that rule is reported ahead of the other.
    const QJsonObject own = ask(kMyCheck, {{QStringLiteral("code"), QStringLiteral("ROHAN7")}}, rohan)
                                .value(QStringLiteral("Quorvel_tutorMyReferralCodeCheck"))
                                .toObject();
    EXPECT_EQ(
        own.value(QStringLiteral("reason")).toString(), QStringLiteral("This is your own referral code."));

    const QJsonArray coupons
        = ask(kMyCoupons, {}, rohan).value(QStringLiteral("Quorvel_tutorMyCoupons")).toArray();
    ASSERT_EQ(coupons.size(), 6); // the coaching's five and the gift
    // The gift is listed last and matches what the mutation returned in every field.
    EXPECT_EQ(coupons.last().toObject(), coupon);

    const QJsonObject rohansPage
        = ask(kMyReferral, {}, rohan).value(QStringLiteral("Quorvel_tutorMyReferral")).toObject();
    EXPECT_EQ(rohansPage.value(QStringLiteral("referredBy")).toString(), QStringLiteral("Asha Verma"));
    // False because a code has been used. The code's owner, who has entered none, still gets true
    // at the end.
    EXPECT_FALSE(rohansPage.value(QStringLiteral("canEnterCode")).toBool());

    const QString asha = signIn(QStringLiteral("dev-a"));
    const QJsonObject ashasPage
        = ask(kMyReferral, {}, asha).value(QStringLiteral("Quorvel_tutorMyReferral")).toObject();
    EXPECT_EQ(ashasPage.value(QStringLiteral("code")).toString(), QStringLiteral("ASHA42"));
    // One friend, counted because the code was used earlier in this test.
    EXPECT_EQ(ashasPage.value(QStringLiteral("joined")).toInt(), 1);
    EXPECT_EQ(
        ashasPage.value(QStringLiteral("friends")).toArray().first().toObject().value(QStringLiteral("name")),
        QStringLiteral("Rohan Gupta"));
    EXPECT_TRUE(ashasPage.value(QStringLiteral("canEnterCode")).toBool());
}

} // namespace
