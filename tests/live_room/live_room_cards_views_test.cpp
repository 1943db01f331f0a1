// The talk overlay and a poll card offscreen over a page that counts its
// taps, drawing a real room controller that fake backends drive on a clock
// moved by hand.
#include "../live_test/manual_live_clock.h"
#include "../ui/quick_scene.h"
#include "api/remote_exceptions.h"
#include "eventually.h"
#include "fake_live_room_hub.h"
#include "fake_live_room_repository.h"
#include "fake_talk_voice.h"
#include "features/live_room/live_room_controller.h"
#include "print_qstring.h"
#include "ui/kit_fonts.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The page's own MouseArea lies beneath the cards and the overlay, so its count rises only for
// taps they let through. The overlay is declared last and therefore stacks on top. Messages are
// gathered with concat, which assigns a new array instead of changing the old one in place. A card
// can be dismissed only when its poll is closed.
const QByteArray cardsScene = R"(
import QtQuick
import Quorvel

Item {
    id: scene
    required property LiveRoomController controller
    property int taps: 0
    property int dismissals: 0
    property var messages: []

    Connections {
        target: Kit
        function onMessageRequested(message, key) {
            scene.messages = scene.messages.concat([message]);
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: scene.taps++
    }
    Repeater {
        model: scene.controller.polls

        delegate: LivePollCard {
            required property livePoll modelData
            x: 20
            y: 120
            width: 360
            controller: scene.controller
            poll: modelData
            dismissable: !modelData.open
            onDismissed: scene.dismissals++
        }
    }
    LiveTalkOverlay {
        anchors.fill: parent
        controller: scene.controller
    }
}
)";

// Holds the fakes, the controller and the window of one test. Fill in the repository's replies
// first, then call open(), then push hub events or tap.
class LiveRoomCardsViewsTest : public ::testing::Test
{
protected:
    LiveRoomCardsViewsTest()
    {
        // A static local is initialised once per process, so the theme is installed for the first
        // test and not again for later ones.
        static const bool themed = (installTheme(), true);
        (void)themed;
        // The room read has to report the same stage that open() passes to sync, so that the room
        // counts as on air.
        repo->roomReply.stage = u"LIVE"_s;
    }
    ~LiveRoomCardsViewsTest() override
    {
        // The view goes first because its QML items refer to the controller, and the controller
        // goes before the clock, the repository and the voice log it uses.
        view.reset();
        controller.reset();
    }

    // Starts the room and then shows it. The room is read during this call, so replies meant for
    // that first read must be in place before it.
    void open()
    {
        LiveRoomController::Dependencies deps;
        deps.materialId = u"m-1"_s;
        deps.clock = &clock;
        deps.repository = [this] { return repo; };
        // The controller owns the hub it is given; the fixture keeps only a raw pointer for
        // pushing events, valid as long as the controller keeps that hub.
        deps.hub = [this] {
            auto made = std::make_unique<FakeLiveRoomHub>();
            hub = made.get();
            return made;
        };
        deps.signedIn = [] { return true; };
        deps.voice = [this] {
            auto made = std::make_unique<FakeTalkVoice>(voices);
            lastVoice = made.get();
            return made;
        };
        // Ducking has no visible effect in the scene, so the request is dropped here.
        deps.duck = [](bool) {};
        controller = std::make_unique<LiveRoomController>(std::move(deps));
        controller->sync(true, u"LIVE"_s);
        // Lets queued work from the first read run before the scene is built, so the scene opens
        // on a loaded room.
        QCoreApplication::processEvents();
        // The scene declares the controller as a required property, so it has to be supplied at
        // creation and cannot be set afterwards.
        view = showScene(cardsScene, {800, 600},
            {{u"controller"_s, QVariant::fromValue(static_cast<QObject *>(controller.get()))}});
    }

    // The options are a and b, and their ids become part of the item names the tests look for,
    // such as live-poll-option-a.
    static LivePoll poll(bool open, bool multiple = false)
    {
        LivePoll made;
        made.id = u"p1"_s;
        made.question = u"Which law?"_s;
        made.open = open;
        made.multiple = multiple;
        for (const QString &id : {u"a"_s, u"b"_s}) {
            LivePollOption option;
            option.id = id;
            option.text = u"Law "_s + id;
            made.options.append(option);
        }
        return made;
    }
    // The id is the same for each talk made here, so a later push moves the existing talk on
    // instead of being taken for another one.
    LiveTalk talk(LiveTalkState state, std::optional<LiveTalkEndReason> reason = std::nullopt) const
    {
        LiveTalk made;
        made.id = u"t-1"_s;
        made.state = state;
        made.endedReason = reason;
        made.teacherName = u"Ravi Sir"_s;
        return made;
    }

    // Items are looked up afresh on each call, not cached, since a model change may replace a
    // delegate.
    QQuickItem *find(const QString &name) const { return findShownItem(view->contentItem(), name); }
    bool shown(const QString &name) const { return isShown(find(name)); }
    QString text(const QString &name) const
    {
        QQuickItem *item = find(name);
        // A missing item yields a readable marker in place of a null access, so a failed
        // comparison names what was not found.
        return item ? item->property("text").toString() : u"<none: "_s + name + u">"_s;
    }
    bool enabled(const QString &name) const { return find(name) && find(name)->isEnabled(); }
    // Sends a real click to the middle of the item, so whatever lies on top there receives it. A
    // failed ASSERT leaves only this helper; the calling test carries on.
    void tap(const QString &name)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(isShown(item)) << name.toStdString();
        QTest::mouseClick(view.get(), Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        QCoreApplication::processEvents();
    }
    int scene(const char *name) const { return view->rootObject()->property(name).toInt(); }
    QStringList messages() const { return view->rootObject()->property("messages").toStringList(); }
    // What the ticker does every quarter second.
    void tick()
    {
        // Fires the timer's signal directly, so the countdown is refreshed at once and no real
        // time has to pass.
        QObject *ticker = view->rootObject()->findChild<QObject *>(u"live-talk-ticker"_s);
        ASSERT_TRUE(ticker);
        QMetaObject::invokeMethod(ticker, "triggered");
    }

    ManualLiveClock clock;
    std::shared_ptr<FakeLiveRoomRepository> repo = std::make_shared<FakeLiveRoomRepository>();
    FakeLiveRoomHub *hub = nullptr;
    TalkVoiceLog voices;
    // Becomes null by itself when the voice is destroyed, which is why tests assert it before
    // emitting from it.
    QPointer<FakeTalkVoice> lastVoice;
    std::unique_ptr<LiveRoomController> controller;
    std::unique_ptr<QQuickView> view;
};

TEST_F(LiveRoomCardsViewsTest, AnOpenPollVotesAndShowsItsFailure)
{
    repo->roomReply.polls = {poll(true)};
    // This reply carries no recorded vote. The myOptionIds checked further down must therefore
    // come from the options that were sent.
    repo->voteReply = poll(true);
    open();
    ASSERT_TRUE(shown(u"live-poll-p1"_s));
    EXPECT_EQ(text(u"live-poll-title"_s), u"Poll"_s);
    EXPECT_EQ(text(u"live-poll-vote-p1"_s), u"Vote"_s);
    EXPECT_FALSE(enabled(u"live-poll-vote-p1"_s)) << "nothing chosen yet";
    EXPECT_FALSE(shown(u"live-poll-result-a"_s));

    // A failed vote shows the server's reason, then the lost connection's
    // own text; a tap on an option clears it.
    tap(u"live-poll-option-b"_s);
    ASSERT_TRUE(enabled(u"live-poll-vote-p1"_s));
    // The failure stays set on the repository until it is replaced or cleared, so it applies to
    // the next vote whenever that is made.
    repo->failure = std::make_exception_ptr(GraphqlException(u"Poll closed"_s));
    tap(u"live-poll-vote-p1"_s);
    EXPECT_TRUE(eventually([&] { return shown(u"live-poll-error"_s); }));
    EXPECT_EQ(text(u"live-poll-error"_s), u"Poll closed"_s);
    EXPECT_TRUE(enabled(u"live-poll-vote-p1"_s)) << "another try";
    repo->failure = std::make_exception_ptr(NetworkException(u"timeout"_s));
    tap(u"live-poll-vote-p1"_s);
    EXPECT_TRUE(eventually([&] {
        return text(u"live-poll-error"_s) == u"No connection. Check your internet and try again."_s;
    }));
    // The poll takes a single answer, so this tap also replaces b with a, and a is what the
    // successful vote below records.
    tap(u"live-poll-option-a"_s);
    EXPECT_FALSE(shown(u"live-poll-error"_s));

    repo->failure = nullptr;
    tap(u"live-poll-vote-p1"_s);
    ASSERT_TRUE(eventually([&] { return shown(u"live-poll-voted"_s); }));
    EXPECT_EQ(controller->state().polls.value(0).myOptionIds, QStringList{u"a"_s});
    EXPECT_FALSE(shown(u"live-poll-vote-p1"_s));
    EXPECT_FALSE(shown(u"live-poll-error"_s));

    // Another pick offers to change the vote; the recorded one brings back
    // the line.
    tap(u"live-poll-option-b"_s);
    EXPECT_EQ(text(u"live-poll-vote-p1"_s), u"Change vote"_s);
    tap(u"live-poll-option-a"_s);
    EXPECT_TRUE(shown(u"live-poll-voted"_s));
    EXPECT_EQ(scene("taps"), 0) << "the card keeps its taps";
}

TEST_F(LiveRoomCardsViewsTest, AClosedPollShowsItsResultsAndCanBeDismissed)
{
    LivePoll closed = poll(false);
    closed.showResults = true;
    closed.voters = 1;
    closed.myOptionIds = {u"b"_s};
    // A share above 100 checks that the text and the bar are both clamped: 130 shows as 100% with
    // a full bar, while 25 fills a quarter.
    closed.options[0].percent = 130;
    closed.options[1].percent = 25;
    repo->roomReply.polls = {closed};
    open();
    ASSERT_TRUE(shown(u"live-poll-p1"_s));
    EXPECT_EQ(text(u"live-poll-title"_s), u"Poll closed"_s);
    EXPECT_EQ(text(u"live-poll-votes"_s), u"1 vote"_s);
    EXPECT_FALSE(shown(u"live-poll-vote-p1"_s));
    EXPECT_FALSE(shown(u"live-poll-voted"_s));
    const struct
    {
        const char *option;
        const char *percent;
        double fill;
    } bars[] = {{"a", "100%", 1.0}, {"b", "25%", 0.25}};
    for (const auto &bar : bars) {
        const QString id = QString::fromLatin1(bar.option);
        ASSERT_TRUE(shown(u"live-poll-result-"_s + id)) << bar.option;
        EXPECT_EQ(text(u"live-poll-percent-"_s + id), QString::fromLatin1(bar.percent));
        QQuickItem *fill = find(u"live-poll-fill-"_s + id);
        ASSERT_TRUE(fill);
        // The fill is measured against its track, its parent item, so the check does not depend on
        // the card's width.
        EXPECT_NEAR(fill->width() / fill->parentItem()->width(), bar.fill, 0.01) << bar.option;
    }
    EXPECT_FALSE(shown(u"live-poll-option-a"_s));

    tap(u"live-poll-dismiss-p1"_s);
    // The scene merely counts the signal, so the card itself does not remove its poll from the
    // room.
    EXPECT_EQ(scene("dismissals"), 1);
    EXPECT_EQ(scene("taps"), 0);
}

TEST_F(LiveRoomCardsViewsTest, TheInvitationCountsDownOnTheRoomsClockAndDeclines)
{
    open();
    EXPECT_FALSE(shown(u"live-talk-invite"_s));
    // There is no poll and no talk yet, so nothing but the page should take this click near the
    // bottom edge.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(400, 580));
    EXPECT_EQ(scene("taps"), 1) << "an empty overlay lets taps through";

    // The invitation has no expiry of its own, so the default window of 7000 ms applies.
    hub->push(LiveTalkEvent{talk(LiveTalkState::Invited)});
    ASSERT_TRUE(eventually([&] { return shown(u"live-talk-invite"_s); }));
    EXPECT_EQ(text(u"live-talk-title"_s), u"Ravi Sir invites you to speak"_s);
    // The steps add up. From 7000 ms, 800 leaves 6200 and still rounds up to 7; another 801 leaves
    // 5399, which is 6; another 4499 leaves 900, which is 1.
    const struct
    {
        std::chrono::milliseconds by;
        const char *countdown;
    } steps[] = {{0ms, "7 seconds to answer"}, {800ms, "7 seconds to answer"}, {801ms, "6 seconds to answer"},
        {4499ms, "1 second to answer"}};
    for (const auto &step : steps) {
        // The clock has to move before the tick, because the tick is what makes the overlay read
        // the time left again.
        clock.advance(step.by);
        tick();
        EXPECT_EQ(text(u"live-talk-countdown"_s), QString::fromLatin1(step.countdown)) << step.by.count();
    }
    QQuickItem *card = find(u"live-talk-invite"_s);
    // Four pixels inside the corner is clear of the buttons, so this tests the card's own surface.
    // The count stays at the 1 from the earlier click.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, card->mapToScene(QPointF(4, 4)).toPoint());
    EXPECT_EQ(scene("taps"), 1) << "the card takes its taps";

    tap(u"live-talk-decline"_s);
    EXPECT_TRUE(eventually([&] { return !shown(u"live-talk-invite"_s); }));
    EXPECT_EQ(repo->answers, QStringList{u"t-1:no"_s});
    EXPECT_TRUE(eventually([&] { return !controller->hasTalkEnded(); })) << "the end is acknowledged";
    EXPECT_EQ(messages(), QStringList()) << "declining needs no notice";
}

TEST_F(LiveRoomCardsViewsTest, AcceptingReachesTheSpeakingBar)
{
    repo->answerReply = talk(LiveTalkState::Accepted);
    // Media in the acceptance is what lets the voice start; an acceptance without it fails as
    // "network".
    repo->answerReply.media = LiveTalkMedia();
    repo->liveReply = talk(LiveTalkState::Live);
    open();
    hub->push(LiveSpeakerEvent{u"Asha"_s});
    ASSERT_TRUE(eventually([&] { return shown(u"live-speaker-chip"_s); }));
    hub->push(LiveTalkEvent{talk(LiveTalkState::Invited)});
    ASSERT_TRUE(eventually([&] { return shown(u"live-talk-invite"_s); }));
    EXPECT_TRUE(shown(u"live-speaker-chip"_s)) << "an invited student still sees who speaks";

    tap(u"live-talk-accept"_s);
    ASSERT_TRUE(eventually([&] { return shown(u"live-talk-bar"_s); }));
    EXPECT_FALSE(shown(u"live-talk-invite"_s));
    EXPECT_FALSE(shown(u"live-speaker-chip"_s));
    EXPECT_EQ(repo->answers, QStringList{u"t-1:yes"_s});
    EXPECT_EQ(text(u"live-talk-line"_s), u"Connecting your microphone…"_s);
    ASSERT_TRUE(lastVoice);
    // Until the voice reports that it is sending, the bar stays on the connecting line, even
    // though the talk is already accepted.
    Q_EMIT lastVoice->status(TalkVoiceStatus::Sending);
    EXPECT_TRUE(eventually([&] { return text(u"live-talk-line"_s) == u"You're live — speak now"_s; }));

    // The microphone switches both ways, the switch naming what it does.
    const struct
    {
        bool micOn;
        const char *line;
        const char *name;
    } switches[] = {{false, "Your microphone is off", "Turn the microphone on"},
        {true, "You're live — speak now", "Turn the microphone off"}};
    // The microphone starts on, so the switch first offers to turn it off. Each round below starts
    // from the state the previous one left.
    EXPECT_EQ(find(u"live-talk-mic"_s)->property("tip").toString(), u"Turn the microphone off"_s);
    for (const auto &s : switches) {
        tap(u"live-talk-mic"_s);
        // Checks the state that reached the voice, not just the label on the bar.
        EXPECT_TRUE(eventually([&] { return voices.micOn == s.micOn; })) << s.line;
        EXPECT_EQ(text(u"live-talk-line"_s), QString::fromUtf8(s.line));
        EXPECT_EQ(find(u"live-talk-mic"_s)->property("tip").toString(), QString::fromLatin1(s.name));
    }
    // The microphone was just switched back on, so this also shows that the teacher's mute takes
    // precedence over it.
    LiveTalk muted = talk(LiveTalkState::Live);
    muted.muted = true;
    hub->push(LiveTalkEvent{muted});
    EXPECT_TRUE(eventually([&] { return text(u"live-talk-line"_s) == u"The teacher muted you"_s; }));

    tap(u"live-talk-end"_s);
    EXPECT_TRUE(eventually([&] { return !shown(u"live-talk-bar"_s); }));
    // Ending by oneself is reported as "student", a reason without a notice, hence the empty
    // message list below.
    EXPECT_EQ(repo->ends, QStringList{u"t-1:student"_s});
    EXPECT_TRUE(eventually([&] { return !controller->hasTalkEnded(); }));
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(scene("taps"), 0);
}

TEST_F(LiveRoomCardsViewsTest, AnEndedTalkLeavesANoticeOnce)
{
    repo->answerReply = talk(LiveTalkState::Accepted);
    open();
    const struct
    {
        // Accepted without media, so the voice fails as "network".
        bool accept;
        std::optional<LiveTalkEndReason> reason;
        const char *notice;
    } cases[] = {
        {false, LiveTalkEndReason::Teacher, "The teacher ended your turn to speak."},
        {false, LiveTalkEndReason::Missed, "The invite to speak has timed out."},
        {false, LiveTalkEndReason::ClassEnded, nullptr},
        {true, std::nullopt, "Your voice could not connect. Check your network and try again."},
    };
    // All rows share one controller and one scene, so the gathered messages are emptied first and
    // each round invites the same talk id again.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.notice ? c.notice : "none");
        view->rootObject()->setProperty("messages", QStringList());
        hub->push(LiveTalkEvent{talk(LiveTalkState::Invited)});
        ASSERT_TRUE(eventually([&] { return shown(u"live-talk-invite"_s); }));
        if (c.accept)
            tap(u"live-talk-accept"_s);
        else
            hub->push(LiveTalkEvent{talk(LiveTalkState::Ended, c.reason)});
        EXPECT_TRUE(
            eventually([&] { return !controller->hasTalkEnded() && controller->talkError().isEmpty(); }));
        QCoreApplication::processEvents();
        // Comparing the whole list also catches a notice shown twice, and a null notice demands
        // that nothing was shown.
        EXPECT_EQ(messages(), c.notice ? QStringList{QString::fromUtf8(c.notice)} : QStringList());
        EXPECT_FALSE(shown(u"live-talk-invite"_s));
    }
}

} // namespace
