/*
 * Turns the notes query of the current course into list rows and exposes its state to QML. follow
 * subscribes to the query, and each change runs update, which rebuilds the rows and then signals.
 * The state getters read the query afresh instead of caching, so they need the data dependency and
 * give neutral answers until it is set.
 */
#include "features/courses/course_notes_controller.h"

#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/courses/corner_rules.h"
#include "features/courses/course_rows.h"
#include "media/video/video_clock.h"
#include "router.h"
#include "ui/record_list_model.h"

using namespace Qt::StringLiterals;

namespace qv {

CourseNotesController::CourseNotesController(QObject *parent)
    : CourseKeyedController(parent), m_rows(new RecordListModel(NoteRow::staticMetaObject, this)),
      m_pull(new PullToRefresh(this, &CourseNotesController::refreshingChanged))
{ }

CourseNotesController::~CourseNotesController() = default;

void CourseNotesController::follow()
{
    // Without this, the query of the previous course would keep triggering update after the id
    // changes.
    disconnect(m_connection);
    QueryOf<QList<Note>> &query = m_deps.data->courseNotes(m_courseId);
    m_connection = connect(&query, &Query::changed, this, &CourseNotesController::update);
    // The query may already hold a value and so not signal a change, hence one direct call.
    update();
}

void CourseNotesController::update()
{
    QList<NoteRow> rows;
    const auto &notes = m_deps.data->courseNotes(m_courseId).value();
    // With no value the loop runs over an empty list, which clears rows left from another course.
    for (const Note &note : notes.value_or(QList<Note>())) {
        rows.append({note.id, note.title, note.body.value_or(QString()),
            note.number.isEmpty() ? note.materialTitle : note.number + u"  "_s + note.materialTitle,
            note.atSeconds ? clock(std::chrono::seconds(*note.atSeconds)) : QString(),
            corner::noteRoute(note, m_courseId)});
    }
    m_rows->setRecords(rows);
    // Signalled after the rows are replaced, so handlers see the new ones.
    Q_EMIT changed();
}

bool CourseNotesController::hasValue() const
{
    return m_deps.data && m_deps.data->courseNotes(m_courseId).hasValue();
}

bool CourseNotesController::empty() const
{
    // Stays false until the query has answered, so loading is not mistaken for a course without
    // notes.
    return hasValue() && m_deps.data->courseNotes(m_courseId).value()->isEmpty();
}

ErrorInfo CourseNotesController::error() const
{
    if (!m_deps.data || !m_deps.data->courseNotes(m_courseId).failed())
        return {};
    return ErrorInfo::from(m_deps.data->courseNotes(m_courseId).error());
}

void CourseNotesController::retry()
{
    if (m_deps.data)
        m_deps.data->courseNotes(m_courseId).refresh();
}

void CourseNotesController::open(const QString &route)
{
    if (m_deps.router && !route.isEmpty())
        m_deps.router->push(route);
}

bool CourseNotesController::refreshing() const
{
    return m_pull->refreshing();
}

void CourseNotesController::refresh()
{
    if (m_deps.data)
        m_pull->start({&m_deps.data->courseNotes(m_courseId)});
}

} // namespace qv
