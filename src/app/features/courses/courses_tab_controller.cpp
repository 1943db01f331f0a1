/*
 * Turns the query for the student's courses into filtered rows, subject chips and an empty-result
 * flag. `use` binds the query; from then on its changes, `search` and `choose` all end in
 * `update`, which recomputes everything from the full list, the stored query and the stored
 * subject. Filters set before `use` are only stored, and the first `update` applies them.
 */
#include "features/courses/courses_tab_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/courses/course_rules.h"
#include "ui/query_adapter.h"
#include "ui/record_list_model.h"

namespace qv {

CoursesTabController::CoursesTabController(QObject *parent)
    : QObject(parent), m_shown(new RecordListModel(MyCourse::staticMetaObject, this)),
      m_pull(new PullToRefresh(this, &CoursesTabController::refreshingChanged))
{ }

CoursesTabController::~CoursesTabController() = default;

void CoursesTabController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    delete m_courses;
    m_courses = new QueryAdapter(m_deps.data->myCourses(), this);
    connect(&m_deps.data->myCourses(), &Query::changed, this, &CoursesTabController::update);
    Q_EMIT queriesChanged();
    update();
}

CoursesTabController::Dependencies CoursesTabController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data()};
}

void CoursesTabController::update()
{
    const QList<MyCourse> all = m_deps.data->myCourses().value().value_or(QList<MyCourse>());
    // Taken from the full list, not the passing one, so choosing one chip does not remove the
    // others.
    m_subjects = courses::distinctSubjects(all);
    const std::optional<QString> subject
        = m_subject.isEmpty() ? std::nullopt : std::optional<QString>(m_subject);
    const QList<MyCourse> passing = courses::filterCourses(all, subject, m_query);
    m_shown->setRecords(passing);
    // With 5 courses and 0 passing this is true; with 0 courses, or before the list has a value,
    // it is false.
    m_noMatch = !all.isEmpty() && passing.isEmpty();
    Q_EMIT changed();
}

void CoursesTabController::search(const QString &text)
{
    const QString query = courses::searchQuery(text);
    // Compared after `searchQuery`, so two texts that reduce to the same query do not rebuild the
    // rows.
    if (query == m_query)
        return;
    m_query = query;
    if (m_deps.data)
        update();
}

void CoursesTabController::choose(const QString &subject)
{
    m_subject = subject;
    if (m_deps.data)
        update();
}

bool CoursesTabController::refreshing() const
{
    return m_pull->refreshing();
}

void CoursesTabController::refresh()
{
    if (m_deps.data)
        m_pull->start({&m_deps.data->myCourses()});
}

} // namespace qv
