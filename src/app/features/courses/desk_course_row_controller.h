#pragma once

#include "uses_app.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

namespace qv {

class DataProviders;
class Query;
class Router;
class StudentApp;

// One desktop course row: the completion percent of its course, read from
// the course's content (asked once and kept while rows show it), and the
// routes the row opens.
//
// Made by DeskCourseRow.qml, it takes its dependencies from the app when
// completed; tests call `use`.
class DeskCourseRowController : public QObject, public UsesApp<DeskCourseRowController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString courseId READ courseId WRITE setCourseId NOTIFY courseIdChanged)
    // The percent, 0..100; -1 while it is not known (no content yet, or
    // none with subjects).
    Q_PROPERTY(int percent READ percent NOTIFY percentChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
    };

    explicit DeskCourseRowController(QObject *parent = nullptr);
    ~DeskCourseRowController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString courseId() const { return m_courseId; }
    void setCourseId(const QString &courseId);
    int percent() const { return m_percent; }

    // "/course/<id>".
    Q_INVOKABLE void openCourse();
    // "/material/<id>?course=<course id>"; the course when `materialId` is
    // empty.
    Q_INVOKABLE void openMaterial(const QString &materialId);

Q_SIGNALS:
    void courseIdChanged();
    void percentChanged();

private:
    void watch();
    void update();

    Dependencies m_deps;
    QString m_courseId;
    QPointer<Query> m_content;
    QMetaObject::Connection m_watching;
    int m_percent = -1;
};

} // namespace qv
