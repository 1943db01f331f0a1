/*
 * Puts numbers into translated sentences for the panel and the result view. Each function looks up
 * a whole sentence through panelText() and then fills its places, so a translation may move the
 * numbers about. What to say is decided in the panel rules: the status and the badge kind arrive
 * as enums, and fractional values are written by livePlain().
 */
#include "live_test/live_test_panel_texts.h"

#include "features/exams/attempt_rules.h"

namespace qv {

namespace {

QString panelText(Language language, const char *source)
{
    // QT_TRANSLATE_NOOP only marks a text for extraction and hands it back unchanged; the lookup
    // happens here. The context must be the same in both places, or the translation is not found.
    return textIn(language, "qv::LiveTest", source);
}

} // namespace

QString liveQuestionOf(qint64 number, qint64 total, Language language)
{
    // `number` is shown as given, so a caller that holds an index counted from 0 adds 1 first.
    // arg() fills the lowest-numbered place left, so `number` goes to %1 wherever the translation
    // puts it.
    return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Question %1 of %2")).arg(number).arg(total);
}

QString liveSecondsLabel(int seconds, Language language)
{
    return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "%1s")).arg(seconds);
}

QString liveStatusText(LiveStatus status, qint64 points, Language language)
{
    // Without a default label, a compiler can warn when a new status has no text. The return after
    // the switch covers a value outside the enum.
    switch (status) {
    case LiveStatus::None:
        return {};
    case LiveStatus::TimeUp:
        return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Time's up"));
    case LiveStatus::LockedIn:
        return panelText(
            language, QT_TRANSLATE_NOOP("qv::LiveTest", "Answer locked in — wait for the reveal"));
    case LiveStatus::Correct:
        // Only this text uses `points`; the wrong and unanswered texts have their 0 written in.
        return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Correct! +%1 points")).arg(points);
    case LiveStatus::Wrong:
        return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Wrong answer · 0 points"));
    case LiveStatus::NoAnswer:
        return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "No answer · 0 points"));
    }
    return {};
}

QString liveScoreLine(qint64 score, qint64 rank, qint64 of, Language language)
{
    return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Score %1 · Rank #%2 of %3"))
        .arg(score)
        .arg(rank)
        .arg(of);
}

QString liveRightAnswer(double value, Language language)
{
    // livePlain() drops needless decimals, so a right answer of 12.0 reads "12".
    return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Right answer: %1")).arg(livePlain(value));
}

QString liveYourAnswer(double value, Language language)
{
    return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Your answer: %1")).arg(livePlain(value));
}

QString liveNumberReading(const QString &typed, Language language)
{
    if (!numericReadingUnclear(typed))
        return {};
    // The hint takes its value from liveNumberToSend(), the reading meant for sending. "1,000",
    // read as a thousand, is announced as "1000", so the student sees which way the comma was
    // taken.
    if (const std::optional<double> value = liveNumberToSend(typed))
        return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Will be sent as %1"))
            .arg(livePlain(*value));
    return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "This does not read as a number yet."));
}

QString liveBadgeName(LiveBadgeKind kind, Language language)
{
    switch (kind) {
    case LiveBadgeKind::Gold:
        return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Gold badge"));
    case LiveBadgeKind::Silver:
        return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Silver badge"));
    case LiveBadgeKind::Bronze:
        // Bronze shares the return below with any value outside the enum, matching
        // liveBadgeLook(), where bronze is the fallback too.
        break;
    }
    return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Bronze badge"));
}

QString liveRankLine(qint64 rank, qint64 of, Language language)
{
    return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "Rank #%1 of %2")).arg(rank).arg(of);
}

QString livePointsLine(qint64 points, Language language)
{
    return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "%1 points")).arg(points);
}

QString liveCountsLine(qint64 correct, qint64 wrong, Language language)
{
    return panelText(language, QT_TRANSLATE_NOOP("qv::LiveTest", "%1 correct · %2 wrong"))
        .arg(correct)
        .arg(wrong);
}

} // namespace qv
