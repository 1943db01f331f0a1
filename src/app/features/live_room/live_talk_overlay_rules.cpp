/*
 * Pure functions that turn the remaining time, the microphone and voice state and the end of a
 * talk into numbers and sentences. The results build on each other: liveInviteSeconds() gives the
 * number for liveInviteCountdown(), and liveTalkLine() picks the line that liveTalkLineText()
 * words. Texts are looked up in the given language through talkText().
 */
#include "features/live_room/live_talk_overlay_rules.h"

#include "features/live_room/live_room_controller.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks, under which the texts are
// collected for translation.
QString talkText(Language language, const char *source)
{
    return textIn(language, "qv::LiveTalk", source);
}

} // namespace

int liveInviteSeconds(qint64 leftMs)
{
    if (leftMs < 0)
        return 0;
    // 6001 ms gives 7, 6000 gives 6 and 1 gives 1, so 0 appears only when no time is left. Without
    // the check above, -2500 would give -1.
    return int((leftMs + 999) / 1000);
}

double liveInviteRing(qint64 leftMs)
{
    // 3500 ms of a 7000 ms window gives 0.5. The casts avoid an integer division, which would give
    // 0 for it.
    return std::clamp(double(leftMs) / double(LiveRoomController::inviteWindowMs), 0.0, 1.0);
}

LiveTalkLine liveTalkLine(bool muted, bool micOn, TalkVoicePhase voice)
{
    if (muted)
        return LiveTalkLine::Muted;
    if (!micOn)
        return LiveTalkLine::MicOff;
    // Each phase but On reads as connecting, None and Lost included.
    return voice == TalkVoicePhase::On ? LiveTalkLine::Live : LiveTalkLine::Connecting;
}

QString liveInviteCountdown(int seconds, Language language)
{
    // 0 takes the plural form.
    if (seconds == 1)
        return talkText(language, QT_TRANSLATE_NOOP("qv::LiveTalk", "1 second to answer"));
    return talkText(language, QT_TRANSLATE_NOOP("qv::LiveTalk", "%1 seconds to answer")).arg(seconds);
}

QString liveInviteTitle(const QString &teacherName, Language language)
{
    return talkText(language, QT_TRANSLATE_NOOP("qv::LiveTalk", "%1 invites you to speak")).arg(teacherName);
}

QString liveSpeakerText(const QString &name, Language language)
{
    return talkText(language, QT_TRANSLATE_NOOP("qv::LiveTalk", "%1 is speaking")).arg(name);
}

QString liveTalkLineText(LiveTalkLine line, Language language)
{
    switch (line) {
    case LiveTalkLine::Muted:
        return talkText(language, QT_TRANSLATE_NOOP("qv::LiveTalk", "The teacher muted you"));
    case LiveTalkLine::Live:
        return talkText(language, QT_TRANSLATE_NOOP("qv::LiveTalk", "You're live — speak now"));
    case LiveTalkLine::Connecting:
        return talkText(language, QT_TRANSLATE_NOOP("qv::LiveTalk", "Connecting your microphone…"));
    case LiveTalkLine::MicOff:
        return talkText(language, QT_TRANSLATE_NOOP("qv::LiveTalk", "Your microphone is off"));
    }
    return {};
}

QString liveTalkNotice(const QString &error, const QString &reason, Language language)
{
    if (error == u"noMic")
        return talkText(
            language, QT_TRANSLATE_NOOP("qv::LiveTalk", "Allow the microphone to speak in the class."));
    // acceptTalk() also uses "network" when an acceptance brings no media.
    if (error == u"network" || error == u"refused")
        return talkText(language,
            QT_TRANSLATE_NOOP(
                "qv::LiveTalk", "Your voice could not connect. Check your network and try again."));
    if (!error.isEmpty())
        return error;
    if (reason == u"teacher")
        return talkText(language, QT_TRANSLATE_NOOP("qv::LiveTalk", "The teacher ended your turn to speak."));
    if (reason == u"timeout")
        return talkText(language, QT_TRANSLATE_NOOP("qv::LiveTalk", "Your time to speak is over."));
    if (reason == u"missed")
        return talkText(language, QT_TRANSLATE_NOOP("qv::LiveTalk", "The invite to speak has timed out."));
    return {};
}

} // namespace qv
