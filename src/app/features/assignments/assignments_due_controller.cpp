/*
 * Keeps the assignments due soon, picked from the shared query at each rebuild, and derives the
 * card's texts from them when read. The change signal therefore covers a language switch too: the
 * list may be the same, but its readers fetch new wording. A tap uses the same stored list, so it
 * matches what the card counted.
 */
#include "features/assignments/assignments_due_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/assignments/assignment_texts.h"
#include "features/assignments/assignments_rules.h"
#include "l10n/language_notifier.h"
#include "router.h"

namespace qv {

AssignmentsDueController::AssignmentsDueController(QObject *parent) : QObject(parent)
{
    followLanguage(this, &AssignmentsDueController::rebuild);
}

AssignmentsDueController::~AssignmentsDueController() = default;

void AssignmentsDueController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    connect(&m_deps.data->myAssignments(), &Query::changed, this, &AssignmentsDueController::rebuild);
    rebuild();
}

AssignmentsDueController::Dependencies AssignmentsDueController::dependenciesFrom(StudentApp &app)
{
    // The clock is left out, so its default, the system's current time, applies.
    return {.data = &app.services().data(), .router = app.router()};
}

void AssignmentsDueController::rebuild()
{
    const std::optional<QList<MyAssignment>> &all
        = m_deps.data ? m_deps.data->myAssignments().value() : std::nullopt;
    // Holds every match, not just the lines shown, because the count, the caption and the route
    // need them all.
    m_due = assignments::dueSoon(all.value_or(QList<MyAssignment>()), m_deps.clock());
    Q_EMIT changed();
}

QString AssignmentsDueController::caption() const
{
    return assignments::dueSoonCaption(m_due.size(), currentLanguage());
}

QList<DueSoonItem> AssignmentsDueController::lines() const
{
    QList<DueSoonItem> lines;
    const Language language = currentLanguage();
    // first() must not be asked for more than the list has; with one assignment due, min gives 1.
    for (const MyAssignment &one : m_due.first(std::min(m_due.size(), assignments::dueCardLines)))
        lines.append({.assignmentId = one.id, .text = assignments::dueSoonLine(one, language)});
    return lines;
}

QString AssignmentsDueController::description() const
{
    // Built from lines(), so a screen reader hears just the lines on the card; further assignments
    // show only in the caption's count.
    QStringList texts;
    for (const DueSoonItem &line : lines())
        texts.append(line.text);
    return texts.join(QStringLiteral(", "));
}

void AssignmentsDueController::open()
{
    // The route is chosen from the list, so it is asked for only when there is at least one
    // assignment.
    if (m_deps.router && !m_due.isEmpty())
        m_deps.router->push(assignments::dueCardRoute(m_due));
}

} // namespace qv
