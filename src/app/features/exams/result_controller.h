#pragma once

#include "features/exams/test_rows.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class DataProviders;
class QueryAdapter;
class Router;
class StudentApp;

// The result page ("/result/:attemptId"): the attempt's result and, when the
// backend gives one, its analysis; the review filter (0 all, 1 wrong, 2
// skipped), kept across reloads; the routes the page opens.
//
// Made by ResultScreen.qml, it takes its dependencies from the app when
// completed; tests call `use`.
class ResultController : public QObject, public UsesApp<ResultController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/query_adapter.h")

    Q_PROPERTY(QString attemptId READ attemptId WRITE setAttemptId NOTIFY attemptIdChanged)
    // The result as a query (loading, failure, retry).
    Q_PROPERTY(qv::QueryAdapter *result READ result NOTIFY queriesChanged)
    // The header (see heroEntry); empty without a result.
    Q_PROPERTY(qv::HeroEntry hero READ hero NOTIFY changed)
    // The analysis cards (see analysisEntry); empty while there is none.
    Q_PROPERTY(qv::AnalysisEntry analysis READ analysis NOTIFY changed)
    Q_PROPERTY(bool hasAnalysis READ hasAnalysis NOTIFY changed)
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY changed)
    Q_PROPERTY(QStringList filterLabels READ filterLabels NOTIFY changed)
    // The review cards the filter keeps (see reviewEntry).
    Q_PROPERTY(QList<qv::ReviewEntry> review READ review NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
    };

    explicit ResultController(QObject *parent = nullptr);
    ~ResultController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    const QString &attemptId() const { return m_attemptId; }
    void setAttemptId(const QString &attemptId);
    QueryAdapter *result() const { return m_result; }
    HeroEntry hero() const;
    AnalysisEntry analysis() const;
    bool hasAnalysis() const;
    int filter() const { return m_filter; }
    void setFilter(int filter);
    QStringList filterLabels() const;
    QList<ReviewEntry> review() const;

    Q_INVOKABLE void openProgress();
    // A weak topic's "Study it": its subject page.
    Q_INVOKABLE void openRoute(const QString &route);

Q_SIGNALS:
    void attemptIdChanged();
    void changed();
    void queriesChanged();

private:
    void begin();

    Dependencies m_deps;
    QString m_attemptId;
    QueryAdapter *m_result = nullptr;
    int m_filter = 0;
    bool m_begun = false;
};

} // namespace qv
