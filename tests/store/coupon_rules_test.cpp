/*
 * Checks the rules and texts behind the coupons and referral screens by calling plain functions
 * with hand-built values, with no window or backend. The badge tests cover which coupons count as
 * new and how the seen time is chosen, written as text and read back. The text tests compare whole
 * sentences in English and Hindi, so a change of wording, word order or currency sign fails them.
 * Tests that expect Hindi install the Hindi texts first, and dates start from a fixed fake clock,
 * so the results do not depend on the day of the run.
 */
#include "../support/fake_clock.h"
#include "../ui/hindi_texts.h"

#include "features/store/coupon_rules.h"
#include "features/store/coupon_texts.h"
#include "features/store/discount_text.h"
#include "features/store/referral_texts.h"
#include "ui/kit_format.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The code is the same for each coupon because the badge rules under test depend on source, state
// and creation time. Passing nullopt gives a coupon without a creation time.
MyCoupon couponRulesCoupon(CouponSource source, CouponState state, std::optional<QDateTime> createdAt)
{
    MyCoupon coupon;
    coupon.code = u"C"_s;
    coupon.source = source;
    coupon.state = state;
    coupon.createdAt = std::move(createdAt);
    return coupon;
}

} // namespace

TEST(CouponRules, NewCouponsAreAvailableNotPublicAndStrictlyAfterTheSeenTime)
{
    const QDateTime seen = qvtest::fakeDateStart();
    // One millisecond is the smallest step QDateTime holds, so this pins the comparison as
    // strictly after: `later` is new, while a coupon created exactly at `seen` is not.
    const QDateTime later = seen.addMSecs(1);
    using S = CouponSource;
    using St = CouponState;
    struct Case
    {
        const char *name;
        MyCoupon coupon;
        int neverSeen; // the count with no seen time
        int afterSeen; // the count with `seen` held
    };
    // The first four rows are available, non-public coupons, so each counts while no seen time is
    // held. With `seen` held, only the one created later still counts; an undated coupon cannot be
    // shown to be newer and drops to 0. The last three are later than `seen` but stay at 0 because
    // of their source or state.
    const Case cases[] = {
        {"personal, created a moment later", couponRulesCoupon(S::Personal, St::Available, later), 1, 1},
        {"created exactly at the seen time", couponRulesCoupon(S::Reward, St::Available, seen), 1, 0},
        {"created earlier", couponRulesCoupon(S::Referral, St::Available, seen.addDays(-1)), 1, 0},
        {"no creation time", couponRulesCoupon(S::Personal, St::Available, std::nullopt), 1, 0},
        {"public", couponRulesCoupon(S::Public, St::Available, later), 0, 0},
        {"used", couponRulesCoupon(S::Personal, St::Used, later), 0, 0},
        {"expired", couponRulesCoupon(S::Reward, St::Expired, later), 0, 0},
    };
    // Each coupon is counted in a list of its own, so a wrong count points to one row, which the
    // message names.
    for (const Case &c : cases) {
        EXPECT_EQ(coupons::newCouponCount({c.coupon}, std::nullopt), c.neverSeen) << c.name;
        EXPECT_EQ(coupons::newCouponCount({c.coupon}, seen), c.afterSeen) << c.name;
    }
}

TEST(CouponRules, TheSeenTimeIsTheNewestCreationTimeStoredInUtcAndReadBack)
{
    const QDateTime start = qvtest::fakeDateStart();
    // The newest coupon here is public and used, which the badge would not count. Its time must
    // still win: the latest time is taken over the whole list, skipping undated coupons.
    const QList<MyCoupon> list{couponRulesCoupon(CouponSource::Public, CouponState::Used, start.addDays(2)),
        couponRulesCoupon(CouponSource::Personal, CouponState::Available, std::nullopt),
        couponRulesCoupon(CouponSource::Reward, CouponState::Expired, start)};
    EXPECT_EQ(coupons::latestCreatedAt(list), start.addDays(2));
    // A list with only an undated coupon has no latest time, so there is nothing to store.
    EXPECT_EQ(coupons::latestCreatedAt({list.at(1)}), std::nullopt);

    // 19800 seconds is an offset of 5 hours 30 minutes, so this is the same instant shown as
    // 07:16:40 local time. The text must still come out as 01:46:40 UTC, and reading it back
    // equals `start` because QDateTime compares instants.
    const QDateTime ist = start.toTimeZone(QTimeZone(19800));
    EXPECT_EQ(coupons::seenTimeText(ist), u"2001-09-09T01:46:40.000Z"_s);
    EXPECT_EQ(coupons::parseSeenTime(coupons::seenTimeText(ist)), start);
    // Text that is not a time and a missing text give the same result, nullopt, which the badge
    // count takes as never seen.
    EXPECT_EQ(coupons::parseSeenTime(u"yesterday"_s), std::nullopt);
    EXPECT_EQ(coupons::parseSeenTime(std::nullopt), std::nullopt);
}

TEST(CouponTexts, ExpiryCountsCalendarDays)
{
    qvtest::installHindiTexts();
    const QDateTime now = qvtest::fakeDateStart(); // 2001-09-09 01:46 UTC
    struct Case
    {
        std::optional<QDateTime> endsAt;
        QString english;
        QString hindi;
    };
    // The expected text is built with formatDate too, so this row checks the words around the date
    // and their order in each language, not the date format itself.
    const QDateTime yesterday = now.addDays(-1);
    // From 01:46, 20 hours later is 21:46 on the same day, so today; 23 hours later is 00:46 on
    // the next date, so tomorrow although less than a full day has passed.
    const Case cases[] = {
        {std::nullopt, u"No expiry"_s, u"कोई आख़िरी तारीख़ नहीं"_s},
        {yesterday, u"Expired "_s + formatDate(yesterday, Language::English),
            formatDate(yesterday, Language::Hindi) + u" को ख़त्म हुआ"_s},
        {now.addSecs(20 * 3600), u"Expires today"_s, u"आज ख़त्म होगा"_s},
        {now.addSecs(23 * 3600), u"Expires tomorrow"_s, u"कल ख़त्म होगा"_s},
        {now.addDays(5), u"Expires in 5 days"_s, u"5 दिन में ख़त्म होगा"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(coupons::expiryText(c.endsAt, now, Language::English), c.english)
            << c.english.toStdString();
        EXPECT_EQ(coupons::expiryText(c.endsAt, now, Language::Hindi), c.hindi) << c.english.toStdString();
    }
}

TEST(CouponTexts, TomorrowStaysTomorrowAcrossAClockChange)
{
    // Europe/London moved to summer time on 25 March 2001: midnight of the
    // 25th to midnight of the 26th is 23 hours, which a truncated difference
    // of midnights read as 0 days ("Expires today").
    const QTimeZone london("Europe/London");
    // Without time zone data on the machine the zone is invalid and the dates below would mean
    // nothing, so the test stops here.
    ASSERT_TRUE(london.isValid());
    const QDateTime now(QDate(2001, 3, 25), QTime(10, 0), london);
    const QDateTime endsAt(QDate(2001, 3, 26), QTime(9, 0), london);
    EXPECT_EQ(coupons::daysUntil(endsAt, now), 1);
    EXPECT_EQ(coupons::expiryText(endsAt, now, Language::English), u"Expires tomorrow"_s);
    // And the other way, on the 25-hour day of October.
    const QDateTime autumn(QDate(2001, 10, 28), QTime(0, 30), london);
    // From 00:30 to 00:10 on the next date is 24 hours 40 minutes here, as the clocks go back in
    // between; the dates still differ by one day.
    EXPECT_EQ(coupons::daysUntil(QDateTime(QDate(2001, 10, 29), QTime(0, 10), london), autumn), 1);
}

TEST(CouponTexts, DiscountsUsesAndCourses)
{
    qvtest::installHindiTexts();
    const Discount flat{.isPercent = false, .value = 500, .maxDiscount = std::nullopt};
    // The cap belongs to the percent discount: 10% off, but at most ₹200.
    const Discount capped{.isPercent = true, .value = 10, .maxDiscount = 200};
    EXPECT_EQ(describeDiscount(flat, Language::English), u"₹500 off"_s);
    EXPECT_EQ(describeDiscount(capped, Language::English), u"10% off up to ₹200"_s);
    EXPECT_EQ(welcomeGiftText(flat, Language::English),
        u"Welcome gift: ₹500 off — find it in Profile → Coupons."_s);
    EXPECT_EQ(welcomeGiftText(flat, Language::Hindi), u"स्वागत तोहफ़ा: ₹500 की छूट — प्रोफ़ाइल → कूपन में देखें।"_s);

    EXPECT_EQ(coupons::usesLeftText(3, Language::English), u"3 uses left"_s);
    EXPECT_EQ(coupons::usesLeftText(3, Language::Hindi), u"3 बार और"_s);
    // One use or none left gives an empty text, so a single-use coupon carries no count.
    EXPECT_EQ(coupons::usesLeftText(1, Language::English), QString());
    EXPECT_EQ(coupons::usesLeftText(0, Language::English), QString());

    // Titles are joined in list order and stay as written in both languages; ids do not appear. An
    // empty list means the coupon is not tied to a course.
    const QList<CouponCourse> two{{.id = u"a"_s, .title = u"Maths"_s}, {.id = u"b"_s, .title = u"Physics"_s}};
    EXPECT_EQ(coupons::coursesText(two, Language::English), u"On Maths, Physics"_s);
    EXPECT_EQ(coupons::coursesText(two, Language::Hindi), u"Maths, Physics पर"_s);
    EXPECT_EQ(coupons::coursesText({}, Language::English), u"Any course"_s);

    EXPECT_EQ(coupons::pastLabel(CouponState::Used, Language::English), u"Used"_s);
    EXPECT_EQ(coupons::pastLabel(CouponState::Expired, Language::English), u"Expired"_s);
    EXPECT_EQ(coupons::sourceLabel(CouponSource::Reward, Language::Hindi), u"🏆 इनाम"_s);
}

TEST(ReferralTexts, ShareTextNamesTheCoachingAndTheCodeInEachLanguage)
{
    qvtest::installHindiTexts();
    // coachingName is left unset at first, so the name passed to shareText, DEMO, is used until
    // the referral has its own.
    MyReferral referral;
    referral.code = u"ASHA42"_s;
    referral.friendReward.discount = {.isPercent = false, .value = 500, .maxDiscount = std::nullopt};
    referral.referrer.discount = {.isPercent = true, .value = 10, .maxDiscount = std::nullopt};

    EXPECT_EQ(referrals::shareText(referral, u"DEMO"_s, Language::English),
        u"Join DEMO with my code ASHA42 and get ₹500 off on your first course!"_s);
    // Hindi puts the code before the coaching.
    EXPECT_EQ(referrals::shareText(referral, u"DEMO"_s, Language::Hindi),
        u"मेरे कोड ASHA42 से DEMO से जुड़ें और पहले कोर्स पर ₹500 की छूट पाएँ!"_s);

    // The name contains a placeholder mark on purpose. Filling the sentence one argument at a time
    // would replace the %2 inside the name with the code; it must come through untouched.
    referral.coachingName = u"Bright %2 Classes"_s;
    // A missing code is filled in as empty text, which leaves the two spaces in the expected
    // sentence.
    referral.code.reset();
    EXPECT_EQ(referrals::shareText(referral, u"DEMO"_s, Language::English),
        u"Join Bright %2 Classes with my code  and get ₹500 off on your first course!"_s);

    // The friend's reward comes first as what is given, then the referrer's own as what is got;
    // swapping them would promise the wrong amounts.
    EXPECT_EQ(coupons::giveGetText(referral, Language::English), u"Give ₹500 off, get 10% off"_s);
    EXPECT_EQ(coupons::giveGetText(referral, Language::Hindi), u"₹500 की छूट दें, 10% छूट पाएँ"_s);
}

TEST(ReferralTexts, MonthlyLimit)
{
    qvtest::installHindiTexts();
    // English needs a singular for 1, while the Hindi sentence is the same for both numbers. With
    // no limit the text is empty.
    EXPECT_EQ(referrals::monthlyLimitText(1, Language::English), u"Up to 1 reward a month."_s);
    EXPECT_EQ(referrals::monthlyLimitText(5, Language::English), u"Up to 5 rewards a month."_s);
    EXPECT_EQ(referrals::monthlyLimitText(1, Language::Hindi), u"महीने में ज़्यादा से ज़्यादा 1 इनाम।"_s);
    EXPECT_EQ(referrals::monthlyLimitText(5, Language::Hindi), u"महीने में ज़्यादा से ज़्यादा 5 इनाम।"_s);
    EXPECT_EQ(referrals::monthlyLimitText(std::nullopt, Language::English), QString());
}
