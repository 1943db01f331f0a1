#pragma once

#include "features/live_room/live_room_models.h"

#include <QDateTime>
#include <QJsonArray>
#include <QString>

#include <optional>
#include <variant>

// What the live-room hub tells its listeners: the server's ten pushes, and
// each successful join of the room.
namespace qv {

struct LiveMessageEvent
{
    LiveMessage message;
};

struct LiveDeletedEvent
{
    // "null" when the server named none, which matches no message.
    QString messageId;
};

struct LivePinnedEvent
{
    // None: nothing is pinned.
    std::optional<LiveMessage> message;
};

struct LiveSettingsEvent
{
    LiveRoomSettings settings;
};

struct LivePollEvent
{
    LivePoll poll;
};

struct LiveHandEvent
{
    bool raised = false;
};

struct LiveStageEvent
{
    // Upper case; empty when the server sent none.
    QString stage;
};

struct LiveTalkEvent
{
    LiveTalk talk;
};

struct LiveSpeakerEvent
{
    // None: nobody speaks.
    std::optional<QString> name;
};

struct LiveBlockedEvent
{
    bool blocked = false;
    std::optional<QDateTime> until;
};

// The room was joined; `rejoin` for every join after the first of a
// `connect`, after which the room is worth reading again.
struct LiveJoinedEvent
{
    bool rejoin = false;
};

using LiveRoomEvent
    = std::variant<LiveMessageEvent, LiveDeletedEvent, LivePinnedEvent, LiveSettingsEvent, LivePollEvent,
        LiveHandEvent, LiveStageEvent, LiveTalkEvent, LiveSpeakerEvent, LiveBlockedEvent, LiveJoinedEvent>;

// The server's targets, as they are registered.
QStringList liveRoomTargets();

// The event of one server call of `target`. None for another target, or when
// the first argument is missing or no object. Throws ModelReadException when
// that object breaks a reading rule.
std::optional<LiveRoomEvent> liveRoomEventOf(const QString &target, const QJsonArray &arguments);

} // namespace qv
