/*
 * Turns the shared assignments query into the rows and tab counts the list shows. Changes of the
 * query, the language, the course or the tab all lead to one rebuild, which replaces both and
 * emits the common change signal. Whether there is a value or an error is not stored but read from
 * the query on demand. The dependencies must be set before there is anything to show; until then
 * the methods find null pointers and yield empty results or do nothing.
 */
#include "features/assignments/assignments_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/assignments/assignment_look.h"
#include "features/assignments/assignment_texts.h"
#include "features/assignments/assignments_rules.h"
#include "l10n/language_notifier.h"
#include "router.h"

#include <algorithm>

namespace qv {

AssignmentsController::AssignmentsController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &AssignmentsController::refreshingChanged))
{
    followLanguage(this, &AssignmentsController::rebuild);
}

AssignmentsController::~AssignmentsController() = default;

// The data pointer is dereferenced at once, so it must not be null. The query may already hold a
// list and then need not signal again, hence the direct rebuild after connecting.
void AssignmentsController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    connect(&m_deps.data->myAssignments(), &Query::changed, this, &AssignmentsController::rebuild);
    rebuild();
}

AssignmentsController::Dependencies AssignmentsController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .router = app.router()};
}

void AssignmentsController::setCourse(const QString &course)
{
    if (course == m_course)
        return;
    m_course = course;
    rebuild();
}

void AssignmentsController::setTab(int tab)
{
    // Clamping comes before the comparison, so 7 while tab 2 is selected counts as no change. It
    // also keeps the later cast to AssignmentTab between 0 and 2.
    tab = std::clamp(tab, 0, 2);
    if (tab == m_tab)
        return;
    m_tab = tab;
    rebuild();
}

void AssignmentsController::rebuild()
{
    // The arms differ in type, so the conditional makes a temporary optional; binding it to a
    // const reference keeps it alive until the function ends.
    const std::optional<QList<MyAssignment>> &all
        = m_deps.data ? m_deps.data->myAssignments().value() : std::nullopt;
    // An empty course becomes nullopt, meaning no filter. A list not yet loaded counts as empty
    // here; hasValue() tells the two apart.
    const QList<MyAssignment> shown = assignments::ofCourse(
        all.value_or(QList<MyAssignment>()), m_course.isEmpty() ? std::nullopt : std::optional(m_course));
    // Counted before the tab filter, so all three counts hold whichever tab is selected.
    const std::array<int, 3> counts = assignments::tabCounts(shown);
    m_counts = {counts[0], counts[1], counts[2]};
    const Language language = currentLanguage();
    m_rows.clear();
    for (const MyAssignment &one : assignments::inTab(shown, AssignmentTab(m_tab))) {
        m_rows.append({
            .assignmentId = one.id,
            .title = one.title,
            .dueLine = assignments::rowDueLine(one.courseTitle, one.dueAt, language),
            .stateLabel = assignments::stateLabel(one.state, language),
            .stateColor = AssignmentLook::colorOf(one.state),
            .late = one.late,
            .marks = marksLabel(one.marks, one.maxMarks).value_or(QString()),
        });
    }
    // Also announces hasValue and error, which can change while the rows stay the same.
    Q_EMIT changed();
}

bool AssignmentsController::hasValue() const
{
    return m_deps.data && m_deps.data->myAssignments().hasValue();
}

ErrorInfo AssignmentsController::error() const
{
    // A list at hand stays shown when asking again fails.
    if (!m_deps.data || !m_deps.data->myAssignments().failed() || hasValue())
        return {};
    return ErrorInfo::from(m_deps.data->myAssignments().error());
}

void AssignmentsController::retry()
{
    // Asks the query directly, so unlike refresh() it does not start a pull.
    if (m_deps.data)
        m_deps.data->myAssignments().refresh();
}

bool AssignmentsController::refreshing() const
{
    return m_pull->refreshing();
}

void AssignmentsController::refresh()
{
    if (m_deps.data)
        m_pull->start({&m_deps.data->myAssignments()});
}

void AssignmentsController::open(const QString &assignmentId)
{
    if (m_deps.router)
        m_deps.router->push(assignments::assignmentRoute(assignmentId));
}

} // namespace qv
