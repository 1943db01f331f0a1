#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace qv {

// What a coupon or reward takes off; read from the coupon's or reward's own
// object.
struct Discount
{
    bool isPercent = false;
    // Rupees off, or percent off when isPercent.
    double value = 0;
    // The cap in rupees of a percent discount.
    std::optional<double> maxDiscount;

    static Discount fromJson(const QJsonObject &json);
};

// A course a coupon is limited to.
struct CouponCourse
{
    QString id;
    QString title;
    bool onSale = false;

    static CouponCourse fromJson(const QJsonObject &json);
};

enum class CouponSource { Public, Personal, Reward, Referral };
enum class CouponState { Available, Used, Expired };
enum class ReferralStatus { Joined, Purchased, Rewarded };

// One coupon of the student.
struct MyCoupon
{
    QString code;
    std::optional<QString> description;
    Discount discount;
    QList<CouponCourse> courses;
    // The smallest order the coupon applies to.
    std::optional<double> minAmount;
    std::optional<QDateTime> endsAt;
    qint64 usesLeft = 0;
    bool newStudentsOnly = false;
    CouponSource source = CouponSource::Public;
    CouponState state = CouponState::Available;
    std::optional<QDateTime> createdAt;

    static MyCoupon fromJson(const QJsonObject &json);
};

// A referral reward.
struct ReferralReward
{
    Discount discount;

    static ReferralReward fromJson(const QJsonObject &json);
};

// A friend who joined with the student's code.
struct ReferredFriend
{
    QString name;
    std::optional<QDateTime> joinedAt;
    ReferralStatus status = ReferralStatus::Joined;
    // The reward coupon's code.
    std::optional<QString> rewardCode;

    static ReferredFriend fromJson(const QJsonObject &json);
};

// The student's referral programme.
struct MyReferral
{
    bool enabled = false;
    // The student's own referral code.
    std::optional<QString> code;
    std::optional<QString> coachingName;
    // What a friend gets and what the student gets.
    ReferralReward friendReward;
    ReferralReward referrer;
    std::optional<qint64> monthlyLimit;
    qint64 joined = 0;
    qint64 purchased = 0;
    qint64 rewardsEarned = 0;
    QList<ReferredFriend> friends;
    // Who referred this student.
    std::optional<QString> referredBy;
    // The student may still enter a friend's code.
    bool canEnterCode = false;

    static MyReferral fromJson(const QJsonObject &json);
};

// The verdict on a friend's code.
struct ReferralCodeCheck
{
    bool valid = false;
    // Why the code is not valid.
    std::optional<QString> reason;
    std::optional<QString> referrerName;
    std::optional<ReferralReward> friendReward;

    static ReferralCodeCheck fromJson(const QJsonObject &json);
};

// The answer to using a friend's code: the coupon granted.
struct ReferralJoin
{
    MyCoupon coupon;

    static ReferralJoin fromJson(const QJsonObject &json);
};

} // namespace qv
