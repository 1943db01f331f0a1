/*
 * Runs the real room controller against a fake repository, hub and voice, and checks its state and
 * the calls the fakes recorded. The usual path is sync, which reads the room and then connects the
 * hub; after that, hub pushes, awaited actions and clock steps change the state. A talk goes from
 * invitation through acceptance to a running voice, and however it ends the voice must stop and
 * the ducking be released. The fakes outlive the controllers a test makes, so tables clear the
 * records they compare before each row.
 */
#include "../live_test/manual_live_clock.h"
#include "api/remote_exceptions.h"
#include "await_task.h"
#include "eventually.h"
#include "fake_live_room_hub.h"
#include "fake_live_room_repository.h"
#include "fake_talk_voice.h"
#include "features/live_room/live_chat_text.h"
#include "features/live_room/live_room_controller.h"
#include "print_qstring.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The controller is built with this id, and the hub is expected to be connected with the same one.
const QString kRoomMaterial = u"m-1"_s;

// A controller over a fake repository, hub and voice on a hand-moved clock.
class LiveRoomControllerTest : public ::testing::Test
{
protected:
    // The stage in the read must agree with the one onAir() passes to sync, or the room would not
    // count as live.
    LiveRoomControllerTest() { repo->roomReply.stage = u"LIVE"_s; }

    // Only wires up the dependencies: nothing is read or connected until sync is called. The
    // repository is shared between controllers, while hubs and voices are made when a controller
    // asks for them.
    std::unique_ptr<LiveRoomController> makeController()
    {
        LiveRoomController::Dependencies deps;
        deps.materialId = kRoomMaterial;
        deps.clock = &clock;
        deps.repository = [this] { return repo; };
        deps.hub = [this] {
            auto made = std::make_unique<FakeLiveRoomHub>();
            // The flag is copied when the hub is made, so a test has to set it before the room
            // starts.
            made->joinOnConnect = joinOnConnect;
            // Points at the newest hub only, and does not own it. Once its controller is gone the
            // pointer must not be used.
            hub = made.get();
            return made;
        };
        deps.signedIn = [] { return true; };
        deps.voice = [this] {
            // The voice writes into the fixture's log, so starts and stops can still be checked
            // after the voice itself is destroyed.
            auto made = std::make_unique<FakeTalkVoice>(voices);
            lastVoice = made.get();
            return made;
        };
        // The parameter hides the member of the same name, so the assignment needs this->.
        deps.duck = [this](bool ducked) { this->ducked = ducked; };
        return std::make_unique<LiveRoomController>(std::move(deps));
    }

    // A controller in a room on air.
    std::unique_ptr<LiveRoomController> onAir()
    {
        // Replies and failures for the first read must be set before this call. Events are
        // processed once so that the read has settled when the controller is returned.
        auto controller = makeController();
        controller->sync(true, u"LIVE"_s);
        QCoreApplication::processEvents();
        return controller;
    }

    // Counts from the hand-moved clock, not from real time, and negative values lie in the past.
    // The result is fixed at the call: advancing the clock later does not move it.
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

    // Without an expiry the controller falls back to its own answer window. The constant id makes
    // successive pushes speak of the same talk.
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
    QPointer<FakeTalkVoice> lastVoice;
    bool ducked = false;
};

// Length is counted in characters as a reader sees them, not in UTF-16 units. The emoji takes 2
// units and the joined family 8, yet each counts as 1, so 299 letters, the family and b come to
// 301. The cut at 300 keeps the family, or an e with its combining accent, whole.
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

// A page of 100 messages is full, so older ones may exist; 99 means the beginning has been
// reached. This is judged by the count alone, so a chat of exactly 100 still offers to load more.
TEST_F(LiveRoomControllerTest, AFullFirstPageLeavesOlderMessagesToLoad)
{
    const struct
    {
        int count;
        bool noEarlier;
    } cases[] = {{100, false}, {99, true}};
    for (const auto &c : cases) {
        // The repository is shared by both rows, so the first row's messages would otherwise add
        // to the second's.
        repo->roomReply.messages.clear();
        for (int i = 0; i < c.count; ++i)
            repo->roomReply.messages.append(message(u"m%1"_s.arg(i), at(i - c.count)));
        auto controller = onAir();
        EXPECT_EQ(controller->state().noEarlier, c.noEarlier) << c.count;
        EXPECT_EQ(controller->state().messages.size(), c.count);
    }
}

// The stage decides here: an ended class is read for its history even though it is not on air, but
// there is nothing to follow live, so no hub is asked for.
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
    // The hub is connected but not yet in the room, and that alone must count as offline.
    joinOnConnect = false;
    auto controller = onAir();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(controller->offline());
    hub->setInRoom(true);
    EXPECT_FALSE(controller->offline());
    hub->setInRoom(false);
    EXPECT_TRUE(controller->offline());
}

// Text is trimmed first and then cut to 300 characters. Blank text posts nothing and is not a
// failure. In the last row 299 letters and an emoji take 301 units but count as 300, so the emoji
// stays and only y is cut.
TEST_F(LiveRoomControllerTest, SendTrimsAndCutsToTheLimitBetweenCharacters)
{
    const QString emoji = u"\U0001F600"_s;
    const struct
    {
        QString text;
        QStringList posted;
    } cases[] = {
        {u"   "_s, {}},
        {u"  hi  "_s, {u"hi"_s}},
        {QString(301, u'x'), {QString(300, u'x')}},
        {QString(299, u'x') + emoji + u"y"_s, {QString(299, u'x') + emoji}},
    };
    for (const auto &c : cases) {
        repo->posted.clear();
        // A new controller for each row starts with an empty chat, so the message count equals
        // what this row posted.
        auto controller = onAir();
        EXPECT_EQ(awaitTask(controller->send(c.text, false)), std::nullopt);
        EXPECT_EQ(repo->posted, c.posted);
        EXPECT_EQ(controller->state().messages.size(), c.posted.size());
    }
    auto controller = makeController();
    EXPECT_EQ(controller->chatLimit(), 300);
    EXPECT_EQ(controller->chatLength(QString(299, u'x') + emoji), 300);
}

// An action returns no value on success and a text on failure. A lost connection gives an empty
// text, which still differs from no value, so callers must test for presence and not for
// emptiness. A server's refusal passes its own words on.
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

// The views start actions without waiting; each tells when it is over,
// which one it was and how it went.
TEST_F(LiveRoomControllerTest, ViewActionsTellWhenTheyAreOver)
{
    auto controller = onAir();
    // The signal carries the action's name, the id it concerned, whether it failed, and the
    // failure text. Sending concerns no particular item, so its id is empty.
    QSignalSpy finished(controller.get(), &LiveRoomController::actionFinished);
    controller->sendMessage(u"hi"_s, false);
    ASSERT_TRUE(eventually([&] { return finished.size() == 1; }));
    EXPECT_EQ(finished.at(0), (QVariantList{u"send"_s, QString(), false, QString()}));
    repo->failure = std::make_exception_ptr(GraphqlException(u"Poll closed"_s));
    controller->votePoll(u"p1"_s, {u"o1"_s});
    ASSERT_TRUE(eventually([&] { return finished.size() == 2; }));
    EXPECT_EQ(finished.at(1), (QVariantList{u"vote"_s, u"p1"_s, true, u"Poll closed"_s}));
}

TEST_F(LiveRoomControllerTest, MessagesOfOthersCountAsIncoming)
{
    auto controller = onAir();
    // Two pushes arrive from the hub, and the second has the id that the send below is answered
    // with, as when the hub is faster than the reply.
    hub->push(LiveMessageEvent{message(u"x"_s, at(0))});
    EXPECT_EQ(controller->state().incoming, 1);
    hub->push(LiveMessageEvent{message(u"sent"_s, at(0))});
    EXPECT_EQ(controller->state().incoming, 2);
    awaitTask(controller->send(u"mine"_s, false));
    // The reply shows that "sent" was one's own message, so it no longer counts as incoming. It is
    // matched by id and not added again, which leaves two messages instead of three.
    EXPECT_EQ(controller->state().incoming, 1);
    EXPECT_EQ(controller->state().messages.size(), 2);
}

// A block set to end in 10 seconds holds through 10999 ms and lifts at 11000, one second past its
// end.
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
    // A time that comes with an unblock is ignored, so no end is left behind for a block that is
    // over.
    hub->push(LiveBlockedEvent{false, at(10)});
    EXPECT_FALSE(controller->state().blockedUntil);
}

// The window is the shorter of 7 seconds and the time to the invitation's own expiry: 3 gives 3000
// ms, while 30 or no expiry gives 7000. Letting it run out is answered as "no" and recorded as
// declined, just as if the student had refused.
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
        // The repeated push works out its expiry from the clock already moved, so it names a later
        // end than the first. The invitation must still close 1 ms from here.
        EXPECT_TRUE(controller->state().invited());
        clock.advance(1ms);
        EXPECT_FALSE(controller->state().talk);
        ASSERT_TRUE(controller->state().talkEnded);
        EXPECT_EQ(controller->state().talkEnded->endedReason, LiveTalkEndReason::Declined);
        EXPECT_EQ(repo->answers, QStringList{u"t-1:no"_s});
    }
}

// An expired invitation is dropped without trace: no talk begins, and no end is recorded that
// would call for a notice.
TEST_F(LiveRoomControllerTest, AnInvitationPastItsEndIsIgnored)
{
    auto controller = onAir();
    hub->push(LiveTalkEvent{talk(LiveTalkState::Invited, -1)});
    EXPECT_FALSE(controller->state().talk);
    EXPECT_FALSE(controller->state().talkEnded);
}

// Acceptance can succeed on the server while the voice cannot run: there is no media, no
// microphone, or the voice is refused. In these cases the talk ends as failed, the server is told
// so, and the ducking is released.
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
        // Written for each row, also when empty, because the voice log keeps the previous row's
        // failure otherwise.
        voices.startFailure = c.startFailure;
        auto controller = onAir();
        hub->push(LiveTalkEvent{talk(LiveTalkState::Invited)});
        // The task returns the same short code that the state keeps, not a text for the student.
        EXPECT_EQ(awaitTask(controller->acceptTalk()), c.error);
        EXPECT_EQ(controller->state().talkError, c.error);
        ASSERT_TRUE(controller->state().talkEnded);
        EXPECT_EQ(controller->state().talkEnded->endedReason, LiveTalkEndReason::Failed);
        EXPECT_EQ(controller->state().voice, TalkVoicePhase::None);
        EXPECT_EQ(repo->ends, QStringList{u"t-1:failed"_s});
        EXPECT_FALSE(ducked);
        // Acknowledging the end clears the error too, so it cannot show up again with a later
        // talk.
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
    // A started voice is only connecting; it counts as on after it reports that it is sending.
    EXPECT_EQ(controller->state().voice, TalkVoicePhase::Connecting);
    // A push that moves the talk on keeps the acceptance's media.
    hub->push(LiveTalkEvent{talk(LiveTalkState::Live)});
    EXPECT_TRUE(controller->state().talk->media);

    // Destroying the controller must not leave the talk open: the end is reported as the student's
    // own and the voice is stopped. The repository and the log belong to the fixture too, so they
    // can be checked afterwards.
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
    // Moves no time, but gives work that is already due the chance to run; the talk's end lies a
    // second in the past.
    clock.advance(0ms);
    ASSERT_TRUE(controller->state().talkEnded);
    EXPECT_EQ(controller->state().talkEnded->endedReason, LiveTalkEndReason::Timeout);
}

// A server's refusal makes the room unavailable, while an expired session or a lost connection
// counts as failed. Each of them keeps an error and starts no hub, and a retry that succeeds
// clears the error and connects.
TEST_F(LiveRoomControllerTest, AFailedFirstReadShowsWhyAndARetryStartsTheRoom)
{
    const struct
    {
        std::exception_ptr failure;
        LiveRoomPhase phase;
    } cases[] = {
        {std::make_exception_ptr(GraphqlException(u"No room"_s)), LiveRoomPhase::Unavailable},
        {std::make_exception_ptr(SessionExpiredException(u"Expired"_s)), LiveRoomPhase::Failed},
        {std::make_exception_ptr(NetworkException(u"timeout"_s)), LiveRoomPhase::Failed},
    };
    for (const auto &c : cases) {
        // The pointer still refers to the previous row's hub, whose controller is gone; clearing
        // it also lets the check below show that no new hub was made.
        hub = nullptr;
        repo->roomFailure = c.failure;
        auto controller = onAir();
        EXPECT_EQ(controller->state().phase, c.phase);
        EXPECT_TRUE(controller->state().error);
        EXPECT_EQ(hub, nullptr);
        repo->roomFailure = nullptr;
        awaitTask(controller->retry());
        EXPECT_EQ(controller->state().phase, LiveRoomPhase::Ready);
        EXPECT_FALSE(controller->state().error);
        EXPECT_NE(hub, nullptr);
    }
}

// The stage alone does not start the room. It is stored, but reading and connecting wait until
// sync says the class is on air.
TEST_F(LiveRoomControllerTest, TheRoomStartsWhenTheClassGoesOnAir)
{
    auto controller = makeController();
    controller->sync(false, u"LIVE"_s);
    EXPECT_EQ(controller->state().stage, u"LIVE"_s);
    EXPECT_EQ(repo->reads, 0);
    controller->sync(true, u"LIVE"_s);
    EXPECT_EQ(repo->reads, 1);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->connects, QStringList{kRoomMaterial});
    // The class ending stops the hub.
    hub->push(LiveStageEvent{u"ENDED"_s});
    EXPECT_EQ(hub->disconnects, 1);
    EXPECT_TRUE(controller->state().ended());
}

TEST_F(LiveRoomControllerTest, OlderMessagesSurviveARejoinWhichShowsNoLoading)
{
    for (int i = 0; i < 100; ++i)
        repo->roomReply.messages.append(message(u"m%1"_s.arg(i), at(i - 100)));
    // Twenty-nine older messages plus a second m0, which the first page already has. 100 + 30 - 1
    // gives the 129 expected below, and because 30 is less than a full page there is nothing
    // earlier left.
    for (int i = 0; i < 30; ++i)
        repo->earlierReply.append(message(i == 29 ? u"m0"_s : u"e%1"_s.arg(i), at(i - 200)));
    auto controller = onAir();
    awaitTask(controller->loadEarlier());
    EXPECT_EQ(controller->state().messages.size(), 129);
    EXPECT_EQ(controller->state().messages.first().id, u"e0"_s);
    EXPECT_TRUE(controller->state().noEarlier);

    // Remembers whether loading was true at any change, since a brief flash would be over by the
    // time the final state is checked.
    bool loadingSeen = false;
    QObject::connect(controller.get(), &LiveRoomController::changed, controller.get(),
        [&] { loadingSeen = loadingSeen || controller->loading(); });
    // Joining again reads the room anew. The fresh first page is merged with the older messages
    // already loaded, so the chat keeps its 129.
    hub->push(LiveJoinedEvent{true});
    QCoreApplication::processEvents();
    EXPECT_EQ(repo->reads, 2);
    EXPECT_FALSE(loadingSeen);
    EXPECT_EQ(controller->state().messages.size(), 129);
}

TEST_F(LiveRoomControllerTest, PushesChangeTheRoom)
{
    LiveMessage pinned = message(u"p"_s, at(-5));
    repo->roomReply.messages = {pinned};
    repo->roomReply.pinned = pinned;
    LivePoll poll;
    poll.id = u"poll"_s;
    poll.myOptionIds = {u"a"_s};
    repo->roomReply.polls = {poll};
    auto controller = onAir();

    LivePoll pushed = poll;
    pushed.myOptionIds.clear();
    pushed.question = u"Which?"_s;
    // A pushed poll here carries no vote of one's own. The controller keeps the known a and takes
    // over only what the push brings, such as the question.
    hub->push(LivePollEvent{pushed});
    EXPECT_EQ(controller->state().polls.first().myOptionIds, QStringList{u"a"_s});
    EXPECT_EQ(controller->state().polls.first().question, u"Which?"_s);
    // The reply is without a recorded vote too, so the b checked below comes from the ids that
    // were sent.
    repo->voteReply = pushed;
    EXPECT_EQ(awaitTask(controller->vote(u"poll"_s, {u"b"_s})), std::nullopt);
    EXPECT_EQ(controller->state().polls.first().myOptionIds, QStringList{u"b"_s});

    // The deleted message is also the pinned one, so it has to leave both places.
    hub->push(LiveDeletedEvent{u"p"_s});
    EXPECT_TRUE(controller->state().messages.isEmpty());
    EXPECT_FALSE(controller->state().pinned);
    hub->push(LiveSpeakerEvent{u"Asha"_s});
    EXPECT_EQ(controller->speakerName(), u"Asha"_s);
}

TEST_F(LiveRoomControllerTest, AReadFollowsTheTalkItFinds)
{
    auto controller = onAir();
    hub->push(LiveTalkEvent{talk(LiveTalkState::Invited)});
    // A read without the talk ends the invitation, with no reason.
    hub->push(LiveJoinedEvent{true});
    EXPECT_FALSE(controller->state().talk);
    ASSERT_TRUE(controller->state().talkEnded);
    EXPECT_FALSE(controller->state().talkEnded->endedReason);

    // A read that finds an accepted talk brings its voice back, once.
    repo->roomReply.talk = talk(LiveTalkState::Accepted);
    hub->push(LiveJoinedEvent{true});
    // The second join finds the voice already running and must neither ask for media nor start
    // another voice.
    hub->push(LiveJoinedEvent{true});
    // The talk found by a read has no media, so the controller asks for it separately before it
    // can start the voice.
    EXPECT_EQ(repo->mediaAsked, QStringList{u"t-1"_s});
    EXPECT_EQ(voices.starts, 1);
    EXPECT_TRUE(ducked);

    // An old talk ending changes nothing.
    LiveTalk other = talk(LiveTalkState::Ended);
    // A different id marks an earlier talk. Without that comparison its late end would cut off the
    // current one.
    other.id = u"t-0"_s;
    hub->push(LiveTalkEvent{other});
    EXPECT_TRUE(controller->state().talk);
}

// Follows the voice's reports: the first Sending turns the phase on and tells the server the talk
// is live, Hearing is only noted in the state, and Lost ends the talk.
TEST_F(LiveRoomControllerTest, TheVoiceTellsHowTheTalkGoes)
{
    repo->answerReply = talk(LiveTalkState::Accepted);
    repo->answerReply.media = LiveTalkMedia();
    repo->liveReply = talk(LiveTalkState::Live);
    auto controller = onAir();
    hub->push(LiveTalkEvent{talk(LiveTalkState::Invited)});
    awaitTask(controller->acceptTalk());
    ASSERT_TRUE(lastVoice);

    Q_EMIT lastVoice->status(TalkVoiceStatus::Sending);
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->state().voice, TalkVoicePhase::On);
    EXPECT_EQ(repo->lives, QStringList{u"t-1"_s});
    EXPECT_EQ(controller->state().talk->state, LiveTalkState::Live);
    // The reply to going live has no media, so what came with the acceptance has to be carried
    // over.
    EXPECT_TRUE(controller->state().talk->media);

    Q_EMIT lastVoice->status(TalkVoiceStatus::Hearing);
    EXPECT_TRUE(controller->state().hearingTeacher);
    Q_EMIT lastVoice->status(TalkVoiceStatus::Lost);
    QCoreApplication::processEvents();
    EXPECT_FALSE(controller->state().talk);
    EXPECT_EQ(controller->state().talkEnded->endedReason, LiveTalkEndReason::Failed);
    // A voice lost after it was running ends the talk as failed but sets no error code, unlike a
    // voice that could not start.
    EXPECT_FALSE(controller->state().talkError);
    EXPECT_EQ(repo->ends, QStringList{u"t-1:failed"_s});
    EXPECT_FALSE(controller->state().hearingTeacher);
    EXPECT_FALSE(ducked);
}

// Acknowledging when there is nothing to acknowledge must not emit a change, and switching the
// microphone emits exactly one. Views redraw on this signal.
TEST_F(LiveRoomControllerTest, TheMicAndTheNoticeChangeOnlyWhatTheySay)
{
    auto controller = onAir();
    int changes = 0;
    QObject::connect(controller.get(), &LiveRoomController::changed, controller.get(), [&] { ++changes; });
    controller->talkNoticed();
    EXPECT_EQ(changes, 0);
    awaitTask(controller->setMicOn(false));
    EXPECT_FALSE(controller->state().micOn);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(voices.micOn);
}

// Messages have a change signal of their own, so an event such as a raised hand does not make
// views rebuild the chat rows. With nothing pinned the row is an invalid QVariant, which views can
// test for.
TEST_F(LiveRoomControllerTest, ViewsGetTheChatAsRows)
{
    repo->roomReply.messages = {message(u"a"_s, at(-2)), message(u"b"_s, at(-1), true)};
    auto controller = onAir();
    int messageChanges = 0;
    QObject::connect(
        controller.get(), &LiveRoomController::messagesChanged, controller.get(), [&] { ++messageChanges; });
    const QVariantList rows = controller->messageRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1).value<LiveMessage>().id, u"b"_s);
    EXPECT_FALSE(controller->pinnedRow().isValid());
    hub->push(LiveHandEvent{true});
    EXPECT_EQ(messageChanges, 0);
    hub->push(LiveMessageEvent{message(u"c"_s, at(0))});
    EXPECT_EQ(messageChanges, 1);
}

// When the class itself ends, the talk is simply cleared. No end is recorded, so no notice
// follows, but the voice must still stop and the ducking be released.
TEST_F(LiveRoomControllerTest, TheClassEndingClearsATalkWithoutAnEnd)
{
    repo->answerReply = talk(LiveTalkState::Accepted);
    repo->answerReply.media = LiveTalkMedia();
    auto controller = onAir();
    hub->push(LiveTalkEvent{talk(LiveTalkState::Invited)});
    awaitTask(controller->acceptTalk());
    // The ended stage outweighs the on-air flag passed along with it.
    controller->sync(true, u"ENDED"_s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(controller->state().talk);
    EXPECT_FALSE(controller->state().talkEnded);
    EXPECT_EQ(voices.stops, 1);
    EXPECT_FALSE(ducked);
    EXPECT_TRUE(controller->state().ended());
    // An ended room does not count as offline, although it no longer follows the hub.
    EXPECT_FALSE(controller->offline());
}

// The time left follows the clock, 5000 ms less 4100 leaving 900, and is 0 in the other states.
// The state name is empty when there is no talk, and an ended talk counts as none.
TEST_F(LiveRoomControllerTest, TheOverlayReadsTheTalksStateMuteAndTimeLeft)
{
    auto controller = onAir();
    EXPECT_EQ(controller->talkState(), QString());
    EXPECT_EQ(controller->inviteLeftMs(), 0.0);

    hub->push(LiveTalkEvent{talk(LiveTalkState::Invited, 5)});
    EXPECT_EQ(controller->talkState(), u"invited"_s);
    EXPECT_EQ(controller->inviteLeftMs(), 5000.0);
    clock.advance(4100ms);
    EXPECT_EQ(controller->inviteLeftMs(), 900.0);

    const struct
    {
        LiveTalkState state;
        bool muted;
        const char *name;
    } cases[] = {{LiveTalkState::Accepted, false, "accepted"}, {LiveTalkState::Live, true, "live"},
        {LiveTalkState::Live, false, "live"}};
    for (const auto &c : cases) {
        LiveTalk pushed = talk(c.state);
        // Mute is taken from each push, so the third row also checks that a talk muted by the
        // second is unmuted again.
        pushed.muted = c.muted;
        hub->push(LiveTalkEvent{pushed});
        EXPECT_EQ(controller->talkState(), QString::fromLatin1(c.name));
        EXPECT_EQ(controller->talkMuted(), c.muted) << c.name;
        EXPECT_EQ(controller->inviteLeftMs(), 0.0);
    }
    hub->push(LiveTalkEvent{talk(LiveTalkState::Ended)});
    EXPECT_EQ(controller->talkState(), QString());
    EXPECT_FALSE(controller->talkMuted());
}

} // namespace
