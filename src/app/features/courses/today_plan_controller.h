#pragma once

#include "features/courses/course_rows.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class DataProviders;
class Router;
class StudentApp;

// The Today tab's plan card: today's plan entries of every course without
// the holidays, the first two; nothing while the plan has not loaded (a
// failed reload keeps the last entries).
//
// Made by TodayPlanCard.qml, it takes its dependencies from the app when
// completed; tests call `use`.
class TodayPlanController : public QObject, public UsesApp<TodayPlanController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // At most two.
    Q_PROPERTY(QList<qv::PlanCardRow> entries READ entries NOTIFY changed)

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

    // Opens the timetable of the first entry's course.
    Q_INVOKABLE void open();

Q_SIGNALS:
    void changed();

private:
    Dependencies m_deps;
};

} // namespace qv
