#pragma once

#include "api/challenge_models.h"
#include "ui/kit_language.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The Today tab's challenge card: which drops are open, what the card says
// about them or about the next one, when it asks the challenges again, and
// which prizes are fresh enough for the winner card.
namespace qv::challenge {

// Every open drop of every challenge given, the one that closes soonest
// first (drops closing together in no particular order).
QList<ChallengeDrop> openQueue(const QList<MyChallenge> &challenges);

// What the next drop is about: the challenge's own topic, else the name of
// its next game when the next step is a game, else none.
std::optional<QString> nextTopic(const MyChallenge &challenge, Language language);

// How long a won prize shows as the winner card.
constexpr qint64 recentRewardSeconds = 7 * 24 * 3600;
// Announced less than seven days before `now` (one dated later than now
// counts too). A reward the server gave no date is never recent.
bool isRecentReward(const MyReward &reward, const QDateTime &now);
// The recent ones, in list order.
QList<MyReward> recentRewards(const QList<MyReward> &rewards, const QDateTime &now);

// Past the next drop's opening, the list is asked again this much later, so
// that the server has it open.
constexpr qint64 nextDropGraceSeconds = 35;
// Longer waits set no timer: the next reload of the list plans again.
constexpr qint64 longestRefreshMs = 12 * 3600 * 1000;
// When the card asks the challenges again, in milliseconds from `now`: at
// the earliest moment still ahead among every open drop's close and every
// next opening plus the grace, of all the challenges given (running or
// not). None without such a moment, or when it is 12 hours or more away.
std::optional<qint64> refreshDelay(const QList<MyChallenge> &challenges, const QDateTime &now);

// What the challenge card proper shows for the running challenges.
struct ChallengeCardFace
{
    // A drop is open: the warm card with "Play now".
    bool live = false;
    QString line1;
    QString line2;
    QString line3;
    // The badge on the bolt: the open drops (shown from 2 on).
    qsizetype boltCount = 0;
    // Where a tap goes: the first drop's play, one challenge's detail or
    // the list.
    QString route;
};
// None without a running challenge. `running` holds the running challenges
// in list order; the countdowns are read at `now`.
std::optional<ChallengeCardFace> cardFace(
    const QList<MyChallenge> &running, const QDateTime &now, Language language);

// The route of a drop's play and of a challenge's detail.
QString playRoute(const QString &dropId);
QString detailRoute(const QString &challengeId);

} // namespace qv::challenge
