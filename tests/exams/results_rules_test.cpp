// The rules of the tests tab, the course tests, the result review, the
// analysis cards and the progress screen.
#include "features/exams/results_rules.h"
#include "print_qstring.h"
#include "ui/kit_format.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::tests;
using namespace Qt::StringLiterals;

namespace {

// The moment handed to the rules as the backend's current time. The windows below are offsets from
// it, so the outcomes do not depend on when the tests run.
const QDateTime serverNow = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// A test with only its id and title set. The cases below rely on the other fields keeping their
// defaults: not startable, no window, no attempt in progress.
MyTest testNamed(const QString &id)
{
    MyTest test;
    test.testId = id;
    test.title = id;
    return test;
}

// Keeps the order of the list, so comparing the ids checks the sorting as well as the grouping.
QStringList idsOf(const QList<MyTest> &tests)
{
    QStringList ids;
    for (const MyTest &test : tests)
        ids.append(test.testId);
    return ids;
}

TEST(ResultsRules, NumberFormats)
{
    // At most one decimal is kept and a zero decimal is dropped, so 72.04 reads "72". A half
    // rounds away from zero, also below it: -2.25 gives "-2.3".
    const struct
    {
        double value;
        QString text;
    } decimals[] = {{72.46, u"72.5"_s}, {72.04, u"72"_s}, {33.333, u"33.3"_s}, {72.35, u"72.4"_s},
        {0, u"0"_s}, {-2.25, u"-2.3"_s}};
    for (const auto &c : decimals)
        EXPECT_EQ(oneDecimal(c.value), c.text) << c.value;

    // Minutes are padded only once an hour is shown: 725 is "12:05" but 3725 is "1:02:05". A
    // negative time reads as zero.
    const struct
    {
        qint64 seconds;
        QString text;
    } clocks[] = {{45, u"0:45"_s}, {725, u"12:05"_s}, {75, u"1:15"_s}, {3725, u"1:02:05"_s},
        {3600, u"1:00:00"_s}, {-5, u"0:00"_s}};
    for (const auto &c : clocks)
        EXPECT_EQ(clockText(c.seconds), c.text) << c.seconds;
    // 2712 seconds are 45 minutes and 12 seconds. Without a time limit the "of" part is left out.
    EXPECT_EQ(timeTakenText(2712, 3600, Language::English), u"45:12 of 1:00:00"_s);
    EXPECT_EQ(timeTakenText(2712, std::nullopt, Language::English), u"45:12"_s);
}

TEST(ResultsRules, GroupsTestsOnTheServersClock)
{
    MyTest startable = testNamed(u"startable"_s);
    startable.canStart = true;
    // Not marked as startable: the id of the running attempt alone has to put it among the open
    // tests.
    MyTest resuming = testNamed(u"resuming"_s);
    resuming.inProgressAttemptId = u"att"_s;
    MyTest later = testNamed(u"later"_s);
    later.windowStartAt = serverNow.addDays(3);
    MyTest soon = testNamed(u"soon"_s);
    soon.windowStartAt = serverNow.addSecs(3600);
    MyTest noStart = testNamed(u"no-start"_s);
    // Its window began a minute ago but it is not startable, so a past start time alone does not
    // make a test open.
    MyTest openedBefore = testNamed(u"opened-before"_s);
    openedBefore.windowStartAt = serverNow.addSecs(-60);

    // The input order differs from the expected one on purpose: `later` stands before `soon`, and
    // `startable` before `resuming`.
    const QList<MyTest> tests{startable, later, noStart, resuming, soon, openedBefore};
    const TestGroups groups = groupTests(tests, {}, serverNow);
    // An attempt in progress comes before a test that can merely be started.
    EXPECT_EQ(idsOf(groups.open), (QStringList{u"resuming"_s, u"startable"_s}));
    // Upcoming tests are sorted by their start, the nearest first.
    EXPECT_EQ(idsOf(groups.upcoming), (QStringList{u"soon"_s, u"later"_s}));
    // Unavailable tests keep the order of the input.
    EXPECT_EQ(idsOf(groups.unavailable), (QStringList{u"no-start"_s, u"opened-before"_s}));

    // An hour and a half later by the backend's clock the sooner test has
    // opened for the backend, whatever this computer's clock says.
    const TestGroups later90 = groupTests(tests, {}, serverNow.addSecs(5400));
    // 5400 seconds is past the start of `soon` at 3600. Its startable flag is still false, so it
    // moves to the unavailable tests and not to the open ones.
    EXPECT_EQ(idsOf(later90.upcoming), QStringList{u"later"_s});
    EXPECT_EQ(idsOf(later90.unavailable), (QStringList{u"no-start"_s, u"soon"_s, u"opened-before"_s}));
}

TEST(ResultsRules, DoneAttemptsAreSubmittedNewestFirst)
{
    AttemptSummary first;
    first.attemptId = u"first"_s;
    first.startedAt = serverNow.addDays(-5);
    first.submittedAt = serverNow.addDays(-5).addSecs(600);
    // The one attempt that must be missing from the result, because its state says it is still
    // running.
    AttemptSummary running;
    running.attemptId = u"running"_s;
    running.state = u"IN_PROGRESS"_s;
    running.startedAt = serverNow;
    // Without a submit time the start time takes its place in the sorting: one day ago, which is
    // newer than the submit of `second` two days ago.
    AttemptSummary noSubmitTime;
    noSubmitTime.attemptId = u"no-submit-time"_s;
    noSubmitTime.startedAt = serverNow.addDays(-1);
    AttemptSummary second;
    second.attemptId = u"second"_s;
    second.startedAt = serverNow.addDays(-3);
    second.submittedAt = serverNow.addDays(-2);

    const TestGroups groups = groupTests({}, {first, running, noSubmitTime, second}, serverNow);
    QStringList ids;
    for (const AttemptSummary &attempt : groups.done)
        ids.append(attempt.attemptId);
    // Newest first by submit time: one, two and nearly five days ago.
    EXPECT_EQ(ids, (QStringList{u"no-submit-time"_s, u"second"_s, u"first"_s}));
}

TEST(ResultsRules, ScoreTrendAgainstEarlierScores)
{
    // Scores run from the oldest to the newest, and a trend needs at least two of them. For 10 to
    // 60 the last three average 50 and the first three 20, hence +30. A change of -4.5 is shown as
    // -5, and no change as +0.
    const struct
    {
        QList<double> scores;
        std::optional<QString> trend;
        double average;
        double best;
    } cases[] = {
        {{}, std::nullopt, 0, 0},
        {{55}, std::nullopt, 55, 55},
        {{40, 70}, u"+30 pts vs earlier"_s, 55, 70},
        {{40, 80}, u"+40 pts vs earlier"_s, 60, 80},
        {{40, 50, 60, 70, 80}, u"+25 pts vs earlier"_s, 60, 80},
        // Six scores: the last three against the first three.
        {{10, 20, 30, 40, 50, 60}, u"+30 pts vs earlier"_s, 35, 60},
        {{60, 55.5}, u"-5 pts vs earlier"_s, 57.75, 60},
        {{60, 60}, u"+0 pts vs earlier"_s, 60, 60},
    };
    for (const auto &c : cases) {
        const ScoreFigures figures = scoreFigures(c.scores);
        EXPECT_EQ(figures.delta.has_value(), c.trend.has_value());
        // The expectation above does not stop the test, so both optionals are checked before they
        // are dereferenced.
        if (c.trend && figures.delta) {
            EXPECT_EQ(trendText(*figures.delta, Language::English), *c.trend);
        }
        // Average and best are taken over all the scores, not just the recent ones: 40 to 80 in
        // steps of ten gives 60 and 80.
        EXPECT_DOUBLE_EQ(figures.average, c.average);
        EXPECT_DOUBLE_EQ(figures.best, c.best);
    }
    // The number of results decides first, then the trend. A missing or negative trend gets the
    // neutral sentence, while a trend of exactly zero already counts as improving.
    EXPECT_EQ(leadSentence(0, std::nullopt, Language::English), u"Your first result will appear here."_s);
    EXPECT_EQ(leadSentence(1, std::nullopt, Language::English), u"Every test makes you sharper."_s);
    EXPECT_EQ(leadSentence(2, -4.5, Language::English), u"Every test makes you sharper."_s);
    EXPECT_EQ(leadSentence(2, 0.0, Language::English), u"Keep climbing — you are improving."_s);
}

TEST(ResultsRules, RelativeTimeWords)
{
    // The largest whole unit is used and the rest is cut off, not rounded: 47 hours is "1 day" and
    // 59 minutes 59 seconds is "59 min". Anything under a minute, even a moment already past,
    // reads "1 min".
    const struct
    {
        qint64 seconds;
        QString words;
    } cases[] = {
        {90 * 60, u"1 hour"_s},
        {47 * 3600, u"1 day"_s},
        {49 * 3600, u"2 days"_s},
        {3 * 3600 + 59 * 60, u"3 hours"_s},
        {30, u"1 min"_s},
        {59 * 60 + 59, u"59 min"_s},
        {-3600, u"1 min"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(relativeWords(serverNow.addSecs(c.seconds), serverNow, Language::English), c.words)
            << c.seconds;
}

TEST(ResultsRules, RowStatusLines)
{
    // The base for the window cases: each copy keeps the startable flag and changes one end of the
    // window, so the effect of the window shows by itself.
    MyTest open = testNamed(u"open"_s);
    open.canStart = true;
    MyTest closing = open;
    closing.windowEndAt = serverNow.addSecs(90 * 60);
    MyTest closedMeanwhile = open;
    closedMeanwhile.windowEndAt = serverNow.addSecs(-120);
    // A start still ahead outweighs the startable flag, so the line says when it opens.
    MyTest upcomingStartable = open;
    upcomingStartable.windowStartAt = serverNow.addDays(2);
    MyTest resuming = testNamed(u"resuming"_s);
    resuming.inProgressAttemptId = u"a"_s;
    // Closed by the backend's code and not by a window. The text is the same as for
    // `closedMeanwhile`, but the tone is Unavailable instead of Closed.
    MyTest blocked = testNamed(u"blocked"_s);
    blocked.blocked = u"closed"_s;

    const struct
    {
        MyTest test;
        QString text;
        StatusTone tone;
    } cases[] = {
        {open, u"Open anytime"_s, StatusTone::Available},
        {closing, u"Closes in 1 hour"_s, StatusTone::Available},
        // The window shut while the list was on screen: closed, not "1 min".
        {closedMeanwhile, u"Closed"_s, StatusTone::Closed},
        {upcomingStartable, u"Opens in 2 days"_s, StatusTone::Upcoming},
        {resuming, u"In progress"_s, StatusTone::Available},
        {blocked, u"Closed"_s, StatusTone::Unavailable},
    };
    for (const auto &c : cases) {
        const TestStatus status = rowStatus(c.test, serverNow, Language::English);
        // The four rows made from `open` share its id, so the compared values tell them apart in a
        // failure message.
        EXPECT_EQ(status.text, c.text) << c.test.testId.toStdString();
        EXPECT_EQ(status.tone, c.tone) << c.test.testId.toStdString();
    }

    // Exactly 24 hours is the last moment still worded as a time span; one minute more changes the
    // pill to another wording, of which only the beginning is checked.
    MyTest dayAhead = open;
    dayAhead.windowEndAt = serverNow.addSecs(24 * 3600);
    EXPECT_EQ(cardPill(dayAhead, serverNow, Language::English).text, u"Closes in 1 day"_s);
    MyTest dayAndMinute = open;
    dayAndMinute.windowEndAt = serverNow.addSecs(24 * 3600 + 60);
    EXPECT_TRUE(cardPill(dayAndMinute, serverNow, Language::English).text.startsWith(u"Closes "_s));
    EXPECT_FALSE(cardPill(dayAndMinute, serverNow, Language::English).text.startsWith(u"Closes in"_s));
    EXPECT_EQ(cardPill(closedMeanwhile, serverNow, Language::English).text, u"Closed"_s);
    // The pill has a tone of its own for a running attempt, where the row's status above uses
    // Available.
    EXPECT_EQ(cardPill(resuming, serverNow, Language::English).tone, PillTone::InProgress);
}

TEST(ResultsRules, BlockedReasons)
{
    // One test serves all the rows. The loop sets both the code and the start time each time, so
    // nothing carries over from the row before.
    MyTest test = testNamed(u"t"_s);
    const struct
    {
        std::optional<QString> code;
        // Tells whether the test has a start time, which turns "Not open yet" into the exact
        // moment. An unknown code such as "paused" reads the same as no code at all.
        bool withStart;
        QString text;
    } cases[] = {
        {u"live"_s, false, u"Live test — join when your teacher starts it"_s},
        {u"not_open"_s, false, u"Not open yet"_s},
        {u"not_open"_s, true, u"Opens on 5 Mar, 5:30 PM"_s},
        {u"closed"_s, false, u"Closed"_s},
        {u"no_attempts_left"_s, false, u"No attempts left"_s},
        {u"paused"_s, false, u"Not available"_s},
        {std::nullopt, false, u"Not available"_s},
    };
    for (const auto &c : cases) {
        test.blocked = c.code;
        // Built without a time zone, so it is local time and 17:30 reads as 5:30 PM on a machine
        // in any zone.
        test.windowStartAt
            = c.withStart ? std::optional(QDateTime(QDate(2026, 3, 5), QTime(17, 30))) : std::nullopt;
        EXPECT_EQ(blockedReason(test, Language::English), c.text);
    }
}

TEST(ResultsRules, CountTexts)
{
    // The same test gains fields step by step, and each part of the line appears only once there
    // is something to tell.
    MyTest test = testNamed(u"t"_s);
    test.questionCount = 1;
    EXPECT_EQ(lineCounts(test, Language::English), u"1 question"_s);
    test.questionCount = 12;
    test.timeLimitMinutes = 30;
    // Allowing three attempts adds nothing to the line while none is used; the count appears with
    // the first one.
    test.attemptsAllowed = 3;
    EXPECT_EQ(lineCounts(test, Language::English), u"12 questions · 30 min"_s);
    test.attemptsUsed = 1;
    EXPECT_EQ(lineCounts(test, Language::English), u"12 questions · 30 min · 1/3 attempts used"_s);
    EXPECT_EQ(marksText(12.5, Language::English), u"12.5 marks"_s);
    EXPECT_EQ(lastTestsText(1, Language::English), u"Your last test"_s);
    EXPECT_EQ(lastTestsText(8, Language::English), u"Your last 8 tests"_s);
}

// Sets only what the rules below look at: the id, the type and how many of the tests were
// attempted.
MyTestSeries seriesOf(const QString &id, const QString &type, qint64 attempted, qint64 total)
{
    MyTestSeries series;
    series.id = id;
    series.type = type;
    series.attempted = attempted;
    series.total = total;
    return series;
}

TEST(ResultsRules, SeriesFirstOpeningAndTypes)
{
    // Without any series there is none to open.
    EXPECT_EQ(firstOpenSeries({}), std::nullopt);
    // The first incomplete series in list order wins: `a` is done with 3 of 3, `b` has 1 of 4, and
    // the untouched `c` comes too late.
    EXPECT_EQ(firstOpenSeries({seriesOf(u"a"_s, u"PYQ"_s, 3, 3), seriesOf(u"b"_s, u"PYQ"_s, 1, 4),
                  seriesOf(u"c"_s, u"PYQ"_s, 0, 2)}),
        u"b"_s);
    // When every series is complete the first one is opened.
    EXPECT_EQ(firstOpenSeries({seriesOf(u"a"_s, u"PYQ"_s, 3, 3), seriesOf(u"b"_s, u"PYQ"_s, 4, 4)}), u"a"_s);
    // A series without tests counts as complete.
    EXPECT_EQ(firstOpenSeries({seriesOf(u"a"_s, u"PYQ"_s, 0, 0), seriesOf(u"b"_s, u"PYQ"_s, 0, 1)}), u"b"_s);

    // The types come in an order of their own, not the list's: CHAPTER_WISE precedes PYQ although
    // it came second. The unknown WEEKLY is left out.
    EXPECT_EQ(presentTypes({seriesOf(u"a"_s, u"PYQ"_s, 0, 1), seriesOf(u"b"_s, u"CHAPTER_WISE"_s, 0, 1),
                  seriesOf(u"c"_s, u"WEEKLY"_s, 0, 1)}),
        (QStringList{u"CHAPTER_WISE"_s, u"PYQ"_s}));
    EXPECT_EQ(presentTypes({seriesOf(u"a"_s, u"CUSTOM"_s, 0, 1)}), QStringList{u"CUSTOM"_s});
    // An unknown type still gets a label, the same "More" as CUSTOM.
    const struct
    {
        QString type;
        QString label;
    } labels[] = {{u"CHAPTER_WISE"_s, u"Chapter-wise"_s}, {u"FULL_LENGTH"_s, u"Full-length"_s},
        {u"PYQ"_s, u"Previous years"_s}, {u"ALL"_s, u"All"_s}, {u"CUSTOM"_s, u"More"_s},
        {u"WEEKLY"_s, u"More"_s}};
    for (const auto &c : labels)
        EXPECT_EQ(seriesTypeLabel(c.type, Language::English), c.label);
    EXPECT_EQ(attemptedText(0, 0, Language::English), u"0 of 0 attempted"_s);
}

TEST(ResultsRules, VerdictsAndBands)
{
    // Both limits belong to the better verdict, and the percentage is not rounded first: 39.99
    // stays below 40.
    EXPECT_EQ(verdictOf(70), Verdict::Brilliant);
    EXPECT_EQ(verdictOf(40), Verdict::GoodEffort);
    EXPECT_EQ(verdictOf(39.99), Verdict::KeepPractising);
    // While `passed` is unset the percentage decides, from 70 up. Once it is set it decides alone:
    // 85 percent without a pass is not celebrated, 30 percent with one is.
    AttemptResult result;
    EXPECT_FALSE(celebrates(result, 69));
    EXPECT_TRUE(celebrates(result, 70));
    result.passed = false;
    EXPECT_FALSE(celebrates(result, 85));
    result.passed = true;
    EXPECT_TRUE(celebrates(result, 30));
    // A band keeps its decimal, "7.0", unlike the other numbers here. A missing module, or one
    // that is not a reading module, falls back to "IELTS".
    EXPECT_EQ(bandPillText(7, u"ACADEMIC_READING"_s, Language::English), u"Band 7.0 · Academic Reading"_s);
    EXPECT_EQ(
        bandPillText(6.5, u"GENERAL_READING"_s, Language::English), u"Band 6.5 · General Training Reading"_s);
    EXPECT_EQ(bandPillText(6.5, std::nullopt, Language::English), u"Band 6.5 · IELTS"_s);
    EXPECT_EQ(bandPillText(6.5, u"WRITING"_s, Language::English), u"Band 6.5 · IELTS"_s);
}

// A question with three options and its type left at the default. Whether it is answered follows
// from the selection, but `isCorrect` is given by the caller and not worked out from the two
// lists.
QuestionResult choice(QStringList selected, QStringList correct, bool isCorrect)
{
    QuestionResult question;
    question.options = {{u"a"_s, u"Alpha"_s}, {u"b"_s, u"Beta"_s}, {u"c"_s, u"Gamma"_s}};
    question.selectedOptionIds = selected;
    question.correctOptionIds = correct;
    question.isAnswered = !selected.isEmpty();
    question.isCorrect = isCorrect;
    return question;
}

// The parts of an answer line that the test compares: its text, whether it is right, and whether
// it is the student's own.
struct Line
{
    QString text;
    bool good;
    bool mine;
    // QList's own comparison needs this operator for its elements.
    bool operator==(const Line &) const = default;
};

QList<Line> linesOf(const QuestionResult &question)
{
    QList<Line> lines;
    for (const AnswerLine &line : answerLines(question, Language::English))
        lines.append({line.text, line.good, line.mine});
    return lines;
}

TEST(ResultsRules, AnswerLinesByQuestionType)
{
    // Nothing was selected, so only the right options are listed, and none is marked as the
    // student's.
    EXPECT_EQ(linesOf(choice({}, {u"a"_s, u"c"_s}, false)),
        (QList<Line>{{u"Right answer: Alpha"_s, true, false}, {u"Right answer: Gamma"_s, true, false}}));
    // Options both selected and right appear once each, without the "Right answer" prefix.
    EXPECT_EQ(linesOf(choice({u"a"_s, u"c"_s}, {u"a"_s, u"c"_s}, true)),
        (QList<Line>{{u"Alpha"_s, true, true}, {u"Gamma"_s, true, true}}));
    // The missed right option carries the prefix; the wrong pick stands by its name alone, as the
    // student's but not good.
    EXPECT_EQ(linesOf(choice({u"b"_s}, {u"a"_s}, false)),
        (QList<Line>{{u"Right answer: Alpha"_s, true, false}, {u"Beta"_s, false, true}}));

    QuestionResult numeric;
    numeric.type = u"NUMERIC"_s;
    numeric.isAnswered = true;
    numeric.isCorrect = true;
    numeric.numericValue = 7.5;
    // A right numeric answer needs no second line with the solution.
    EXPECT_EQ(linesOf(numeric), (QList<Line>{{u"Your answer: 7.5"_s, true, true}}));
    numeric.isCorrect = false;
    numeric.correctValue = 8;
    EXPECT_EQ(linesOf(numeric),
        (QList<Line>{{u"Your answer: 7.5"_s, false, true}, {u"Right answer: 8"_s, true, false}}));
    // With no value the student's line stays, saying "Not answered", and is still marked as theirs
    // and not good.
    numeric.numericValue.reset();
    numeric.isAnswered = false;
    EXPECT_EQ(linesOf(numeric).first(), (Line{u"Your answer: Not answered"_s, false, true}));

    QuestionResult blanks;
    blanks.type = u"FILL_BLANK"_s;
    blanks.isAnswered = true;
    // The first text is shown with its spaces as typed, while the second, made of spaces only,
    // counts as not answered.
    blanks.textAnswers = {u" velocity "_s, u"   "_s};
    // The second blank accepts two texts or a number from 9.5 to 10.5; its solution line joins the
    // texts with a slash and adds the range.
    blanks.blanks = {QuestionBlank{{u"velocity"_s}, {}, {}}, QuestionBlank{{u"10"_s, u"ten"_s}, 9.5, 10.5}};
    // The mark covers the whole question, so the line for "velocity" is not good either, although
    // that text matches its blank.
    blanks.isCorrect = false;
    EXPECT_EQ(linesOf(blanks),
        (QList<Line>{{u"Blank 1 · Your answer:  velocity "_s, false, true},
            {u"Right answer: velocity"_s, true, false},
            {u"Blank 2 · Your answer: Not answered"_s, false, true},
            {u"Right answer: 10 / ten · 9.5 – 10.5"_s, true, false}}));
    blanks.isCorrect = true;
    // In a right question only the student's two lines remain, without the solutions.
    EXPECT_EQ(linesOf(blanks).size(), 2);
    EXPECT_TRUE(linesOf(blanks).first().good);
}

TEST(ResultsRules, ReviewFiltersKeepTheQuestionsPlace)
{
    AttemptResult result;
    // The remainder by three sets the state: 0 is skipped, 1 is right and 2 is wrong, which gives
    // three questions of each.
    for (int index = 0; index < 9; ++index) {
        QuestionResult question;
        question.isAnswered = index % 3 != 0;
        question.isCorrect = index % 3 == 1;
        result.questions.append(question);
    }
    EXPECT_EQ(reviewed(result, ReviewFilter::All).size(), 9);
    // Q3, Q6 and Q9 are wrong; "Q6" is position 5 under every filter.
    EXPECT_EQ(reviewed(result, ReviewFilter::Wrong), (QList<int>{2, 5, 8}));
    // An unanswered question has `isCorrect` false as well, yet it is listed as skipped and not
    // among the wrong ones.
    EXPECT_EQ(reviewed(result, ReviewFilter::Skipped), (QList<int>{0, 3, 6}));
    EXPECT_TRUE(reviewed(AttemptResult(), ReviewFilter::Wrong).isEmpty());
    EXPECT_EQ(stateOf(result.questions.at(0)), QuestionState::Skipped);
    EXPECT_EQ(stateOf(result.questions.at(1)), QuestionState::Right);
    EXPECT_EQ(stateOf(result.questions.at(2)), QuestionState::Wrong);
}

TEST(ResultsRules, AnalysisTexts)
{
    // A count of one can only be the student, so it has its own sentence; zero takes the plural.
    EXPECT_EQ(participantsText(1, Language::English), u"Only you took this test so far"_s);
    EXPECT_EQ(participantsText(0, Language::English), u"0 students took this test"_s);
    EXPECT_EQ(participantsText(42, Language::English), u"42 students took this test"_s);
    EXPECT_EQ(rankCaption(3, 42, Language::English), u"Rank 3 of 42"_s);
    EXPECT_EQ(changedAnswersText(0, Language::English), u"You kept every answer you picked"_s);
    EXPECT_EQ(changedAnswersText(1, Language::English), u"You changed 1 answer"_s);
    EXPECT_EQ(changedAnswersText(5, Language::English), u"You changed 5 answers"_s);
    EXPECT_EQ(difficultyLabel(u"HARD"_s, Language::English), u"Hard"_s);
    // A missing difficulty and an empty topic title both get words of their own instead of a blank
    // label.
    EXPECT_EQ(difficultyLabel(std::nullopt, Language::English), u"Not set"_s);
    EXPECT_EQ(topicTitle(QString(), Language::English), u"Other questions"_s);
    EXPECT_EQ(strengthLabel(TopicStrength::average, Language::English), u"Okay"_s);
    // The share is a fraction from 0 to 1. A total of zero gives 0 instead of a division by zero,
    // and 80 of 60 is held at 1.
    EXPECT_DOUBLE_EQ(shareOf(45.25, 60), 45.25 / 60);
    EXPECT_DOUBLE_EQ(shareOf(5, 0), 0);
    EXPECT_DOUBLE_EQ(shareOf(80, 60), 1);
    EXPECT_EQ(oneDecimal(45.25) + u" / "_s + formatNumber(60), u"45.3 / 60"_s);
}

TEST(ResultsRules, IeltsGapsAndExamDays)
{
    // The gap is target minus latest, rounded to the nearest half band: 0.2 becomes 0 and 0.3
    // becomes 0.5. It is negative when the latest band is above the target.
    const struct
    {
        double target;
        double latest;
        double gap;
    } gaps[] = {{7, 6, 1}, {7, 6.8, 0}, {7, 6.7, 0.5}, {7, 7.5, -0.5}};
    // Both bands are given in each row, so a gap is expected and dereferenced; the lines below
    // cover a missing band on either side.
    for (const auto &c : gaps)
        EXPECT_DOUBLE_EQ(*ieltsGap(c.target, c.latest), c.gap) << c.latest;
    EXPECT_EQ(ieltsGap(std::nullopt, 6), std::nullopt);
    EXPECT_EQ(ieltsGap(7, std::nullopt), std::nullopt);
    // Named in full: the record readers have an ieltsBand of their own,
    // which a unity build may put beside this one.
    EXPECT_EQ(tests::ieltsBand(7.0), u"7.0"_s);
    EXPECT_EQ(tests::ieltsBand(std::nullopt), u"—"_s);
    // The days left pick the wording: missing, past, today, one or more. For future dates the
    // label holds no number, only "day" or "days".
    EXPECT_EQ(examLabel(std::nullopt, Language::English), u"No exam date"_s);
    EXPECT_EQ(examLabel(-1, Language::English), u"The exam date has passed"_s);
    EXPECT_EQ(examLabel(0, Language::English), u"The exam is today"_s);
    EXPECT_EQ(examLabel(1, Language::English), u"day to the exam"_s);
    EXPECT_EQ(examLabel(52, Language::English), u"days to the exam"_s);
    EXPECT_EQ(moduleName(u"WRITING"_s, Language::English), u"Writing"_s);
    // A module without a known name is shown by its code.
    EXPECT_EQ(moduleName(u"ESSAY"_s, Language::English), u"ESSAY"_s);
    EXPECT_EQ(testsTakenText(3, 5, Language::English), u"3 of 5"_s);
}

} // namespace
