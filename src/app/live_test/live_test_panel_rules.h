#pragma once

#include "live_test/live_test_state.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// What the live test's question panel and result view show, worked out from
// the controller's state: each option's look, the status line, the countdown
// and the badge. The views only draw these.
namespace qv {

// How an answer option looks.
enum class LiveLook { Idle, Picked, Dim, Correct, Wrong };

// The line under the options.
enum class LiveStatus { None, TimeUp, LockedIn, Correct, Wrong, NoAnswer };

// The countdown's colour: plenty of time, getting short, nearly gone.
enum class LiveTimerTone { Teal, Amber, Coral };

enum class LiveBadgeKind { Gold, Silver, Bronze };

// A badge's medal: its kind and its two colours (ARGB), the first the bright
// one.
struct LiveBadgeLook
{
    LiveBadgeKind kind = LiveBadgeKind::Bronze;
    quint32 first = 0;
    quint32 second = 0;
    bool operator==(const LiveBadgeLook &) const = default;
};

// The reveal of the question on screen: only once it is revealed, and only
// when the reveal names that question.
std::optional<LiveRevealed> liveRevealedShown(const LiveTestState &state);
// The question takes an answer from the student now: open and nothing sent.
bool liveCanAnswer(const LiveTestState &state);
// The look of option `optionId`. After the reveal: right options are
// correct, the student's other ones wrong, the rest dim. Before: the options
// sent (or, unsent, ticked) are picked; the others idle while the question
// is open and unanswered, else dim.
LiveLook liveOptionLook(const LiveTestState &state, const QString &optionId);
// The status: before the reveal "time's up" once locked and "locked in"
// once sent; after it right, wrong (answered) or no answer.
LiveStatus liveStatusOf(const LiveTestState &state);

// The question's whole time in ms: its own limit when it has one, else the
// test's seconds per question; never below 1 ms.
qint64 liveFullTimeMs(const LiveQuestion &question, qint64 secondsPerQuestion);
// The share of the time left, 0 to 1.
double liveTimerFraction(qint64 remainingMs, qint64 fullMs);
// The countdown's whole seconds: the share of the full time, rounded up.
int liveTimerSeconds(double fraction, qint64 fullMs);
LiveTimerTone liveTimerTone(double fraction);

// A number as the panel writes it: 12 and -3 without decimals, 2.5.
QString livePlain(double value);
// The number a typed answer sends, none when it reads as no number: "2,5"
// is 2.5, while "1,000" and "1,00,000" group digits.
std::optional<double> liveNumberToSend(const QString &typed);
// The student's own number after the reveal: what the server recorded, else
// what was sent.
std::optional<double> liveYourNumber(const LiveTestState &state);

// The medal of a result's badge: "GOLD", "SILVER", anything else bronze.
LiveBadgeLook liveBadgeLook(const QString &badge);

// Where the question's picture loads from: its address resolved by
// `resolve`, only for a picture and only over http or https; empty
// otherwise.
QUrl livePictureAddress(const LiveQuestion &question, const std::function<QUrl(const QString &)> &resolve);

} // namespace qv
