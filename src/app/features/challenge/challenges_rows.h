#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QQmlEngine>
#include <QString>

// The rows the challenges list, a challenge's detail and the rewards screen
// hand to QML, their texts made in the current language.
namespace qv {

// One challenge on the list.
struct ChallengeTileItem
{
    Q_GADGET
    QML_VALUE_TYPE(challengeTile)
    Q_PROPERTY(QString challengeId MEMBER challengeId CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    // Days left, "Starts in N days" or "Over".
    Q_PROPERTY(QString statusLine MEMBER statusLine CONSTANT)
    // Green while running, grey otherwise.
    Q_PROPERTY(bool running MEMBER running CONSTANT)
    // "#3"; empty without a rank.
    Q_PROPERTY(QString rank MEMBER rank CONSTANT)
    // "Win: " and the first three prizes; empty without prizes.
    Q_PROPERTY(QString winLine MEMBER winLine CONSTANT)
    // The first open drop; empty when none is open.
    Q_PROPERTY(QString playDropId MEMBER playDropId CONSTANT)

public:
    QString challengeId{};
    QString name{};
    QString statusLine{};
    bool running = false;
    QString rank{};
    QString winLine{};
    QString playDropId{};

    friend bool operator==(const ChallengeTileItem &, const ChallengeTileItem &) = default;
};

// One prize of a challenge's detail.
struct PrizeLineItem
{
    Q_GADGET
    QML_VALUE_TYPE(prizeLineItem)
    Q_PROPERTY(int fromRank MEMBER fromRank CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    int fromRank = 0;
    QString text{};

    friend bool operator==(const PrizeLineItem &, const PrizeLineItem &) = default;
};

// One published winner of a challenge.
struct ChallengeWinnerItem
{
    Q_GADGET
    QML_VALUE_TYPE(challengeWinner)
    Q_PROPERTY(int position MEMBER position CONSTANT)
    // The name, with " (You)" for the student.
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString prizeLine MEMBER prizeLine CONSTANT)
    Q_PROPERTY(bool isMe MEMBER isMe CONSTANT)

public:
    int position = 0;
    QString name{};
    QString prizeLine{};
    bool isMe = false;

    friend bool operator==(const ChallengeWinnerItem &, const ChallengeWinnerItem &) = default;
};

// One place on the leaderboard: a row of the list, or a step of the podium.
struct BoardRowItem
{
    Q_GADGET
    QML_VALUE_TYPE(boardRow)
    // False for an empty podium step.
    Q_PROPERTY(bool present MEMBER present CONSTANT)
    Q_PROPERTY(int rank MEMBER rank CONSTANT)
    // The name as sent, for the avatar's initials.
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    // What the row says: the name with " (You)" for the student's row; on
    // the podium "You" in place of the student's name.
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl CONSTANT)
    // "1,250 pts".
    Q_PROPERTY(QString points MEMBER points CONSTANT)
    Q_PROPERTY(bool isMe MEMBER isMe CONSTANT)
    // "board-me" for the student's row appended below the others, else
    // "board-row-" + rank + "-" + name.
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    // Podium steps only: the medal and the block's height.
    Q_PROPERTY(QString medal MEMBER medal CONSTANT)
    Q_PROPERTY(int stepHeight MEMBER stepHeight CONSTANT)

public:
    bool present = true;
    int rank = 0;
    QString name{};
    QString label{};
    QString photoUrl{};
    QString points{};
    bool isMe = false;
    QString key{};
    QString medal{};
    int stepHeight = 0;

    friend bool operator==(const BoardRowItem &, const BoardRowItem &) = default;
};

// One won prize on the rewards screen.
struct RewardItem
{
    Q_GADGET
    QML_VALUE_TYPE(rewardItem)
    Q_PROPERTY(QString rewardId MEMBER rewardId CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    // "🏆 You won #2!".
    Q_PROPERTY(QString won MEMBER won CONSTANT)
    Q_PROPERTY(QString challengeName MEMBER challengeName CONSTANT)
    Q_PROPERTY(QString prizeLine MEMBER prizeLine CONSTANT)
    // A code is given (it may be empty).
    Q_PROPERTY(bool hasCoupon MEMBER hasCoupon CONSTANT)
    Q_PROPERTY(QString couponCode MEMBER couponCode CONSTANT)
    // "Valid until ..."; empty without a code or an end date.
    Q_PROPERTY(QString validLine MEMBER validLine CONSTANT)
    Q_PROPERTY(bool hasCertificate MEMBER hasCertificate CONSTANT)
    // "Call: ..."; empty without a call.
    Q_PROPERTY(QString callLine MEMBER callLine CONSTANT)
    // The hand-over pill: its label (empty: no pill), colour and the note.
    Q_PROPERTY(QString statusLabel MEMBER statusLabel CONSTANT)
    Q_PROPERTY(QColor statusColor MEMBER statusColor CONSTANT)
    Q_PROPERTY(QString statusNote MEMBER statusNote CONSTANT)

public:
    QString rewardId{};
    QString icon{};
    QString won{};
    QString challengeName{};
    QString prizeLine{};
    bool hasCoupon = false;
    QString couponCode{};
    QString validLine{};
    bool hasCertificate = false;
    QString callLine{};
    QString statusLabel{};
    QColor statusColor{};
    QString statusNote{};

    friend bool operator==(const RewardItem &, const RewardItem &) = default;
};

// One gold tile of the badge strip.
struct BadgeTileItem
{
    Q_GADGET
    QML_VALUE_TYPE(badgeTile)
    Q_PROPERTY(QString rewardId MEMBER rewardId CONSTANT)
    // The prize's icon, " #" and the position.
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)

public:
    QString rewardId{};
    QString title{};
    QString caption{};

    friend bool operator==(const BadgeTileItem &, const BadgeTileItem &) = default;
};

} // namespace qv
