#pragma once

#include "features/live_room/live_room_state.h"
#include "ui/kit_language.h"

#include <QString>

// What the talk overlay shows, worked out from the room: the invitation's
// countdown and ring, the speaking bar's line and the notice after a talk.
// The views only draw these.
namespace qv {

// The speaking bar's line, which also picks its colour.
enum class LiveTalkLine { Muted, Live, Connecting, MicOff };

// The whole seconds left to answer: `leftMs` rounded up, 0 once it is
// negative.
int liveInviteSeconds(qint64 leftMs);
// The ring's share: `leftMs` of the seven-second window, 0 to 1.
double liveInviteRing(qint64 leftMs);
// A muted talk says so whatever the microphone; else live only with the
// microphone on and the voice on.
LiveTalkLine liveTalkLine(bool muted, bool micOn, TalkVoicePhase voice);

// "<seconds> seconds to answer", the one-form for exactly 1.
QString liveInviteCountdown(int seconds, Language language);
// "<teacher> invites you to speak".
QString liveInviteTitle(const QString &teacherName, Language language);
// "<name> is speaking".
QString liveSpeakerText(const QString &name, Language language);
QString liveTalkLineText(LiveTalkLine line, Language language);
// The notice once a talk ended: by the voice's failure `error` when there is
// one (an unknown one shown as it is), else by the end `reason`; "" when the
// end needs no word (the student's own choice, the class's end, a lost
// voice).
QString liveTalkNotice(const QString &error, const QString &reason, Language language);

} // namespace qv
