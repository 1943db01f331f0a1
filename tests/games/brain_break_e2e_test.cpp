// Brain break in the app's window against the sample backend program: from
// the hub through the level sheet to the play screen, every sum of a
// quick-maths round answered, and the end view with the server's score and
// the new best (back on the hub one play fewer is left); and, with the games
// closed for class hours, the hub's banner and a relax game's refusal.
#include "features/games/brain_break_controller.h"
#include "features/games/brain_break_play_controller.h"
#include "providers.h"

#include "../app/sample_app_run.h"
#include "eventually.h"
#include "print_qstring.h"
#include "shown_item.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

constexpr int bbE2eLimitMs = 30'000;

template<typename Controller>
Controller *bbE2eController(QQuickView &view, const std::function<bool(Controller *)> &ready)
{
    Controller *found = nullptr;
    (void)qvtest::eventually(
        [&] {
            for (Controller *controller : view.contentItem()->findChildren<Controller *>()) {
                if (ready(controller))
                    found = controller;
            }
            return found != nullptr;
        },
        bbE2eLimitMs);
    return found;
}

// The right answer of every sum of a quick-maths round, in order.
QList<GameEvent> bbE2eAnswers(const GameRound &round)
{
    const QJsonArray problems
        = QJsonDocument::fromJson(round.round.toUtf8()).object().value(u"problems"_s).toArray();
    QList<GameEvent> events;
    for (qsizetype i = 0; i < problems.size(); ++i)
        events.append({1000 + 700 * i, i, problems.at(i).toObject().value(u"answer"_s).toInteger()});
    return events;
}

} // namespace

TEST(BrainBreakEndToEnd, AScoredRoundEndsWithTheServersScoreAndBest)
{
    qvtest::SampleAppRun run;
    StudentApp &app = *run.app;
    const std::unique_ptr<QQuickView> &view = run.view;

    // The hub: two of five played today.
    app.router()->push(u"/brain-break"_s);
    BrainBreakController *hub
        = bbE2eController<BrainBreakController>(*view, [](BrainBreakController *one) { return one->on(); });
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->playsLeftLine(), u"3 scored games left today"_s);

    // Quick maths asks for a level; "Play" takes the easy one.
    hub->tap(u"QUICK_MATH"_s);
    QQuickItem *go = nullptr;
    ASSERT_TRUE(qvtest::eventually(
        [&] { return (go = qvtest::shownItem(view->contentItem(), u"game-go"_s)) != nullptr; }));
    QMetaObject::invokeMethod(go, "clicked");
    EXPECT_EQ(app.router()->location(), u"/brain-break/play?game=QUICK_MATH&level=EASY"_s);

    BrainBreakPlayController *play = bbE2eController<BrainBreakPlayController>(
        *view, [](BrainBreakPlayController *one) { return one->view() == u"player"_s; });
    ASSERT_TRUE(play);
    ASSERT_TRUE(play->round().has_value());
    EXPECT_TRUE(play->round()->scored);
    EXPECT_FALSE(play->round()->playId.isEmpty());

    // Past the count-in, every sum answered on the keypad, as typed.
    const QList<GameEvent> answers = bbE2eAnswers(*play->round());
    ASSERT_EQ(answers.size(), 20);
    ASSERT_TRUE(qvtest::eventually(
        [&] { return qvtest::shownItem(view->contentItem(), u"math-key-0"_s) != nullptr; }, bbE2eLimitMs));
    for (const GameEvent &answer : answers) {
        for (const QChar typed : QString::number(*answer.b)) {
            QQuickItem *key = qvtest::shownItem(
                view->contentItem(), typed == u'-' ? u"math-minus"_s : u"math-key-"_s + typed);
            ASSERT_TRUE(key) << "no key " << QString(typed).toStdString();
            QMetaObject::invokeMethod(key, "press");
            QCoreApplication::processEvents();
        }
    }
    ASSERT_TRUE(qvtest::eventually([&] { return play->judged(); }, bbE2eLimitMs));
    EXPECT_EQ(play->score(), 200);
    EXPECT_TRUE(play->newBest()) << "above the earlier best of 180";
    EXPECT_EQ(play->best(), 200);
    EXPECT_TRUE(play->notCountedReason().isEmpty());
    QQuickItem *score = nullptr;
    ASSERT_TRUE(qvtest::eventually(
        [&] { return (score = qvtest::shownItem(view->contentItem(), u"game-final-score"_s)) != nullptr; }));
    EXPECT_EQ(score->property("text").toString(), u"200"_s);
    const QStringList shown = qvtest::visibleTexts(view->contentItem());
    EXPECT_TRUE(shown.contains(u"New personal best!"_s)) << shown.join(u" | "_s).toStdString();
    EXPECT_TRUE(shown.contains(u"🏅 Best 200"_s)) << shown.join(u" | "_s).toStdString();

    // Back on the hub, the play is counted.
    play->leave();
    EXPECT_EQ(app.router()->location(), u"/brain-break"_s);
    EXPECT_TRUE(qvtest::eventually(
        [&] { return hub->playsLeftLine() == u"2 scored games left today"_s; }, bbE2eLimitMs))
        << hub->playsLeftLine().toStdString();
}

TEST(BrainBreakEndToEnd, InABlackoutTheHubSaysSoAndARelaxGameShowsTheRefusal)
{
    qvtest::SampleAppRun run({.backendArguments = {u"--brain-break-closed"_s}});
    StudentApp &app = *run.app;
    const std::unique_ptr<QQuickView> &view = run.view;

    app.router()->push(u"/brain-break"_s);
    BrainBreakController *hub
        = bbE2eController<BrainBreakController>(*view, [](BrainBreakController *one) { return one->on(); });
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->blocked());
    EXPECT_TRUE(hub->closedLine().startsWith(u"Games are closed now (class hours) · Back at "_s))
        << hub->closedLine().toStdString();
    EXPECT_TRUE(qvtest::eventually(
        [&] { return qvtest::shownItem(view->contentItem(), u"brain-break-closed"_s) != nullptr; }));

    // Opened anyway (a link), breathing shows the backend's refusal.
    app.router()->push(u"/brain-break/play?game=BREATHING"_s);
    BrainBreakPlayController *play = bbE2eController<BrainBreakPlayController>(
        *view, [](BrainBreakPlayController *one) { return one->view() != u"loading"_s; });
    ASSERT_TRUE(play);
    EXPECT_EQ(play->view(), u"error"_s);
    EXPECT_EQ(play->startError().message(), u"Games are closed now: class hours."_s);
    EXPECT_TRUE(qvtest::eventually(
        [&] { return qvtest::shownItem(view->contentItem(), u"game-start-failed"_s) != nullptr; }));
}
