/*
 * Feeds the result page of one attempt from two queries, its result and its analysis. Loading
 * needs both the dependencies and an attempt id, which may arrive in either order: use() and
 * setAttemptId() each call begin(), and the call that finds both present starts it. From then on
 * the getters read the queries' current values, and the changed signal tells QML to read them
 * again.
 */
#include "features/exams/result_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/exams/results_rules.h"
#include "features/exams/test_entries.h"
#include "l10n/language_notifier.h"
#include "router.h"
#include "ui/query_adapter.h"

namespace qv {

ResultController::ResultController(QObject *parent) : QObject(parent)
{
    followLanguage(this, [this] { Q_EMIT changed(); });
}

ResultController::~ResultController() = default;

ResultController::Dependencies ResultController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .router = app.router()};
}

void ResultController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    begin();
}

void ResultController::setAttemptId(const QString &attemptId)
{
    // Once begun the id is fixed, because the adapter and connections made in begin() belong to
    // the queries of that id.
    if (m_attemptId == attemptId || m_begun)
        return;
    m_attemptId = attemptId;
    Q_EMIT attemptIdChanged();
    begin();
}

void ResultController::begin()
{
    // Runs its body once at most; a second pass would add another adapter and duplicate
    // connections.
    if (m_begun || !m_deps.data || m_attemptId.isEmpty())
        return;
    // The getters take this flag as proof that the data pointer and id are set, so it must be true
    // before the signals below make QML read them.
    m_begun = true;
    QueryOf<AttemptResult> &result = m_deps.data->myResult(m_attemptId);
    m_result = new QueryAdapter(result, this);
    Q_EMIT queriesChanged();
    connect(&result, &Query::changed, this, &ResultController::changed);
    connect(&m_deps.data->myAttemptAnalysis(m_attemptId), &Query::changed, this, &ResultController::changed);
    Q_EMIT changed();
}

HeroEntry ResultController::hero() const
{
    if (!m_begun)
        return {};
    const std::optional<AttemptResult> &result = m_deps.data->myResult(m_attemptId).value();
    return result ? tests::heroEntry(*result, currentLanguage()) : HeroEntry();
}

bool ResultController::hasAnalysis() const
{
    if (!m_begun)
        return false;
    // The outer optional is empty until the query has a value; the inner one is empty when that
    // value holds no analysis.
    const std::optional<std::optional<AttemptAnalysis>> &value
        = m_deps.data->myAttemptAnalysis(m_attemptId).value();
    return value && value->has_value();
}

AnalysisEntry ResultController::analysis() const
{
    if (!hasAnalysis())
        return {};
    return tests::analysisEntry(**m_deps.data->myAttemptAnalysis(m_attemptId).value(), currentLanguage());
}

void ResultController::setFilter(int filter)
{
    // The accepted range keeps the cast to ReviewFilter in review() within the three filters.
    if (filter < 0 || filter > 2 || filter == m_filter)
        return;
    m_filter = filter;
    Q_EMIT changed();
}

QStringList ResultController::filterLabels() const
{
    const std::optional<AttemptResult> result
        = m_begun ? m_deps.data->myResult(m_attemptId).value() : std::optional<AttemptResult>();
    // The counts cover the whole attempt, so they stay the same whichever filter is chosen.
    const qint64 wrong = result ? result->wrongCount : 0;
    const qint64 skipped = result ? result->unansweredCount : 0;
    return {tr("All"), tr("Wrong") + QStringLiteral(" · %1").arg(wrong),
        tr("Skipped") + QStringLiteral(" · %1").arg(skipped)};
}

QList<ReviewEntry> ResultController::review() const
{
    if (!m_begun)
        return {};
    const std::optional<AttemptResult> &result = m_deps.data->myResult(m_attemptId).value();
    if (!result)
        return {};
    QList<ReviewEntry> cards;
    // The index points into the full question list, not the filtered one, so reviewEntry can find
    // the question whatever the filter leaves out.
    for (int index : tests::reviewed(*result, static_cast<tests::ReviewFilter>(m_filter)))
        cards.append(tests::reviewEntry(*result, index, currentLanguage()));
    return cards;
}

void ResultController::openProgress()
{
    if (m_deps.router)
        m_deps.router->push(QStringLiteral("/progress"));
}

void ResultController::openRoute(const QString &route)
{
    if (m_deps.router && route.startsWith(QLatin1Char('/')))
        m_deps.router->push(route);
}

} // namespace qv
