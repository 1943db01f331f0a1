#pragma once

#include "api/challenge_models.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

// The rules of playing one challenge drop: the countdown on the server's
// remaining seconds, the looks of an answered question and what the result
// view shows. Pure functions; the flow itself is ChallengePlayController.
namespace qv::challengePlay {

// How long the "Get ready!" card stays before the first question or game.
inline constexpr std::chrono::milliseconds readyPause{2600};
// The countdown's step while a question is open.
inline constexpr std::chrono::milliseconds tickStep{100};
// How long the window may be left without the focus before the play ends.
inline constexpr std::chrono::milliseconds inactiveGrace{2500};
// The verdict stays this long before the next question: shorter after a
// right answer.
std::chrono::milliseconds revealPause(bool correct);

// When the open question's time runs out, in milliseconds of the local
// clock: the server's remaining seconds from `nowMs`, to the nearest
// millisecond (halves away from zero).
qint64 deadlineOf(qint64 nowMs, double secondsLeft);
// The seconds from `nowMs` to `deadlineMs`; negative once it has passed, 0
// without a deadline.
double secondsLeftUntil(std::optional<qint64> deadlineMs, qint64 nowMs);

// Where the question's picture or video loads from: its address resolved
// by `resolve`, only over http or https; empty without media.
QUrl mediaAddressOf(const ChallengeQuestion &question, const std::function<QUrl(const QString &)> &resolve);

// The look of one answer option.
enum class TileState { Idle, Picked, Right, Wrong, Dim };
TileState tileStateOf(const QString &optionId, const std::optional<QString> &picked,
    const std::optional<ChallengeAnswer> &answer);
// "A", "B", … for the option at `position`.
QString optionLetter(qsizetype position);

// The question bar: (index + 1) / total once answered, index / total before,
// 0 without questions.
double progressOf(qint64 index, qint64 total, bool answered);
// The timer ring: the share of the question's time left (its `seconds`, or
// 20 when it gives none), 0 once answered.
double ringShare(double secondsLeft, qint64 questionSeconds, bool answered);
// The last five seconds of an unanswered question warn.
bool ringWarns(double secondsLeft, bool answered);
// The whole seconds in the ring: rounded up, 0 to 999.
int ringSeconds(double secondsLeft);
// The streak shown beside the ring: the answer's once there is one, else the
// play's; a flame only above 1.
qint64 streakOf(const ChallengePlay &play, const std::optional<ChallengeAnswer> &answer);

// A streak multiplier: two decimals when it has a fraction ("1.50"), none
// when whole ("2").
QString multiplierText(double multiplier);

// The play as it ends when the student leaves and the backend could not be
// told: the same counts, finished, with every question used up.
ChallengePlay endedHere(const ChallengePlay &play);

// What the result view says of a finished play.
struct Outcome
{
    // Left early: by the student, or as the server's summary says.
    bool ended = false;
    qint64 score = 0;
    enum class Line { None, Questions, GameRejected, GameEnded, GameScore, Relax };
    Line line = Line::None;
    // Questions: right answers out of the total.
    qint64 correct = 0;
    qint64 total = 0;
    // A game: its own score, its weight as written (`challenge::weightText`),
    // and why it did not count.
    qint64 gameScore = 0;
    QString weight;
    QString rejected;
    // Shown above 1.
    qint64 bestStreak = 0;
    std::optional<qint64> rank;
    // The rank before this play.
    std::optional<qint64> previousRank;
};
Outcome outcomeOf(const ChallengePlay &play, bool hasLeft);

// The drop the result view offers next: the first of `queue` (open drops,
// soonest closing first) that is neither this one nor under way.
std::optional<ChallengeDrop> nextDropAfter(const QList<ChallengeDrop> &queue, const QString &dropId);

} // namespace qv::challengePlay
