#pragma once

#include "features/exams/test_rows.h"
#include "features/exams/tests_screen_rows.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include <functional>

namespace qv {

class DataProviders;
class PullToRefresh;
class QueryAdapter;
class Router;
class StudentApp;

// The Tests tab: the student's tests sorted into open (with the unavailable
// ones under them), upcoming and done, the performance header, the group
// shown, the routes its cards open and the pull to refresh. Tests are
// grouped on the backend's clock, read again whenever the lists change or
// the group is switched.
//
// Made by TestsTab.qml, it takes its dependencies from the app when
// completed; tests call `use`.
class TestsTabController : public QObject, public UsesApp<TestsTabController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/query_adapter.h")

    // The tests list as a query (loading, failure, retry).
    Q_PROPERTY(qv::QueryAdapter *tests READ tests NOTIFY queriesChanged)
    // 0 open, 1 upcoming, 2 done.
    Q_PROPERTY(int group READ group WRITE setGroup NOTIFY changed)
    Q_PROPERTY(QStringList groupLabels READ groupLabels NOTIFY changed)
    // The tests (see testEntry) and the attempts (see attemptEntry).
    Q_PROPERTY(QList<qv::TestEntry> open READ open NOTIFY changed)
    Q_PROPERTY(QList<qv::TestEntry> upcoming READ upcoming NOTIFY changed)
    Q_PROPERTY(QList<qv::TestEntry> unavailable READ unavailable NOTIFY changed)
    Q_PROPERTY(QList<qv::AttemptEntry> done READ done NOTIFY changed)
    // The header.
    Q_PROPERTY(qv::ScoreSnapshot snapshot READ snapshot NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    // The desktop layout: its tab strip (Upcoming, Open, Done, each with its
    // count) and the figures.
    Q_PROPERTY(QStringList deskTabs READ deskTabs NOTIFY changed)
    Q_PROPERTY(int deskTab READ deskTab NOTIFY changed)
    Q_PROPERTY(qv::DeskScoreFigures deskFigures READ deskFigures NOTIFY changed)
    // The desktop rows of the group shown: the upcoming tests, or the open
    // tests then the unavailable ones (the Done group lists `done`).
    Q_PROPERTY(QList<qv::TestEntry> deskRows READ deskRows NOTIFY changed)

public:
    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        // The backend's time now.
        Clock clock;
    };

    explicit TestsTabController(QObject *parent = nullptr);
    ~TestsTabController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QueryAdapter *tests() const { return m_tests; }
    int group() const { return m_group; }
    void setGroup(int group);
    QStringList groupLabels() const;
    QList<TestEntry> open() const;
    QList<TestEntry> upcoming() const;
    QList<TestEntry> unavailable() const;
    QList<AttemptEntry> done() const;
    ScoreSnapshot snapshot() const;
    bool refreshing() const;
    QStringList deskTabs() const;
    // The strip's position of the group shown.
    int deskTab() const;
    DeskScoreFigures deskFigures() const;
    QList<TestEntry> deskRows() const;

    // A position of the desktop strip chosen: its group.
    Q_INVOKABLE void chooseDeskTab(int position);
    // The attempt screen of a test (after the start sheet for a new one).
    Q_INVOKABLE void openTest(const QString &testId);
    Q_INVOKABLE void openResult(const QString &attemptId);
    Q_INVOKABLE void openProgress();
    // Asks the tests and attempts again and waits for both, failures
    // included. A pull while one waits is ignored.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();
    void queriesChanged();
    void refreshingChanged();

private:
    void rebuild();

    Dependencies m_deps;
    QueryAdapter *m_tests = nullptr;
    QDateTime m_now;
    int m_group = 0;
    PullToRefresh *m_pull;
};

} // namespace qv
