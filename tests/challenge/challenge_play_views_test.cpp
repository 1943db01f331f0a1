// The challenge play's views offscreen, over a play against a loopback
// backend: the board's question, options and verdict, and the result view's
// ended form.
#include "../live_test/manual_live_clock.h"
#include "../ui/quick_scene.h"
#include "../video/fake_video_engine.h"
#include "api/graphql_client.h"
#include "api/study_api.h"
#include "config.h"
#include "features/challenge/challenge_play_controller.h"
#include "features/challenge/challenge_play_media.h"

#include "eventually.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include <QJsonArray>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A play as the backend would send it. The question's id follows the index, so index 1 carries q1,
// and the item names looked up below depend on that.
QJsonObject viewsPlay(qint64 index, bool finished = false)
{
    QJsonArray options;
    for (const QString &id : {u"a"_s, u"b"_s, u"c"_s, u"d"_s})
        options.append(QJsonObject{{u"id"_s, id}, {u"text"_s, u"Option "_s + id}});
    QJsonObject play{{u"playId"_s, u"play-1"_s}, {u"dropId"_s, u"drop-1"_s}, {u"challengeId"_s, u"chl-1"_s},
        {u"challengeName"_s, u"Physics sprint"_s}, {u"total"_s, 3}, {u"index"_s, index}, {u"score"_s, 120},
        {u"correctCount"_s, 1}, {u"streak"_s, 2}, {u"finished"_s, finished}, {u"secondsLeft"_s, 12.5}};
    // A finished play is sent without a question, so the controller has to cope with the field
    // being absent.
    if (!finished)
        play.insert(u"question"_s,
            QJsonObject{{u"id"_s, u"q"_s + QString::number(index)}, {u"text"_s, u"Which has no unit?"_s},
                {u"options"_s, options}, {u"seconds"_s, 20}});
    return play;
}

// Holds one controller playing against canned replies. The backend is a base class and so exists
// before config reads its address; config, network, api and play are then built in the order
// declared, each needing the ones before it. Being last, play is destroyed first, while its clock
// and api are still there. Keep that order when adding members.
class ChallengeViewsTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    // Both replies are registered before use() is called, because the play may ask for its start
    // from then on. The wait lets each test begin with a question on screen. EXPECT_TRUE is used
    // because the ASSERT macros return from the function, which a constructor does not allow.
    ChallengeViewsTest()
    {
        answer(u"Quorvel_tutorStartChallenge"_s, viewsPlay(1));
        QJsonObject ended = viewsPlay(3, true);
        ended.insert(u"summary"_s,
            QJsonObject{{u"score"_s, 120}, {u"correctCount"_s, 1}, {u"total"_s, 3}, {u"bestStreak"_s, 2},
                {u"endedEarly"_s, true}, {u"rank"_s, 3}, {u"previousRank"_s, 7}});
        answer(u"Quorvel_tutorAbandonChallenge"_s, ended);
        play.setDropId(u"drop-1"_s);
        play.use({.api = [this] { return api; }, .clock = &clock, .resolve = {}});
        EXPECT_TRUE(
            qvtest::eventually([&] { return play.stage() == ChallengePlayController::Stage::Question; }));
    }

    // Wraps the named view in an item that takes the controller as a required property, so it has
    // to be handed over when the scene is created. The binding says root.play because a bare play
    // inside the view would refer to the view's own property.
    std::unique_ptr<QQuickView> show(const QByteArray &view)
    {
        return qvtest::showScene("import QtQuick\nimport Quorvel\nItem {\n"
                                 "    id: root\n"
                                 "    required property ChallengePlayController play\n    "
                + view + " {\n        anchors.fill: parent\n        play: root.play\n    }\n}\n",
            {420, 760}, {{u"play"_s, QVariant::fromValue(&play)}});
    }

    // A missing item gives a text of its own, so a failed check tells an absent item from one
    // whose text is empty.
    QString textOf(QQuickView &view, const QString &name) const
    {
        QQuickItem *item = qvtest::findItem(view.rootObject(), name);
        return item ? item->property("text").toString() : u"<none>"_s;
    }

    qvtest::ManualLiveClock clock;
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network));
    ChallengePlayController play;
};

} // namespace

TEST_F(ChallengeViewsTest, TheBoardShowsTheQuestionItsOptionsAndTheVerdict)
{
    const auto view = show("ChallengePlayBoard");
    EXPECT_EQ(textOf(*view, u"challenge-question-label"_s), u"Question 2 of 3"_s);
    EXPECT_EQ(textOf(*view, u"challenge-q-q1"_s), u"Which has no unit?"_s);
    // 12.5 s are left and the manual clock stands still, so the seconds round up to 13.
    EXPECT_EQ(textOf(*view, u"challenge-timer-text"_s), u"13"_s);
    QQuickItem *fourth = qvtest::findItem(view->rootObject(), u"challenge-option-d"_s);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->property("letter").toString(), u"D"_s);
    EXPECT_TRUE(qvtest::findItem(view->rootObject(), u"challenge-streak"_s)->isVisible()) << "a streak of 2";
    // The verdict item does not exist at all before an answer, unlike the streak, which is found
    // later and is merely hidden.
    EXPECT_FALSE(qvtest::findItem(view->rootObject(), u"challenge-verdict"_s));

    // Registered before the tap that asks for it. The right option is a and the tap goes to b, so
    // one reply shows both a wrong and a right tile. It also carries the play at index 2, yet the
    // board must stay on the verdict of q1 first.
    answer(u"Quorvel_tutorAnswerChallenge"_s,
        QJsonObject{{u"questionId"_s, u"q1"_s}, {u"correct"_s, false}, {u"timedOut"_s, false},
            {u"correctOptionId"_s, u"a"_s}, {u"points"_s, 0}, {u"speedBonus"_s, 0}, {u"multiplier"_s, 1},
            {u"streak"_s, 0}, {u"play"_s, viewsPlay(2)}});
    QQuickItem *second = qvtest::findItem(view->rootObject(), u"challenge-option-b"_s);
    ASSERT_TRUE(second);
    // Raises the option's signal directly, so the check does not depend on where the tile lies in
    // the window.
    QMetaObject::invokeMethod(second, "tapped");
    // Two waits: the first for the reply to change the stage, the second for the view to show the
    // headline that follows from it.
    ASSERT_TRUE(qvtest::eventually([&] { return play.stage() == ChallengePlayController::Stage::Reveal; }));
    ASSERT_TRUE(
        qvtest::eventually([&] { return textOf(*view, u"challenge-verdict-headline"_s) == u"Not quite"_s; }));
    EXPECT_EQ(textOf(*view, u"challenge-timer-text"_s), u"✗"_s);
    // The options are looked up again rather than read through the earlier pointer, so the check
    // holds even if the reveal rebuilt its items.
    EXPECT_EQ(qvtest::findItem(view->rootObject(), u"challenge-option-b"_s)->property("look").toInt(),
        int(ChallengePlayController::TileState::Wrong));
    EXPECT_EQ(qvtest::findItem(view->rootObject(), u"challenge-option-a"_s)->property("look").toInt(),
        int(ChallengePlayController::TileState::Right));
    // The reply's own streak is 0 while the play nested in it still says 2; the flame has to be
    // hidden during this reveal.
    EXPECT_FALSE(qvtest::findItem(view->rootObject(), u"challenge-streak"_s)->isVisible());
}

TEST_F(ChallengeViewsTest, TheResultOfAPlayLeftEarlySaysItEnded)
{
    // The play is ended before the scene is built, so the result view is created with the outcome
    // already in place.
    play.leave();
    ASSERT_TRUE(qvtest::eventually([&] { return play.stage() == ChallengePlayController::Stage::Done; }));
    const auto view = show("ChallengePlayDone");
    EXPECT_EQ(textOf(*view, u"challenge-done-title"_s), u"Challenge ended"_s);
    // There is a summary, but it holds no game score or weight, so the line falls back to counting
    // right answers.
    EXPECT_EQ(textOf(*view, u"challenge-result"_s), u"1 of 3 right"_s);
    QQuickItem *rank = qvtest::findItem(view->rootObject(), u"challenge-rank"_s);
    ASSERT_TRUE(rank);
    EXPECT_TRUE(rank->isVisible());
    EXPECT_EQ(play.rankLine(), u"Your rank: #3"_s);
    // From rank 7 to rank 3 is four places up.
    EXPECT_EQ(textOf(*view, u"challenge-rank-move"_s), u"↑4"_s);
    EXPECT_FALSE(qvtest::findItem(view->rootObject(), u"challenge-next"_s)->isVisible())
        << "no list, no next drop";
    EXPECT_TRUE(qvtest::findItem(view->rootObject(), u"challenge-see-leaderboard"_s)->isVisible());
}

// Each video question plays its own video once it is ready; a tap pauses it,
// and another tap plays it again from the start.
TEST(ChallengeMediaTest, EachVideoPlaysOnItsOwnAndATapReplaysIt)
{
    // Declared before the controller, so the record of engines outlives the object that uses them.
    qvtest::FakeEngines engines;
    ChallengePlayMediaController media;
    media.use({.makeEngine = engines.factory()});
    EXPECT_TRUE(engines.made.isEmpty()) << "no address, no player";

    media.setUrl(QUrl(u"http://127.0.0.1:9/media/lessons/q1/master.m3u8"_s));
    ASSERT_EQ(engines.made.size(), 1);
    ASSERT_TRUE(qvtest::eventually([&] { return media.playing(); }));
    EXPECT_TRUE(media.ready());
    // A guarded pointer, because the controller may delete this engine when the address changes.
    // The later check accepts either a null pointer or an engine marked as abandoned.
    QPointer<qvtest::FakeVideoEngine> first = engines.made.at(0);
    EXPECT_EQ(first->plays, 1);

    // Pausing takes effect within the call and is checked at once; starting again has to be waited
    // for.
    media.tap();
    EXPECT_FALSE(media.playing());
    EXPECT_EQ(first->pauses, 1);
    media.tap();
    ASSERT_TRUE(qvtest::eventually([&] { return media.playing(); }));
    // The list holds exactly one seek, to 0. It belongs to the replay, so the first start did not
    // seek.
    EXPECT_EQ(first->seeks, QList<MediaTime>{MediaTime{0}});

    media.setUrl(QUrl(u"http://127.0.0.1:9/media/lessons/q2/master.m3u8"_s));
    // A new address gets a new engine instead of reusing the first, and that one starts without a
    // tap.
    ASSERT_EQ(engines.made.size(), 2);
    EXPECT_TRUE(!first || first->abandoned()) << "the first video is let go";
    EXPECT_EQ(engines.made.at(1)->address.path(), u"/media/lessons/q2/master.m3u8"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return media.playing(); }));
    EXPECT_EQ(engines.made.at(1)->plays, 1);
}
