#include "features/profile/consents_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "ui/query_adapter.h"

namespace qv {

ConsentsController::~ConsentsController() = default;

void ConsentsController::use(Dependencies dependencies)
{
    m_data = dependencies.data;
    delete m_consents;
    m_consents = dependencies.data ? new QueryAdapter(dependencies.data->myConsents(), this) : nullptr;
    Q_EMIT consentsChanged();
}

ConsentsController::Dependencies ConsentsController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data()};
}

QVariant ConsentsController::consentAt(int row) const
{
    if (!m_data || !m_data->myConsents().value() || row < 0 || row >= m_data->myConsents().value()->size())
        return {};
    return QVariant::fromValue(m_data->myConsents().value()->at(row));
}

} // namespace qv
