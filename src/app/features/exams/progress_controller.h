#pragma once

#include "features/exams/test_rows.h"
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

// The progress page ("/progress"): the student's results across tests, and
// the IELTS card when there is IELTS progress to show.
//
// Made by ProgressScreen.qml, it takes its dependencies from the app when
// completed; tests call `use`.
class ProgressController : public QObject, public UsesApp<ProgressController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/query_adapter.h")

    // The test progress as a query (loading, failure, retry).
    Q_PROPERTY(qv::QueryAdapter *progress READ progress NOTIFY queriesChanged)
    Q_PROPERTY(State state READ state NOTIFY changed)
    // The body (see progressEntry); empty unless the state is Body.
    Q_PROPERTY(qv::ProgressEntry body READ body NOTIFY changed)
    // Whether the IELTS card shows, and the card (see ieltsEntry), empty when
    // it does not.
    Q_PROPERTY(bool showsIelts READ showsIelts NOTIFY changed)
    Q_PROPERTY(qv::IeltsEntry ielts READ ielts NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    // Loading, failed, the coaching offers no progress, no test taken yet,
    // the figures.
    enum class State { Loading, Failed, Off, NoTests, Body };
    Q_ENUM(State)

    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        // The local time now: the days to the exam are calendar days.
        Clock clock;
    };

    explicit ProgressController(QObject *parent = nullptr);
    ~ProgressController() override;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QueryAdapter *progress() const { return m_progress; }
    State state() const;
    ProgressEntry body() const;
    bool showsIelts() const;
    IeltsEntry ielts() const;
    bool refreshing() const;

    Q_INVOKABLE void openResult(const QString &attemptId);
    Q_INVOKABLE void openRoute(const QString &route);
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();
    void queriesChanged();
    void refreshingChanged();

private:
    Dependencies m_deps;
    QueryAdapter *m_progress = nullptr;
    PullToRefresh *m_pull;
};

} // namespace qv
