#include "push/push_messaging.h"

#include "await_task.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

TEST(PushMessaging, ThisDesktopRunsWithoutPush)
{
    const std::unique_ptr<PushMessaging> push = qvtest::awaitTask(FirebasePushMessaging::start());
    ASSERT_TRUE(dynamic_cast<NoPushMessaging *>(push.get()));
    EXPECT_FALSE(push->enabled());
    EXPECT_FALSE(qvtest::awaitTask(push->requestPermission()));
    EXPECT_EQ(qvtest::awaitTask(push->token()), std::nullopt);
    EXPECT_FALSE(qvtest::awaitTask(push->initialMessage()).has_value());
}

TEST(PushMessaging, MessageValuesComeFromItsData)
{
    PushMessage message;
    message.data = {{u"kind"_s, u"liveSoon"_s}, {u"action"_s, u"videoRequest"_s}, {u"targetId"_s, u""_s},
        {u"itemId"_s, u"42"_s}, {u"coachingCode"_s, u"ABC"_s}};
    EXPECT_EQ(message.kind(), u"LIVE_SOON"_s);
    EXPECT_EQ(message.target().type, PushActionType::VideoRequest);
    EXPECT_EQ(message.target().targetId, std::nullopt);
    EXPECT_EQ(message.itemId(), u"42"_s);
    EXPECT_EQ(message.coachingCode(), u"ABC"_s);
    EXPECT_EQ(message.buttonText(), std::nullopt);
    EXPECT_FALSE(message.title.has_value());

    const PushMessage empty;
    EXPECT_EQ(empty.kind(), QString());
    EXPECT_EQ(empty.target().type, PushActionType::Home);
    message.data = {{u"kind"_s, u"live_soon"_s}};
    EXPECT_EQ(message.kind(), u"LIVE_SOON"_s);
}
