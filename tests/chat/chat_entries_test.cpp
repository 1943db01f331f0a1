#include "../ui/hindi_texts.h"
#include "chat/chat_entries.h"
#include "chat_message_samples.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

// One message of a table: its shape, sender and seconds after the morning.
struct SentMessage
{
    char shape; // 'p' photo, 'c' captioned photo, 'r' photo replying, 'd' deleted photo, 't' text, 's' system
    const char *sender;
    qint64 seconds;
};

QList<ChatMessage> messagesOf(std::initializer_list<SentMessage> sent)
{
    QList<ChatMessage> messages;
    for (const SentMessage &s : sent) {
        const QString id = u"m"_s + QString::number(messages.size() + 1);
        const QString sender = QString::fromLatin1(s.sender);
        const QDateTime at = chatMorning(s.seconds);
        ChatMessage message;
        switch (s.shape) {
        case 't':
            message = chatText(id, sender, u"hello"_s, at);
            break;
        case 's':
            message = chatSystem(id, u"added"_s, u"Ravi"_s, at);
            break;
        default:
            message = chatPhoto(id, sender, at);
            if (s.shape == 'c')
                message.body = u"page 4"_s;
            if (s.shape == 'r')
                message.replyTo = ChatReplyTo{
                    .senderName = u"Ravi"_s, .body = u"which one?"_s, .attachmentIsImage = std::nullopt};
            if (s.shape == 'd')
                message.deleted = true;
        }
        message.mine = sender == u"me"_s;
        messages.append(message);
    }
    return messages;
}

QList<qsizetype> groupSizes(const QList<ChatMessage> &messages, bool albums)
{
    QList<qsizetype> sizes;
    for (const auto &group : chatMessageGroups(messages, albums))
        sizes.append(group.size());
    return sizes;
}

TEST(ChatEntries, RunsOfFourPhotosWithinAMinuteMakeAlbums)
{
    const struct
    {
        const char *name;
        QList<ChatMessage> messages;
        QList<qsizetype> sizes;
    } cases[] = {
        {"three photos 10 s apart", messagesOf({{'p', "a", 0}, {'p', "a", 10}, {'p', "a", 20}}), {1, 1, 1}},
        {"a fourth within the minute",
            messagesOf({{'p', "a", 0}, {'p', "a", 10}, {'p', "a", 20}, {'p', "a", 79}}), {4}},
        {"a 61-s gap after the second",
            messagesOf({{'p', "a", 0}, {'p', "a", 10}, {'p', "a", 71}, {'p', "a", 81}, {'p', "a", 91}}),
            {1, 1, 1, 1, 1}},
        {"exactly a minute splits",
            messagesOf({{'p', "a", 0}, {'p', "a", 60}, {'p', "a", 61}, {'p', "a", 62}, {'p', "a", 63}}),
            {1, 4}},
        {"seven in a row",
            messagesOf({{'p', "a", 0}, {'p', "a", 1}, {'p', "a", 2}, {'p', "a", 3}, {'p', "a", 4},
                {'p', "a", 5}, {'p', "a", 6}}),
            {7}},
        {"an earlier time still joins",
            messagesOf({{'p', "a", 30}, {'p', "a", 0}, {'p', "a", 10}, {'p', "a", 20}}), {4}},
        {"another sender breaks",
            messagesOf({{'p', "a", 0}, {'p', "a", 1}, {'p', "b", 2}, {'p', "a", 3}, {'p', "a", 4}}),
            {1, 1, 1, 1, 1}},
        {"a caption breaks",
            messagesOf({{'p', "a", 0}, {'p', "a", 1}, {'c', "a", 2}, {'p', "a", 3}, {'p', "a", 4}}),
            {1, 1, 1, 1, 1}},
        {"a reply breaks",
            messagesOf({{'p', "a", 0}, {'p', "a", 1}, {'r', "a", 2}, {'p', "a", 3}, {'p', "a", 4}}),
            {1, 1, 1, 1, 1}},
        {"a deleted photo breaks",
            messagesOf({{'p', "a", 0}, {'p', "a", 1}, {'d', "a", 2}, {'p', "a", 3}, {'p', "a", 4}}),
            {1, 1, 1, 1, 1}},
        {"a system line breaks",
            messagesOf({{'p', "a", 0}, {'p', "a", 1}, {'s', "", 2}, {'p', "a", 3}, {'p', "a", 4}}),
            {1, 1, 1, 1, 1}},
        {"a text before and after",
            messagesOf(
                {{'t', "a", 0}, {'p', "a", 1}, {'p', "a", 2}, {'p', "a", 3}, {'p', "a", 4}, {'t', "a", 5}}),
            {1, 4, 1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(groupSizes(c.messages, true), c.sizes) << c.name;
    EXPECT_EQ(groupSizes(messagesOf({{'p', "a", 0}, {'p', "a", 1}, {'p', "a", 2}, {'p', "a", 3}}), false),
        (QList<qsizetype>{1, 1, 1, 1}));
}

TEST(ChatEntries, SenderKeysTellOwnStaffAndStudentsApart)
{
    ChatMessage own = chatText(u"m1"_s, u"st-1"_s, u"hi"_s, chatMorning());
    own.mine = true;
    ChatMessage staff = chatText(u"m2"_s, u"st-1"_s, u"hi"_s, chatMorning());
    staff.senderKind = ChatSenderKind::Staff;
    ChatMessage noId = chatText(u"m3"_s, {}, u"hi"_s, chatMorning());
    noId.senderId.reset();
    noId.senderName = u"Ravi Sir"_s;
    EXPECT_EQ(chatSenderKey(own), u"~me"_s);
    EXPECT_EQ(chatSenderKey(staff), u"staff:st-1"_s);
    EXPECT_EQ(chatSenderKey(chatText(u"m4"_s, u"st-1"_s, u"hi"_s, chatMorning())), u"student:st-1"_s);
    EXPECT_EQ(chatSenderKey(noId), u"student:Ravi Sir"_s);
}

// An entry in a few letters: its kind and message ids, then F (starts a
// run), L (ends one), S (face slot) and the face's name when one shows.
QString describe(const ChatEntry &entry)
{
    static const char *const kinds[] = {"day", "system", "bubble", "album", "earlier", "banner", "note"};
    QString text = QString::fromLatin1(kinds[int(entry.kind)]);
    if (entry.kind == ChatEntryKind::Day)
        return text + u' ' + entry.messages.first().at.date().toString(Qt::ISODate);
    if (entry.kind == ChatEntryKind::Earlier)
        return entry.loading ? u"earlier loading"_s : text;
    if (entry.kind == ChatEntryKind::Note)
        return text + u' ' + QString::number(int(entry.note));
    for (const ChatMessage &message : entry.messages)
        text += u' ' + message.id;
    if (entry.kind == ChatEntryKind::System || entry.kind == ChatEntryKind::Banner)
        return text;
    text += u' ';
    text += entry.firstInRun ? u"F"_s : u"-"_s;
    text += entry.lastInRun ? u"L"_s : u"-"_s;
    text += entry.avatarSlot ? u"S"_s : u"-"_s;
    if (entry.face.shown)
        text += u" @"_s + entry.face.name;
    return text;
}

QStringList describe(const ChatListInput &input)
{
    QStringList lines;
    for (const ChatEntry &entry : chatEntries(input))
        lines.append(describe(entry));
    return lines;
}

TEST(ChatEntries, RunsBreakAtSystemLinesSendersAndDays)
{
    const qint64 day = 86400;
    ChatListInput input;
    input.chat.kind = ChatKind::Group;
    input.messages = messagesOf({{'t', "a", -day}, {'t', "a", -day + 60}, {'t', "a", 0}, {'s', "", 10},
        {'t', "a", 20}, {'t', "me", 30}, {'t', "me", 40}, {'p', "b", 50}, {'p', "b", 51}, {'p', "b", 52},
        {'p', "b", 53}, {'t', "b", 54}});
    EXPECT_EQ(describe(input),
        (QStringList{
            u"banner"_s,
            u"day 2026-03-13"_s,
            u"bubble m1 F-S"_s,
            u"bubble m2 -LS @A"_s,
            u"day 2026-03-14"_s,
            u"bubble m3 FLS @A"_s,
            u"system m4"_s,
            u"bubble m5 FLS @A"_s,
            u"bubble m6 F--"_s,
            u"bubble m7 -L-"_s,
            u"album m8 m9 m10 m11 F-S"_s,
            u"bubble m12 -LS @B"_s,
        }));

    // Outside groups nobody gets a face or its slot.
    input.chat.kind = ChatKind::Direct;
    const QList<ChatEntry> direct = chatEntries(input);
    EXPECT_TRUE(std::none_of(direct.cbegin(), direct.cend(),
        [](const ChatEntry &entry) { return entry.avatarSlot || entry.face.shown; }));
}

TEST(ChatEntries, TheHeadAndTheEmptyNoteFollowPagesAndSearch)
{
    const QList<ChatMessage> four = messagesOf({{'p', "a", 0}, {'p', "a", 1}, {'p', "a", 2}, {'p', "a", 3}});
    const struct
    {
        const char *name;
        ChatKind kind;
        QList<ChatMessage> messages;
        bool searching;
        bool more;
        bool loading;
        QStringList lines;
    } cases[] = {
        {"all loaded", ChatKind::Direct, four, false, false, false,
            {u"banner"_s, u"day 2026-03-14"_s, u"album m1 m2 m3 m4 FL-"_s}},
        {"older pages", ChatKind::Direct, four, false, true, false,
            {u"earlier"_s, u"day 2026-03-14"_s, u"album m1 m2 m3 m4 FL-"_s}},
        {"an older page loading", ChatKind::Direct, four, false, true, true,
            {u"earlier loading"_s, u"day 2026-03-14"_s, u"album m1 m2 m3 m4 FL-"_s}},
        {"searching", ChatKind::Direct, four, true, true, false,
            {u"day 2026-03-14"_s, u"bubble m1 F--"_s, u"bubble m2 ---"_s, u"bubble m3 ---"_s,
                u"bubble m4 -L-"_s}},
        {"empty doubts", ChatKind::Doubt, {}, false, false, false, {u"banner"_s, u"note 2"_s}},
        {"empty direct", ChatKind::Direct, {}, false, true, false, {u"banner"_s, u"note 3"_s}},
        {"no match", ChatKind::Doubt, {}, true, false, false, {u"note 1"_s}},
    };
    for (const auto &c : cases) {
        ChatListInput input;
        input.chat.kind = c.kind;
        input.messages = c.messages;
        input.searching = c.searching;
        input.moreEarlier = c.more;
        input.loadingEarlier = c.loading;
        EXPECT_EQ(describe(input), c.lines) << c.name;
    }
}

TEST(ChatEntries, FacesFindAPhotoFromMembersOrEarlierMessages)
{
    ChatListInput input;
    input.chat.kind = ChatKind::Group;
    input.chat.members
        = {chatMember(u"st-2"_s, u"Ravi"_s, u"/p/chat-ravi"_s), chatMember(u"st-3"_s, u"Mira"_s)};
    input.members = {chatMember(u"st-2"_s, u"Ravi"_s, u"/p/loaded-ravi"_s)};
    ChatMessage miraOld = chatText(u"m1"_s, u"st-3"_s, u"hi"_s, chatMorning());
    miraOld.senderPhotoUrl = u"/p/mira-old"_s;
    ChatMessage miraNew = chatText(u"m2"_s, u"st-3"_s, u"hi"_s, chatMorning(5));
    miraNew.senderPhotoUrl = u"/p/mira-new"_s;
    input.messages = {miraOld, miraNew, chatText(u"m3"_s, u"st-3"_s, u"hi"_s, chatMorning(9))};
    const struct
    {
        const char *name;
        QString senderId;
        bool staff;
        QString photoUrl;
        ChatFace face;
    } cases[] = {
        {"staff", {}, true, {}, {.shown = true, .staff = true, .name = u"X"_s}},
        {"given photo", u"st-2"_s, false, u"/p/given"_s,
            {.shown = true, .name = u"X"_s, .photoUrl = u"/p/given"_s}},
        {"loaded member first", u"st-2"_s, false, {},
            {.shown = true, .name = u"X"_s, .photoUrl = u"/p/loaded-ravi"_s}},
        {"newest message's photo", u"st-3"_s, false, {},
            {.shown = true, .name = u"X"_s, .photoUrl = u"/p/mira-new"_s}},
        {"initials", u"st-9"_s, false, {}, {.shown = true, .name = u"X"_s}},
        {"no id", {}, false, {}, {.shown = true, .name = u"X"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chatFace(input, c.senderId, u"X"_s, c.staff, c.photoUrl), c.face) << c.name;
    input.chat.kind = ChatKind::Doubt;
    EXPECT_FALSE(chatFace(input, u"st-2"_s, u"X"_s, true).shown);
}

TEST(ChatEntries, TextsAreMadeInTheLanguageAsked)
{
    installHindiTexts();
    const ChatMessage message = chatText(u"m1"_s, u"a"_s, u"hi"_s, chatMorning(-86400));
    const struct
    {
        ChatEntry entry;
        const char *english;
        const char *hindi;
    } cases[] = {
        {{.kind = ChatEntryKind::Day, .messages = {message}}, "Yesterday", "कल"},
        {{.kind = ChatEntryKind::System, .messages = {chatSystem(u"s1"_s, u"closed"_s, {}, chatMorning())}},
            "Chat closed", "चैट बंद हुई"},
        {{.kind = ChatEntryKind::Earlier}, "Load earlier messages", "पुराने संदेश देखें"},
        {{.kind = ChatEntryKind::Note, .note = ChatNote::NoMatch}, "No messages match.", "कोई संदेश नहीं मिला।"},
        {{.kind = ChatEntryKind::Note, .note = ChatNote::FirstDoubt},
            "Ask your first doubt. Add a photo of the question if it helps.",
            "अपना पहला डाउट पूछें। चाहें तो सवाल की फ़ोटो जोड़ें।"},
        {{.kind = ChatEntryKind::Note, .note = ChatNote::SayHello}, "No messages yet. Say hello!",
            "अभी कोई संदेश नहीं। नमस्ते कहें!"},
        {{.kind = ChatEntryKind::Bubble, .messages = {message}}, "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(chatEntryText(c.entry, chatMorning(), Language::English), QString::fromUtf8(c.english));
        EXPECT_EQ(chatEntryText(c.entry, chatMorning(), Language::Hindi), QString::fromUtf8(c.hindi));
    }
}

} // namespace
