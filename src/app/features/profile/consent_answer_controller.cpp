#include "features/profile/consent_answer_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "providers.h"
#include "ui/error_text.h"
#include "ui/guarded_run.h"
#include "ui/kit_helpers.h"

namespace qv {

void ConsentAnswerController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
}

ConsentAnswerController::Dependencies ConsentAnswerController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    return {.api = [scope] { return scope->studyApi(); },
        .data = &app.services().data(),
        .showFailure =
            [](const std::exception_ptr &error) {
                KitHelpers::instance()->showMessage(errorText(error, currentLanguage()));
            }};
}

void ConsentAnswerController::answer(const QVariant &consent, bool accept)
{
    if (m_busy || !m_deps.api || consent.metaType() != QMetaType::fromType<MyConsent>())
        return;
    run(consent.value<MyConsent>(), accept);
}

QCoro::Task<> ConsentAnswerController::run(MyConsent consent, bool accept)
{
    const Dependencies deps = m_deps;
    GuardedRun run(this, &ConsentAnswerController::m_busy, &ConsentAnswerController::busyChanged);
    std::exception_ptr failure;
    try {
        const std::shared_ptr<StudyApi> api = deps.api();
        std::optional<QJsonObject> details;
        if (consent.isPolicy())
            details = MyConsent::answerDetails(
                QJsonObject{{QStringLiteral("userAgent"), QStringLiteral("QuorvelStudent")}},
                GuardianInput{});
        QCoro::Task<MyConsent> pending = api->answerConsent(consent.id, consent.revision, accept, details);
        co_await std::move(pending);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && run.alive() && deps.showFailure)
        deps.showFailure(failure);
    if (deps.data)
        deps.data->myConsents().refresh();
    run.end();
}

} // namespace qv
