#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The records of a running live test, as the live-test hub delivers them:
// the snapshot that "Join" answers, and the question, reveal and result that
// its pushes carry. The invitation, `LiveTestInvite`, sits with the other
// live records in api/live_models.h. Every reader throws ModelReadException
// when a value breaks its rule; the whole record is then not built.
namespace qv {

// One option of a question.
struct LiveOption
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    // Any value in its text form ("null" when absent).
    QString id;
    // Empty when absent; any other value in its text form.
    QString text;

    static LiveOption fromJson(const QJsonObject &json);
    bool operator==(const LiveOption &) const = default;
};

// One question put to the class.
struct LiveQuestion
{
    Q_GADGET
    Q_PROPERTY(int index READ indexValue CONSTANT)
    Q_PROPERTY(int total READ totalValue CONSTANT)
    Q_PROPERTY(QString questionId MEMBER questionId CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QList<qv::LiveOption> options MEMBER options CONSTANT)
    Q_PROPERTY(bool multi READ multi CONSTANT)
    Q_PROPERTY(bool numeric READ numeric CONSTANT)
    // "" when the question has none.
    Q_PROPERTY(QString mediaKind READ mediaKindText CONSTANT)
    Q_PROPERTY(QString mediaUrl READ mediaUrlText CONSTANT)
    Q_PROPERTY(QString passage READ passageText CONSTANT)

public:
    // Counted from 0.
    qint64 index = 0;
    qint64 total = 0;
    QString questionId;
    QString text;
    // Upper case: "MCQ_SINGLE" (the default), "MCQ_MULTI" or "NUMERIC".
    QString type = QStringLiteral("MCQ_SINGLE");
    QList<LiveOption> options;
    // 0 or less: the test's time per question applies.
    qint64 timeLimitMs = 0;
    // When answers close, on the backend's clock (ms since the epoch); 0
    // when the server sent none.
    qint64 deadlineTs = 0;
    // Upper case when present.
    std::optional<QString> mediaKind;
    std::optional<QString> mediaUrl;
    std::optional<QString> passage;

    bool multi() const { return type == QLatin1String("MCQ_MULTI"); }
    bool numeric() const { return type == QLatin1String("NUMERIC"); }

    static LiveQuestion fromJson(const QJsonObject &json);
    bool operator==(const LiveQuestion &) const = default;

private:
    int indexValue() const { return int(index); }
    int totalValue() const { return int(total); }
    QString mediaKindText() const { return mediaKind.value_or(QString()); }
    QString mediaUrlText() const { return mediaUrl.value_or(QString()); }
    QString passageText() const { return passage.value_or(QString()); }
};

// The answer of one question and the student's standing after it.
struct LiveRevealed
{
    Q_GADGET
    Q_PROPERTY(QString questionId MEMBER questionId CONSTANT)
    Q_PROPERTY(QStringList correctOptionIds MEMBER correctOptionIds CONSTANT)
    // Undefined when the question is not numeric.
    Q_PROPERTY(QVariant correctValue READ correctValueOrUndefined CONSTANT)
    Q_PROPERTY(QStringList yourOptionIds MEMBER yourOptionIds CONSTANT)
    Q_PROPERTY(QVariant yourNumeric READ yourNumericOrUndefined CONSTANT)
    Q_PROPERTY(bool correct MEMBER correct CONSTANT)
    Q_PROPERTY(bool answered READ answered CONSTANT)
    Q_PROPERTY(int points READ pointsValue CONSTANT)
    Q_PROPERTY(int score READ scoreValue CONSTANT)
    Q_PROPERTY(int rank READ rankValue CONSTANT)
    Q_PROPERTY(int of READ ofValue CONSTANT)

public:
    QString questionId;
    QStringList correctOptionIds;
    std::optional<double> correctValue;
    // What the server recorded as the student's answer.
    QStringList yourOptionIds;
    std::optional<double> yourNumeric;
    // True only for the JSON literal true.
    bool correct = false;
    qint64 points = 0;
    // The student's total after this question.
    qint64 score = 0;
    qint64 rank = 0;
    qint64 of = 0;

    bool answered() const { return !yourOptionIds.isEmpty() || yourNumeric.has_value(); }

    static LiveRevealed fromJson(const QJsonObject &json);
    bool operator==(const LiveRevealed &) const = default;

private:
    QVariant correctValueOrUndefined() const { return correctValue ? QVariant(*correctValue) : QVariant(); }
    QVariant yourNumericOrUndefined() const { return yourNumeric ? QVariant(*yourNumeric) : QVariant(); }
    int pointsValue() const { return int(points); }
    int scoreValue() const { return int(score); }
    int rankValue() const { return int(rank); }
    int ofValue() const { return int(of); }
};

// The student's result at the end of the test.
struct LiveFinished
{
    Q_GADGET
    Q_PROPERTY(int points READ pointsValue CONSTANT)
    Q_PROPERTY(int rank READ rankValue CONSTANT)
    Q_PROPERTY(int of READ ofValue CONSTANT)
    Q_PROPERTY(QString badge MEMBER badge CONSTANT)
    Q_PROPERTY(int correct READ correctValue CONSTANT)
    Q_PROPERTY(int wrong READ wrongValue CONSTANT)

public:
    qint64 points = 0;
    qint64 rank = 0;
    qint64 of = 0;
    // Upper case: "GOLD", "SILVER" or "BRONZE" (the default).
    QString badge = QStringLiteral("BRONZE");
    qint64 correct = 0;
    qint64 wrong = 0;

    static LiveFinished fromJson(const QJsonObject &json);
    bool operator==(const LiveFinished &) const = default;

private:
    int pointsValue() const { return int(points); }
    int rankValue() const { return int(rank); }
    int ofValue() const { return int(of); }
    int correctValue() const { return int(correct); }
    int wrongValue() const { return int(wrong); }
};

// A live-test session as "Join" answers it.
struct LiveSnapshot
{
    QString title;
    // Upper case: "LOBBY" (the default), "RUNNING", "FINISHED", "CANCELLED".
    QString status = QStringLiteral("LOBBY");
    qint64 questionCount = 0;
    qint64 secondsPerQuestion = 0;
    // The backend's clock when it answered; 0 when it sent none.
    qint64 serverNow = 0;
    // Upper case: "NONE" (the default), "OPEN", "LOCKED", "REVEALED".
    QString questionState = QStringLiteral("NONE");
    qint64 score = 0;
    // Anything but an object reads as none, and never fails.
    std::optional<LiveQuestion> question;
    QStringList myOptionIds;
    std::optional<double> myNumeric;
    // "myAnswer" is an object: the student answered the current question.
    bool hasMyAnswer = false;
    std::optional<LiveRevealed> revealed;
    std::optional<LiveFinished> finished;

    static LiveSnapshot fromJson(const QJsonObject &json);
};

} // namespace qv
