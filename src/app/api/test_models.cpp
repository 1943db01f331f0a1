/*
 * Turns the backend's JSON about tests, attempts and results into plain value structs, and one
 * answer back into JSON for sending. Each fromJson picks its keys through the read helpers and
 * hands nested lists to recordList with the nested type: a course holds series and loose tests, a
 * session holds questions and saved answers, a result holds reviewed questions with their options
 * and blanks. Some keys are read and their value dropped, which leaves only the reader's own check
 * of them. Scores, counts and verdicts are taken as sent and not recomputed from the nested
 * records.
 */
#include "api/test_models.h"

#include "api/model_reading.h"

#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// 5.0 as "5", 2.5 as "2.5": whole bounds without decimals, others in the
// shortest form that reads back the same.
QString boundText(double value)
{
    // The size limit keeps the cast to qint64 within range, where a larger double would make it
    // undefined. 5.0 equals its truncation and gives "5"; 2.5 truncates to 2 and falls through.
    // Infinity and NaN fail this test as well.
    if (std::trunc(value) == value && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    // QString::number ignores the locale, so the decimal separator is a point in every language.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

// Takes the present moment from the caller, so one reading of the clock can serve a whole list of
// tests.
bool MyTest::closingSoon(const QDateTime &now) const
{
    // A test without an end cannot be about to close.
    if (!windowEndAt)
        return false;
    // Positive while the end lies ahead, zero at the end itself, negative once it has passed.
    const qint64 left = now.msecsTo(*windowEndAt);
    // The limit is 86,400,000 ms. An end exactly 24 hours away still counts, one millisecond more
    // does not, and a window ending right now is already out.
    return left > 0 && left <= 24LL * 60 * 60 * 1000;
}

// Only testId goes through requiredText; the other keys use readers that take a fallback or give
// an optional. The fallbacks for mode and attemptsAllowed repeat the member initialisers in the
// header, so change both places together.
MyTest MyTest::fromJson(const QJsonObject &json)
{
    MyTest test;
    test.testId = read::requiredText(json, u"testId");
    test.title = read::text(json, u"title");
    test.description = read::optText(json, u"description");
    test.mode = read::text(json, u"mode", u"SELF_PACED"_s);
    test.questionCount = read::count(json, u"questionCount");
    test.totalMarks = read::amount(json, u"totalMarks");
    test.timeLimitMinutes = read::optCount(json, u"timeLimitMinutes");
    test.windowStartAt = read::moment(json, u"windowStartAt");
    test.windowEndAt = read::moment(json, u"windowEndAt");
    test.attemptsAllowed = read::count(json, u"attemptsAllowed", 1);
    test.attemptsUsed = read::count(json, u"attemptsUsed");
    // Stays optional because its presence alone is what inProgress() reports.
    test.inProgressAttemptId = read::optText(json, u"inProgressAttemptId");
    test.canStart = read::flag(json, u"canStart");
    test.blocked = read::optText(json, u"blocked");
    test.latestAttemptId = read::optText(json, u"latestAttemptId");
    return test;
}

// Reads an attempt without its questions. The fallbacks for attemptNumber and state match the
// member initialisers; with "SUBMITTED" as the fallback state, submitted() is then true.
AttemptSummary AttemptSummary::fromJson(const QJsonObject &json)
{
    AttemptSummary summary;
    summary.attemptId = read::requiredText(json, u"attemptId");
    // Checked only: the struct has no member for the test's id.
    read::requiredText(json, u"testId");
    summary.testTitle = read::text(json, u"testTitle");
    summary.attemptNumber = read::count(json, u"attemptNumber", 1);
    summary.state = read::text(json, u"state", u"SUBMITTED"_s);
    // The member is a plain QDateTime with no way to say "unknown", so the present moment serves
    // as the fallback. submittedAt is optional and needs none.
    summary.startedAt = read::moment(json, u"startedAt", QDateTime::currentDateTime());
    summary.submittedAt = read::moment(json, u"submittedAt");
    // Kept optional so that an attempt without a score stays distinct from one that scored 0;
    // maxScore makes no such distinction.
    summary.score = read::amountOrNone(json, u"score");
    summary.maxScore = read::amount(json, u"maxScore");
    summary.resultVisible = read::flag(json, u"resultVisible");
    return summary;
}

MyTestSeries MyTestSeries::fromJson(const QJsonObject &json)
{
    MyTestSeries series;
    series.id = read::requiredText(json, u"id");
    series.title = read::text(json, u"title");
    series.description = read::optText(json, u"description");
    series.type = read::text(json, u"type", u"CUSTOM"_s);
    series.attempted = read::count(json, u"attempted");
    series.total = read::count(json, u"total");
    // Each element goes through MyTest::fromJson, the same reading as for the tests outside a
    // series.
    series.tests = read::recordList<MyTest>(json, u"tests");
    return series;
}

MyCourseTests MyCourseTests::fromJson(const QJsonObject &json)
{
    // Checked before anything else is read; the id itself is not kept.
    read::requiredText(json, u"courseId");
    MyCourseTests tests;
    tests.courseTitle = read::text(json, u"courseTitle");
    tests.series = read::recordList<MyTestSeries>(json, u"series");
    tests.others = read::recordList<MyTest>(json, u"others");
    return tests;
}

QuestionOption QuestionOption::fromJson(const QJsonObject &json)
{
    // The values fill the members by position. Both are QString, so swapping the members in the
    // header would still compile and silently exchange id and text.
    return QuestionOption{read::requiredText(json, u"id"), read::text(json, u"text")};
}

// The type text is stored as it came; isFillBlank, isNumeric and isMulti compare it later, so for
// a type unknown to them all three are false.
AttemptQuestion AttemptQuestion::fromJson(const QJsonObject &json)
{
    AttemptQuestion question;
    question.id = read::requiredText(json, u"id");
    question.type = read::text(json, u"type", u"MCQ_SINGLE"_s);
    question.text = read::text(json, u"text");
    question.options = read::recordList<QuestionOption>(json, u"options");
    question.marks = read::amount(json, u"marks");
    question.blankCount = read::count(json, u"blankCount");
    question.passageId = read::optText(json, u"passageId");
    question.passage = read::optText(json, u"passage");
    return question;
}

// Only the question's id is required. The choice, number and text members sit side by side, and
// nothing here checks which of them suits the question's type.
SavedAnswer SavedAnswer::fromJson(const QJsonObject &json)
{
    SavedAnswer answer;
    answer.questionId = read::requiredText(json, u"questionId");
    answer.selectedOptionIds = read::textList(json, u"selectedOptionIds");
    answer.numericValue = read::amountOrNone(json, u"numericValue");
    answer.textAnswers = read::textList(json, u"textAnswers");
    return answer;
}

// Walks the list from the front, and fromJson keeps one entry per question, so the first match is
// the only one. A recorded 0 comes back as 0, while an unrecorded question gives nullopt.
std::optional<qint64> AttemptSession::secondsFor(const QString &questionId) const
{
    for (const auto &[id, seconds] : questionTimes) {
        if (id == questionId)
            return seconds;
    }
    return std::nullopt;
}

AttemptSession AttemptSession::fromJson(const QJsonObject &json)
{
    AttemptSession session;
    session.attemptId = read::requiredText(json, u"attemptId");
    // The results of this read and of those for "instructions" and "startedAt" are dropped, since
    // the session has no members for them.
    read::requiredText(json, u"testId");
    session.title = read::text(json, u"title");
    read::optText(json, u"instructions");
    read::moment(json, u"startedAt");
    session.deadlineAt = read::moment(json, u"deadlineAt");
    session.questions = read::recordList<AttemptQuestion>(json, u"questions");
    session.answers = read::recordList<SavedAnswer>(json, u"answers");

    // An absent or null value leaves the list empty. Anything else that is not an array is
    // reported as a failure, because toArray() would quietly turn it into an empty list.
    const QJsonValue times = json.value(u"questionTimes");
    if (!times.isNull() && !times.isUndefined()) {
        if (!times.isArray())
            read::fail(u"questionTimes", "a list");
        const QJsonArray items = times.toArray();
        for (const QJsonValue &item : items) {
            const QJsonObject entry = item.toObject();
            // A single unusable item is skipped, and the items after it are still read.
            if (!item.isObject() || !entry.value(u"questionId").isString())
                continue;
            const QString id = entry.value(u"questionId").toString();
            const qint64 seconds = read::count(entry, u"seconds");
            // Looks for an earlier entry of the same question so that ids stay unique. A repeat
            // overwrites the seconds but keeps the first position: q1 30, q2 10, q1 45 ends as q1
            // 45, q2 10.
            auto known = std::find_if(session.questionTimes.begin(), session.questionTimes.end(),
                [&id](const auto &time) { return time.first == id; });
            if (known != session.questionTimes.end())
                known->second = seconds;
            else
                session.questionTimes.append({id, seconds});
        }
    }

    session.bandScale = read::optText(json, u"bandScale");
    session.listeningAudioUrl = read::optText(json, u"listeningAudioUrl");
    session.listeningStartedAt = read::moment(json, u"listeningStartedAt");
    return session;
}

QJsonObject AnswerInput::toJson() const
{
    // These three keys go out with every answer, so an answer with no option chosen carries an
    // empty list instead of lacking the key.
    QJsonObject json{
        {u"questionId"_s, questionId},
        {u"selectedOptionIds"_s, QJsonArray::fromStringList(selectedOptionIds)},
        {u"numericValue"_s, numericValue ? QJsonValue(*numericValue) : QJsonValue(QJsonValue::Null)},
    };
    if (!textAnswers.isEmpty())
        json.insert(u"textAnswers"_s, QJsonArray::fromStringList(textAnswers));
    return json;
}

// Collects up to two parts and lets join place the separator, so it appears only between two
// present parts. Accepted "5" and "five" with bounds 4.5 and 5.0 give "5 / five · 4.5 – 5".
QString QuestionBlank::label() const
{
    QStringList parts;
    if (!accepted.isEmpty())
        parts.append(accepted.join(u" / "_s));
    // A single known bound adds nothing to the text.
    if (min && max)
        parts.append(boundText(*min) + u" – "_s + boundText(*max));
    // With no accepted answers and no full range this is an empty string.
    return parts.join(u" · "_s);
}

QuestionBlank QuestionBlank::fromJson(const QJsonObject &json)
{
    QuestionBlank blank;
    blank.accepted = read::textList(json, u"accepted");
    blank.min = read::amountOrNone(json, u"min");
    blank.max = read::amountOrNone(json, u"max");
    return blank;
}

// Reads the question, the student's answer and the expected answer together. isCorrect and
// isAnswered come from the server and are not derived from comparing the two answers.
QuestionResult QuestionResult::fromJson(const QJsonObject &json)
{
    read::requiredText(json, u"questionId");
    QuestionResult result;
    result.type = read::text(json, u"type", u"MCQ_SINGLE"_s);
    result.text = read::text(json, u"text");
    result.options = read::recordList<QuestionOption>(json, u"options");
    result.selectedOptionIds = read::textList(json, u"selectedOptionIds");
    // Optional here and for correctValue, so that 0 remains a real answer.
    result.numericValue = read::amountOrNone(json, u"numericValue");
    result.correctOptionIds = read::textList(json, u"correctOptionIds");
    result.correctValue = read::amountOrNone(json, u"correctValue");
    result.explanation = read::optText(json, u"explanation");
    result.isCorrect = read::flag(json, u"isCorrect");
    result.isAnswered = read::flag(json, u"isAnswered");
    result.marksAwarded = read::amount(json, u"marksAwarded");
    result.textAnswers = read::textList(json, u"textAnswers");
    result.blanks = read::recordList<QuestionBlank>(json, u"blanks");
    read::optText(json, u"passageId");
    result.passage = read::optText(json, u"passage");
    // An unknown time stays none, whereas answerChanges is a plain count.
    result.timeSpentSeconds = read::optCount(json, u"timeSpentSeconds");
    result.answerChanges = read::count(json, u"answerChanges");
    return result;
}

// Both ids are checked and then dropped, as the result has no members for them.
AttemptResult AttemptResult::fromJson(const QJsonObject &json)
{
    read::requiredText(json, u"attemptId");
    read::requiredText(json, u"testId");
    AttemptResult result;
    result.testTitle = read::text(json, u"testTitle");
    result.score = read::amount(json, u"score");
    result.maxScore = read::amount(json, u"maxScore");
    result.correctCount = read::count(json, u"correctCount");
    result.wrongCount = read::count(json, u"wrongCount");
    result.unansweredCount = read::count(json, u"unansweredCount");
    // Three-way: true, false, or none. Reading it as a plain flag would show a test without a pass
    // mark as failed.
    result.passed = read::optFlag(json, u"passed");
    read::moment(json, u"submittedAt");
    result.questions = read::recordList<QuestionResult>(json, u"questions");
    // Goes through a different reader than score and maxScore; the two are not interchangeable.
    result.band = read::optStrictAmount(json, u"band");
    result.bandScale = read::optText(json, u"bandScale");
    return result;
}

} // namespace qv
