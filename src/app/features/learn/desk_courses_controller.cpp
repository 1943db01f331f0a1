/*
 * Keeps the desktop course list in step with the course query, the search and the chosen subject.
 * Each of these ends in one rebuild that filters the whole list afresh, while a study log change
 * only raises the revision. Filters may be set before the dependencies arrive: they are stored,
 * and the rebuild at the end of `use` applies them.
 */
#include "features/learn/desk_courses_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/learn/desk_courses_rules.h"
#include "features/learn/learn_rules.h"
#include "ui/query_adapter.h"
#include "ui/record_list_model.h"
#include "usage/study_log_controller.h"

namespace qv {

DeskCoursesController::DeskCoursesController(QObject *parent)
    : QObject(parent), m_shown(new RecordListModel(MyCourse::staticMetaObject, this))
{ }

DeskCoursesController::~DeskCoursesController() = default;

// `data` is required, as it is dereferenced at once; the study log may be null, and then no course
// has a last opened item.
void DeskCoursesController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    m_courses = new QueryAdapter(m_deps.data->myCourses(), this);
    Q_EMIT queriesChanged();
    connect(&m_deps.data->myCourses(), &Query::changed, this, &DeskCoursesController::rebuild);
    // The last-opened column follows the log.
    if (m_deps.studyLog)
        connect(m_deps.studyLog, &StudyLogController::changed, this, [this] {
            // The rows themselves don't depend on the log, so raising the revision is enough to
            // make bindings ask `lastOpened` again.
            ++m_revision;
            Q_EMIT changed();
        });
    rebuild();
}

DeskCoursesController::Dependencies DeskCoursesController::dependenciesFrom(StudentApp &app)
{
    AppServices &services = app.services();
    return {.data = &services.data(), .studyLog = &services.studyLog()};
}

void DeskCoursesController::setSearch(const QString &text)
{
    const QString query = learn::searchQuery(text);
    if (query == m_query)
        return;
    m_query = query;
    if (m_deps.data)
        rebuild();
}

void DeskCoursesController::chooseSubject(const QString &subject)
{
    // No selection is held as nullopt, which the filter reads as letting every subject through.
    m_subject = subject.isEmpty() ? std::nullopt : std::optional(subject);
    if (m_deps.data)
        rebuild();
}

QVariant DeskCoursesController::lastOpened(const QString &courseId) const
{
    if (!m_deps.studyLog)
        return {};
    const std::optional<RecentItem> last = deskcourses::lastOpened(m_deps.studyLog->log().recent, courseId);
    return last ? QVariant::fromValue(*last) : QVariant();
}

void DeskCoursesController::rebuild()
{
    // A reload keeps the earlier list; the selection survives it.
    const QList<MyCourse> all = m_deps.data->myCourses().value().value_or(QList<MyCourse>());
    const QStringList subjects = deskcourses::distinctSubjects(all);
    // A single subject would offer no choice, so one subject yields an empty list and two yield
    // both.
    m_subjects = subjects.size() >= 2 ? subjects : QStringList();
    m_shown->setRecords(deskcourses::filter(all, m_subject, m_query));
    ++m_revision;
    Q_EMIT changed();
}

} // namespace qv
