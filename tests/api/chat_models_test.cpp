/*
 * Checks how JSON objects become chat records and what the rules computed from those records
 * answer. A test parses a literal with qvtest::jsonObject, hands it to a type's fromJson, then
 * compares fields or expects ModelReadException. The cases pin down which bad values fall back to
 * a default and which are refused: an unknown sender kind is replaced, while a wrongly typed flag
 * throws. The later tests build on parsed records to check copying, leaving, incoming requests and
 * reply deadlines. The tests share no state, so their order does not matter.
 */
#include "api/chat_models.h"
#include "api/model_reading.h"
#include "json_literal.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace qv;

namespace {

// A number is cut to a whole position, so 1.9 reads as 1 and gives Staff. Positions outside the
// range, such as 7 and -1, fall back to Student. A name is matched without regard to case or
// underscores, so "Sys_tem" still gives System, and an unknown name or a missing field gives
// Student.
TEST(ChatModels, SenderKindReadsByPositionOrName)
{
    struct Case
    {
        const char *json;
        ChatSenderKind expected;
    };
    const Case cases[] = {
        {R"({"senderKind": 1})", ChatSenderKind::Staff},
        {R"({"senderKind": 1.9})", ChatSenderKind::Staff},
        {R"({"senderKind": 7})", ChatSenderKind::Student},
        {R"({"senderKind": -1})", ChatSenderKind::Student},
        {R"({"senderKind": "SYSTEM"})", ChatSenderKind::System},
        {R"({"senderKind": "Sys_tem"})", ChatSenderKind::System},
        {R"({"senderKind": "bot"})", ChatSenderKind::Student},
        {R"({})", ChatSenderKind::Student},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChatMessage::fromJson(qvtest::jsonObject(c.json)).senderKind, c.expected) << c.json;

    // A boolean is neither a position nor a name, so it is refused instead of falling back to
    // Student. The string "yes" is likewise not converted to a flag.
    EXPECT_THROW(ChatMessage::fromJson(qvtest::jsonObject(R"({"senderKind": true})")), ModelReadException);
    EXPECT_THROW(ChatMessage::fromJson(qvtest::jsonObject(R"({"deleted": "yes"})")), ModelReadException);
}

TEST(ChatModels, MessageReadsFieldsAndDefaultsTimeToNow)
{
    const ChatMessage message = ChatMessage::fromJson(qvtest::jsonObject(R"({
        "id": "m1", "chatId": "c1", "senderId": "s2", "senderName": "Asha", "body": "hi",
        "attachment": {"kind": "IMAGE", "sizeBytes": 12.7, "url": "/files/1"},
        "replyTo": {"id": "m0", "senderName": "Ravi", "body": "q", "attachment": 0},
        "at": "2024-05-01T10:00:00Z", "pinned": true, "mine": true, "senderPhotoUrl": "/p.png"})"));
    EXPECT_EQ(message.id, QStringLiteral("m1"));
    EXPECT_EQ(message.senderId, QStringLiteral("s2"));
    ASSERT_TRUE(message.attachment);
    EXPECT_TRUE(message.attachment->isImage);
    // The attachment JSON carries no file name, so this is the fallback text.
    EXPECT_EQ(message.attachment->fileName, QStringLiteral("file"));
    // The fraction is dropped, not rounded: 12.7 becomes 12, where rounding would give 13.
    EXPECT_EQ(message.attachment->sizeBytes, 12);
    ASSERT_TRUE(message.replyTo);
    // The reply's attachment is the bare position 0, which means an image. Comparing with true
    // matters because the field can also be empty: a plain truth test on an optional passes for a
    // stored false.
    EXPECT_EQ(message.replyTo->attachmentIsImage, true);
    // QDateTime equality compares instants, so the check holds whatever time zone the machine runs
    // in.
    EXPECT_EQ(message.at, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC).toLocalTime());
    EXPECT_TRUE(message.pinned);
    EXPECT_EQ(message.senderPhotoUrl, QStringLiteral("/p.png"));

    // A missing, unparsable or numeric time falls back to the current time without throwing. The
    // exact value can't be known in advance, so it is bracketed by clock readings taken before and
    // after the parse.
    for (const char *json : {R"({})", R"({"at": "soon"})", R"({"at": 12})"}) {
        const QDateTime before = QDateTime::currentDateTime();
        const ChatMessage undated = ChatMessage::fromJson(qvtest::jsonObject(json));
        EXPECT_GE(undated.at, before) << json;
        EXPECT_LE(undated.at, QDateTime::currentDateTime()) << json;
    }
}

// The result has three states: true for an image, false for another kind, and empty when there is
// no attachment. An explicit null counts as absent, while the number 2 is an attachment that is
// not an image.
TEST(ChatModels, ReplyAttachmentKind)
{
    struct Case
    {
        const char *json;
        std::optional<bool> expected;
    };
    const Case cases[] = {
        {R"({"attachment": 0})", true},
        {R"({"attachment": "IMAGE"})", true},
        {R"({"attachment": "image"})", true},
        {R"({"attachment": "PDF"})", false},
        {R"({"attachment": 2})", false},
        {R"({"attachment": null})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChatReplyTo::fromJson(qvtest::jsonObject(c.json)).attachmentIsImage, c.expected) << c.json;
    // A numeric id is refused, not turned into the string "5".
    EXPECT_THROW(ChatReplyTo::fromJson(qvtest::jsonObject(R"({"id": 5})")), ModelReadException);
}

// The arguments of copyWith are, in order, deleted, pinned and seen, and {} leaves that flag as it
// was. Deleting drops the message's own content but keeps the quoted reply, which belongs to
// another message.
TEST(ChatModels, CopyWithDeletedClearsBodyAndAttachmentButKeepsReply)
{
    const ChatMessage message = ChatMessage::fromJson(qvtest::jsonObject(
        R"({"id": "m", "body": "text", "attachment": {"kind": "PDF"}, "replyTo": {"senderName": "A"}})"));

    const ChatMessage deleted = message.copyWith(true);
    EXPECT_TRUE(deleted.deleted);
    EXPECT_FALSE(deleted.body);
    EXPECT_FALSE(deleted.attachment);
    ASSERT_TRUE(deleted.replyTo);
    EXPECT_EQ(deleted.replyTo->senderName, QStringLiteral("A"));

    // Pinning alone must not touch the content, so the body survives this copy.
    const ChatMessage pinned = message.copyWith({}, true);
    EXPECT_TRUE(pinned.pinned);
    EXPECT_EQ(pinned.body, QStringLiteral("text"));

    // The server sent a body for a deleted message: a later copy still drops it.
    const ChatMessage alreadyDeleted = ChatMessage::fromJson(
        qvtest::jsonObject(R"({"deleted": true, "body": "x", "attachment": {"kind": "PDF"}})"));
    const ChatMessage seen = alreadyDeleted.copyWith({}, {}, true);
    EXPECT_TRUE(seen.seen);
    EXPECT_FALSE(seen.body);
    EXPECT_FALSE(seen.attachment);
}

TEST(ChatModels, SummaryReadsAndRequiresId)
{
    // Several values here have an unexpected type and must still be accepted: the text in
    // lastMessage reads as no message, the number 7 in source becomes the string "7", and the
    // number in closedAt does not make the read fail. Status 3 is read by position and gives
    // Closed.
    const ChatSummary chat = ChatSummary::fromJson(qvtest::jsonObject(R"({
        "id": "c1", "kind": "GROUP", "status": 3, "title": "Physics",
        "members": [{"id": "s1", "name": "Me"}, {"id": "t1", "kind": 1, "name": "Teacher"}],
        "memberCount": 2, "lastMessage": "not an object", "unread": 4, "source": 7,
        "awaitingReply": false, "closedAt": 99, "createdAt": "2024-01-02"})"));
    EXPECT_EQ(chat.kind, ChatKind::Group);
    EXPECT_EQ(chat.status, ChatStatus::Closed);
    ASSERT_EQ(chat.members.size(), 2);
    EXPECT_TRUE(chat.members[1].isStaff);
    EXPECT_FALSE(chat.members[0].isStaff);
    EXPECT_FALSE(chat.lastMessage);
    EXPECT_EQ(chat.source, QStringLiteral("7"));
    // A date without a time reads as midnight, and this constructor makes it local time.
    EXPECT_EQ(chat.createdAt, QDateTime(QDate(2024, 1, 2), QTime(0, 0)));

    // These faults are refused: a summary without an id, a flag given as text, and a list entry
    // that is not an object. The last differs from lastMessage, where a value that is not an
    // object is passed over.
    EXPECT_THROW(ChatSummary::fromJson(qvtest::jsonObject(R"({"title": "x"})")), ModelReadException);
    EXPECT_THROW(ChatSummary::fromJson(qvtest::jsonObject(R"({"id": "c", "awaitingReply": "no"})")),
        ModelReadException);
    EXPECT_THROW(
        ChatSummary::fromJson(qvtest::jsonObject(R"({"id": "c", "members": [1]})")), ModelReadException);
}

// Leaving needs both a group and a custom source, so the third row fails on its kind although its
// source matches. A request is incoming when the chat is direct, its status is REQUESTED and a
// known requester is someone else; a missing requestedById therefore gives false.
TEST(ChatModels, SummaryRules)
{
    const QString me = QStringLiteral("me");
    struct Case
    {
        const char *json;
        bool canLeave;
        bool incoming;
    };
    const Case cases[] = {
        {R"({"id": "a", "kind": "GROUP", "source": "custom"})", true, false},
        {R"({"id": "a", "kind": "GROUP"})", false, false},
        {R"({"id": "a", "kind": "DIRECT", "source": "CUSTOM"})", false, false},
        {R"({"id": "a", "kind": "DIRECT", "status": "REQUESTED", "requestedById": "other"})", false, true},
        {R"({"id": "a", "kind": "DIRECT", "status": "REQUESTED", "requestedById": "me"})", false, false},
        {R"({"id": "a", "kind": "DIRECT", "status": "REQUESTED"})", false, false},
        {R"({"id": "a", "kind": "DOUBT", "status": "REQUESTED", "requestedById": "other"})", false, false},
    };
    for (const Case &c : cases) {
        const ChatSummary chat = ChatSummary::fromJson(qvtest::jsonObject(c.json));
        EXPECT_EQ(chat.canLeave(), c.canLeave) << c.json;
        EXPECT_EQ(chat.incomingRequest(me), c.incoming) << c.json;
    }

    // With members "me" and "you", other(me) finds "you". When the only member is "me" there is
    // nobody to return and the result is empty.
    const ChatSummary direct = ChatSummary::fromJson(qvtest::jsonObject(
        R"({"id": "d", "kind": "DIRECT", "members": [{"id": "me"}, {"id": "you", "name": "You"}]})"));
    ASSERT_TRUE(direct.other(me));
    EXPECT_EQ(direct.other(me)->name, QStringLiteral("You"));
    EXPECT_FALSE(
        ChatSummary::fromJson(qvtest::jsonObject(R"({"id": "d", "members": [{"id": "me"}]})")).other(me));
}

// The current time is passed in, so the results don't depend on the machine's clock. Both it and
// the deadlines have no zone and are taken as local time: 13:30 minus 12:00 gives 90 minutes.
TEST(ChatModels, MyTimeLeft)
{
    const QDateTime now(QDate(2024, 3, 1), QTime(12, 0));
    const QString me = QStringLiteral("me");
    const auto chat = [](const char *json) { return ChatSummary::fromJson(qvtest::jsonObject(json)); };

    const auto left = chat(R"({"id": "d", "kind": "DIRECT", "status": "OPEN", "awaitingId": "me",
        "replyBy": "2024-03-01T13:30:00"})")
                          .myTimeLeft(me, now);
    ASSERT_TRUE(left);
    EXPECT_EQ(*left, std::chrono::minutes(90));
    const auto late = chat(R"({"id": "d", "kind": "DIRECT", "status": "OPEN", "awaitingId": "me",
        "replyBy": "2024-03-01T11:00:00"})")
                          .myTimeLeft(me, now);
    // A passed deadline gives a negative duration, here 11:00 minus 12:00, and not an empty
    // result. Callers can thus tell "late" from "no deadline".
    ASSERT_TRUE(late);
    EXPECT_LT(late->count(), 0);

    // Each of these chats breaks one condition: the first is a group, the second waits for someone
    // else, and the third has no deadline. All must give an empty result.
    EXPECT_FALSE(chat(R"({"id": "g", "kind": "GROUP", "status": "OPEN", "awaitingId": "me",
        "replyBy": "2024-03-01T13:30:00"})")
                     .myTimeLeft(me, now));
    EXPECT_FALSE(chat(R"({"id": "d", "kind": "DIRECT", "status": "OPEN", "awaitingId": "you",
        "replyBy": "2024-03-01T13:30:00"})")
                     .myTimeLeft(me, now));
    EXPECT_FALSE(
        chat(R"({"id": "d", "kind": "DIRECT", "status": "OPEN", "awaitingId": "me"})").myTimeLeft(me, now));
}

TEST(ChatModels, SettingsDefaultsAndSmallRecords)
{
    // Only rulesAccepted is present, so the other values checked below are the defaults used for
    // missing fields.
    const MyChatSettings settings
        = MyChatSettings::fromJson(qvtest::jsonObject(R"({"rulesAccepted": true})"));
    EXPECT_TRUE(settings.available);
    EXPECT_FALSE(settings.unavailableReason);
    EXPECT_EQ(settings.nightFrom, 1320);
    EXPECT_EQ(settings.nightTo, 360);
    EXPECT_TRUE(settings.doubtsOn);
    EXPECT_TRUE(settings.rulesAccepted);
    EXPECT_EQ(settings.maxImageBytes, 1048576);
    EXPECT_EQ(settings.maxPdfBytes, 5242880);
    // A default-constructed object does not pass through fromJson, so its starting values are
    // checked separately.
    const MyChatSettings placeholder;
    EXPECT_TRUE(placeholder.available);
    EXPECT_FALSE(placeholder.rulesAccepted);

    EXPECT_EQ(
        BlockedStudent::fromJson(qvtest::jsonObject(R"({"studentId": "s", "name": "  Asha K  "})")).name,
        QStringLiteral("Asha K"));
    // A missing name reads as empty text and does not throw, unlike a missing studentId below. Qt
    // treats null and empty strings as equal, so either would pass.
    EXPECT_EQ(BlockedStudent::fromJson(qvtest::jsonObject(R"({"studentId": "s"})")).name, QString());
    EXPECT_THROW(BlockedStudent::fromJson(qvtest::jsonObject(R"({"name": "x"})")), ModelReadException);

    EXPECT_EQ(
        ChatUpload::fromJson(qvtest::jsonObject(R"({"fileId": "f1", "kind": 0, "sizeBytes": 3})")).fileId,
        QStringLiteral("f1"));
    EXPECT_THROW(ChatUpload::fromJson(qvtest::jsonObject(R"({"fileId": "f1", "sizeBytes": "3"})")),
        ModelReadException);

    const ChatPerson person
        = ChatPerson::fromJson(qvtest::jsonObject(R"({"studentId": "s9", "courseTitle": "JEE"})"));
    EXPECT_EQ(person.name, QString());
    EXPECT_EQ(person.courseTitle, QStringLiteral("JEE"));
    // A member's id becomes the person's studentId; the name and course title carry over.
    const ChatPerson fromMember = ChatPerson::fromMember(ChatMember::fromJson(
        qvtest::jsonObject(R"({"id": "s3", "name": "Ravi", "courseTitle": "NEET", "photoUrl": "/p.png"})")));
    EXPECT_EQ(fromMember.studentId, QStringLiteral("s3"));
    EXPECT_EQ(fromMember.name, QStringLiteral("Ravi"));
    EXPECT_EQ(fromMember.courseTitle, QStringLiteral("NEET"));

    // A page without its chat is refused even when the message list is present.
    EXPECT_THROW(ChatPage::fromJson(qvtest::jsonObject(R"({"messages": []})")), ModelReadException);
    const ChatPage page = ChatPage::fromJson(
        qvtest::jsonObject(R"({"chat": {"id": "c"}, "messages": [{"id": "2"}, {"id": "1"}],
        "hasMore": true})"));
    ASSERT_EQ(page.messages.size(), 2);
    // Messages keep the order in which they were sent: "2" stays ahead of "1" and is not sorted.
    EXPECT_EQ(page.messages[0].id, QStringLiteral("2"));
    EXPECT_TRUE(page.hasMore);
}

} // namespace
