/*
 * Gives the banner its cards, built anew from the query's last value at each read. A change of the
 * language or of the query emits `changed`, at which bindings read `cards` again.
 */
#include "live_test/live_now_tests_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "l10n/language_notifier.h"

namespace qv {

LiveNowTestsController::LiveNowTestsController(QObject *parent) : QObject(parent)
{
    followLanguage(this, [this] { Q_EMIT changed(); });
}

LiveNowTestsController::Dependencies LiveNowTestsController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data()};
}

void LiveNowTestsController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    connect(&m_deps.data->myLiveTestNow(), &Query::changed, this, &LiveNowTestsController::changed);
    Q_EMIT changed();
}

QList<LiveNowCard> LiveNowTestsController::cards() const
{
    // Until `use` is called there is no data to read.
    if (!m_deps.data)
        return {};
    return liveNowCards(
        m_deps.data->myLiveTestNow().value().value_or(QList<LiveTestInvite>()), currentLanguage());
}

} // namespace qv
