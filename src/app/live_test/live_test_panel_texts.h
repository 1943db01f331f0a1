#pragma once

#include "live_test/live_test_panel_rules.h"
#include "ui/kit_language.h"

#include <QString>

// The texts of the live test's question panel, waiting view and result
// view that carry numbers, made in the language asked for.
namespace qv {

// "Question <number> of <total>".
QString liveQuestionOf(qint64 number, qint64 total, Language language);
// The countdown: "<seconds>s".
QString liveSecondsLabel(int seconds, Language language);
// The status line; "" for none. `points` counts for a right answer.
QString liveStatusText(LiveStatus status, qint64 points, Language language);
// "Score <score> · Rank #<rank> of <of>".
QString liveScoreLine(qint64 score, qint64 rank, qint64 of, Language language);
// "Right answer: <value>" and "Your answer: <value>".
QString liveRightAnswer(double value, Language language);
QString liveYourAnswer(double value, Language language);
// What a typed number will send, for a text whose comma reads two ways; ""
// when the reading is plain.
QString liveNumberReading(const QString &typed, Language language);
QString liveBadgeName(LiveBadgeKind kind, Language language);
// "Rank #<rank> of <of>", "<points> points", "<c> correct · <w> wrong".
QString liveRankLine(qint64 rank, qint64 of, Language language);
QString livePointsLine(qint64 points, Language language);
QString liveCountsLine(qint64 correct, qint64 wrong, Language language);

} // namespace qv
