#pragma once

#include "live_test/live_test_models.h"

#include <QJsonArray>
#include <QString>

#include <optional>
#include <variant>

// What the live-test hub tells its listener: the server's five pushes, and
// the two turns of its own connection.
namespace qv {

// A question; `serverNow` is the backend's clock when it was sent (0 when
// the server sent none).
struct LiveQuestionEvent
{
    LiveQuestion question;
    qint64 serverNow = 0;
};

// Answers to `questionId` are closed.
struct LiveLockedEvent
{
    QString questionId;
};

struct LiveRevealedEvent
{
    LiveRevealed revealed;
};

struct LiveFinishedEvent
{
    LiveFinished finished;
};

// The teacher cancelled the test.
struct LiveCancelledEvent
{ };

// The connection came back after a loss; what was missed is not replayed.
struct LiveReconnectedEvent
{ };

// The connection ended for good: its automatic reconnect gave up, or the
// server closed it. Nothing reconnects until the hub is connected again.
struct LiveClosedEvent
{ };

using LiveTestEvent = std::variant<LiveQuestionEvent, LiveLockedEvent, LiveRevealedEvent, LiveFinishedEvent,
    LiveCancelledEvent, LiveReconnectedEvent, LiveClosedEvent>;

// The event of one server call of `target` ("question", "locked",
// "revealed", "finished", "cancelled"). None for another target, or when the
// first argument of a call with data is not an object. Throws
// ModelReadException when that object breaks a reading rule.
std::optional<LiveTestEvent> liveTestEventOf(const QString &target, const QJsonArray &arguments);

} // namespace qv
