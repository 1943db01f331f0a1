// The chat room's rules: how pages, pushes, read marks and refreshes change
// the loaded messages, what search and the pinned bar pick, the group line,
// which actions the chat and a message offer, the mute choices, and how a
// picked file is judged.
#include "chat_room_samples.h"
#include "features/chat/chat_composer_rules.h"
#include "features/chat/chat_menu_rules.h"
#include "features/chat/chat_room_rules.h"
#include "features/chat/chat_room_texts.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace chatroomtest;
using namespace Qt::StringLiterals;

TEST(ChatRoomRules, AnOlderPageThatRepeatsLoadedMessagesAddsOnlyTheNewOnesInFront)
{
    // Here the loaded list already begins with the message that ends the older page. The body of
    // m3 tells which copy was kept: the loaded one wins, since the page may not undo what the room
    // holds.
    const QList<ChatMessage> loaded{message(u"m3"_s, 30), message(u"m4"_s, 40)};
    // The page border moved: m3 comes again, with a changed body.
    ChatMessage repeated = message(u"m3"_s, 30);
    repeated.body = u"changed"_s;
    const QList<ChatMessage> merged
        = withOlderPage(loaded, {message(u"m1"_s, 10), message(u"m2"_s, 20), repeated});
    EXPECT_EQ(idsOf(merged), (QStringList{u"m1"_s, u"m2"_s, u"m3"_s, u"m4"_s}));
    EXPECT_EQ(merged.at(2).body, u"text m3"_s);
}

TEST(ChatRoomRules, APushedMessageIsSortedInByTimeAndAKnownIdChangesNothing)
{
    const QList<ChatMessage> loaded{message(u"m1"_s, 10), message(u"m3"_s, 30)};
    const std::optional<QList<ChatMessage>> earlier = withPushed(loaded, message(u"m2"_s, 20));
    ASSERT_TRUE(earlier);
    EXPECT_EQ(idsOf(*earlier), (QStringList{u"m1"_s, u"m2"_s, u"m3"_s}));
    EXPECT_EQ(idsOf(*withPushed(loaded, message(u"m4"_s, 40))), (QStringList{u"m1"_s, u"m3"_s, u"m4"_s}));
    // An id that is already loaded gives no list at all, even with another time. The caller can
    // use that to skip a change signal, and m3 does not move to the front because of its 5
    // seconds.
    EXPECT_FALSE(withPushed(loaded, message(u"m3"_s, 5)));
}

TEST(ChatRoomRules, AReadAtTMarksOwnUnseenMessagesUpToAndIncludingTSeen)
{
    // Each message tests one rule for a read at 20 seconds. m1 is own and earlier, so it is
    // marked; m2 is from the other side and is not; m3 is own and exactly at 20, so it is marked;
    // m4 is own but a second too late.
    const QList<ChatMessage> loaded{message(u"m1"_s, 10, true), message(u"m2"_s, 20, false),
        message(u"m3"_s, 20, true), message(u"m4"_s, 21, true)};
    const QList<ChatMessage> marked = seenUpTo(loaded, momentAt(20));
    QList<bool> seen;
    for (const ChatMessage &each : marked)
        seen.append(each.seen);
    EXPECT_EQ(seen, (QList<bool>{true, false, true, false}));
    EXPECT_EQ(marked.at(0).body, loaded.at(0).body);
}

TEST(ChatRoomRules, TheNewestPageIsSplicedInAtItsOldestMessage)
{
    // The page begins at m3, so loaded messages before it, m1 and m2, are kept and everything from
    // 30 seconds on comes from the page. That brings in m3's deleted state and the new m5.
    const QList<ChatMessage> loaded{
        message(u"m1"_s, 10), message(u"m2"_s, 20), message(u"m3"_s, 30), message(u"m4"_s, 40)};
    ChatMessage deleted = message(u"m3"_s, 30).copyWith(true);
    const SplicedPage spliced = splicedLatest(loaded, {deleted, message(u"m4"_s, 40), message(u"m5"_s, 50)});
    EXPECT_EQ(idsOf(spliced.messages), (QStringList{u"m1"_s, u"m2"_s, u"m3"_s, u"m4"_s, u"m5"_s}));
    EXPECT_TRUE(spliced.messages.at(2).deleted);
    EXPECT_FALSE(spliced.keptNone);

    // An empty page has no oldest message to join at, so nothing loaded survives. keptNone reports
    // this, which lets the caller take the page's own word on whether more can be loaded.
    const SplicedPage empty = splicedLatest(loaded, {});
    EXPECT_TRUE(empty.messages.isEmpty());
    EXPECT_TRUE(empty.keptNone);
}

TEST(ChatRoomRules, SearchFindsBodyAndFileNameButNoSystemOrDeletedLine)
{
    ChatMessage withFile = message(u"m1"_s, 10);
    withFile.body = u"see the Notes"_s;
    ChatAttachment file;
    file.fileName = u"Chapter 3.pdf"_s;
    withFile.attachment = file;
    // The system line has a matching word in its body, so it would be found if its sender kind
    // were not checked.
    ChatMessage system = message(u"m2"_s, 20);
    system.senderKind = ChatSenderKind::System;
    system.body = u"notes"_s;
    ChatMessage deleted = message(u"m3"_s, 30).copyWith(true);
    const QList<ChatMessage> loaded{withFile, system, deleted, message(u"m4"_s, 40)};

    struct Case
    {
        QString typed;
        QStringList found;
    };
    // The typed text is trimmed, compared without case and split into words that must all occur,
    // in the body or the file name. "notes chapter" finds m1 with one word from each. Blank text
    // is no search and gives back every line, system and deleted ones included.
    const QList<Case> cases{
        {u"  NOTES "_s, {u"m1"_s}},
        {u"notes chapter"_s, {u"m1"_s}},
        {u"text m"_s, {u"m4"_s}},
        {u"   "_s, {u"m1"_s, u"m2"_s, u"m3"_s, u"m4"_s}},
    };
    for (const Case &each : cases)
        EXPECT_EQ(idsOf(searchHits(loaded, searchQuery(each.typed))), each.found) << each.typed.toStdString();
}

TEST(ChatRoomRules, TheNewestPinnedMessageShowsInGroupsOnly)
{
    ChatMessage first = message(u"m1"_s, 10);
    first.pinned = true;
    ChatMessage second = message(u"m2"_s, 20);
    second.pinned = true;
    // Both messages are pinned and the later one, m2, wins. Once m2 is deleted the bar falls back
    // to m1 instead of going empty.
    EXPECT_EQ(pinnedMessage(chat(ChatKind::Group), {first, second})->id, u"m2"_s);
    EXPECT_EQ(pinnedMessage(chat(ChatKind::Group), {first, second.copyWith(true)})->id, u"m1"_s);
    EXPECT_FALSE(pinnedMessage(chat(ChatKind::Direct), {first, second}));
}

TEST(ChatRoomRules, OtherChatsAskForAttentionUnlessMutedOrThisOne)
{
    // The count is of chats, not of messages: c2 adds one despite its three unread messages. The
    // request c4 from the other student adds one without any unread message. The muted c3 and the
    // open c1 add nothing, which makes two.
    ChatSummary unread = chat(ChatKind::Group);
    unread.id = u"c2"_s;
    unread.unread = 3;
    ChatSummary muted = unread;
    muted.id = u"c3"_s;
    muted.muted = true;
    ChatSummary self = unread;
    self.id = u"c1"_s;
    ChatSummary request = chat(ChatKind::Direct, ChatStatus::Requested);
    request.id = u"c4"_s;
    request.requestedById = u"s2"_s;
    EXPECT_EQ(attentionCount({unread, muted, self, request}, u"c1"_s, u"me"_s), 2);
}

TEST(ChatRoomRules, TheGroupLineNamesOtherMembersElseRecentSenders)
{
    ChatSummary group = chat(ChatKind::Group);
    // Staff are left out of the names, as is the student, so of the three members below just Ravi
    // remains.
    ChatMember staff = member(u"t1"_s, u"Mr Rao"_s);
    staff.isStaff = true;
    // The first word of each name.
    group.members = {member(u"me"_s, u"Asha"_s), member(u"s2"_s, u"Ravi Kumar"_s), staff};
    EXPECT_EQ(groupLineOf(group, std::nullopt, {}, u"me"_s).names, QStringList{u"Ravi"_s});
    // Loaded members win over the chat's.
    EXPECT_EQ(groupLineOf(group, QList<ChatMember>{member(u"s3"_s, u"Meena"_s)}, {}, u"me"_s).names,
        QStringList{u"Meena"_s});

    // With no other student among the members, the names come from recent senders. m1 and m3 have
    // the same sender, who is named once, and the own message m2 is skipped.
    group.members = {member(u"me"_s, u"Asha"_s), staff};
    // With no names and a count of zero the line falls back to the description. Once the count is
    // 5, the number of members takes its place.
    group.memberCount = 0;
    group.description = u"Batch A"_s;
    const QList<ChatMessage> loaded{message(u"m1"_s, 10), message(u"m2"_s, 20, true), message(u"m3"_s, 30)};
    EXPECT_EQ(groupLineOf(group, std::nullopt, loaded, u"me"_s).names, QStringList{u"Ravi"_s});
    const GroupLine none = groupLineOf(group, std::nullopt, {}, u"me"_s);
    EXPECT_TRUE(none.names.isEmpty());
    EXPECT_EQ(none.description, u"Batch A"_s);
    EXPECT_EQ(groupLineText(none, Language::English), u"Batch A"_s);
    group.memberCount = 5;
    EXPECT_EQ(
        groupLineText(groupLineOf(group, std::nullopt, {}, u"me"_s), Language::English), u"5 members"_s);
}

TEST(ChatRoomRules, TheMessageMenuFollowsOwnershipAgeAndAdminship)
{
    // The messages in the table are sent at offset 0, so ageSeconds is exactly their age when the
    // menu is opened.
    const QDateTime sent = momentAt(0);
    ChatSummary group = chat(ChatKind::Group);
    ChatSummary adminGroup = group;
    adminGroup.isAdmin = true;
    ChatSummary readOnly = chat(ChatKind::Direct, ChatStatus::Closed);
    ChatMessage system = message(u"m9"_s, 0);
    // The event marks this as a system line, which gets no menu even for a group admin, who
    // otherwise has the widest choice.
    system.systemEvent = u"joined"_s;
    using A = MessageAction;
    struct Case
    {
        const char *name;
        ChatSummary chat;
        ChatMessage message;
        qint64 ageSeconds;
        QList<A> offered;
    };
    // Delete ends after an hour for the sender but not for a group admin. Report is for messages
    // of others and stays after they are deleted, when there is no text left to copy or reply to.
    // A closed chat drops Reply and keeps Copy.
    const QList<Case> cases{
        {"own at 59 min", chat(ChatKind::Direct), message(u"m1"_s, 0, true), 59 * 60,
            {A::Reply, A::Copy, A::Delete}},
        {"own at 61 min", chat(ChatKind::Direct), message(u"m1"_s, 0, true), 61 * 60, {A::Reply, A::Copy}},
        {"own at 61 min, group admin", adminGroup, message(u"m1"_s, 0, true), 61 * 60,
            {A::Reply, A::Copy, A::Pin, A::Delete}},
        {"another's in a group", group, message(u"m1"_s, 0), 10, {A::Reply, A::Copy, A::Report}},
        {"another's deleted", group, message(u"m1"_s, 0).copyWith(true), 10, {A::Report}},
        {"own deleted", chat(ChatKind::Direct), message(u"m1"_s, 0, true).copyWith(true), 10, {}},
        {"chat closed", readOnly, message(u"m1"_s, 0), 10, {A::Copy, A::Report}},
        {"system line", adminGroup, system, 10, {}},
    };
    for (const Case &each : cases)
        EXPECT_EQ(messageActions(each.chat, each.message, sent.addSecs(each.ageSeconds)), each.offered)
            << each.name;
}

TEST(ChatRoomRules, ChatActionsOfferUnblockByTheBlockedListNotByName)
{
    using A = ChatAction;
    ChatSummary closed = chat(ChatKind::Direct, ChatStatus::Closed);
    // A namesake of the student closed it: not someone the student blocked.
    ChatSummary byNamesake = closed;
    byNamesake.closedBy = u"Asha"_s;
    // The student blocked Ravi, who was renamed since.
    ChatSummary renamed = closed;
    renamed.closedBy = u"Asha Old Name"_s;
    ChatSummary requested = chat(ChatKind::Direct, ChatStatus::Requested);
    struct Case
    {
        const char *name;
        ChatSummary chat;
        QSet<QString> blocked;
        QList<A> offered;
    };
    // Blocking and closing belong to direct chats, so doubts offer neither, and a closed chat
    // can't be muted. Unblock depends on s2 being in the set: the two closed chats differ in
    // closedBy, but it is the set that decides.
    const QList<Case> cases{
        {"open direct", chat(ChatKind::Direct), {}, {A::Mute, A::Block, A::Report, A::Close}},
        {"requested direct", requested, {}, {A::Block, A::Report}},
        {"closed by a namesake", byNamesake, {}, {A::Report}},
        {"closed, other blocked and renamed", renamed, {u"s2"_s}, {A::Unblock, A::Report}},
        {"doubts", chat(ChatKind::Doubt), {}, {A::Mute, A::Report}},
    };
    for (const Case &each : cases)
        EXPECT_EQ(chatActions(each.chat, u"me"_s, each.blocked), each.offered) << each.name;
    // The room's menu puts the entries about the room itself in front and then repeats the chat's
    // actions in their own order.
    EXPECT_EQ(roomMenu(chat(ChatKind::Doubt), u"me"_s, {}),
        (QList<A>{A::Info, A::Search, A::Media, A::Mute, A::Report}));
}

TEST(ChatRoomRules, MuteChoicesEndAfterEightHoursAWeekOrAHundredYears)
{
    // The time is local, and the first two ends are plain distances from it: 28800 seconds are 8
    // hours and 604800 seconds are 7 days.
    const QDateTime now(QDate(2026, 3, 15), QTime(18, 30));
    const QList<MuteChoice> choices = muteChoices(false, now);
    ASSERT_EQ(choices.size(), 3);
    EXPECT_EQ(choices.at(0), (MuteChoice{u"mute-8h"_s, now.addSecs(28800)}));
    EXPECT_EQ(choices.at(1), (MuteChoice{u"mute-week"_s, now.addSecs(604800)}));
    EXPECT_EQ(choices.at(2), (MuteChoice{u"mute-always"_s, QDateTime(QDate(2126, 1, 1), QTime(0, 0))}));
    // The last minute of 2026 gives the same end as a day in March, because the year alone counts:
    // 2026 plus 100, then 1 January at midnight.
    EXPECT_EQ(muteChoices(false, QDateTime(QDate(2026, 12, 31), QTime(23, 59))).at(2).until,
        QDateTime(QDate(2126, 1, 1), QTime(0, 0)));
    // A muted chat gets an extra last choice. It has no end time, which is how ending the mute is
    // told apart from the choices that set one.
    const QList<MuteChoice> muted = muteChoices(true, now);
    EXPECT_EQ(muted.last(), (MuteChoice{u"mute-off"_s, std::nullopt}));
}

TEST(ChatRoomRules, APickedFileIsJudgedByItsContentAgainstItsOwnLimit)
{
    MyChatSettings limits;
    limits.maxImageBytes = 1048576;
    limits.maxPdfBytes = 2 * 1048576;
    const QByteArray pdf = "%PDF-1.7\n";
    const QByteArray jpeg = "\xFF\xD8\xFF\xE0";
    using V = AttachmentVerdict;
    struct Case
    {
        const char *name;
        PickedFile file;
        V verdict;
    };
    // The limit itself is still allowed. The header has 9 bytes, so the filler is 2097152 minus 9
    // for a file exactly at 2 MB, and one byte more is refused. The content also decides which
    // limit applies, so the photo named scan.pdf is a photo.
    const QList<Case> cases{
        {"3 MB PDF named notes.txt", {pdf + QByteArray(3 * 1048576, 'x'), u"notes.txt"_s}, V::PdfTooLarge},
        {"PDF at the limit", {pdf + QByteArray(2 * 1048576 - pdf.size(), 'x'), u"a.pdf"_s}, V::Pdf},
        {"PDF a byte over", {pdf + QByteArray(2 * 1048576 - pdf.size() + 1, 'x'), u"a.pdf"_s},
            V::PdfTooLarge},
        {"small PDF without the ending", {pdf, u"notes"_s}, V::Pdf},
        {"photo over its limit", {jpeg + QByteArray(1048576, 'x'), u"a.jpg"_s}, V::PhotoTooLarge},
        {"photo named .pdf", {jpeg, u"scan.pdf"_s}, V::Photo},
    };
    for (const Case &each : cases)
        EXPECT_EQ(attachmentVerdict(each.file, limits), each.verdict) << each.name;

    // A PDF without its ending gets one added to the whole name, so notes.txt keeps its .txt in
    // front. An ending in capitals is accepted as it is. For a photo the wrong ending is replaced,
    // not added to.
    EXPECT_EQ(uploadName(u"notes.txt"_s, true), u"notes.txt.pdf"_s);
    EXPECT_EQ(uploadName(u"Notes.PDF"_s, true), u"Notes.PDF"_s);
    EXPECT_EQ(uploadName(u"scan.pdf"_s, false), u"scan.jpg"_s);
}

TEST(ChatRoomRules, TheAttachTextsNameTheConfiguredLimits)
{
    // Untouched settings already carry limits of 1 MB and 5 MB, so the note reads sensibly before
    // the backend's values are there. A megabyte in these texts is 1048576 bytes.
    MyChatSettings limits;
    EXPECT_EQ(attachNote(limits, Language::English), u"Photos up to 1 MB, PDFs up to 5 MB"_s);
    limits.maxImageBytes = 5 * 1048576;
    limits.maxPdfBytes = 10 * 1048576;
    EXPECT_EQ(attachNote(limits, Language::English), u"Photos up to 5 MB, PDFs up to 10 MB"_s);
    limits.maxPdfBytes = 2 * 1048576;
    EXPECT_EQ(pdfTooLargeText(limits, Language::English), u"A PDF can be up to 2 MB."_s);
    EXPECT_EQ(photoTooLargeText(limits, Language::English), u"A photo can be up to 5 MB."_s);
}

TEST(ChatRoomRules, TheBottomFollowsTheRequestAndWhetherTheChatTakesPosts)
{
    ChatSummary incoming = chat(ChatKind::Direct, ChatStatus::Requested);
    // Who made the request decides the form. The student who receives it gets the form to answer
    // it, while the one who sent it can't post until it is answered.
    incoming.requestedById = u"s2"_s;
    ChatSummary outgoing = incoming;
    outgoing.requestedById = u"me"_s;
    ChatSummary closed = chat(ChatKind::Direct, ChatStatus::Closed);
    closed.cannotPostReason = u"closed"_s;
    ChatSummary closedGroup = chat(ChatKind::Group, ChatStatus::Closed);
    closedGroup.cannotPostReason = u"closed"_s;
    EXPECT_EQ(bottomForm(incoming, u"me"_s), u"request"_s);
    EXPECT_EQ(bottomForm(outgoing, u"me"_s), u"cannotPost"_s);
    EXPECT_EQ(bottomForm(chat(ChatKind::Direct), u"me"_s), u"composer"_s);
    // The text key is built from the reason the chat gives. A chat without a reason, such as the
    // outgoing request, falls back to the key ending in "none".
    EXPECT_EQ(cannotPostKey(closed), u"cannot-post-closed"_s);
    EXPECT_EQ(cannotPostKey(outgoing), u"cannot-post-none"_s);
    // A new request needs a direct chat that is closed. The outgoing one is still waiting for its
    // answer, and a closed group has no single student to ask.
    EXPECT_TRUE(offersNewRequest(closed, u"me"_s));
    EXPECT_FALSE(offersNewRequest(outgoing, u"me"_s));
    EXPECT_FALSE(offersNewRequest(closedGroup, u"me"_s));
}
