// The chats list's rules: which chats stand in which section under each
// filter and search, the Unread chip's count, and what a row shows.
#include "chat/chat_texts.h"
#include "features/chat/chat_gate_controller.h"
#include "features/chat/chats_list_rules.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::chats;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The id of the student looking at the list. rulesChat makes it the first member, and the rules
// get it as an argument to tell this student's side of a chat from the other's.
const QString rulesMe = u"stu-me"_s;
// A fixed instant in place of the clock: the times of chats and replies are offsets from it, and
// statusPill takes the time as an argument, so the results are the same on each run.
const QDateTime rulesNow = QDateTime::fromSecsSinceEpoch(1'000'000'000);

ChatMember rulesMember(const QString &id, bool online = false)
{
    ChatMember made;
    made.id = id;
    made.name = id;
    made.online = online;
    return made;
}

// The title is the id, so a case can search for a chat by its id: "pri" finds the chat made as
// "priya". The second member's id is "other-" plus the chat's id, which rulesRequest and the pill
// cases build again by hand.
ChatSummary rulesChat(const QString &id, ChatKind kind, qint64 minutesAgo, qint64 unread = 0,
    ChatStatus status = ChatStatus::Open)
{
    ChatSummary made;
    made.id = id;
    made.kind = kind;
    made.status = status;
    made.title = id;
    // A larger minutesAgo means an older chat: 50 gives a time 3000 seconds before rulesNow.
    made.lastAt = rulesNow.addSecs(-60 * minutesAgo);
    made.unread = unread;
    // The order matters: the online cases reach the other member as members[1].
    made.members = {rulesMember(rulesMe), rulesMember(u"other-"_s + id)};
    return made;
}

// A rulesRequest from the other rulesMember, waiting for this student.
ChatSummary rulesRequest(const QString &id, qint64 minutesAgo, qint64 unread = 0)
{
    // The status alone does not say who asked. Only with requestedById set to the other member
    // does the chat count as waiting for this student; rulesChat leaves that field unset.
    ChatSummary made = rulesChat(id, ChatKind::Direct, minutesAgo, unread, ChatStatus::Requested);
    made.requestedById = u"other-"_s + id;
    return made;
}

// Reduces a section to its ids in their order, so that one comparison checks both which chats are
// there and how they are sorted.
QStringList rulesIds(const QList<ChatSummary> &list)
{
    QStringList found;
    for (const ChatSummary &item : list)
        found.append(item.id);
    return found;
}

MyChatSettings rulesSettings(bool doubtsOn, bool studentChatOn = true)
{
    MyChatSettings made;
    made.doubtsOn = doubtsOn;
    made.studentChatOn = studentChatOn;
    return made;
}

} // namespace

TEST(ChatsListRules, SectionsFollowTheFilter)
{
    // The chats stand out of time order on purpose. Under All the others must come newest first:
    // new (1 minute), group (10), old (50), while the doubt and the request go to their own
    // places.
    const QList<ChatSummary> chats{rulesChat(u"old"_s, ChatKind::Direct, 50),
        rulesChat(u"doubt"_s, ChatKind::Doubt, 5, 2), rulesRequest(u"req"_s, 30),
        rulesChat(u"group"_s, ChatKind::Group, 10, 4), rulesChat(u"new"_s, ChatKind::Direct, 1)};
    const struct
    {
        // Each filter runs over the same five chats. Under Unread only the group, with 4 unread,
        // stays among the others, since old and new have none.
        Filter filter;
        bool doubts;
        bool requests;
        QStringList others;
    } cases[] = {
        {Filter::All, true, true, {u"new"_s, u"group"_s, u"old"_s}},
        {Filter::Unread, true, true, {u"group"_s}},
        {Filter::Groups, false, false, {u"group"_s}},
        {Filter::Doubts, true, false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(filterName(c.filter).toStdString());
        // No settings (nullopt) stands for settings that are not there, and the empty query for no
        // search, so the filter alone decides.
        const ListContent content
            = listContent(chats, std::nullopt, rulesMe, {}, c.filter, Language::English);
        EXPECT_EQ(content.doubtsRowShown, c.doubts);
        // The doubts chat is handed over even under Groups, where its row is hidden, so a caller
        // has to look at doubtsRowShown too. The check is fatal because the next line dereferences
        // the optional.
        ASSERT_TRUE(content.doubt);
        EXPECT_EQ(content.doubt->id, u"doubt"_s);
        EXPECT_EQ(content.requestsShown, c.requests);
        // The requests also stay filled when requestsShown is false, as under Groups and Doubts;
        // the flag hides them, not an empty list.
        EXPECT_EQ(rulesIds(content.requests), QStringList{u"req"_s});
        EXPECT_EQ(rulesIds(content.others), c.others);
        EXPECT_EQ(content.closing, Closing::None);
    }
}

TEST(ChatsListRules, TheDoubtsRowAndWhatClosesTheList)
{
    // The query is cut from the word the app shows, so the case follows a change of that text. An
    // empty word would give an empty query, which is no search at all, hence the fatal check after
    // it.
    const QString doubtsQuery = doubtsWord(Language::English).left(3).toLower();
    ASSERT_FALSE(doubtsQuery.isEmpty());
    const ChatSummary readDoubt = rulesChat(u"doubt"_s, ChatKind::Doubt, 5);
    const ChatSummary direct = rulesChat(u"priya"_s, ChatKind::Direct, 5);
    const struct
    {
        const char *name;
        QList<ChatSummary> chats;
        std::optional<MyChatSettings> settings;
        QString query;
        Filter filter;
        bool doubts;
        // With nothing to show, these cases close with NoChats under All, NothingHere under
        // another filter and NoMatch for a search. The placeholder row does not hold back the
        // NoChats invitation, but when a search finds it, it counts as a result and the closing is
        // None.
        Closing closing;
    } cases[] = {
        // No chats, nothing said against doubts: the placeholder row and the
        // invitation.
        {"empty, no settings", {}, std::nullopt, {}, Filter::All, true, Closing::NoChats},
        {"empty, doubts on", {}, rulesSettings(true), {}, Filter::All, true, Closing::NoChats},
        {"empty, doubts off", {}, rulesSettings(false), {}, Filter::All, false, Closing::NoChats},
        {"doubts off, Doubts filter", {}, rulesSettings(false), {}, Filter::Doubts, false,
            Closing::NothingHere},
        {"doubts off, Unread filter", {}, rulesSettings(false), {}, Filter::Unread, false,
            Closing::NothingHere},
        // A doubts rulesChat that exists shows although doubts are off.
        {"existing doubt, doubts off", {readDoubt}, rulesSettings(false), {}, Filter::Doubts, true,
            Closing::None},
        // Under Unread only a doubts rulesChat with something unread.
        {"read doubt under Unread", {readDoubt}, std::nullopt, {}, Filter::Unread, false,
            Closing::NothingHere},
        {"no doubt under Unread", {}, std::nullopt, {}, Filter::Unread, false, Closing::NothingHere},
        // Part of the word "Doubts" keeps the row, even as the placeholder.
        {"doubts word, no chat", {direct}, std::nullopt, doubtsQuery, Filter::All, true, Closing::None},
        {"other query", {direct}, std::nullopt, u"zzz"_s, Filter::All, false, Closing::NoMatch},
        {"Groups without groups", {direct}, std::nullopt, {}, Filter::Groups, false, Closing::NothingHere},
        {"title query", {direct}, std::nullopt, u"pri"_s, Filter::All, false, Closing::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ListContent content
            = listContent(c.chats, c.settings, rulesMe, c.query, c.filter, Language::English);
        EXPECT_EQ(content.doubtsRowShown, c.doubts);
        EXPECT_EQ(content.closing, c.closing);
    }
}

TEST(ChatsListRules, SearchMatchesTheTitleNotTheMembersOrTheReason)
{
    // Title, reason and member name share no word, so a hit shows which field was searched. The
    // title is set apart from the id for the same reason.
    ChatSummary priya = rulesRequest(u"c1"_s, 5);
    priya.title = u"Priya Nair"_s;
    priya.requestReason = u"chapter four"_s;
    priya.members = {rulesMember(rulesMe), rulesMember(u"Kabir"_s)};
    // An empty query matches whatever the chat holds; the next one also shows that case is
    // ignored, as "nair" finds "Nair".
    EXPECT_TRUE(matches(priya, {}, Language::English));
    EXPECT_TRUE(matches(priya, u"nair"_s, Language::English));
    EXPECT_FALSE(matches(priya, u"kabir"_s, Language::English));
    EXPECT_FALSE(matches(priya, u"chapter"_s, Language::English));
    // A doubts rulesChat is found by its shown title, whatever the server calls it.
    ChatSummary doubt = rulesChat(u"d"_s, ChatKind::Doubt, 1);
    doubt.title = u"Ask Sharma"_s;
    EXPECT_TRUE(matches(doubt, doubtsWord(Language::English).toLower(), Language::English));
    EXPECT_FALSE(matches(doubt, u"sharma"_s, Language::English));
    // A search narrows the requests as it does the rows.
    const ListContent content
        = listContent({priya}, std::nullopt, rulesMe, u"zzz"_s, Filter::All, Language::English);
    // The request is the only chat and its title lacks "zzz", so the section goes although the All
    // filter would show it.
    EXPECT_FALSE(content.requestsShown);
}

TEST(ChatsListRules, SearchFindsTheLastMessagesPreview)
{
    // The title is just "g", so a hit on "by parts" can only come from the last message.
    ChatSummary group = rulesChat(u"g"_s, ChatKind::Group, 1);
    ChatMessage last;
    last.body = u"  Integration by parts  "_s;
    group.lastMessage = last;
    const QString preview = messagePreview(last, Language::English).toLower();
    // Without preview text there is nothing to search, and the checks below would fail for a
    // reason outside these rules, so the test is skipped.
    if (preview.isEmpty())
        GTEST_SKIP() << "the message preview has no text yet";
    EXPECT_TRUE(matches(group, u"by parts"_s, Language::English));
    EXPECT_FALSE(matches(group, u"differentiation"_s, Language::English));
}

TEST(ChatsListRules, TheUnreadChipCountsUnreadChatsAndWaitingRequests)
{
    EXPECT_EQ(unreadChipCount({}, rulesMe), 0);
    // Three chats count: a and d have unread messages, and r is a request waiting for this student
    // with none unread. Chats are counted, not messages: adding up the unread messages would give
    // 3 + 1 = 4.
    const QList<ChatSummary> chats{rulesChat(u"a"_s, ChatKind::Direct, 1, 3),
        rulesChat(u"b"_s, ChatKind::Group, 1), rulesRequest(u"r"_s, 1),
        rulesChat(u"d"_s, ChatKind::Doubt, 1, 1)};
    EXPECT_EQ(unreadChipCount(chats, rulesMe), 3);
    // A rulesRequest of this student's own waits for the other, not for them.
    ChatSummary mine = rulesChat(u"m"_s, ChatKind::Direct, 1, 0, ChatStatus::Requested);
    mine.requestedById = rulesMe;
    EXPECT_EQ(unreadChipCount({mine}, rulesMe), 0);
    // The Unread filter shows a rulesRequest without unread messages.
    const ListContent content
        = listContent(chats, std::nullopt, rulesMe, {}, Filter::Unread, Language::English);
    EXPECT_TRUE(content.requestsShown);
    EXPECT_EQ(rulesIds(content.requests), QStringList{u"r"_s});
}

TEST(ChatsListRules, BadgeNewChatButtonAndOnlineDot)
{
    const struct
    {
        // 99 and 100 are the two sides of the limit: 99 is still written out, and from 100 on the
        // badge stays at "99+".
        qint64 unread;
        const char *badge;
    } badges[] = {{1, "1"}, {99, "99"}, {100, "99+"}, {150, "99+"}};
    for (const auto &b : badges)
        EXPECT_EQ(badgeText(b.unread), QString::fromLatin1(b.badge)) << b.unread;

    // Missing settings do not hide the button; only settings that switch student chat off do.
    EXPECT_TRUE(newChatShown(std::nullopt));
    EXPECT_TRUE(newChatShown(rulesSettings(true, true)));
    EXPECT_FALSE(newChatShown(rulesSettings(true, false)));

    // Each variant copies the one before and changes one thing, so a different result comes from
    // that change.
    ChatSummary direct = rulesChat(u"d"_s, ChatKind::Direct, 1);
    ChatSummary onlineMember = direct;
    onlineMember.members[1].online = true;
    ChatSummary closed = onlineMember;
    closed.status = ChatStatus::Closed;
    ChatSummary group = onlineMember;
    group.kind = ChatKind::Group;
    const struct
    {
        const char *name;
        ChatSummary chat;
        // A presence with a value overrides the member's own online flag in both directions, and
        // nullopt falls back to that flag. A closed chat and a group show no dot even with
        // presence true and the member online.
        std::optional<bool> presence;
        bool online;
    } rows[] = {
        {"offline member", direct, std::nullopt, false},
        {"member says online", onlineMember, std::nullopt, true},
        {"presence wins: offline", onlineMember, false, false},
        {"presence wins: online", direct, true, true},
        {"closed chat", closed, true, false},
        {"group", group, true, false},
    };
    for (const auto &r : rows)
        EXPECT_EQ(rowOnline(r.chat, rulesMe, r.presence), r.online) << r.name;
}

TEST(ChatsListRules, PillsTicksAndAttachments)
{
    ChatSummary awaiting = rulesChat(u"a"_s, ChatKind::Direct, 1);
    // A time is shown only when the reply is awaited from this student and its time is still
    // ahead. late and theirs each break one of these two conditions.
    awaiting.awaitingId = rulesMe;
    awaiting.replyBy = rulesNow.addSecs(3600);
    ChatSummary late = awaiting;
    late.replyBy = rulesNow.addSecs(-10);
    ChatSummary theirs = awaiting;
    // The id rulesChat gave to the second member of chat "a".
    theirs.awaitingId = u"other-a"_s;
    const struct
    {
        const char *name;
        ChatSummary chat;
        // The first four cases set nothing but the status, so the requested pill does not depend
        // on who asked.
        PillKind kind;
    } pills[] = {
        {"requested", rulesChat(u"r"_s, ChatKind::Direct, 1, 0, ChatStatus::Requested), PillKind::Requested},
        {"closed", rulesChat(u"c"_s, ChatKind::Direct, 1, 0, ChatStatus::Closed), PillKind::Closed},
        {"expired", rulesChat(u"e"_s, ChatKind::Direct, 1, 0, ChatStatus::Expired), PillKind::Expired},
        {"declined", rulesChat(u"d"_s, ChatKind::Direct, 1, 0, ChatStatus::Declined), PillKind::Declined},
        {"awaiting this student", awaiting, PillKind::TimeLeft},
        {"time passed", late, PillKind::None},
        {"awaiting the other", theirs, PillKind::None},
        {"open group", rulesChat(u"g"_s, ChatKind::Group, 1), PillKind::None},
    };
    for (const auto &p : pills)
        EXPECT_EQ(statusPill(p.chat, rulesMe, rulesNow).kind, p.kind) << p.name;
    // The time left is replyBy minus the given time, here the full hour set above.
    EXPECT_EQ(statusPill(awaiting, rulesMe, rulesNow).left, 3600s);

    ChatMessage own;
    own.mine = true;
    own.body = u"hi"_s;
    ChatSummary direct = rulesChat(u"x"_s, ChatKind::Direct, 1);
    direct.lastMessage = own;
    EXPECT_EQ(rowTicks(direct, false, false), Ticks::Sent);
    direct.lastMessage->seen = true;
    EXPECT_EQ(rowTicks(direct, false, false), Ticks::Seen);
    EXPECT_EQ(rowTicks(direct, true, false), Ticks::None) << "while someone types";
    EXPECT_EQ(rowTicks(direct, false, true), Ticks::None) << "under a row's own subtitle";
    // direct is a seen message of the student's own by now, so each copy would show Seen. Each
    // changes one field, and that field alone takes the ticks away.
    ChatSummary group = direct;
    group.kind = ChatKind::Group;
    EXPECT_EQ(rowTicks(group, false, false), Ticks::None);
    ChatSummary system = direct;
    system.lastMessage->systemEvent = u"closed"_s;
    EXPECT_EQ(rowTicks(system, false, false), Ticks::None);
    ChatSummary deleted = direct;
    deleted.lastMessage->deleted = true;
    EXPECT_EQ(rowTicks(deleted, false, false), Ticks::None);
    ChatSummary theirsLast = direct;
    theirsLast.lastMessage->mine = false;
    EXPECT_EQ(rowTicks(theirsLast, false, false), Ticks::None);

    // Neither a chat without an attachment nor, further down, a row where someone types names a
    // kind; both give an empty string.
    EXPECT_EQ(attachmentKind(direct, false, false), QString());
    ChatAttachment photo;
    photo.isImage = true;
    // Set only after the copies above were taken, so they stay without an attachment.
    direct.lastMessage->attachment = photo;
    EXPECT_EQ(attachmentKind(direct, false, false), u"photo"_s);
    direct.lastMessage->attachment->isImage = false;
    EXPECT_EQ(attachmentKind(direct, false, false), u"file"_s);
    EXPECT_EQ(attachmentKind(direct, true, false), QString());
}

TEST(ChatRulesGate, PageBySettings)
{
    MyChatSettings open;
    open.available = true;
    open.rulesAccepted = true;
    MyChatSettings rules = open;
    rules.rulesAccepted = false;
    // Built from rules, so the rules are not accepted here either. Both reasons to stop the
    // student hold at once, and the case below shows which one wins.
    MyChatSettings off = rules;
    off.available = false;
    const struct
    {
        const char *name;
        std::optional<MyChatSettings> settings;
        bool failed;
        // Without settings, the failed flag decides between waiting and going on: a failed first
        // load opens the page instead of leaving it loading.
        ChatGate gate;
    } cases[] = {
        {"loading", std::nullopt, false, ChatGate::Loading},
        {"failed first load", std::nullopt, true, ChatGate::Open},
        // Unavailable comes before the rules.
        {"not available, rules open", off, false, ChatGate::Unavailable},
        {"rules", rules, false, ChatGate::Rules},
        {"open", open, false, ChatGate::Open},
        // The last loaded settings count after a failed reload.
        {"rules, reload failed", rules, true, ChatGate::Rules},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chatGate(c.settings, c.failed), c.gate) << c.name;
    // Settings without the field count as available.
    EXPECT_EQ(
        chatGate(MyChatSettings::fromJson(QJsonObject{{u"rulesAccepted"_s, true}}), false), ChatGate::Open);
}
