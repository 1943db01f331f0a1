// The tests tab's banner of live tests running now, in both layouts of the
// app's window against a loopback backend. The backend has no live-test hub,
// so a join gets as far as naming its session.
#include "../home/home_fixture.h"

#include "data/data_providers.h"
#include "features/exams/tests_tab_controller.h"
#include "live_test/live_test_controller.h"

#include <QAccessible>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

QJsonObject invite(const QString &sessionId, const QString &title, int questions, int seconds)
{
    return {{u"sessionId"_s, sessionId}, {u"title"_s, title}, {u"status"_s, u"RUNNING"_s},
        {u"questionCount"_s, questions}, {u"secondsPerQuestion"_s, seconds},
        {u"materialId"_s, QJsonValue::Null}};
}

} // namespace

class LiveNowTestsViewTest : public HomeViewsTest
{
protected:
    LiveNowTestsViewTest()
    {
        for (const char *field :
            {"Quorvel_tutorMyCourses", "Quorvel_tutorMyConsents", "Quorvel_tutorMyLiveClasses",
                "Quorvel_tutorMyChats", "Quorvel_tutorMyTests", "Quorvel_tutorMyAttempts"})
            answer(QString::fromLatin1(field), QJsonArray());
        answer(u"Quorvel_tutorMyChatSettings"_s, QJsonObject{{u"available"_s, false}});
    }

    LiveTestController &liveTest() { return app->services().liveTest(); }
    // The sessions the controller was asked to join, in order.
    QStringList joinsAfter(const std::function<void()> &act)
    {
        QStringList joined;
        const auto watching = QObject::connect(&liveTest(), &LiveTestController::changed, [&] {
            const QString id = liveTest().sessionId();
            if (liveTest().joining() && (joined.isEmpty() || joined.last() != id))
                joined.append(id);
        });
        act();
        qvtest::eventually([&] { return !liveTest().joining(); });
        QObject::disconnect(watching);
        return joined;
    }
};

TEST_F(LiveNowTestsViewTest, EachRunningTestHasACardThatJoinsItsOwnSession)
{
    const QString longTitle
        = u"Live quiz: friction on inclined planes, with pulleys, springs and a very long name"_s;
    answer(u"Quorvel_tutorMyLiveTestNow"_s,
        QJsonArray{invite(u"s-1"_s, longTitle, 5, 30), invite(u"s-2"_s, u"Newton's laws"_s, 3, 20)});
    const struct
    {
        const char *layout;
        bool desktop;
        QSize size;
        // Whether the long title is cut there.
        bool cut;
    } layouts[] = {{"narrow", false, {420, 800}, true}, {"desktop", true, {1280, 800}, false}};
    for (const auto &layout : layouts) {
        SCOPED_TRACE(layout.layout);
        start({qvtest::signIn(u"DEMO"_s, u"tok"_s)}, u"/?tab=2"_s, layout.size, layout.desktop);
        ASSERT_TRUE(qvtest::eventually([&] { return shown(u"live-now-s-1"_s) && shown(u"live-now-s-2"_s); }));
        // The app offers the first running test at once; put off, it stays in
        // the banner.
        ASSERT_TRUE(qvtest::eventually([&] { return liveTest().hasInvite(); }));
        liveTest().dismissInvite();
        // In the list's order, one above the other.
        const auto topOf = [&](const QString &name) { return find(name)->mapToScene({0, 0}).y(); };
        EXPECT_TRUE(qvtest::eventually([&] { return topOf(u"live-now-s-1"_s) < topOf(u"live-now-s-2"_s); }))
            << topOf(u"live-now-s-1"_s) << " " << topOf(u"live-now-s-2"_s);
        // The title keeps to one line, cut short.
        QQuickItem *title = find(u"live-now-title-s-1"_s);
        EXPECT_EQ(title->property("lineCount").toInt(), 1);
        EXPECT_EQ(title->property("truncated").toBool(), layout.cut);
        screenshot(u"live-now-"_s + QString::fromLatin1(layout.layout));

        // The card and its Join button open the card's own session.
        EXPECT_EQ(joinsAfter([&] { tap(u"live-now-join-s-2"_s); }), QStringList{u"s-2"_s});
        EXPECT_EQ(joinsAfter([&] { tap(u"live-now-s-1"_s); }), QStringList{u"s-1"_s});
    }
}

TEST_F(LiveNowTestsViewTest, NoneOrAFailedListTakesNoRoom)
{
    const struct
    {
        const char *name;
        Answer answer;
    } cases[] = {{"none", Answer::data(QJsonObject{{u"Quorvel_tutorMyLiveTestNow"_s, QJsonArray()}})},
        {"failed", Answer::graphqlError(u"no live tests"_s)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        answers.insert(u"Quorvel_tutorMyLiveTestNow"_s, c.answer);
        start({qvtest::signIn(u"DEMO"_s, u"tok"_s)}, u"/?tab=2"_s, {420, 800}, false);
        ASSERT_TRUE(qvtest::eventually([&] { return shown(u"tests-groups"_s); }));
        ASSERT_TRUE(qvtest::eventually([&] { return !app->services().data().myLiveTestNow().loading(); }));
        QQuickItem *banner = qvtest::findItem(view->contentItem(), u"live-now-tests"_s);
        ASSERT_TRUE(banner);
        EXPECT_FALSE(banner->isVisible());
        EXPECT_EQ(banner->height(), 0);
    }
}

TEST_F(LiveNowTestsViewTest, TheTabsRefreshAsksForTheRunningTestsAgain)
{
    answer(u"Quorvel_tutorMyLiveTestNow"_s, QJsonArray());
    start({qvtest::signIn(u"DEMO"_s, u"tok"_s)}, u"/?tab=2"_s, {420, 800}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"tests-groups"_s); }));
    ASSERT_TRUE(qvtest::eventually([&] { return !app->services().data().myLiveTestNow().loading(); }));
    EXPECT_FALSE(shown(u"live-now-s-9"_s));

    answer(u"Quorvel_tutorMyLiveTestNow"_s, QJsonArray{invite(u"s-9"_s, u"Started just now"_s, 4, 15)});
    find(u"testsTab"_s)->property("controller").value<TestsTabController *>()->refresh();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"live-now-s-9"_s); }));
    // The facts follow the language.
    const auto facts = [&] {
        return QAccessible::queryAccessibleInterface(find(u"live-now-s-9"_s))->text(QAccessible::Description);
    };
    EXPECT_EQ(facts(), u"4 questions · 15 seconds each"_s);
    setLanguage(u"hi"_s);
    EXPECT_EQ(facts(), u"4 प्रश्न · हर एक के लिए 15 सेकंड"_s);
}
