/*
 * Turns one server push, a target name with its JSON arguments, into a typed event for the room.
 * The name picks the branch, and only the first argument is read; further ones are ignored.
 */
#include "features/live_room/live_room_events.h"

#include "api/model_reading.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace qv {

QStringList liveRoomTargets()
{
    // Each name here needs a matching branch in liveRoomEventOf, compared case-sensitively; a name
    // without one would give no event.
    return {u"message"_s, u"deleted"_s, u"pinned"_s, u"settings"_s, u"poll"_s, u"hand"_s, u"stage"_s,
        u"talk"_s, u"speaker"_s, u"blocked"_s};
}

std::optional<LiveRoomEvent> liveRoomEventOf(const QString &target, const QJsonArray &arguments)
{
    if (arguments.isEmpty() || !arguments.at(0).isObject())
        return std::nullopt;
    const QJsonObject json = arguments.at(0).toObject();
    if (target == u"message")
        return LiveMessageEvent{LiveMessage::fromJson(json)};
    if (target == u"deleted")
        return LiveDeletedEvent{read::textForm(json.value(u"messageId")).value_or(u"null"_s)};
    if (target == u"pinned")
        return LivePinnedEvent{read::recordIfObject<LiveMessage>(json, u"message")};
    if (target == u"settings")
        return LiveSettingsEvent{LiveRoomSettings::fromJson(json)};
    if (target == u"poll")
        return LivePollEvent{LivePoll::fromJson(json)};
    if (target == u"hand")
        return LiveHandEvent{read::flag(json, u"raised")};
    // Upper-casing makes "live" and "LIVE" the same stage. A missing stage still gives an event,
    // with empty text.
    if (target == u"stage")
        return LiveStageEvent{read::textForm(json.value(u"stage")).value_or(QString()).toUpper()};
    if (target == u"talk")
        return LiveTalkEvent{LiveTalk::fromJson(json)};
    if (target == u"speaker")
        return LiveSpeakerEvent{read::optText(json, u"name")};
    if (target == u"blocked")
        return LiveBlockedEvent{read::flag(json, u"blocked"), read::moment(json, u"until")};
    return std::nullopt;
}

} // namespace qv
