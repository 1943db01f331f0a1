#pragma once

#include "api/course_models.h"
#include "features/lesson/lesson_rules.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class DataProviders;
class RecordListModel;
class StudentApp;
class StudyApi;
template<typename T>
class QueryOf;

// The student's notes on one lesson (LessonNotes.qml, what NoteSheet.qml
// saves, the marks of NoteTimeline.qml and the player): the notes of the
// lesson's record in its order, the seconds of the timed ones, and adding,
// changing and deleting through the backend, after which the lesson and the
// course's notes are read again. A failed add or change gives back what was
// typed so the sheet can open again with it. Made by QML, it takes its
// dependencies from the app when completed; tests call `use`.
class LessonNotesController : public QObject, public UsesApp<LessonNotesController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/record_list_model.h")
    Q_PROPERTY(QString materialId READ materialId WRITE setMaterialId NOTIFY inputsChanged)
    // The course whose notes are read again after a change; may be empty.
    Q_PROPERTY(QString courseId READ courseId WRITE setCourseId NOTIFY inputsChanged)
    // The lesson's record is there, and with it the notes.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // NoteItem rows in the lesson's order.
    Q_PROPERTY(qv::RecordListModel *notes READ notes CONSTANT)
    // The seconds of the timed notes, in the lesson's order.
    Q_PROPERTY(QList<int> marks READ marks NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        std::function<std::shared_ptr<StudyApi>()> api;
    };

    explicit LessonNotesController(QObject *parent = nullptr);
    ~LessonNotesController() override;

    // Everything must outlive this object.
    void use(Dependencies dependencies);

    QString materialId() const { return m_materialId; }
    void setMaterialId(const QString &id);
    QString courseId() const { return m_courseId; }
    void setCourseId(const QString &id);
    bool loaded() const { return m_loaded; }
    RecordListModel *notes() const { return m_notes; }
    QList<int> marks() const;

    // Adds (empty `noteId`) or changes a note; `at` -1 is the whole topic,
    // an empty body none. Says `noteSaved` or `noteFailed`.
    Q_INVOKABLE void saveNote(const QString &noteId, int at, const QString &title, const QString &body);
    // Says `failed` when the backend refuses.
    Q_INVOKABLE void deleteNote(const QString &noteId);
    // Where `second` lies on the note timeline's strip `width` wide.
    Q_INVOKABLE double timelineX(int second, int duration, double width) const
    {
        return qv::timelineX(second, duration, width);
    }

    static Dependencies dependenciesFrom(StudentApp &app);

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void noteSaved();
    // What was typed comes back so the sheet can open again with it.
    void noteFailed(
        const qv::ErrorInfo &error, const QString &noteId, int at, const QString &title, const QString &body);
    void failed(const qv::ErrorInfo &error);

private:
    void follow();
    void onLessonChanged();
    QCoro::Task<> storeNote(QString noteId, std::optional<qint64> at, QString title, QString body);
    QCoro::Task<> removeNote(QString noteId);
    void refreshNotes();

    Dependencies m_deps;
    QString m_materialId;
    QString m_courseId;
    QueryOf<MyLesson> *m_lesson = nullptr;
    QMetaObject::Connection m_lessonConnection;
    bool m_loaded = false;
    QList<Note> m_records;
    RecordListModel *m_notes;
};

} // namespace qv
