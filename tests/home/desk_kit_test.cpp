/*
 * Shows the desktop kit's QML views in a small scene and checks their routes, layout, clamping and
 * signals. show() wraps a test's QML in a root item that carries the fixture's router; the views
 * are then found by object name, clicked at their centre and read through their properties. The
 * router starts on "/" with one signed-in coaching, so navigation shows in its location and its
 * list of pages.
 */
#include "home_fixture.h"
#include "router.h"
#include "session/session_controller.h"
#include "session/session_store.h"
#include "ui/kit_fonts.h"

#include "../session/session_test_support.h"
#include "../ui/quick_scene.h"
#include "eventually.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The desktop kit's views in a scene of their own, with a router of their
// own (one signed-in coaching, on "/").
class DeskKitTest : public ::testing::Test
{
protected:
    DeskKitTest() : sessions(Sessions{{qvtest::signIn(u"ABC123"_s)}, {}}, &sessionStore, &store, notices)
    {
        qvtest::themeOnce();
    }

    // The body's items become children of the root, which is why they reach the router as
    // parent.router. The property is required, so it has to be among the initial values given
    // here.
    void show(const QByteArray &body, QSize size = {900, 400})
    {
        view = qvtest::showScene(
            "import QtQuick\nimport Quorvel\nItem {\n    required property Router router\n" + body + "\n}",
            size, {{u"router"_s, QVariant::fromValue(&router)}});
    }
    QQuickItem *find(const QString &name) const { return qvtest::findItem(view->rootObject(), name); }
    // ASSERT_TRUE returns from this helper alone: when the item is not found the test is marked
    // failed, but the caller's next lines still run.
    void click(const QString &name)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(item) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    // The order of these fields matters. sessionStore uses store, sessions uses both and notices,
    // and router uses sessions, so each is built after what it needs. The view comes last and is
    // destroyed first, while the router its scene refers to still exists.
    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    SignedOutNotices notices;
    SessionController sessions;
    Router router{sessions};
    std::unique_ptr<QQuickView> view;
};

} // namespace

TEST_F(DeskKitTest, BreadcrumbsOpenOnlyEarlierCrumbsWithRoutesAndBackFallsBackHome)
{
    show(R"qml(
    DeskTopBar {
        objectName: "bar"
        width: parent.width
        router: parent.router
        crumbs: [{label: "Courses", route: "/?tab=1"}, {label: "Physics"}, {label: "Tests", route: "/course/p/tests"}]
    })qml");
    ASSERT_TRUE(find(u"desk-crumb-2"_s));
    // Neither click may leave "/": crumb 1 has no route, and crumb 2 has one but is the last, the
    // page already open.
    click(u"desk-crumb-1"_s);
    click(u"desk-crumb-2"_s);
    EXPECT_EQ(router.location(), u"/"_s);
    click(u"desk-crumb-0"_s);
    EXPECT_EQ(router.location(), u"/?tab=1"_s);
    // The crumb's page was put on top of "/", which is what gives the back button something to
    // pop.
    EXPECT_EQ(router.pages().size(), 2);
    // Back pops; with one page left it goes home.
    click(u"desk-back"_s);
    EXPECT_EQ(router.pages().size(), 1);
    router.go(u"/fees"_s);
    click(u"desk-back"_s);
    EXPECT_EQ(router.location(), u"/"_s);
}

TEST_F(DeskKitTest, BreadcrumbsTakeTheRoomTheBarHasAndNeverOverlap)
{
    // The second crumb begins with an empty label, like a page whose title is still loading, and
    // the trailing item asks for 200 of the bar's 900.
    show(R"qml(
    DeskTopBar {
        objectName: "bar"
        width: parent.width
        router: parent.router
        crumbs: [{label: "Courses", route: "/?tab=1"}, {label: ""}]
        trailing: Component { Item { width: 200; height: 30 } }
    })qml");
    QQuickItem *bar = find(u"bar"_s);
    ASSERT_TRUE(bar);
    const auto crumb = [](const QString &label, const QString &route = {}) {
        return QVariantMap{{u"label"_s, label}, {u"route"_s, route}};
    };
    // Scene coordinates make crumbs and trail comparable whatever items they sit in.
    const auto sceneRect
        = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    // Looked up on every call instead of kept, as new crumbs may come with new items.
    const auto label = [&](qsizetype index) { return find(u"desk-crumb-"_s + QString::number(index)); };
    // Each of `count` crumbs after the one before it, all inside the trail,
    // once the bar has laid them out.
    const auto inOrder = [&](qsizetype count) {
        const QRectF trail = sceneRect(find(u"desk-crumbs"_s));
        double right = trail.left();
        for (qsizetype index = 0; index < count; ++index) {
            // Starting exactly where the one before ended is allowed; a crumb not built yet counts
            // as not laid out, so the caller keeps waiting.
            if (!label(index) || sceneRect(label(index)).left() < right)
                return false;
            right = sceneRect(label(index)).right();
        }
        // Half a pixel of slack for fractional text widths.
        return right <= trail.right() + 0.5;
    };
    // `cut` says which crumbs are elided.
    const auto expectTrail = [&](const QList<bool> &cut) {
        // Elision is read after the layout has settled; before that the flags could belong to the
        // previous crumbs.
        ASSERT_TRUE(qvtest::eventually([&] { return inOrder(cut.size()); }));
        for (qsizetype index = 0; index < cut.size(); ++index)
            EXPECT_EQ(label(index)->property("truncated").toBool(), cut.at(index)) << index;
    };

    // A title that arrives after the first frame takes its room then.
    bar->setProperty(
        "crumbs", QVariantList{crumb(u"Courses"_s, u"/?tab=1"_s), crumb(u"JEE Physics Foundation"_s)});
    expectTrail({false, false});
    // inOrder() would accept a crumb of width 0, so the late title's own width is checked as well.
    EXPECT_GT(find(u"desk-crumb-1"_s)->width(), 0);

    // A title longer than the bar gives way; the short parents stay whole.
    const QString title
        = u"Motion in a straight line: distance, displacement, speed and velocity "_s.repeated(3);
    bar->setProperty("crumbs",
        QVariantList{
            crumb(u"Courses"_s, u"/?tab=1"_s), crumb(u"Mechanics"_s, u"/subject/s"_s), crumb(title)});
    // The cut falls on the long last title alone, so the two parents can still be read in full.
    expectTrail({false, false, true});
}

TEST_F(DeskKitTest, RingsDotsAndBarsClampWhatTheyDraw)
{
    show(R"qml(
    Column {
        DeskRing { objectName: "full"; percent: 100 }
        DeskRing { objectName: "almost"; percent: 99 }
        DeskRing { objectName: "over"; percent: 130 }
        DeskRing { objectName: "below"; percent: -5 }
        DeskState { objectName: "sliver"; progress: 0.01 }
        DeskState { objectName: "none"; progress: 0 }
        DeskState { objectName: "done"; done: true; progress: 0.3 }
        DeskBar { objectName: "barOver"; width: 100; value: 1.4 }
        DeskBar { objectName: "barUnder"; width: 100; value: -0.2 }
    })qml");
    struct Ring
    {
        const char *name;
        double fraction;
        bool complete;
        QString text;
    };
    // The drawn fraction is held between 0 and 1 while the text keeps the number it was given: 130
    // draws a full ring but reads "130%", and -5 draws nothing but reads "-5%". 99 is not yet
    // complete; 130 is.
    for (const Ring &ring : {Ring{"full", 1, true, u"100%"_s}, Ring{"almost", 0.99, false, u"99%"_s},
             Ring{"over", 1, true, u"130%"_s}, Ring{"below", 0, false, u"-5%"_s}}) {
        QQuickItem *item = find(QString::fromLatin1(ring.name));
        ASSERT_TRUE(item) << ring.name;
        EXPECT_DOUBLE_EQ(item->property("fraction").toDouble(), ring.fraction) << ring.name;
        EXPECT_EQ(item->property("complete").toBool(), ring.complete) << ring.name;
        EXPECT_EQ(qvtest::findItem(item, u"deskRingText"_s)->property("text").toString(), ring.text)
            << ring.name;
    }
    // A progress of 0.01 is raised to 0.08 so that a start can be seen, while exactly 0 stays 0.
    EXPECT_DOUBLE_EQ(find(u"sliver"_s)->property("shown").toDouble(), 0.08);
    EXPECT_DOUBLE_EQ(find(u"none"_s)->property("shown").toDouble(), 0);
    // The done flag decides the mark, even with the progress at 0.3.
    EXPECT_TRUE(qvtest::isShown(qvtest::findItem(find(u"done"_s), u"deskStateDone"_s)));
    EXPECT_FALSE(qvtest::isShown(qvtest::findItem(find(u"sliver"_s), u"deskStateDone"_s)));
    // 1.4 of a 100 wide bar would be 140 and is held at 100; below zero the fill is hidden.
    EXPECT_EQ(qvtest::findItem(find(u"barOver"_s), u"deskBarFill"_s)->width(), 100);
    EXPECT_FALSE(qvtest::isShown(qvtest::findItem(find(u"barUnder"_s), u"deskBarFill"_s)));
}

TEST_F(DeskKitTest, CardsTabsAndFiltersReportWhatIsTapped)
{
    show(R"qml(
    Column {
        width: 600
        DeskCard {
            objectName: "bare"
            width: 300
            actionLabel: "See all"
            Text { text: "Body" }
        }
        DeskCard {
            objectName: "titled"
            width: 300
            title: "Plan"
            actionLabel: "See all"
            accent: "#6A5ACD"
            Text { text: "Body" }
        }
        DeskTabs { objectName: "tabs"; labels: ["Overview", "Tests (3)"]; selected: 1 }
        DeskFilters { objectName: "filters"; width: 600; labels: ["All", "Open", "Done"]; selected: 0 }
    })qml");
    // An action label without a title does not bring up the header.
    EXPECT_FALSE(qvtest::isShown(qvtest::findItem(find(u"bare"_s), u"deskCardHeader"_s)));
    EXPECT_TRUE(qvtest::isShown(qvtest::findItem(find(u"titled"_s), u"deskCardHeader"_s)));
    EXPECT_TRUE(qvtest::isShown(qvtest::findItem(find(u"titled"_s), u"deskCardAccent"_s)));
    EXPECT_FALSE(qvtest::isShown(qvtest::findItem(find(u"bare"_s), u"deskCardAccent"_s)));

    // These views are QML types without a C++ class here, so the signal is named by string and its
    // int argument has to match. The spy must exist before the clicks.
    QSignalSpy tabs(find(u"tabs"_s), SIGNAL(chosen(int)));
    // Tab 1 is the selected one already, and tapping it is still reported.
    click(u"desk-tab-1"_s);
    click(u"desk-tab-0"_s);
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(tabs.at(0).at(0).toInt(), 1);
    EXPECT_EQ(tabs.at(1).at(0).toInt(), 0);

    // The chips keep their order and end at the right edge.
    QSignalSpy filters(find(u"filters"_s), SIGNAL(chosen(int)));
    QQuickItem *first = find(u"desk-filter-0"_s);
    QQuickItem *last = find(u"desk-filter-2"_s);
    EXPECT_LT(first->x(), last->x());
    // 600 is the width given to the filters, so the last chip ends exactly at their right edge.
    EXPECT_DOUBLE_EQ(last->x() + last->width(), 600);
    click(u"desk-filter-0"_s);
    ASSERT_EQ(filters.size(), 1);
    EXPECT_EQ(filters.at(0).at(0).toInt(), 0);
}
