#pragma once

#include "features/exams/test_rows.h"
#include "features/exams/tests_screen_rows.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QSet>

#include <functional>

namespace qv {

class DataProviders;
class PullToRefresh;
class QueryAdapter;
class Router;
class StudentApp;

// The course tests page ("/course/:courseId/tests"): the course's test
// series, filtered by type, each opening to its tests, and the tests outside
// any series. The first load with series opens one of them, once.
//
// Made by CourseTestsScreen.qml, it takes its dependencies from the app when
// completed; tests call `use`.
class CourseTestsController : public QObject, public UsesApp<CourseTestsController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/query_adapter.h")

    Q_PROPERTY(QString courseId READ courseId WRITE setCourseId NOTIFY courseIdChanged)
    Q_PROPERTY(qv::QueryAdapter *tests READ tests NOTIFY queriesChanged)
    Q_PROPERTY(QString courseTitle READ courseTitle NOTIFY changed)
    // "ALL" or one of the series types.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY changed)
    // The chips; empty with fewer than two types.
    Q_PROPERTY(QList<qv::SeriesChip> chips READ chips NOTIFY changed)
    // The shown series, each with its tests (see testEntry).
    Q_PROPERTY(QList<qv::SeriesEntry> series READ series NOTIFY changed)
    // Tests outside any series; empty unless the filter is "ALL".
    Q_PROPERTY(QList<qv::TestEntry> others READ others NOTIFY changed)
    // Neither series nor other tests.
    Q_PROPERTY(bool nothing READ nothing NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        Clock clock;
    };

    explicit CourseTestsController(QObject *parent = nullptr);
    ~CourseTestsController() override;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    const QString &courseId() const { return m_courseId; }
    void setCourseId(const QString &courseId);
    QueryAdapter *tests() const { return m_tests; }
    QString courseTitle() const;
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    QList<SeriesChip> chips() const;
    QList<SeriesEntry> series() const;
    QList<TestEntry> others() const;
    bool nothing() const;
    bool refreshing() const;

    Q_INVOKABLE void toggle(const QString &seriesId);
    Q_INVOKABLE void openTest(const QString &testId);
    Q_INVOKABLE void openResult(const QString &attemptId);
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void courseIdChanged();
    void changed();
    void queriesChanged();
    void refreshingChanged();

private:
    void begin();
    void arrived();

    Dependencies m_deps;
    QString m_courseId;
    QueryAdapter *m_tests = nullptr;
    QString m_filter = QStringLiteral("ALL");
    QSet<QString> m_expanded;
    bool m_firstOpened = false;
    bool m_begun = false;
    PullToRefresh *m_pull;
};

} // namespace qv
