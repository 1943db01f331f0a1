// Chat info's rules: who is listed, the member search, the files and media,
// the creation line, the action rows and the texts that hold values.
#include "chat_info_samples.h"
#include "features/chat/chat_info_rules.h"
#include "features/chat/chat_info_texts.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace chatinfotest;
using namespace Qt::StringLiterals;

namespace {

// Checks the plain rule functions behind chat info on hand-built values, with no backend,
// controller or event loop. Each result is reduced to a list of ids or names where possible, so
// one comparison covers both who is in it and in what order. Sample messages take their time from
// the number in their id, one minute per step, so m2 is at 120 seconds. Input lists run oldest
// first, except the backend's file answer, which runs newest first.
ChatSummary infoChat(ChatKind kind, ChatStatus status = ChatStatus::Open)
{
    ChatSummary made;
    made.id = u"c1"_s;
    made.kind = kind;
    made.status = status;
    made.title = u"Ravi Kumar"_s;
    return made;
}

QStringList peopleIds(const QList<ChatPeer> &people)
{
    QStringList ids;
    for (const ChatPeer &peer : people)
        ids.append(peer.studentId);
    return ids;
}

// Uses the actions' names, so a failed comparison prints words instead of enum numbers.
QStringList rowNames(const QList<ChatAction> &actions)
{
    QStringList names;
    for (const ChatAction action : actions)
        names.append(chatActionName(action));
    return names;
}

} // namespace

TEST(ChatInfoRules, PeopleComeFromLoadedMembersThenTheChatsThenTheMessages)
{
    ChatSummary group = infoChat(ChatKind::Group);
    group.members = {infoMember(u"s3"_s, u"zoya"_s), infoMember(u"t1"_s, u"Dr. Sharma"_s, false, true),
        infoMember(u"me"_s, u"Asha"_s), infoMember(u"s2"_s, u"Arjun"_s, true)};
    // The loaded list leaves out s2, who is in the chat's own members. His absence from the result
    // shows that the two sources are not merged.
    const QList<ChatMember> loaded{infoMember(u"t1"_s, u"Dr. Sharma"_s, false, true),
        infoMember(u"s3"_s, u"Zoya"_s), infoMember(u"me"_s, u"Asha"_s)};

    // Loaded members keep the server's order; staff count as admins.
    const ChatPeople fromLoaded = chatPeople(group, {}, u"me"_s, loaded, u"Asha"_s);
    EXPECT_EQ(peopleIds(fromLoaded.people), (QStringList{u"t1"_s, u"s3"_s, u"me"_s}));
    // Here t1 has only the staff flag set, and that is enough to be an admin in the loaded list.
    EXPECT_TRUE(fromLoaded.people.at(0).isAdmin);
    EXPECT_TRUE(fromLoaded.people.at(2).isMe);
    EXPECT_FALSE(fromLoaded.partial);

    // The chat's members: the student first, then by name ignoring case;
    // staff alone is no admin here. An empty loaded list counts as none.
    const ChatPeople fromChat = chatPeople(group, {}, u"me"_s, QList<ChatMember>(), u"Asha"_s);
    EXPECT_EQ(peopleIds(fromChat.people), (QStringList{u"me"_s, u"s2"_s, u"t1"_s, u"s3"_s}));
    // Arjun is an admin by his own flag; Dr. Sharma at index 2 has only the staff flag, which does
    // not count on this path.
    EXPECT_TRUE(fromChat.people.at(1).isAdmin);
    EXPECT_FALSE(fromChat.people.at(2).isAdmin);
    EXPECT_FALSE(fromChat.partial);
}

TEST(ChatInfoRules, PeopleGuessedFromMessagesStartWithTheStudentAndGoNewestFirst)
{
    ChatSummary group = infoChat(ChatKind::Group);
    group.memberCount = 0;
    // Makes the student an admin through the chat itself, since a message says nothing about the
    // student's role.
    group.isAdmin = true;
    ChatMessage system = infoMessage(u"m1"_s, {}, u"System"_s, ChatSenderKind::System);
    ChatMessage own = infoMessage(u"m2"_s, u"me"_s, u"Asha"_s);
    own.mine = true;
    const ChatMessage teacher = infoMessage(u"m3"_s, u"t9"_s, u"Dr. Sharma"_s, ChatSenderKind::Staff);
    // The teacher again, under another id: staff are told apart by name.
    ChatMessage again = infoMessage(u"m8"_s, u"t10"_s, u"Dr. Sharma"_s, ChatSenderKind::Staff);
    again.senderPhotoUrl = u"/p/t.jpg"_s;
    const QList<ChatMessage> messages{system, own, teacher, infoMessage(u"m4"_s, u"s2"_s, u"Ravi "_s),
        infoMessage(u"m5"_s, u"s3"_s, u"Ravi "_s), infoMessage(u"m6"_s, {}, u"Meera"_s),
        infoMessage(u"m7"_s, u"x"_s, u"  "_s), again};

    const ChatPeople guessed = chatPeople(group, messages, u"me"_s, std::nullopt, u"Asha"_s);
    EXPECT_TRUE(guessed.partial);
    // Traced from the newest: m8 gives the teacher, m7 has a blank name and is skipped, m6 has no
    // sender id and goes by the name Meera, m5 gives s3 and m4 gives s2. Then m3 repeats the
    // teacher, m2 is the student, who is already first, and m1 is a system line. The two students
    // called "Ravi " stay apart because their ids differ.
    EXPECT_EQ(peopleIds(guessed.people),
        (QStringList{u"me"_s, u"staff:Dr. Sharma"_s, u"Meera"_s, u"s3"_s, u"s2"_s}));
    const ChatPeer &me = guessed.people.at(0);
    EXPECT_EQ(me.name, u"Asha"_s);
    EXPECT_TRUE(me.isMe && me.isAdmin);
    EXPECT_TRUE(guessed.people.at(1).isAdmin);
    // The photo comes from m8, the teacher's newest message; m3 has none.
    EXPECT_EQ(guessed.people.at(1).photoUrl, u"/p/t.jpg"_s);
    // The padded name is kept as sent; trimming only decides whether a name is blank.
    EXPECT_EQ(guessed.people.at(3).name, u"Ravi "_s);
    EXPECT_FALSE(guessed.people.at(3).isAdmin);
    // Two students, a teacher and the student: the heading counts them while
    // the chat's own count is below 1.
    const ChatPeople three = chatPeople(
        group, {messages.at(2), messages.at(3), messages.at(5)}, u"me"_s, std::nullopt, u"Asha"_s);
    // The messages picked are m3, m4 and m6: a teacher and two students. Adding the student, who
    // wrote none of them, makes 4.
    EXPECT_EQ(memberHeadingCount(group, three.people.size()), 4);
    group.memberCount = 40;
    // Once the chat's own count is at least 1 it wins, even over the 4 people found.
    EXPECT_EQ(memberHeadingCount(group, three.people.size()), 40);
}

TEST(ChatInfoRules, MemberSearchFiltersAnywhereAndSectionsByInitial)
{
    const auto peer = [](const QString &id, const QString &name) {
        ChatPeer made;
        made.studentId = id;
        made.name = name;
        return made;
    };
    // The ids are positions in this list, so the expected lists show how far the sort moved each
    // name. The names cover lower case, a leading digit, another script, an accented letter and a
    // blank.
    const QList<ChatPeer> people{peer(u"1"_s, u"Zara"_s), peer(u"2"_s, u"arjun"_s), peer(u"3"_s, u"Asha"_s),
        peer(u"4"_s, u"7 Sisters"_s), peer(u"5"_s, u"अनु"_s), peer(u"6"_s, u"éva"_s), peer(u"7"_s, u"  "_s),
        peer(u"8"_s, u"Bob"_s)};

    struct Case
    {
        const char *name;
        QString query;
        QStringList ids;
        QStringList sections;
    };
    const Case cases[] = {
        {"everyone, # last", u""_s, {u"2"_s, u"3"_s, u"8"_s, u"1"_s, u"7"_s, u"4"_s, u"6"_s, u"5"_s},
            {u"A"_s, u"A"_s, u"B"_s, u"Z"_s, u"#"_s, u"#"_s, u"#"_s, u"#"_s}},
        {"a anywhere, trimmed and any case", u"  A "_s, {u"2"_s, u"3"_s, u"1"_s, u"6"_s},
            {u"A"_s, u"A"_s, u"Z"_s, u"#"_s}},
        {"nobody", u"xyz"_s, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<MemberSearchRow> rows = memberSearch(people, c.query);
        QStringList ids;
        QStringList sections;
        for (const MemberSearchRow &row : rows) {
            ids.append(row.peer.studentId);
            sections.append(row.section);
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(sections, c.sections);
    }
    // Each section's first and last rows are marked, so a card wraps them.
    const QList<MemberSearchRow> rows = memberSearch(people, u"a"_s);
    // The rows are arjun, Asha, Zara and éva. The first two share section A, so one starts it and
    // the other ends it; Zara is alone in Z and does both.
    EXPECT_TRUE(rows.at(0).sectionStart && !rows.at(0).sectionEnd);
    EXPECT_TRUE(!rows.at(1).sectionStart && rows.at(1).sectionEnd);
    EXPECT_TRUE(rows.at(2).sectionStart && rows.at(2).sectionEnd);
}

TEST(ChatInfoRules, FilesComeFromTheAnswerReversedElseFromTheOpeningMessages)
{
    // Of the opening messages, m1 has no attachment and m3 is deleted, which leaves m2 and m4 in
    // their given order.
    const QList<ChatMessage> opening{infoMessage(u"m1"_s, u"s2"_s, u"Ravi"_s), infoFile(u"m2"_s, true),
        infoFile(u"m3"_s, false, true), infoFile(u"m4"_s, false)};
    EXPECT_EQ(infoIds(infoFiles(std::nullopt, opening)), (QStringList{u"m2"_s, u"m4"_s}));
    const QList<ChatMessage> answered{
        infoFile(u"f9"_s, true), infoFile(u"f8"_s, false, true), infoFile(u"f7"_s, false)};
    EXPECT_EQ(infoIds(infoFiles(answered, opening)), (QStringList{u"f7"_s, u"f9"_s}));
    // An empty answer is still an answer and hides the opening files. This differs from
    // chatPeople, where an empty loaded list falls back to the chat.
    EXPECT_TRUE(infoFiles(QList<ChatMessage>(), opening).isEmpty());

    // The media view's lists, newest first; the card's photos from the end.
    const QList<ChatMessage> files{infoFile(u"m1"_s, true), infoFile(u"m2"_s, false), infoFile(u"m3"_s, true),
        infoFile(u"m4"_s, true), infoFile(u"m5"_s, true), infoFile(u"m6"_s, true)};
    const ChatMedia media = splitMedia(files);
    EXPECT_EQ(infoIds(media.photos), (QStringList{u"m6"_s, u"m5"_s, u"m4"_s, u"m3"_s, u"m1"_s}));
    EXPECT_EQ(infoIds(media.documents), (QStringList{u"m2"_s}));
    // The limit counts photos, not files: the PDF m2 takes no place, and m1 is the fifth photo and
    // is cut off.
    EXPECT_EQ(infoIds(latestPhotos(files, 4)), (QStringList{u"m6"_s, u"m5"_s, u"m4"_s, u"m3"_s}));
    EXPECT_TRUE(splitMedia({infoFile(u"m1"_s, false)}).photos.isEmpty());
    EXPECT_TRUE(splitMedia({infoFile(u"m1"_s, true)}).documents.isEmpty());
}

TEST(ChatInfoRules, CreationLineTakesTheChatsDateElseTheCreatedLine)
{
    ChatSummary group = infoChat(ChatKind::Group);
    ChatMessage created = infoMessage(u"m2"_s, {}, u"System"_s, ChatSenderKind::System);
    // The event name is what marks this message as the created line; its id m2 puts it at 120
    // seconds, the time expected below.
    created.systemEvent = u"created"_s;
    const QList<ChatMessage> opening{infoMessage(u"m1"_s, u"s2"_s, u"Ravi"_s), created};

    struct Case
    {
        const char *name;
        std::optional<QDateTime> createdAt;
        std::optional<QString> createdBy;
        QList<ChatMessage> opening;
        std::optional<QDateTime> at;
        QString creator;
    };
    // In the first case the chat's own date wins although a created line is there, and the name is
    // trimmed. In the second the time comes from that line, but its sender "System" is not taken
    // as the creator.
    const Case cases[] = {
        {"from the chat", infoMoment(0), u"  Neha Kapoor "_s, opening, infoMoment(0), u"Neha Kapoor"_s},
        {"from the created line", std::nullopt, std::nullopt, opening, infoMoment(120), u""_s},
        {"none", std::nullopt, u"Neha"_s, {}, std::nullopt, u"Neha"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both fields are set in every case, also to nothing, so no value carries over from the
        // case before.
        group.createdAt = c.createdAt;
        group.createdByName = c.createdBy;
        const ChatCreation creation = chatCreation(group, c.opening);
        EXPECT_EQ(creation.at, c.at);
        EXPECT_EQ(creation.creator, c.creator);
    }
    // A creator without a date gives no line at all, while a date without a creator still gives
    // one.
    EXPECT_TRUE(createdLine({std::nullopt, u"Neha"_s}, Language::English).isEmpty());
    // Only the start is compared, which keeps the date's format out of this test.
    EXPECT_TRUE(
        createdLine({infoMoment(0), u"Neha"_s}, Language::English).startsWith(u"Created by Neha on "_s));
    EXPECT_TRUE(createdLine({infoMoment(0), u""_s}, Language::English).startsWith(u"Created on "_s));
}

TEST(ChatInfoRules, SafetyRowsFollowTheOfferedActions)
{
    using A = ChatAction;
    struct Case
    {
        const char *name;
        QList<ChatAction> offered;
        bool otherKnown;
        QStringList rows;
    };
    // The rows keep an order of their own: block comes before close and close before report,
    // although the first case offers report ahead of close. Mute never becomes a row, and with the
    // other person unknown the block row is dropped.
    const Case cases[] = {
        {"open direct", {A::Mute, A::Block, A::Report, A::Close}, true,
            {u"block"_s, u"close"_s, u"report"_s}},
        {"requested direct", {A::Block, A::Report}, true, {u"block"_s, u"report"_s}},
        {"closed, blocked", {A::Unblock, A::Report}, true, {u"unblock"_s, u"report"_s}},
        {"other unknown", {A::Block, A::Report}, false, {u"report"_s}},
        {"doubts", {A::Mute, A::Report}, false, {u"report"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowNames(safetyRows(c.offered, c.otherKnown)), c.rows);
    }
    // Leaving comes before reporting, whatever order the actions were offered in.
    EXPECT_EQ(
        rowNames(groupSettingsRows({A::Mute, A::Report, A::Leave})), (QStringList{u"leave"_s, u"report"_s}));
    EXPECT_EQ(rowNames(groupSettingsRows({A::Mute, A::Report})), (QStringList{u"report"_s}));
}

TEST(ChatInfoRules, TextsNameTheChatAndItsPeople)
{
    const Language en = Language::English;
    ChatSummary group = infoChat(ChatKind::Group);
    EXPECT_EQ(infoSubtitle(group, false, {}, en), u"Group"_s);
    group.memberCount = 1;
    EXPECT_EQ(infoSubtitle(group, false, {}, en), u"Group · 1 member"_s);
    group.memberCount = 12;
    EXPECT_EQ(infoSubtitle(group, false, {}, en), u"Group · 12 members"_s);
    const ChatSummary direct = infoChat(ChatKind::Direct);
    // Being online takes the place of the text given for the person, which shows only while they
    // are offline.
    EXPECT_EQ(infoSubtitle(direct, true, u"JEE"_s, en), u"online"_s);
    EXPECT_EQ(infoSubtitle(direct, false, u"JEE"_s, en), u"JEE"_s);
    EXPECT_EQ(
        infoSubtitle(infoChat(ChatKind::Doubt), false, {}, en), u"Ask your tutors — they answer here"_s);

    EXPECT_EQ(infoRowLabel(ChatAction::Report, direct, u"Ravi"_s, true, en), u"Report Ravi"_s);
    // Without a name the label falls back to the kind of chat: "chat" for direct and doubt chats,
    // "group" for groups.
    EXPECT_EQ(infoRowLabel(ChatAction::Report, direct, {}, false, en), u"Report chat"_s);
    EXPECT_EQ(infoRowLabel(ChatAction::Report, infoChat(ChatKind::Doubt), {}, false, en), u"Report chat"_s);
    EXPECT_EQ(infoRowLabel(ChatAction::Report, group, {}, false, en), u"Report group"_s);
    EXPECT_EQ(infoRowLabel(ChatAction::Unblock, direct, u"Ravi"_s, true, en), u"Unblock Ravi"_s);
    EXPECT_EQ(infoRowLabel(ChatAction::Leave, group, {}, false, en), u"Leave group"_s);

    // 1048576 bytes is 1024 times 1024, hence 1.0 MB. The 1000 bytes below fall short of 1024 but
    // still show as 1 KB.
    EXPECT_TRUE(mediaFileLine(1048576, infoMoment(0), en).startsWith(u"1.0 MB · Dec 5, 2025"_s));
    EXPECT_TRUE(mediaFileLine(1000, infoMoment(0), en).startsWith(u"1 KB · "_s));
}
