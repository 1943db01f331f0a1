#include "../live_test/manual_live_clock.h"
#include "api/remote_exceptions.h"
#include "await_task.h"
#include "fake_live_room_hub.h"
#include "fake_live_room_repository.h"
#include "fake_talk_voice.h"
#include "features/live_room/live_chat_text.h"
#include "features/live_room/live_room_controller.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kRoomMaterial = u"m-1"_s;

// A controller over a fake repository, hub and voice on a hand-moved clock.
class LiveRoomControllerTest : public ::testing::Test
{
protected:
    LiveRoomControllerTest() { repo->roomReply.stage = u"LIVE"_s; }

    std::unique_ptr<LiveRoomController> makeController()
    {
        LiveRoomController::Dependencies deps;
        deps.materialId = kRoomMaterial;
        deps.clock = &clock;
        deps.repository = [this] { return repo; };
        deps.hub = [this] {
            auto made = std::make_unique<FakeLiveRoomHub>();
            made->joinOnConnect = joinOnConnect;
            hub = made.get();
            return made;
        };
        deps.signedIn = [] { return true; };
        deps.voice = [this] { return std::make_unique<FakeTalkVoice>(voices); };
        deps.duck = [this](bool ducked) { this->ducked = ducked; };
        return std::make_unique<LiveRoomController>(std::move(deps));
    }

    // A controller in a room on air.
    std::unique_ptr<LiveRoomController> onAir()
    {
        auto controller = makeController();
        controller->sync(true, u"LIVE"_s);
        QCoreApplication::processEvents();
        return controller;
    }

    QDateTime at(qint64 secondsFromNow) const
    {
        return QDateTime::fromMSecsSinceEpoch(clock.local + secondsFromNow * 1000);
    }

    static LiveMessage message(const QString &id, const QDateTime &at, bool mine = false)
    {
        LiveMessage made;
        made.id = id;
        made.at = at;
        made.mine = mine;
        return made;
    }

    LiveTalk talk(LiveTalkState state, std::optional<qint64> inviteExpiresIn = std::nullopt) const
    {
        LiveTalk made;
        made.id = u"t-1"_s;
        made.state = state;
        if (inviteExpiresIn)
            made.inviteExpiresAt = at(*inviteExpiresIn);
        return made;
    }

    ManualLiveClock clock;
    std::shared_ptr<FakeLiveRoomRepository> repo = std::make_shared<FakeLiveRoomRepository>();
    FakeLiveRoomHub *hub = nullptr;
    bool joinOnConnect = true;
    TalkVoiceLog voices;
    bool ducked = false;
};

TEST(LiveChatText, CountsAndCutsWholeCharacters)
{
    const QString a299 = QString(299, u'a');
    const QString emoji = u"\U0001F600"_s;
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
    const struct
    {
        QString text;
        qsizetype length;
        QString head;
    } cases[] = {
        {QString(301, u'a'), 301, QString(300, u'a')},
        {a299 + emoji + u"b"_s, 301, a299 + emoji},
        {a299 + family + u"b"_s, 301, a299 + family},
        {a299 + u"e\u0301x"_s, 301, a299 + u"e\u0301"_s},
        {u"short"_s, 5, u"short"_s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(liveChatLength(c.text), c.length) << c.text.size();
        EXPECT_EQ(liveChatHead(c.text), c.head) << c.text.size();
    }
}

TEST_F(LiveRoomControllerTest, AFullFirstPageLeavesOlderMessagesToLoad)
{
    const struct
    {
        int count;
        bool noEarlier;
    } cases[] = {{100, false}, {99, true}};
    for (const auto &c : cases) {
        repo->roomReply.messages.clear();
        for (int i = 0; i < c.count; ++i)
            repo->roomReply.messages.append(message(u"m%1"_s.arg(i), at(i - c.count)));
        auto controller = onAir();
        EXPECT_EQ(controller->state().noEarlier, c.noEarlier) << c.count;
        EXPECT_EQ(controller->state().messages.size(), c.count);
    }
}

TEST_F(LiveRoomControllerTest, AnEndedClassIsReadOnceAndStartsNoHub)
{
    auto controller = makeController();
    controller->sync(false, u"ENDED"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(repo->reads, 1);
    EXPECT_EQ(controller->state().phase, LiveRoomPhase::Ready);
    EXPECT_EQ(controller->state().stage, u"ENDED"_s);
    EXPECT_EQ(hub, nullptr);
}

TEST_F(LiveRoomControllerTest, TheRoomIsOfflineWhileTheHubIsNotInIt)
{
    joinOnConnect = false;
    auto controller = onAir();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(controller->offline());
    hub->setInRoom(true);
    EXPECT_FALSE(controller->offline());
    hub->setInRoom(false);
    EXPECT_TRUE(controller->offline());
}

TEST_F(LiveRoomControllerTest, SendTrimsAndCutsToTheLimit)
{
    auto controller = onAir();
    EXPECT_EQ(awaitTask(controller->send(u"   "_s, false)), std::nullopt);
    EXPECT_TRUE(repo->posted.isEmpty());
    EXPECT_EQ(awaitTask(controller->send(QString(301, u'x'), false)), std::nullopt);
    ASSERT_EQ(repo->posted.size(), 1);
    EXPECT_EQ(repo->posted.first(), QString(300, u'x'));
    EXPECT_TRUE(controller->state().messages.last().mine);
    EXPECT_EQ(controller->chatLimit(), 300);
}

TEST_F(LiveRoomControllerTest, ActionsGiveTheFailureText)
{
    const struct
    {
        std::exception_ptr failure;
        QString reason;
    } cases[] = {
        {std::make_exception_ptr(NetworkException(u"timeout"_s)), QString()},
        {std::make_exception_ptr(GraphqlException(u"Not allowed"_s)), u"Not allowed"_s},
    };
    for (const auto &c : cases) {
        auto controller = onAir();
        repo->failure = c.failure;
        EXPECT_EQ(awaitTask(controller->setHand(true)), c.reason);
        // A refused hand goes down again.
        EXPECT_FALSE(controller->state().handRaised);
        EXPECT_EQ(awaitTask(controller->send(u"hi"_s, false)), c.reason);
        repo->failure = nullptr;
    }
}

TEST_F(LiveRoomControllerTest, MessagesOfOthersCountAsIncoming)
{
    auto controller = onAir();
    hub->push(LiveMessageEvent{message(u"x"_s, at(0))});
    EXPECT_EQ(controller->state().incoming, 1);
    hub->push(LiveMessageEvent{message(u"sent"_s, at(0))});
    EXPECT_EQ(controller->state().incoming, 2);
    awaitTask(controller->send(u"mine"_s, false));
    EXPECT_EQ(controller->state().incoming, 1);
    EXPECT_EQ(controller->state().messages.size(), 2);
}

TEST_F(LiveRoomControllerTest, ATimedBlockEndsASecondAfterItsEnd)
{
    auto controller = onAir();
    hub->push(LiveBlockedEvent{true, at(10)});
    clock.advance(10999ms);
    EXPECT_TRUE(controller->state().blocked);
    clock.advance(1ms);
    EXPECT_FALSE(controller->state().blocked);
    EXPECT_FALSE(controller->state().blockedUntil);

    hub->push(LiveBlockedEvent{true, at(10)});
    hub->push(LiveBlockedEvent{false, at(10)});
    EXPECT_FALSE(controller->state().blockedUntil);
}

TEST_F(LiveRoomControllerTest, AnUnansweredInvitationIsDeclinedWhenItsWindowEnds)
{
    const struct
    {
        std::optional<qint64> expiresIn;
        std::chrono::milliseconds window;
    } cases[] = {{std::nullopt, 7000ms}, {3, 3000ms}, {30, 7000ms}};
    for (const auto &c : cases) {
        repo->answers.clear();
        auto controller = onAir();
        hub->push(LiveTalkEvent{talk(LiveTalkState::Invited, c.expiresIn)});
        ASSERT_TRUE(controller->state().invited());
        clock.advance(c.window - 1ms);
        // The same invitation again does not restart the window.
        hub->push(LiveTalkEvent{talk(LiveTalkState::Invited, c.expiresIn)});
        EXPECT_TRUE(controller->state().invited());
        clock.advance(1ms);
        EXPECT_FALSE(controller->state().talk);
        ASSERT_TRUE(controller->state().talkEnded);
        EXPECT_EQ(controller->state().talkEnded->endedReason, LiveTalkEndReason::Declined);
        EXPECT_EQ(repo->answers, QStringList{u"t-1:no"_s});
    }
}

TEST_F(LiveRoomControllerTest, AnInvitationPastItsEndIsIgnored)
{
    auto controller = onAir();
    hub->push(LiveTalkEvent{talk(LiveTalkState::Invited, -1)});
    EXPECT_FALSE(controller->state().talk);
    EXPECT_FALSE(controller->state().talkEnded);
}

TEST_F(LiveRoomControllerTest, AcceptingEndsTheTalkWhenTheVoiceCannotRun)
{
    LiveTalk withMedia = talk(LiveTalkState::Accepted);
    withMedia.media = LiveTalkMedia();
    const struct
    {
        LiveTalk answer;
        std::optional<TalkVoiceFailure> startFailure;
        QString error;
    } cases[] = {
        {talk(LiveTalkState::Accepted), std::nullopt, u"network"_s},
        {withMedia, TalkVoiceFailure::NoMic, u"noMic"_s},
        {withMedia, TalkVoiceFailure::Refused, u"refused"_s},
    };
    for (const auto &c : cases) {
        repo->ends.clear();
        repo->answerReply = c.answer;
        voices.startFailure = c.startFailure;
        auto controller = onAir();
        hub->push(LiveTalkEvent{talk(LiveTalkState::Invited)});
        EXPECT_EQ(awaitTask(controller->acceptTalk()), c.error);
        EXPECT_EQ(controller->state().talkError, c.error);
        ASSERT_TRUE(controller->state().talkEnded);
        EXPECT_EQ(controller->state().talkEnded->endedReason, LiveTalkEndReason::Failed);
        EXPECT_EQ(controller->state().voice, TalkVoicePhase::None);
        EXPECT_EQ(repo->ends, QStringList{u"t-1:failed"_s});
        EXPECT_FALSE(ducked);
        controller->talkNoticed();
        EXPECT_FALSE(controller->state().talkError);
    }
}

TEST_F(LiveRoomControllerTest, AnAcceptedTalkRunsTheVoiceUntilTheRoomCloses)
{
    repo->answerReply = talk(LiveTalkState::Accepted);
    repo->answerReply.media = LiveTalkMedia();
    auto controller = onAir();
    hub->push(LiveTalkEvent{talk(LiveTalkState::Invited)});
    EXPECT_EQ(awaitTask(controller->acceptTalk()), std::nullopt);
    EXPECT_EQ(voices.starts, 1);
    EXPECT_TRUE(ducked);
    EXPECT_EQ(controller->state().voice, TalkVoicePhase::Connecting);
    // A push that moves the talk on keeps the acceptance's media.
    hub->push(LiveTalkEvent{talk(LiveTalkState::Live)});
    EXPECT_TRUE(controller->state().talk->media);

    controller.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(repo->ends, QStringList{u"t-1:student"_s});
    EXPECT_EQ(voices.stops, 1);
    EXPECT_FALSE(ducked);
}

TEST_F(LiveRoomControllerTest, AnAcceptedTalkPastItsEndEndsAtOnce)
{
    auto controller = onAir();
    LiveTalk accepted = talk(LiveTalkState::Accepted);
    accepted.endsAt = at(-1);
    hub->push(LiveTalkEvent{accepted});
    clock.advance(0ms);
    ASSERT_TRUE(controller->state().talkEnded);
    EXPECT_EQ(controller->state().talkEnded->endedReason, LiveTalkEndReason::Timeout);
}

} // namespace
