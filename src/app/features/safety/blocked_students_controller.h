#pragma once

#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class CommentSafety;
class DataProviders;
class QueryAdapter;
class StudentApp;

// The blocked-students screen: the list of the active sign-in while the
// screen shows it, and "Unblock". Made by QML, it takes its dependencies from
// the app when completed; tests call `use`.
class BlockedStudentsController : public QObject, public UsesApp<BlockedStudentsController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/query_adapter.h")
    // The blocked students (records with `studentId` and `name`), in the
    // backend's order.
    Q_PROPERTY(qv::QueryAdapter *students READ students NOTIFY studentsChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        // Unblocks, and asks the list again.
        CommentSafety *safety = nullptr;
    };

    using QObject::QObject;
    ~BlockedStudentsController() override;

    // Both must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QueryAdapter *students() const { return m_students; }

    // Unblocks a student (no confirmation); the list is asked again. A
    // failure is told while this object is alive.
    Q_INVOKABLE void unblock(const QString &studentId);

Q_SIGNALS:
    void studentsChanged();

private:
    Dependencies m_deps;
    QueryAdapter *m_students = nullptr;
};

} // namespace qv
