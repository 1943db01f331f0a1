// Tests, attempts, results, analysis, progress and IELTS.
#include "api/api_logging.h"
#include "api/json_values.h"
#include "api/model_reading.h"
#include "api/study_api.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Shared by myTests and by both lists of myCourseTests, so a test carries the same keys wherever
// it is read.
const QString kTestFields
    = u"testId title description mode questionCount totalMarks timeLimitMinutes windowStartAt"
      u" windowEndAt attemptsAllowed attemptsUsed inProgressAttemptId canStart blocked"
      u" latestAttemptId"_s;
const QString kAttemptFields = u"attemptId testId testTitle attemptNumber state startedAt submittedAt score"
                               u" maxScore resultVisible"_s;
// Serves subjects, topics and weakTopics of the analysis and weakTopics of the progress. The
// progress subjects spell out a shorter list of their own.
const QString kTopicFields
    = u"nodeId title path questionCount attempted correct accuracy scorePercent strength"
      u" courseLinks { courseId courseTitle subjectId subjectTitle unitId unitTitle }"_s;
const QString kIeltsFields
    = u"targetBand examDate overallBand modules { module latest best points { at band title } }"_s;

// Each flag adds a group of fields that a backend may lack. With (false, true, false) the result
// has the basic fields, bandScale, questions and answers, but neither the listening fields nor
// questionTimes. Three bools in a row are easily swapped without the compiler noticing, so keep
// the order analysis, band, listening.
QString sessionFields(bool analysis, bool bandScale, bool listening)
{
    QString fields = u"  attemptId testId title instructions startedAt deadlineAt"_s;
    // The space at the start of each added piece keeps the names apart; without it deadlineAt and
    // bandScale would run together into one unknown field.
    if (bandScale)
        fields += u" bandScale"_s;
    if (listening)
        fields += u" listeningAudioUrl listeningStartedAt"_s;
    fields += u"\nquestions { id type text marks blankCount passageId passage options { id text } }"
              u"\nanswers { questionId selectedOptionIds numericValue textAnswers }"_s;
    if (analysis)
        fields += u" questionTimes { questionId seconds }"_s;
    return fields;
}

// What a backend without question times names: the session and result
// fields, and the argument, variable and type that carry times when saving.
// The attempt documents may also lack the band and listening fields, each
// with a flag of its own, so the names tell them apart.
SchemaGap analysisGap()
{
    return SchemaGap{SchemaGap::Phrases::NotInSchema,
        {u"questionTimes"_s, u"timeSpentSeconds"_s, u"answerChanges"_s, u"times"_s, u"QuestionTimeInput"_s}};
}

} // namespace

// The attempt has to build its document when it runs: one fixed beforehand would still ask for
// question times after m_analysisOn has turned false. This is no coroutine and holds no
// shared_from_this; its callers hold one while they wait.
QCoro::Task<QJsonObject> StudyApi::analysisQuery(Attempt attempt)
{
    return rememberedRetry(m_analysisOn, analysisGap(), std::move(attempt));
}

// Nothing here catches an exception of the query, so a failure is not passed off as an empty list,
// whereas myLiveTestNow does return an empty list for some schema gaps.
QCoro::Task<QList<MyTest>> StudyApi::myTests()
{
    const auto keep = shared_from_this();
    const QJsonObject data
        = co_await m_graphql.query(u"{ Quorvel_tutorMyTests { "_s + kTestFields + u" } }"_s);
    const QString root = u"Quorvel_tutorMyTests"_s;
    co_return read::strictRecordList<MyTest>(QJsonValue(read::rootList(data, root)), root);
}

QCoro::Task<QList<AttemptSummary>> StudyApi::myAttempts()
{
    const auto keep = shared_from_this();
    const QJsonObject data
        = co_await m_graphql.query(u"{ Quorvel_tutorMyAttempts { "_s + kAttemptFields + u" } }"_s);
    const QString root = u"Quorvel_tutorMyAttempts"_s;
    co_return read::strictRecordList<AttemptSummary>(QJsonValue(read::rootList(data, root)), root);
}

QCoro::Task<MyCourseTests> StudyApi::myCourseTests(QString courseId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"courseId"_s, courseId}};
    // The same test fields are asked for twice: for the tests inside each series and for those
    // listed under others.
    const QJsonObject data = co_await m_graphql.query(
        u"query ($courseId: String!) { Quorvel_tutorMyCourseTests(courseId: $courseId) { courseId courseTitle"
        u" series { id title description type attempted total tests { "_s
            + kTestFields + u" } } others { "_s + kTestFields + u" } } }"_s,
        variables);
    co_return MyCourseTests::fromJson(read::rootObject(data, u"Quorvel_tutorMyCourseTests"));
}

// Handles three groups of fields that may be missing. analysisQuery looks after the question
// times, and the loop around it drops the listening fields or bandScale, one per pass. If both are
// refused, the first pass clears m_listeningOn, the second m_bandScaleOn, and the third runs with
// retries at 2. The flags are members, so later attempts start with the shorter document.
QCoro::Task<AttemptSession> StudyApi::startAttempt(QString testId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"testId"_s, testId}};
    // Reads the three flags at the time of the call, so a pass after a cleared flag gets a
    // document without those fields.
    const auto build = [this, variables] {
        return Request{u"mutation ($testId: String!) { Quorvel_tutorStartAttempt(testId: $testId) {\n"_s
                + sessionFields(m_analysisOn, m_bandScaleOn, m_listeningOn) + u"\n} }"_s,
            variables};
    };
    const SchemaGap listeningGap{
        SchemaGap::Phrases::NotInSchema, {u"listeningAudioUrl"_s, u"listeningStartedAt"_s}};
    const SchemaGap bandScaleGap{SchemaGap::Phrases::NotInSchema, {u"bandScale"_s}};
    // At most two retries of its own: one per flag.
    for (int retries = 0;; ++retries) {
        // Chosen in the handler and applied after it. A pass that gets past the handler has set
        // it, because the other paths return or throw, so the write through it below has a target.
        bool *cleared = nullptr;
        try {
            const QJsonObject data = co_await analysisQuery(sending(build));
            co_return AttemptSession::fromJson(read::rootObject(data, u"Quorvel_tutorStartAttempt"));
        } catch (const GraphqlException &error) {
            if (retries >= 2)
                throw;
            // The flag is tested as well as the error: if the fields were already left out,
            // dropping them again could not help and the error goes to the caller. Listening is
            // tested first, so an error that names both groups clears that flag and leaves
            // bandScale for the next pass.
            if (m_listeningOn && lacks(error, listeningGap))
                cleared = &m_listeningOn;
            else if (m_bandScaleOn && lacks(error, bandScaleGap))
                cleared = &m_bandScaleOn;
            else
                throw;
        }
        *cleared = false;
        qCInfo(lcApi) << "Older backend: starting the attempt again with fewer session fields";
    }
}

// Sends times and answers together when there are times and m_analysisOn still holds, and
// otherwise the answers alone. Times with no answers are still worth a request, with an empty
// answer list. When the backend turns out not to know times, they are dropped and only the answers
// are sent.
QCoro::Task<void> StudyApi::saveAnswers(QString attemptId, QList<AnswerInput> answers, QuestionTimes times)
{
    const auto keep = shared_from_this();
    QJsonArray answerList;
    for (const AnswerInput &answer : answers)
        answerList.append(answer.toJson());

    if (!times.isEmpty() && m_analysisOn) {
        QJsonArray timeList;
        for (const auto &[questionId, seconds] : times)
            timeList.append(QJsonObject{{u"questionId"_s, questionId}, {u"seconds"_s, seconds}});
        const QJsonObject variables{
            {u"attemptId"_s, attemptId}, {u"answers"_s, answerList}, {u"times"_s, timeList}};
        try {
            co_await m_graphql.query(
                u"mutation ($attemptId: String!, $answers: [AnswerInput!]!, $times: [QuestionTimeInput!]) {"
                u" Quorvel_tutorSaveAnswers(attemptId: $attemptId, answers: $answers, times: $times) }"_s,
                variables);
            // Without this return the answers would be sent a second time below.
            co_return;
        } catch (const GraphqlException &error) {
            // Only a schema mismatch leads on to the plain mutation. GraphQL checks a document
            // before running it, so a refused one has saved nothing and sending the answers again
            // does not repeat work. Other errors go to the caller.
            if (!lacks(error, analysisGap()))
                throw;
        }
        // Done after the handler, since C++ allows no co_await inside a catch block and the second
        // request must follow. The flag is shared: startAttempt and myResult also stop asking for
        // times from now on.
        m_analysisOn = false;
        qCInfo(lcApi) << "Older backend without question times - saving answers only";
    }
    // Reached with no answers when there was nothing to save at all, or when there were just times
    // that could not be sent.
    if (answers.isEmpty())
        co_return;
    const QJsonObject variables{{u"attemptId"_s, attemptId}, {u"answers"_s, answerList}};
    co_await m_graphql.query(u"mutation ($attemptId: String!, $answers: [AnswerInput!]!) {"
                             u" Quorvel_tutorSaveAnswers(attemptId: $attemptId, answers: $answers) }"_s,
        variables);
}

// Answers with the summary of the attempt, in the same fields as a row of myAttempts; the
// question-by-question outcome comes from myResult.
QCoro::Task<AttemptSummary> StudyApi::submitAttempt(QString attemptId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"attemptId"_s, attemptId}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($attemptId: String!) { Quorvel_tutorSubmitAttempt(attemptId: $attemptId) { "_s
            + kAttemptFields + u" } }"_s,
        variables);
    co_return AttemptSummary::fromJson(read::rootObject(data, u"Quorvel_tutorSubmitAttempt"));
}

QCoro::Task<QDateTime> StudyApi::startListening(QString attemptId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"attemptId"_s, attemptId}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($attemptId: String!) { Quorvel_tutorStartListening(attemptId: $attemptId) }"_s,
        variables);
    const QString root = u"Quorvel_tutorStartListening"_s;
    // The root field is itself a text and not an object, so it is read straight from data.
    const std::optional<QDateTime> started = parseIsoDateTime(read::requiredText(data, root));
    // The dereference below relies on read::fail not returning.
    if (!started)
        read::fail(root, "a date-time");
    co_return *started;
}

// Two fallbacks are nested: the inner one, analysisQuery, covers the time fields, and the outer
// one covers the band fields through m_bandOn. They are independent, so with m_bandOn false and
// m_analysisOn true the document leaves out band and bandScale but still asks for timeSpentSeconds
// and answerChanges.
QCoro::Task<AttemptResult> StudyApi::myResult(QString attemptId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"attemptId"_s, attemptId}};
    const auto build = [this, variables] {
        return Request{
            u"query ($attemptId: String!) { Quorvel_tutorMyResult(attemptId: $attemptId) {"
            u" attemptId testId testTitle score maxScore correctCount wrongCount unansweredCount passed"
            u" submittedAt"_s
                + (m_bandOn ? u" band bandScale"_s : QString())
                + u" questions { questionId type text options { id text } selectedOptionIds numericValue"
                  u" correctOptionIds correctValue explanation isCorrect isAnswered marksAwarded textAnswers"
                  u" blanks { accepted min max } passageId passage"_s
                + (m_analysisOn ? u" timeSpentSeconds answerChanges"_s : QString()) + u" } } }"_s,
            variables};
    };
    // Hands over a copy of the attempt on each run, because analysisQuery moves its argument away
    // and the outer retry may need the attempt again.
    const Attempt withTimes = [this, attempt = sending(build)] { return analysisQuery(attempt); };
    const SchemaGap bandGap{SchemaGap::Phrases::NotInSchema, {u"band"_s, u"bandScale"_s}};
    const QJsonObject data = co_await rememberedRetry(m_bandOn, bandGap, withTimes);
    co_return AttemptResult::fromJson(read::rootObject(data, u"Quorvel_tutorMyResult"));
}

QCoro::Task<std::optional<AttemptAnalysis>> StudyApi::myAttemptAnalysis(QString attemptId)
{
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyAttemptAnalysis"_s;
    const Request request{
        u"query ($attemptId: String!) { Quorvel_tutorMyAttemptAnalysis(attemptId: $attemptId) {"
        u" attemptId score maxScore scorePercent accuracy questionCount attemptedCount timeTakenSeconds"
        u" timeLimitSeconds standing { rank of percentile averageScore topperScore averageTimeSeconds }"
        u" subjects { "_s
            + kTopicFields + u" } topics { "_s + kTopicFields + u" } weakTopics { "_s + kTopicFields
            + u" } difficulties { difficulty questionCount correct scorePercent strength }"
              u" timeRecorded changedAnswerCount"
              u" slowestQuestions { questionId number text isAnswered isCorrect seconds answerChanges } } }"_s,
        QJsonObject{{u"attemptId"_s, attemptId}}};
    const SchemaGap gap;
    // There is no shorter document to fall back on, so the analysis is either read whole or
    // reported as nullopt.
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    if (!data)
        co_return std::nullopt;
    co_return AttemptAnalysis::fromJson(read::rootObject(*data, root));
}

QCoro::Task<std::optional<TestProgress>> StudyApi::myTestProgress()
{
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyTestProgress"_s;
    // The pieces of text are joined as they stand, so the space after scorePercent is what
    // separates it from strength.
    const Request request{
        u"{ Quorvel_tutorMyTestProgress { testsAssigned testsTaken averageScorePercent averageRank"
        u" averagePercentile trend { attemptId testTitle submittedAt scorePercent rank of percentile"
        u" averageScorePercent topperScorePercent } subjects { title questionCount correct scorePercent "
        u"strength"
        u" points { scorePercent } } weakTopics { "_s
            + kTopicFields + u" } } }"_s,
        QJsonObject()};
    const SchemaGap gap;
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    if (!data)
        co_return std::nullopt;
    co_return TestProgress::fromJson(read::rootObject(*data, root));
}

QCoro::Task<std::optional<IeltsProgress>> StudyApi::myIeltsProgress()
{
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyIeltsProgress"_s;
    const Request request{u"{ Quorvel_tutorMyIeltsProgress { "_s + kIeltsFields + u" } }"_s, QJsonObject()};
    const SchemaGap gap;
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    if (!data)
        co_return std::nullopt;
    co_return IeltsProgress::fromJson(read::rootObject(*data, root));
}

QCoro::Task<IeltsProgress> StudyApi::setMyIeltsTarget(
    std::optional<double> band, std::optional<QString> examDate)
{
    const auto keep = shared_from_this();
    // Both variables are sent even when they hold no value, as GraphQL tells null from a missing
    // variable. A band of 6.5 goes out as 6.5, an empty one as null. Both branches are wrapped in
    // QJsonValue because a plain double beside the enum value Null would make the result a double,
    // turning null into 0.
    const QJsonObject variables{{u"band"_s, band ? QJsonValue(*band) : QJsonValue(QJsonValue::Null)},
        {u"examDate"_s, orNull(examDate)}};
    const QJsonObject data
        = co_await m_graphql.query(u"mutation ($band: Float, $examDate: String) {"
                                   u" Quorvel_setTutorMyIeltsTarget(band: $band, examDate: $examDate) { "_s
                + kIeltsFields + u" } }"_s,
            variables);
    // Here "set" comes before "Tutor" in the root name, unlike the other mutations; the name in
    // the document and this one must match.
    co_return IeltsProgress::fromJson(read::rootObject(data, u"Quorvel_setTutorMyIeltsTarget"));
}

// Asks first with materialId. If that field is missing it asks again without it, and if the root
// field is missing the student simply has no invites. Other errors are thrown on.
QCoro::Task<QList<LiveTestInvite>> StudyApi::myLiveTestNow()
{
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyLiveTestNow"_s;
    const auto document
        = [](const QString &fields) { return u"{ Quorvel_tutorMyLiveTestNow { "_s + fields + u" } }"_s; };
    const QString shortFields = u"sessionId title status questionCount secondsPerQuestion"_s;
    const SchemaGap materialGap{SchemaGap::Phrases::DoesNotExist, {u"materialId"_s}};
    const SchemaGap rootFieldGap;

    std::optional<QJsonObject> data;
    // Carries the decision out of the handler, where a co_await is not allowed.
    bool askShort = false;
    try {
        data = co_await m_graphql.query(document(shortFields + u" materialId"_s));
    } catch (const GraphqlException &error) {
        // Tested before the root field gap, so an error that fits both leads to the shorter
        // question and not to an empty list.
        if (lacks(error, materialGap))
            askShort = true;
        else if (!lacks(error, rootFieldGap))
            throw;
    }
    if (askShort) {
        // This result is kept in no member flag, so the next call tries the full document again.
        qCInfo(lcApi) << "Older backend without live-test material ids - asking again without them";
        const Request shortRequest{document(shortFields), QJsonObject()};
        data = co_await orNone(rootFieldGap, sending(shortRequest));
    }
    // Empty either because the first question met the root field gap or because orNone gave
    // nothing for the short one.
    if (!data)
        co_return QList<LiveTestInvite>{};
    co_return read::strictRecordList<LiveTestInvite>(data->value(root), root);
}

} // namespace qv
