#pragma once

#include "features/challenge/challenge_play_rules.h"
#include "ui/kit_language.h"

#include <QString>

// The challenge play's texts that hold values, made in the language given
// when they are asked for.
namespace qv::challengePlayTexts {

// "Question 2 of 5".
QString questionLabel(qint64 index, qint64 total, Language language);
// "Correct!", "Time's up!" or "Not quite".
QString verdictHeadline(const ChallengeAnswer &answer, Language language);
// "Speed bonus +4 · Streak ×1.50"; empty when neither applies.
QString verdictDetail(const ChallengeAnswer &answer, Language language);
// "🔥 3 in a row".
QString streakFlame(qint64 streak, Language language);
// The result view's line under the score; empty for none.
QString resultLine(const challengePlay::Outcome &outcome, Language language);
// "You left the app, so this challenge ended here. …".
QString endedNote(Language language);
// "🔥 Best streak 4".
QString bestStreakLine(qint64 streak, Language language);
// "Your rank: #3".
QString rankLine(qint64 rank, Language language);
// "Next: Physics sprint".
QString nextLabel(const QString &challengeName, Language language);

} // namespace qv::challengePlayTexts
