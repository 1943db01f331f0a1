#include "features/profile/complete_profile_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/profile/profile_form_rules.h"
#include "l10n/language_notifier.h"

namespace qv {

CompleteProfileController::CompleteProfileController(QObject *parent) : QObject(parent)
{
    followLanguage(this, &CompleteProfileController::changed);
}

void CompleteProfileController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    if (m_deps.data)
        connect(&m_deps.data->myProfile(), &Query::changed, this, &CompleteProfileController::changed);
    Q_EMIT changed();
}

CompleteProfileController::Dependencies CompleteProfileController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data()};
}

void CompleteProfileController::componentComplete()
{
    try {
        UsesApp::componentComplete();
    } catch (const std::logic_error &) {
        // Shown without an app: the card stays away.
    }
}

bool CompleteProfileController::shown() const
{
    return m_deps.data && profileForm::cardShown(m_deps.data->myProfile().value());
}

QString CompleteProfileController::missingText() const
{
    if (!m_deps.data || !m_deps.data->myProfile().value())
        return {};
    return profileForm::missingText(m_deps.data->myProfile().value()->missing.size(), currentLanguage());
}

} // namespace qv
