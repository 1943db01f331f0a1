// Tests, attempts, results, analysis, progress and IELTS against the fixture
// server: the documents and variables sent, and what an older backend costs.
#include "study_api_fixture.h"

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Used for the plain test list and twice in the course document, for the tests inside a series and
// for those outside one.
const QString kTest = u"testId title description mode questionCount totalMarks timeLimitMinutes windowStartAt"
                      u" windowEndAt attemptsAllowed attemptsUsed inProgressAttemptId canStart blocked"
                      u" latestAttemptId"_s;
// Both the attempt list and the submit mutation ask for this selection, so a submitted attempt is
// read as the same kind of summary.
const QString kSummary
    = u"attemptId testId testTitle attemptNumber state startedAt submittedAt score maxScore"
      u" resultVisible"_s;
// Shared by the target mutation and the progress query, which both answer with the whole IELTS
// progress.
const QString kIelts
    = u"targetBand examDate overallBand modules { module latest best points { at band title } }"_s;

// Builds the start document expected for a set of supported features. The optional parts have
// fixed places: band scale and listening before the questions, question times after the answers.
// Listening stands for two fields that come and go together. The empty QString() gives both
// branches of each conditional the same type.
QString startDocument(bool analysis, bool bandScale, bool listening)
{
    return u"mutation ($testId: String!) { Quorvel_tutorStartAttempt(testId: $testId) {"
           u" attemptId testId title instructions startedAt deadlineAt"_s
        + (bandScale ? u" bandScale"_s : QString())
        + (listening ? u" listeningAudioUrl listeningStartedAt"_s : QString())
        + u" questions { id type text marks blankCount passageId passage options { id text } }"
          u" answers { questionId selectedOptionIds numericValue textAnswers }"_s
        + (analysis ? u" questionTimes { questionId seconds }"_s : QString()) + u" } }"_s;
}

// Here analysis adds its two fields inside the questions block, not beside it as in the start
// document, so they are placed before the first of the three closing braces. Band adds both band
// and bandScale.
QString resultDocument(bool band, bool analysis)
{
    return u"query ($attemptId: String!) { Quorvel_tutorMyResult(attemptId: $attemptId) {"
           u" attemptId testId testTitle score maxScore correctCount wrongCount unansweredCount passed"
           u" submittedAt"_s
        + (band ? u" band bandScale"_s : QString())
        + u" questions { questionId type text options { id text } selectedOptionIds numericValue"
          u" correctOptionIds correctValue explanation isCorrect isAnswered marksAwarded textAnswers"
          u" blanks { accepted min max } passageId passage"_s
        + (analysis ? u" timeSpentSeconds answerChanges"_s : QString()) + u" } } }"_s;
}

// The answers variable is non-null and times is nullable, so a save of times alone must still send
// an answers array, even an empty one.
const QString kSaveWithTimes
    = u"mutation ($attemptId: String!, $answers: [AnswerInput!]!, $times: [QuestionTimeInput!]) {"
      u" Quorvel_tutorSaveAnswers(attemptId: $attemptId, answers: $answers, times: $times) }"_s;
// Does not declare $times at all, which is what lets a backend that does not know the
// QuestionTimeInput type accept it.
const QString kSaveAnswersOnly = u"mutation ($attemptId: String!, $answers: [AnswerInput!]!) {"
                                 u" Quorvel_tutorSaveAnswers(attemptId: $attemptId, answers: $answers) }"_s;

// The smallest start answer these tests use: two ids and one question with nothing but its id. It
// has no optional fields, so it fits the full and the reduced documents alike.
QJsonObject session()
{
    return QJsonObject{{u"attemptId"_s, u"a1"_s}, {u"testId"_s, u"t1"_s},
        {u"questions"_s, QJsonArray{QJsonObject{{u"id"_s, u"q1"_s}}}}};
}

// Carries a score of 7 so that a test can tell that the answer after a retry was really read.
QJsonObject result()
{
    return QJsonObject{{u"attemptId"_s, u"a1"_s}, {u"testId"_s, u"t1"_s}, {u"score"_s, 7}};
}

// An error with the code of an ended session and a free choice of message, so that a test can pair
// the code with a text that looks like a missing field.
FixtureServer::Answer expired(const QString &message)
{
    return FixtureServer::Answer::graphqlError(message, {{u"code"_s, u"AUTH_NOT_AUTHENTICATED"_s}});
}

// An answer with one selected option and neither a number nor texts. Expected variables are built
// with its own toJson, so the save tests check where answers are put, not how one is written.
const AnswerInput kAnswer{u"q1"_s, {u"o2"_s}, std::nullopt, {}};

using TestOperations = StudyApiTest;

// One call for each plain operation, with the target mutation called twice for its null case. None
// of them has a fallback here, so answers, calls and expected requests match one to one.
TEST_F(TestOperations, DocumentsAndVariablesOfThePlainOperations)
{
    // Contains a space, a slash and a non-ASCII letter. It must arrive unchanged in the variables,
    // and the expected documents contain only the placeholder $attemptId.
    const QString attemptId = u"a 1/ü"_s;
    server.enqueue(rootAnswer(u"Quorvel_tutorMyTests"_s, QJsonArray{QJsonObject{{u"testId"_s, u"t1"_s}}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyAttempts"_s, QJsonArray{}));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyCourseTests"_s, QJsonObject{{u"courseId"_s, u"c1"_s}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorSubmitAttempt"_s,
        QJsonObject{{u"attemptId"_s, attemptId}, {u"testId"_s, u"t1"_s}, {u"state"_s, u"SUBMITTED"_s}}));
    // This operation answers with a bare timestamp instead of an object.
    server.enqueue(rootAnswer(u"Quorvel_tutorStartListening"_s, u"2026-03-01T10:00:00Z"_s));
    server.enqueue(rootAnswer(u"Quorvel_setTutorMyIeltsTarget"_s, QJsonObject{{u"targetBand"_s, 7}}));
    server.enqueue(rootAnswer(u"Quorvel_setTutorMyIeltsTarget"_s, QJsonObject{}));

    EXPECT_EQ(qvtest::awaitTask(api->myTests()).size(), 1);
    EXPECT_TRUE(qvtest::awaitTask(api->myAttempts()).isEmpty());
    qvtest::awaitTask(api->myCourseTests(u"c1"_s));
    EXPECT_TRUE(qvtest::awaitTask(api->submitAttempt(attemptId)).submitted());
    // The Z marks the time as UTC. QDateTime compares points in time, so the conversion to local
    // time does not change the outcome in whatever zone the test runs.
    EXPECT_EQ(qvtest::awaitTask(api->startListening(attemptId)),
        QDateTime::fromString(u"2026-03-01T10:00:00Z"_s, Qt::ISODate).toLocalTime());
    // The call sends 6.5 and the server answers 7, so the check shows that the result comes from
    // the answer and not from the argument.
    EXPECT_EQ(qvtest::awaitTask(api->setMyIeltsTarget(6.5, u"2026-05-10"_s)).targetBand, 7);
    // Both values absent are sent as two explicit nulls, and the empty object queued for this call
    // is still read as progress.
    qvtest::awaitTask(api->setMyIeltsTarget(std::nullopt, std::nullopt));

    const QString ielts = u"mutation ($band: Float, $examDate: String) {"
                          u" Quorvel_setTutorMyIeltsTarget(band: $band, examDate: $examDate) { "_s
        + kIelts + u" } }"_s;
    const struct
    {
        QString document;
        QJsonObject variables;
    } expected[] = {
        {u"{ Quorvel_tutorMyTests { "_s + kTest + u" } }"_s, {}},
        {u"{ Quorvel_tutorMyAttempts { "_s + kSummary + u" } }"_s, {}},
        {u"query ($courseId: String!) { Quorvel_tutorMyCourseTests(courseId: $courseId) { courseId "
         u"courseTitle"
         u" series { id title description type attempted total tests { "_s
                + kTest + u" } } others { "_s + kTest + u" } } }"_s,
            {{u"courseId"_s, u"c1"_s}}},
        {u"mutation ($attemptId: String!) { Quorvel_tutorSubmitAttempt(attemptId: $attemptId) { "_s + kSummary
                + u" } }"_s,
            {{u"attemptId"_s, attemptId}}},
        {u"mutation ($attemptId: String!) { Quorvel_tutorStartListening(attemptId: $attemptId) }"_s,
            {{u"attemptId"_s, attemptId}}},
        {ielts, {{u"band"_s, 6.5}, {u"examDate"_s, u"2026-05-10"_s}}},
        {ielts, {{u"band"_s, QJsonValue::Null}, {u"examDate"_s, QJsonValue::Null}}},
    };
    // The size must match before the loop, which indexes the expected array by request number.
    // std::size is unsigned and qsizetype signed, hence the cast.
    ASSERT_EQ(server.requests().size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < server.requests().size(); ++i) {
        EXPECT_EQ(sentDocument(i), expected[i].document) << i;
        EXPECT_EQ(sentVariables(i), expected[i].variables) << i;
    }
}

// Three kinds of broken answer: a missing required id, a text that is no time, and null where a
// list is required. Each must fail without a retry.
TEST_F(TestOperations, StrictAnswersFailTheOperation)
{
    // A question without its id fails the whole start.
    server.enqueue(rootAnswer(u"Quorvel_tutorStartAttempt"_s,
        QJsonObject{{u"attemptId"_s, u"a1"_s}, {u"testId"_s, u"t1"_s},
            {u"questions"_s, QJsonArray{QJsonObject{{u"type"_s, u"NUMERIC"_s}}}}}));
    failureOf<ModelReadException>(api->startAttempt(u"t1"_s));
    server.enqueue(rootAnswer(u"Quorvel_tutorStartListening"_s, u"soon"_s));
    failureOf<ModelReadException>(api->startListening(u"a1"_s));
    // Null is an error here, unlike in myFeedbackDue and myLiveTestNow, where it means an empty
    // list.
    server.enqueue(rootAnswer(u"Quorvel_tutorMyTests"_s, QJsonValue::Null));
    failureOf<ModelReadException>(api->myTests());
    // One request for each call: an unreadable answer is not taken as a sign of an older backend.
    EXPECT_EQ(server.requests().size(), 3);
}

// A rejected field switches off its feature on the facade, the start is repeated without it, and
// later starts leave it out at once. Each case rejects one feature and expects the other two to
// stay on.
TEST_F(TestOperations, StartAttemptLearnsWhatTheBackendLacks)
{
    const struct
    {
        const char *name;
        QString error;
        // The state expected after the rejection. The one false value is both the switched-off
        // flag and the part missing from the second document.
        bool analysis, bandScale, listening;
    } cases[] = {
        {"question times", missing("questionTimes", "AttemptSession"), false, true, true},
        {"band scale", missing("bandScale", "AttemptSession"), true, false, true},
        {"listening", missing("listeningAudioUrl", "AttemptSession"), true, true, false},
    };
    for (const auto &c : cases) {
        server.clearRequests();
        // The flags live in the facade, so a shared one would enter the second case with question
        // times already off and fail the check on the full first document.
        const auto fresh = freshApi();
        server.enqueue(Answer::graphqlError(c.error));
        server.enqueue(rootAnswer(u"Quorvel_tutorStartAttempt"_s, session()));
        const AttemptSession started = qvtest::awaitTask(fresh->startAttempt(u"t1"_s));
        EXPECT_EQ(started.questions.size(), 1) << c.name;
        ASSERT_EQ(server.requests().size(), 2) << c.name;
        EXPECT_EQ(sentDocument(0), startDocument(true, true, true)) << c.name;
        // The retry drops just the rejected part. For the band scale case it is
        // startDocument(true, false, true).
        EXPECT_EQ(sentDocument(1), startDocument(c.analysis, c.bandScale, c.listening)) << c.name;
        EXPECT_EQ(sentVariables(1), QJsonObject({{u"testId"_s, u"t1"_s}})) << c.name;
        EXPECT_EQ(fresh->analysisOn(), c.analysis) << c.name;
        EXPECT_EQ(fresh->bandScaleOn(), c.bandScale) << c.name;
        EXPECT_EQ(fresh->listeningOn(), c.listening) << c.name;

        // The next start of the same facade asks for less from the start.
        server.clearRequests();
        server.enqueue(rootAnswer(u"Quorvel_tutorStartAttempt"_s, session()));
        // Started with another test id to show that what was learned belongs to the facade and not
        // to one test.
        qvtest::awaitTask(fresh->startAttempt(u"t2"_s));
        ASSERT_EQ(server.requests().size(), 1) << c.name;
        EXPECT_EQ(sentDocument(0), startDocument(c.analysis, c.bandScale, c.listening)) << c.name;
    }
}

TEST_F(TestOperations, StartAttemptRetriesEachFlagOnceAndPassesOtherFailuresOn)
{
    // Listening, then band scale, then a third complaint: two retries of its
    // own, and the third answer reaches the caller.
    server.enqueue(Answer::graphqlError(missing("listeningStartedAt", "AttemptSession")));
    server.enqueue(Answer::graphqlError(missing("bandScale", "AttemptSession")));
    // Band scale is already off when this complaint arrives, so there is nothing left to drop.
    // Retrying regardless could go on without end.
    server.enqueue(Answer::graphqlError(missing("bandScale", "AttemptSession")));
    failureOf<GraphqlException>(api->startAttempt(u"t1"_s));
    ASSERT_EQ(server.requests().size(), 3);
    // The requests go from all three features, to without listening, to without band scale as
    // well. Question times were not complained about and remain.
    EXPECT_EQ(sentDocument(2), startDocument(true, false, false));
    EXPECT_TRUE(api->analysisOn());

    // A business error, an ended session naming a field, and a complaint
    // without the schema phrase are no older backend: one request each.
    const auto fresh = freshApi();
    server.clearRequests();
    server.enqueue(Answer::businessError(u"Attempt does not exist"_s, u"Quorvel_tutorStartAttempt"_s));
    server.enqueue(expired(missing("questionTimes", "AttemptSession")));
    server.enqueue(Answer::graphqlError(u"bandScale is not allowed for this test"_s));
    failureOf<GraphqlException>(fresh->startAttempt(u"t1"_s));
    failureOf<SessionExpiredException>(fresh->startAttempt(u"t1"_s));
    failureOf<GraphqlException>(fresh->startAttempt(u"t1"_s));
    EXPECT_EQ(server.requests().size(), 3);
    // None of the three failures may switch a feature off, or a passing error would cost the
    // student that feature for as long as the facade lives.
    EXPECT_TRUE(fresh->analysisOn());
    EXPECT_TRUE(fresh->bandScaleOn());
    EXPECT_TRUE(fresh->listeningOn());
}

// The form depends on what there is to save: times bring in the longer document, answers alone use
// the shorter one, and nothing at all sends no request.
TEST_F(TestOperations, SaveAnswersChoosesItsForm)
{
    // q2 stands before q1 on purpose of the check: the expected array keeps the given order and is
    // not sorted by question id.
    const QuestionTimes times{{u"q2"_s, 5}, {u"q1"_s, 12}};
    const QJsonArray answerJson{kAnswer.toJson()};
    const QJsonArray timeJson{QJsonObject{{u"questionId"_s, u"q2"_s}, {u"seconds"_s, 5}},
        QJsonObject{{u"questionId"_s, u"q1"_s}, {u"seconds"_s, 12}}};

    // Answers and times together; answers alone; times alone; neither.
    server.setHandler([](const FixtureServer::Request &) { return Answer::data({}); });
    // The handler answers with empty data, without the root field of the mutation, and the save
    // still succeeds, so it does not depend on the value returned.
    qvtest::awaitTask(api->saveAnswers(u"a1"_s, {kAnswer}, times));
    qvtest::awaitTask(api->saveAnswers(u"a1"_s, {kAnswer}, {}));
    qvtest::awaitTask(api->saveAnswers(u"a1"_s, {}, times));
    qvtest::awaitTask(api->saveAnswers(u"a1"_s, {}, {}));
    // Four calls but three requests, because the save with neither answers nor times returns
    // without asking the server.
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(sentDocument(0), kSaveWithTimes);
    EXPECT_EQ(sentVariables(0),
        QJsonObject({{u"attemptId"_s, u"a1"_s}, {u"answers"_s, answerJson}, {u"times"_s, timeJson}}));
    EXPECT_EQ(sentDocument(1), kSaveAnswersOnly);
    // The times key is absent rather than null, since this document does not declare the variable.
    EXPECT_EQ(sentVariables(1), QJsonObject({{u"attemptId"_s, u"a1"_s}, {u"answers"_s, answerJson}}));
    EXPECT_EQ(sentDocument(2), kSaveWithTimes);
    // Times alone still send answers as an empty array, as the non-null type demands.
    EXPECT_EQ(sentVariables(2),
        QJsonObject({{u"attemptId"_s, u"a1"_s}, {u"answers"_s, QJsonArray()}, {u"times"_s, timeJson}}));

    // A business error passes through and the times stay.
    server.clearRequests();
    // The handler is still set, but a queued answer comes first, so this call gets the error.
    server.enqueue(Answer::businessError(u"The attempt does not exist"_s, u"Quorvel_tutorSaveAnswers"_s));
    failureOf<GraphqlException>(api->saveAnswers(u"a1"_s, {kAnswer}, times));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(api->analysisOn());
}

// Times are extra data: a backend that rejects them must not make the save fail or cost the
// student any answers. The rejection switches analysis off for the facade.
TEST_F(TestOperations, SaveAnswersDropsTimesOnABackendWithoutThem)
{
    const QuestionTimes times{{u"q1"_s, 12}};
    server.setHandler([](const FixtureServer::Request &) { return Answer::data({}); });

    // Only times to save: after the rejection nothing else goes out.
    server.enqueue(Answer::graphqlError(u"Unknown type \"QuestionTimeInput\"."_s));
    // The call completes normally although its one request was rejected, and the times are
    // dropped. An unknown input type counts as missing support just as an unknown field does.
    qvtest::awaitTask(api->saveAnswers(u"a1"_s, {}, times));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(api->analysisOn());

    // From then on answers go alone, and times alone are not sent at all.
    qvtest::awaitTask(api->saveAnswers(u"a1"_s, {kAnswer}, times));
    // With analysis off and no answers there is nothing to send, so the total stays at 2: the
    // rejected request and the answers from the call before.
    qvtest::awaitTask(api->saveAnswers(u"a1"_s, {}, times));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(1), kSaveAnswersOnly);

    // With answers, the rejected times form is followed by the answers.
    const auto fresh = freshApi();
    server.clearRequests();
    server.enqueue(Answer::graphqlError(u"Unknown argument \"times\" on field \"Quorvel_tutorSaveAnswers\"."
                                        u" The argument does not exist."_s));
    // One call, two requests: the full form is refused, then the answers are sent again on their
    // own, so they are saved within the same call.
    qvtest::awaitTask(fresh->saveAnswers(u"a1"_s, {kAnswer}, times));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(0), kSaveWithTimes);
    EXPECT_EQ(sentDocument(1), kSaveAnswersOnly);
    EXPECT_FALSE(fresh->analysisOn());

    // The start and the result of that facade go without times as well.
    server.clearRequests();
    server.enqueue(rootAnswer(u"Quorvel_tutorStartAttempt"_s, session()));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyResult"_s, result()));
    qvtest::awaitTask(fresh->startAttempt(u"t1"_s));
    qvtest::awaitTask(fresh->myResult(u"a1"_s));
    ASSERT_EQ(server.requests().size(), 2);
    // Start, save and result share the analysis flag. The rejection during the save is why
    // questionTimes is missing here, while band scale and listening are still requested.
    EXPECT_EQ(sentDocument(0), startDocument(false, true, true));
    // The same flag removes timeSpentSeconds and answerChanges from the result, and band stays.
    EXPECT_EQ(sentDocument(1), resultDocument(true, false));
}

// The same learning as for the start, with the two optional parts of the result. The full document
// goes first, the reduced one follows, and the flag stays off.
TEST_F(TestOperations, ResultLearnsWhatTheBackendLacks)
{
    const struct
    {
        const char *name;
        QString error;
        // The expected flags after the rejection, in the parameter order of resultDocument and not
        // that of startDocument, where analysis comes first.
        bool band, analysis;
    } cases[] = {
        {"band", missing("band", "AttemptResult"), false, true},
        {"question times", missing("timeSpentSeconds", "QuestionResult"), true, false},
    };
    for (const auto &c : cases) {
        server.clearRequests();
        // A new facade for each case, because the first one would keep band switched off.
        const auto fresh = freshApi();
        server.enqueue(Answer::graphqlError(c.error));
        server.enqueue(rootAnswer(u"Quorvel_tutorMyResult"_s, result()));
        EXPECT_EQ(qvtest::awaitTask(fresh->myResult(u"a1"_s)).score, 7) << c.name;
        ASSERT_EQ(server.requests().size(), 2) << c.name;
        EXPECT_EQ(sentDocument(0), resultDocument(true, true)) << c.name;
        EXPECT_EQ(sentDocument(1), resultDocument(c.band, c.analysis)) << c.name;
        EXPECT_EQ(sentVariables(1), QJsonObject({{u"attemptId"_s, u"a1"_s}})) << c.name;
        EXPECT_EQ(fresh->bandOn(), c.band) << c.name;
        EXPECT_EQ(fresh->analysisOn(), c.analysis) << c.name;
    }
}

// These three queries have no reduced form. If the backend lacks the root field, the result is
// nullopt after a single request, which differs from progress that exists but is empty.
TEST_F(TestOperations, AnalysisAndProgressAreNoneOnABackendWithout)
{
    const QString progress = u"Quorvel_tutorMyTestProgress"_s;
    server.enqueue(Answer::graphqlError(missing("Quorvel_tutorMyAttemptAnalysis", "Query")));
    server.enqueue(Answer::graphqlError(missing("Quorvel_tutorMyTestProgress", "Query")));
    server.enqueue(Answer::graphqlError(missing("Quorvel_tutorMyIeltsProgress", "Query")));
    EXPECT_EQ(qvtest::awaitTask(api->myAttemptAnalysis(u"a1"_s)), std::nullopt);
    EXPECT_EQ(qvtest::awaitTask(api->myTestProgress()), std::nullopt);
    EXPECT_EQ(qvtest::awaitTask(api->myIeltsProgress()), std::nullopt);
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(sentVariables(0), QJsonObject({{u"attemptId"_s, u"a1"_s}}));
    // The document is long, so its beginning and its end are checked and the part between them is
    // left open. A change in that middle part would not fail this test.
    EXPECT_TRUE(sentDocument(0).startsWith(
        u"query ($attemptId: String!) { Quorvel_tutorMyAttemptAnalysis(attemptId: $attemptId) {"
        u" attemptId score maxScore scorePercent accuracy questionCount attemptedCount timeTakenSeconds"
        u" timeLimitSeconds standing { rank of percentile averageScore topperScore averageTimeSeconds }"
        u" subjects { nodeId title path questionCount attempted correct accuracy scorePercent strength"
        u" courseLinks { courseId courseTitle subjectId subjectTitle unitId unitTitle } }"_s));
    EXPECT_TRUE(sentDocument(0).endsWith(
        u" difficulties { difficulty questionCount correct scorePercent strength } timeRecorded"
        u" changedAnswerCount slowestQuestions { questionId number text isAnswered isCorrect seconds"
        u" answerChanges } } }"_s));
    EXPECT_EQ(sentDocument(2), u"{ Quorvel_tutorMyIeltsProgress { "_s + kIelts + u" } }"_s);

    // Present but null is a broken answer; a business error passes through.
    server.enqueue(rootAnswer(progress, QJsonValue::Null));
    // This facade was told above that the field is missing and still asks again, so the absence is
    // not remembered. Null from a backend that has the field is a failure, not nullopt.
    failureOf<ModelReadException>(api->myTestProgress());
    server.enqueue(Answer::businessError(u"Attempt does not exist"_s, u"Quorvel_tutorMyAttemptAnalysis"_s));
    failureOf<GraphqlException>(api->myAttemptAnalysis(u"a1"_s));

    // One field is enough for the progress to be read; the rest of the selection may be absent.
    server.enqueue(rootAnswer(progress, QJsonObject{{u"testsTaken"_s, 3}}));
    const std::optional<TestProgress> read = qvtest::awaitTask(api->myTestProgress());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->testsTaken, 3);
}

// Two steps down: a missing materialId leads to the short form, a missing root field to an empty
// list. Which type the error names, LiveTestInvite or Query, makes the difference.
TEST_F(TestOperations, LiveTestNowFallsBackToTheShortFormThenToNothing)
{
    const QString root = u"Quorvel_tutorMyLiveTestNow"_s;
    // Common to both forms; the full one appends materialId at the end.
    const QString shortFields = u"sessionId title status questionCount secondsPerQuestion"_s;
    const QJsonArray invites{QJsonObject{{u"sessionId"_s, u"s1"_s}, {u"title"_s, u"Quiz"_s}}};

    server.enqueue(Answer::graphqlError(missing("materialId", "LiveTestInvite")));
    server.enqueue(rootAnswer(root, invites));
    const QList<LiveTestInvite> found = qvtest::awaitTask(api->myLiveTestNow());
    ASSERT_EQ(found.size(), 1);
    // The short form does not ask for the material, so the invite is read with none.
    EXPECT_EQ(found[0].materialId, std::nullopt);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(0), u"{ Quorvel_tutorMyLiveTestNow { "_s + shortFields + u" materialId } }"_s);
    EXPECT_EQ(sentDocument(1), u"{ Quorvel_tutorMyLiveTestNow { "_s + shortFields + u" } }"_s);

    // Not remembered; a backend without the field costs one request; null
    // is no invite.
    server.clearRequests();
    // Four answers for three calls. The first call uses one rejection, the second the null, and
    // the third two rejections, one for the full and one for the short form.
    server.enqueue(Answer::graphqlError(missing("Quorvel_tutorMyLiveTestNow", "Query")));
    server.enqueue(rootAnswer(root, QJsonValue::Null));
    server.enqueue(Answer::graphqlError(missing("materialId", "LiveTestInvite")));
    server.enqueue(Answer::graphqlError(missing("Quorvel_tutorMyLiveTestNow", "Query")));
    EXPECT_TRUE(qvtest::awaitTask(api->myLiveTestNow()).isEmpty());
    EXPECT_TRUE(qvtest::awaitTask(api->myLiveTestNow()).isEmpty());
    EXPECT_TRUE(qvtest::awaitTask(api->myLiveTestNow()).isEmpty());
    // 1 + 1 + 2 requests, which puts the third call's first attempt at index 2.
    ASSERT_EQ(server.requests().size(), 4);
    EXPECT_TRUE(sentDocument(0).contains(u"materialId"_s));
    // Although the full form was rejected before the requests were cleared, the third call starts
    // with it again.
    EXPECT_TRUE(sentDocument(2).contains(u"materialId"_s));
}

} // namespace
