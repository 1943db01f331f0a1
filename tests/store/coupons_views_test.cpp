/*
 * Runs the app's coupons and refer screens against canned backend answers and checks what a
 * student sees and what is sent. Each test sets its answers by field name, starts the app signed
 * in at a location, waits until the expected items show, then reads, taps or types by item name.
 * Answers must be in place before the start or tap that triggers the request. The badge, the
 * coupons list and the referral programme are linked: showing the list clears the badge, and a
 * friend's code that is accepted makes the app ask for both again.
 */
#include "../home/home_fixture.h"

#include "data/data_providers.h"
#include "features/store/coupons_seen.h"
#include "session/store_keys.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace qv;
using namespace Qt::StringLiterals;
using qvtest::eventually;
using qvtest::isoIn;

namespace {

// The code doubles as the id and ends up in item names such as coupon-MINE, so codes within one
// answer should differ. A larger `ago` means an older coupon.
QJsonObject couponsViewsCoupon(const QString &code, const QString &source, const QString &state, qint64 ago)
{
    return {{u"id"_s, code}, {u"code"_s, code}, {u"type"_s, u"PERCENT"_s}, {u"value"_s, 10},
        {u"maxDiscount"_s, 200}, {u"courses"_s, QJsonArray()}, {u"usesLeft"_s, 3},
        {u"newStudentsOnly"_s, true}, {u"source"_s, source}, {u"state"_s, state},
        {u"createdAt"_s, isoIn(-ago)}};
}

// The two flags are independent: `enabled` says whether the programme runs, `canEnterCode` whether
// this student may still use a friend's code. The friend gets a flat 500, the referrer 10 percent
// without a cap.
QJsonObject couponsViewsReferral(bool enabled, bool canEnterCode)
{
    return {{u"enabled"_s, enabled}, {u"code"_s, u"ASHA42"_s}, {u"coachingName"_s, u"Bright Classes"_s},
        {u"monthlyLimit"_s, 1}, {u"joined"_s, 2}, {u"purchased"_s, 1}, {u"rewardsEarned"_s, 0},
        {u"friends"_s, QJsonArray()}, {u"canEnterCode"_s, canEnterCode},
        {u"friend"_s, QJsonObject{{u"type"_s, u"FLAT"_s}, {u"value"_s, 500}}},
        {u"referrer"_s, QJsonObject{{u"type"_s, u"PERCENT"_s}, {u"value"_s, 10}}}};
}

} // namespace

class CouponsViewsTest : public HomeViewsTest
{
protected:
    // These field names select the canned answer and are also the keys for looking up how often a
    // field was asked and what was sent.
    static inline const QString kCoupons = u"Quorvel_tutorMyCoupons"_s;
    static inline const QString kReferral = u"Quorvel_tutorMyReferral"_s;
    static inline const QString kUse = u"Quorvel_tutorUseReferralCode"_s;

    // Reaches through the running app, so call it only after start().
    CouponsSeen &seen() { return app->services().couponsSeen(); }
};

TEST_F(CouponsViewsTest, OpeningTheCouponsShowsEachKindAndClearsTheBadge)
{
    answer(kCoupons,
        QJsonArray{couponsViewsCoupon(u"MINE"_s, u"PERSONAL"_s, u"AVAILABLE"_s, 600),
            couponsViewsCoupon(u"OFFER"_s, u"PUBLIC"_s, u"AVAILABLE"_s, 60),
            couponsViewsCoupon(u"GONE"_s, u"REWARD"_s, u"USED"_s, 30)});
    answer(kReferral, couponsViewsReferral(true, true));
    start({qvtest::signIn(u"ABC123"_s)}, u"/"_s);
    // Only MINE counts: OFFER is public and GONE is used. Waiting for loading to end matters,
    // since the count is 0 while the seen time is still being read.
    ASSERT_TRUE(eventually([&] { return !seen().loading() && seen().newCount() == 1; }));

    app->router()->push(u"/coupons"_s);
    // The banner depends on the referral answer, which is separate from the coupons, so both are
    // waited for.
    ASSERT_TRUE(eventually([&] { return pageReady(u"/coupons"_s) && shown(u"refer-banner"_s); }));
    // Names such as coupon-discount repeat in each card, so the search starts from one card rather
    // than the whole window.
    const auto inCard
        = [&](const QString &card, const QString &name) { return qvtest::findShownItem(find(card), name); };
    EXPECT_EQ(inCard(u"coupon-MINE"_s, u"coupon-discount"_s)->property("text"), u"10% off up to ₹200"_s);
    EXPECT_EQ(inCard(u"coupon-MINE"_s, u"coupon-uses"_s)->property("text"), u"· 3 uses left"_s);
    EXPECT_TRUE(qvtest::isShown(inCard(u"coupon-MINE"_s, u"coupon-new-students"_s)));
    EXPECT_FALSE(shown(u"website-MINE"_s)); // the built-in brand has no website
    // A used coupon stays hidden until the past section is opened further down.
    EXPECT_FALSE(shown(u"coupon-GONE"_s));
    EXPECT_FALSE(shown(u"coupons-empty"_s));

    // The badge clears once the newest coupon's time is stored.
    ASSERT_TRUE(eventually([&] { return !seen().loading() && seen().newCount() == 0; }));
    EXPECT_TRUE(qvtest::awaitTask(store.read(StoreKeys::couponsSeen(u"ABC123"_s))).has_value());

    // Opening the past section reveals the used coupon with a state label, but without its uses
    // left, although the answer says 3, and without a button to copy its code.
    tap(u"coupons-past"_s);
    ASSERT_TRUE(eventually([&] { return shown(u"coupon-GONE"_s); }));
    EXPECT_FALSE(qvtest::isShown(inCard(u"coupon-GONE"_s, u"coupon-uses"_s)));
    EXPECT_FALSE(shown(u"copy-code-GONE"_s));
    EXPECT_EQ(inCard(u"coupon-GONE"_s, u"coupon-pill"_s)->property("label"), u"Used"_s);

    tap(u"copy-code-MINE"_s);
    // The clipboard gets the bare code, with no text around it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"MINE"_s);

    tap(u"refer-banner"_s);
    EXPECT_EQ(app->router()->location(), u"/refer"_s);
}

TEST_F(CouponsViewsTest, NoAvailableCouponIsEmptyWithThePastStillThereAndNoBannerWhenTheProgrammeIsOff)
{
    // The only coupon is expired, so the empty message and the past section must show together:
    // empty refers to available coupons, not to the whole list.
    answer(kCoupons, QJsonArray{couponsViewsCoupon(u"OLD"_s, u"PERSONAL"_s, u"EXPIRED"_s, 60)});
    answer(kReferral, couponsViewsReferral(false, true));
    start({qvtest::signIn(u"ABC123"_s)}, u"/coupons"_s, {360, 780}, false);
    ASSERT_TRUE(eventually([&] { return shown(u"coupons-empty"_s) && shown(u"coupons-past"_s); }));
    EXPECT_FALSE(shown(u"refer-banner"_s));
}

TEST_F(CouponsViewsTest, AFriendsCodeGoesTrimmedAndAsksCouponsAndProgrammeAgainOrSaysWhyNot)
{
    answer(kCoupons, QJsonArray());
    answer(kReferral, couponsViewsReferral(true, true));
    // The first attempt is refused. The backend's own message is expected on screen word for word.
    answers.insert(kUse, Answer::graphqlError(u"No student of Bright Classes has this referral code."_s));
    start({qvtest::signIn(u"ABC123"_s)}, u"/refer"_s);
    ASSERT_TRUE(eventually([&] { return shown(u"friend-code-field"_s); }));
    EXPECT_EQ(text(u"referral-code"_s), u"ASHA42"_s);
    EXPECT_EQ(text(u"refer-limit"_s), u"Up to 1 reward a month."_s);
    // The list of friends decides this, not the `joined` count, which is 2 in the same answer.
    EXPECT_TRUE(shown(u"refer-no-friends"_s));

    // The spaces test trimming: the request must carry "rohan7", with its case unchanged, while
    // the field keeps exactly what was typed after the error.
    find(u"friend-code-field"_s)->setProperty("text", u"  rohan7 "_s);
    tap(u"use-friend-code"_s);
    ASSERT_TRUE(eventually([&] { return shown(u"friend-code-error"_s); }));
    EXPECT_EQ(text(u"friend-code-error"_s), u"No student of Bright Classes has this referral code."_s);
    EXPECT_EQ(sent(kUse).last().json().value(u"variables"_s).toObject().value(u"code"_s), u"rohan7"_s);
    EXPECT_EQ(find(u"friend-code-field"_s)->property("text"), u"  rohan7 "_s);

    // The coupons are held (as the badge holds them) and asked again too.
    ASSERT_TRUE(qvtest::awaitTask(app->services().data().myCoupons().get()).isEmpty());
    // Counted after the coupons have arrived and before the second attempt, so any increase comes
    // from later requests.
    const int couponsAsked = asked.value(kCoupons);
    const int referralAsked = asked.value(kReferral);
    QJsonObject coupon = couponsViewsCoupon(u"WELCOME"_s, u"REFERRAL"_s, u"AVAILABLE"_s, 0);
    // The new answers go in before the tap. The referral now has `canEnterCode` false, so the card
    // can only go once the programme has been asked again.
    answer(kUse, QJsonObject{{u"referrerName"_s, u"Rohan"_s}, {u"coupon"_s, coupon}});
    answer(kReferral, couponsViewsReferral(true, false));
    // The field still holds the earlier text, so this sends the same code again without typing.
    tap(u"use-friend-code"_s);
    // The programme no longer takes a code: the card goes.
    ASSERT_TRUE(eventually([&] { return !shown(u"friend-code-card"_s); }));
    EXPECT_GT(asked.value(kReferral), referralAsked);
    EXPECT_GT(asked.value(kCoupons), couponsAsked);
}

TEST_F(CouponsViewsTest, AProgrammeThatIsOffShowsOnlyThatItDoesNotRun)
{
    // Entering a code is still allowed in this answer, yet the field must stay hidden: a programme
    // that is off overrides that flag, and the student's own code is not shown either.
    answer(kReferral, couponsViewsReferral(false, true));
    start({qvtest::signIn(u"ABC123"_s)}, u"/refer"_s, {360, 780}, false);
    ASSERT_TRUE(eventually([&] { return shown(u"refer-empty"_s); }));
    EXPECT_FALSE(shown(u"referral-code"_s));
    EXPECT_FALSE(shown(u"friend-code-field"_s));
}
