/*
 * Feeds the progress page from two queries, the test progress and the IELTS progress, and sends
 * the page's links to the router. Nothing is copied out of the queries: each getter reads their
 * current value, and one changed signal, raised by either query or a language switch, makes QML
 * read them again. Until use() has supplied the data, the getters give loading or empty results.
 */
#include "features/exams/progress_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/exams/test_entries.h"
#include "l10n/language_notifier.h"
#include "router.h"
#include "routing/route_table.h"
#include "ui/query_adapter.h"

namespace qv {

ProgressController::ProgressController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &ProgressController::refreshingChanged))
{
    followLanguage(this, [this] { Q_EMIT changed(); });
}

ProgressController::~ProgressController() = default;

ProgressController::Dependencies ProgressController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .router = app.router(), .clock = &QDateTime::currentDateTime};
}

void ProgressController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // ielts() calls the clock without a check, and calling an empty std::function throws.
    if (!m_deps.clock)
        m_deps.clock = &QDateTime::currentDateTime;
    // The data pointer is required here, while the router may be null.
    DataProviders &data = *m_deps.data;
    m_progress = new QueryAdapter(data.myTestProgress(), this);
    Q_EMIT queriesChanged();
    connect(&data.myTestProgress(), &Query::changed, this, &ProgressController::changed);
    connect(&data.myIeltsProgress(), &Query::changed, this, &ProgressController::changed);
    Q_EMIT changed();
}

ProgressController::State ProgressController::state() const
{
    if (!m_deps.data)
        return State::Loading;
    const QueryOf<std::optional<TestProgress>> &query = m_deps.data->myTestProgress();
    // The outer optional says whether the query has a value, the inner one whether that value
    // holds progress. A value is looked at before failure, so a failed reload that still has one
    // keeps the page showing.
    if (!query.value())
        return query.failed() ? State::Failed : State::Loading;
    if (!*query.value())
        return State::Off;
    return (*query.value())->trend.isEmpty() ? State::NoTests : State::Body;
}

ProgressEntry ProgressController::body() const
{
    if (state() != State::Body)
        return {};
    return tests::progressEntry(**m_deps.data->myTestProgress().value(), currentLanguage());
}

bool ProgressController::showsIelts() const
{
    // A failed test progress hides the IELTS card too, even when the IELTS query has a value.
    if (!m_deps.data || state() == State::Failed)
        return false;
    const std::optional<std::optional<IeltsProgress>> &value = m_deps.data->myIeltsProgress().value();
    return value && *value && (*value)->hasAny();
}

IeltsEntry ProgressController::ielts() const
{
    if (!showsIelts())
        return {};
    return tests::ieltsEntry(**m_deps.data->myIeltsProgress().value(), m_deps.clock(), currentLanguage());
}

void ProgressController::openResult(const QString &attemptId)
{
    if (m_deps.router)
        m_deps.router->push(
            pathFor(QStringLiteral("/result/:attemptId"), {{QStringLiteral("attemptId"), attemptId}}));
}

void ProgressController::openRoute(const QString &route)
{
    // Only paths starting with a slash are opened; an empty route does nothing.
    if (m_deps.router && route.startsWith(QLatin1Char('/')))
        m_deps.router->push(route);
}

bool ProgressController::refreshing() const
{
    return m_pull->refreshing();
}

void ProgressController::refresh()
{
    if (m_deps.data)
        m_pull->start({&m_deps.data->myTestProgress(), &m_deps.data->myIeltsProgress()});
}

} // namespace qv
