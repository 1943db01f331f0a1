/*
 * Feeds a card with today's plan entries and opens the matching timetable. The loaded plan stays
 * in the data layer's query; `entries` reads it afresh each time, and the query's change signal is
 * passed on as `changed`. Until `use` has supplied the dependencies, reading gives an empty list
 * and opening does nothing.
 */
#include "features/courses/today_plan_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/courses/timetable_rules.h"
#include "router.h"

using namespace Qt::StringLiterals;

namespace qv {

TodayPlanController::~TodayPlanController() = default;

void TodayPlanController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    connect(&m_deps.data->myTodayPlan(), &Query::changed, this, &TodayPlanController::changed);
    // The query may already hold a plan, in which case no change signal need follow to show it.
    Q_EMIT changed();
}

TodayPlanController::Dependencies TodayPlanController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .router = app.router()};
}

void TodayPlanController::setLimit(int limit)
{
    if (m_limit == limit)
        return;
    m_limit = limit;
    Q_EMIT changed();
}

QList<PlanCardRow> TodayPlanController::entries() const
{
    QList<PlanCardRow> rows;
    if (!m_deps.data || !m_deps.data->myTodayPlan().value())
        return rows;
    for (const TodayPlan &entry : plan::todayPlanShown(*m_deps.data->myTodayPlan().value(), m_limit)) {
        rows.append({
            .entryId = entry.entryId,
            .topic = entry.topic,
            .courseTitle = entry.courseTitle,
            .done = entry.done,
        });
    }
    return rows;
}

void TodayPlanController::open()
{
    // The value tests as false while no plan is there to read.
    if (!m_deps.router || !m_deps.data || !m_deps.data->myTodayPlan().value())
        return;
    const QString route = plan::todayPlanRoute(*m_deps.data->myTodayPlan().value());
    if (!route.isEmpty())
        m_deps.router->push(route);
}

} // namespace qv
