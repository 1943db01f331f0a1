/*
 * Takes a student through the tests area: listing tests, starting, saving and submitting attempts,
 * then reading results, analysis and progress. The long test is one story in which an attempt
 * submitted early on must show up in the result and progress read later, so its steps cannot be
 * reordered freely. Time is the fixture's now, which the tests push forward to reach a replay or a
 * deadline without waiting.
 */
#include "study_api_fixture.h"

#include <algorithm>

using namespace sampletest;

namespace {

using TestsAreaTest = StudyApiFixture;

// Returns a copy, so it may be given a list that is itself a temporary. A missing id records a
// failure and yields a default MyTest, which lets the test go on without dereferencing the end
// iterator.
MyTest testIn(const QList<MyTest> &tests, const QString &testId)
{
    const auto found = std::find_if(
        tests.cbegin(), tests.cend(), [&](const MyTest &test) { return test.testId == testId; });
    EXPECT_NE(found, tests.cend()) << testId.toStdString();
    return found == tests.cend() ? MyTest{} : *found;
}

// An answer to a choice question fills the list of options and leaves the number and the texts
// empty; numeric and typed answers below fill one of those instead.
AnswerInput choice(const QString &questionId, const QString &option)
{
    return AnswerInput{questionId, {option}, std::nullopt, {}};
}

TEST_F(TestsAreaTest, AnswersEveryTestOperationWithReadableRecords)
{
    const auto api = signedIn();

    // Tests in every state, and why those that cannot start cannot.
    const QList<MyTest> tests = run(api->myTests());
    EXPECT_TRUE(testIn(tests, QStringLiteral("test-phy-weekly-2")).inProgressAttemptId.has_value());
    const MyTest closing = testIn(tests, QStringLiteral("test-phy-laws-quiz"));
    EXPECT_TRUE(closing.canStart);
    EXPECT_TRUE(closing.closingSoon(now));
    // Pairs each test with the reason it must give for not starting, so a test blocked for the
    // wrong reason fails too.
    const struct
    {
        const char *testId;
        const char *blocked;
    } reasons[] = {{"test-phy-weekly-4", "not_open"}, {"test-math-final", "closed"},
        {"test-phy-kinematics", "no_attempts_left"}, {"test-phy-live-friction", "live"}};
    for (const auto &reason : reasons) {
        const MyTest test = testIn(tests, QString::fromUtf8(reason.testId));
        EXPECT_FALSE(test.canStart) << reason.testId;
        EXPECT_EQ(test.blocked, QString::fromUtf8(reason.blocked)) << reason.testId;
    }
    EXPECT_TRUE(testIn(tests, QStringLiteral("test-phy-kinematics")).latestAttemptId.has_value());

    const MyCourseTests physics = run(api->myCourseTests(QStringLiteral("course-jee-physics")));
    EXPECT_EQ(physics.series.size(), 3);
    EXPECT_EQ(physics.others.size(), 1);

    // An attempt that is handed in but whose result is not yet shown must not give its score away
    // in the list.
    const QList<AttemptSummary> attempts = run(api->myAttempts());
    EXPECT_TRUE(std::any_of(attempts.cbegin(), attempts.cend(),
        [](const AttemptSummary &a) { return a.submitted() && !a.resultVisible && !a.score; }));

    // A resumed attempt keeps its answers and seconds.
    const AttemptSession resumed = run(api->startAttempt(QStringLiteral("test-phy-weekly-2")));
    EXPECT_EQ(resumed.answers.size(), 2);
    EXPECT_EQ(resumed.secondsFor(QStringLiteral("q2")), 130);

    // Start, save, submit: the attempt shows in the results.
    const AttemptSession session = run(api->startAttempt(QStringLiteral("test-phy-laws-quiz")));
    ASSERT_EQ(session.questions.size(), 4);
    ASSERT_TRUE(session.deadlineAt.has_value());
    run(api->saveAnswers(session.attemptId,
        {choice(QStringLiteral("q1"), QStringLiteral("b")), AnswerInput{QStringLiteral("q2"), {}, 4.0, {}}},
        {{QStringLiteral("q1"), 40}, {QStringLiteral("q2"), 75}}));
    // The second save names q3 alone and must leave q1 and q2 as they were. The result below bears
    // this out: two correct, one wrong and one unanswered make up the four questions.
    run(api->saveAnswers(session.attemptId, {choice(QStringLiteral("q3"), QStringLiteral("a"))}, {}));
    EXPECT_FALSE(
        refusal(api->saveAnswers(session.attemptId, {choice(QStringLiteral("q9"), QStringLiteral("a"))}, {}))
            .isEmpty());
    const AttemptSummary submitted = run(api->submitAttempt(session.attemptId));
    EXPECT_TRUE(submitted.submitted());
    EXPECT_EQ(submitted.score, 7.0);
    // The list is fetched again because tests was read before the attempt; the quiz that could be
    // started then is now blocked.
    EXPECT_TRUE(testIn(run(api->myTests()), QStringLiteral("test-phy-laws-quiz")).blocked.has_value());

    const AttemptResult result = run(api->myResult(session.attemptId));
    EXPECT_EQ(result.correctCount, 2);
    EXPECT_EQ(result.wrongCount, 1);
    EXPECT_EQ(result.unansweredCount, 1);
    ASSERT_EQ(result.questions.size(), 4);
    // Index 1 is q2, saved with 75 seconds in the first save; the later save carried no seconds
    // and must not have reset them.
    EXPECT_EQ(result.questions[1].timeSpentSeconds, 75);
    EXPECT_FALSE(result.questions[0].explanation.value_or(QString()).isEmpty());

    const std::optional<AttemptAnalysis> analysis
        = run(api->myAttemptAnalysis(QStringLiteral("att-asha-kinematics")));
    ASSERT_TRUE(analysis.has_value());
    EXPECT_GT(analysis->standing.of, 1);
    EXPECT_FALSE(analysis->weakTopics.isEmpty());
    EXPECT_FALSE(analysis->difficulties.isEmpty());
    EXPECT_EQ(analysis->slowestQuestions.size(), 3);
    EXPECT_TRUE(analysis->timeRecorded);
    EXPECT_FALSE(refusal(api->myResult(QStringLiteral("att-asha-speed"))).isEmpty());

    const std::optional<TestProgress> progress = run(api->myTestProgress());
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(progress->trend.size(), 6);
    // The newest point comes last and is the attempt submitted above, so this must stay after
    // submitAttempt.
    EXPECT_EQ(progress->trend.last().attemptId, session.attemptId);
    EXPECT_FALSE(progress->subjects.isEmpty());

    // IELTS: a listening attempt plays once, a submitted one adds its band.
    const std::optional<IeltsProgress> ielts = run(api->myIeltsProgress());
    ASSERT_TRUE(ielts.has_value());
    EXPECT_EQ(ielts->overallBand, 6.5);
    const AttemptSession listening = run(api->startAttempt(QStringLiteral("test-ielts-mock-1")));
    EXPECT_EQ(listening.bandScale, QStringLiteral("LISTENING"));
    ASSERT_TRUE(listening.listeningAudioUrl.has_value());
    const QDateTime played = run(api->startListening(listening.attemptId));
    now = now.addSecs(60);
    // Starting again a minute later must return the first moment, not one 60 seconds on. Otherwise
    // asking again would restart the recording.
    EXPECT_EQ(run(api->startListening(listening.attemptId)), played);
    run(api->saveAnswers(listening.attemptId,
        {AnswerInput{QStringLiteral("q1"), {}, std::nullopt, {QStringLiteral("fernandes")}}}, {}));
    run(api->submitAttempt(listening.attemptId));
    EXPECT_EQ(run(api->myResult(listening.attemptId)).band.has_value(), true);
    EXPECT_EQ(run(api->myIeltsProgress())->modules.first().points.size(), 4);
    const IeltsProgress target = run(api->setMyIeltsTarget(7.5, QStringLiteral("2027-03-14")));
    EXPECT_EQ(target.targetBand, 7.5);
    // IELTS bands go in half steps, so 7.5 is accepted as a target and 7.3 refused.
    EXPECT_FALSE(refusal(api->setMyIeltsTarget(7.3, std::nullopt)).isEmpty());
    const AttemptSession reading = run(api->startAttempt(QStringLiteral("test-ielts-reading-1")));
    EXPECT_TRUE(reading.questions.first().passage.has_value());

    EXPECT_TRUE(run(api->myLiveTestNow()).isEmpty());
    expectFullDocuments(*api);
}

TEST_F(TestsAreaTest, AnAttemptWhoseTimeRunsOutIsHandedIn)
{
    const auto api = signedIn();
    const AttemptSession session = run(api->startAttempt(QStringLiteral("test-bio-cell-quiz")));
    run(api->saveAnswers(session.attemptId, {choice(QStringLiteral("q1"), QStringLiteral("b"))}, {}));
    // Sixteen minutes, or 960 seconds, takes the clock past the quiz's time. submitAttempt is not
    // called in this test, so what follows is the backend's own doing.
    now = now.addSecs(16 * 60);
    // Even a save with seconds and no answers is refused once the time is up.
    EXPECT_FALSE(refusal(api->saveAnswers(session.attemptId, {}, {{QStringLiteral("q1"), 5}})).isEmpty());
    const MyTest quiz = testIn(run(api->myTests()), QStringLiteral("test-bio-cell-quiz"));
    EXPECT_FALSE(quiz.inProgressAttemptId.has_value());
    EXPECT_EQ(quiz.attemptsUsed, 1);
    // The score comes from the q1 answer saved in time, so handing in at the deadline keeps what
    // was stored before it.
    EXPECT_EQ(run(api->myResult(session.attemptId)).score, 4.0);
}

} // namespace
