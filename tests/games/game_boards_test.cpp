// The boards on a hand-moved clock: how long an answer, a flash and a
// mismatch show, what a pick or a flip during them does, and the quick-maths
// keys with the minus sign.
#include "features/games/choice_board_model.h"
#include "features/games/memory_board_model.h"
#include "features/games/quick_math_board_model.h"
#include "features/games/relax_board_models.h"
#include "features/games/schulte_board_model.h"
#include "game_play_fixture.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A round past its count-in, with `Board` attached to its player.
template<typename Board>
struct BoardFixture : qvtest::GamePlayFixture
{
    // As a member of the derived struct, the board is destroyed before the fixture base whose
    // player it was given.
    Board board;

    // The round is started and moved on before the board is attached, so a board under test first
    // meets a running round. A scored round needs 2400 ms to get past its count-in; an unscored
    // one is moved by 16 ms only.
    BoardFixture(GameKind kind, const QString &layout, bool scored = true)
    {
        play(qvtest::playRound(kind, layout, 60, scored));
        to(scored ? 2400 : 16);
        board.setPlayer(&player);
    }
};

TEST(GameBoards, AnAnswerShowsForItsTimeAndPicksMeanwhileAreIgnored)
{
    const struct
    {
        int pick;
        bool right;
        qint64 shows;
    } cases[] = {{1, true, ChoiceBoardModel::rightRevealMs}, {0, false, ChoiceBoardModel::wrongRevealMs}};
    // The cases use the constants themselves, so a changed duration would go unnoticed without
    // these two literal checks.
    EXPECT_EQ(ChoiceBoardModel::rightRevealMs, 280);
    EXPECT_EQ(ChoiceBoardModel::wrongRevealMs, 420);
    for (const auto &c : cases) {
        // The odd card is 1 in the first item and 0 in the second. The second has no oddGroup, so
        // the group must be empty again once the board moves on.
        BoardFixture<ChoiceBoardModel> fixture(GameKind::OddOneOut,
            u"{\"items\": [{\"cards\": [{}, {}], \"odd\": 1, \"oddGroup\": \"fruit\"},"
            " {\"cards\": [{}, {}], \"odd\": 0}]}"_s);
        fixture.board.pick(c.pick);
        EXPECT_EQ(fixture.board.revealed(), c.pick);
        EXPECT_EQ(fixture.board.revealedRight(), c.right);
        EXPECT_EQ(fixture.board.oddGroup(), u"fruit"_s) << "the group shows with the answer";
        // Stops 1 ms before the answer goes away, at 279 or 419 ms, so that the next single
        // millisecond pins the exact end.
        fixture.clock.advance(std::chrono::milliseconds(c.shows - 1));
        fixture.board.pick(0);
        EXPECT_EQ(fixture.board.item(), 0) << "still showing";
        fixture.clock.advance(1ms);
        EXPECT_EQ(fixture.board.revealed(), -1);
        EXPECT_EQ(fixture.board.item(), 1);
        EXPECT_EQ(fixture.board.oddGroup(), QString());
        fixture.clock.advance(100ms);
        fixture.board.pick(0);
        // Long enough for the last answer to finish showing and for the round to be handed in.
        fixture.clock.advance(1000ms);
        ASSERT_EQ(fixture.handed.size(), 1);
        // Three picks were made and two count.
        EXPECT_EQ(fixture.handed[0].events.count(), 2) << "the pick during the answer recorded nothing";
        EXPECT_TRUE(fixture.board.finished());
    }
}

TEST(GameBoards, PatternTilesAreNumbersOrShapes)
{
    // The second item has values outside the range on purpose: shape 13 must come back as 3 and
    // colour -1 as 5, so both wrap round instead of being cut to the nearest end. The stray text
    // must not turn the tile into a text face.
    BoardFixture<ChoiceBoardModel> fixture(GameKind::PatternLogic,
        u"{\"items\": [{\"kind\": \"number\", \"numbers\": [2, 4, 6], \"numberOptions\": [7, 8], \"answer\": "
        u"1},"
        " {\"kind\": \"shape\", \"shapes\": [{\"shape\": 13, \"color\": -1, \"text\": \"x\"}],"
        " \"shapeOptions\": [{\"shape\": 2}]}]}"_s);
    ASSERT_EQ(fixture.board.sequence().size(), 3);
    EXPECT_EQ(fixture.board.sequence()[2].number, u"6"_s);
    EXPECT_EQ(fixture.board.options()[1].number, u"8"_s);
    fixture.board.pick(1);
    // Option 1 is the right answer, so the next item is up after the 280 ms of a right reveal.
    fixture.clock.advance(280ms);
    ASSERT_EQ(fixture.board.sequence().size(), 1);
    const GameFaceItem tile = fixture.board.sequence()[0].face;
    EXPECT_EQ(tile.kind, u"shape"_s) << "a pattern face is always a shape";
    EXPECT_EQ(tile.shape, 3);
    EXPECT_EQ(tile.colorIndex, 5);
}

TEST(GameBoards, AWrongSchulteTapFlashesForThreeHundredMilliseconds)
{
    // Cell 0 holds 3 and cell 1 holds 1. With 1 wanted first, tapping cell 0 is a mistake and
    // tapping cell 1 is right.
    BoardFixture<SchulteBoardModel> fixture(GameKind::Schulte, u"{\"size\": 2, \"cells\": [3, 1, 4, 2]}"_s);
    EXPECT_EQ(fixture.board.next(), 1);
    fixture.board.tap(0);
    EXPECT_EQ(fixture.board.flash(), 0);
    EXPECT_EQ(fixture.touchTimes(Haptic::Heavy).size(), 1);
    fixture.clock.advance(200ms);
    fixture.board.tap(1);
    EXPECT_EQ(fixture.board.next(), 2);
    EXPECT_EQ(fixture.board.flash(), 0) << "a right tap leaves the flash";
    // The flash is timed from the wrong tap at 0 ms: 200 + 99 is still inside it, and the right
    // tap in between has not restarted it.
    fixture.clock.advance(99ms);
    EXPECT_EQ(fixture.board.flash(), 0);
    fixture.clock.advance(1ms);
    EXPECT_EQ(fixture.board.flash(), -1);
    // A second tap on the cell just found, within 120 ms, costs nothing.
    fixture.board.tap(1);
    // Cell 1 was found 100 ms ago and 2 is wanted now; without the allowance for double taps this
    // would flash as a mistake.
    EXPECT_EQ(fixture.board.flash(), -1);
    EXPECT_EQ(fixture.clicks, 2);
}

TEST(GameBoards, AMemoryMismatchShowsForSevenHundredFiftyMilliseconds)
{
    // Cards 0 and 2 form pair 0, cards 1 and 3 pair 1. A card's side picks the face of its pair,
    // so card 2 with side 1 shows the "b" text.
    BoardFixture<MemoryBoardModel> fixture(GameKind::MemoryMatch,
        u"{\"cols\": 2, \"cards\": [{\"pair\": 0}, {\"pair\": 1}, {\"pair\": 0, \"side\": 1}, {\"pair\": 1}],"
        " \"pairs\": [{\"a\": {\"icon\": 1}, \"b\": {\"text\": \"love\"}}, {\"a\": {}, \"b\": {}}]}"_s);
    ASSERT_EQ(fixture.board.cards().size(), 4);
    EXPECT_EQ(fixture.board.cards()[2].face.text, u"love"_s);
    fixture.board.tap(0);
    // Leaves time between the two flips, because the memory game ignores a flip that follows the
    // last one too closely.
    fixture.clock.advance(200ms);
    fixture.board.tap(1);
    EXPECT_TRUE(fixture.board.cards()[0].up);
    EXPECT_TRUE(fixture.board.cards()[1].up);
    const int clicks = fixture.clicks;
    fixture.clock.advance(300ms);
    fixture.board.tap(2);
    EXPECT_FALSE(fixture.board.cards()[2].up) << "ignored while the mismatch shows";
    EXPECT_EQ(fixture.clicks, clicks) << "without feedback";
    // 300 + 449 ms is one short of 750, so both cards must still be up.
    fixture.clock.advance(449ms);
    EXPECT_TRUE(fixture.board.cards()[1].up);
    fixture.clock.advance(1ms);
    EXPECT_FALSE(fixture.board.cards()[0].up);
    EXPECT_FALSE(fixture.board.cards()[1].up);
    // Opening a card of the mismatch again shows that it was only turned back and can still be
    // matched.
    fixture.board.tap(0);
    fixture.clock.advance(200ms);
    fixture.board.tap(2);
    EXPECT_TRUE(fixture.board.cards()[2].matched);
}

TEST(GameBoards, QuickMathTakesAMinusAndFlashesTheAnswer)
{
    BoardFixture<QuickMathBoardModel> fixture(GameKind::QuickMath,
        u"{\"problems\": [{\"a\": 2, \"op\": \"-\", \"b\": 5, \"answer\": -3},"
        " {\"a\": 4, \"op\": \"+\", \"b\": 6, \"answer\": 10}]}"_s);
    // The operator is drawn with the real minus sign, while the typed sign two lines on stays a
    // plain hyphen; the comparison is exact about both.
    EXPECT_EQ(fixture.board.line(), u"2 − 5 = ?"_s);
    fixture.board.minus();
    EXPECT_EQ(fixture.board.line(), u"2 − 5 = -"_s);
    // The minus has not submitted anything by itself; this digit completes -3 and does.
    fixture.board.digit(3);
    EXPECT_EQ(fixture.board.flash(), u"right"_s);
    EXPECT_EQ(fixture.player.shownScore(), 10);
    // The next problem is up at once and can be answered while the flash for the previous one runs
    // its 350 ms.
    EXPECT_EQ(fixture.board.line(), u"4 + 6 = ?"_s);
    fixture.clock.advance(349ms);
    EXPECT_EQ(fixture.board.flash(), u"right"_s);
    fixture.clock.advance(1ms);
    EXPECT_EQ(fixture.board.flash(), QString());
    // Backspace before the last digit lets it be typed again.
    fixture.board.digit(1);
    // After this the answer is empty again, so the two digits that follow make 11 against 10.
    // Without the deletion the second 1 would already have submitted.
    fixture.board.back();
    fixture.board.digit(1);
    fixture.board.digit(1);
    EXPECT_EQ(fixture.board.flash(), u"wrong"_s);
    EXPECT_EQ(fixture.player.shownScore(), 10);
}

TEST(GameBoards, BreathingTicksAtEachNewPhaseOnly)
{
    BoardFixture<BreathingModel> fixture(GameKind::Breathing, u"{}"_s, false);
    EXPECT_EQ(fixture.board.phase(), u"inhale"_s);
    // Touches made up to this point are counted and cut off below, so only those of the phase
    // changes are compared.
    const qsizetype before = fixture.touchTimes(Haptic::Light).size();
    // 13008 is a multiple of the 16 ms frame and lies in the fourth phase, which ends at 16000.
    // The 2992 ms left are rounded up to 3 seconds.
    fixture.to(13'008);
    EXPECT_EQ(fixture.board.phase(), u"holdOut"_s);
    EXPECT_EQ(fixture.touchTimes(Haptic::Light).mid(before), (QList<qint64>{4000, 8000, 12000}));
    EXPECT_EQ(fixture.board.secondsLeft(), 3);
}

TEST(GameBoards, ABubblePopsOnceAndTheCountOnlyGrows)
{
    BoardFixture<BubbleModel> fixture(GameKind::BubblePop, u"{}"_s, false);
    // Asserted and not just expected, because first() on an empty list is undefined.
    ASSERT_FALSE(fixture.board.bubbles().isEmpty());
    const int id = fixture.board.bubbles().first().id;
    // The second pop of the same id must not raise the count.
    fixture.board.pop(id);
    fixture.board.pop(id);
    EXPECT_EQ(fixture.board.popped(), 1);
    // Gives the field time to tick, after which the popped bubble must have left the list and the
    // count must stay as it was.
    fixture.to(1000);
    EXPECT_EQ(fixture.board.popped(), 1);
    for (const BubbleItem &bubble : fixture.board.bubbles())
        EXPECT_NE(bubble.id, id);
}

} // namespace
