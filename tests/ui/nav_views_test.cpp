/*
 * Loads the two navigation bars into windows with showScene and checks them from outside: by
 * clicks and mouse moves, by properties read off items found by object name, and through the
 * accessibility interfaces. Both bars get the same five entries, pasted as QML text into the root
 * item, which also collects the tapped indexes. What the bars have in common runs once for each
 * bar as a parameterized test. What differs, a tile that fades over time or a row that lights up,
 * has its own test that steps the animation clock by hand.
 */
#include "animation_clock.h"
#include "quick_scene.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

// Five entries as the home screen has them, Me with a badge.
constexpr const char *kEntries = R"(
    property list<NavItem> entries: [
        NavItem { icon: "today_outlined"; selectedIcon: "today_rounded"; label: "Today" },
        NavItem { icon: "school_outlined"; selectedIcon: "school_rounded"; label: "Courses" },
        NavItem { icon: "quiz_outlined"; selectedIcon: "quiz_rounded"; label: "A very long name for the tests tab" },
        NavItem { icon: "explore_outlined"; selectedIcon: "explore_rounded"; label: "Learn" },
        NavItem { icon: "person_outline"; selectedIcon: "person_rounded"; label: "Me"; badge: 12 }
    ]
    property var taps: []
)";

// Clicks the middle of `item`. The event goes to the window, not to the item, so the centre is
// mapped to scene coordinates first and Qt Quick picks the receiver; an item covered at that point
// by another that takes clicks would not get it.
void click(QQuickView &view, QQuickItem *item)
{
    QTest::mouseClick(
        &view, Qt::LeftButton, {}, item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
}

// What a screen reader is given for `item`. Qt keeps the interface in its own cache, so callers
// must not delete it.
QAccessibleInterface *accessible(QQuickItem *item)
{
    return QAccessible::queryAccessibleInterface(item);
}

// The parameter is the QML of one bar. It must set the object name "bar" and append each selected
// index to `parent.taps`, since the test finds and checks the bar through those two.
class NavBars : public ::testing::TestWithParam<const char *>
{ };

TEST_P(NavBars, TapsSayTheIndexAndTheBarsShowTheGivenSelection)
{
    // The bar is pasted into the same Item as the entries, so `parent.entries` and `parent.taps`
    // in the parameter resolve to that item.
    const QByteArray qml
        = "import QtQuick\nimport Quorvel\nItem {\n" + QByteArray(kEntries) + QByteArray(GetParam()) + "\n}";
    auto view = showScene(qml, {800, 600});
    QQuickItem *root = view->rootObject();
    QQuickItem *bar = findItem(root, u"bar"_s);
    ASSERT_TRUE(bar);

    // Tapping the selected entry says its own index too; the bar keeps no
    // selection of its own.
    for (const int i : {1, 1, 4})
        click(*view, findItem(bar, u"nav-"_s + QString::number(i)));
    EXPECT_EQ(root->property("taps").toList(), (QVariantList{1, 1, 4}));

    // The badge shows 12 as "9+"; no badge shows nothing.
    EXPECT_TRUE(isShown(findItem(bar, u"nav-badge-4"_s)));
    EXPECT_EQ(
        findItem(findItem(bar, u"nav-badge-4"_s), u"countBadgeText"_s)->property("text").toString(), u"9+"_s);
    EXPECT_FALSE(isShown(findItem(bar, u"nav-badge-0"_s)));

    // Screen readers hear each entry as a button with its label and whether
    // it is the selected one.
    bar->setProperty("index", 3);
    QAccessibleInterface *learn = accessible(findItem(bar, u"nav-3"_s));
    ASSERT_TRUE(learn);
    EXPECT_EQ(learn->role(), QAccessible::Button);
    EXPECT_EQ(learn->text(QAccessible::Name), u"Learn"_s);
    EXPECT_TRUE(learn->state().selected);
    EXPECT_FALSE(accessible(findItem(bar, u"nav-1"_s))->state().selected);
}

INSTANTIATE_TEST_SUITE_P(KitViews, NavBars,
    ::testing::Values(
        R"(FloatingNavBar { objectName: "bar"; y: 500; width: 400; items: parent.entries; index: 1
                            onSelect: (i) => parent.taps = parent.taps.concat([i]) })",
        R"(SideNav { objectName: "bar"; height: 600; items: parent.entries; index: 1; title: "Lumenpad - Quorvel"
                     onSelect: (i) => parent.taps = parent.taps.concat([i]) })"),
    [](const ::testing::TestParamInfo<const char *> &info) {
        // Goes by the order of the values above, so reordering them means changing this too. Test
        // names must be unique, and a third bar would clash with "SideNav".
        return std::string(info.index == 0 ? "FloatingNavBar" : "SideNav");
    });

TEST(KitViews, FloatingBarSwapsGlyphsAndMovesTheTileOverItsTime)
{
    ManualAnimationDriver driver;
    // Installed before the scene is built, so that the bar's animations take their time from this
    // driver and advance only in play().
    driver.install();
    const QByteArray qml = "import QtQuick\nimport Quorvel\nItem {\n" + QByteArray(kEntries) + R"(
        FloatingNavBar { objectName: "bar"; width: 360; items: parent.entries; index: 0 }
    })";
    auto view = showScene(qml, {360, 100});
    QQuickItem *bar = findItem(view->rootObject(), u"bar"_s);
    EXPECT_EQ(findItem(bar, u"nav-icon-0"_s)->property("name").toString(), u"today_rounded"_s);
    EXPECT_EQ(findItem(bar, u"nav-icon-1"_s)->property("name").toString(), u"school_outlined"_s);
    QQuickItem *oldTile = findItem(bar, u"nav-tile-0"_s);
    QQuickItem *newTile = findItem(bar, u"nav-tile-1"_s);
    EXPECT_EQ(oldTile->opacity(), 1);
    EXPECT_EQ(newTile->opacity(), 0);

    bar->setProperty("index", 1);
    // Stops part way, where the new tile is neither hidden nor full. The next 200 ms bring the
    // total to 360 ms, by which the change must be over.
    driver.play(160);
    EXPECT_GT(newTile->opacity(), 0);
    EXPECT_LT(newTile->opacity(), 1);
    EXPECT_LT(oldTile->opacity(), 1);
    driver.play(200);
    EXPECT_EQ(newTile->opacity(), 1);
    EXPECT_EQ(oldTile->opacity(), 0);
    EXPECT_EQ(findItem(bar, u"nav-icon-1"_s)->property("name").toString(), u"school_rounded"_s);

    // A long label stays on one line, cut with an ellipsis.
    QQuickItem *longLabel = findItem(bar, u"nav-label-2"_s);
    EXPECT_TRUE(longLabel->property("truncated").toBool());
    EXPECT_EQ(longLabel->property("lineCount").toInt(), 1);
    driver.uninstall();
}

TEST(KitViews, SideNavRowsLightUpUnderTheMouseAndTheTitleLendsItsLetter)
{
    ManualAnimationDriver driver;
    driver.install();
    const QByteArray qml = "import QtQuick\nimport Quorvel\nItem {\n" + QByteArray(kEntries) + R"(
        SideNav { objectName: "bar"; height: 600; items: parent.entries; index: 0; title: "Lumenpad - Quorvel" }
    })";
    auto view = showScene(qml, {400, 600});
    QQuickItem *bar = findItem(view->rootObject(), u"bar"_s);
    // The scene sets only a height, so 236 is the width the bar gives itself.
    EXPECT_EQ(bar->width(), 236);
    EXPECT_EQ(findItem(bar, u"side-nav-initial"_s)->property("text").toString(), u"L"_s);
    EXPECT_FALSE(isShown(findItem(bar, u"side-nav-logo"_s)));

    QQuickItem *row = findItem(bar, u"nav-3"_s);
    QQuickItem *hover = findItem(row, u"nav-hover-3"_s);
    EXPECT_EQ(hover->opacity(), 0);
    QTest::mouseMove(view.get(), row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
    driver.play(200);
    EXPECT_TRUE(row->property("hovered").toBool());
    EXPECT_EQ(hover->opacity(), 1);
    // x = 350 is past the bar's width of 236, so the pointer leaves the row without landing on
    // another one.
    QTest::mouseMove(view.get(), QPoint(350, 590));
    driver.play(200);
    EXPECT_FALSE(row->property("hovered").toBool());
    EXPECT_EQ(hover->opacity(), 0);
    driver.uninstall();
}

} // namespace
