// Consents. A backend that knows neither a consent's kind nor the answer
// details is met by one switch: once on, "kind" is left out of every consent
// document and answers go without details.
#include "api/model_reading.h"
#include "api/study_api.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Shared by the list, the answer without details and the withdrawal, so all three follow the same
// switch. Only the trailing kind differs.
QString consentFields(bool withoutKind)
{
    return withoutKind ? u"id title body mandatory revision status answeredAt canWithdraw"_s
                       : u"id title body mandatory revision status answeredAt canWithdraw kind"_s;
}

} // namespace

QCoro::Task<QList<MyConsent>> StudyApi::myConsents()
{
    // The builder below captures a bare this, and a coroutine frame does not keep its object
    // alive. Holding the shared pointer in the frame does, until the answer has been read.
    const auto keep = shared_from_this();
    const SchemaGap gap{SchemaGap::Phrases::NotInSchema};
    // A builder, not a finished Request: the switch is read each time it runs, so a retry after
    // the switch has turned yields the document without kind.
    const auto build = [this] {
        return Request{u"{ Quorvel_tutorMyConsents { "_s + consentFields(m_consentsWithoutKind) + u" } }"_s,
            QJsonObject()};
    };
    // This switch is on when something is lacking, the reverse of s_thumbnailsOn, hence the
    // explicit true as the value to remember.
    const QJsonObject data = co_await rememberedRetry(m_consentsWithoutKind, gap, sending(build), true);
    co_return read::strictRecordList<MyConsent>(
        QJsonValue(read::rootList(data, u"Quorvel_tutorMyConsents")), u"Quorvel_tutorMyConsents");
}

QCoro::Task<MyConsent> StudyApi::answerConsent(
    QString consentId, qint64 revision, bool accept, std::optional<QJsonObject> details)
{
    const auto keep = shared_from_this();
    const auto build = [this, consentId, revision, accept, details] {
        QJsonObject variables{{u"consentId"_s, consentId}, {u"revision"_s, revision}, {u"accept"_s, accept}};
        // With details given, the first try sends four variables and asks for kind. If the switch
        // then turns on, the next run of build passes this branch by and sends three variables:
        // the yes or no still arrives, the details do not.
        if (details && !m_consentsWithoutKind) {
            variables.insert(u"details"_s, *details);
            return Request{u"mutation ($consentId: String!, $revision: Int!, $accept: Boolean!,"
                           u" $details: ConsentAnswerDetailsInput) {"
                           u" Quorvel_tutorAnswerConsent(consentId: $consentId, revision: $revision,"
                           u" accept: $accept, details: $details) { id title body mandatory revision status"
                           u" answeredAt canWithdraw kind }"
                           u" }"_s,
                variables};
        }
        return Request{
            u"mutation ($consentId: String!, $revision: Int!, $accept: Boolean!) {"
            u" Quorvel_tutorAnswerConsent(consentId: $consentId, revision: $revision, accept: $accept) { "_s
                + consentFields(m_consentsWithoutKind) + u" } }"_s,
            variables};
    };

    QJsonObject data;
    if (details && !m_consentsWithoutKind) {
        // A refused document was never run, so answering again is safe.
        const SchemaGap gap{SchemaGap::Phrases::NotInSchema};
        data = co_await rememberedRetry(m_consentsWithoutKind, gap, sending(build), true);
    } else {
        // One try only: sending gives a callable, the second brackets start it, and a failure goes
        // to the caller.
        data = co_await sending(build)();
    }
    co_return MyConsent::fromJson(read::rootObject(data, u"Quorvel_tutorAnswerConsent"));
}

QCoro::Task<MyConsent> StudyApi::withdrawConsent(QString consentId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"consentId"_s, consentId}};
    // No retry here: the field list depends on the switch as earlier calls left it.
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($consentId: String!) { Quorvel_tutorWithdrawConsent(consentId: $consentId) { "_s
            + consentFields(m_consentsWithoutKind) + u" } }"_s,
        variables);
    co_return MyConsent::fromJson(read::rootObject(data, u"Quorvel_tutorWithdrawConsent"));
}

} // namespace qv
