#include "chat/chat_live.h"
#include "fake_chat_hub.h"
#include "print_qstring.h"
#include "session/app_lifecycle.h"
#include "session/sign_in_owner.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

SignIn chatSignIn(const QString &student, const QString &token)
{
    SignIn signIn;
    signIn.coachingCode = u"DEMO"_s;
    signIn.studentId = student;
    signIn.token = token;
    return signIn;
}

class ChatLiveTest : public ::testing::Test
{
protected:
    std::unique_ptr<ChatLive> makeLive()
    {
        ChatLive::Dependencies deps;
        deps.hub = &hub;
        deps.lifecycle = &lifecycle;
        deps.activeSignIn = [this] { return signIn; };
        deps.refresh = [this](const QString &name) { refreshed.append(name); };
        return std::make_unique<ChatLive>(std::move(deps));
    }

    qvtest::FakeChatHub hub;
    AppLifecycle lifecycle;
    std::optional<SignIn> signIn = chatSignIn(u"st-1"_s, u"token-1"_s);
    QStringList refreshed;
};

TEST_F(ChatLiveTest, ConnectsWhileInFrontAndSignedIn)
{
    const QString owner = signInOwner(*signIn);
    auto live = makeLive();
    EXPECT_EQ(hub.connects, QStringList{owner});

    lifecycle.setState(AppLifecycle::State::Hidden);
    EXPECT_EQ(hub.disconnects, 1);
    EXPECT_FALSE(live->visible());
    lifecycle.setState(AppLifecycle::State::Resumed);
    EXPECT_EQ(hub.connects, (QStringList{owner, owner}));
    EXPECT_EQ(refreshed, (QStringList{u"myChats"_s, u"myChatSettings"_s}));

    live.reset();
    EXPECT_EQ(hub.disconnects, 2);

    // Hidden at start, or nobody signed in: nothing connects.
    hub.connects.clear();
    lifecycle.setState(AppLifecycle::State::Hidden);
    live = makeLive();
    signIn.reset();
    lifecycle.setState(AppLifecycle::State::Resumed);
    auto signedOut = makeLive();
    EXPECT_TRUE(hub.connects.isEmpty());
}

TEST_F(ChatLiveTest, FollowsTheActiveSignIn)
{
    auto live = makeLive();
    const SignIn first = *signIn;
    const struct
    {
        const char *name;
        std::optional<SignIn> next;
        QStringList connects;
        int disconnects;
    } changes[] = {
        {"the same token", first, {}, 0},
        // The hub keeps its connection for the same owner.
        {"a renewed token", chatSignIn(u"st-1"_s, u"token-2"_s), {signInOwner(first)}, 0},
        {"another student", chatSignIn(u"st-2"_s, u"token-3"_s), {signInOwner(chatSignIn(u"st-2"_s, {}))}, 0},
        {"signed out", std::nullopt, {}, 1},
    };
    std::optional<SignIn> previous = first;
    for (const auto &c : changes) {
        SCOPED_TRACE(c.name);
        hub.connects.clear();
        hub.disconnects = 0;
        signIn = c.next;
        live->signInChanged(previous, c.next);
        previous = c.next;
        EXPECT_EQ(hub.connects, c.connects);
        EXPECT_EQ(hub.disconnects, c.disconnects);
    }
}

} // namespace
