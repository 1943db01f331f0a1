/*
 * Builds the JSON acceptance record of a purchase from the policies, ticks, guardian input and
 * client details. A value that may be missing is turned into an explicit null first, so its key
 * does not drop out of the record.
 */
#include "features/store/purchase_acceptance.h"

#include "api/json_values.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QJsonValue acceptanceRevision(const std::optional<CheckoutPolicy> &policy)
{
    return policy ? QJsonValue(policy->revision) : QJsonValue(QJsonValue::Null);
}

QJsonValue acceptanceClientValue(const QJsonObject &client, const QString &key)
{
    // value() answers Undefined for an absent key, which is not JSON null, so it is replaced here;
    // a present value passes through unconverted, whatever its type.
    const QJsonValue value = client.value(key);
    return value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
}

} // namespace

jsonText::Object purchaseAcceptance(const CheckoutTerms &terms, bool acceptTerms, bool allowPromotion,
    bool allowCommunication, const QJsonObject &client, const GuardianInput &guardian)
{
    jsonText::Object record;
    // The calls run in the order the keys must appear in, so a new key needs its right place in
    // this chain.
    record.add(u"termsRevision"_s, acceptanceRevision(terms.terms))
        .add(u"acceptTerms"_s, acceptTerms)
        .add(u"promotionRevision"_s, acceptanceRevision(terms.promotion))
        .add(u"allowPromotion"_s, allowPromotion)
        .add(u"communicationRevision"_s, acceptanceRevision(terms.communication))
        .add(u"allowCommunication"_s, allowCommunication)
        .add(u"minor"_s, guardian.minor)
        .add(u"guardianName"_s, orNull(guardian.guardianName))
        .add(u"guardianPhone"_s, orNull(guardian.guardianPhone))
        .add(u"guardianCode"_s, orNull(guardian.guardianCode))
        .add(u"userAgent"_s, acceptanceClientValue(client, u"userAgent"_s))
        .add(u"appVersion"_s, acceptanceClientValue(client, u"appVersion"_s))
        .add(u"deviceId"_s, acceptanceClientValue(client, u"deviceId"_s));
    return record;
}

} // namespace qv
