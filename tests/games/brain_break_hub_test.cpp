// The brain-break hub's controller against a loopback backend: the tiles a
// state opens, the choice sheet's card sets, and a closed or switched-off
// state.
#include "brain_break_fixture.h"

#include <QSignalSpy>

using namespace bbtest;
TEST_F(BrainBreakControllersTest, NoPlaysLeftClosesTheTrainingTilesAndTheRelaxTilesStillOpen)
{
    // Replaces the fixture's three plays before the hub loads its state.
    answer(bbMyBreak, bbState(0));
    const auto controller = hub();
    ASSERT_TRUE(controller->on());
    EXPECT_FALSE(controller->blocked());
    EXPECT_EQ(controller->playsLeftLine(), u"No scored games left today"_s);
    EXPECT_TRUE(bbEnabled(controller->training()).isEmpty());
    EXPECT_EQ(bbEnabled(controller->relax()), (QStringList{u"BREATHING"_s, u"BUBBLE_POP"_s}));
    // The state lists SCHULTE with 640, and it is the second training tile. The first tile's game
    // is not listed, yet its tile is still there.
    EXPECT_EQ(controller->training().at(1).bestLine, u"🏅 Best 640"_s);
    EXPECT_EQ(controller->training().at(0).bestLine, u"No best yet"_s) << "a game missing from the state";
    // Relax tiles leave the line blank instead of saying that there is no best yet.
    EXPECT_TRUE(controller->relax().at(0).bestLine.isEmpty());

    QSignalSpy choose(controller.get(), &BrainBreakController::chooseRequested);
    // A disabled tile must neither ask for a level nor navigate, so both the signal and the
    // location are checked.
    controller->tap(u"MEMORY_MATCH"_s);
    EXPECT_EQ(choose.count(), 0);
    EXPECT_EQ(router.location(), u"/brain-break"_s);
    controller->tap(u"BUBBLE_POP"_s);
    // A relax game skips the choice sheet and goes straight to its page with the easy level.
    EXPECT_EQ(router.location(), u"/brain-break/play?game=BUBBLE_POP&level=EASY"_s);
}

TEST_F(BrainBreakControllersTest, ATrainingGameAsksForItsLevelAndCards)
{
    const auto controller = hub();
    EXPECT_EQ(controller->playsLeftLine(), u"3 scored games left today"_s);
    QSignalSpy choose(controller.get(), &BrainBreakController::chooseRequested);
    // For a training game the tap only emits the request; the location changes when play() is
    // called with the choices.
    controller->tap(u"MEMORY_MATCH"_s);
    ASSERT_EQ(choose.count(), 1);
    EXPECT_EQ(choose.at(0).at(0).toString(), u"MEMORY_MATCH"_s);
    EXPECT_EQ(controller->titleOf(u"MEMORY_MATCH"_s), u"Memory Match"_s);

    const QList<BrainBreakSetItem> sets = controller->setsOf(u"MEMORY_MATCH"_s);
    // One entry for the game's own faces plus the two MEMORY_MATCH sets; the ODD_ONE_OUT set in
    // the same state is left out.
    ASSERT_EQ(sets.size(), 3);
    EXPECT_EQ(sets.at(0).setId, QString());
    EXPECT_EQ(sets.at(0).name, QString()) << "the game's own faces come first";
    EXPECT_EQ(sets.at(1).setId, u"set-f"_s);
    EXPECT_FALSE(sets.at(1).rightToLeft);
    // The Urdu name is marked right to left, while the Latin one above is not.
    EXPECT_TRUE(sets.at(2).rightToLeft);
    EXPECT_TRUE(controller->setsOf(u"SCHULTE"_s).isEmpty()) << "no \"Cards\" block without a set";

    controller->play(u"MEMORY_MATCH"_s, u"MEDIUM"_s, u"set-f"_s);
    EXPECT_EQ(router.location(), u"/brain-break/play?game=MEMORY_MATCH&level=MEDIUM&set=set-f"_s);
}

TEST_F(BrainBreakControllersTest, TheHubSaysWhenTheGamesAreClosedOrOff)
{
    // Three plays remain and only the blocked reason is added, so the tiles below are closed by
    // the reason and not by the count.
    QJsonObject closed = bbState(3);
    closed.insert(u"blockedReason"_s, u"class hours"_s);
    answer(bbMyBreak, closed);
    auto controller = hub();
    EXPECT_TRUE(controller->blocked());
    EXPECT_EQ(controller->closedLine(), u"Games are closed now (class hours)"_s);
    EXPECT_TRUE(bbEnabled(controller->training()).isEmpty());
    // Unlike running out of plays, a closure shuts the relax tiles as well.
    EXPECT_TRUE(bbEnabled(controller->relax()).isEmpty());
    controller->tap(u"BREATHING"_s);
    EXPECT_EQ(router.location(), u"/brain-break"_s);

    QJsonObject off = bbState(3);
    // Being off is a state that loaded, not a missing one, so hasValue() stays true while on()
    // turns false.
    off.insert(u"on"_s, false);
    answer(bbMyBreak, off);
    controller->retry();
    ASSERT_TRUE(qvtest::eventually([&] { return !data.brainBreak().loading(); }));
    EXPECT_TRUE(controller->hasValue());
    EXPECT_FALSE(controller->on()) << "the hub says it is off and the Learn tile takes no room";

    // The server now drops the connection, so this retry ends without any answer.
    answers.insert(bbMyBreak, Answer::close());
    controller->retry();
    ASSERT_TRUE(qvtest::eventually([&] { return !data.brainBreak().loading(); }));
    EXPECT_TRUE(controller->hasValue()) << "the last state stays when asking again fails";
    // With an earlier state to show, the failed refresh is not reported as an error.
    EXPECT_FALSE(controller->error().failed());
}
