#include "../live_test/manual_live_clock.h"
#include "chat/chat_live.h"
#include "data/next_signal.h"
#include "fake_chat_hub.h"
#include "print_qstring.h"
#include "session/app_lifecycle.h"
#include "session/sign_in_owner.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

SignIn chatSignIn(const QString &student, const QString &token)
{
    SignIn signIn;
    signIn.coachingCode = u"DEMO"_s;
    signIn.studentId = student;
    signIn.token = token;
    return signIn;
}

// A read mark that the test lets end: it waits until `gate` changes state
// (a public signal: a private one reaches the awaiter without its tag),
// then fails when `fail` says so.
QCoro::Task<> gatedRead(QStringList *log, AppLifecycle *gate, const bool *fail, QString chatId)
{
    log->append(u"read "_s + chatId);
    co_await nextSignal(gate, &AppLifecycle::stateChanged);
    log->append(u"read done"_s);
    if (*fail)
        throw std::runtime_error("refused");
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
        deps.refresh = [this](const QString &name) {
            refreshed.append(name);
            log.append(u"refresh "_s + name);
        };
        deps.markRead
            = [this](QString chatId) { return gatedRead(&log, &gate, &readFails, std::move(chatId)); };
        deps.clock = &clock;
        return std::make_unique<ChatLive>(std::move(deps));
    }

    static ChatMessageEvent messageIn(const QString &chatId)
    {
        ChatMessageEvent event;
        event.message.id = u"m-"_s + chatId;
        event.message.chatId = chatId;
        return event;
    }

    void openGate()
    {
        gate.setState(gate.state() == AppLifecycle::State::Resumed ? AppLifecycle::State::Hidden
                                                                   : AppLifecycle::State::Resumed);
        QCoreApplication::processEvents();
    }

    qvtest::FakeChatHub hub;
    AppLifecycle lifecycle;
    qvtest::ManualLiveClock clock;
    std::optional<SignIn> signIn = chatSignIn(u"st-1"_s, u"token-1"_s);
    QStringList refreshed;
    QStringList log;
    AppLifecycle gate;
    bool readFails = false;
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

// Pushes are lost while the hub is down: the open room is told to read its
// newest messages whenever the hub is up again and whenever the window
// comes back.
TEST_F(ChatLiveTest, AskForTheLatestAfterEveryGapInThePushes)
{
    auto live = makeLive();
    QSignalSpy latest(live.get(), &ChatLive::latestNeeded);

    lifecycle.setState(AppLifecycle::State::Hidden);
    EXPECT_EQ(hub.disconnects, 1);
    EXPECT_EQ(latest.size(), 0);
    lifecycle.setState(AppLifecycle::State::Resumed);
    EXPECT_EQ(hub.connects.size(), 2);
    EXPECT_EQ(refreshed, (QStringList{u"myChats"_s, u"myChatSettings"_s}));
    EXPECT_EQ(latest.size(), 1);

    // The hub's connection came up (a start or a reconnect).
    Q_EMIT hub.connectionUp();
    EXPECT_EQ(latest.size(), 2);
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

// The open chat's message is marked read before the list is asked again,
// so the list's count already includes the mark; a failed mark still asks.
TEST_F(ChatLiveTest, AMessageInTheOpenChatIsMarkedReadBeforeTheListRefreshes)
{
    auto live = makeLive();
    live->setOpenChatId(u"c1"_s);
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the mark fails" : "the mark succeeds");
        log.clear();
        readFails = fails;
        hub.push(messageIn(u"c1"_s));
        EXPECT_EQ(log, QStringList{u"read c1"_s});
        openGate();
        EXPECT_EQ(log, (QStringList{u"read c1"_s, u"read done"_s, u"refresh myChats"_s}));
    }

    // Any other chat asks at once; a closed room's id no longer marks.
    log.clear();
    hub.push(messageIn(u"c2"_s));
    live->releaseOpenChatId(u"c2"_s);
    live->releaseOpenChatId(u"c1"_s);
    hub.push(messageIn(u"c1"_s));
    EXPECT_EQ(log, (QStringList{u"refresh myChats"_s, u"refresh myChats"_s}));

    // A mark that ends after the service is gone touches nothing.
    live->setOpenChatId(u"c1"_s);
    hub.push(messageIn(u"c1"_s));
    live.reset();
    log.clear();
    openGate();
    EXPECT_EQ(log, QStringList{u"read done"_s});
}

TEST_F(ChatLiveTest, EventsChangeTypersPresenceAndTheList)
{
    auto live = makeLive();
    const ChatTyping &typers = live->typers();
    const ChatPresenceState &presence = live->presence();

    hub.push(ChatChangedEvent{u"c1"_s});
    EXPECT_EQ(refreshed, QStringList{u"myChats"_s});

    // The student's own typing shows nothing; a typer without an id shows
    // by name; reads and invitations are others' business.
    hub.push(ChatTypingEvent{u"c1"_s, u"st-1"_s, u"Asha"_s});
    EXPECT_FALSE(typers.isTyping(u"c1"_s));
    hub.push(ChatTypingEvent{u"c1"_s, std::nullopt, u"Teacher"_s});
    EXPECT_EQ(typers.typerName(u"c1"_s), u"Teacher"_s);
    EXPECT_EQ(typers.typerId(u"c1"_s), QString());
    hub.push(ChatReadEvent{u"c1"_s, u"s:st-2"_s, {}});
    hub.push(LiveTestInviteEvent{});
    EXPECT_EQ(refreshed, QStringList{u"myChats"_s});

    // A message of the chat ends its typer at once.
    hub.push(ChatTypingEvent{u"c1"_s, u"st-2"_s, u"Ravi"_s});
    EXPECT_EQ(typers.typerId(u"c1"_s), u"st-2"_s);
    hub.push(messageIn(u"c1"_s));
    EXPECT_FALSE(typers.isTyping(u"c1"_s));
    EXPECT_EQ(typers.typerName(u"c1"_s), QString());

    // Presence: a later event replaces the flag; entries stay.
    EXPECT_FALSE(presence.knowsPresence(u"st-2"_s));
    hub.push(ChatPresenceEvent{u"st-2"_s, true});
    EXPECT_TRUE(presence.online(u"st-2"_s));
    hub.push(ChatPresenceEvent{u"st-2"_s, false});
    EXPECT_TRUE(presence.knowsPresence(u"st-2"_s));
    EXPECT_FALSE(presence.online(u"st-2"_s));
}

// One typing signal per chat in 3 s, counted even when the hub dropped it.
TEST_F(ChatLiveTest, TypingGoesOutOnceInThreeSecondsPerChat)
{
    auto live = makeLive();
    for (int i = 0; i < 10; ++i) {
        live->typing(u"c1"_s);
        clock.advance(299ms);
    }
    EXPECT_EQ(hub.typed, QStringList{u"c1"_s});
    live->typing(u"c2"_s);
    clock.advance(10ms);
    live->typing(u"c1"_s);
    EXPECT_EQ(hub.typed, (QStringList{u"c1"_s, u"c2"_s, u"c1"_s}));

    hub.typed.clear();
    hub.up = false;
    clock.advance(3s);
    live->typing(u"c1"_s);
    hub.up = true;
    clock.advance(2999ms);
    live->typing(u"c1"_s);
    EXPECT_TRUE(hub.typed.isEmpty());
    clock.advance(1ms);
    live->typing(u"c1"_s);
    EXPECT_EQ(hub.typed, QStringList{u"c1"_s});
}

// A typer shows 4 s after the last typing event of its chat; a later event
// replaces the typer and starts the 4 s again.
TEST_F(ChatLiveTest, ATyperGoesFourSecondsAfterTheLastEvent)
{
    ChatTyping typers(clock);
    QSignalSpy changes(&typers, &ChatTyping::changed);
    typers.show(u"c1"_s, u"Ravi"_s, u"st-2"_s);
    clock.advance(3s);
    typers.show(u"c1"_s, u"Meera"_s, u"st-3"_s);
    typers.show(u"c2"_s, u"Teacher"_s, std::nullopt);
    clock.advance(3999ms);
    EXPECT_EQ(typers.typer(u"c1"_s), (ChatTyper{u"Meera"_s, u"st-3"_s}));
    EXPECT_TRUE(typers.isTyping(u"c2"_s));
    const int revision = typers.revision();
    clock.advance(1ms);
    EXPECT_FALSE(typers.isTyping(u"c1"_s));
    EXPECT_FALSE(typers.isTyping(u"c2"_s));
    EXPECT_GT(typers.revision(), revision);

    // Clearing a chat nobody types in tells nobody.
    changes.clear();
    typers.clear(u"c1"_s);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(clock.nextDue(), -1);
}

} // namespace
