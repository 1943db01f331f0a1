/*
 * Turns one server call, a target name with its JSON arguments, into the matching alternative of
 * LiveTestEvent.
 */
#include "live_test/live_test_events.h"

#include "api/model_reading.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace qv {

std::optional<LiveTestEvent> liveTestEventOf(const QString &target, const QJsonArray &arguments)
{
    // Matched before the arguments are looked at, so a cancellation counts even with an empty
    // array.
    if (target == u"cancelled"_s)
        return LiveCancelledEvent{};
    const QJsonValue first = arguments.isEmpty() ? QJsonValue() : arguments.at(0);
    if (!first.isObject())
        return std::nullopt;
    const QJsonObject json = first.toObject();
    if (target == u"question"_s)
        return LiveQuestionEvent{LiveQuestion::fromJson(json), read::count(json, u"serverNow")};
    // An id with no text form becomes the text "null", so the event still carries an id and the
    // closing is not dropped.
    if (target == u"locked"_s)
        return LiveLockedEvent{read::textForm(json.value(u"questionId")).value_or(u"null"_s)};
    if (target == u"revealed"_s)
        return LiveRevealedEvent{LiveRevealed::fromJson(json)};
    if (target == u"finished"_s)
        return LiveFinishedEvent{LiveFinished::fromJson(json)};
    return std::nullopt;
}

} // namespace qv
