#include "api/model_reading.h"
#include "chat/chat_events.h"
#include "fake_clock.h"
#include "json_literal.h"
#include "print_qstring.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using qvtest::jsonObject;

namespace {

std::optional<ChatEvent> chatPush(const char *target, const char *json)
{
    return chatEventOf(
        QString::fromLatin1(target), {jsonObject(json)}, qvtest::fakeDateStart().toLocalTime());
}

TEST(ChatEvents, ReadsTheSixPushes)
{
    const auto message = chatPush("message", R"({"id":"m1","chatId":"c1","body":"Hi"})");
    ASSERT_TRUE(message && std::holds_alternative<ChatMessageEvent>(*message));
    EXPECT_EQ(std::get<ChatMessageEvent>(*message).message.body, u"Hi"_s);

    const auto changed = chatPush("chat", R"({"chatId":"c1"})");
    EXPECT_EQ(std::get<ChatChangedEvent>(*changed).chatId, u"c1"_s);

    const auto typing = chatPush("typing", R"({"chatId":"c1"})");
    EXPECT_EQ(std::get<ChatTypingEvent>(*typing).name, QString());
    EXPECT_EQ(std::get<ChatTypingEvent>(*typing).studentId, std::nullopt);
    const auto named = chatPush("typing", R"({"chatId":"c1","studentId":"s9","name":"Asha"})");
    EXPECT_EQ(std::get<ChatTypingEvent>(*named).studentId, u"s9"_s);
    EXPECT_EQ(std::get<ChatTypingEvent>(*named).name, u"Asha"_s);

    EXPECT_FALSE(std::get<ChatPresenceEvent>(*chatPush("presence", R"({"studentId":"s9"})")).online);
    EXPECT_TRUE(
        std::get<ChatPresenceEvent>(*chatPush("presence", R"({"studentId":"s9","online":true})")).online);

    const auto invite
        = chatPush("liveTestInvite", R"({"sessionId":7,"title":"Friction","questionCount":3.9})");
    ASSERT_TRUE(invite && std::holds_alternative<LiveTestInviteEvent>(*invite));
    EXPECT_EQ(std::get<LiveTestInviteEvent>(*invite).invite.sessionId, u"7"_s);
    EXPECT_EQ(std::get<LiveTestInviteEvent>(*invite).invite.questionCount, 3);
}

// "read" carries the moment it was read, in local time; without one (or with
// one that does not parse) it is now.
TEST(ChatEvents, AReadIsStampedWithItsTimeOrNow)
{
    const QDateTime now = qvtest::fakeDateStart().toLocalTime();
    const QDateTime utc(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc());
    const struct
    {
        const char *json;
        QDateTime at;
        QString reader;
    } cases[] = {
        {R"({"chatId":"c1"})", now, QString()},
        {R"({"chatId":"c1","at":"soon","reader":"s:9"})", now, u"s:9"_s},
        {R"({"chatId":"c1","at":"2026-03-01T10:00:00Z"})", utc.toLocalTime(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const auto read = chatPush("read", c.json);
        ASSERT_TRUE(read && std::holds_alternative<ChatReadEvent>(*read));
        EXPECT_EQ(std::get<ChatReadEvent>(*read).at, c.at);
        EXPECT_EQ(std::get<ChatReadEvent>(*read).at.timeSpec(), Qt::LocalTime);
        EXPECT_EQ(std::get<ChatReadEvent>(*read).reader, c.reader);
    }
}

TEST(ChatEvents, MalformedPushesFailOrAreDropped)
{
    const struct
    {
        const char *target;
        const char *json;
    } failing[] = {
        {"chat", R"({})"},
        {"read", R"({"chatId":5})"},
        {"typing", R"({"chatId":"c1","name":3})"},
        {"presence", R"({"studentId":"s9","online":"yes"})"},
        {"liveTestInvite", R"({"questionCount":"3"})"},
    };
    for (const auto &c : failing) {
        SCOPED_TRACE(c.target);
        EXPECT_THROW(chatPush(c.target, c.json), ModelReadException);
    }
    // A first argument that is no object is no event, and no failure.
    EXPECT_FALSE(chatEventOf(u"chat"_s, {u"c1"_s}, QDateTime()));
    EXPECT_FALSE(chatEventOf(u"chat"_s, {QJsonArray{}}, QDateTime()));
    EXPECT_FALSE(chatEventOf(u"chat"_s, {}, QDateTime()));
    EXPECT_FALSE(chatEventOf(u"unknown"_s, {QJsonObject{}}, QDateTime()));
}

} // namespace
