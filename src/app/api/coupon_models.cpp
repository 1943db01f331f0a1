/*
 * Turns the server's coupon and referral JSON into records. Each fromJson reads its own keys and
 * hands nested objects to the fromJson of their type, so a joined referral ends in the same coupon
 * reader as a listed coupon. Discount is shared by coupons and rewards and is read from the same
 * object as its owner.
 */
#include "api/coupon_models.h"

#include "api/model_reading.h"

namespace qv {

Discount Discount::fromJson(const QJsonObject &json)
{
    Discount discount;
    // Any type other than PERCENT leaves a plain rupee amount: PERCENT with value 10 is ten
    // percent off, another type with value 10 is ten rupees off.
    discount.isPercent = read::serverEnumText(json, u"type") == QLatin1String("PERCENT");
    discount.value = read::amount(json, u"value");
    discount.maxDiscount = read::amountOrNone(json, u"maxDiscount");
    return discount;
}

CouponCourse CouponCourse::fromJson(const QJsonObject &json)
{
    // The values are matched to the fields by position, so their order must follow the
    // declaration: id, title, onSale.
    return CouponCourse{
        read::requiredText(json, u"id"), read::text(json, u"title"), read::flag(json, u"onSale")};
}

MyCoupon MyCoupon::fromJson(const QJsonObject &json)
{
    // The id is demanded of each coupon but not kept; the record has no field for it.
    read::requiredText(json, u"id");
    MyCoupon coupon;
    coupon.code = read::text(json, u"code");
    coupon.description = read::optText(json, u"description");
    // The whole coupon object is passed on because type, value and maxDiscount lie beside the
    // coupon's own keys, not in a nested object.
    coupon.discount = Discount::fromJson(json);
    coupon.courses = read::strictRecordList<CouponCourse>(json, u"courses");
    coupon.minAmount = read::amountOrNone(json, u"minAmount");
    coupon.endsAt = read::moment(json, u"endsAt");
    coupon.usesLeft = read::count(json, u"usesLeft");
    coupon.newStudentsOnly = read::flag(json, u"newStudentsOnly");
    // PUBLIC is not in the table; the last argument covers it along with the texts the table does
    // not name. The state below treats Available the same way.
    coupon.source = read::serverEnum(json, u"source",
        {{u"PERSONAL", CouponSource::Personal}, {u"REWARD", CouponSource::Reward},
            {u"REFERRAL", CouponSource::Referral}},
        CouponSource::Public);
    coupon.state = read::serverEnum(json, u"state",
        {{u"USED", CouponState::Used}, {u"EXPIRED", CouponState::Expired}}, CouponState::Available);
    coupon.createdAt = read::moment(json, u"createdAt");
    return coupon;
}

ReferralReward ReferralReward::fromJson(const QJsonObject &json)
{
    // Read without being stored: the reward keeps its discount and nothing of its validity.
    read::optCount(json, u"validDays");
    return ReferralReward{Discount::fromJson(json)};
}

ReferredFriend ReferredFriend::fromJson(const QJsonObject &json)
{
    ReferredFriend friendRecord;
    friendRecord.name = read::text(json, u"name");
    friendRecord.joinedAt = read::moment(json, u"joinedAt");
    // Joined is the fallback, so a friend counts as purchased or rewarded only when the server
    // says so by name.
    friendRecord.status = read::serverEnum(json, u"status",
        {{u"PURCHASED", ReferralStatus::Purchased}, {u"REWARDED", ReferralStatus::Rewarded}},
        ReferralStatus::Joined);
    friendRecord.rewardCode = read::optText(json, u"rewardCode");
    return friendRecord;
}

MyReferral MyReferral::fromJson(const QJsonObject &json)
{
    MyReferral referral;
    referral.enabled = read::flag(json, u"enabled");
    referral.code = read::optText(json, u"code");
    referral.coachingName = read::optText(json, u"coachingName");
    read::optText(json, u"storeUrl");
    read::optText(json, u"appUrl");
    // Both rewards must be present as objects, even when the programme is not enabled. The field
    // cannot be called friend like its key, as that is a C++ keyword.
    referral.friendReward = ReferralReward::fromJson(read::requiredObject(json, u"friend"));
    referral.referrer = ReferralReward::fromJson(read::requiredObject(json, u"referrer"));
    referral.monthlyLimit = read::optCount(json, u"monthlyLimit");
    referral.joined = read::count(json, u"joined");
    referral.purchased = read::count(json, u"purchased");
    referral.rewardsEarned = read::count(json, u"rewardsEarned");
    referral.friends = read::strictRecordList<ReferredFriend>(json, u"friends");
    referral.referredBy = read::optText(json, u"referredBy");
    referral.canEnterCode = read::flag(json, u"canEnterCode");
    return referral;
}

ReferralCodeCheck ReferralCodeCheck::fromJson(const QJsonObject &json)
{
    ReferralCodeCheck check;
    check.valid = read::flag(json, u"valid");
    check.reason = read::optText(json, u"reason");
    check.referrerName = read::optText(json, u"referrerName");
    // Unlike in MyReferral, the reward is optional here, so a verdict can come without one.
    check.friendReward = read::recordIfObject<ReferralReward>(json, u"friend");
    return check;
}

ReferralJoin ReferralJoin::fromJson(const QJsonObject &json)
{
    read::optText(json, u"referrerName");
    // The coupon is the whole result, so an answer without that object cannot make a ReferralJoin.
    return ReferralJoin{MyCoupon::fromJson(read::requiredObject(json, u"coupon"))};
}

} // namespace qv
