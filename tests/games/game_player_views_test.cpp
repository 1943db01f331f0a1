// The game player offscreen in a window, on the app's clock moved by hand:
// the count-in, a Schulte board played through its cells, the score pill,
// and a round that cannot be played left through its button.
#include "../app/app_window.h"
#include "../home/home_fixture.h"
#include "../live_test/manual_live_clock.h"
#include "accessibility_check.h"
#include "features/games/game_player_controller.h"
#include "quick_scene.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"

#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs the real app scope and QML engine around a scene that holds just a GamePlayer. Tests set a
// round with play(), move time through the clock, then look items up by object name and click them
// with real mouse events.
class GamePlayerViewsTest : public ::testing::Test
{
protected:
    GamePlayerViewsTest()
    {
        qvtest::themeOnce();
        AppScope::Overrides overrides
            = qvtest::appOverrides(store, sessionStore, Sessions{}, u"http://127.0.0.1:9"_s);
        // The clock has to be in the overrides before the scope is made from them, or the player
        // would not follow the time moved by hand.
        overrides.liveTestClock = &clock;
        scope = std::make_unique<AppScope>(std::move(overrides));
        app = std::make_unique<StudentApp>(*scope);
        // The import path and the app are put on the engine before the component is compiled,
        // because the scene text imports Quorvel.
        view.engine()->addImportPath(u"qrc:/qt/qml"_s);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        app->attach(*view.engine());
        QQmlComponent component(view.engine());
        component.setData(
            "import QtQuick\nimport Quorvel\n"
            "Rectangle { color: \"#1d1b4b\"\n"
            "  GamePlayer { objectName: \"player\"; anchors.fill: parent; title: \"Schulte Grid\" }\n"
            "}\n",
            QUrl(u"qrc:/game-views/Scene.qml"_s));
        QObject *object = component.create();
        // Fatal assertions cannot be used in a constructor, so a scene that fails to load is
        // reported here with its errors and the constructor goes on.
        EXPECT_TRUE(object) << component.errorString().toStdString();
        view.setContent(component.url(), &component, object);
        view.resize(600, 800);
        view.show();
        // Mouse events and layout need a window that is really up, so the tests wait for it to be
        // exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        player = qvtest::findItem(view.rootObject(), u"player"_s);
    }

    // Sets a scored round of 60 seconds, so each test starts in the count-in and must advance 2400
    // ms before its board can be used. Events are processed so the scene has taken the round in
    // when this returns.
    void play(GameKind kind, const QString &layout)
    {
        GameRound round;
        round.playId = u"play-1"_s;
        round.game = kind;
        round.seconds = 60;
        round.scored = true;
        round.round = layout;
        player->setProperty("round", QVariant::fromValue(GameRoundItem(round)));
        QCoreApplication::processEvents();
    }
    // What a screen reader would miss on the board shown.
    void expectReadable()
    {
        // Layout is brought up to date first, so the check does not judge items by old sizes.
        qvtest::layOutNow(view);
        EXPECT_EQ(qvtest::accessibilityProblems(view), QStringList());
    }
    QQuickItem *find(const QString &name) const { return qvtest::findShownItem(view.contentItem(), name); }
    bool shown(const QString &name) const { return qvtest::isShown(find(name)); }
    QString text(const QString &name) const
    {
        QQuickItem *item = find(name);
        // An item that is not found gives an empty text, so a comparison fails with a message
        // instead of crashing.
        return item ? item->property("text").toString() : QString();
    }
    // Clicks the centre of the item as a user would, through the window, so an item covering it
    // would take the click. The fatal assertion leaves just this helper; the calling test goes on.
    void click(const QString &name)
    {
        // The centre is computed from the item's place and size, which may be out of date after a
        // board change until layout has run.
        qvtest::layOutNow(view);
        QQuickItem *item = find(name);
        ASSERT_TRUE(qvtest::isShown(item)) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the view with its QML goes first, then the app
    // and the scope, and last the stores and the clock that the scope was given. Moving the view
    // up would leave its items alive after what they use.
    qvtest::ManualLiveClock clock;
    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    QQuickView view;
    QQuickItem *player = nullptr;
};

TEST_F(GamePlayerViewsTest, CountsInThenPlaysSchulteThroughItsCells)
{
    play(GameKind::Schulte, u"{\"size\": 2, \"cells\": [3, 1, 4, 2]}"_s);
    EXPECT_TRUE(shown(u"game-countdown"_s));
    EXPECT_EQ(text(u"game-countdown"_s), u"3"_s);
    EXPECT_TRUE(shown(u"game-score"_s));
    EXPECT_TRUE(shown(u"game-clock"_s));
    EXPECT_FALSE(shown(u"schulte-cell-1"_s));
    // The first of three 800 ms steps; the 1600 ms below complete the 2400 ms of the count-in.
    clock.advance(800ms);
    EXPECT_EQ(text(u"game-countdown"_s), u"2"_s);
    clock.advance(1600ms);
    EXPECT_FALSE(shown(u"game-countdown"_s));
    ASSERT_TRUE(shown(u"schulte-cell-1"_s));
    EXPECT_EQ(text(u"schulte-next"_s), u"Find 1"_s);

    expectReadable();
    click(u"schulte-cell-1"_s);
    EXPECT_EQ(text(u"schulte-next"_s), u"Find 2"_s);
    // The grid must fill the space it has: two columns in a window 600 wide leave room for cells
    // well over 100.
    const double side = find(u"schulte-cell-1"_s)->width();
    EXPECT_GT(side, 100);

    auto *controller = player->property("controller").value<GamePlayerController *>();
    ASSERT_TRUE(controller);
    // A spy records from the moment it is made, so it has to exist before the last cell is
    // clicked.
    QSignalSpy done(controller, &GamePlayerController::done);
    for (const QString &cell : {u"schulte-cell-2"_s, u"schulte-cell-3"_s, u"schulte-cell-4"_s}) {
        clock.advance(200ms);
        click(cell);
    }
    // Exactly the delay between completing the board and handing over.
    clock.advance(450ms);
    ASSERT_EQ(done.size(), 1);
    // The first cell was clicked before the loop, so three more clicks make four events.
    EXPECT_EQ(done[0][0].value<GameEventList>().count(), 4);
}

TEST_F(GamePlayerViewsTest, AnOddOneOutPickShowsItsAnswerThenTheNextItem)
{
    play(GameKind::OddOneOut,
        u"{\"items\": [{\"cards\": [{\"text\": \"Mercury\"}, {\"text\": \"Moon\"}], \"odd\": 1,"
        " \"oddGroup\": \"Not a planet\"}, {\"cards\": [{\"icon\": 1}, {\"icon\": 8}], \"odd\": 0}]}"_s);
    clock.advance(2400ms);
    ASSERT_TRUE(shown(u"odd-item-0"_s));
    expectReadable();
    // Card 1 is the odd one, so this is a right pick; its group name shows while the answer is up.
    click(u"odd-option-1"_s);
    const QStringList during = qvtest::visibleTexts(view.contentItem());
    EXPECT_TRUE(during.contains(u"Not a planet"_s)) << during.join(u" | "_s).toStdString();
    // The answer stays for 280 ms: at 279 ms the first item is still there, and one more
    // millisecond brings the second.
    clock.advance(279ms);
    EXPECT_TRUE(shown(u"odd-item-0"_s));
    clock.advance(1ms);
    EXPECT_FALSE(shown(u"odd-item-0"_s));
    EXPECT_TRUE(shown(u"odd-item-1"_s));
}

TEST_F(GamePlayerViewsTest, QuickMathTakesTypedKeysAndTheMinusKey)
{
    play(GameKind::QuickMath,
        u"{\"problems\": [{\"a\": 2, \"op\": \"-\", \"b\": 5, \"answer\": -3},"
        " {\"a\": 4, \"op\": \"+\", \"b\": 6, \"answer\": 10}]}"_s);
    clock.advance(2400ms);
    ASSERT_TRUE(shown(u"math-minus"_s));
    expectReadable();
    // Key events go to the focused item, so the player must have focus before anything is typed.
    player->forceActiveFocus();
    QTest::keyClick(&view, Qt::Key_Minus);
    // There is no confirm key: 2 - 5 is -3, and the answer counts as soon as the minus and the 3
    // are in.
    QTest::keyClick(&view, Qt::Key_3);
    auto *controller = player->property("controller").value<GamePlayerController *>();
    EXPECT_EQ(controller->shownScore(), 10);
    // Gives the solved problem time to make way for the next one, so the digits below count for 4
    // + 6.
    clock.advance(300ms);
    click(u"math-key-1"_s);
    click(u"math-key-0"_s);
    // The second right answer adds 12 to the first one's 10.
    EXPECT_EQ(controller->shownScore(), 22);
}

TEST_F(GamePlayerViewsTest, MemoryCardsTurnWhenTapped)
{
    play(GameKind::MemoryMatch,
        u"{\"cols\": 2, \"cards\": [{\"pair\": 0}, {\"pair\": 0, \"side\": 1}],"
        " \"pairs\": [{\"a\": {\"text\": \"H2O\"}, \"b\": {\"text\": \"Water\"}}]}"_s);
    clock.advance(2400ms);
    ASSERT_TRUE(shown(u"memory-card-1"_s));
    expectReadable();
    click(u"memory-card-0"_s);
    EXPECT_TRUE(find(u"memory-card-0"_s)->property("up").toBool());
    // The tap turns its own card alone, even though the other one belongs to the same pair.
    EXPECT_FALSE(find(u"memory-card-1"_s)->property("up").toBool());
    // Checked again because a card that is face up shows different content from one that is face
    // down.
    expectReadable();
}

TEST_F(GamePlayerViewsTest, ARoundThatCannotBePlayedIsLeftOnce)
{
    auto *controller = player->property("controller").value<GamePlayerController *>();
    ASSERT_TRUE(controller);
    QSignalSpy done(controller, &GamePlayerController::done);
    play(GameKind::MemoryMatch, u"{\"cols\": -2, \"cards\": [], \"pairs\": []}"_s);
    // Passes the 2400 ms a count-in would take, so a hidden one would have ended by now.
    clock.advance(3000ms);
    EXPECT_TRUE(shown(u"game-unusable"_s));
    EXPECT_FALSE(shown(u"game-countdown"_s));
    EXPECT_FALSE(shown(u"game-clock"_s));
    EXPECT_TRUE(done.isEmpty());
    click(u"game-leave"_s);
    // The helper asserts that the button is still shown, so the second click does reach it, and
    // the single hand-over is not due to the button being gone.
    click(u"game-leave"_s);
    EXPECT_EQ(done.size(), 1);
}

} // namespace
