/*
 * Feeds the desktop "To do" list from three queries: tests, assignments and the account. `use`
 * connects their changes to `rebuild`, which has the rules choose the rows and converts them for
 * QML. `openRow` then works on the stored rows, handing tests to the pane through a signal and
 * sending assignments and the fee to the router.
 */
#include "features/home/desk_today_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/home/desk_today_rules.h"
#include "router.h"

namespace qv {

DeskTodayController::DeskTodayController(QObject *parent) : QObject(parent) { }

DeskTodayController::~DeskTodayController() = default;

void DeskTodayController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data) {
        connect(&m_deps.data->myTests(), &Query::changed, this, &DeskTodayController::rebuild);
        connect(&m_deps.data->myAssignments(), &Query::changed, this, &DeskTodayController::rebuild);
        connect(&m_deps.data->myAccount(), &Query::changed, this, &DeskTodayController::rebuild);
    }
    // Builds from whatever the queries already hold, without waiting for a first change.
    rebuild();
}

DeskTodayController::Dependencies DeskTodayController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .router = app.router(), .clock = &QDateTime::currentDateTime};
}

void DeskTodayController::rebuild()
{
    // A query without a value counts as an empty list, and an account without one brings no fee
    // row, so the rows of the sources that have answered appear while others are still loading.
    QList<MyTest> tests;
    QList<MyAssignment> assignments;
    std::optional<StudentAccount> account;
    if (m_deps.data) {
        tests = m_deps.data->myTests().value().value_or(QList<MyTest>());
        assignments = m_deps.data->myAssignments().value().value_or(QList<MyAssignment>());
        account = m_deps.data->myAccount().value();
    }
    const QDateTime now = m_deps.clock ? m_deps.clock() : QDateTime::currentDateTime();
    QList<TodoEntry> rows;
    for (const home::TodoRow &row : home::todoRows(tests, assignments, account, now)) {
        rows.append({.kind = int(row.kind),
            .id = row.id,
            .title = row.title,
            .when = row.when,
            .questions = int(row.questions),
            .overdue = row.overdue,
            .amount = row.amount,
            .courseTitle = row.courseTitle});
    }
    // The same rows again (a source started loading, or its answer changed
    // nothing here) leave the list as it is: a new list has the view build
    // every row again.
    if (rows == m_todo)
        return;
    m_todo = rows;
    Q_EMIT changed();
}

int DeskTodayController::sideWidth(double available) const
{
    return home::deskSideWidth(available);
}

void DeskTodayController::openRow(int index)
{
    if (!m_deps.router || index < 0 || index >= m_todo.size())
        return;
    // A copy, so the id stays valid even if a handler of `testOpened` causes the list to be
    // replaced.
    const QString id = m_todo[index].id;
    switch (home::TodoKind(m_todo[index].kind)) {
    case home::TodoKind::InProgress:
    case home::TodoKind::ClosingSoon:
    case home::TodoKind::Test:
        Q_EMIT testOpened(id);
        return;
    case home::TodoKind::Assignment:
        m_deps.router->push(
            pathFor(QStringLiteral("/assignments/:assignmentId"), {{QStringLiteral("assignmentId"), id}}));
        return;
    case home::TodoKind::Fee:
        m_deps.router->push(QStringLiteral("/fees"));
        return;
    }
}

} // namespace qv
