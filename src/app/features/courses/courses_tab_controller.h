#pragma once

#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

namespace qv {

class DataProviders;
class PullToRefresh;
class QueryAdapter;
class RecordListModel;
class StudentApp;

// The Courses tab: the enrolled courses of the active coaching, narrowed by
// a search text and a subject chip. The search and the chip live as long as
// the tab and survive reloads of the list.
//
// Made by CoursesTab.qml, it takes its dependencies from the app when
// completed; tests call `use`.
class CoursesTabController : public QObject, public UsesApp<CoursesTabController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/query_adapter.h")
    Q_MOC_INCLUDE("ui/record_list_model.h")

    // The course list as a query (loading, failure, empty).
    Q_PROPERTY(qv::QueryAdapter *courses READ courses NOTIFY queriesChanged)
    // The MyCourse rows that pass the filters, in the backend's order.
    Q_PROPERTY(qv::RecordListModel *shown READ shown CONSTANT)
    // The chip labels: the distinct trimmed subjects, sorted; chips show
    // from two on.
    Q_PROPERTY(QStringList subjects READ subjects NOTIFY changed)
    // The chosen subject; "" for all.
    Q_PROPERTY(QString subject READ subject NOTIFY changed)
    // The courses have loaded, some exist, none passes.
    Q_PROPERTY(bool noMatch READ noMatch NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
    };

    explicit CoursesTabController(QObject *parent = nullptr);
    ~CoursesTabController() override;

    // Must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QueryAdapter *courses() const { return m_courses; }
    RecordListModel *shown() const { return m_shown; }
    QStringList subjects() const { return m_subjects; }
    QString subject() const { return m_subject; }
    bool noMatch() const { return m_noMatch; }
    bool refreshing() const;

    // Every change of the search field's text.
    Q_INVOKABLE void search(const QString &text);
    // A chip: a subject, or "" for "All".
    Q_INVOKABLE void choose(const QString &subject);
    // The pull to refresh: asks the list again and waits for its answer.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();
    void queriesChanged();
    void refreshingChanged();

private:
    void update();

    Dependencies m_deps;
    QueryAdapter *m_courses = nullptr;
    RecordListModel *m_shown;
    QStringList m_subjects;
    QString m_subject;
    QString m_query;
    bool m_noMatch = false;
    PullToRefresh *m_pull;
};

} // namespace qv
