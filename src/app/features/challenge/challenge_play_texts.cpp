/*
 * Builds the sentences of a challenge play that carry values, each in the language passed in.
 * Every text goes through playText, which looks up the English source under one translation
 * context, and the numbers are filled in after the lookup, so a translation may place its markers
 * in another order. resultLine words the case that outcomeOf chose and decides nothing itself.
 */
#include "features/challenge/challenge_play_texts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qv::challengePlayTexts {

namespace {

// QT_TRANSLATE_NOOP in the callers only marks a literal for extraction and returns it unchanged.
// The context here must equal the one in those marks, or the lookup misses.
QString playText(Language language, const char *source)
{
    return textIn(language, "qv::ChallengePlay", source);
}

} // namespace

QString questionLabel(qint64 index, qint64 total, Language language)
{
    // The index counts from 0, so index 1 of 5 reads "Question 2 of 5".
    return playText(language, QT_TRANSLATE_NOOP("qv::ChallengePlay", "Question %1 of %2"))
        .arg(index + 1)
        .arg(total);
}

QString verdictHeadline(const ChallengeAnswer &answer, Language language)
{
    if (answer.correct)
        return playText(language, QT_TRANSLATE_NOOP("qv::ChallengePlay", "Correct!"));
    // Reached only for an answer that is not correct, so "Correct!" wins over a timeout.
    if (answer.timedOut)
        return playText(language, QT_TRANSLATE_NOOP("qv::ChallengePlay", "Time's up!"));
    return playText(language, QT_TRANSLATE_NOOP("qv::ChallengePlay", "Not quite"));
}

QString verdictDetail(const ChallengeAnswer &answer, Language language)
{
    QStringList parts;
    if (answer.speedBonus > 0)
        parts.append(playText(language, QT_TRANSLATE_NOOP("qv::ChallengePlay", "Speed bonus +%1"))
                         .arg(answer.speedBonus));
    // A multiplier of 1 changes nothing and is left out: with a bonus of 4 the text is just "Speed
    // bonus +4", without a separator.
    if (answer.multiplier > 1)
        parts.append(playText(language, QT_TRANSLATE_NOOP("qv::ChallengePlay", "Streak ×%1"))
                         .arg(challengePlay::multiplierText(answer.multiplier)));
    return parts.join(u" · "_s);
}

QString streakFlame(qint64 streak, Language language)
{
    // The flame stays outside the translated source, and arg fills the marker before the two are
    // joined.
    return u"🔥 "_s + playText(language, QT_TRANSLATE_NOOP("qv::ChallengePlay", "%1 in a row")).arg(streak);
}

QString resultLine(const challengePlay::Outcome &outcome, Language language)
{
    using Line = challengePlay::Outcome::Line;
    switch (outcome.line) {
    case Line::None:
        return {};
    case Line::Questions:
        return playText(language, QT_TRANSLATE_NOOP("qv::ChallengePlay", "%1 of %2 right"))
            .arg(outcome.correct)
            .arg(outcome.total);
    case Line::GameRejected:
        return playText(
            language, QT_TRANSLATE_NOOP("qv::ChallengePlay", "This round could not be counted: %1"))
            .arg(outcome.rejected);
    case Line::GameEnded:
        return endedNote(language);
    case Line::GameScore:
        // Nothing is multiplied here: the score, weight and points are shown as outcome holds
        // them.
        return playText(language, QT_TRANSLATE_NOOP("qv::ChallengePlay", "Game score %1 × %2 = %3 points"))
            .arg(outcome.gameScore)
            .arg(outcome.weight)
            .arg(outcome.score);
    case Line::Relax:
        return playText(
            language, QT_TRANSLATE_NOOP("qv::ChallengePlay", "A relax game — no points, just a fresh mind."));
    }
    // The switch has no default, so a compiler can warn of a Line without a case. This return
    // covers values outside the enum.
    return {};
}

QString endedNote(Language language)
{
    return playText(language,
        QT_TRANSLATE_NOOP("qv::ChallengePlay",
            "You left the app, so this challenge ended here. What you answered counts."));
}

QString bestStreakLine(qint64 streak, Language language)
{
    return u"🔥 "_s + playText(language, QT_TRANSLATE_NOOP("qv::ChallengePlay", "Best streak %1")).arg(streak);
}

QString rankLine(qint64 rank, Language language)
{
    // The rank is shown as given, with no 1 added as questionLabel does for its index.
    return playText(language, QT_TRANSLATE_NOOP("qv::ChallengePlay", "Your rank: #%1")).arg(rank);
}

QString nextLabel(const QString &challengeName, Language language)
{
    return playText(language, QT_TRANSLATE_NOOP("qv::ChallengePlay", "Next: %1")).arg(challengeName);
}

} // namespace qv::challengePlayTexts
