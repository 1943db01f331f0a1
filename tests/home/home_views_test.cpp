/*
 * Runs the home screen in an offscreen window against a loopback backend and drives it by taps,
 * routes and tab requests. The fixture's answers are set before `start()`, and a test replaces one
 * before the step that makes the app ask again. Pages, answers and frames arrive through the event
 * loop, so most checks first wait with `eventually`; tab requests are checked at once. Some checks
 * use a `HomeController` of their own to count its background work.
 */
#include "home_fixture.h"

#include "data/data_providers.h"
#include "desktop/desk_sidebar_state.h"
#include "downloads/downloads_controller.h"
#include "features/home/home_controller.h"
#include "features/home/today_controller.h"
#include "push/home_tab_requests.h"
#include "session/session_controller.h"

#include <QQmlProperty>
#include <QSignalSpy>

using namespace qv;
using namespace Qt::StringLiterals;
using qvtest::course;
using qvtest::isoIn;

namespace {

QJsonArray coursesOfA()
{
    return {course(u"phy"_s, u"Physics for JEE"_s, u"Physics"_s),
        course(u"chem"_s, u"Organic Chemistry"_s, u"Chemistry"_s)};
}

// Times are relative to the real clock, so on any day one test is in progress, one closes in three
// hours and one opens in two days.
QJsonArray sampleTests()
{
    return {
        QJsonObject{{u"testId"_s, u"t-started"_s}, {u"title"_s, u"Kinematics drill"_s},
            {u"inProgressAttemptId"_s, u"a1"_s}, {u"canStart"_s, true}, {u"windowEndAt"_s, isoIn(3 * 86400)}},
        QJsonObject{{u"testId"_s, u"t-open"_s}, {u"title"_s, u"Weekly test 4"_s}, {u"canStart"_s, true},
            {u"windowEndAt"_s, isoIn(3 * 3600)}, {u"questionCount"_s, 30}},
        QJsonObject{{u"testId"_s, u"t-later"_s}, {u"title"_s, u"Mock paper"_s}, {u"canStart"_s, false},
            {u"windowStartAt"_s, isoIn(2 * 86400)}},
    };
}

// One class began ten minutes ago and is live, the other starts a day from now.
QJsonArray sampleLive()
{
    return {
        QJsonObject{{u"materialId"_s, u"live-1"_s}, {u"title"_s, u"Rotational motion"_s},
            {u"courseTitle"_s, u"Physics for JEE"_s}, {u"stage"_s, u"LIVE"_s}, {u"startsAt"_s, isoIn(-600)}},
        QJsonObject{{u"materialId"_s, u"live-2"_s}, {u"title"_s, u"Alcohols and phenols"_s},
            {u"courseTitle"_s, u"Organic Chemistry"_s}, {u"stage"_s, u"IDLE"_s},
            {u"startsAt"_s, isoIn(86400)}}};
}

QJsonObject overdueAccount()
{
    return {{u"overdue"_s, 4500},
        {u"instalments"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"i1"_s}, {u"courseTitle"_s, u"Physics for JEE"_s},
                {u"dueDate"_s, u"2025-01-10"_s}, {u"amount"_s, 4500}, {u"paid"_s, 0},
                {u"status"_s, u"DUE"_s}}}}};
}

// Always pending; `mandatory` decides whether it can be put off, and `revision` whether an earlier
// putting off still counts.
QJsonObject consentJson(const QString &id, const QString &kind, bool mandatory, int revision)
{
    return {{u"id"_s, id}, {u"title"_s, u"Terms of study"_s}, {u"body"_s, u"Please agree to the rules."_s},
        {u"mandatory"_s, mandatory}, {u"revision"_s, revision}, {u"status"_s, u"PENDING"_s},
        {u"kind"_s, kind}};
}

} // namespace

class HomeScreenTest : public HomeViewsTest
{
protected:
    // Set here so that they are in place before any `start()`; a root field without an answer gets
    // a GraphQL error. The empty consent list keeps the gate away from tests that are not about
    // it.
    HomeScreenTest()
    {
        answerList(u"Quorvel_tutorMyCourses"_s, coursesOfA());
        answerList(u"Quorvel_tutorMyTests"_s, sampleTests());
        answerList(u"Quorvel_tutorMyLiveClasses"_s, sampleLive());
        answer(u"Quorvel_tutorMyAccount"_s, overdueAccount());
        answerList(u"Quorvel_tutorMyConsents"_s, QJsonArray());
    }

    // Null while no home screen is found, so wait for it before using the result. Looked up on
    // each call because `start()` replaces the whole app, and a kept pointer would dangle.
    HomeController *home() const
    {
        QQuickItem *screen = find(u"homeScreen"_s);
        return screen ? screen->property("controller").value<HomeController *>() : nullptr;
    }
    // Whether the tab's content was built.
    bool built(int tab) const
    {
        QQuickItem *content = find(u"home-tab-content-"_s + QString::number(tab));
        // The holder of a tab can exist with nothing in it; only a non-null `item` means its
        // content was made.
        return content && content->property("item").value<QObject *>();
    }
    // Goes by content, not visibility, so a tab that was opened and then hidden still counts. The
    // result is in ascending order.
    QList<int> builtTabs() const
    {
        QList<int> tabs;
        for (int tab = 0; tab < 5; ++tab) {
            if (built(tab))
                tabs.append(tab);
        }
        return tabs;
    }
};

TEST_F(HomeScreenTest, TheRouteTabOpensOnlyThatTab)
{
    struct Case
    {
        QString location;
        int tab;
    };
    // Each round starts a fresh app, so tabs built for one location can't leak into the next.
    // Numbers out of range go to the nearest end, and text that is no number to tab 0.
    for (const Case &c : QList<Case>{
             {u"/?tab=3"_s, 3}, {u"/?tab=9"_s, 4}, {u"/?tab=-2"_s, 0}, {u"/?tab=x"_s, 0}, {u"/"_s, 0}}) {
        start({qvtest::signIn(u"ABC123"_s, u"token-a"_s)}, c.location);
        // Waits for content too, since the screen can be there before its first tab is built.
        ASSERT_TRUE(qvtest::eventually([&] { return home() && !builtTabs().isEmpty(); }))
            << c.location.toStdString();
        EXPECT_EQ(home()->tab(), c.tab) << c.location.toStdString();
        EXPECT_EQ(builtTabs(), QList<int>{c.tab}) << c.location.toStdString();
        EXPECT_TRUE(find(u"home-tab-"_s + QString::number(c.tab))->isVisible());
        if (c.tab == 4) {
            EXPECT_TRUE(find(u"profileTab"_s));
        }
    }
}

TEST_F(HomeScreenTest, KeptTabsKeepTheirPlaceAndRequestsAlwaysSwitch)
{
    // The regular layout's Today tab (the desktop one has its own pane).
    start({qvtest::signIn(u"ABC123"_s, u"token-a"_s)}, u"/"_s, {1280, 500}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"course-phy"_s); }));
    QQuickItem *list = find(u"todayList"_s);
    ASSERT_TRUE(list);
    // Any offset other than the starting one would do; it shows later whether the list was kept or
    // built anew.
    list->setProperty("contentY", 260);

    tap(u"nav-1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return home()->tab() == 1; }));
    // Leaving Today hides it without unloading it, and only the visited tab is added.
    EXPECT_EQ(builtTabs(), (QList<int>{0, 1}));
    EXPECT_FALSE(find(u"home-tab-0"_s)->isVisible());
    tap(u"nav-0"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"home-tab-0"_s); }));
    // Reads through the pointer taken before the switch, which relies on the tab's items staying
    // alive while hidden.
    EXPECT_EQ(list->property("contentY").toDouble(), 260);
    EXPECT_EQ(builtTabs(), (QList<int>{0, 1}));

    // Two requests for Tests, with a tap on Today between them, both switch.
    HomeTabRequests &requests = app->services().homeTabs();
    requests.show(2);
    EXPECT_EQ(home()->tab(), 2);
    tap(u"nav-0"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return home()->tab() == 0; }));
    // The same number as the last request. Reacting only to a changed number would leave the
    // student on Today here.
    requests.show(2);
    EXPECT_EQ(home()->tab(), 2);
    // Requests are limited like routes: 12 ends on the last tab, 4.
    requests.show(12);
    EXPECT_EQ(home()->tab(), 4);
}

TEST_F(HomeScreenTest, TheConsentGateHoldsTheTabsUntilAnsweredOrPutOff)
{
    // Both are pending TERMS, so only `mandatory` tells them apart; the mandatory one has to come
    // up first.
    answerList(u"Quorvel_tutorMyConsents"_s,
        {consentJson(u"rules"_s, u"TERMS"_s, true, 1), consentJson(u"policy"_s, u"TERMS"_s, false, 2)});
    start({qvtest::signIn(u"ABC123"_s, u"token-a"_s)});
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"consent-gate"_s); }));
    EXPECT_EQ(text(u"consent-gate-title"_s), u"Updated terms"_s);
    EXPECT_FALSE(shown(u"consent-later"_s));
    // The tabs are not merely covered: Today's content isn't there at all while the gate holds.
    EXPECT_FALSE(find(u"todayTab"_s));
    // A request while the gate shows is where the tabs open once it goes.
    app->services().homeTabs().show(1);

    // Agreeing sends the answer and reloads the list: the mandatory consent
    // is answered, the pending policy may be put off.
    answer(u"Quorvel_tutorAnswerConsent"_s,
        QJsonObject{{u"id"_s, u"rules"_s}, {u"revision"_s, 1}, {u"status"_s, u"ACCEPTED"_s}});
    // Replaced before the tap, because agreeing makes the app load this list; with the old one the
    // mandatory consent would come straight back.
    answerList(u"Quorvel_tutorMyConsents"_s, {consentJson(u"policy"_s, u"TERMS"_s, false, 2)});
    // A policy is answered once its under-18 block has reported.
    ASSERT_TRUE(qvtest::eventually([&] { return find(u"consent-accept"_s)->isEnabled(); }));
    tap(u"consent-accept"_s);
    // The button to put off is missing for the mandatory consent, so its appearance shows that the
    // gate has moved on to the policy.
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"consent-later"_s); }));
    const QJsonObject variables
        = sent(u"Quorvel_tutorAnswerConsent"_s).value(0).json().value(u"variables").toObject();
    // The answer must name the consent that was on screen, not the policy waiting behind it.
    EXPECT_EQ(variables.value(u"consentId"_s).toString(), u"rules"_s);
    EXPECT_EQ(variables.value(u"accept"_s), QJsonValue(true));

    tap(u"consent-later"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"consent-gate"_s) && home(); }));
    // The tab asked for while the gate was up was remembered, instead of opening on tab 0.
    EXPECT_EQ(home()->tab(), 1);

    // A new revision of the policy asks again; so does every new run.
    answerList(u"Quorvel_tutorMyConsents"_s, {consentJson(u"policy"_s, u"TERMS"_s, false, 3)});
    // Revision 2 was put off, so revision 3 is not covered. The running app learns of it only by
    // loading the list again.
    app->services().data().myConsents().refresh();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"consent-later"_s); }));
}

TEST_F(HomeScreenTest, TheFirstFrameStartsTheBackgroundWorkOncePerScreen)
{
    HomeController controller;
    int offers = 0;
    int loads = 0;
    QList<QString> order;
    // The null members are not needed here: this part exercises just the two callbacks.
    controller.use({.tabRequests = nullptr,
        .data = nullptr,
        .dismissed = nullptr,
        .offerUpdate = [&](QQuickItem *) { ++offers, order.append(u"update"_s); },
        .loadDownloads = [&] { ++loads, order.append(u"downloads"_s); }});
    // Handing over the dependencies must not start any work by itself.
    EXPECT_EQ(offers + loads, 0);
    controller.firstFrameShown();
    // A repeated call does nothing, which keeps each counter at 1 and the order at update, then
    // downloads.
    controller.firstFrameShown();
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(order, (QList<QString>{u"update"_s, u"downloads"_s}));

    // In a window: after its first frame, and not again when the screen is
    // only rebuilt.
    start({qvtest::signIn(u"ABC123"_s, u"token-a"_s)});
    ASSERT_TRUE(qvtest::eventually([&] { return home(); }));
    // A separate controller, so its runs can be counted apart from those of the screen's own. Its
    // name hides the fixture's `shown()` for the rest of this test.
    HomeController shown;
    int runs = 0;
    HomeController::Dependencies work;
    work.offerUpdate = [&](QQuickItem *) { ++runs; };
    shown.use(work);
    shown.startAfterFirstFrame(find(u"homeScreen"_s));
    // A window with nothing to redraw may render no frame, so one is asked for.
    view->update();
    ASSERT_TRUE(qvtest::eventually([&] { return runs == 1; }));
    shown.startAfterFirstFrame(find(u"homeScreen"_s));
    // Set up before the update, so the frame can't slip by unseen.
    QSignalSpy frames(view.get(), &QQuickWindow::frameSwapped);
    view->update();
    ASSERT_TRUE(frames.wait(2000));
    // Lets work queued by that frame run, so a wrong second start would be counted before the
    // check.
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST_F(HomeScreenTest, TheDownloadsAreReadByTheHomeScreenNotAtTheStart)
{
    // Started on another page: nothing reads the downloads there.
    start(
        {qvtest::signIn(u"ABC123"_s, u"token-a"_s), qvtest::signIn(u"XY9"_s, u"token-b"_s)}, u"/progress"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/progress"_s); }));
    // Waits for one whole frame and its queued work; checking sooner could pass just because a
    // read had not begun yet.
    QSignalSpy frames(view.get(), &QQuickWindow::frameSwapped);
    view->update();
    ASSERT_TRUE(frames.wait(2000));
    QCoreApplication::processEvents();
    DownloadsController &downloads = app->services().downloads();
    EXPECT_FALSE(downloads.loaded());
    // Another student while no home screen has read them: still nothing.
    qvtest::awaitTask(scope->sessions().open(u"XY9"_s));
    // Switching students alone must not trigger the first read.
    EXPECT_FALSE(downloads.loaded());

    // The home screen reads them after its first frame.
    app->router()->go(u"/"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return downloads.loaded(); }));
    // Another student once they were read: theirs are read at once, as the
    // home screen that read them stays.
    qvtest::awaitTask(scope->sessions().open(u"ABC123"_s));
    // Checked without a wait: the downloads have to count as loaded by the time `open()` has
    // finished.
    EXPECT_TRUE(downloads.loaded());
}
