/*
 * Plays the engines of the games without a board or player: each test builds a small round, feeds
 * it moves or ticks with the time in milliseconds as an argument, and reads back score, events and
 * state. No clock runs, so times must be passed in rising order by the test itself. The choice and
 * quick-maths engines may record an answer later than it was given to keep a minimum spacing, and
 * the Schulte and memory engines drop moves that come too soon. The bubble field depends on its
 * seed and its ticks, and the breathing functions on the elapsed time alone.
 */
#include "features/games/box_breathing.h"
#include "features/games/bubble_field.h"
#include "features/games/choice_game.h"
#include "features/games/memory_game.h"
#include "features/games/quick_math_game.h"
#include "features/games/schulte_game.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

using namespace qv;

namespace {

// Gives each item just the index of its odd card. The card lists stay empty, which is enough
// because an answer is judged by its index.
OddRound enginesOddRound(std::initializer_list<qint64> odds)
{
    OddRound round;
    for (const qint64 odd : odds)
        round.items.append({{}, odd, std::nullopt});
    return round;
}

// 1 to n² in reading order.
SchulteRound enginesOrderedTable(qint64 size)
{
    // Cell i holds the number i + 1, so tapping the cells in index order solves the table.
    SchulteRound table{size, {}};
    for (qint64 number = 1; number <= size * size; ++number)
        table.cells.append(number);
    return table;
}

// Cards 2i and 2i + 1 make pair i.
MemoryRound enginesMemoryRound(qint64 pairs)
{
    // Cards 0 and 2 therefore never match, and 2p and 2p + 1 always do, which the memory tests
    // rely on for their misses and matches.
    MemoryRound round;
    for (qint64 pair = 0; pair < pairs; ++pair) {
        round.pairs.append(MemoryPair{});
        round.cards.append({pair, 0});
        round.cards.append({pair, 1});
    }
    return round;
}

// Each problem reads 0 + answer, so question and answer agree even for negative answers.
MathRound enginesMathRound(std::initializer_list<qint64> answers)
{
    MathRound round;
    for (const qint64 answer : answers)
        round.problems.append({0, QStringLiteral("+"), answer, answer});
    return round;
}

TEST(ChoiceGame, AnswersKeepTheirSpacingAndEarnASpeedBonus)
{
    ChoiceGame odd = ChoiceGame::odd(enginesOddRound({2, 1, 0, 3}));
    // Right at 100 ms is recorded at 310: 30 + 20 - floor(1.24).
    EXPECT_TRUE(odd.answer(2, 100));
    // The recorded time, not the given one, sets the bonus: one point of the 20 is lost for each
    // full 250 ms, and 310 / 250 gives 1.
    EXPECT_EQ(odd.events().constLast().t, 310);
    EXPECT_EQ(odd.events().constLast().b, 2);
    EXPECT_EQ(odd.score(), 49);
    // 900 ms later: 20 - floor(3.6).
    EXPECT_TRUE(odd.answer(1, 1210));
    // Measured from the previous recorded time: 1210 - 310 = 900 ms costs 3 points, so 30 + 17 =
    // 47.
    EXPECT_EQ(odd.score(), 49 + 47);
    // 6 s later: the base alone.
    EXPECT_TRUE(odd.answer(0, 7210));
    // 6000 / 250 would take off 24 points; the bonus stops at 0 and does not eat into the base.
    EXPECT_EQ(odd.score(), 49 + 47 + 30);
    EXPECT_FALSE(odd.answer(0, 8000));
    EXPECT_EQ(odd.score(), 49 + 47 + 30 - 20);
    // Wrong answers move on to the next item too, so four answers finish the round whatever their
    // result.
    EXPECT_TRUE(odd.complete());
    // Past the last item nothing is recorded.
    EXPECT_FALSE(odd.answer(3, 9000));
    EXPECT_EQ(odd.events().size(), 4);
    EXPECT_EQ(odd.correct(), 3);

    PatternRound patterns;
    patterns.items = {PatternItem{}, PatternItem{}};
    patterns.items[0].answer = 1;
    ChoiceGame pattern = ChoiceGame::pattern(patterns);
    EXPECT_TRUE(pattern.answer(1, 5000));
    // Patterns have a base of 40 and lose bonus half as fast, a point for each 500 ms: 5000 / 500
    // = 10.
    EXPECT_EQ(pattern.score(), 40 + 20 - 10);
    // Spaced 410 ms at least.
    EXPECT_FALSE(pattern.answer(1, 5001));
    EXPECT_EQ(pattern.events().constLast().t, 5410);
}

TEST(ChoiceGame, ThreeWrongAnswersShowNoScore)
{
    ChoiceGame odd = ChoiceGame::odd(enginesOddRound({0, 0, 0}));
    for (const qint64 t : {100, 200, 300})
        EXPECT_FALSE(odd.answer(1, t));
    // The engine keeps the negative sum and only the shown score stops at 0, so later right
    // answers would have to make up for the loss first.
    EXPECT_EQ(odd.score(), -60);
    EXPECT_EQ(odd.shownScore(), 0);
    // The spacing adds up: taps at 100, 200 and 300 ms are recorded at 310, 620 and 930, each
    // counted from the one recorded before.
    EXPECT_EQ(odd.events()[2].t, 930);
}

TEST(SchulteGame, ScoresTheTimeTakenAndTheMistakes)
{
    struct Case
    {
        GameLevel level;
        // Must be later than the taps before it. These end at 5400 ms at most, with three
        // mistakes, and at 4800 in the case that finishes at 6000.
        qint64 doneAt;
        qint64 mistakes;
        qint64 score;
    };
    const Case cases[] = {
        {GameLevel::Easy, 10000, 2, 1550},
        {GameLevel::Easy, 6000, 0, 2000},
        {GameLevel::Medium, 30000, 0, 1000},
        {GameLevel::Hard, 25000, 1, 1975},
        // Never below 0.
        {GameLevel::Easy, 900000, 3, 0},
    };
    for (const Case &c : cases) {
        SchulteGame game(enginesOrderedTable(5), c.level);
        qint64 t = 0;
        // Cell 24 holds 25, which is wrong until the very end. The steps of 200 ms keep each tap
        // from being taken for a double tap.
        for (qint64 wrong = 0; wrong < c.mistakes; ++wrong)
            EXPECT_FALSE(game.tap(24, t += 200));
        for (qint64 cell = 0; cell < 24; ++cell)
            EXPECT_TRUE(game.tap(cell, t += 200));
        EXPECT_FALSE(game.complete());
        EXPECT_TRUE(game.tap(24, c.doneAt));
        EXPECT_EQ(game.doneAt(), c.doneAt);
        EXPECT_EQ(game.score(), c.score) << c.doneAt;
        EXPECT_FALSE(game.tap(0, c.doneAt + 1000));
        // Mistakes are recorded as well as finds, while the tap after the end is not.
        EXPECT_EQ(game.events().size(), 25 + c.mistakes);
    }
}

TEST(SchulteGame, UnfinishedTablesScoreTheNumbersFoundAndDoubleTapsCountForNothing)
{
    SchulteGame game(enginesOrderedTable(5), GameLevel::Easy);
    qint64 t = 0;
    for (qint64 cell = 0; cell < 10; ++cell)
        game.tap(cell, t += 500);
    // Cell 20 holds 21 while 11 is wanted, so the 135 points below come from ten finds and one
    // mistake.
    EXPECT_FALSE(game.tap(20, t += 500));
    EXPECT_EQ(game.score(), 135);

    // Found 11; 80 ms later the same cell reads right, another wrong, and
    // neither is recorded nor counted.
    EXPECT_TRUE(game.tap(10, t += 500));
    const qsizetype recorded = game.events().size();
    // `t + 80` leaves t where it is, so both taps lie 80 ms after the find, inside the time in
    // which taps are taken for a double tap.
    EXPECT_TRUE(game.tap(10, t + 80));
    EXPECT_FALSE(game.tap(15, t + 80));
    EXPECT_EQ(game.events().size(), recorded);
    // The one mistake is cell 20 from before; the wrong tap at 80 ms has added none.
    EXPECT_EQ(game.mistakes(), 1);
    EXPECT_EQ(game.next(), 12);
    // The cells run from 0 to 24. An index outside is refused without an event, even when enough
    // time has passed.
    EXPECT_FALSE(game.tap(-1, t += 500));
    EXPECT_FALSE(game.tap(25, t += 500));
    EXPECT_EQ(game.events().size(), recorded);
}

TEST(MemoryGame, ScoresPairsTimeLeftAndExtraAttempts)
{
    MemoryGame game(enginesMemoryRound(6), 60);
    qint64 t = 0;
    // Three misses (cards 0 and 2), then the six pairs: 15 attempts.
    for (int miss = 0; miss < 3; ++miss) {
        EXPECT_EQ(game.flip(0, t += 200), Flip::Opened);
        EXPECT_EQ(game.flip(2, t += 200), Flip::Mismatched);
        // Needed between attempts: flips are ignored as long as a mismatch shows.
        game.hideMismatch();
    }
    for (qint64 pair = 0; pair < 6; ++pair) {
        EXPECT_EQ(game.flip(2 * pair, t += 200), Flip::Opened);
        EXPECT_EQ(game.flip(2 * pair + 1, pair == 5 ? 40000 : (t += 200)), Flip::Matched);
    }
    // A move is two flips, so three misses and six matches make nine.
    EXPECT_EQ(game.moves(), 9);
    // Six pairs give 600. The last match at 40 s of 60 leaves 20 s, worth 100, and nine moves cost
    // nothing yet.
    EXPECT_EQ(game.score(), 600 + 100 - 0);
    EXPECT_EQ(game.doneAt(), 40000);

    MemoryGame costly(enginesMemoryRound(6), 60);
    t = 0;
    for (int miss = 0; miss < 9; ++miss) {
        costly.flip(0, t += 200);
        costly.flip(2, t += 200);
        costly.hideMismatch();
    }
    for (qint64 pair = 0; pair < 6; ++pair) {
        costly.flip(2 * pair, t += 200);
        costly.flip(2 * pair + 1, pair == 5 ? 40000 : (t += 200));
    }
    // Nine misses and six matches. With the same pairs and time left as before, the move count
    // alone brings 700 down to 670.
    EXPECT_EQ(costly.moves(), 15);
    EXPECT_EQ(costly.score(), 670);
}

TEST(MemoryGame, FlipsThatCannotCountChangeNothing)
{
    MemoryGame game(enginesMemoryRound(3), 60);
    EXPECT_EQ(game.flip(0, 1000), Flip::Opened);
    EXPECT_EQ(game.flip(1, 1200), Flip::Matched);
    EXPECT_EQ(game.flip(2, 1400), Flip::Opened);
    EXPECT_EQ(game.flip(4, 1600), Flip::Mismatched);
    // Taken while the mismatch shows, so the final check covers the ignored flips both before and
    // after it is hidden.
    const qsizetype recorded = game.events().size();
    const struct
    {
        qint64 index;
        qint64 t;
    } ignored[] = {{3, 2000}, {0, 2000}, {2, 2000}, {6, 2000}, {-1, 2000}};
    // While the mismatch shows: any card, a matched one, an open one, none.
    for (const auto &flip : ignored)
        EXPECT_EQ(game.flip(flip.index, flip.t), Flip::Ignored) << flip.index;
    // Turns only the two mismatched cards back; the matched pair stays up.
    game.hideMismatch();
    EXPECT_FALSE(game.isUp(2));
    EXPECT_TRUE(game.isUp(0));
    // On a matched card, and 100 ms after the last recorded flip.
    EXPECT_EQ(game.flip(1, 3000), Flip::Ignored);
    // The ignored flip at the same time did not start the spacing, or this one would be refused as
    // well.
    EXPECT_EQ(game.flip(2, 3000), Flip::Opened);
    // Card 3 is the partner of card 2 and would match, so only the 100 ms since the last flip can
    // be the reason.
    EXPECT_EQ(game.flip(3, 3100), Flip::Ignored);
    EXPECT_EQ(game.events().size(), recorded + 1);
}

TEST(QuickMathGame, ARunOfRightAnswersIsWorthMoreEachTime)
{
    QuickMathGame game(enginesMathRound({7, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(game.type(7, 150), true);
    // A one-digit answer given at 150 ms is moved to 210, the earliest time it can be recorded at.
    EXPECT_EQ(game.events().constLast().t, 210);
    EXPECT_EQ(game.score(), 10);
    qint64 t = 1000;
    QList<qint64> gains;
    qint64 before = game.score();
    for (int answer = 1; answer < 6; ++answer) {
        EXPECT_EQ(game.type(7, t += 1000), true);
        gains.append(game.score() - before);
        before = game.score();
    }
    // The first right answer gave 10, and each further one in the run gives 2 more than the one
    // before.
    EXPECT_EQ(gains, (QList<qint64>{12, 14, 16, 18, 20}));
    // A wrong answer costs nothing and ends the run.
    EXPECT_EQ(game.type(3, t += 1000), false);
    EXPECT_EQ(game.streak(), 0);
    // Only the streak is lost; the points earned so far stay.
    EXPECT_EQ(game.score(), before);
    // After the last problem keys are ignored and the last one stays.
    EXPECT_TRUE(game.complete());
    EXPECT_EQ(game.type(7, t += 1000), std::nullopt);
    EXPECT_FALSE(game.typeMinus());
    // The current problem stays the last one, so a board can go on drawing it after the end.
    EXPECT_EQ(game.current().answer, 7);
    EXPECT_EQ(game.events().size(), 7);
}

TEST(QuickMathGame, AnAnswerIsSubmittedAtTheLengthOfTheServersAnswer)
{
    struct Case
    {
        qint64 answer;
        QString keys;
        // What the last digit key returned. An unfinished answer gives no value, which is
        // different from a wrong one.
        std::optional<bool> right;
        qint64 submitted;
    };
    // "-" is the minus key, "<" backspace.
    const Case cases[] = {
        {10, QStringLiteral("07"), false, 7},
        {10, QStringLiteral("1<10"), true, 10},
        {-5, QStringLiteral("-5"), true, -5},
        {-12, QStringLiteral("-12"), true, -12},
        {-12, QStringLiteral("-1<12"), true, -12},
        {-5, QStringLiteral("53"), false, 53},
        // A minus on a positive answer: the sign counts, so one digit submits.
        {7, QStringLiteral("-7"), false, -7},
        // The minus key only starts an answer.
        {-45, QStringLiteral("4-56"), false, 456},
    };
    for (const Case &c : cases) {
        QuickMathGame game(enginesMathRound({c.answer}));
        std::optional<bool> result;
        // Each string ends in the digit that submits, so `result` holds the verdict after the
        // loop. All keys come at 5000 ms, late enough for the spacing to play no part.
        for (const QChar key : c.keys) {
            if (key == u'-')
                game.typeMinus();
            else if (key == u'<')
                game.backspace();
            else
                result = game.type(key.digitValue(), 5000);
        }
        EXPECT_EQ(result, c.right) << c.keys.toStdString();
        ASSERT_EQ(game.events().size(), 1) << c.keys.toStdString();
        EXPECT_EQ(game.events()[0].b, c.submitted) << c.keys.toStdString();
    }
    QuickMathGame game(enginesMathRound({123}));
    EXPECT_EQ(game.type(1, 0), std::nullopt);
    EXPECT_EQ(game.type(2, 0), std::nullopt);
    EXPECT_EQ(game.typed(), QStringLiteral("12"));
    // 10 is not a digit: it is refused and the typed "12" stays, so the 3 below still completes
    // 123.
    EXPECT_EQ(game.type(10, 0), std::nullopt);
    // Three digits keep 360 ms from the start.
    EXPECT_EQ(game.type(3, 100), true);
    // Longer answers must take longer: three digits are recorded at 370 at the earliest, where one
    // digit needs 210.
    EXPECT_EQ(game.events()[0].t, 370);
}

TEST(BubbleField, OneBubbleRisesEvery650MsUpToTwelve)
{
    BubbleField field(42);
    // The first bubble rises at the first tick, without waiting 650 ms.
    EXPECT_EQ(field.tick(0).size(), 1);
    EXPECT_EQ(field.tick(649).size(), 1);
    EXPECT_EQ(field.tick(650).size(), 2);
    for (const Bubble &bubble : field.bubbles()) {
        EXPECT_GE(bubble.x, 0.08);
        EXPECT_LT(bubble.x, 0.92);
        EXPECT_GE(bubble.life, 5000);
        EXPECT_LE(bubble.life, 8499);
        EXPECT_GE(bubble.size, 30);
        EXPECT_LT(bubble.size, 52);
        EXPECT_GE(bubble.color, 0);
        EXPECT_LE(bubble.color, 5);
    }

    // Lives are drawn, so whether twelve are ever up together depends on the
    // seed: look for a field where a tick finds twelve that have not risen
    // out yet.
    bool capped = false;
    // The twelfth bubble rises 7150 ms after the first, and lives lie between 5000 and 8499 ms, so
    // many fields never hold twelve. The search ends at the first that does.
    for (qint64 seed = 1; seed <= 200 && !capped; ++seed) {
        BubbleField bubbles(seed);
        for (qint64 now = 0; now < 60000 && !capped; now += 650) {
            // Counted before the tick but against its time, because the tick itself drops the
            // bubbles whose life has ended.
            qsizetype staying = 0;
            for (const Bubble &bubble : bubbles.bubbles())
                staying += now - bubble.born < bubble.life ? 1 : 0;
            const qint64 newest = bubbles.bubbles().isEmpty() ? -1 : bubbles.bubbles().constLast().id;
            // This call moves the field on as well as checking it, so the lines below see the list
            // after the tick.
            ASSERT_LE(bubbles.tick(now).size(), 12);
            if (staying < 12)
                continue;
            capped = true;
            EXPECT_EQ(bubbles.bubbles().constLast().id, newest) << "no bubble rises past twelve";
            // Popping one makes room at the next tick.
            const qint64 first = bubbles.bubbles()[0].id;
            EXPECT_TRUE(bubbles.pop(first));
            EXPECT_FALSE(bubbles.pop(first));
            EXPECT_EQ(bubbles.popped(), 1);
            // A popped bubble counts at once but keeps its place in the list until the next tick.
            EXPECT_EQ(bubbles.bubbles().size(), 12);
            // One millisecond is enough for the new bubble, as its 650 ms had already passed while
            // the field was full.
            const QList<Bubble> live = bubbles.tick(now + 1);
            EXPECT_EQ(live.size(), 12);
            EXPECT_NE(live[0].id, first);
            EXPECT_EQ(live.constLast().id, newest + 1);
            EXPECT_FALSE(bubbles.pop(first));
        }
    }
    // Without this the test would pass when no seed ever reached twelve and the checks inside the
    // loop never ran.
    EXPECT_TRUE(capped);
}

TEST(BubbleField, TheSameSeedRaisesTheSameBubbles)
{
    BubbleField one(7);
    BubbleField two(7);
    BubbleField other(8);
    // The last tick is at 4550 ms, below the shortest life, so no bubble has left and the lists
    // can be compared index by index.
    for (qint64 now = 0; now < 5000; now += 650) {
        one.tick(now);
        two.tick(now);
        other.tick(now);
    }
    ASSERT_EQ(one.bubbles().size(), two.bubbles().size());
    for (qsizetype i = 0; i < one.bubbles().size(); ++i) {
        EXPECT_EQ(one.bubbles()[i].x, two.bubbles()[i].x);
        EXPECT_EQ(one.bubbles()[i].life, two.bubbles()[i].life);
    }
    EXPECT_NE(one.bubbles()[0].x, other.bubbles()[0].x);
    // A bubble that has risen out is gone.
    BubbleField rising(7);
    const qint64 life = rising.tick(0)[0].life;
    // The first bubble was born at 0 and has id 0. It is still there 1 ms before its life ends and
    // gone at exactly that time, so the end is exclusive.
    EXPECT_EQ(rising.tick(life - 1)[0].id, 0);
    EXPECT_NE(rising.tick(life)[0].id, 0);
}

TEST(BoxBreathing, FourPhasesOfFourSeconds)
{
    struct Case
    {
        qint64 elapsed;
        // The cycle number, the phase, and how much of the phase has passed, from 0 to 1.
        BreathAt at;
        double scale;
    };
    // A cycle lasts 16000 ms, so 17000 is 1000 into cycle 1, a quarter of its inhale. The scale
    // grows with the inhale, stays at 1 for the first hold, falls with the exhale (0.75 at a
    // quarter) and rests at 0 in the last. A negative time counts as 0.
    const Case cases[] = {
        {0, {0, BreathPhase::Inhale, 0}, 0},
        {2000, {0, BreathPhase::Inhale, 0.5}, 0.5},
        {5000, {0, BreathPhase::HoldIn, 0.25}, 1},
        {9000, {0, BreathPhase::Exhale, 0.25}, 0.75},
        {13000, {0, BreathPhase::HoldOut, 0.25}, 0},
        {17000, {1, BreathPhase::Inhale, 0.25}, 0.25},
        {-500, {0, BreathPhase::Inhale, 0}, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BoxBreathing::at(c.elapsed), c.at) << c.elapsed;
        EXPECT_DOUBLE_EQ(BoxBreathing::scale(c.elapsed), c.scale) << c.elapsed;
    }
}

} // namespace
