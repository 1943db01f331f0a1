#pragma once

#include "api/attendance_models.h"
#include "features/store/record_rows.h"
#include "ui/query_state.h"
#include "uses_app.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <functional>

namespace qv {

class DataProviders;
class StudentApp;

// The attendance screen: the figures over all batches, a month calendar of
// the recent classes' marks with paging back to earlier months, and the
// latest classes as rows. Empty when there are no classes and no marks.
class AttendanceController : public qv::QueryState, public UsesApp<AttendanceController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(int percent READ percent NOTIFY changed)
    Q_PROPERTY(int present READ present NOTIFY changed)
    Q_PROPERTY(int late READ late NOTIFY changed)
    Q_PROPERTY(int absent READ absent NOTIFY changed)
    Q_PROPERTY(int classes READ classes NOTIFY changed)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(QStringList weekdays READ weekdays NOTIFY changed)
    Q_PROPERTY(QList<qv::AttendanceDayCell> cells READ cells NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
    Q_PROPERTY(QList<qv::AttendanceClassRow> rows READ rows NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        // Local time now: the calendar opens on its month.
        std::function<QDateTime()> clock;
    };

    explicit AttendanceController(QObject *parent = nullptr);
    ~AttendanceController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    int percent() const { return int(m_total.percent); }
    int present() const { return int(m_total.present); }
    int late() const { return int(m_total.late); }
    int absent() const { return int(m_total.absent); }
    int classes() const { return int(m_total.classes); }
    QString monthTitle() const { return m_monthTitle; }
    QStringList weekdays() const { return m_weekdays; }
    QList<AttendanceDayCell> cells() const { return m_cells; }
    bool canGoForward() const { return m_canGoForward; }
    QList<AttendanceClassRow> rows() const { return m_rows; }
    // The first day of the month the calendar shows.
    QDate month() const { return m_month; }

    bool loading() const override;
    bool hasValue() const override;
    bool empty() const override;
    ErrorInfo error() const override;
    // The error view's retry: the attendance again.
    void refresh() override;

    // The calendar's arrows; forward stops at this month.
    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();

private:
    void rebuild();

    Dependencies m_deps;
    QDate m_month;
    AttendanceSummary m_total;
    bool m_empty = false;
    QString m_monthTitle;
    QStringList m_weekdays;
    QList<AttendanceDayCell> m_cells;
    bool m_canGoForward = false;
    QList<AttendanceClassRow> m_rows;
};

} // namespace qv
