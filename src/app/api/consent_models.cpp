/*
 * Builds a consent record from the server's JSON, derives from its texts whether it blocks and
 * whether it is a policy, and merges the details sent with an answer.
 */
#include "api/consent_models.h"

#include "api/model_reading.h"

using namespace Qt::StringLiterals;

namespace qv {

bool MyConsent::blocks() const
{
    // DECLINED, WITHDRAWN and an unknown status still block, since the match is exact.
    return mandatory && status != u"ACCEPTED"_s;
}

bool MyConsent::isPolicy() const
{
    // An unknown kind counts as a policy.
    return kind != u"CUSTOM"_s;
}

QJsonObject MyConsent::answerDetails(const QJsonObject &client, const GuardianInput &guardian)
{
    QJsonObject details = client;
    const QJsonObject guardianFields = guardian.toJson();
    // Inserting replaces an equal key, so the guardian's value wins over the client's.
    for (auto field = guardianFields.begin(); field != guardianFields.end(); ++field)
        details.insert(field.key(), field.value());
    return details;
}

MyConsent MyConsent::fromJson(const QJsonObject &json)
{
    MyConsent consent;
    consent.id = read::requiredText(json, u"id");
    consent.title = read::text(json, u"title");
    consent.body = read::text(json, u"body");
    consent.mandatory = read::flag(json, u"mandatory");
    consent.revision = read::count(json, u"revision", 1);
    consent.status = read::text(json, u"status", u"PENDING"_s);
    consent.answeredAt = read::moment(json, u"answeredAt");
    consent.canWithdraw = read::flag(json, u"canWithdraw");
    consent.kind = read::text(json, u"kind", u"CUSTOM"_s);
    return consent;
}

} // namespace qv
