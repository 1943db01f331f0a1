#include "features/profile/consent_answer_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/query.h"
#include "features/store/client_details.h"
#include "providers.h"
#include "ui/error_text.h"
#include "ui/guarded_run.h"
#include "ui/kit_helpers.h"

using namespace Qt::StringLiterals;

namespace qv {

ConsentAnswerController::ConsentAnswerController(QObject *parent) : QObject(parent) { }

ConsentAnswerController::~ConsentAnswerController() = default;

void ConsentAnswerController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    m_used = true;
    followTerms();
    Q_EMIT changed();
}

ConsentAnswerController::Dependencies ConsentAnswerController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    DataProviders *data = &app.services().data();
    return {.api = [scope] { return scope->studyApi(); },
        .terms = [data] { return data->checkoutTerms(); },
        .client = [scope] { return clientDetails(scope->deviceIdentity()); },
        .consentsChanged = [data] { data->myConsents().refresh(); },
        .termsChanged = [data] { data->invalidateCheckoutTerms(); },
        .showFailure =
            [](const std::exception_ptr &error) {
                KitHelpers::instance()->showMessage(errorText(error, currentLanguage()));
            }};
}

QVariant ConsentAnswerController::consentValue() const
{
    return m_consent ? QVariant::fromValue(*m_consent) : QVariant();
}

void ConsentAnswerController::setConsent(const QVariant &consent)
{
    if (consent.metaType() == QMetaType::fromType<MyConsent>())
        setConsent(consent.value<MyConsent>());
}

void ConsentAnswerController::setConsent(const MyConsent &consent)
{
    m_consent = consent;
    m_parts = consentCardParts(consent);
    followTerms();
    Q_EMIT changed();
}

bool ConsentAnswerController::promotion() const
{
    return m_consent && m_consent->kind == u"PROMOTION"_s;
}

QDateTime ConsentAnswerController::answeredAt() const
{
    return m_consent && m_consent->answeredAt ? *m_consent->answeredAt : QDateTime();
}

void ConsentAnswerController::followTerms()
{
    // The terms are asked only while the block needs them, and let go of
    // once it no longer shows.
    if (!m_parts.guardianBlock || !m_deps.terms) {
        disconnect(m_termsConnection);
        m_terms.reset();
        return;
    }
    if (m_terms)
        return;
    m_terms = m_deps.terms();
    if (m_terms)
        m_termsConnection = connect(m_terms.get(), &Query::changed, this, &ConsentAnswerController::changed);
}

const CheckoutTerms *ConsentAnswerController::terms() const
{
    if (!m_terms || m_terms->loading() || !m_terms->value() || !*m_terms->value())
        return nullptr;
    return &**m_terms->value();
}

bool ConsentAnswerController::guardianReady() const
{
    // The block takes its starting values once, so it is made only after
    // the terms have answered; terms that failed start it empty.
    return m_parts.guardianBlock && m_used && (!m_terms || !m_terms->loading() || m_terms->hasValue());
}

bool ConsentAnswerController::guardianCodeRequired() const
{
    const CheckoutTerms *shown = terms();
    return shown && shown->guardianCode;
}

bool ConsentAnswerController::initialMinor() const
{
    const CheckoutTerms *shown = terms();
    return shown && shown->minor.value_or(false);
}

QString ConsentAnswerController::initialName() const
{
    const CheckoutTerms *shown = terms();
    return shown ? shown->guardianName.value_or(QString()) : QString();
}

QString ConsentAnswerController::initialPhone() const
{
    const CheckoutTerms *shown = terms();
    return shown ? shown->guardianPhone.value_or(QString()) : QString();
}

bool ConsentAnswerController::acceptEnabled() const
{
    if (!m_parts.acceptButton || m_busy)
        return false;
    return !m_parts.guardianBlock || (guardianReady() && m_guardianReported && m_guardianComplete);
}

void ConsentAnswerController::setGuardian(const GuardianReport &report)
{
    m_guardian = report.input;
    m_guardianComplete = report.complete;
    m_guardianReported = true;
    Q_EMIT changed();
}

void ConsentAnswerController::answer(bool accept)
{
    if (m_busy || !m_consent || !m_deps.api || (accept && !acceptEnabled()))
        return;
    runAnswer(*m_consent, accept, m_parts.guardianBlock ? m_guardian : GuardianInput{});
}

void ConsentAnswerController::withdraw()
{
    if (m_busy || !m_consent || !m_deps.api || !m_parts.withdrawButton)
        return;
    runWithdraw(*m_consent);
}

QCoro::Task<> ConsentAnswerController::runAnswer(MyConsent consent, bool accept, GuardianInput guardian)
{
    const Dependencies deps = m_deps;
    GuardedRun run(this, &ConsentAnswerController::m_busy, &ConsentAnswerController::changed);
    std::exception_ptr failure;
    try {
        std::optional<QJsonObject> details;
        if (consent.isPolicy()) {
            QJsonObject client{{u"userAgent"_s, u"QuorvelStudent"_s}};
            if (deps.client) {
                QCoro::Task<QJsonObject> reading = deps.client();
                client = co_await std::move(reading);
            }
            details = MyConsent::answerDetails(client, guardian);
        }
        const std::shared_ptr<StudyApi> api = deps.api();
        QCoro::Task<MyConsent> pending = api->answerConsent(consent.id, consent.revision, accept, details);
        co_await std::move(pending);
        if (consent.isPolicy() && deps.termsChanged)
            deps.termsChanged();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && run.alive() && deps.showFailure)
        deps.showFailure(failure);
    if (deps.consentsChanged)
        deps.consentsChanged();
    run.end();
}

QCoro::Task<> ConsentAnswerController::runWithdraw(MyConsent consent)
{
    const Dependencies deps = m_deps;
    GuardedRun run(this, &ConsentAnswerController::m_busy, &ConsentAnswerController::changed);
    std::exception_ptr failure;
    try {
        const std::shared_ptr<StudyApi> api = deps.api();
        QCoro::Task<MyConsent> pending = api->withdrawConsent(consent.id);
        co_await std::move(pending);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && run.alive() && deps.showFailure)
        deps.showFailure(failure);
    if (deps.consentsChanged)
        deps.consentsChanged();
    run.end();
}

} // namespace qv
