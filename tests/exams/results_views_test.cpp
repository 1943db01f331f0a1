// The tests tab, the course tests page, the result page with its analysis
// and review, and the progress page, in the app's window against a loopback
// backend, with their controllers on a clock set by the test.
#include "../home/home_fixture.h"

#include "data/data_providers.h"
#include "features/exams/course_tests_controller.h"
#include "features/exams/result_controller.h"
#include "features/exams/test_rows.h"
#include "features/exams/tests_tab_controller.h"
#include "ui/query_adapter.h"

#include "heard_texts.h"

#include <QAccessible>
#include <QSignalSpy>

#include <algorithm>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The backend's clock in these tests: two hours ahead of this computer's.
const QDateTime backendNow = QDateTime::currentDateTimeUtc().addSecs(2 * 3600);

// Formats to whole seconds: Qt::ISODate drops the milliseconds, and as backendNow is in UTC the
// text ends in Z. A time sent through here can therefore lie up to a second before the one it was
// built from, so windows should not be set right on a boundary that a test checks.
QString isoAt(const QDateTime &time)
{
    return time.toString(Qt::ISODate);
}

// Builds one test as the backend lists it. The fixed fields are inserted after the caller's, so
// they win: passing a title or totalMarks in `fields` has no effect. The title follows from the
// id, so "startable" is shown as "Test startable".
QJsonObject test(const QString &id, QJsonObject fields = {})
{
    fields.insert(u"testId"_s, id);
    fields.insert(u"title"_s, u"Test "_s + id);
    fields.insert(u"questionCount"_s, 10);
    fields.insert(u"totalMarks"_s, 40);
    return fields;
}

// Builds a submitted attempt that began `daysAgo` days before backendNow and took ten minutes. The
// maximum is 100, so `score` reads as a percentage as well. With `visible` false the score is
// still sent; only resultVisible tells that it is not released.
QJsonObject attempt(const QString &id, int daysAgo, double score, bool visible = true)
{
    return {{u"attemptId"_s, id}, {u"testId"_s, u"t-"_s + id}, {u"testTitle"_s, u"Attempt "_s + id},
        {u"attemptNumber"_s, 1}, {u"state"_s, u"SUBMITTED"_s},
        {u"startedAt"_s, isoAt(backendNow.addDays(-daysAgo))},
        {u"submittedAt"_s, isoAt(backendNow.addDays(-daysAgo).addSecs(600))}, {u"score"_s, score},
        {u"maxScore"_s, 100}, {u"resultVisible"_s, visible}};
}

// One text of each row, in order: `key` picks it.
template<typename Entry>
QStringList idsOf(const QList<Entry> &entries, QString Entry::*key)
{
    // The entry type is deduced from both the list and the member pointer, so `key` has to be a
    // QString member of the listed type itself.
    QStringList ids;
    for (const Entry &entry : entries)
        ids.append(entry.*key);
    return ids;
}

// Shorthand for lists of tests, which are compared by testId throughout.
QStringList idsOf(const QList<TestEntry> &entries)
{
    return idsOf(entries, &TestEntry::testId);
}

// Builds a single-choice question whose right option is "a": a right answer selects "a" for 4
// marks, a wrong one "b" for -1, and a skipped one nothing for 0. Pass `correct` only together
// with `answered`, or the question has marks but no selection.
QJsonObject choiceQuestion(int index, bool answered, bool correct)
{
    return {{u"questionId"_s, u"q%1"_s.arg(index)}, {u"type"_s, u"MCQ_SINGLE"_s}, {u"text"_s, u"Which?"_s},
        {u"options"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"a"_s}, {u"text"_s, u"Alpha"_s}},
                QJsonObject{{u"id"_s, u"b"_s}, {u"text"_s, u"Beta"_s}}}},
        {u"selectedOptionIds"_s, answered ? QJsonArray{correct ? u"a"_s : u"b"_s} : QJsonArray()},
        {u"correctOptionIds"_s, QJsonArray{u"a"_s}}, {u"isCorrect"_s, correct}, {u"isAnswered"_s, answered},
        {u"marksAwarded"_s, correct ? 4 : (answered ? -1 : 0)}, {u"timeSpentSeconds"_s, 75},
        {u"explanation"_s, u"Because."_s}};
}

} // namespace

class ResultsViewsTest : public HomeViewsTest
{
protected:
    // These replies are registered before a test body calls start, so a page that asks for
    // courses, consents, classes or chats gets a plain empty answer. Each test adds just the
    // replies it is about.
    ResultsViewsTest()
    {
        answer(u"Quorvel_tutorMyCourses"_s, QJsonArray());
        answer(u"Quorvel_tutorMyConsents"_s, QJsonArray());
        answer(u"Quorvel_tutorMyLiveClasses"_s, QJsonArray());
        answer(u"Quorvel_tutorMyChatSettings"_s, QJsonObject{{u"available"_s, false}});
        answer(u"Quorvel_tutorMyChats"_s, QJsonArray());
    }

    // Goes through `app`, so use it after start, as the tests below do.
    DataProviders &data() { return app->services().data(); }
    // Waits until a screen reader hears every text of `said` under `item`
    // (what still fades in is not heard); empty when it does, else what it
    // hears there.
    std::string unheard(const QQuickItem *item, const QStringList &said) const
    {
        // Collects the texts anew on each call, so every try of the wait sees the current state of
        // the page.
        const auto heard = [&] { return qvtest::heardTexts(view.get(), item); };
        // A null item skips the wait and counts as not heard. Extra texts under the item are
        // accepted and the order is not compared.
        const bool all = item && qvtest::eventually([&] {
            const QStringList texts = heard();
            return std::all_of(
                said.begin(), said.end(), [&](const QString &text) { return texts.contains(text); });
        });
        // The "heard: " prefix keeps a failure distinct from success even when nothing at all was
        // heard: the caller compares with an empty string, and a bare empty join would pass.
        return all ? std::string() : "heard: " + heard().join(u" | "_s).toStdString();
    }
};

TEST_F(ResultsViewsTest, TheTabGroupsTestsOnTheBackendsClock)
{
    // The replies are deliberately out of the expected order: "later" comes before "soon" and
    // "startable" before "resuming", so the checks below cover the sorting as well as the
    // grouping.
    answer(u"Quorvel_tutorMyTests"_s,
        QJsonArray{test(u"startable"_s, {{u"canStart"_s, true}}),
            // Opens an hour from now on this computer's clock, an hour ago
            // on the backend's: it is no longer upcoming.
            test(u"opened"_s,
                {{u"windowStartAt"_s, isoAt(backendNow.addSecs(-3600))}, {u"blocked"_s, u"closed"_s}}),
            test(u"later"_s,
                {{u"windowStartAt"_s, isoAt(backendNow.addDays(3))}, {u"blocked"_s, u"not_open"_s}}),
            test(u"soon"_s, {{u"windowStartAt"_s, isoAt(backendNow.addSecs(90 * 60))}}),
            test(u"resuming"_s, {{u"inProgressAttemptId"_s, u"att-r"_s}}),
            // Still startable for the list, but its window shut on the
            // backend a minute ago.
            test(u"shut"_s, {{u"canStart"_s, true}, {u"windowEndAt"_s, isoAt(backendNow.addSecs(-60))}}),
            test(u"live"_s, {{u"blocked"_s, u"live"_s}})});
    answer(u"Quorvel_tutorMyAttempts"_s,
        QJsonArray{attempt(u"a1"_s, 9, 40), attempt(u"a2"_s, 5, 80), attempt(u"hidden"_s, 1, 50, false)});
    start({qvtest::signIn(u"DEMO"_s, u"tok"_s)}, u"/?tab=2"_s, {1280, 800}, false);

    // This controller is separate from the one behind the page on screen. It has no router, so it
    // serves for reading groups and texts, and its clock stands still at backendNow, which keeps
    // the relative times below exact. It is set up after start because it takes the app's data
    // providers.
    TestsTabController tab;
    tab.use({.data = &data(), .router = nullptr, .clock = [] { return backendNow; }});
    // Tests and attempts arrive as two replies in either order, so the wait covers a list from
    // each before anything is compared.
    ASSERT_TRUE(qvtest::eventually([&] { return tab.open().size() == 3 && tab.done().size() == 3; }));
    // A test that can be resumed leads the group. "shut" stays here because canStart is still
    // true; its past window end changes its status text, not its group.
    EXPECT_EQ(idsOf(tab.open()), (QStringList{u"resuming"_s, u"startable"_s, u"shut"_s}));
    // The nearest opening comes first: 90 minutes ahead, then three days.
    EXPECT_EQ(idsOf(tab.upcoming()), (QStringList{u"soon"_s, u"later"_s}));
    EXPECT_EQ(idsOf(tab.unavailable()), (QStringList{u"opened"_s, u"live"_s}));
    // Newest first, by 1, 5 and 9 days ago. The attempt whose result is not released is listed
    // too.
    EXPECT_EQ(idsOf(tab.done(), &AttemptEntry::attemptId), (QStringList{u"hidden"_s, u"a2"_s, u"a1"_s}));
    EXPECT_EQ(tab.groupLabels().first(), u"Open · 3"_s);

    // Gives an empty text for an id that is not in the group, so a test that landed in the wrong
    // group fails the comparison.
    const auto statusOf = [](const QList<TestEntry> &entries, const QString &id) {
        for (const TestEntry &entry : entries) {
            if (entry.testId == id)
                return entry.statusText;
        }
        return QString();
    };
    EXPECT_EQ(statusOf(tab.open(), u"shut"_s), u"Closed"_s);
    // 90 minutes are given as 1 hour, in whole hours rounded down. The half hour to spare also
    // means that the fraction of a second lost in isoAt cannot change the text.
    EXPECT_EQ(statusOf(tab.upcoming(), u"soon"_s), u"Opens in 1 hour"_s);
    EXPECT_EQ(statusOf(tab.unavailable(), u"live"_s), u"Live test — join when your teacher starts it"_s);
    EXPECT_EQ(statusOf(tab.open(), u"resuming"_s), u"In progress"_s);

    // Two released results, 40 then 80: the later one is 40 points up.
    ASSERT_TRUE(qvtest::eventually([&] { return tab.snapshot().resultsOut == 2; }));
    const ScoreSnapshot snapshot = tab.snapshot();
    EXPECT_EQ(snapshot.trend, u"+40 pts vs earlier"_s);
    EXPECT_EQ(snapshot.best, 80);
    // The unreleased attempt counts as taken but not as a result that is out, hence 3 here and 2
    // below. Its 50 points stay out of the trend too, which would otherwise compare against the
    // newest attempt.
    EXPECT_EQ(snapshot.taken, 3);
    EXPECT_EQ(snapshot.resultsOut, 2);

    // The tab on screen: the open cards, then the other groups.
    ASSERT_TRUE(
        qvtest::eventually([&] { return shown(u"start-startable"_s) && shown(u"resume-resuming"_s); }));
    EXPECT_TRUE(shown(u"test-row-live"_s));
    screenshot(u"results-tests-open"_s);
    // The start button only opens a sheet; the test page is reached once confirm-start is tapped,
    // so the sheet must be on screen before the second tap.
    tap(u"start-startable"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"confirm-start"_s); }));
    tap(u"confirm-start"_s);
    EXPECT_TRUE(qvtest::eventually([&] { return pageReady(u"/test/startable"_s); }));
}

TEST_F(ResultsViewsTest, TheDesktopLayoutListsTheChosenGroupAsRows)
{
    // One test for each of the open, upcoming and unavailable groups. "later" opens in three days,
    // so a clock two hours off would leave it in the same group.
    answer(u"Quorvel_tutorMyTests"_s,
        QJsonArray{
            test(u"startable"_s, {{u"canStart"_s, true}, {u"attemptsAllowed"_s, 3}, {u"attemptsUsed"_s, 1}}),
            test(u"later"_s,
                {{u"windowStartAt"_s, isoAt(backendNow.addDays(3))}, {u"blocked"_s, u"not_open"_s}}),
            test(u"live"_s, {{u"blocked"_s, u"live"_s}})});
    answer(u"Quorvel_tutorMyAttempts"_s, QJsonArray());
    start({qvtest::signIn(u"DEMO"_s, u"tok"_s)}, u"/?tab=2"_s);
    ASSERT_TRUE(
        qvtest::eventually([&] { return shown(u"tests-desk-tabs"_s) && shown(u"start-startable"_s); }));
    EXPECT_EQ(text(u"blocked-live"_s), u"Live test — join when your teacher starts it"_s);
    // This is the page's own controller, read from the item, so that choosing a tab on it below
    // changes what is on screen. The value is null if the property holds another type.
    auto *tab = find(u"testsTab"_s)->property("controller").value<TestsTabController *>();
    ASSERT_TRUE(tab);
    // The live test is blocked, so it is counted in neither Upcoming nor Open.
    EXPECT_EQ(tab->deskTabs(), (QStringList{u"Upcoming  1"_s, u"Open  1"_s, u"Done  0"_s}));
    EXPECT_EQ(tab->open().first().deskStatus, u"Open anytime · 1/3 attempts used"_s);
    // The figure boxes end where the list below them ends.
    const auto rightEdge = [](QQuickItem *item) { return item->mapToScene({item->width(), 0}).x(); };
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"tests-desk-list"_s); }));
    EXPECT_LE(rightEdge(find(u"desk-score-trend"_s)), rightEdge(find(u"tests-desk-list"_s)) + 0.5);
    // Together with the check above, the figures may end at most half a unit past the list and
    // less than about one unit short of it.
    EXPECT_NEAR(rightEdge(find(u"desk-score-trend"_s)), rightEdge(find(u"tests-desk-list"_s)), 1);
    // A screen reader hears the taken count as plain words, in the language
    // of the moment.
    const auto spoken = [&] {
        // Asks for the accessible name on each call, so the same lambda serves before and after
        // the language changes.
        return QAccessible::queryAccessibleInterface(find(u"tests-desk-taken"_s))->text(QAccessible::Name);
    };
    const DeskScoreFigures figures = tab->deskFigures();
    EXPECT_EQ(spoken(), u"Tests taken: %1 of %2"_s.arg(figures.taken).arg(figures.tests));
    setLanguage(u"hi"_s);
    // The Hindi sentence puts the total first. QString::arg fills the lowest-numbered marker left,
    // so the taken count still goes to %1 although %2 stands before it.
    EXPECT_EQ(spoken(), u"टेस्ट दिए: %2 में से %1"_s.arg(figures.taken).arg(figures.tests));
    // Back to English before the next text is compared, as it is expected in English.
    setLanguage(u"en"_s);
    // The index follows deskTabs: 0 is Upcoming, 1 Open and 2 Done. Without attempts Done has no
    // rows and shows its empty text.
    tab->chooseDeskTab(2);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"tests-desk-none"_s); }));
    EXPECT_EQ(text(u"tests-desk-none"_s), u"No results yet"_s);
    screenshot(u"results-tests-desk"_s);
}

TEST_F(ResultsViewsTest, TheResultShowsItsAnalysisAndKeepsNumbersUnderEveryFilter)
{
    QJsonArray questions;
    // The remainder by three sets the verdict: 0 is skipped, 1 right, 2 wrong. So Q1 is skipped,
    // Q2 right and Q3 wrong, and so on to Q9, three of each, in step with the counts sent in the
    // result.
    for (int index = 0; index < 9; ++index)
        questions.append(choiceQuestion(index, index % 3 != 0, index % 3 == 1));
    answer(u"Quorvel_tutorMyResult"_s,
        QJsonObject{{u"attemptId"_s, u"att-1"_s}, {u"testId"_s, u"t1"_s},
            {u"submittedAt"_s, isoAt(backendNow)}, {u"testTitle"_s, u"Kinematics"_s}, {u"score"_s, 12.5},
            {u"maxScore"_s, 40}, {u"correctCount"_s, 3}, {u"wrongCount"_s, 3}, {u"unansweredCount"_s, 3},
            {u"band"_s, 7}, {u"bandScale"_s, u"ACADEMIC_READING"_s}, {u"questions"_s, questions}});
    // The analysis carries other marks than the result, 45.25 of 60 against 12.5 of 40, so the
    // score check below also tells which of the two replies the heading uses.
    answer(u"Quorvel_tutorMyAttemptAnalysis"_s,
        QJsonObject{{u"score"_s, 45.25}, {u"maxScore"_s, 60}, {u"accuracy"_s, 72.46},
            {u"timeTakenSeconds"_s, 2712}, {u"timeLimitSeconds"_s, 3600}, {u"changedAnswerCount"_s, 1},
            {u"standing"_s,
                QJsonObject{{u"rank"_s, 3}, {u"of"_s, 42}, {u"percentile"_s, 95.12}, {u"averageScore"_s, 30},
                    {u"topperScore"_s, 55}}}});
    start({qvtest::signIn(u"DEMO"_s, u"tok"_s)}, u"/result/att-1"_s);
    // The verdict comes from the result and the standing from the analysis, two separate replies,
    // so both are awaited.
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"result-verdict"_s) && shown(u"standing"_s); }));

    EXPECT_EQ(text(u"score"_s), u"12.5 / 40"_s);
    EXPECT_EQ(text(u"result-verdict"_s), u"Keep practising"_s);
    EXPECT_EQ(find(u"ielts-band"_s)->property("label").toString(), u"Band 7.0 · Academic Reading"_s);
    // Rounded to one decimal: 72.46 becomes 72.5.
    EXPECT_EQ(find(u"standing-accuracy"_s)->property("value").toString(), u"72.5%"_s);
    // The rank shows once, as the figure over its caption; a screen reader
    // hears it whole.
    EXPECT_EQ(find(u"standing-rank"_s)->property("value").toString(), u"3"_s);
    EXPECT_EQ(find(u"standing-rank"_s)->property("caption").toString(), u"Rank"_s);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(find(u"standing-rank"_s))->text(QAccessible::Name),
        u"Rank 3 of 42"_s);
    // 2712 seconds are 45 minutes and 12 seconds. The hours appear only when there are any, as in
    // the limit of 3600 seconds.
    EXPECT_EQ(text(u"standing-time"_s), u"45:12 of 1:00:00"_s);
    EXPECT_EQ(text(u"time-changed"_s), u"You changed 1 answer"_s);
    EXPECT_TRUE(shown(u"review-Q1"_s));
    screenshot(u"results-result"_s);

    // A screen reader hears the time taken, and each question's number,
    // verdict and text.
    EXPECT_EQ(unheard(find(u"standing"_s), {u"Time taken"_s, u"45:12 of 1:00:00"_s}), "");
    // In the order of Q1, Q2 and Q3, which follows from the remainders 0, 1 and 2 above.
    const QStringList verdicts{u"Skipped"_s, u"Right"_s, u"Wrong"_s};
    for (int index = 0; index < verdicts.size(); ++index) {
        const QString number = u"Q%1"_s.arg(index + 1);
        EXPECT_EQ(unheard(find(u"review-"_s + number), {number, verdicts.at(index), u"Which?"_s}), "");
    }

    QObject *screen = find(u"resultScreen"_s);
    auto *result = screen->property("controller").value<ResultController *>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->filterLabels(), (QStringList{u"All"_s, u"Wrong · 3"_s, u"Skipped · 3"_s}));
    // The index follows filterLabels: 1 keeps the wrong answers and 2 the skipped ones. Q1 was
    // skipped, so its card leaving the page shows that the filter reached the screen.
    result->setFilter(1);
    ASSERT_TRUE(qvtest::eventually([&] { return !find(u"review-Q1"_s); }));
    // The questions keep their place in the whole test: the wrong ones stay Q3, Q6 and Q9 and are
    // not renumbered from Q1.
    EXPECT_EQ(idsOf(result->review(), &ReviewEntry::number), (QStringList{u"Q3"_s, u"Q6"_s, u"Q9"_s}));
    EXPECT_TRUE(find(u"review-Q6"_s));
    result->setFilter(2);
    EXPECT_EQ(idsOf(result->review(), &ReviewEntry::number), (QStringList{u"Q1"_s, u"Q4"_s, u"Q7"_s}));
}

TEST_F(ResultsViewsTest, AFailedResultOffersBackAndRetry)
{
    // The analysis is null and no result is set yet, so the page opens on its error state.
    answer(u"Quorvel_tutorMyAttemptAnalysis"_s, QJsonValue());
    start({qvtest::signIn(u"DEMO"_s, u"tok"_s)}, u"/result/att-1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"result-error-back"_s); }));
    // The good reply has to be in place before the refresh below asks for the result again.
    answer(u"Quorvel_tutorMyResult"_s,
        QJsonObject{{u"attemptId"_s, u"att-1"_s}, {u"testId"_s, u"t1"_s},
            {u"submittedAt"_s, isoAt(backendNow)}, {u"testTitle"_s, u"Kinematics"_s}, {u"score"_s, 30},
            {u"maxScore"_s, 40}, {u"questions"_s, QJsonArray()}});
    // Retries through the controller's query rather than by a tap on the page.
    find(u"resultScreen"_s)->property("controller").value<ResultController *>()->result()->refresh();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"result-verdict"_s); }));
    // 30 of 40 is 75 percent, against about 31 percent for "Keep practising" in the test above.
    EXPECT_EQ(text(u"result-verdict"_s), u"Brilliant work!"_s);
    EXPECT_TRUE(shown(u"review-empty"_s));
    // The null analysis leaves the standing out while the result itself is still shown.
    EXPECT_FALSE(shown(u"standing"_s));
}

TEST_F(ResultsViewsTest, CourseTestsOpenTheFirstUnfinishedSeriesOnce)
{
    const auto series
        = [](const QString &id, const QString &type, int attempted, int total, QJsonArray tests) {
              return QJsonObject{{u"id"_s, id}, {u"title"_s, u"Series "_s + id}, {u"type"_s, type},
                  {u"attempted"_s, attempted}, {u"total"_s, total}, {u"tests"_s, tests}};
          };
    // "done" has 2 of 2 attempted and "next" 1 of 3, so "next" is the first unfinished series
    // although it comes second. "o1" belongs to no series.
    answer(u"Quorvel_tutorMyCourseTests"_s,
        QJsonObject{{u"courseId"_s, u"phy"_s}, {u"courseTitle"_s, u"Physics"_s},
            {u"series"_s,
                QJsonArray{
                    series(u"done"_s, u"PYQ"_s, 2, 2, {test(u"p1"_s, {{u"latestAttemptId"_s, u"att-p1"_s}})}),
                    series(u"next"_s, u"CHAPTER_WISE"_s, 1, 3,
                        {test(u"c1"_s, {{u"canStart"_s, true}}),
                            test(u"c2"_s, {{u"blocked"_s, u"no_attempts_left"_s}})})}},
            {u"others"_s, QJsonArray{test(u"o1"_s, {{u"canStart"_s, true}})}}});
    start({qvtest::signIn(u"DEMO"_s, u"tok"_s)}, u"/course/phy/tests"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"start-c1"_s); }));
    // The finished series stays closed, so the row of its test does not exist on the page.
    EXPECT_FALSE(find(u"result-p1"_s));
    EXPECT_EQ(text(u"blocked-c2"_s), u"No attempts left"_s);
    EXPECT_TRUE(shown(u"test-line-o1"_s));
    EXPECT_TRUE(shown(u"chip-CHAPTER_WISE"_s));
    screenshot(u"results-course-tests"_s);

    auto *course = find(u"courseTestsScreen"_s)->property("controller").value<CourseTestsController *>();
    ASSERT_TRUE(course);
    // The chips have an order of their own: Chapter-wise precedes Previous years, though the PYQ
    // series comes first in the reply.
    EXPECT_EQ(idsOf(course->chips(), &SeriesChip::label),
        (QStringList{u"All"_s, u"Chapter-wise"_s, u"Previous years"_s}));
    // Closes the series that the page opened by itself. If the refresh opened the first unfinished
    // series again, the check on `expanded` below would find it open.
    course->toggle(u"next"_s);
    course->refresh();
    ASSERT_TRUE(qvtest::eventually([&] { return !course->refreshing(); }));
    // A refresh opens nothing more.
    EXPECT_FALSE(course->series().at(1).expanded);
    // Only the "done" series is of this type, and the tests outside a series disappear under a
    // type filter.
    course->setFilter(u"PYQ"_s);
    EXPECT_EQ(course->series().size(), 1);
    EXPECT_TRUE(course->others().isEmpty());
}

TEST_F(ResultsViewsTest, ProgressShowsTheIeltsCardAndTheFigures)
{
    answer(u"Quorvel_tutorMyTestProgress"_s,
        QJsonObject{{u"testsAssigned"_s, 5}, {u"testsTaken"_s, 3}, {u"averageScorePercent"_s, 72},
            {u"trend"_s,
                QJsonArray{QJsonObject{{u"attemptId"_s, u"t1"_s}, {u"testTitle"_s, u"First"_s},
                               {u"scorePercent"_s, 55}, {u"rank"_s, 4}, {u"of"_s, 20}},
                    QJsonObject{{u"attemptId"_s, u"t2"_s}, {u"testTitle"_s, u"Second"_s},
                        {u"scorePercent"_s, 72.35}, {u"rank"_s, 2}, {u"of"_s, 20}}}}});
    // The exam is set to tomorrow, so one day is left and the label takes its singular form, "day
    // to the exam".
    answer(u"Quorvel_tutorMyIeltsProgress"_s,
        QJsonObject{{u"targetBand"_s, 7},
            {u"examDate"_s, QDate::currentDate().addDays(1).toString(Qt::ISODate)},
            {u"modules"_s,
                QJsonArray{QJsonObject{{u"module"_s, u"READING"_s},
                    {u"points"_s,
                        QJsonArray{QJsonObject{{u"band"_s, 6.7}, {u"at"_s, isoAt(backendNow)}}}}}}}});
    start({qvtest::signIn(u"DEMO"_s, u"tok"_s)}, u"/progress"_s);
    ASSERT_TRUE(
        qvtest::eventually([&] { return shown(u"ielts-progress"_s) && shown(u"progress-summary"_s); }));
    EXPECT_EQ(find(u"ielts-exam"_s)->property("label").toString(), u"day to the exam"_s);
    EXPECT_EQ(find(u"ielts-exam"_s)->property("value").toString(), u"1"_s);
    EXPECT_EQ(find(u"ielts-target"_s)->property("value").toString(), u"7.0"_s);
    EXPECT_TRUE(shown(u"ielts-module-READING"_s));
    EXPECT_TRUE(shown(u"recent-t2"_s));
    screenshot(u"results-progress"_s);

    setLanguage(u"hi"_s);
    // The body is read after the language change, so its texts must have been made again in Hindi
    // and not kept from the first load.
    const QVariant body
        = find(u"progressScreen"_s)->property("controller").value<QObject *>()->property("body");
    // Without this check a body of another type would convert to an empty entry, and the
    // comparisons below would fail without telling why.
    ASSERT_TRUE(body.canConvert<ProgressEntry>());
    // 3 taken of 5 assigned; Hindi names the total first.
    EXPECT_EQ(body.value<ProgressEntry>().taken, u"5 में से 3"_s);
    EXPECT_EQ(body.value<ProgressEntry>().averageScore, u"72%"_s);
}

// A screen reader hears the start sheet's question, the test's description
// and how the attempt works.
TEST_F(ResultsViewsTest, AScreenReaderHearsTheStartSheet)
{
    answer(u"Quorvel_tutorMyTests"_s,
        QJsonArray{test(
            u"startable"_s, {{u"canStart"_s, true}, {u"description"_s, u"Ten questions on motion."_s}})});
    answer(u"Quorvel_tutorMyAttempts"_s, QJsonArray());
    start({qvtest::signIn(u"DEMO"_s, u"tok"_s)}, u"/?tab=2"_s, {1280, 800}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"start-startable"_s); }));
    tap(u"start-startable"_s);
    // The description must exist before its parent is looked up below, since find would have no
    // item to give.
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"start-description"_s); }));
    // Listens from the description's parent, so that the texts beside it are heard as well. The
    // title "Test startable" is the one made by test().
    EXPECT_EQ(unheard(find(u"start-description"_s)->parentItem(),
                  {u"Start the test?"_s, u"Test startable"_s, u"Ten questions on motion."_s,
                      u"Submit at the end; you can move between questions freely."_s, u"Start now"_s}),
        "");
}
