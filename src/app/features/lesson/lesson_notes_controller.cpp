/*
 * Keeps a list of note rows in step with one lesson's query and sends the student's changes to the
 * backend. Choosing a material binds the query, and each change of it refills the rows from the
 * last notes read. Saving and deleting do not touch the rows themselves: once the backend has
 * accepted, they refresh the queries, and the new rows arrive through the same change signal.
 */
#include "features/lesson/lesson_notes_controller.h"

#include "api/study_api.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/lesson/lesson_items.h"
#include "providers.h"
#include "ui/record_list_model.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace qv {

LessonNotesController::LessonNotesController(QObject *parent)
    : QObject(parent), m_notes(new RecordListModel(NoteItem::staticMetaObject, this))
{ }

LessonNotesController::~LessonNotesController() = default;

LessonNotesController::Dependencies LessonNotesController::dependenciesFrom(StudentApp &app)
{
    // The lambda keeps the scope's pointer and asks it for the api at each call, so no api object
    // is held between requests.
    AppScope *scope = &app.scope();
    return {.data = &app.services().data(), .api = [scope] { return scope->studyApi(); }};
}

void LessonNotesController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    follow();
}

void LessonNotesController::setMaterialId(const QString &id)
{
    if (id == m_materialId)
        return;
    m_materialId = id;
    follow();
    Q_EMIT inputsChanged();
}

void LessonNotesController::setCourseId(const QString &id)
{
    if (id == m_courseId)
        return;
    m_courseId = id;
    Q_EMIT inputsChanged();
}

void LessonNotesController::follow()
{
    // Without this the lesson left behind would go on calling onLessonChanged for the new one.
    disconnect(m_lessonConnection);
    m_lesson = nullptr;
    m_loaded = false;
    m_records.clear();
    if (m_deps.data && !m_materialId.isEmpty()) {
        m_lesson = &m_deps.data->lesson(m_materialId);
        m_lessonConnection
            = connect(m_lesson, &Query::changed, this, &LessonNotesController::onLessonChanged);
    }
    // Called directly because a query that already has its value need not signal again. With no
    // lesson bound it empties the rows.
    onLessonChanged();
}

void LessonNotesController::onLessonChanged()
{
    // The notes last read stay while the lesson is read again or fails.
    if (m_lesson && m_lesson->value()) {
        m_records = m_lesson->value()->notes;
        m_loaded = true;
    }
    QList<NoteItem> notes;
    for (const Note &note : std::as_const(m_records))
        notes << NoteItem::of(note);
    m_notes->setRecords(notes);
    Q_EMIT changed();
}

QList<int> LessonNotesController::marks() const
{
    QList<int> marks;
    for (const Note &note : m_records) {
        if (note.atSeconds)
            marks << int(*note.atSeconds);
    }
    return marks;
}

void LessonNotesController::saveNote(const QString &noteId, int at, const QString &title, const QString &body)
{
    // Second 0 is a real moment: 0 is sent as 0, while -1 is sent as no moment.
    storeNote(noteId, at >= 0 ? std::optional<qint64>(at) : std::nullopt, title, body);
}

QCoro::Task<> LessonNotesController::storeNote(
    QString noteId, std::optional<qint64> at, QString title, QString body)
{
    // The controller may be destroyed while the request is under way, so `self` is tested after
    // the wait before any member is used. The strings are taken by value for the same reason: the
    // caller's may be gone by then.
    const QPointer<LessonNotesController> self = this;
    const QString trimmedBody = body.trimmed();
    // A body of nothing but spaces counts as none.
    const std::optional<QString> sentBody = trimmedBody.isEmpty() ? std::nullopt : std::optional(trimmedBody);
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        if (noteId.isEmpty())
            co_await api->addNote(m_materialId, at, title.trimmed(), sentBody);
        else
            co_await api->updateNote(noteId, at, title.trimmed(), sentBody);
    } catch (...) {
        // Gives back the title and body as typed, not the trimmed copies that were sent.
        if (self)
            Q_EMIT noteFailed(
                ErrorInfo::from(std::current_exception()), noteId, at ? int(*at) : -1, title, body);
        co_return;
    }
    if (!self)
        co_return;
    refreshNotes();
    Q_EMIT noteSaved();
}

void LessonNotesController::deleteNote(const QString &noteId)
{
    removeNote(noteId);
}

// Works like storeNote, but a failure carries only the error, as there is no typed text to give
// back.
QCoro::Task<> LessonNotesController::removeNote(QString noteId)
{
    const QPointer<LessonNotesController> self = this;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        co_await api->deleteNote(noteId);
    } catch (...) {
        if (self)
            Q_EMIT failed(ErrorInfo::from(std::current_exception()));
        co_return;
    }
    if (self)
        refreshNotes();
}

void LessonNotesController::refreshNotes()
{
    if (m_lesson)
        m_lesson->refresh();
    // Wherever the course's notes are shown: their page, and the count on
    // the course's "Course notes" card.
    if (!m_courseId.isEmpty() && m_deps.data) {
        m_deps.data->refreshHeld(u"courseNotes/"_s + m_courseId);
        m_deps.data->refreshHeld(u"courseContent/"_s + m_courseId);
    }
}

} // namespace qv
