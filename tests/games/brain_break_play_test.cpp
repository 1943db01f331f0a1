// The brain-break play screen's controller against a loopback backend, on a
// clock moved by hand: a start that fails (an empty play id, offline relax
// inside and outside a blackout), the pictures fetched before a round,
// sending the events, playing again and keeping the display awake.
#include "brain_break_fixture.h"

#include "features/games/brain_break_play_controller.h"

using namespace bbtest;

namespace {

// Adds the play screen to the shared backend, providers, router and clock. Each screen made here
// has its own controller, while the awake holder and the clock are shared by all the screens of
// one test.
class BrainBreakPlayTest : public BrainBreakControllersTest
{
protected:
    // A play screen for `game`; `offline` starts it against a backend that
    // cannot be reached.
    std::unique_ptr<BrainBreakPlayController> playScreen(
        const QString &game, const QString &set = {}, bool offline = false)
    {
        // The router has to be on the game's page first, since playing again replaces the current
        // page.
        router.push(u"/brain-break/play?game="_s + game);
        auto made = std::make_unique<BrainBreakPlayController>();
        made->setGame(game);
        made->setSet(set);
        // Only the play screen's own requests go offline; the shared data still reaches the
        // loopback backend. The fixed seed lets a test recognise a round made on the device.
        made->use({.api = [this, offline] { return offline ? unreachable : api; },
            .data = &data,
            .config = &config,
            .router = &router,
            .awake = &awake,
            .clock = &clock,
            .seed = [] { return qint64(4242); }});
        return made;
    }
};

} // namespace
TEST_F(BrainBreakPlayTest, AScoredRoundWithoutAPlayIdIsAFailedStartAndNothingIsSent)
{
    // The round claims to be scored but has no play id, so its result could never be sent under
    // one.
    answer(bbStart, bbRound(QString(), u"QUICK_MATH"_s, true));
    const auto play = playScreen(u"QUICK_MATH"_s);
    // Read before any event loop runs: the start is already under way and the display already
    // held, even though no round exists yet.
    EXPECT_EQ(play->view(), u"loading"_s);
    EXPECT_TRUE(awake.held());
    ASSERT_TRUE(qvtest::eventually([&] { return play->view() != u"loading"_s; }));
    EXPECT_EQ(play->view(), u"error"_s) << "not a round whose score silently vanishes";
    EXPECT_FALSE(play->round().has_value());

    answer(bbStart, bbRound(u"p1"_s, u"QUICK_MATH"_s, true));
    // The same controller can start again after a failure, now with a play id.
    play->start();
    ASSERT_TRUE(qvtest::eventually([&] { return play->view() == u"player"_s; }));
    EXPECT_EQ(bbAsked(bbFinish), 0);
}

TEST_F(BrainBreakPlayTest, OfflineARelaxGamePlaysItsOwnRoundUnlessTheGamesAreClosedNow)
{
    // Nothing known yet: breathing plays 64 s on the device.
    auto play = playScreen(u"BREATHING"_s, {}, true);
    ASSERT_TRUE(qvtest::eventually([&] { return play->view() != u"loading"_s; }));
    ASSERT_EQ(play->view(), u"player"_s);
    // An empty play id marks the device's own round, and the seed of 4242 shows that it came from
    // the function given to the screen.
    EXPECT_TRUE(play->round()->playId.isEmpty());
    EXPECT_EQ(play->round()->seconds, 64);
    EXPECT_EQ(play->round()->seed, 4242);
    play->finish({}, 0);
    EXPECT_EQ(play->view(), u"end"_s);
    EXPECT_TRUE(play->calm());
    EXPECT_FALSE(play->sending());
    EXPECT_EQ(bbAsked(bbFinish), 0) << "a round of the device's own is never sent";

    // Bubble pop, with the state known and open: 90 s.
    ASSERT_TRUE(qvtest::eventually([&] { return data.brainBreak().hasValue(); }));
    // The new screen is built before the assignment destroys the old one, so for a moment both
    // exist.
    play = playScreen(u"BUBBLE_POP"_s, {}, true);
    ASSERT_TRUE(qvtest::eventually([&] { return play->view() != u"loading"_s; }));
    ASSERT_EQ(play->view(), u"player"_s);
    EXPECT_EQ(play->round()->seconds, 90);

    // Inside the blackout (its start counts) the failure shows instead.
    clock.local += 3600 * 1000;
    // The clock now stands 3600 seconds after its start, exactly where the blackout begins, so the
    // first moment already counts as closed.
    play = playScreen(u"BREATHING"_s, {}, true);
    ASSERT_TRUE(qvtest::eventually([&] { return play->view() != u"loading"_s; }));
    EXPECT_EQ(play->view(), u"error"_s);
    EXPECT_TRUE(play->startError().offline());

    // A scored game offline, and a relax game the server refused, fail too.
    clock.local += 3600 * 1000;
    // A training game has no round of the device's own to fall back on, so being offline is enough
    // to fail it.
    play = playScreen(u"SCHULTE"_s, {}, true);
    ASSERT_TRUE(qvtest::eventually([&] { return play->view() != u"loading"_s; }));
    EXPECT_EQ(play->view(), u"error"_s);
    answers.insert(bbStart, Answer::graphqlError(u"Games are closed now: class hours."_s));
    // This screen is online and the server answers with a refusal. Only an unreachable backend
    // lets a relax game make its own round, so the refusal is shown.
    play = playScreen(u"BREATHING"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return play->view() != u"loading"_s; }));
    EXPECT_EQ(play->view(), u"error"_s);
    EXPECT_EQ(play->startError().message(), u"Games are closed now: class hours."_s);
}

TEST_F(BrainBreakPlayTest, TheRoundWaitsForItsPicturesOneAtATimeEachForALimitedTime)
{
    // Four images are named, but two are to be fetched: the file address is left out and the
    // second iron picture is a repeat. The backslashes are JSON escapes for plain slashes and
    // disappear in parsing.
    const QString layout = uR"json({"items":[{"cards":[{"image":"\/media\/games\/iron.png"},
        {"image":"file:\/\/\/etc\/passwd"},{"image":"\/media\/games\/iron.png"},
        {"image":"http:\/\/cdn.example.com\/zn.png"}]}]})json"_s;
    answer(bbStart, bbRound(u"p1"_s, u"ODD_ONE_OUT"_s, true, layout));
    const auto play = playScreen(u"ODD_ONE_OUT"_s);
    // A path without a host is resolved against the backend's address, while a full http address
    // is kept as it stands.
    const QUrl iron(server.baseUrl() + u"/media/games/iron.png"_s);
    const QUrl zinc(u"http://cdn.example.com/zn.png"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !play->picture().isEmpty(); }));
    EXPECT_EQ(play->picture(), iron);
    EXPECT_EQ(play->view(), u"loading"_s);

    // Zinc is still waiting its turn, so reporting it settled must change nothing.
    play->pictureSettled(zinc);
    EXPECT_EQ(play->picture(), iron) << "only the picture being fetched moves the round on";
    play->pictureSettled(iron);
    EXPECT_EQ(play->picture(), zinc);
    EXPECT_EQ(play->pictures(), (QList<QUrl>{iron, zinc}));

    // A picture that never comes holds the round back for a while only.
    clock.advance(BrainBreakPlayController::pictureWait - std::chrono::milliseconds(1));
    EXPECT_EQ(play->view(), u"loading"_s);
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(play->view(), u"player"_s);
    // Once the round begins, no picture is left as the one being fetched.
    EXPECT_TRUE(play->picture().isEmpty());
}

TEST_F(BrainBreakPlayTest, TheEventsGoOnceTheRoundEndsAndTheServersVerdictShows)
{
    answer(bbStart, bbRound(u"p1"_s, u"SCHULTE"_s, true));
    QueryOf<std::optional<BrainBreak>> &state = data.brainBreak();
    // The first load must be over before the requests are counted, or it could pass for the
    // refresh expected after the verdict.
    ASSERT_TRUE(qvtest::eventually([&] { return !state.loading(); }));
    const int statesAsked = bbAsked(bbMyBreak);
    const auto play = playScreen(u"SCHULTE"_s, u"set a&b"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return play->view() == u"player"_s; }));

    // Dropping the connection makes the first send fail, so the player's score and the retry can
    // both be checked.
    answers.insert(bbFinish, Answer::close());
    play->finish({GameEvent{1200, 3, std::nullopt}, GameEvent{1500, 4, 2}}, 135);
    // The end view opens at once with the player's own 135, before the server has said anything.
    EXPECT_EQ(play->view(), u"end"_s);
    EXPECT_TRUE(play->sending());
    EXPECT_EQ(play->score(), 135);
    ASSERT_TRUE(qvtest::eventually([&] { return !play->sending(); }));
    EXPECT_TRUE(play->sendFailed());
    EXPECT_FALSE(play->judged());
    EXPECT_EQ(play->score(), 135) << "the player's own score stays";

    answer(bbFinish,
        QJsonObject{{u"playId"_s, u"p1"_s}, {u"score"_s, 120}, {u"valid"_s, false},
            {u"reason"_s, u"too fast"_s}, {u"best"_s, 700}, {u"newBest"_s, false}});
    // Sends the same round again without another finish(), and clears the failure as soon as it
    // starts.
    play->send();
    EXPECT_FALSE(play->sendFailed());
    ASSERT_TRUE(qvtest::eventually([&] { return play->judged(); }));
    // The server's 120 replaces the player's 135, even though the play is judged not valid.
    EXPECT_EQ(play->score(), 120);
    EXPECT_TRUE(play->hasBest());
    EXPECT_EQ(play->best(), 700);
    EXPECT_FALSE(play->newBest());
    EXPECT_EQ(play->notCountedReason(), u"too fast"_s);
    // The qualifier is needed because the local list has the same name as the function and hides
    // it.
    const QList<FixtureServer::Request> sent = this->sent(bbFinish);
    ASSERT_FALSE(sent.isEmpty());
    // The last request is the retry, so this also shows that the events survived the failed send.
    // An event without `b` is written with an explicit null, not with the key left out.
    const QJsonObject variables = sent.last().json().value(u"variables"_s).toObject();
    EXPECT_EQ(variables.value(u"playId"_s).toString(), u"p1"_s);
    EXPECT_EQ(variables.value(u"events"_s).toArray(),
        (QJsonArray{QJsonObject{{u"t"_s, 1200}, {u"a"_s, 3}, {u"b"_s, QJsonValue()}},
            QJsonObject{{u"t"_s, 1500}, {u"a"_s, 4}, {u"b"_s, 2}}}));
    // The refresh of the state is a separate request that may arrive after the verdict, hence the
    // wait.
    ASSERT_TRUE(qvtest::eventually([&] { return bbAsked(bbMyBreak) > statesAsked; }))
        << "plays left and best scores follow the verdict";

    const qsizetype pages = router.pages().size();
    play->playAgain();
    EXPECT_EQ(router.pages().size(), pages) << "the page gives way rather than piling up";
    // The space and the ampersand in the set's id are escaped; a bare ampersand would end the
    // value and start another parameter.
    EXPECT_EQ(router.location(), u"/brain-break/play?game=SCHULTE&level=EASY&set=set%20a%26b"_s);
}

TEST_F(BrainBreakPlayTest, TheDisplayStaysAwakeWhileThePageLives)
{
    // An unscored round is enough here, as the display is held for the page and not for the
    // scoring.
    answer(bbStart, bbRound(u"p1"_s, u"BREATHING"_s, false));
    auto play = playScreen(u"BREATHING"_s);
    EXPECT_TRUE(awake.held());
    // Destroying the controller is what releases the display; no separate call is made.
    play.reset();
    EXPECT_FALSE(awake.held());
}
