#pragma once

#include "api/timetable_models.h"
#include "features/courses/course_keyed_controller.h"
#include "features/courses/course_rows.h"

#include <QDate>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <optional>

namespace qv {

class DataProviders;
class PullToRefresh;
class QueryAdapter;
class Router;

// The course timetable: a course's study plan with its covered share, the
// month grid of the shown month, that month's days with their entries, the
// chosen day, and the entry sheet's contents. The shown month is set once,
// when the plan first arrives, and then moves only by the month buttons.
//
// Made by CourseTimetableScreen.qml with the course id, it takes its
// dependencies from the app when completed; tests call `use`.
class CourseTimetableController : public qv::CourseKeyedController
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/query_adapter.h")

    // The plan as a query; empty when the backend has none or it has no
    // entries.
    Q_PROPERTY(qv::QueryAdapter *plan READ plan NOTIFY queriesChanged)
    // The plan has arrived as none or without entries.
    Q_PROPERTY(bool emptyPlan READ emptyPlan NOTIFY changed)
    Q_PROPERTY(QString courseTitle READ courseTitle NOTIFY changed)
    Q_PROPERTY(QString coveredText READ coveredText NOTIFY changed)
    Q_PROPERTY(double coveredFraction READ coveredFraction NOTIFY changed)
    // "March 2024" (Hindi month names in Hindi).
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(QDate shownMonth READ shownMonth NOTIFY changed)
    Q_PROPERTY(QStringList weekdayLetters READ weekdayLetters NOTIFY changed)
    // Rows × 7 cells.
    Q_PROPERTY(QList<qv::PlanCellRow> cells READ cells NOTIFY changed)
    // The shown month's days with entries, in order.
    Q_PROPERTY(QList<qv::PlanDayGroup> groups READ groups NOTIFY changed)
    Q_PROPERTY(QString selectedDay READ selectedDay NOTIFY changed)
    // A day is chosen and the plan has nothing on it.
    Q_PROPERTY(bool nothingPlanned READ nothingPlanned NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    explicit CourseTimetableController(QObject *parent = nullptr);
    ~CourseTimetableController() override;

    QueryAdapter *plan() const { return m_plan; }
    bool emptyPlan() const;
    QString courseTitle() const;
    QString coveredText() const;
    double coveredFraction() const;
    QString monthTitle() const;
    QDate shownMonth() const { return m_month; }
    QStringList weekdayLetters() const;
    QList<PlanCellRow> cells() const;
    QList<PlanDayGroup> groups() const;
    QString selectedDay() const { return m_selected; }
    bool nothingPlanned() const;
    bool refreshing() const;

    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    Q_INVOKABLE void chooseDay(const QString &dayKey);
    // What the entry sheet shows; empty for an unknown entry.
    Q_INVOKABLE qv::PlanEntryDetail entry(const QString &entryId) const;
    Q_INVOKABLE void openTest(const QString &testId);
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void queriesChanged();
    void changed();
    void refreshingChanged();

private:
    void follow() override;
    void update();
    void showMonth(const QDate &month);

    QueryAdapter *m_plan = nullptr;
    std::optional<MyTimetable> m_timetable;
    QDate m_month;
    QString m_selected;
    PullToRefresh *m_pull;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace qv
