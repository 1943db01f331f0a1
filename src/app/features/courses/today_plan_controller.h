#pragma once

#include "features/courses/course_rows.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class DataProviders;
class Router;
class StudentApp;

// The Today tab's plan card and the desktop pane's: today's plan entries of
// every course without the holidays, the first few; nothing while the plan has not loaded (a
// failed reload keeps the last entries).
//
// Made by TodayPlanCard.qml, it takes its dependencies from the app when
// completed; tests call `use`.
class TodayPlanController : public QObject, public UsesApp<TodayPlanController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // At most `limit` (two on the Today tab).
    Q_PROPERTY(QList<qv::PlanCardRow> entries READ entries NOTIFY changed)
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
    };

    using QObject::QObject;
    ~TodayPlanController() override;

    // Both must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QList<PlanCardRow> entries() const;
    int limit() const { return m_limit; }
    void setLimit(int limit);

    // Opens the timetable of the first entry's course.
    Q_INVOKABLE void open();

Q_SIGNALS:
    void changed();

private:
    Dependencies m_deps;
    int m_limit = 2;
};

} // namespace qv
