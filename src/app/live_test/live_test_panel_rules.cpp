/*
 * Works out what the question panel and result view draw, as functions that read the state and
 * change nothing. liveRevealedShown() is the gate for everything after the reveal: the options'
 * looks, the status and the student's number all ask it first. The countdown is a chain:
 * liveFullTimeMs() gives the whole time, liveTimerFraction() the share left, and the seconds and
 * the colour both follow from that share.
 */
#include "live_test/live_test_panel_rules.h"

#include "features/exams/attempt_rules.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qv {

std::optional<LiveRevealed> liveRevealedShown(const LiveTestState &state)
{
    // The ids must match so that another question's reveal never colours the options on screen.
    if (state.questionState != u"REVEALED"_s || !state.revealed || !state.question
        || state.revealed->questionId != state.question->questionId)
        return std::nullopt;
    return state.revealed;
}

bool liveCanAnswer(const LiveTestState &state)
{
    return state.open() && !state.submitted;
}

LiveLook liveOptionLook(const LiveTestState &state, const QString &optionId)
{
    if (const std::optional<LiveRevealed> revealed = liveRevealedShown(state)) {
        // Being right is tested before being chosen. With A right and B sent, A is Correct, B is
        // Wrong and C is Dim.
        if (revealed->correctOptionIds.contains(optionId))
            return LiveLook::Correct;
        // Both lists count, so an option that was sent still shows as wrong when the server's
        // record lacks it.
        if (revealed->yourOptionIds.contains(optionId) || state.myOptionIds.contains(optionId))
            return LiveLook::Wrong;
        return LiveLook::Dim;
    }
    // Once the answer is sent the ticks no longer matter, only what was sent.
    const QStringList &chosen = state.submitted ? state.myOptionIds : state.selected;
    if (chosen.contains(optionId))
        return LiveLook::Picked;
    return liveCanAnswer(state) ? LiveLook::Idle : LiveLook::Dim;
}

LiveStatus liveStatusOf(const LiveTestState &state)
{
    if (const std::optional<LiveRevealed> revealed = liveRevealedShown(state)) {
        if (revealed->correct)
            return LiveStatus::Correct;
        // An answer that was sent but is missing from the server's record reads as wrong, not as
        // no answer.
        return revealed->answered() || state.submitted ? LiveStatus::Wrong : LiveStatus::NoAnswer;
    }
    if (state.questionState == u"LOCKED"_s)
        return LiveStatus::TimeUp;
    if (state.open())
        return state.submitted ? LiveStatus::LockedIn : LiveStatus::None;
    // Reached when the question is neither locked nor open, for example when it is revealed but
    // the reveal names another question.
    return state.submitted ? LiveStatus::LockedIn : LiveStatus::TimeUp;
}

qint64 liveFullTimeMs(const LiveQuestion &question, qint64 secondsPerQuestion)
{
    // With no limit of its own and 30 seconds per question, the question gets 30000 ms.
    const qint64 full = question.timeLimitMs > 0 ? question.timeLimitMs : secondsPerQuestion * 1000;
    return std::max<qint64>(full, 1);
}

double liveTimerFraction(qint64 remainingMs, qint64 fullMs)
{
    // 7500 of 30000 ms gives 0.25. A negative rest, after the deadline, gives 0, and the lower
    // bound of 1 keeps the division from meeting zero.
    return std::clamp(double(remainingMs) / double(std::max<qint64>(fullMs, 1)), 0.0, 1.0);
}

int liveTimerSeconds(double fraction, qint64 fullMs)
{
    // 0.25 of 30000 ms is 7.5 s and shows 8, so 0 appears only when no time is left.
    return int(std::ceil(fraction * double(fullMs) / 1000.0));
}

LiveTimerTone liveTimerTone(double fraction)
{
    if (fraction > 0.5)
        return LiveTimerTone::Teal;
    // The bounds belong to the later colour: exactly 0.5 is amber and exactly 0.2 is coral.
    return fraction > 0.2 ? LiveTimerTone::Amber : LiveTimerTone::Coral;
}

QString livePlain(double value)
{
    // The size limit keeps the cast within qint64's range, and infinities and NaN never reach it.
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    // 'f' avoids an exponent, and the shortest form writes 2.5 without trailing zeros.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> liveNumberToSend(const QString &typed)
{
    // A comma that only groups digits must not become a decimal point:
    // "1,000" is a thousand, and a live answer cannot be sent twice.
    return numericValueOf(typed);
}

std::optional<double> liveYourNumber(const LiveTestState &state)
{
    if (const std::optional<LiveRevealed> revealed = liveRevealedShown(state);
        revealed && revealed->yourNumeric)
        return revealed->yourNumeric;
    return state.myNumeric;
}

LiveBadgeLook liveBadgeLook(const QString &badge)
{
    if (badge == u"GOLD"_s)
        return {LiveBadgeKind::Gold, 0xFFFFD54F, 0xFFB8860B};
    if (badge == u"SILVER"_s)
        return {LiveBadgeKind::Silver, 0xFFE3E8EC, 0xFF8A97A0};
    return {LiveBadgeKind::Bronze, 0xFFE0A872, 0xFF8C5A2B};
}

QUrl livePictureAddress(const LiveQuestion &question, const std::function<QUrl(const QString &)> &resolve)
{
    // This also makes sure that `mediaUrl` holds a value before it is dereferenced below.
    if (question.mediaKind.value_or(QString()) != u"IMAGE"_s
        || question.mediaUrl.value_or(QString()).isEmpty())
        return {};
    const QUrl address = resolve ? resolve(*question.mediaUrl) : QUrl(*question.mediaUrl);
    // A relative address that nothing resolved has no scheme, so it ends up empty too.
    const bool web = address.scheme() == u"http"_s || address.scheme() == u"https"_s;
    return web && address.isValid() && !address.host().isEmpty() ? address : QUrl();
}

} // namespace qv
