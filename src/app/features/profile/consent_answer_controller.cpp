#include "features/profile/consent_answer_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "providers.h"
#include "ui/error_text.h"
#include "ui/kit_helpers.h"

#include <QPointer>

namespace qv {

void ConsentAnswerController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
}

void ConsentAnswerController::componentComplete()
{
    if (m_deps.api)
        return;
    StudentApp &app = StudentApp::of(this);
    AppScope *scope = &app.scope();
    use({.api = [scope] { return scope->studyApi(); },
        .data = &app.services().data(),
        .showFailure =
            [](const std::exception_ptr &error) {
                KitHelpers::instance()->showMessage(errorText(error, currentLanguage()));
            }});
}

void ConsentAnswerController::answer(const QVariant &consent, bool accept)
{
    if (m_busy || !m_deps.api || consent.metaType() != QMetaType::fromType<MyConsent>())
        return;
    run(consent.value<MyConsent>(), accept);
}

QCoro::Task<> ConsentAnswerController::run(MyConsent consent, bool accept)
{
    const QPointer<ConsentAnswerController> self = this;
    const Dependencies deps = m_deps;
    m_busy = true;
    Q_EMIT busyChanged();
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
    if (failure && self && deps.showFailure)
        deps.showFailure(failure);
    if (deps.data)
        deps.data->myConsents().refresh();
    if (self) {
        m_busy = false;
        Q_EMIT busyChanged();
    }
}

} // namespace qv
