#pragma once

#include "api/game_models.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace qv {

// A prize for a range of ranks.
struct Prize
{
    qint64 fromRank = 0;
    qint64 toRank = 0;
    // Upper-cased: "MONEY", "TROPHY", "BADGE", "COUPON", "CALL",
    // "CERTIFICATE" or another; "CUSTOM" when the server gave none.
    QString kind = QStringLiteral("CUSTOM");
    std::optional<double> amount;
    std::optional<qint64> percent;
    std::optional<QString> text;

    static Prize fromJson(const QJsonObject &json);

    QString icon() const;
    // "15%" for a percent coupon, "₹1,500" for money or a flat coupon, the
    // prize's own text otherwise; none when there is nothing to show.
    std::optional<QString> value() const;
    // "#1", or "#4–10" for a range.
    QString ranks() const;
    bool isBadge() const;
};

// The game that a drop or the next step uses.
struct GameSlot
{
    GameKind game = GameKind::MemoryMatch;
    qint64 seconds = 0;

    static GameSlot fromJson(const QJsonObject &json);
};

// One scheduled drop of a challenge open for play: a timed set of questions,
// or a game.
struct ChallengeDrop
{
    QString dropId;
    QString challengeName;
    // The present moment when the server gave none.
    QDateTime closesAt;
    qint64 questionCount = 0;
    qint64 secondsPerQuestion = 0;
    bool inProgress = false;
    std::optional<GameSlot> game;

    static ChallengeDrop fromJson(const QJsonObject &json);
};

// A published winner.
struct ChallengeWinner
{
    qint64 position = 0;
    QString name;
    Prize prize;
    bool isMe = false;

    static ChallengeWinner fromJson(const QJsonObject &json);
};

// One challenge of the student.
struct MyChallenge
{
    QString id;
    QString name;
    std::optional<QString> description;
    // The server's own date texts, shown as they come.
    QString startDate;
    QString endDate;
    // Upper-cased; "RUNNING" when the server gave none.
    QString status = QStringLiteral("RUNNING");
    qint64 daysLeft = 0;
    QList<Prize> prizes;
    std::optional<qint64> myRank;
    QList<ChallengeDrop> open;
    std::optional<QDateTime> nextAt;
    QList<ChallengeWinner> winners;
    // Upper-cased.
    std::optional<QString> nextKind;
    std::optional<QString> nextTopic;
    std::optional<GameSlot> nextGame;

    static MyChallenge fromJson(const QJsonObject &json);

    bool running() const { return status == QLatin1String("RUNNING"); }
};

struct LeaderboardRow
{
    qint64 rank = 0;
    QString name;
    std::optional<QString> photoUrl;
    qint64 points = 0;
    bool isMe = false;

    static LeaderboardRow fromJson(const QJsonObject &json);
};

// The standings of one challenge.
struct Leaderboard
{
    QString title;
    QList<LeaderboardRow> rows;
    // The student's own row.
    std::optional<LeaderboardRow> me;

    static Leaderboard fromJson(const QJsonObject &json);
};

struct ChallengeOption
{
    QString id;
    QString text;

    static ChallengeOption fromJson(const QJsonObject &json);
};

struct ChallengeQuestion
{
    QString id;
    QString text;
    QList<ChallengeOption> options;
    std::optional<QString> mediaKind;
    std::optional<QString> mediaUrl;
    qint64 seconds = 0;

    static ChallengeQuestion fromJson(const QJsonObject &json);

    bool isVideo() const { return mediaKind == QLatin1String("VIDEO"); }
};

// The end of a play.
struct ChallengeSummary
{
    qint64 score = 0;
    qint64 correctCount = 0;
    qint64 total = 0;
    qint64 bestStreak = 0;
    std::optional<qint64> rank;
    std::optional<qint64> previousRank;
    bool endedEarly = false;
    std::optional<qint64> gameScore;
    std::optional<double> gameWeight;
    std::optional<QString> gameRejected;

    static ChallengeSummary fromJson(const QJsonObject &json);
};

// The state of one running play of a drop.
struct ChallengePlay
{
    QString playId;
    QString dropId;
    QString challengeId;
    QString challengeName;
    // Questions in the play, and the position of the current one.
    qint64 total = 0;
    qint64 index = 0;
    qint64 score = 0;
    qint64 correctCount = 0;
    qint64 streak = 0;
    bool finished = false;
    std::optional<ChallengeQuestion> question;
    double secondsLeft = 0;
    // Present once the play has ended.
    std::optional<ChallengeSummary> summary;
    std::optional<GameRound> game;

    static ChallengePlay fromJson(const QJsonObject &json);
};

// The server's verdict on one answer, with the play after it.
struct ChallengeAnswer
{
    QString questionId;
    bool correct = false;
    bool timedOut = false;
    std::optional<QString> correctOptionId;
    qint64 points = 0;
    qint64 speedBonus = 0;
    double multiplier = 1;
    qint64 streak = 0;
    ChallengePlay play;

    static ChallengeAnswer fromJson(const QJsonObject &json);
};

// A prize the student won.
struct MyReward
{
    QString id;
    QString challengeName;
    qint64 position = 0;
    Prize prize;
    // The epoch when the server gave none (`isGivenMoment` tells): no date,
    // never a recent one.
    QDateTime announcedAt;
    // Upper-cased; "PENDING" when the server gave none.
    QString status = QStringLiteral("PENDING");
    std::optional<QString> statusNote;
    std::optional<QDateTime> callAt;
    std::optional<QString> couponCode;
    std::optional<QDateTime> couponEndsAt;
    std::optional<QString> certificateUrl;

    static MyReward fromJson(const QJsonObject &json);
};

// A window in which no game may start.
struct GameBlackout
{
    QDateTime start;
    QDateTime end;
};

// One brain-break game offered today.
struct BrainBreakGame
{
    GameKind game = GameKind::Breathing;
    // The student's best score.
    std::optional<qint64> best;

    static BrainBreakGame fromJson(const QJsonObject &json);
};

// A named set of content for a game.
struct GameSetBrief
{
    QString id;
    QString name;
    GameKind game = GameKind::MemoryMatch;

    static GameSetBrief fromJson(const QJsonObject &json);
};

// Today's brain-break games.
struct BrainBreak
{
    bool on = false;
    qint64 playsLeft = 0;
    std::optional<QString> blockedReason;
    std::optional<QDateTime> blockedUntil;
    QList<GameBlackout> blackouts;
    QList<BrainBreakGame> games;
    QList<GameSetBrief> sets;

    static BrainBreak fromJson(const QJsonObject &json);

    // The first blackout holding `time`: its start included, its end not.
    std::optional<GameBlackout> closedAt(const QDateTime &time) const;
    std::optional<BrainBreakGame> gameOf(GameKind kind) const;
};

} // namespace qv
