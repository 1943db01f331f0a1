// The game player on a hand-moved clock: the count-in and its ticks, the
// end after completion or when time runs out, one hand-over per round, and a
// round that cannot be played.
#include "features/games/choice_board_model.h"
#include "features/games/schulte_board_model.h"
#include "game_play_fixture.h"
#include "session/store_keys.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Positions 0 to 3 hold 3, 1, 4 and 2, so finding 1 to 4 in order means tapping positions 1, 3, 0
// and 2.
const QString playerSchulteLayout = u"{\"size\": 2, \"cells\": [3, 1, 4, 2]}"_s;
// The odd cards are 1, 0 and 0, which makes 0, 1 and 1 a wrong pick for each item in turn.
const QString playerOddLayout = u"{\"items\": [{\"cards\": [{}, {}, {}], \"odd\": 1},"
                                " {\"cards\": [{}, {}], \"odd\": 0}, {\"cards\": [{}, {}], \"odd\": 0}]}"_s;

TEST(GamePlayer, CountsInThreeTwoOneThenPlays)
{
    qvtest::GamePlayFixture fixture;
    fixture.play(qvtest::playRound(GameKind::Schulte, playerSchulteLayout, 30));
    // The starting count and stage are put in by hand, because the signals are connected after the
    // round was set. The frame handler also relies on it, since it compares with the last entry.
    QList<std::pair<qint64, int>> counts;
    QList<std::pair<qint64, QString>> stages{{0, fixture.player.stage()}};
    counts.append({0, fixture.player.count()});
    // The signal comes with frames, so an entry is added just when the count differs from the last
    // one. The stage check keeps out whatever the count becomes once play begins.
    QObject::connect(&fixture.player, &GamePlayerController::frameChanged, &fixture.player, [&] {
        if (counts.last().second != fixture.player.count() && fixture.player.stage() == u"counting"_s)
            counts.append({fixture.sinceStart(), fixture.player.count()});
    });
    QObject::connect(&fixture.player, &GamePlayerController::stageChanged, &fixture.player, [&] {
        stages.append({fixture.sinceStart(), fixture.player.stage()});
    });

    // One millisecond before the count-in ends at 2400 ms, three steps of 800 ms.
    fixture.to(2399);
    EXPECT_EQ(fixture.player.nowMs(), 0) << "the round's clock waits for the count-in";
    EXPECT_DOUBLE_EQ(fixture.player.timeLeft(), 1.0);
    fixture.to(2500);

    const QList<std::pair<qint64, int>> wantCounts{{0, 3}, {800, 2}, {1600, 1}};
    EXPECT_EQ(counts, wantCounts);
    const QList<std::pair<qint64, QString>> wantStages{{0, u"counting"_s}, {2400, u"playing"_s}};
    EXPECT_EQ(stages, wantStages);
    // The ticks mark the changes to 2, to 1 and to playing; the opening 3 has none.
    EXPECT_EQ(fixture.touchTimes(Haptic::Light), (QList<qint64>{800, 1600, 2400}));
    // Frames come 16 ms apart, so at 2500 ms the latest was frame 156, at 2496 ms, which is 96 ms
    // after play began at 2400 ms.
    EXPECT_EQ(fixture.player.nowMs(), 96) << "the clock of the latest frame, 2496 ms";
    EXPECT_TRUE(fixture.handed.isEmpty());
}

TEST(GamePlayer, AnUnscoredRoundPlaysAtOnce)
{
    qvtest::GamePlayFixture fixture;
    fixture.play(qvtest::playRound(GameKind::Breathing, u"{}"_s, 64, false));
    // One frame in, the round is already playing and its clock reads 16, so it started when the
    // round was set.
    fixture.to(16);
    EXPECT_EQ(fixture.player.stage(), u"playing"_s);
    EXPECT_EQ(fixture.player.board(), u"breathing"_s);
    EXPECT_EQ(fixture.player.nowMs(), 16);
    EXPECT_FALSE(fixture.player.scored());
    fixture.to(5000);
    EXPECT_TRUE(fixture.touchTimes(Haptic::Light).isEmpty()) << "no count-in ticks";
}

TEST(GamePlayer, EndsWhenTimeRunsOutWithNothingToHandOverButOnce)
{
    // With no time at all an unscored round ends on its first frame, at 16 ms, and a scored one on
    // the frame that ends the count-in, at 2400 ms. The Schulte layout serves each case, as
    // breathing and bubble pop do not read theirs.
    const struct
    {
        GameKind kind;
        qint64 seconds;
        bool scored;
        qint64 endsAt;
    } cases[] = {
        {GameKind::Breathing, 2, false, 2000},
        {GameKind::BubblePop, 0, false, 16},
        // No time at all: the first frame after the count-in.
        {GameKind::Schulte, 0, true, 2400},
    };
    for (const auto &c : cases) {
        qvtest::GamePlayFixture fixture;
        fixture.play(qvtest::playRound(c.kind, playerSchulteLayout, c.seconds, c.scored));
        // Runs two seconds past the expected end, so that a second hand-over would be caught.
        fixture.to(c.endsAt + 2000);
        ASSERT_EQ(fixture.handed.size(), 1) << int(c.kind);
        EXPECT_EQ(fixture.handed[0].at, c.endsAt) << int(c.kind);
        EXPECT_EQ(fixture.handed[0].events.count(), 0);
        EXPECT_EQ(fixture.handed[0].score, 0);
        EXPECT_EQ(fixture.player.stage(), u"ended"_s);
        EXPECT_DOUBLE_EQ(fixture.player.timeLeft(), 0.0);
    }
}

TEST(GamePlayer, HandsOverFourHundredFiftyMillisecondsAfterCompletion)
{
    qvtest::GamePlayFixture fixture;
    fixture.play(qvtest::playRound(GameKind::Schulte, playerSchulteLayout, 30));
    // Declared after the fixture and so destroyed before it; the board never outlives the player
    // it is given.
    SchulteBoardModel board;
    fixture.to(2400);
    board.setPlayer(&fixture.player);
    // Cells hold 3, 1, 4, 2: find 1 to 4, 200 ms apart.
    for (const int position : {1, 3, 0, 2}) {
        // Time moves before the tap, so the taps fall 200, 400, 600 and 800 ms into play and the
        // last one completes the board at 3200 ms.
        fixture.clock.advance(std::chrono::milliseconds(200));
        board.tap(position);
    }
    const qint64 completedAt = fixture.sinceStart();
    EXPECT_GT(fixture.player.shownScore(), 0);
    fixture.to(completedAt + 449);
    EXPECT_TRUE(fixture.handed.isEmpty());
    // The hand-over is due at 3650 ms, between the frames at 3648 and 3664 ms, so it must come on
    // its own delay and not wait for a frame.
    fixture.to(completedAt + 450);
    ASSERT_EQ(fixture.handed.size(), 1);
    EXPECT_EQ(fixture.handed[0].events.count(), 4);
    EXPECT_EQ(fixture.handed[0].score, fixture.player.shownScore());
    const double frozen = fixture.player.timeLeft();

    // After the end nothing counts, nothing more is handed over, and the
    // time bar stands where it was.
    board.tap(1);
    // A minute more goes well past the round's 30 seconds, so running out of time must not hand
    // over a second time.
    fixture.to(completedAt + 60'000);
    EXPECT_EQ(fixture.handed.size(), 1);
    EXPECT_EQ(fixture.handed[0].events.count(), 4);
    EXPECT_DOUBLE_EQ(fixture.player.timeLeft(), frozen);
}

TEST(GamePlayer, ThreeWrongChoicesShowAndHandOverZero)
{
    qvtest::GamePlayFixture fixture;
    fixture.play(qvtest::playRound(GameKind::OddOneOut, playerOddLayout, 30));
    ChoiceBoardModel board;
    fixture.to(2400);
    board.setPlayer(&fixture.player);
    for (const int wrong : {0, 1, 1}) {
        board.pick(wrong);
        // Waits until the wrong answer has been shown, so the next pick lands on the next item.
        fixture.clock.advance(std::chrono::milliseconds(ChoiceBoardModel::wrongRevealMs));
        EXPECT_EQ(fixture.player.shownScore(), 0);
    }
    fixture.clock.advance(std::chrono::milliseconds(GamePlayerController::endDelayMs));
    ASSERT_EQ(fixture.handed.size(), 1);
    EXPECT_EQ(fixture.handed[0].score, 0);
    // Wrong picks are recorded as events too, even though they leave the score at zero.
    EXPECT_EQ(fixture.handed[0].events.count(), 3);
}

// Two endings compete here. The pick at 500 ms is shown for 280 ms and the delay adds 450 ms,
// which would end the round at 1230 ms. The second runs out first, so the time ends it and the
// answer must still be in what is handed over.
TEST(GamePlayer, ALastAnswerJustBeforeTheEndIsHandedOverWithTheTime)
{
    qvtest::GamePlayFixture fixture;
    fixture.play(
        qvtest::playRound(GameKind::OddOneOut, u"{\"items\": [{\"cards\": [{}, {}], \"odd\": 1}]}"_s, 1));
    ChoiceBoardModel board;
    fixture.to(2400);
    board.setPlayer(&fixture.player);
    fixture.to(2400 + 500);
    board.pick(1);
    // Goes beyond 1230 ms as well, so a delayed end that was still pending would show up as a
    // second hand-over.
    fixture.to(2400 + 3000);
    ASSERT_EQ(fixture.handed.size(), 1);
    // Time is checked on frames. The second is up at 3400 ms, between the frames at 3392 and 3408
    // ms, which gives 1008 ms into play.
    EXPECT_EQ(fixture.handed[0].at, 2400 + 1008) << "the first frame with no time left";
    EXPECT_EQ(fixture.handed[0].events.count(), 1);
}

TEST(GamePlayer, ARoundThatCannotBePlayedHandsOverNothingOnceLeft)
{
    // In the first layout the number of cells does match, as zero squared is zero, yet an empty
    // grid is still refused.
    const QString layouts[] = {
        u"{\"size\": 0, \"cells\": []}"_s,
        u"{\"size\": 2, \"cells\": [1, 2, 3]}"_s,
        u"not json"_s,
    };
    for (const QString &layout : layouts) {
        qvtest::GamePlayFixture fixture;
        fixture.play(qvtest::playRound(GameKind::Schulte, layout, 30));
        // Long enough for a count-in to have passed, so neither it nor a later frame may hand
        // anything over.
        fixture.to(5000);
        EXPECT_EQ(fixture.player.stage(), u"unusable"_s) << layout.toStdString();
        EXPECT_EQ(fixture.player.board(), QString());
        EXPECT_TRUE(fixture.handed.isEmpty());
        fixture.player.leave();
        // Leaving again must not hand over a second time.
        fixture.player.leave();
        ASSERT_EQ(fixture.handed.size(), 1);
        EXPECT_EQ(fixture.handed[0].events.count(), 0);
        EXPECT_EQ(fixture.handed[0].score, 0);
    }
}

TEST(GameFeedback, MutedTouchesStayButClicksStop)
{
    qvtest::GamePlayFixture fixture;
    fixture.feedback.tap();
    EXPECT_EQ(fixture.clicks, 1);
    fixture.feedback.flip();
    EXPECT_TRUE(fixture.feedback.muted());
    // The muted flag changes at once, but the stored value is looked at only after the event loop
    // has run.
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.store.values.value(StoreKeys::gamesMuted()), u"1"_s);
    fixture.feedback.tap();
    fixture.feedback.right();
    EXPECT_EQ(fixture.clicks, 1);
    // One touch from the tap before muting and one from the tap after it.
    EXPECT_EQ(fixture.touchTimes(Haptic::Selection).size(), 2);
    EXPECT_EQ(fixture.touchTimes(Haptic::Medium).size(), 1);
    fixture.feedback.flip();
    QCoreApplication::processEvents();
    // Unmuting writes "0" instead of removing the key; both load as not muted.
    EXPECT_EQ(fixture.store.values.value(StoreKeys::gamesMuted()), u"0"_s);
}

// The stored text must be exactly "1" to mute; "true" does not count.
TEST(GameFeedback, OnlyAStoredOneMutesAndOnlyTheFirstLoadReads)
{
    const struct
    {
        std::optional<QString> stored;
        bool muted;
    } cases[] = {{std::nullopt, false}, {u"0"_s, false}, {u"true"_s, false}, {u"1"_s, true}};
    for (const auto &c : cases) {
        qvtest::HeldKeyValueStore store;
        if (c.stored)
            store.values.insert(StoreKeys::gamesMuted(), *c.stored);
        GameFeedback feedback({&store, {}, {}});
        auto loading = feedback.load();
        QCoreApplication::processEvents();
        EXPECT_EQ(feedback.muted(), c.muted) << c.stored.value_or(u"(none)"_s).toStdString();
        // Stores the opposite of what was loaded, so a second read would change the muted state
        // and fail the check below.
        store.values.insert(StoreKeys::gamesMuted(), c.muted ? u"0"_s : u"1"_s);
        auto again = feedback.load();
        QCoreApplication::processEvents();
        EXPECT_EQ(feedback.muted(), c.muted) << "read once";
    }
}

} // namespace
