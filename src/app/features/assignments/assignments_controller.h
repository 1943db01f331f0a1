#pragma once

#include "features/assignments/assignment_rows.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>

namespace qv {

class DataProviders;
class PullToRefresh;
class Router;
class StudentApp;

// The assignments list: the student's assignments (of one course when
// `course` is set) in three tabs, "To do", "Submitted" and "Checked", with
// their counts and the selected tab's rows.
//
// Made by AssignmentsScreen.qml, it takes its dependencies from the app when
// completed; tests call `use`.
class AssignmentsController : public QObject, public UsesApp<AssignmentsController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // The course id from the route; "" for every course.
    Q_PROPERTY(QString course READ course WRITE setCourse NOTIFY changed)
    // 0 "To do", 1 "Submitted", 2 "Checked".
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY changed)
    // The count of each tab, in tab order.
    Q_PROPERTY(QList<int> counts READ counts NOTIFY changed)
    Q_PROPERTY(QList<qv::AssignmentRowItem> rows READ rows NOTIFY changed)
    // The list is at hand (also while it is asked again, and when asking
    // again failed), or it failed without one.
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
    };

    explicit AssignmentsController(QObject *parent = nullptr);
    ~AssignmentsController() override;

    // Both must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString course() const { return m_course; }
    void setCourse(const QString &course);
    int tab() const { return m_tab; }
    void setTab(int tab);
    QList<int> counts() const { return m_counts; }
    QList<AssignmentRowItem> rows() const { return m_rows; }
    bool hasValue() const;
    ErrorInfo error() const;
    bool refreshing() const;

    // The error view's retry: the list is asked again.
    Q_INVOKABLE void retry();
    // A pull: the list is asked again and the pull lasts until it answered.
    Q_INVOKABLE void refresh();
    // Opens one assignment's page.
    Q_INVOKABLE void open(const QString &assignmentId);

Q_SIGNALS:
    void changed();
    void refreshingChanged();

private:
    void rebuild();

    Dependencies m_deps;
    QString m_course;
    int m_tab = 0;
    QList<int> m_counts{0, 0, 0};
    QList<AssignmentRowItem> m_rows;
    PullToRefresh *m_pull;
};

} // namespace qv
