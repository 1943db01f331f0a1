/*
 * Answers one query with the policies and guardian details a student sees at checkout.
 * checkoutTerms reads the coaching and student records afresh on each call and resolves three
 * policies through termsPolicy. Nothing is stored or changed here.
 */
#include "areas/terms_fields.h"

#include "graphql/schema.h"
#include "run/area_records.h"
#include "run/world.h"

#include <QJsonArray>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// A policy written in place, or the id of one of the coaching's consents
// whose title, body and revision it shares.
QJsonValue termsPolicy(const QJsonObject &coaching, const QJsonValue &entry)
{
    // Passed on unchanged and without defaults, so a policy written in place must itself carry the
    // non-null fields of CheckoutPolicy.
    if (entry.isObject())
        return entry;
    // Covers a policy the coaching has not set: the missing value is neither object nor text and
    // becomes null, which CheckoutTerms allows.
    if (!entry.isString())
        return QJsonValue::Null;
    const std::optional<QJsonObject> consent
        = recordById(coaching.value(QStringLiteral("consents")).toArray(), entry.toString());
    // An id that matches no consent gives a null policy rather than failing the whole query.
    if (!consent)
        return QJsonValue::Null;
    // Translates the consent's field names, with "mandatory" becoming "required". A consent
    // without a revision counts as revision 1, and one without "mandatory" as optional.
    return QJsonObject{{QStringLiteral("consentId"), consent->value(QStringLiteral("id"))},
        {QStringLiteral("kind"), consent->value(QStringLiteral("kind"))},
        {QStringLiteral("revision"), consent->value(QStringLiteral("revision")).toInt(1)},
        {QStringLiteral("title"), consent->value(QStringLiteral("title"))},
        {QStringLiteral("body"), consent->value(QStringLiteral("body"))},
        {QStringLiteral("required"), consent->value(QStringLiteral("mandatory")).toBool()}};
}

// Missing objects read as empty ones, so a coaching without checkout terms still gets an answer,
// with null policies and false flags.
QJsonObject checkoutTerms(const World &world, const Caller &caller)
{
    const QJsonObject coaching = world.coaching(caller.coachingCode);
    const QJsonObject terms = coaching.value(QStringLiteral("checkoutTerms")).toObject();
    const QJsonObject student = world.student(caller);
    const QJsonObject parent = student.value(QStringLiteral("parent")).toObject();
    // Decided by whether the student's id is in the coaching's "minors" list; no age is worked
    // out.
    const bool minor = terms.value(QStringLiteral("minors")).toArray().contains(caller.studentId);
    // guardianCode is forced to a boolean because its field is non-null. promotionAllowed is
    // passed as it stands, so "not answered" remains distinct from false.
    return {{QStringLiteral("coachingName"), coaching.value(QStringLiteral("name"))},
        {QStringLiteral("terms"), termsPolicy(coaching, terms.value(QStringLiteral("terms")))},
        {QStringLiteral("promotion"), termsPolicy(coaching, terms.value(QStringLiteral("promotion")))},
        {QStringLiteral("communication"),
            termsPolicy(coaching, terms.value(QStringLiteral("communication")))},
        {QStringLiteral("guardianCode"), terms.value(QStringLiteral("guardianCode")).toBool()},
        {QStringLiteral("minor"), minor},
        {QStringLiteral("guardianName"), parent.value(QStringLiteral("name"))},
        {QStringLiteral("guardianPhone"), parent.value(QStringLiteral("phone"))},
        {QStringLiteral("promotionAllowed"), terms.value(QStringLiteral("promotionAllowed"))}};
}

} // namespace

// The lambda captures the world by reference, so the world must outlive the schema.
void addTermsFields(Schema &schema, World &world)
{
    schema.addType(QStringLiteral("CheckoutPolicy"),
        QStringLiteral("consentId: String!, kind: String, revision: Int!, title: String!, body: String!, "
                       "required: Boolean!"));
    schema.addType(QStringLiteral("CheckoutTerms"),
        QStringLiteral("coachingName: String, terms: CheckoutPolicy, promotion: CheckoutPolicy, "
                       "communication: CheckoutPolicy, guardianCode: Boolean!, minor: Boolean, "
                       "guardianName: String, guardianPhone: String, promotionAllowed: Boolean"));
    schema.addQuery(QStringLiteral("Quorvel_tutorCheckoutTerms: CheckoutTerms!"), Access::SignedIn,
        [&world](const FieldCall &call) -> QJsonValue { return checkoutTerms(world, call.signedIn()); });
}

} // namespace qv::sample
