/*
 * Turns the tests, attempts and scores queries into the rows, labels and figures that QML reads.
 * No rows are stored: the state is the group shown and one clock reading, and each getter works
 * its result out again from the queries' current values. A change in a query, a switch of group or
 * the end of a pull goes through rebuild, which reads the clock and then emits changed, so that
 * QML calls the getters again. `use` has to come first, since it supplies the queries and the
 * clock.
 */
#include "features/exams/tests_tab_controller.h"

#include "api/graphql_client.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/exams/results_rules.h"
#include "features/exams/test_entries.h"
#include "l10n/language_notifier.h"
#include "router.h"
#include "routing/route_table.h"
#include "ui/query_adapter.h"

#include <algorithm>

namespace qv {

namespace {

// How many scores the Done list's chart shows.
constexpr qsizetype chartedScores = 8;

// Keeps the order of the scores, which matters because the callers take the last eight by
// position.
QList<double> percentsOf(const QList<ScoredAttempt> &scores)
{
    QList<double> percents;
    for (const ScoredAttempt &score : scores)
        percents.append(score.percent);
    return percents;
}

} // namespace

TestsTabController::TestsTabController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &TestsTabController::refreshingChanged))
{
    // The rows read the time of day: a refresh shows them as of its end.
    connect(m_pull, &PullToRefresh::refreshingChanged, this, [this] {
        // The signal also comes when a pull starts; only its end reads the clock again.
        if (!m_pull->refreshing())
            rebuild();
    });
    // The getters build their texts in the current language, so changed alone is enough and the
    // time stays as it was.
    followLanguage(this, [this] { Q_EMIT changed(); });
}

TestsTabController::~TestsTabController() = default;

TestsTabController::Dependencies TestsTabController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .router = app.router(), .clock = &GraphqlClient::serverNow};
}

// `data` must be set, while a null router just makes the open methods do nothing. Call this once:
// each call makes another adapter and connects the queries again.
void TestsTabController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (!m_deps.clock)
        m_deps.clock = &GraphqlClient::serverNow;
    DataProviders &data = *m_deps.data;
    m_tests = new QueryAdapter(data.myTests(), this);
    Q_EMIT queriesChanged();
    for (Query *source :
        std::initializer_list<Query *>{&data.myTests(), &data.myAttempts(), &data.myScores()})
        connect(source, &Query::changed, this, &TestsTabController::rebuild);
    // Shows what the queries already hold, without waiting for one of them to change.
    rebuild();
}

void TestsTabController::rebuild()
{
    // One reading serves all getters until the next rebuild. If each read the clock itself, two
    // lists could disagree about a test whose time is just passing.
    m_now = m_deps.clock();
    Q_EMIT changed();
}

void TestsTabController::setGroup(int group)
{
    // Keeps m_group within 0..2, which deskTab relies on to find its position. Choosing the group
    // already shown still rebuilds and so updates the time.
    if (group < 0 || group > 2)
        return;
    m_group = group;
    rebuild();
}

namespace {

tests::TestGroups groupsOf(DataProviders *data, const QDateTime &now)
{
    // Before `use` there is no data and all groups are empty; a query without a value counts as an
    // empty list below.
    if (!data)
        return {};
    return tests::groupTests(data->myTests().value().value_or(QList<MyTest>()),
        data->myAttempts().value().value_or(QList<AttemptSummary>()), now);
}

QList<TestEntry> entriesOf(const QList<MyTest> &tests, const QDateTime &now)
{
    QList<TestEntry> entries;
    for (const MyTest &test : tests)
        entries.append(tests::testEntry(test, now, currentLanguage()));
    return entries;
}

} // namespace

QStringList TestsTabController::groupLabels() const
{
    // In the order of the group numbers 0, 1, 2. Only the open group shows its count: three open
    // tests give "Open · 3".
    return {tr("Open · %1").arg(groupsOf(m_deps.data, m_now).open.size()), tr("Upcoming"), tr("Done")};
}

QList<TestEntry> TestsTabController::open() const
{
    return entriesOf(groupsOf(m_deps.data, m_now).open, m_now);
}

QList<TestEntry> TestsTabController::upcoming() const
{
    return entriesOf(groupsOf(m_deps.data, m_now).upcoming, m_now);
}

QList<TestEntry> TestsTabController::unavailable() const
{
    return entriesOf(groupsOf(m_deps.data, m_now).unavailable, m_now);
}

QList<AttemptEntry> TestsTabController::done() const
{
    QList<AttemptEntry> entries;
    for (const AttemptSummary &attempt : groupsOf(m_deps.data, m_now).done)
        entries.append(tests::attemptEntry(attempt, currentLanguage()));
    return entries;
}

ScoreSnapshot TestsTabController::snapshot() const
{
    const Language language = currentLanguage();
    const QList<double> percents = m_deps.data
        ? percentsOf(m_deps.data->myScores().value().value_or(QList<ScoredAttempt>()))
        : QList<double>();
    const tests::ScoreFigures figures = tests::scoreFigures(percents);
    // With 11 scores the slice starts at 3 and takes the last eight; with 5 the start would be -3,
    // so it is held at 0.
    const QList<double> charted = percents.mid(std::max<qsizetype>(0, percents.size() - chartedScores));
    QList<double> values;
    QStringList labels;
    for (qsizetype index = 0; index < charted.size(); ++index) {
        values.append(charted.at(index));
        // Numbered within the chart, not over all scores: of 11 scores, the fourth is "T1".
        labels.append(QStringLiteral("T%1").arg(index + 1));
    }
    // `taken` counts the done attempts and `resultsOut` the scores, so the two can differ. Without
    // a delta the trend is empty and `rising` is true, as it is for a delta of 0.
    return {
        .average = figures.average,
        .best = double(tests::roundAway(figures.best)),
        .taken = int(groupsOf(m_deps.data, m_now).done.size()),
        .resultsOut = int(percents.size()),
        .lead = tests::leadSentence(int(percents.size()), figures.delta, language),
        .trend = figures.delta ? tests::trendText(*figures.delta, language) : QString(),
        .rising = figures.delta.value_or(0) >= 0,
        .chartValues = values,
        .chartLabels = labels,
        .chartHeading = tests::lastTestsText(int(charted.size()), language),
    };
}

namespace {

// The desktop strip shows Upcoming, Open and Done: group of each position.
constexpr int deskGroups[] = {1, 0, 2};

} // namespace

QStringList TestsTabController::deskTabs() const
{
    const tests::TestGroups groups = groupsOf(m_deps.data, m_now);
    // Takes the word before the dot from the translated group label, so no separate translation is
    // needed. Translations must keep the "·": without it, section returns the whole text and its
    // %1 would stay in the tab.
    const QString open = tr("Open · %1").section(QStringLiteral("·"), 0, 0).trimmed();
    return {tr("Upcoming") + QStringLiteral("  %1").arg(groups.upcoming.size()),
        open + QStringLiteral("  %1").arg(groups.open.size()),
        tr("Done") + QStringLiteral("  %1").arg(groups.done.size())};
}

int TestsTabController::deskTab() const
{
    // The reverse lookup of deskGroups: group 1 (upcoming) is found at position 0, group 0 (open)
    // at position 1.
    for (int position = 0; position < 3; ++position) {
        if (deskGroups[position] == m_group)
            return position;
    }
    return 1;
}

QList<TestEntry> TestsTabController::deskRows() const
{
    if (m_group == 1)
        return upcoming();
    if (m_group == 0)
        return open() + unavailable();
    // The Done group has attempts, not tests, so it gives no rows here.
    return {};
}

void TestsTabController::chooseDeskTab(int position)
{
    // The range is checked before the array is indexed. Position 0 selects group 1.
    if (position >= 0 && position < 3)
        setGroup(deskGroups[position]);
}

DeskScoreFigures TestsTabController::deskFigures() const
{
    const Language language = currentLanguage();
    const QList<double> percents = m_deps.data
        ? percentsOf(m_deps.data->myScores().value().value_or(QList<ScoredAttempt>()))
        : QList<double>();
    const tests::ScoreFigures figures = tests::scoreFigures(percents);
    QList<double> bars;
    // Percent becomes a height with a floor, so that a very low score still shows a bar: 72 gives
    // 0.72, 3 gives 0.08 and 104 gives 1.
    for (double percent : percents.mid(std::max<qsizetype>(0, percents.size() - chartedScores)))
        bars.append(std::clamp(percent / 100, 0.08, 1.0));
    // Counts the whole tests list, whatever the group; 0 until the query has a value.
    const qsizetype testCount
        = m_deps.data && m_deps.data->myTests().value() ? m_deps.data->myTests().value()->size() : 0;
    // The share keeps the unrounded average while the text rounds it: 71.6 gives 0.716 and "72%".
    return {
        .averageShare = figures.average / 100,
        .average = QStringLiteral("%1%").arg(tests::roundAway(figures.average)),
        .trend = figures.delta ? tests::trendText(*figures.delta, language) : QString(),
        .rising = figures.delta.value_or(0) >= 0,
        .taken = int(groupsOf(m_deps.data, m_now).done.size()),
        .tests = int(testCount),
        .best = QStringLiteral("%1%").arg(tests::roundAway(figures.best)),
        .bars = bars,
    };
}

void TestsTabController::openTest(const QString &testId)
{
    if (m_deps.router)
        m_deps.router->push(pathFor(QStringLiteral("/test/:testId"), {{QStringLiteral("testId"), testId}}));
}

void TestsTabController::openResult(const QString &attemptId)
{
    if (m_deps.router)
        m_deps.router->push(
            pathFor(QStringLiteral("/result/:attemptId"), {{QStringLiteral("attemptId"), attemptId}}));
}

void TestsTabController::openProgress()
{
    if (m_deps.router)
        m_deps.router->push(QStringLiteral("/progress"));
}

bool TestsTabController::refreshing() const
{
    return m_pull->refreshing();
}

// The live test query is refreshed only when start accepts the pull, so an ignored pull asks for
// nothing.
void TestsTabController::refresh()
{
    if (!m_deps.data)
        return;
    // The live tests banner is asked again too, but the pull does not wait
    // for it.
    if (m_pull->start({&m_deps.data->myTests(), &m_deps.data->myAttempts()}))
        m_deps.data->myLiveTestNow().refresh();
}

} // namespace qv
