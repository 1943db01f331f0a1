#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// "STRONG", "NEEDS_WORK", anything else is average.
enum class TopicStrength { strong, needsWork, average };

// A place in a course where a topic is taught.
struct CourseLink
{
    QString courseId;
    QString courseTitle;
    QString subjectId;
    QString subjectTitle;
    std::optional<QString> unitTitle;

    // Course, subject and unit titles, empty ones left out, joined by " › ".
    QString label() const;

    static CourseLink fromJson(const QJsonObject &json);
};

// The student's place among all who took a test.
struct TestStanding
{
    qint64 rank = 0;
    // How many were ranked.
    qint64 of = 0;
    double percentile = 0;
    double averageScore = 0;
    double topperScore = 0;

    static TestStanding fromJson(const QJsonObject &json);
};

// Accuracy in one subject or topic.
struct TopicAccuracy
{
    QString title;
    // The titles above this topic.
    QStringList path;
    qint64 questionCount = 0;
    qint64 correct = 0;
    double scorePercent = 0;
    TopicStrength strength = TopicStrength::average;
    // Where the topic is taught.
    QList<CourseLink> courseLinks;

    static TopicAccuracy fromJson(const QJsonObject &json);
};

// Accuracy at one difficulty level.
struct DifficultyAccuracy
{
    std::optional<QString> difficulty;
    qint64 questionCount = 0;
    qint64 correct = 0;
    double scorePercent = 0;
    TopicStrength strength = TopicStrength::average;

    static DifficultyAccuracy fromJson(const QJsonObject &json);
};

// One of the slowest questions of an attempt.
struct QuestionInsight
{
    // The question's position in the test.
    qint64 number = 0;
    QString text;
    bool isAnswered = false;
    bool isCorrect = false;
    std::optional<qint64> seconds;

    static QuestionInsight fromJson(const QJsonObject &json);
};

// The analysis of one submitted attempt. Read tolerantly: a half-filled
// analysis still shows.
struct AttemptAnalysis
{
    double score = 0;
    double maxScore = 0;
    std::optional<double> accuracy;
    std::optional<qint64> timeTakenSeconds;
    // None: no limit.
    std::optional<qint64> timeLimitSeconds;
    TestStanding standing;
    QList<TopicAccuracy> topics;
    QList<TopicAccuracy> weakTopics;
    QList<DifficultyAccuracy> difficulties;
    // Whether per-question times exist for this attempt.
    bool timeRecorded = false;
    QList<QuestionInsight> slowestQuestions;
    qint64 changedAnswerCount = 0;

    static AttemptAnalysis fromJson(const QJsonObject &json);
};

// One attempt in the score trend.
struct TrendPoint
{
    QString attemptId;
    QString testTitle;
    double scorePercent = 0;
    qint64 rank = 0;
    qint64 of = 0;
    // The class average and the best score for that test.
    double averageScorePercent = 0;
    double topperScorePercent = 0;

    static TrendPoint fromJson(const QJsonObject &json);
};

// One subject across tests.
struct SubjectTrend
{
    QString title;
    qint64 questionCount = 0;
    qint64 correct = 0;
    double scorePercent = 0;
    TopicStrength strength = TopicStrength::average;
    QList<double> points;

    static SubjectTrend fromJson(const QJsonObject &json);
};

// Progress across all tests.
struct TestProgress
{
    qint64 testsAssigned = 0;
    qint64 testsTaken = 0;
    std::optional<double> averageScorePercent;
    std::optional<double> averageRank;
    std::optional<double> averagePercentile;
    // In the server's order.
    QList<TrendPoint> trend;
    QList<SubjectTrend> subjects;
    QList<TopicAccuracy> weakTopics;

    static TestProgress fromJson(const QJsonObject &json);
};

// One band result in an IELTS module's history.
struct IeltsBandPoint
{
    double band = 0;
    QDateTime at;
    std::optional<QString> title;

    static IeltsBandPoint fromJson(const QJsonObject &json);
};

// One IELTS module, named as the server names it.
struct IeltsModule
{
    QString module;
    std::optional<double> latest;
    std::optional<double> best;
    QList<IeltsBandPoint> points;

    static IeltsModule fromJson(const QJsonObject &json);
};

// The student's IELTS progress.
struct IeltsProgress
{
    std::optional<double> targetBand;
    // An ISO date text.
    std::optional<QString> examDate;
    std::optional<double> overallBand;
    QList<IeltsModule> modules;

    // Whole calendar days from `today` to the exam date (negative once it
    // has passed); none without a readable exam date.
    std::optional<qint64> daysLeft(const QDateTime &today) const;
    // Whether there is anything to show.
    bool hasAny() const;

    static IeltsProgress fromJson(const QJsonObject &json);
};

} // namespace qv
