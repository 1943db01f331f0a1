/*
 * Reads one course's query and shapes its value into the rows, chips and flags that the course
 * tests page binds to. `use` and `setCourseId` may come in either order; both end in `begin`,
 * which starts once it has the data and a course id. After that each change of the query goes
 * through `arrived`, whose `changed` signal has QML call the getters again. The getters keep no
 * copy of the rows and rebuild them per read, so filter, expanded series and language only need to
 * be announced.
 */
#include "features/exams/course_tests_controller.h"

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

namespace qv {

CourseTestsController::CourseTestsController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &CourseTestsController::refreshingChanged))
{
    // Labels and texts are built in the getters in the current language, so a new language needs
    // no reload, only another read.
    followLanguage(this, [this] { Q_EMIT changed(); });
}

CourseTestsController::~CourseTestsController() = default;

CourseTestsController::Dependencies CourseTestsController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .router = app.router(), .clock = &GraphqlClient::serverNow};
}

void CourseTestsController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // `series` and `others` call the clock without a check, and an empty std::function would throw
    // there.
    if (!m_deps.clock)
        m_deps.clock = &GraphqlClient::serverNow;
    begin();
}

void CourseTestsController::setCourseId(const QString &courseId)
{
    // The course is fixed once begun: the adapter and the connection made in `begin` belong to the
    // first course's query, while the getters look it up by `m_courseId`.
    if (m_courseId == courseId || m_begun)
        return;
    m_courseId = courseId;
    Q_EMIT courseIdChanged();
    begin();
}

void CourseTestsController::begin()
{
    // Too early a call just returns and leaves the start to the other setter. The getters test
    // `m_begun` before they touch `m_deps.data`, so it may only be set past this check.
    if (m_begun || !m_deps.data || m_courseId.isEmpty())
        return;
    m_begun = true;
    QueryOf<MyCourseTests> &query = m_deps.data->courseTests(m_courseId);
    m_tests = new QueryAdapter(query, this);
    Q_EMIT queriesChanged();
    connect(&query, &Query::changed, this, &CourseTestsController::arrived);
    // The query may already hold a value, for which no change signal would follow the connection.
    arrived();
}

void CourseTestsController::arrived()
{
    const std::optional<MyCourseTests> &value = m_deps.data->courseTests(m_courseId).value();
    // An empty series list does not use up the one automatic opening. The flag is set even when no
    // series qualifies, so a later refresh never reopens what the student has closed.
    if (value && !m_firstOpened && !value->series.isEmpty()) {
        m_firstOpened = true;
        if (const std::optional<QString> first = tests::firstOpenSeries(value->series))
            m_expanded.insert(*first);
    }
    Q_EMIT changed();
}

QString CourseTestsController::courseTitle() const
{
    if (!m_begun)
        return {};
    const std::optional<MyCourseTests> &value = m_deps.data->courseTests(m_courseId).value();
    return value ? value->courseTitle : QString();
}

void CourseTestsController::setFilter(const QString &filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    Q_EMIT changed();
}

QList<SeriesChip> CourseTestsController::chips() const
{
    if (!m_begun)
        return {};
    const std::optional<MyCourseTests> &value = m_deps.data->courseTests(m_courseId).value();
    const QStringList types = value ? tests::presentTypes(value->series) : QStringList();
    // With a single type its chip would show the same series as "ALL". Two types give three chips,
    // "ALL" first.
    if (types.size() < 2)
        return {};
    QList<SeriesChip> chips;
    const Language language = currentLanguage();
    for (const QString &type : QStringList{QStringLiteral("ALL")} + types)
        chips.append({.code = type, .label = tests::seriesTypeLabel(type, language)});
    return chips;
}

QList<SeriesEntry> CourseTestsController::series() const
{
    if (!m_begun)
        return {};
    const std::optional<MyCourseTests> &value = m_deps.data->courseTests(m_courseId).value();
    if (!value)
        return {};
    const Language language = currentLanguage();
    // Taken once, so that all rows of this read are judged against the same moment.
    const QDateTime now = m_deps.clock();
    QList<SeriesEntry> shown;
    for (const MyTestSeries &one : value->series) {
        if (m_filter != QLatin1String("ALL") && one.type != m_filter)
            continue;
        QList<TestEntry> lines;
        for (const MyTest &test : one.tests)
            lines.append(tests::testEntry(test, now, language));
        static const QHash<QString, QString> tones{
            {QStringLiteral("CHAPTER_WISE"), QStringLiteral("#6A5ACD")},
            {QStringLiteral("FULL_LENGTH"), QStringLiteral("#FF7E6B")},
            {QStringLiteral("PYQ"), QStringLiteral("#1B9BC0")}};
        // 3 attempted of 4 gives a share of 0.75; a series with a total of 0 gets 0.0 instead of a
        // division by zero. A type without a tone of its own gets the fallback colour.
        shown.append({
            .id = one.id,
            .title = one.title,
            .description = one.description.value_or(QString()).trimmed(),
            .typeLabel = tests::seriesTypeLabel(one.type, language),
            .tone = tones.value(one.type, QStringLiteral("#E29B1E")),
            .share = one.total > 0 ? double(one.attempted) / double(one.total) : 0.0,
            .attemptedText = tests::attemptedText(one.attempted, one.total, language),
            .expanded = m_expanded.contains(one.id),
            .tests = lines,
        });
    }
    return shown;
}

QList<TestEntry> CourseTestsController::others() const
{
    // These tests carry no series type, so no type filter could match them.
    if (!m_begun || m_filter != QLatin1String("ALL"))
        return {};
    const std::optional<MyCourseTests> &value = m_deps.data->courseTests(m_courseId).value();
    if (!value)
        return {};
    const QDateTime now = m_deps.clock();
    QList<TestEntry> lines;
    for (const MyTest &test : value->others)
        lines.append(tests::testEntry(test, now, currentLanguage()));
    return lines;
}

bool CourseTestsController::nothing() const
{
    if (!m_begun)
        return false;
    const std::optional<MyCourseTests> &value = m_deps.data->courseTests(m_courseId).value();
    // Stays false until a value has arrived, so a page still loading is not taken for an empty
    // one. The filter plays no part here.
    return value && value->series.isEmpty() && value->others.isEmpty();
}

void CourseTestsController::toggle(const QString &seriesId)
{
    // `remove` tells whether the id was in the set: if so the series is now closed, if not it gets
    // opened.
    if (!m_expanded.remove(seriesId))
        m_expanded.insert(seriesId);
    Q_EMIT changed();
}

void CourseTestsController::openTest(const QString &testId)
{
    if (m_deps.router)
        m_deps.router->push(pathFor(QStringLiteral("/test/:testId"), {{QStringLiteral("testId"), testId}}));
}

void CourseTestsController::openResult(const QString &attemptId)
{
    if (m_deps.router)
        m_deps.router->push(
            pathFor(QStringLiteral("/result/:attemptId"), {{QStringLiteral("attemptId"), attemptId}}));
}

bool CourseTestsController::refreshing() const
{
    return m_pull->refreshing();
}

void CourseTestsController::refresh()
{
    // Before `begin` there may be neither data nor a course id to ask with, so the pull is
    // ignored.
    if (m_begun)
        m_pull->start({&m_deps.data->courseTests(m_courseId)});
}

} // namespace qv
