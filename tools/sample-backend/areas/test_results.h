#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <utility>

namespace qv::sample {

// An attempt as the tests area keeps it: "attemptId", "testId", "number",
// "startedAt", "submittedAt" (absent while it runs), "answers" and "times"
// and "changes" by question id, and "listeningStartedAt".
//
// What follows reads a submitted attempt against its test. A test may carry
// "cohort": {"scores": [the classmates' scores], "averageTimeSeconds"} for
// the standing, and its questions a "subject", a "topic" (a key of the
// topics given, {title, path, courseLinks}) and a "difficulty".

struct AttemptScore
{
    double score = 0;
    double maxScore = 0;
    qint64 correct = 0;
    qint64 wrong = 0;
    qint64 unanswered = 0;

    double percent() const { return maxScore > 0 ? score * 100 / maxScore : 0; }
};

AttemptScore scoreOf(const QJsonObject &test, const QJsonObject &attempt);

// The marked result with the review of every question; IELTS tests (those
// with a "bandScale") add the band.
QJsonObject resultRecord(const QJsonObject &test, const QJsonObject &attempt);

// The analysis of one attempt: standing among the class, accuracy by subject,
// topic and difficulty, and the slowest questions.
QJsonObject analysisRecord(const QJsonObject &test, const QJsonObject &attempt, const QJsonObject &topics);

// Progress over the student's submitted attempts (oldest first) with their
// tests, out of `assigned` tests.
QJsonObject progressRecord(
    const QList<std::pair<QJsonObject, QJsonObject>> &submitted, qint64 assigned, const QJsonObject &topics);

} // namespace qv::sample
