#pragma once

#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class DataProviders;
class Router;
class StudentApp;

// What the controllers of one course's screens share: the course id the
// screen is made with, and the data and router they read. They take those
// from the app when their QML component is complete (tests call `use`), and
// follow the course's queries anew whenever the id or the dependencies change.
// Subclasses name it with its namespace (`public qv::CourseKeyedController`):
// Qt 6.4's type registrar does not resolve an unqualified base, and QML would
// not see the course id.
class CourseKeyedController : public QObject, public UsesApp<CourseKeyedController>
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString courseId READ courseId WRITE setCourseId NOTIFY courseIdChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
    };

    // Both must outlive this object; the course id is set first.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString courseId() const { return m_courseId; }
    void setCourseId(const QString &courseId);

Q_SIGNALS:
    void courseIdChanged();

protected:
    explicit CourseKeyedController(QObject *parent);

    // Connects to the course's queries; called once the dependencies are set.
    virtual void follow() = 0;

    Dependencies m_deps;
    QString m_courseId;
};

} // namespace qv
