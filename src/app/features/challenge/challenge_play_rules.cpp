/*
 * Turns the state of a play into the values its views show, from the arguments alone and with no
 * state kept between calls. deadlineOf fixes the moment a question runs out, and secondsLeftUntil
 * reads back the seconds that the three ring functions take. Once there is an answer, tileStateOf
 * colours the options by it and the ring empties. outcomeOf then reduces a finished play, or one
 * closed by endedHere, to a single result.
 */
#include "features/challenge/challenge_play_rules.h"

#include "features/challenge/challenges_rules.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace qv::challengePlay {

std::chrono::milliseconds revealPause(bool correct)
{
    return std::chrono::milliseconds(correct ? 1300 : 1900);
}

// With nowMs 1000 and 12.3456 seconds left, 12345.6 rounds to 12346 and the deadline is 13346.
qint64 deadlineOf(qint64 nowMs, double secondsLeft)
{
    // std::llround rounds halves away from zero.
    return nowMs + std::llround(secondsLeft * 1000.0);
}

double secondsLeftUntil(std::optional<qint64> deadlineMs, qint64 nowMs)
{
    if (!deadlineMs)
        return 0;
    return double(*deadlineMs - nowMs) / 1000.0;
}

QUrl mediaAddressOf(const ChallengeQuestion &question, const std::function<QUrl(const QString &)> &resolve)
{
    const QString path = question.mediaUrl.value_or(QString());
    if (path.isEmpty())
        return {};
    // Without a resolver the path is parsed as it stands, so a relative one has no scheme and ends
    // as an empty address below.
    const QUrl address = resolve ? resolve(path) : QUrl(path);
    const bool web = address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https");
    return web && address.isValid() && !address.host().isEmpty() ? address : QUrl();
}

TileState tileStateOf(const QString &optionId, const std::optional<QString> &picked,
    const std::optional<ChallengeAnswer> &answer)
{
    // An empty pick compares unequal to every id, so before a choice all options are Idle.
    if (!answer)
        return picked == optionId ? TileState::Picked : TileState::Idle;
    // Tested before the pick, so a rightly picked option is Right and never Wrong. The right
    // option also shows when nothing was picked.
    if (answer->correctOptionId == optionId)
        return TileState::Right;
    if (picked == optionId)
        return TileState::Wrong;
    return TileState::Dim;
}

QString optionLetter(qsizetype position)
{
    // Code 65 is "A", so positions 0 to 25 give "A" to "Z".
    return QString(QChar(char16_t(65 + position)));
}

double progressOf(qint64 index, qint64 total, bool answered)
{
    if (total == 0)
        return 0;
    // For index 1 of 5 this is 0.2 before the answer and 0.4 after it.
    return double(answered ? index + 1 : index) / double(total);
}

double ringShare(double secondsLeft, qint64 questionSeconds, bool answered)
{
    if (answered)
        return 0;
    const double full = questionSeconds > 0 ? double(questionSeconds) : 20.0;
    // The clamp holds the ring at empty once the deadline has passed and at full when more time is
    // left than the question gives.
    return std::clamp(secondsLeft / full, 0.0, 1.0);
}

bool ringWarns(double secondsLeft, bool answered)
{
    return !answered && secondsLeft <= 5;
}

int ringSeconds(double secondsLeft)
{
    // 4.2 seconds show as 5, so 0 appears only when no time is left. Clamping comes before the
    // cast to keep the value within int.
    return int(std::clamp(std::ceil(secondsLeft), 0.0, 999.0));
}

qint64 streakOf(const ChallengePlay &play, const std::optional<ChallengeAnswer> &answer)
{
    return answer ? answer->streak : play.streak;
}

QString multiplierText(double multiplier)
{
    if (multiplier == std::floor(multiplier))
        return QString::number(qint64(multiplier));
    return QString::number(multiplier, 'f', 2);
}

ChallengePlay endedHere(const ChallengePlay &play)
{
    // Fields not set here, the summary among them, keep their defaults.
    ChallengePlay ended;
    ended.playId = play.playId;
    ended.dropId = play.dropId;
    ended.challengeId = play.challengeId;
    ended.challengeName = play.challengeName;
    ended.total = play.total;
    ended.index = play.total;
    ended.score = play.score;
    ended.correctCount = play.correctCount;
    ended.streak = 0;
    ended.finished = true;
    ended.secondsLeft = 0;
    return ended;
}

Outcome outcomeOf(const ChallengePlay &play, bool hasLeft)
{
    const std::optional<ChallengeSummary> &summary = play.summary;
    Outcome outcome;
    outcome.ended = hasLeft || (summary && summary->endedEarly);
    outcome.score = summary ? summary->score : play.score;
    // No weight means a question round. The later branches may read the weight because this one
    // has taken the case without it.
    if (!summary || !summary->gameWeight) {
        outcome.total = summary ? summary->total : play.total;
        outcome.correct = summary ? summary->correctCount : play.correctCount;
        outcome.line = outcome.total > 0 ? Outcome::Line::Questions : Outcome::Line::None;
    } else if (summary->gameRejected) {
        outcome.line = Outcome::Line::GameRejected;
        outcome.rejected = *summary->gameRejected;
    } else if (!summary->gameScore) {
        outcome.line = Outcome::Line::GameEnded;
    } else {
        outcome.gameScore = *summary->gameScore;
        outcome.weight = challenge::weightText(*summary->gameWeight);
        // A game that brought 0 points from a score of 0 is a relax game, unless it ended early.
        // This reads outcome.ended, which must be set before.
        outcome.line = summary->score != 0 || outcome.gameScore != 0 || outcome.ended
            ? Outcome::Line::GameScore
            : Outcome::Line::Relax;
    }
    if (summary) {
        outcome.bestStreak = summary->bestStreak;
        outcome.rank = summary->rank;
        outcome.previousRank = summary->previousRank;
    }
    return outcome;
}

std::optional<ChallengeDrop> nextDropAfter(const QList<ChallengeDrop> &queue, const QString &dropId)
{
    for (const ChallengeDrop &drop : queue) {
        if (drop.dropId != dropId && !drop.inProgress)
            return drop;
    }
    return std::nullopt;
}

} // namespace qv::challengePlay
