#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace qv {

// One test available to the student. QML reads absent times as invalid
// dates.
struct MyTest
{
    Q_GADGET
    Q_PROPERTY(QString testId MEMBER testId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(qint64 questionCount MEMBER questionCount CONSTANT)
    Q_PROPERTY(QDateTime windowStartAt READ windowStart CONSTANT)
    Q_PROPERTY(QDateTime windowEndAt READ windowEnd CONSTANT)
    Q_PROPERTY(bool inProgress READ inProgress CONSTANT)
    Q_PROPERTY(bool canStart MEMBER canStart CONSTANT)

public:
    QString testId;
    QString title;
    std::optional<QString> description;
    // "SELF_PACED", or "LIVE" for a test a teacher starts during a class.
    QString mode = QStringLiteral("SELF_PACED");
    qint64 questionCount = 0;
    double totalMarks = 0;
    // None: no limit.
    std::optional<qint64> timeLimitMinutes;
    std::optional<QDateTime> windowStartAt;
    std::optional<QDateTime> windowEndAt;
    qint64 attemptsAllowed = 1;
    qint64 attemptsUsed = 0;
    std::optional<QString> inProgressAttemptId;
    bool canStart = false;
    // Why the test cannot start: "live", "not_open", "closed",
    // "no_attempts_left" or another text.
    std::optional<QString> blocked;
    std::optional<QString> latestAttemptId;

    // The window ends after `now` and at most 24 hours after it.
    bool closingSoon(const QDateTime &now) const;
    QDateTime windowStart() const { return windowStartAt.value_or(QDateTime()); }
    QDateTime windowEnd() const { return windowEndAt.value_or(QDateTime()); }
    bool inProgress() const { return inProgressAttemptId.has_value(); }

    static MyTest fromJson(const QJsonObject &json);
};

// One of the student's attempts (also the answer of submitting).
struct AttemptSummary
{
    QString attemptId;
    QString testTitle;
    qint64 attemptNumber = 1;
    QString state = QStringLiteral("SUBMITTED");
    QDateTime startedAt;
    std::optional<QDateTime> submittedAt;
    std::optional<double> score;
    double maxScore = 0;
    bool resultVisible = false;

    bool submitted() const { return state == QLatin1String("SUBMITTED"); }

    static AttemptSummary fromJson(const QJsonObject &json);
};

// A named group of tests in a course.
struct MyTestSeries
{
    QString id;
    QString title;
    std::optional<QString> description;
    QString type = QStringLiteral("CUSTOM");
    qint64 attempted = 0;
    qint64 total = 0;
    QList<MyTest> tests;

    static MyTestSeries fromJson(const QJsonObject &json);
};

// The tests of one course.
struct MyCourseTests
{
    QString courseTitle;
    QList<MyTestSeries> series;
    // Tests outside any series.
    QList<MyTest> others;

    static MyCourseTests fromJson(const QJsonObject &json);
};

struct QuestionOption
{
    QString id;
    QString text;

    static QuestionOption fromJson(const QJsonObject &json);
};

// One question of a running attempt.
struct AttemptQuestion
{
    QString id;
    QString type = QStringLiteral("MCQ_SINGLE");
    QString text;
    QList<QuestionOption> options;
    double marks = 0;
    qint64 blankCount = 0;
    std::optional<QString> passageId;
    // The reading passage shown beside the question.
    std::optional<QString> passage;

    bool isFillBlank() const { return type == QLatin1String("FILL_BLANK"); }
    bool isNumeric() const { return type == QLatin1String("NUMERIC"); }
    // Several options may be chosen.
    bool isMulti() const { return type == QLatin1String("MCQ_MULTI"); }

    static AttemptQuestion fromJson(const QJsonObject &json);
};

// An answer already saved on the server.
struct SavedAnswer
{
    QString questionId;
    QStringList selectedOptionIds;
    std::optional<double> numericValue;
    // One entry per fill-in blank.
    QStringList textAnswers;

    static SavedAnswer fromJson(const QJsonObject &json);
};

// Seconds spent per question, in the order first met.
using QuestionTimes = QList<std::pair<QString, qint64>>;

// A started or resumed attempt.
struct AttemptSession
{
    QString attemptId;
    QString title;
    // None: no deadline.
    std::optional<QDateTime> deadlineAt;
    QList<AttemptQuestion> questions;
    // The answers saved so far.
    QList<SavedAnswer> answers;
    QuestionTimes questionTimes;
    // Set for IELTS-style tests.
    std::optional<QString> bandScale;
    // The listening section's audio, and when its one-time play began.
    std::optional<QString> listeningAudioUrl;
    std::optional<QDateTime> listeningStartedAt;

    // The seconds recorded for `questionId`, if any.
    std::optional<qint64> secondsFor(const QString &questionId) const;

    static AttemptSession fromJson(const QJsonObject &json);
};

// One answer the client sends.
struct AnswerInput
{
    QString questionId;
    QStringList selectedOptionIds;
    std::optional<double> numericValue;
    QStringList textAnswers;

    // "questionId", "selectedOptionIds", "numericValue" (null when none) and,
    // only when there are any, "textAnswers".
    QJsonObject toJson() const;
};

// The accepted answers of one fill-in blank.
struct QuestionBlank
{
    QStringList accepted;
    std::optional<double> min;
    std::optional<double> max;

    // The expected answer as shown: the accepted answers joined by " / ",
    // then " · " and the range "min – max" when both bounds are known.
    QString label() const;

    static QuestionBlank fromJson(const QJsonObject &json);
};

// The review of one question.
struct QuestionResult
{
    QString type = QStringLiteral("MCQ_SINGLE");
    QString text;
    QList<QuestionOption> options;
    QStringList selectedOptionIds;
    std::optional<double> numericValue;
    QStringList correctOptionIds;
    std::optional<double> correctValue;
    std::optional<QString> explanation;
    bool isCorrect = false;
    bool isAnswered = false;
    double marksAwarded = 0;
    QStringList textAnswers;
    QList<QuestionBlank> blanks;
    std::optional<QString> passage;
    std::optional<qint64> timeSpentSeconds;
    qint64 answerChanges = 0;

    bool isFillBlank() const { return type == QLatin1String("FILL_BLANK"); }
    bool isNumeric() const { return type == QLatin1String("NUMERIC"); }

    static QuestionResult fromJson(const QJsonObject &json);
};

// The marked result of one attempt.
struct AttemptResult
{
    QString testTitle;
    double score = 0;
    double maxScore = 0;
    qint64 correctCount = 0;
    qint64 wrongCount = 0;
    qint64 unansweredCount = 0;
    // None: the test has no pass mark.
    std::optional<bool> passed;
    QList<QuestionResult> questions;
    // The IELTS band.
    std::optional<double> band;
    std::optional<QString> bandScale;

    static AttemptResult fromJson(const QJsonObject &json);
};

} // namespace qv
