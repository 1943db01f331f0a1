/*
 * Builds the GraphQL documents for coupons and referrals, sends them and turns the root of each
 * answer into records. The reads go through orNone, so a backend that lacks the query gives an
 * absent result instead of an error, while entering a referral code is a mutation sent directly,
 * whose errors reach the caller. Shared field lists keep coupons and rewards selected alike
 * wherever they appear. No state is kept from one call to the next.
 */
#include "api/model_reading.h"
#include "api/study_api.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Used for the coupon list and for the coupon that useReferralCode brings back, so a field added
// here must be known to both answers.
const QString kCouponFields
    = u"id code description type value maxDiscount courses { id title onSale } minAmount endsAt usesLeft"
      u" newStudentsOnly source state createdAt"_s;
const QString kRewardFields = u"type value maxDiscount minAmount validDays"_s;

} // namespace

QCoro::Task<QList<MyCoupon>> StudyApi::myCoupons()
{
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyCoupons"_s;
    const Request request{u"{ Quorvel_tutorMyCoupons { "_s + kCouponFields + u" } }"_s, QJsonObject()};
    const std::optional<QJsonObject> data = co_await orNone(SchemaGap{}, sending(request));
    // An absent query reads as no coupons, so the caller cannot tell it from an empty list. The
    // other reads here return nullopt instead.
    if (!data)
        co_return QList<MyCoupon>{};
    co_return read::strictRecordList<MyCoupon>(*data, root);
}

QCoro::Task<std::optional<MyReferral>> StudyApi::myReferral()
{
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyReferral"_s;
    // The friend and referrer rewards share one selection. The spaces at the edges of the pieces
    // keep neighbouring names from running together.
    const Request request{u"{ Quorvel_tutorMyReferral {"
                          u" enabled code coachingName storeUrl appUrl monthlyLimit joined purchased"
                          u" rewardsEarned referredBy canEnterCode friend { "_s
            + kRewardFields + u" } referrer { "_s + kRewardFields
            + u" } friends { name joinedAt status rewardCode } } }"_s,
        QJsonObject()};
    const std::optional<QJsonObject> data = co_await orNone(SchemaGap{}, sending(request));
    if (!data)
        co_return std::nullopt;
    co_return MyReferral::fromJson(read::rootObject(*data, root));
}

QCoro::Task<ReferralJoin> StudyApi::useReferralCode(QString code)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"code"_s, code}};
    const QString document
        = u"mutation ($code: String!) { Quorvel_tutorUseReferralCode(code: $code) { referrerName coupon { "_s
        + kCouponFields + u" } } }"_s;
    const QJsonObject data = co_await m_graphql.query(document, variables);
    co_return ReferralJoin::fromJson(read::rootObject(data, u"Quorvel_tutorUseReferralCode"));
}

// Takes the coaching code as an argument, where myReferralCodeCheck sends the referral code alone.
// Both select the same fields and read them into the same type.
QCoro::Task<std::optional<ReferralCodeCheck>> StudyApi::checkReferralCode(QString coaching, QString code)
{
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorCheckReferralCode"_s;
    const Request request{u"query ($coaching: String!, $code: String!) {"
                          u" Quorvel_tutorCheckReferralCode(coachingCode: $coaching, code: $code) {"
                          u" valid reason referrerName friend { "_s
            + kRewardFields + u" } } }"_s,
        QJsonObject{{u"coaching"_s, coaching}, {u"code"_s, code}}};
    const std::optional<QJsonObject> data = co_await orNone(SchemaGap{}, sending(request));
    // nullopt means the check could not be asked for at all; a verdict on the code comes back as a
    // record with valid and reason.
    if (!data)
        co_return std::nullopt;
    co_return ReferralCodeCheck::fromJson(read::rootObject(*data, root));
}

QCoro::Task<std::optional<ReferralCodeCheck>> StudyApi::myReferralCodeCheck(QString code)
{
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyReferralCodeCheck"_s;
    const Request request{u"query ($code: String!) { Quorvel_tutorMyReferralCodeCheck(code: $code) {"
                          u" valid reason referrerName friend { "_s
            + kRewardFields + u" } } }"_s,
        QJsonObject{{u"code"_s, code}}};
    const std::optional<QJsonObject> data = co_await orNone(SchemaGap{}, sending(request));
    if (!data)
        co_return std::nullopt;
    co_return ReferralCodeCheck::fromJson(read::rootObject(*data, root));
}

} // namespace qv
