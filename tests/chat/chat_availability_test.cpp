#include "../services/services_fixture.h"
#include "chat/chat_availability.h"
#include "data/data_providers.h"

#include <QSignalSpy>

using namespace qv;
using namespace Qt::StringLiterals;
using qvtest::awaitTask;

namespace {

ChatSummary unreadChat(qint64 unread, bool muted = false, std::optional<QString> requestedBy = {})
{
    ChatSummary chat;
    chat.unread = unread;
    chat.muted = muted;
    if (requestedBy) {
        chat.kind = ChatKind::Direct;
        chat.status = ChatStatus::Requested;
        chat.requestedById = requestedBy;
    }
    return chat;
}

TEST(ChatAvailabilityRules, TheCountAndTheAvailability)
{
    const struct
    {
        const char *what;
        QList<ChatSummary> chats;
        qint64 unread;
    } counts[] = {
        {"no chats", {}, 0},
        {"a muted chat's unread add nothing", {unreadChat(5, true)}, 0},
        {"the same chat unmuted", {unreadChat(5)}, 5},
        {"a request waiting for me adds one more", {unreadChat(2, false, u"other"_s)}, 3},
        {"my own request adds its unread only", {unreadChat(2, false, u"me"_s)}, 2},
        {"a muted request still adds its one", {unreadChat(2, true, u"other"_s)}, 1},
        {"all together", {unreadChat(5, true), unreadChat(2), unreadChat(2, false, u"other"_s)}, 5},
    };
    for (const auto &c : counts)
        EXPECT_EQ(chatUnread(c.chats, u"me"_s), c.unread) << c.what;

    EXPECT_TRUE(chatAvailable(std::nullopt));
    EXPECT_TRUE(chatAvailable(MyChatSettings::fromJson({})));
    EXPECT_FALSE(chatAvailable(MyChatSettings::fromJson({{u"available"_s, false}})));
}

QJsonObject requestFrom(const QString &student, int unread)
{
    return {{u"id"_s, u"r-"_s + student}, {u"kind"_s, u"DIRECT"_s}, {u"status"_s, u"REQUESTED"_s},
        {u"requestedById"_s, student}, {u"unread"_s, unread}};
}

class ChatAvailabilityTest : public ServicesTest
{
protected:
    template<typename T>
    void settle(QueryOf<T> &query)
    {
        try {
            awaitTask(query.get());
        } catch (const std::exception &) { }
    }

    std::shared_ptr<StudyApi> active = api();
    DataProviders data{[this] { return active; }};
    QString student = u"st-1"_s;
    ChatAvailability chat{{.data = &data, .activeSignIn = [this] {
                               SignIn signIn;
                               signIn.studentId = student;
                               return std::optional(signIn);
                           }}};
    QSignalSpy changes{&chat, &ChatAvailability::changed};
};

// Each fact asks for its source when first read, not before: a screen
// without chat on it loads nothing of chat.
TEST_F(ChatAvailabilityTest, FollowsTheSettingsOnceRead)
{
    answer(u"Quorvel_tutorMyChatSettings"_s, QJsonObject{{u"available"_s, false}});
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(chat.available()); // loading
    settle(data.myChatSettings());
    EXPECT_FALSE(chat.available());
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyChats"_s), 0);

    // A failed reload is not knowing: available again.
    answers.remove(u"Quorvel_tutorMyChatSettings"_s);
    data.myChatSettings().refresh();
    settle(data.myChatSettings());
    EXPECT_TRUE(chat.available());
}

TEST_F(ChatAvailabilityTest, CountsForTheActiveStudentAndTellsAFailedList)
{
    answer(u"Quorvel_tutorMyChats"_s,
        QJsonArray{
            QJsonObject{{u"id"_s, u"c1"_s}, {u"kind"_s, u"GROUP"_s}, {u"unread"_s, 5}, {u"muted"_s, true}},
            requestFrom(u"st-2"_s, 2)});
    EXPECT_EQ(chat.unread(), 0);
    settle(data.myChats());
    EXPECT_EQ(chat.unread(), 3);
    EXPECT_FALSE(chat.listFailed());
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyChatSettings"_s), 0);

    // Signed in as the student who asked: the request waits for nobody here.
    student = u"st-2"_s;
    chat.signInChanged();
    EXPECT_EQ(chat.unread(), 2);

    // A failed reload keeps the last count; the screens hide it themselves.
    answers.remove(u"Quorvel_tutorMyChats"_s);
    const qsizetype before = changes.size();
    data.myChats().refresh();
    settle(data.myChats());
    EXPECT_TRUE(chat.listFailed());
    EXPECT_EQ(chat.unread(), 2);
    EXPECT_EQ(changes.size(), before + 1);
}

} // namespace
