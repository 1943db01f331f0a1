/*
 * Adapts the poll and talk rules to types that QML can pass: phases and results travel as short
 * words, times as doubles and languages by name. Each method converts its arguments, calls one or
 * two rule functions and converts the result back, keeping no state of its own. The words are a
 * contract with the QML code and, for the voice, with LiveRoomController::voice().
 */
#include "features/live_room/live_room_card_helpers.h"

#include "features/live_room/live_poll_card_rules.h"
#include "features/live_room/live_talk_overlay_rules.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

TalkVoicePhase voicePhaseNamed(const QString &voice)
{
    if (voice == u"connecting")
        return TalkVoicePhase::Connecting;
    if (voice == u"on")
        return TalkVoicePhase::On;
    if (voice == u"lost")
        return TalkVoicePhase::Lost;
    // The controller's "none" ends here, and so does a misspelt or new word, without any error. A
    // phase added to voice() therefore needs its own line above.
    return TalkVoicePhase::None;
}

qint64 wholeMs(double ms)
{
    // Floor rounds down on both sides of zero, where a plain cast would cut towards zero: 1999.9
    // gives 1999 and -0.5 gives -1, so a moment just past stays negative.
    return qint64(std::floor(ms));
}

} // namespace

LiveRoomCardHelpers::LiveRoomCardHelpers(QObject *parent) : QObject(parent) { }

int LiveRoomCardHelpers::inviteSeconds(double leftMs)
{
    return liveInviteSeconds(wholeMs(leftMs));
}

double LiveRoomCardHelpers::inviteRing(double leftMs)
{
    return liveInviteRing(wholeMs(leftMs));
}

QString LiveRoomCardHelpers::inviteCountdown(int seconds, const QString &language)
{
    return liveInviteCountdown(seconds, languageNamed(language));
}

QString LiveRoomCardHelpers::inviteTitle(const QString &teacherName, const QString &language)
{
    return liveInviteTitle(teacherName, languageNamed(language));
}

QString LiveRoomCardHelpers::speakerText(const QString &name, const QString &language)
{
    return liveSpeakerText(name, languageNamed(language));
}

QString LiveRoomCardHelpers::talkLine(bool muted, bool micOn, const QString &voice)
{
    // The switch has no default, so a compiler that warns about switches can point out an
    // enumerator left without a word. The empty text below is reached only by a value outside the
    // enumerators.
    switch (liveTalkLine(muted, micOn, voicePhaseNamed(voice))) {
    case LiveTalkLine::Muted:
        return u"muted"_s;
    case LiveTalkLine::Live:
        return u"live"_s;
    case LiveTalkLine::Connecting:
        return u"connecting"_s;
    case LiveTalkLine::MicOff:
        return u"micOff"_s;
    }
    return {};
}

QString LiveRoomCardHelpers::talkLineText(
    bool muted, bool micOn, const QString &voice, const QString &language)
{
    return liveTalkLineText(liveTalkLine(muted, micOn, voicePhaseNamed(voice)), languageNamed(language));
}

QString LiveRoomCardHelpers::talkNotice(const QString &error, const QString &reason, const QString &language)
{
    return liveTalkNotice(error, reason, languageNamed(language));
}

bool LiveRoomCardHelpers::pollShowsResults(const LivePoll &poll)
{
    return livePollShowsResults(poll);
}

int LiveRoomCardHelpers::pollPercent(int percentShown)
{
    // The value is always passed as present, so the -1 that stands for no percent reaches the
    // clamp and becomes 0.
    return livePollPercent(qint64(percentShown));
}

bool LiveRoomCardHelpers::pollChanged(const QStringList &chosen, const QStringList &mine)
{
    return livePollChanged(chosen, mine);
}

QStringList LiveRoomCardHelpers::pollToggle(const QStringList &chosen, const QString &optionId, bool multiple)
{
    return livePollToggle(chosen, optionId, multiple);
}

QStringList LiveRoomCardHelpers::pollVoteIds(const LivePoll &poll, const QStringList &chosen)
{
    return livePollVoteIds(poll, chosen);
}

QStringList LiveRoomCardHelpers::pollChosenAfter(
    const QStringList &chosen, const QStringList &oldMine, const QStringList &newMine)
{
    return livePollChosenAfter(chosen, oldMine, newMine);
}

QString LiveRoomCardHelpers::pollAction(const QStringList &chosen, const QStringList &mine)
{
    // The words here are shorter than the enumerators: ChangeVote is "change", not "changeVote".
    switch (livePollAction(chosen, mine)) {
    case LivePollAction::Vote:
        return u"vote"_s;
    case LivePollAction::ChangeVote:
        return u"change"_s;
    case LivePollAction::Voted:
        return u"voted"_s;
    }
    return {};
}

bool LiveRoomCardHelpers::pollCanVote(const QStringList &chosen, const QStringList &mine, bool voting)
{
    return livePollCanVote(chosen, mine, voting);
}

QString LiveRoomCardHelpers::pollVotes(int voters, const QString &language)
{
    return livePollVotes(voters, languageNamed(language));
}

} // namespace qv
