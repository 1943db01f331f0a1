/*
 * Marks a student's attempt against its test and shapes the figures as JSON records for a result
 * page, an analysis and a progress view. Nothing is cached: scoreOf and tallies both run
 * markAnswer again over the test's questions, the first adding up the whole attempt and the second
 * splitting it by subject, topic or difficulty. resultRecord and analysisRecord work on one
 * attempt, while progressRecord feeds a list of attempts through the same helpers. The functions
 * share no state and leave their arguments unchanged, so the caller decides which attempts may be
 * shown and in what order they come.
 */
#include "areas/test_results.h"

#include "areas/test_marking.h"
#include "run/area_records.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace qv::sample {

namespace {

// std::round takes halves away from zero, so 66.666 becomes 666.66, then 667, then 66.7.
double oneDecimal(double value)
{
    return std::round(value * 10) / 10;
}

// A missing key at any step gives an empty object rather than an error, and markAnswer takes an
// empty object as no answer. Unanswered questions therefore need no entry in the attempt.
QJsonObject answerOf(const QJsonObject &attempt, const QString &questionId)
{
    return attempt.value(QStringLiteral("answers")).toObject().value(questionId).toObject();
}

// Right and asked for one group of questions (a subject, topic or level).
struct MarkTally
{
    QString title;
    QJsonArray path;
    // Copied unchanged from the topics given, and left empty for a group they do not list.
    QJsonArray courseLinks;
    qint64 questions = 0;
    qint64 attempted = 0;
    qint64 correct = 0;
    double marks = 0;
    double maxMarks = 0;

    // Negative marks can pull the sum below zero, so it is held at 0 here: -2 of 8 marks reads 0,
    // not -25. AttemptScore::percent has no such floor. The rounding happens before strengthOf
    // sees the figure, so 74.96 counts as 75 and is already strong.
    double scorePercent() const
    {
        return maxMarks > 0 ? oneDecimal(std::max(0.0, marks) * 100 / maxMarks) : 0;
    }

    QJsonObject topicRecord(const QString &nodeId) const
    {
        // Accuracy is taken over the attempted questions and the score over the marks of the whole
        // group. With ten one-mark questions, four attempted, three right and no negative marks,
        // accuracy is 75 and scorePercent 30. Accuracy is null when nothing was attempted, which
        // keeps "not tried" apart from "all wrong".
        return {{QStringLiteral("nodeId"), nodeId}, {QStringLiteral("title"), title},
            {QStringLiteral("path"), path}, {QStringLiteral("questionCount"), questions},
            {QStringLiteral("attempted"), attempted}, {QStringLiteral("correct"), correct},
            {QStringLiteral("accuracy"),
                attempted > 0 ? QJsonValue(oneDecimal(correct * 100.0 / attempted))
                              : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("scorePercent"), scorePercent()},
            {QStringLiteral("strength"), strengthOf(scorePercent())},
            {QStringLiteral("courseLinks"), courseLinks}};
    }
};

// Groups the questions of submitted attempts by `key` ("subject", "topic" or
// "difficulty"), in the order first met.
QList<std::pair<QString, MarkTally>> tallies(
    const QList<std::pair<QJsonObject, QJsonObject>> &attempts, const char *key, const QJsonObject &topics)
{
    // A list keeps the groups in the order first met, which a map sorted by key would lose. The
    // price is a linear search for each question.
    QList<std::pair<QString, MarkTally>> groups;
    for (const auto &[test, attempt] : attempts) {
        for (const QJsonValue &entry : test.value(QStringLiteral("questions")).toArray()) {
            const QJsonObject question = entry.toObject();
            const QString group = question.value(QLatin1String(key)).toString();
            // A question without this key is left out of the grouping, so the groups' counts can
            // add up to less than the test's question count.
            if (group.isEmpty())
                continue;
            auto found
                = std::find_if(groups.begin(), groups.end(), [&](const auto &g) { return g.first == group; });
            if (found == groups.end()) {
                MarkTally tally;
                // The lookup runs for subjects and difficulties too. A group the topics do not
                // list keeps its own key as title, with an empty path and no links.
                const QJsonObject topic = topics.value(group).toObject();
                tally.title = topic.value(QStringLiteral("title")).toString(group);
                tally.path = topic.value(QStringLiteral("path")).toArray();
                tally.courseLinks = topic.value(QStringLiteral("courseLinks")).toArray();
                groups.append({group, tally});
                // Appending can move the list's storage and leaves the old iterator invalid, so it
                // is taken again from the new end.
                found = groups.end() - 1;
            }
            const MarkedAnswer marked = markAnswer(question, answerOf(attempt, idOf(question)));
            MarkTally &tally = found->second;
            ++tally.questions;
            tally.attempted += marked.answered ? 1 : 0;
            tally.correct += marked.correct ? 1 : 0;
            tally.marks += marked.marks;
            // A question without "marks" counts for 1. scoreOf uses the same default, and the two
            // must agree or the group percentages stop matching the attempt's total.
            tally.maxMarks += question.value(QStringLiteral("marks")).toDouble(1);
        }
    }
    return groups;
}

// Gives 0 when either moment is absent or unreadable, as for an attempt that still runs.
qint64 secondsTaken(const QJsonObject &attempt)
{
    const QDateTime started
        = QDateTime::fromString(attempt.value(QStringLiteral("startedAt")).toString(), Qt::ISODate);
    const QDateTime submitted
        = QDateTime::fromString(attempt.value(QStringLiteral("submittedAt")).toString(), Qt::ISODate);
    return started.isValid() && submitted.isValid() ? started.secsTo(submitted) : 0;
}

// Where the score stands among the class's.
QJsonObject standingOf(const QJsonObject &test, double score)
{
    // The cohort's scores are those of the classmates, without the student's own. That is why the
    // sum and the topper start from the student's score and the class size is the list's size plus
    // one.
    const QJsonObject cohort = test.value(QStringLiteral("cohort")).toObject();
    QList<double> others;
    for (const QJsonValue &other : cohort.value(QStringLiteral("scores")).toArray())
        others.append(other.toDouble());
    // Both counts are strict, so equal scores share a rank and do not raise each other's
    // percentile. A score of 30 against 40, 30 and 20 has one above and one below: rank 2 of 4,
    // percentile 33.3 (one of three classmates), average 120 / 4 = 30, topper 40.
    const qint64 above = std::count_if(others.cbegin(), others.cend(), [&](double s) { return s > score; });
    const qint64 below = std::count_if(others.cbegin(), others.cend(), [&](double s) { return s < score; });
    double sum = score;
    double topper = score;
    for (double other : others) {
        sum += other;
        topper = std::max(topper, other);
    }
    // Without classmates the student stands 1 of 1 at percentile 100, and the separate case avoids
    // dividing by zero.
    return {{QStringLiteral("rank"), above + 1}, {QStringLiteral("of"), others.size() + 1},
        {QStringLiteral("percentile"), others.isEmpty() ? 100.0 : oneDecimal(below * 100.0 / others.size())},
        {QStringLiteral("averageScore"), oneDecimal(sum / double(others.size() + 1))},
        {QStringLiteral("topperScore"), topper},
        {QStringLiteral("averageTimeSeconds"), cohort.value(QStringLiteral("averageTimeSeconds")).toInt()}};
}

// The weak list is a filter over the same tallies, so its records are identical to those in the
// full list and keep its order.
QJsonArray topicRecords(const QList<std::pair<QString, MarkTally>> &groups, bool weakOnly)
{
    QJsonArray records;
    for (const auto &[nodeId, tally] : groups) {
        if (!weakOnly || strengthOf(tally.scorePercent()) == QLatin1String("NEEDS_WORK"))
            records.append(tally.topicRecord(nodeId));
    }
    return records;
}

} // namespace

// Each question falls into exactly one of unanswered, correct and wrong, so the three counts add
// up to the number of questions. resultRecord relies on this for the band. The score itself may
// end below zero when wrong answers cost marks.
AttemptScore scoreOf(const QJsonObject &test, const QJsonObject &attempt)
{
    AttemptScore score;
    for (const QJsonValue &entry : test.value(QStringLiteral("questions")).toArray()) {
        const QJsonObject question = entry.toObject();
        const MarkedAnswer marked = markAnswer(question, answerOf(attempt, idOf(question)));
        score.score += marked.marks;
        score.maxScore += question.value(QStringLiteral("marks")).toDouble(1);
        if (!marked.answered)
            ++score.unanswered;
        else if (marked.correct)
            ++score.correct;
        else
            ++score.wrong;
    }
    return score;
}

QJsonObject resultRecord(const QJsonObject &test, const QJsonObject &attempt)
{
    const AttemptScore score = scoreOf(test, attempt);
    QJsonArray questions;
    for (const QJsonValue &entry : test.value(QStringLiteral("questions")).toArray()) {
        const QJsonObject question = entry.toObject();
        const QString id = idOf(question);
        const QJsonObject answer = answerOf(attempt, id);
        const MarkedAnswer marked = markAnswer(question, answer);
        // Kept as a raw value so that a recorded 0 seconds stays 0 while a question without a time
        // becomes null.
        const QJsonValue seconds = attempt.value(QStringLiteral("times")).toObject().value(id);
        // An absent list turns into an empty array through toArray. An absent plain value, such as
        // an explanation, is undefined, and QJsonObject leaves out a key whose value is undefined.
        questions.append(QJsonObject{{QStringLiteral("questionId"), id},
            {QStringLiteral("type"),
                question.value(QStringLiteral("type")).toString(QStringLiteral("MCQ_SINGLE"))},
            {QStringLiteral("text"), question.value(QStringLiteral("text"))},
            {QStringLiteral("options"), question.value(QStringLiteral("options")).toArray()},
            {QStringLiteral("selectedOptionIds"),
                answer.value(QStringLiteral("selectedOptionIds")).toArray()},
            {QStringLiteral("numericValue"), answer.value(QStringLiteral("numericValue"))},
            {QStringLiteral("textAnswers"), answer.value(QStringLiteral("textAnswers")).toArray()},
            {QStringLiteral("correctOptionIds"),
                question.value(QStringLiteral("correctOptionIds")).toArray()},
            {QStringLiteral("correctValue"), question.value(QStringLiteral("correctValue"))},
            {QStringLiteral("blanks"), question.value(QStringLiteral("blanks")).toArray()},
            {QStringLiteral("explanation"), question.value(QStringLiteral("explanation"))},
            {QStringLiteral("isCorrect"), marked.correct}, {QStringLiteral("isAnswered"), marked.answered},
            {QStringLiteral("marksAwarded"), marked.marks},
            {QStringLiteral("passageId"), question.value(QStringLiteral("passageId"))},
            {QStringLiteral("passage"), question.value(QStringLiteral("passage"))},
            {QStringLiteral("timeSpentSeconds"), seconds.isDouble() ? seconds : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("answerChanges"),
                attempt.value(QStringLiteral("changes")).toObject().value(id).toInt()}});
    }
    QJsonObject result{{QStringLiteral("attemptId"), attempt.value(QStringLiteral("attemptId"))},
        {QStringLiteral("testId"), test.value(QStringLiteral("testId"))},
        {QStringLiteral("testTitle"), test.value(QStringLiteral("title"))},
        {QStringLiteral("score"), score.score}, {QStringLiteral("maxScore"), score.maxScore},
        {QStringLiteral("correctCount"), score.correct}, {QStringLiteral("wrongCount"), score.wrong},
        {QStringLiteral("unansweredCount"), score.unanswered},
        {QStringLiteral("submittedAt"), attempt.value(QStringLiteral("submittedAt"))},
        {QStringLiteral("questions"), questions}};
    // The unrounded percentage decides: 39.96 against a pass mark of 40 fails, although the
    // analysis shows it as 40. A test without a pass mark gets no "passed" key at all.
    if (test.contains(QStringLiteral("passPercent")))
        result.insert(QStringLiteral("passed"),
            score.percent() >= test.value(QStringLiteral("passPercent")).toDouble());
    if (test.contains(QStringLiteral("bandScale"))) {
        result.insert(QStringLiteral("bandScale"), test.value(QStringLiteral("bandScale")));
        // The band follows the share of right answers, not the marks, and unanswered questions
        // count in the share. With 30 right, 6 wrong and 4 unanswered the share is 30 / 40 = 0.75.
        // A test without questions is given a share of 0.
        const qint64 asked = score.correct + score.wrong + score.unanswered;
        result.insert(
            QStringLiteral("band"), ieltsBandOf(asked > 0 ? double(score.correct) / double(asked) : 0));
    }
    return result;
}

QJsonObject analysisRecord(const QJsonObject &test, const QJsonObject &attempt, const QJsonObject &topics)
{
    const AttemptScore score = scoreOf(test, attempt);
    // tallies takes a list of pairs, so the single attempt is wrapped in a list of one.
    const QList<std::pair<QJsonObject, QJsonObject>> one{{test, attempt}};
    const QJsonObject times = attempt.value(QStringLiteral("times")).toObject();
    const QJsonObject changes = attempt.value(QStringLiteral("changes")).toObject();

    QJsonArray difficulties;
    for (const auto &[level, tally] : tallies(one, "difficulty", topics)) {
        difficulties.append(QJsonObject{{QStringLiteral("difficulty"), level},
            {QStringLiteral("questionCount"), tally.questions}, {QStringLiteral("correct"), tally.correct},
            {QStringLiteral("scorePercent"), tally.scorePercent()},
            {QStringLiteral("strength"), strengthOf(tally.scorePercent())}});
    }

    // Holds the seconds beside the finished record so that sorting need not read them back out of
    // JSON.
    struct Timed
    {
        QJsonObject record;
        qint64 seconds;
    };
    QList<Timed> timed;
    qint64 changed = 0;
    const QJsonArray questions = test.value(QStringLiteral("questions")).toArray();
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const QJsonObject question = questions.at(i).toObject();
        const QString id = idOf(question);
        // Counts the questions whose answer changed at least once, not the changes: three changes
        // to one question add 1. It comes before the check for a time so that untimed questions
        // are counted too.
        changed += changes.value(id).toInt() > 0 ? 1 : 0;
        if (!times.value(id).isDouble())
            continue;
        const MarkedAnswer marked = markAnswer(question, answerOf(attempt, id));
        // The number is the question's place in the test, counted from 1. It is stored now because
        // the sort below loses the position.
        timed.append({QJsonObject{{QStringLiteral("questionId"), id}, {QStringLiteral("number"), i + 1},
                          {QStringLiteral("text"), question.value(QStringLiteral("text"))},
                          {QStringLiteral("isAnswered"), marked.answered},
                          {QStringLiteral("isCorrect"), marked.correct},
                          {QStringLiteral("seconds"), times.value(id).toInteger()},
                          {QStringLiteral("answerChanges"), changes.value(id).toInt()}},
            times.value(id).toInteger()});
    }
    // Slowest first. Questions with equal times stay in test order, as the sort is stable.
    std::stable_sort(
        timed.begin(), timed.end(), [](const Timed &a, const Timed &b) { return a.seconds > b.seconds; });
    QJsonArray slowest;
    for (qsizetype i = 0; i < std::min<qsizetype>(3, timed.size()); ++i)
        slowest.append(timed.at(i).record);

    const qint64 attempted = score.correct + score.wrong;
    const QJsonValue limit = test.value(QStringLiteral("timeLimitMinutes"));
    // Built once and used for both the full and the weak topic lists below.
    const QList<std::pair<QString, MarkTally>> topicTallies = tallies(one, "topic", topics);
    // "timeRecorded" tells an attempt without any question times from one with them, since the
    // slowest list is empty in the first case. The time limit is turned from minutes to seconds,
    // 45 giving 2700, and is null for a test without one.
    return {{QStringLiteral("attemptId"), attempt.value(QStringLiteral("attemptId"))},
        {QStringLiteral("score"), score.score}, {QStringLiteral("maxScore"), score.maxScore},
        {QStringLiteral("scorePercent"), oneDecimal(score.percent())},
        {QStringLiteral("accuracy"),
            attempted > 0 ? QJsonValue(oneDecimal(score.correct * 100.0 / attempted))
                          : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("questionCount"), questions.size()}, {QStringLiteral("attemptedCount"), attempted},
        {QStringLiteral("timeTakenSeconds"), secondsTaken(attempt)},
        {QStringLiteral("timeLimitSeconds"),
            limit.isDouble() ? QJsonValue(limit.toInt() * 60) : QJsonValue()},
        {QStringLiteral("standing"), standingOf(test, score.score)},
        {QStringLiteral("subjects"), topicRecords(tallies(one, "subject", topics), false)},
        {QStringLiteral("topics"), topicRecords(topicTallies, false)},
        {QStringLiteral("weakTopics"), topicRecords(topicTallies, true)},
        {QStringLiteral("difficulties"), difficulties}, {QStringLiteral("timeRecorded"), !timed.isEmpty()},
        {QStringLiteral("changedAnswerCount"), changed}, {QStringLiteral("slowestQuestions"), slowest}};
}

// The trend and the subject points follow the order of `submitted`, which is not sorted here, so
// the caller must pass it oldest first.
QJsonObject progressRecord(
    const QList<std::pair<QJsonObject, QJsonObject>> &submitted, qint64 assigned, const QJsonObject &topics)
{
    QJsonArray trend;
    // A test taken twice counts once in "testsTaken", while both attempts enter the averages and
    // the trend.
    QSet<QString> taken;
    double percentSum = 0;
    double rankSum = 0;
    double percentileSum = 0;
    for (const auto &[test, attempt] : submitted) {
        const AttemptScore score = scoreOf(test, attempt);
        const QJsonObject standing = standingOf(test, score.score);
        // Stands in for a maximum of zero so that the two divisions by it below stay defined.
        const double max = score.maxScore > 0 ? score.maxScore : 1;
        taken.insert(text(test, "testId"));
        // The percentages are summed unrounded and rounded once in the average. The percentiles
        // come from the standing record and are already rounded to one decimal.
        percentSum += score.percent();
        rankSum += standing.value(QStringLiteral("rank")).toDouble();
        percentileSum += standing.value(QStringLiteral("percentile")).toDouble();
        trend.append(QJsonObject{{QStringLiteral("attemptId"), attempt.value(QStringLiteral("attemptId"))},
            {QStringLiteral("testTitle"), test.value(QStringLiteral("title"))},
            {QStringLiteral("submittedAt"), attempt.value(QStringLiteral("submittedAt"))},
            {QStringLiteral("scorePercent"), oneDecimal(score.percent())},
            {QStringLiteral("rank"), standing.value(QStringLiteral("rank"))},
            {QStringLiteral("of"), standing.value(QStringLiteral("of"))},
            {QStringLiteral("percentile"), standing.value(QStringLiteral("percentile"))},
            {QStringLiteral("averageScorePercent"),
                oneDecimal(standing.value(QStringLiteral("averageScore")).toDouble() * 100 / max)},
            {QStringLiteral("topperScorePercent"),
                oneDecimal(standing.value(QStringLiteral("topperScore")).toDouble() * 100 / max)}});
    }

    QJsonArray subjects;
    // The outer tally gives a subject's totals over the attempts together. The inner one is worked
    // out again for each attempt to get that attempt's own point. An attempt without questions in
    // the subject adds no point, so a subject can have fewer points than the trend.
    for (const auto &[subject, tally] : tallies(submitted, "subject", topics)) {
        QJsonArray points;
        for (const auto &one : submitted) {
            const auto own = tallies({one}, "subject", topics);
            for (const auto &[name, part] : own) {
                if (name == subject)
                    points.append(QJsonObject{{QStringLiteral("scorePercent"), part.scorePercent()}});
            }
        }
        subjects.append(QJsonObject{{QStringLiteral("title"), tally.title},
            {QStringLiteral("questionCount"), tally.questions}, {QStringLiteral("correct"), tally.correct},
            {QStringLiteral("scorePercent"), tally.scorePercent()},
            {QStringLiteral("strength"), strengthOf(tally.scorePercent())},
            {QStringLiteral("points"), points}});
    }

    const double count = double(submitted.size());
    // With no attempts the averages are null, where a plain division would be 0 / 0.
    const auto average = [&](double sum) {
        return submitted.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(oneDecimal(sum / count));
    };
    // Weak topics are judged on marks summed over the attempts: 2 of 10 and then 9 of 10 make 11
    // of 20, or 55 percent, which is not weak although the first attempt alone was.
    return {{QStringLiteral("testsAssigned"), assigned}, {QStringLiteral("testsTaken"), taken.size()},
        {QStringLiteral("averageScorePercent"), average(percentSum)},
        {QStringLiteral("averageRank"), average(rankSum)},
        {QStringLiteral("averagePercentile"), average(percentileSum)}, {QStringLiteral("trend"), trend},
        {QStringLiteral("subjects"), subjects},
        {QStringLiteral("weakTopics"), topicRecords(tallies(submitted, "topic", topics), true)}};
}

} // namespace qv::sample
