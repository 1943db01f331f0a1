// The chat panel's rules: avatars, the poll column, the polls on show, the
// main area, the status strip's texts and an emoji put into the field.
#include "../ui/hindi_texts.h"
#include "features/live_room/live_chat_rules.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

LivePoll chatPoll(const QString &id, bool open)
{
    LivePoll poll;
    poll.id = id;
    poll.open = open;
    return poll;
}

// Reduces polls to their ids in list order, so a comparison checks both which polls show and their
// order.
QStringList pollIds(const QList<LivePoll> &polls)
{
    QStringList ids;
    for (const LivePoll &poll : polls)
        ids.append(poll.id);
    return ids;
}

// A room that is joined and holds one message, so neither the offline rule nor the empty list
// decides a case unless the case asks for it.
LiveRoomState chatRoom(LiveRoomPhase phase, const QString &stage)
{
    LiveRoomState state;
    state.phase = phase;
    state.stage = stage;
    state.inRoom = true;
    LiveMessage message;
    message.id = u"m1"_s;
    state.messages.append(message);
    return state;
}

} // namespace

TEST(LiveChatRules, InitialsTakeTheFirstAndLastWordsWholeCharacters)
{
    // Words in the middle are skipped, so "Asha Devi Rao" gives AR, and a single word gives one
    // letter. A name with no words gives a question mark.
    const struct
    {
        QString name;
        QString initials;
    } cases[] = {
        {u"  ravi   kumar  "_s, u"RK"_s},
        {u"asha"_s, u"A"_s},
        {u"Asha Devi Rao"_s, u"AR"_s},
        {u""_s, u"?"_s},
        {u" \t "_s, u"?"_s},
        // A letter with its mark and an emoji stay whole.
        {u"e\u0301mile \U0001F600x"_s, u"E\u0301\U0001F600"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(liveInitials(c.name), c.initials) << c.name.toStdString();
}

TEST(LiveChatRules, NameColourHashesTheRawName)
{
    // h = 7, then h * 31 + unit for each UTF-16 unit, kept to 31 bits.
    const struct
    {
        QString name;
        quint32 colour;
    } cases[] = {
        {u""_s, 0xFFD84315}, // 7
        {u"A"_s, 0xFFC2185B}, // 7 * 31 + 65 = 282
        {u"a"_s, 0xFFB45309}, // 314
        {u"Ab"_s, 0xFF0B8A6F}, // 8840
        // Past 31 bits: the hash wraps.
        {u"Ravi Kumar"_s, 0xFF6A5ACD},
        // Untrimmed and case kept.
        {u" Ravi Kumar"_s, 0xFF1F6FD1},
        {u"ravi kumar"_s, 0xFF5D4037},
    };
    for (const auto &c : cases)
        EXPECT_EQ(liveNameColor(c.name), c.colour) << c.name.toStdString();
}

TEST(LiveChatRules, PollRoomIsTheLargerShareOfPanelAndWindow)
{
    // The panel counts for 60% and the window for 40%. A panel of 1000 in a window of 800 gives
    // max(600, 320) = 600, and 500 in 1000 gives max(300, 400) = 400. A panel height that is
    // infinite or not a number is left out, so the window's share alone decides.
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double panel;
        double window;
        double room;
    } cases[] = {
        {1000, 800, 600},
        {500, 1000, 400},
        {inf, 1000, 400},
        {std::numeric_limits<double>::quiet_NaN(), 500, 200},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(livePollRoom(c.panel, c.window), c.room) << c.panel << " " << c.window;
}

TEST(LiveChatRules, OpenPollsAndTheFirstClosedOneShowUnlessDismissed)
{
    // Open and closed polls alternate, so the test sees that list order is kept and that of c1, c2
    // and c3 only the first can show.
    const QList<LivePoll> polls = {chatPoll(u"c1"_s, false), chatPoll(u"o1"_s, true),
        chatPoll(u"c2"_s, false), chatPoll(u"o2"_s, true), chatPoll(u"c3"_s, false)};
    const struct
    {
        const char *name;
        QSet<QString> dismissed;
        QStringList shown;
    } cases[] = {
        {"none dismissed", {}, {u"c1"_s, u"o1"_s, u"o2"_s}},
        // No other closed poll takes its place.
        {"first closed dismissed", {u"c1"_s}, {u"o1"_s, u"o2"_s}},
        {"a later closed one dismissed", {u"c2"_s}, {u"c1"_s, u"o1"_s, u"o2"_s}},
        {"open ones cannot be dismissed", {u"o1"_s}, {u"c1"_s, u"o1"_s, u"o2"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pollIds(liveVisiblePolls(polls, c.dismissed)), c.shown) << c.name;
    // A new closed poll first in the list shows again.
    QList<LivePoll> later = polls;
    // Now c0 is the first closed poll. The dismissal of c1 does not cover it, and c1 stays hidden
    // either way.
    later.prepend(chatPoll(u"c0"_s, false));
    EXPECT_EQ(pollIds(liveVisiblePolls(later, {u"c1"_s})), (QStringList{u"c0"_s, u"o1"_s, u"o2"_s}));
}

TEST(LiveChatRules, MainAreaFollowsThePhase)
{
    // Off is tried at two stages because the phase alone does not decide there: a live class shows
    // the spinner, as a join is still to come, while a waiting one shows the list. Failed has its
    // own view, and Unavailable still shows the list.
    const struct
    {
        LiveRoomPhase phase;
        const char *stage;
        LiveChatMain main;
    } cases[] = {
        {LiveRoomPhase::Loading, "LIVE", LiveChatMain::Spinner},
        {LiveRoomPhase::Off, "LIVE", LiveChatMain::Spinner},
        {LiveRoomPhase::Off, "IDLE", LiveChatMain::List},
        {LiveRoomPhase::Failed, "LIVE", LiveChatMain::Failed},
        {LiveRoomPhase::Ready, "ENDED", LiveChatMain::List},
        {LiveRoomPhase::Unavailable, "LIVE", LiveChatMain::List},
    };
    for (const auto &c : cases) {
        // The phase is cast because a scoped enum cannot be streamed.
        EXPECT_EQ(liveChatMain(chatRoom(c.phase, QString::fromLatin1(c.stage))), c.main)
            << int(c.phase) << " " << c.stage;
    }
}

// Several cases set more than one condition on purpose, to fix the order: ended comes before
// blocked, being out of the room before blocked, blocked before chat off, and chat off before slow
// mode.
TEST(LiveChatRules, StatusStripTakesTheFirstRuleThatHolds)
{
    const QDateTime half2 = QDateTime(QDate(2026, 12, 16), QTime(14, 30));
    const struct
    {
        const char *name;
        // Changes a joined, ready, live room, so each case states only how it differs from that.
        std::function<void(LiveRoomState &)> set;
        LiveChatStatus status;
        QString english;
        QString hindi;
    } cases[] = {
        {"waiting", [](LiveRoomState &s) { s.stage = u"IDLE"_s; }, LiveChatStatus::NotOnAir,
            u"The chat opens when the class goes live."_s, u"क्लास लाइव होने पर चैट खुलेगी।"_s},
        {"waiting with no messages: the empty list says it",
            [](LiveRoomState &s) {
                // Both changes matter: with its one message kept, the same waiting room would show
                // the strip, as in the case before.
                s.stage = u"IDLE"_s;
                s.messages.clear();
            },
            LiveChatStatus::None, {}, {}},
        {"waiting while loading",
            [](LiveRoomState &s) {
                s.stage = u"IDLE"_s;
                s.phase = LiveRoomPhase::Loading;
            },
            LiveChatStatus::None, {}, {}},
        {"ended, even blocked and failed",
            [](LiveRoomState &s) {
                // The end of the class wins even over a failed load, so the student is not told of
                // a block that no longer matters.
                s.stage = u"ENDED"_s;
                s.blocked = true;
                s.phase = LiveRoomPhase::Failed;
            },
            LiveChatStatus::Ended, u"The class has ended. The chat is read-only."_s,
            u"क्लास ख़त्म हो गई है। चैट सिर्फ़ पढ़ी जा सकती है।"_s},
        {"out of the room",
            [](LiveRoomState &s) {
                // While the room is not joined the strip says so, and the block is not mentioned.
                s.inRoom = false;
                s.blocked = true;
            },
            LiveChatStatus::Offline, u"Connecting to the class…"_s, u"क्लास से जुड़ रहे हैं…"_s},
        {"blocked",
            [](LiveRoomState &s) {
                s.blocked = true;
                s.settings.chatOn = false;
            },
            LiveChatStatus::Blocked, u"You can't chat in this class."_s, u"आप इस क्लास में चैट नहीं कर सकते।"_s},
        {"blocked until 14:30",
            [half2](LiveRoomState &s) {
                // With an end time the text names the hour; without one, as in the case before, it
                // speaks of the whole class.
                s.blocked = true;
                s.blockedUntil = half2;
            },
            LiveChatStatus::Blocked, u"You can't chat until 2:30 PM."_s, {}},
        {"chat off",
            [](LiveRoomState &s) {
                // Slow mode is set too, but a chat that is off leaves nothing to slow down.
                s.settings.chatOn = false;
                s.settings.slowSeconds = 10;
            },
            LiveChatStatus::ChatOff, u"The teacher has turned the chat off."_s, u"टीचर ने चैट बंद कर दी है।"_s},
        {"slow mode", [](LiveRoomState &s) { s.settings.slowSeconds = 10; }, LiveChatStatus::Slow,
            u"Slow mode: one message every 10 s"_s, u"स्लो मोड: हर 10 सेकंड में एक मैसेज"_s},
        {"no slow mode", [](LiveRoomState &s) { s.settings.slowSeconds = 0; }, LiveChatStatus::None, {}, {}},
        {"blocked while loading says nothing",
            [](LiveRoomState &s) {
                // Loading silences the strip even for a blocked student.
                s.phase = LiveRoomPhase::Loading;
                s.blocked = true;
            },
            LiveChatStatus::None, {}, {}},
    };
    // The Hindi texts must be in place before the first Hindi text is asked for.
    qvtest::installHindiTexts();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LiveRoomState state = chatRoom(LiveRoomPhase::Ready, u"LIVE"_s);
        c.set(state);
        EXPECT_EQ(liveChatStatus(state), c.status);
        EXPECT_EQ(liveChatStatusText(state, Language::English), c.english);
        // An empty Hindi text beside an English one means that the case does not check Hindi, as
        // in "blocked until 14:30". When both are empty the strip must be silent in Hindi as well.
        if (!c.hindi.isEmpty() || c.english.isEmpty()) {
            EXPECT_EQ(liveChatStatusText(state, Language::Hindi), c.hindi);
        }
    }
}

// Start, end and the resulting caret are offsets in UTF-16 units, while the limit of 300 counts
// whole characters.
TEST(LiveChatRules, AnEmojiGoesInWholeOrNotAtAll)
{
    const QString heart = u"\u2764\uFE0F"_s;
    const QString a299 = QString(299, u'a');
    // An edit holds the new text and the caret after the emoji: a heart put at 2 in "hi there"
    // leaves the caret at 4. The ends of a selection may come in either order, and -1 means there
    // is none. In the last case one letter gives way, so 298 letters and two hearts make exactly
    // 300 characters.
    const struct
    {
        const char *name;
        QString text;
        int start;
        int end;
        std::optional<LiveChatEdit> edit;
    } cases[] = {
        {"at the caret", u"hi there"_s, 2, 2, LiveChatEdit{u"hi\u2764\uFE0F there"_s, 4}},
        {"over a selection", u"hi there"_s, 3, 8, LiveChatEdit{u"hi \u2764\uFE0F"_s, 5}},
        {"a backwards selection", u"hi there"_s, 8, 3, LiveChatEdit{u"hi \u2764\uFE0F"_s, 5}},
        {"no selection: at the end", u"hi"_s, -1, -1, LiveChatEdit{u"hi\u2764\uFE0F"_s, 4}},
        // 301 UTF-16 units but 300 characters: the field counts characters.
        {"the last character", a299, 299, 299, LiveChatEdit{a299 + heart, 301}},
        {"past the limit", a299 + heart, 301, 301, std::nullopt},
        {"replacing makes room", a299 + heart, 0, 1, LiveChatEdit{heart + QString(298, u'a') + heart, 2}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(liveChatInsert(c.text, c.start, c.end, heart), c.edit) << c.name;
}
