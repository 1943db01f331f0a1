#pragma once

#include "features/live_room/live_room_models.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <exception>
#include <optional>

// The room of one live class as its views see it, replaced whole on every
// change.
namespace qv {

// How far the room's read has come.
enum class LiveRoomPhase {
    // Never read.
    Off,
    // A read runs and the room was never ready.
    Loading,
    // Read at least once.
    Ready,
    // The read failed: no network, an expired session or an unreadable answer.
    Failed,
    // The server refused the read.
    Unavailable,
};

// The student's voice link in a talk.
enum class TalkVoicePhase { None, Connecting, On, Lost };

struct LiveRoomState
{
    LiveRoomPhase phase = LiveRoomPhase::Off;
    QString stage = QStringLiteral("IDLE");
    LiveRoomSettings settings;
    std::optional<LiveMessage> pinned;
    // Oldest first.
    QList<LiveMessage> messages;
    QList<LivePoll> polls;
    bool handRaised = false;
    bool blocked = false;
    std::optional<QDateTime> blockedUntil;
    qint64 viewers = 0;
    bool loadingEarlier = false;
    bool noEarlier = false;
    // The failure of the read that left the room failed or unavailable.
    std::exception_ptr error;
    // Live messages of others added so far; lowered again when one turns out
    // to be the student's own.
    int incoming = 0;
    std::optional<LiveTalk> talk;
    // The end of the window to answer an invitation.
    std::optional<QDateTime> inviteUntil;
    TalkVoicePhase voice = TalkVoicePhase::None;
    bool hearingTeacher = false;
    bool micOn = true;
    std::optional<QString> speakerName;
    // The talk that just ended, until the student has seen it.
    std::optional<LiveTalk> talkEnded;
    // "noMic", "network" or "refused": why the last talk's voice failed.
    std::optional<QString> talkError;
    // The hub is in the room; without it nothing live reaches the student.
    bool inRoom = false;

    bool onAir() const { return stage == u"LIVE"; }
    bool ended() const { return stage == u"ENDED"; }
    bool waiting() const { return !onAir() && !ended(); }
    // On air, but the live channel is not (yet or any more) in the room.
    bool offline() const { return onAir() && !inRoom; }
    bool canWrite() const { return phase == LiveRoomPhase::Ready && onAir() && settings.chatOn && !blocked; }
    bool invited() const { return talk && talk->state == LiveTalkState::Invited; }
};

} // namespace qv
