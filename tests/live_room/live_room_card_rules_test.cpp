/*
 * Checks the plain functions behind the talk overlay and the poll card: values go in, and a
 * number, a text or a decision comes out, with no controller, view or clock involved. The talk
 * half turns milliseconds left into seconds, a ring and a text, then picks the speaking bar's line
 * and the closing notice. The poll half follows a choice from tap to button to the ids sent, and
 * on to what a newer poll leaves of it. Rows of a table are independent of each other, so one can
 * be added without touching the rest.
 */
#include "../ui/hindi_texts.h"
#include "features/live_room/live_poll_card_rules.h"
#include "features/live_room/live_talk_overlay_rules.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Seconds round up, so 1 ms left still reads as 1 second and 0 appears only once nothing is left;
// 6200 ms gives 7. The ring is the time left divided by a fixed 7000 ms and capped at 1, so 9000
// ms reads as 9 seconds with a full ring. Negative time counts as 0 in both.
TEST(LiveTalkOverlayRules, TheCountdownRoundsUpAndTheRingFollowsTheWindow)
{
    const struct
    {
        qint64 leftMs;
        int seconds;
        double ring;
        const char *english;
        const char *hindi;
    } cases[] = {
        {6200, 7, 6200.0 / 7000, "7 seconds to answer", "जवाब के लिए 7 सेकंड"},
        {7000, 7, 1.0, "7 seconds to answer", "जवाब के लिए 7 सेकंड"},
        {9000, 9, 1.0, "9 seconds to answer", "जवाब के लिए 9 सेकंड"},
        {1000, 1, 1000.0 / 7000, "1 second to answer", "जवाब के लिए 1 सेकंड"},
        {900, 1, 900.0 / 7000, "1 second to answer", "जवाब के लिए 1 सेकंड"},
        {1, 1, 1.0 / 7000, "1 second to answer", "जवाब के लिए 1 सेकंड"},
        {0, 0, 0.0, "0 seconds to answer", "जवाब के लिए 0 सेकंड"},
        {-300, 0, 0.0, "0 seconds to answer", "जवाब के लिए 0 सेकंड"},
    };
    // The Hindi strings have to be installed before the first Hindi lookup below, or the expected
    // texts would not be found.
    qvtest::installHindiTexts();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.leftMs);
        EXPECT_EQ(liveInviteSeconds(c.leftMs), c.seconds);
        EXPECT_DOUBLE_EQ(liveInviteRing(c.leftMs), c.ring);
        // The text is built from the table's seconds, not from the computed ones, so a rounding
        // mistake does not fail the wording checks as well.
        EXPECT_EQ(liveInviteCountdown(c.seconds, Language::English), QString::fromUtf8(c.english));
        EXPECT_EQ(liveInviteCountdown(c.seconds, Language::Hindi), QString::fromUtf8(c.hindi));
    }
    EXPECT_EQ(liveInviteTitle(u"Ravi Sir"_s, Language::English), u"Ravi Sir invites you to speak"_s);
    EXPECT_EQ(liveInviteTitle(u"Ravi Sir"_s, Language::Hindi), u"Ravi Sir आपको बोलने के लिए बुला रहे हैं"_s);
    EXPECT_EQ(liveSpeakerText(u"Asha"_s, Language::English), u"Asha is speaking"_s);
    EXPECT_EQ(liveSpeakerText(u"Asha"_s, Language::Hindi), u"Asha बोल रहे हैं"_s);
}

// The order of precedence is mute, then microphone, then voice. A muted student reads the muted
// line even with the microphone off, and a microphone that is off hides a voice still connecting.
// Lost shares the Connecting line.
TEST(LiveTalkOverlayRules, TheBarSaysMutedFirstThenTheMicrophoneThenTheVoice)
{
    const struct
    {
        bool muted;
        bool micOn;
        TalkVoicePhase voice;
        LiveTalkLine line;
        const char *text;
    } cases[] = {
        {true, true, TalkVoicePhase::On, LiveTalkLine::Muted, "The teacher muted you"},
        {true, false, TalkVoicePhase::On, LiveTalkLine::Muted, "The teacher muted you"},
        {false, true, TalkVoicePhase::On, LiveTalkLine::Live, "You're live — speak now"},
        {false, true, TalkVoicePhase::Connecting, LiveTalkLine::Connecting, "Connecting your microphone…"},
        {false, true, TalkVoicePhase::Lost, LiveTalkLine::Connecting, "Connecting your microphone…"},
        {false, false, TalkVoicePhase::On, LiveTalkLine::MicOff, "Your microphone is off"},
        {false, false, TalkVoicePhase::Connecting, LiveTalkLine::MicOff, "Your microphone is off"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const LiveTalkLine line = liveTalkLine(c.muted, c.micOn, c.voice);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(liveTalkLineText(line, Language::English), QString::fromUtf8(c.text));
    }
}

// A non-empty error wins over the reason. The codes noMic, network and refused have texts of their
// own, while another error such as "Media server busy" is shown as it came. Without an error only
// teacher, timeout and missed give a notice; the remaining reasons give an empty text.
TEST(LiveTalkOverlayRules, TheNoticeNamesTheVoiceFailureElseTheEnd)
{
    const struct
    {
        const char *error;
        const char *reason;
        const char *text;
    } cases[] = {
        {"noMic", "failed", "Allow the microphone to speak in the class."},
        {"network", "failed", "Your voice could not connect. Check your network and try again."},
        {"refused", "", "Your voice could not connect. Check your network and try again."},
        {"Media server busy", "teacher", "Media server busy"},
        {"", "teacher", "The teacher ended your turn to speak."},
        {"", "timeout", "Your time to speak is over."},
        {"", "missed", "The invite to speak has timed out."},
        {"", "declined", ""},
        {"", "student", ""},
        {"", "classEnded", ""},
        {"", "failed", ""},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(liveTalkNotice(QString::fromUtf8(c.error), QString::fromUtf8(c.reason), Language::English),
            QString::fromUtf8(c.text))
            << c.error;
    }
}

// Builds a poll whose options are named by position, starting from o1 because the index is raised
// before use. A missing percent stays missing, which the results rule tells apart from 0.
LivePoll pollOf(bool open, bool showResults, std::initializer_list<std::optional<qint64>> percents)
{
    LivePoll poll;
    poll.id = u"p1"_s;
    poll.open = open;
    poll.showResults = showResults;
    int index = 0;
    for (const std::optional<qint64> &percent : percents) {
        LivePollOption option;
        option.id = u"o%1"_s.arg(++index);
        option.percent = percent;
        poll.options.append(option);
    }
    return poll;
}

// Bars need three things at once: the poll is closed, results are allowed, and at least one option
// has a percent. One known share among missing ones is enough.
TEST(LivePollCardRules, BarsShowOnlyOnAClosedPollWithResults)
{
    const struct
    {
        LivePoll poll;
        bool bars;
    } cases[] = {
        {pollOf(false, true, {40, 60}), true},
        {pollOf(false, true, {std::nullopt, 10}), true},
        {pollOf(false, true, {std::nullopt, std::nullopt}), false},
        {pollOf(false, false, {40, 60}), false},
        {pollOf(true, true, {40, 60}), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(livePollShowsResults(c.poll), c.bars) << c.poll.open << c.poll.showResults;

    // Shares are clamped to 0..100 and a missing one draws as 0. The -999 only marks a missing
    // value in a failure message.
    const struct
    {
        std::optional<qint64> percent;
        int shown;
    } percents[] = {{130, 100}, {-5, 0}, {std::nullopt, 0}, {37, 37}, {100, 100}, {0, 0}};
    for (const auto &c : percents)
        EXPECT_EQ(livePollPercent(c.percent), c.shown) << c.percent.value_or(-999);
}

// Choices are compared as sets, so b,a against a recorded a,b is no change. Clearing a recorded
// vote does count as a change, yet it cannot be sent because nothing is chosen. A vote under way
// blocks the button without altering its label.
TEST(LivePollCardRules, TheChoiceDecidesTheButton)
{
    const QStringList none;
    const QStringList a{u"a"_s};
    const QStringList b{u"b"_s};
    const QStringList ab{u"a"_s, u"b"_s};
    const QStringList ba{u"b"_s, u"a"_s};
    const struct
    {
        QStringList chosen;
        QStringList mine;
        bool voting;
        bool changed;
        LivePollAction action;
        bool canVote;
    } cases[] = {
        {none, none, false, false, LivePollAction::Vote, false},
        {a, none, false, true, LivePollAction::Vote, true},
        {a, none, true, true, LivePollAction::Vote, false},
        {a, a, false, false, LivePollAction::Voted, false},
        {b, a, false, true, LivePollAction::ChangeVote, true},
        {ba, ab, false, false, LivePollAction::Voted, false},
        {a, ab, false, true, LivePollAction::ChangeVote, true},
        {none, a, false, true, LivePollAction::ChangeVote, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.chosen.join(u',') + u" / "_s + c.mine.join(u',')).toStdString());
        EXPECT_EQ(livePollChanged(c.chosen, c.mine), c.changed);
        EXPECT_EQ(livePollAction(c.chosen, c.mine), c.action);
        EXPECT_EQ(livePollCanVote(c.chosen, c.mine, c.voting), c.canVote);
    }
}

// With a single answer a tap replaces the choice, and tapping the chosen option again keeps it.
// With multiple answers a tap adds or removes, which may leave nothing chosen.
TEST(LivePollCardRules, TapsPickOneOrToggleMany)
{
    const struct
    {
        QStringList chosen;
        const char *tapped;
        bool multiple;
        QStringList after;
    } cases[] = {
        {{}, "a", false, {u"a"_s}},
        {{u"a"_s}, "b", false, {u"b"_s}},
        {{u"a"_s}, "a", false, {u"a"_s}},
        {{u"a"_s}, "b", true, {u"a"_s, u"b"_s}},
        {{u"a"_s, u"b"_s}, "a", true, {u"b"_s}},
        {{u"a"_s}, "a", true, {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(livePollToggle(c.chosen, QString::fromLatin1(c.tapped), c.multiple), c.after)
            << c.tapped << c.multiple;
    }

    // The ids to send follow the poll's option order, not the tapping order, and ids the poll does
    // not have are dropped: o3, o1, gone becomes o1, o3.
    LivePoll poll = pollOf(true, false, {std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(livePollVoteIds(poll, {u"o3"_s, u"o1"_s, u"gone"_s}), (QStringList{u"o1"_s, u"o3"_s}));
}

// An unsent pick survives a newer poll while the recorded vote stays the same: b is kept when the
// vote was a and still is. When the vote moves from a to b, a pending c gives way to b. A
// withdrawn vote empties the choice.
TEST(LivePollCardRules, ANewerPollResetsTheChoiceOnlyWhenTheVoteChanged)
{
    const struct
    {
        QStringList chosen;
        QStringList oldMine;
        QStringList newMine;
        QStringList after;
    } cases[] = {
        {{u"b"_s}, {}, {u"b"_s}, {u"b"_s}},
        {{u"b"_s}, {u"a"_s}, {u"a"_s}, {u"b"_s}},
        {{u"c"_s}, {u"a"_s}, {u"b"_s}, {u"b"_s}},
        {{u"a"_s, u"b"_s}, {u"a"_s, u"b"_s}, {u"b"_s, u"a"_s}, {u"b"_s, u"a"_s}},
        {{u"a"_s}, {u"a"_s}, {}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(livePollChosenAfter(c.chosen, c.oldMine, c.newMine), c.after)
            << c.newMine.join(u',').toStdString();
}

// Only 1 takes the English singular, so 0 reads "0 votes"; the Hindi word is the same for these
// counts.
TEST(LivePollCardRules, VoteCounts)
{
    qvtest::installHindiTexts();
    const struct
    {
        qint64 voters;
        const char *english;
        const char *hindi;
    } cases[] = {{1, "1 vote", "1 वोट"}, {0, "0 votes", "0 वोट"}, {2, "2 votes", "2 वोट"}};
    for (const auto &c : cases) {
        EXPECT_EQ(livePollVotes(c.voters, Language::English), QString::fromUtf8(c.english));
        EXPECT_EQ(livePollVotes(c.voters, Language::Hindi), QString::fromUtf8(c.hindi));
    }
}

} // namespace
