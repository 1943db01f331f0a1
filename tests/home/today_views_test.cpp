/*
 * Drives the home screen end to end: canned backend answers go in, the app is started with one or
 * two sign-ins, and the tests tap items by object name and read back texts, visibility and the
 * router's location. The answers have to be in place before the app starts, because the lists are
 * asked for from then on. Data arrives asynchronously, so a test first waits for an item to appear
 * and then checks the rest. Several tests leave a page or switch the language and come back, since
 * later steps depend on being on home and in English.
 */
#include "home_fixture.h"

#include "data/data_providers.h"
#include "desktop/desk_sidebar_controller.h"
#include "desktop/desk_sidebar_state.h"
#include "features/home/today_controller.h"
#include "session/session_controller.h"
#include "ui/record_list_model.h"
#include "usage/study_log_controller.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>

using namespace qv;
using namespace Qt::StringLiterals;
using qvtest::course;
using qvtest::isoIn;

namespace {

// The token ties a sign-in to its backend answers, since byToken holds the answers that differ for
// one coaching. The names may be empty, which one test uses to check what stands in for them.
SignIn signInAt(const QString &code, const QString &name, const QString &token, const QString &student)
{
    SignIn result = qvtest::signIn(code, token);
    result.coachingName = name;
    result.name = student;
    result.phone = u"+919876543210"_s;
    return result;
}

// The course title and subject are the same for each item, so items differ by id, title and
// poster. Without a poster argument the item has no picture at all, which is not the same as a
// picture that fails to load.
RecentItem recent(const QString &id, const QString &title, const QString &courseId, const QString &kind,
    std::optional<QString> poster = std::nullopt)
{
    RecentItem item;
    item.id = id;
    item.title = title;
    item.kind = kind;
    item.courseId = courseId;
    item.courseTitle = u"Physics for JEE"_s;
    item.subject = u"Physics"_s;
    item.progress = 0.4;
    item.poster = std::move(poster);
    return item;
}

// A small PNG picture.
QByteArray pngPicture()
{
    QImage picture(64, 36, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before it is encoded.
    picture.fill(QColor(0x6A, 0x5A, 0xCD));
    QBuffer bytes;
    // The buffer owns its byte array and has to be open for writing before the image can be saved
    // into it.
    bytes.open(QIODevice::WriteOnly);
    picture.save(&bytes, "PNG");
    return bytes.data();
}

// Every item named `name` in the visual tree under `item`.
void itemsNamed(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    // Walks childItems, the visual children, because items made by a view need not be QObject
    // children of what shows them. Collecting every match matters where a repeated delegate gives
    // several items the same name.
    if (item->objectName() == name)
        found.append(item);
    for (QQuickItem *child : item->childItems())
        itemsNamed(child, name, found);
}

} // namespace

// Fixture with one day of data for two coachings. A test that needs other data replaces single
// answers before it starts the app.
class TodayViewsTest : public HomeViewsTest
{
protected:
    TodayViewsTest()
    {
        answer(u"Quorvel_tutorMyCourses"_s,
            QJsonArray{course(u"phy"_s, u"Physics for JEE"_s, u"Physics"_s),
                course(u"chem"_s, u"Organic Chemistry"_s, u"Chemistry"_s)});
        // One test for each state: in progress, open and closing in 3 hours, and opening in 2
        // days. The first feeds the focus card, the other two the list of rows.
        answer(u"Quorvel_tutorMyTests"_s,
            QJsonArray{QJsonObject{{u"testId"_s, u"t-started"_s}, {u"title"_s, u"Kinematics drill"_s},
                           {u"inProgressAttemptId"_s, u"a1"_s}, {u"canStart"_s, true}},
                QJsonObject{{u"testId"_s, u"t-open"_s}, {u"title"_s, u"Weekly test 4"_s},
                    {u"canStart"_s, true}, {u"windowEndAt"_s, isoIn(3 * 3600)}, {u"timeLimitMinutes"_s, 20}},
                QJsonObject{{u"testId"_s, u"t-later"_s}, {u"title"_s, u"Mock paper"_s},
                    {u"windowStartAt"_s, isoIn(2 * 86400)}}});
        // The first class went on air 10 minutes ago and names a single course. The second starts
        // tomorrow, has no stage and gives a list of courses, so both ways of building the course
        // part of the line are covered.
        answer(u"Quorvel_tutorMyLiveClasses"_s,
            QJsonArray{QJsonObject{{u"materialId"_s, u"live-1"_s}, {u"title"_s, u"Rotational motion"_s},
                           {u"courseTitle"_s, u"Physics for JEE"_s}, {u"stage"_s, u"LIVE"_s},
                           {u"startsAt"_s, isoIn(-600)}},
                QJsonObject{{u"materialId"_s, u"live-2"_s}, {u"title"_s, u"Alcohols"_s},
                    {u"courseTitles"_s, QJsonArray{u"Organic Chemistry"_s, u"Crash course"_s}},
                    {u"startsAt"_s, isoIn(86400)}}});
        answer(u"Quorvel_tutorMyAccount"_s,
            QJsonObject{{u"overdue"_s, 4500},
                {u"instalments"_s,
                    QJsonArray{QJsonObject{{u"id"_s, u"i1"_s}, {u"courseTitle"_s, u"Physics for JEE"_s},
                        {u"dueDate"_s, u"2025-01-10"_s}, {u"amount"_s, 4500}, {u"status"_s, u"DUE"_s}}}}});
        answer(u"Quorvel_tutorMyConsents"_s, QJsonArray());
        answer(u"Quorvel_tutorMyChatSettings"_s, QJsonObject{{u"available"_s, true}});
        // The 3 unread messages are what makes the chats badge appear.
        answer(u"Quorvel_tutorMyChats"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"c1"_s}, {u"kind"_s, u"DIRECT"_s}, {u"unread"_s, 3}}});
        // The second coaching has a course of its own and nothing else.
        byToken[u"token-b"_s].insert(u"Quorvel_tutorMyCourses"_s,
            Answer::data(
                {{u"Quorvel_tutorMyCourses"_s, QJsonArray{course(u"bio"_s, u"Botany"_s, u"Biology"_s)}}}));
        // Empty lists under this token override the shared answers, which would otherwise show the
        // first coaching's tests and classes after a switch.
        byToken[u"token-b"_s].insert(
            u"Quorvel_tutorMyTests"_s, Answer::data({{u"Quorvel_tutorMyTests"_s, QJsonArray()}}));
        byToken[u"token-b"_s].insert(
            u"Quorvel_tutorMyLiveClasses"_s, Answer::data({{u"Quorvel_tutorMyLiveClasses"_s, QJsonArray()}}));
    }

    void startBoth(QSize size = {1280, 800}, bool desktop = true)
    {
        // The first sign-in is the one home opens with. Both have the same student, so after a
        // switch it is the coaching's name that tells them apart.
        start({signInAt(u"ABC123"_s, u"Sunrise Academy"_s, u"token-a"_s, u"Asha Verma"_s),
                  signInAt(u"XY9"_s, u"Zenith Classes"_s, u"token-b"_s, u"Asha Verma"_s)},
            u"/"_s, size, desktop);
        // Waits until the study log has taken the item, so the recent item exists before a test
        // looks for it or opens further ones.
        qvtest::awaitTask(
            app->services().studyLog().opened(recent(u"m1"_s, u"Vectors"_s, u"phy"_s, u"VIDEO"_s)));
    }
    TodayController *today() const
    {
        QQuickItem *tab = find(u"todayTab"_s);
        // Null when the tab is not on screen, so a caller has to check before using it.
        return tab ? tab->property("controller").value<TodayController *>() : nullptr;
    }
    // Every picture in English and Hindi.
    void pictures(const QString &name)
    {
        // Without the variable nothing is done, not even the language switch. With it the language
        // ends at English again, as the English texts checked after a call require.
        if (qEnvironmentVariableIsEmpty("QV_SCREENSHOT_DIR"))
            return;
        screenshot(name + u"-en"_s);
        setLanguage(u"hi"_s);
        screenshot(name + u"-hi"_s);
        setLanguage(u"en"_s);
    }
};

TEST_F(TodayViewsTest, TodayShowsTheActiveCoachingsDay)
{
    // The Today tab of the regular layout (the desktop layout has its own pane).
    startBoth({1280, 800}, false);
    // The course and the focus card come from separate answers, so both are waited for before any
    // text is read.
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"course-phy"_s) && shown(u"focus-card"_s); }));
    EXPECT_EQ(text(u"focus-title"_s), u"Kinematics drill"_s);
    EXPECT_EQ(text(u"focus-line"_s), u"Your answers are saved — carry on"_s);
    // The test closing in 3 hours is open now and listed; the later one
    // after it.
    ASSERT_TRUE(
        qvtest::eventually([&] { return shown(u"test-row-t-open"_s) && shown(u"test-row-t-later"_s); }));
    // The test in progress is already on the focus card and must not be listed a second time.
    EXPECT_FALSE(find(u"test-row-t-started"_s));
    // They are the Tests tab's rows: when each closes or opens, and only a
    // test open now reacts to a tap.
    EXPECT_TRUE(text(u"status-t-open"_s).startsWith(u"Closes in "_s))
        << text(u"status-t-open"_s).toStdString();
    EXPECT_TRUE(text(u"status-t-later"_s).startsWith(u"Opens in "_s))
        << text(u"status-t-later"_s).toStdString();
    EXPECT_TRUE(find(u"test-row-t-open"_s)->property("tappable").toBool());
    EXPECT_FALSE(find(u"test-row-t-later"_s)->property("tappable").toBool());
    // Only the fixed part of each line is compared: the start for the class on air, the end for
    // the one tomorrow, whose beginning depends on the time of the run.
    EXPECT_TRUE(text(u"live-line-live-1"_s).startsWith(u"● LIVE · Physics for JEE"_s));
    EXPECT_TRUE(text(u"live-line-live-2"_s).endsWith(u" · Organic Chemistry · Crash course"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"fee-strip"_s); }));
    EXPECT_EQ(text(u"fee-title"_s), u"₹4,500 overdue"_s);
    EXPECT_EQ(text(u"coaching-chip"_s), u"Sunrise Academy"_s);
    EXPECT_TRUE(shown(u"coaching-chip-expand"_s));
    // The greeting uses the first name, Asha out of Asha Verma; what comes before the comma is
    // left open.
    EXPECT_TRUE(text(u"greeting"_s).endsWith(u", Asha"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"home-chats-badge"_s); }));
    EXPECT_TRUE(shown(u"recent-m1"_s));
    EXPECT_TRUE(shown(u"today-side"_s));
    pictures(u"today-1280"_s);
    view->resize(1920, 1080);
    pictures(u"today-1920"_s);

    // Hindi texts are made anew when the language switches.
    setLanguage(u"hi"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return text(u"fee-title"_s) == u"₹4,500 बकाया"_s; }));
    EXPECT_EQ(text(u"focus-line"_s), u"आपके उत्तर सेव हैं — आगे बढ़ें"_s);
    EXPECT_TRUE(text(u"status-t-later"_s).endsWith(u" में खुलेगा"_s));
    setLanguage(u"en"_s);

    // What the cards open. The test row comes last: the attempt page it
    // opens asks before it is left.
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/"_s); }));
    // Each visit follows the same round: tap, wait for the route, pop, then wait until home is
    // ready again. A tap during the page change could land on the page that is leaving.
    tap(u"live-card-live-1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/live/live-1"_s; }));
    app->router()->pop();
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/"_s); }));
    tap(u"recent-m1"_s);
    // The route carries the course the item was opened from, taken from its courseId.
    ASSERT_TRUE(
        qvtest::eventually([&] { return app->router()->location() == u"/material/m1?course=phy"_s; }));
    app->router()->pop();
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/"_s); }));
    // A test not started yet is asked about first; put off, nothing opens.
    tap(u"test-row-t-open"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"confirm-start"_s); }));
    pictures(u"today-start-sheet"_s);
    // Escape closes the sheet without an answer, and the location shows that no attempt was opened
    // behind it.
    QTest::keyClick(view.get(), Qt::Key_Escape);
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"confirm-start"_s); }));
    EXPECT_EQ(app->router()->location(), u"/"_s);
    tap(u"test-row-t-open"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"confirm-start"_s); }));
    // The open sheet follows a change of language.
    EXPECT_EQ(today()->asked().testId, u"t-open"_s);
    setLanguage(u"hi"_s);
    // The rule is read straight after the switch, without waiting, so the controller has to give
    // its text in the new language at once. The 20 comes from timeLimitMinutes of the test.
    EXPECT_EQ(today()->asked().timerRule, u"टाइमर 20 मिनट चलेगा, ऐप छोड़ने पर भी।"_s);
    setLanguage(u"en"_s);
    EXPECT_EQ(today()->asked().timerRule, u"The timer runs for 20 minutes, even if you leave the app."_s);
    tap(u"confirm-start"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/test/t-open"_s; }));
}

// Runs the same taps through both layouts. The asks field says whether the start sheet must come
// between the tap and the route.
TEST_F(TodayViewsTest, EveryTestOfTodayOpensAsOnTheTestsTab)
{
    // A test in progress resumes at once; any other is asked about on the
    // start sheet first, in either layout.
    const struct
    {
        const char *what;
        bool desktop;
        QString tapped;
        bool asks;
        QString route;
    } cases[] = {
        {"the focus card of a test in progress", false, u"focus-card"_s, false, u"/test/t-started"_s},
        {"a row coming up", false, u"test-row-t-open"_s, true, u"/test/t-open"_s},
        {"the pane's row of a test in progress", true, u"today-todo-0-t-started"_s, false,
            u"/test/t-started"_s},
        {"the pane's row of a test closing soon", true, u"today-todo-1-t-open"_s, true, u"/test/t-open"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts again for each case, since the case before it ended on an attempt page and may
        // have used the other layout.
        startBoth({1280, 800}, c.desktop);
        ASSERT_TRUE(qvtest::eventually([&] { return shown(c.tapped) && pageReady(u"/"_s); }));
        // The pane's rows come as its sources answer, each made at the top of
        // its column until the column next lays them out: a tap before then
        // lands on whichever row lies over the others.
        if (c.desktop) {
            // Rising y positions show that the column has placed its rows. The pointers are tested
            // first because a row is missing until its source has answered.
            ASSERT_TRUE(qvtest::eventually([&] {
                QQuickItem *started = find(u"today-todo-0-t-started"_s);
                QQuickItem *open = find(u"today-todo-1-t-open"_s);
                QQuickItem *fee = find(u"today-todo-4-"_s);
                return started && open && fee && started->y() < open->y() && open->y() < fee->y();
            }));
        }
        tap(c.tapped);
        if (c.asks) {
            ASSERT_TRUE(qvtest::eventually([&] { return shown(u"confirm-start"_s); }));
            // While the sheet is open the route must still be home; it changes on confirming.
            EXPECT_EQ(app->router()->location(), u"/"_s);
            if (c.desktop)
                pictures(u"desk-today-start-sheet"_s);
            tap(u"confirm-start"_s);
        } else {
            EXPECT_FALSE(shown(u"confirm-start"_s));
        }
        ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == c.route; }));
    }
}

// Covers three outcomes at once: a picture that loads, one that the server answers with 404, and
// an item that has none.
TEST_F(TodayViewsTest, TheContinueCardShowsEachItemsPictureOrKeepsItsPlaceholder)
{
    files.insert(u"/posters/vectors.png"_s,
        Answer::raw(
            200, pngPicture(), {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("image/png")}}));
    files.insert(u"/posters/gone.png"_s, Answer::raw(404, {}));
    startBoth({1280, 800}, true);
    // Newest first: a picture that fails, one that loads, and the item
    // without a picture that `startBoth` opened.
    StudyLogController &log = app->services().studyLog();
    // Each call is awaited before the next, so the log receives the items in this order and m3
    // ends up the newest.
    qvtest::awaitTask(log.opened(recent(
        u"m2"_s, u"Projectiles"_s, u"phy"_s, u"VIDEO"_s, server.baseUrl() + u"/posters/vectors.png"_s)));
    qvtest::awaitTask(log.opened(recent(
        u"m3"_s, u"Circular motion"_s, u"phy"_s, u"VIDEO"_s, server.baseUrl() + u"/posters/gone.png"_s)));
    // Looks the items up afresh on each call, as the list may rebuild its delegates while answers
    // arrive. They are keyed by the path of their source, so an item without a picture is found
    // under the empty string.
    const auto posters = [&] {
        QList<QQuickItem *> found;
        itemsNamed(view->contentItem(), u"continue-poster"_s, found);
        QHash<QString, QQuickItem *> bySource;
        for (QQuickItem *poster : found)
            bySource.insert(poster->property("source").toUrl().path(), poster);
        return bySource;
    };
    // Waiting for the error state matters: a picture still loading would be invisible too, and the
    // check below would pass for the wrong reason. contains comes before value, which gives a null
    // pointer for a missing key.
    ASSERT_TRUE(qvtest::eventually([&] {
        const QHash<QString, QQuickItem *> shownNow = posters();
        return shownNow.contains(u"/posters/vectors.png"_s)
            && shownNow.value(u"/posters/vectors.png"_s)->isVisible()
            && shownNow.contains(u"/posters/gone.png"_s)
            && shownNow.value(u"/posters/gone.png"_s)->property("status").toInt() == 3; // Image.Error
    }));
    const QHash<QString, QQuickItem *> cells = posters();
    EXPECT_FALSE(cells.value(u"/posters/gone.png"_s)->isVisible());
    // The item without a picture keeps the placeholder.
    ASSERT_TRUE(cells.contains(QString()));
    EXPECT_FALSE(cells.value(QString())->isVisible());
    pictures(u"desk-today-continue"_s);
}

TEST_F(TodayViewsTest, FailuresAndEmptyListsShowInTheirSections)
{
    // Put in before the start, these replace the fixture's answers: an error for the tests and
    // empty data for the rest. The two must look different, an error line in one section and an
    // empty note in the other.
    answers.insert(u"Quorvel_tutorMyTests"_s, Answer::graphqlError(u"Tests are resting"_s));
    answer(u"Quorvel_tutorMyCourses"_s, QJsonArray());
    answer(u"Quorvel_tutorMyLiveClasses"_s, QJsonArray());
    answer(u"Quorvel_tutorMyAccount"_s, QJsonObject());
    start({signInAt(u"ABC123"_s, QString(), u"token-a"_s, QString())}, u"/"_s, {1280, 800}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"tests-error"_s) && shown(u"courses-empty"_s); }));
    // The card may be absent or merely hidden; either is accepted.
    EXPECT_FALSE(find(u"focus-card"_s) && shown(u"focus-card"_s));
    EXPECT_FALSE(shown(u"fee-strip"_s));
    EXPECT_FALSE(shown(u"live-card-live-1"_s));
    // One coaching: no expand glyph; its code stands in for a missing name.
    EXPECT_EQ(text(u"coaching-chip"_s), u"ABC123"_s);
    EXPECT_FALSE(shown(u"coaching-chip-expand"_s));
    pictures(u"today-empty"_s);

    // A pull refreshes the lists and ends once tests and courses answered.
    answer(u"Quorvel_tutorMyTests"_s, QJsonArray());
    answer(u"Quorvel_tutorMyCourses"_s, QJsonArray{course(u"phy"_s, u"Physics"_s, u"Physics"_s)});
    // The counts are taken before the pull, so what is compared later is the increase and not the
    // requests made at the start.
    const int accountAsks = asked.value(u"Quorvel_tutorMyAccount"_s);
    const int shortsAsks = asked.value(u"Quorvel_tutorMyShorts"_s);
    TodayController *controller = today();
    ASSERT_TRUE(controller);
    // Created before the pull so that it catches both changes, to refreshing and back.
    QSignalSpy refreshing(controller, &TodayController::refreshingChanged);
    // A pull on the list, shorter than the window, past the threshold.
    QQuickItem *list = find(u"todayList"_s);
    ASSERT_TRUE(list);
    // The press point lies in the middle of the list, 200 below its top, and is turned into scene
    // coordinates because mouse events are sent to the window.
    const QPoint from = list->mapToScene(QPointF(list->width() / 2, 200)).toPoint();
    QTest::mousePress(view.get(), Qt::LeftButton, {}, from);
    // Moves down in 20 steps of 12, 240 in total, with 16 ms between them, so that the list sees a
    // drag and not one jump. The button stays down until the indicator has been checked.
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(view.get(), from + QPoint(0, step * 12), 16);
    ASSERT_TRUE(shown(u"pullRefreshIndicator"_s));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, from + QPoint(0, 240), 16);
    ASSERT_TRUE(qvtest::eventually([&] { return refreshing.size() >= 1; }));
    EXPECT_TRUE(controller->refreshing());
    ASSERT_TRUE(qvtest::eventually([&] { return !controller->refreshing(); }));
    // Exactly two changes, on and off: a refresh that flickered between the separate answers would
    // give more.
    EXPECT_EQ(refreshing.size(), 2);
    EXPECT_GT(asked.value(u"Quorvel_tutorMyAccount"_s), accountAsks);
    // The strip's shorts are asked again with the rest.
    EXPECT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorMyShorts"_s) > shortsAsks; }));
    // Values nobody uses are not asked for.
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyCertificates"_s), 0);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"course-phy"_s) && !shown(u"tests-error"_s); }));
}

TEST_F(TodayViewsTest, ThePickerSwitchesTheCoachingAndEverythingFollows)
{
    startBoth();
    // The page and the sidebar show the courses separately, so each is waited for, here and again
    // after the switch.
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"course-phy"_s) && shown(u"nav-course-row-phy"_s); }));
    // The first sidebar opens the first course's tree; "Continue lesson"
    // leads to its newest recent item.
    EXPECT_TRUE(shown(u"nav-course-phy"_s));
    EXPECT_TRUE(shown(u"nav-course-continue-phy"_s));
    EXPECT_FALSE(shown(u"nav-course-chem"_s));

    tap(u"coaching-chip"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"coaching-XY9"_s); }));
    // Both rows have a child called coaching-check, so it is looked up inside its own row.
    EXPECT_TRUE(find(u"coaching-ABC123"_s)->findChild<QQuickItem *>(u"coaching-check"_s)->isVisible());
    EXPECT_FALSE(find(u"coaching-XY9"_s)->findChild<QQuickItem *>(u"coaching-check"_s)->isVisible());
    pictures(u"coaching-picker"_s);
    tap(u"coaching-XY9"_s);
    // Once the new course shows in both places, the old one must be gone from both, not just
    // hidden.
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"course-bio"_s) && shown(u"nav-course-row-bio"_s); }));
    EXPECT_FALSE(find(u"course-phy"_s));
    EXPECT_FALSE(find(u"nav-course-row-phy"_s));
    EXPECT_EQ(text(u"coaching-chip"_s), u"Zenith Classes"_s);
    EXPECT_EQ(text(u"sidebar-coaching"_s), u"Zenith Classes"_s);
    EXPECT_EQ(scope->activeSignIn()->coachingCode, u"XY9"_s);

    // "Add another coaching" opens the sign-in screen over home to add one.
    // The picker is let finish closing first: on a loaded machine the next
    // open came while it was still closing, and it stayed shut.
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"coaching-XY9"_s); }));
    tap(u"coaching-chip"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"coachings-add"_s); }));
    tap(u"coachings-add"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"loginScreen"_s); }));
    // The same login screen serves a first sign-in, so the adding flag tells the two uses apart.
    // That the router can pop shows home is still underneath.
    EXPECT_TRUE(find(u"loginScreen"_s)->property("adding").toBool());
    EXPECT_TRUE(app->router()->canPop());
}

TEST_F(TodayViewsTest, TheSidebarFollowsThePagesAndCollapsesEverywhere)
{
    startBoth();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"nav-course-row-chem"_s); }));
    EXPECT_EQ(find(u"nav-0"_s)->property("selected").toBool(), true);

    // Opening a page of another course moves the sidebar's open tree to that course and closes the
    // first one.
    app->router()->push(u"/course/chem/tests"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/course/chem/tests"_s); }));
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"nav-course-tests-chem"_s); }));
    EXPECT_TRUE(find(u"nav-course-tests-chem"_s)->property("selected").toBool());
    EXPECT_FALSE(shown(u"nav-course-phy"_s));
    EXPECT_EQ(app->services().deskSidebar().openCourse(), u"chem"_s);

    // Collapsing on one page keeps every sidebar a rail.
    tap(u"desk-collapse"_s);
    // The collapsed flag and the open course live in a state shared through the services, not in
    // one sidebar. That is why both are still the same after the pop below.
    ASSERT_TRUE(app->services().deskSidebar().collapsed());
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"nav-course-row-chem"_s); }));
    pictures(u"sidebar-collapsed"_s);
    app->router()->pop();
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/"_s); }));
    EXPECT_FALSE(shown(u"nav-course-row-chem"_s));
    EXPECT_EQ(app->services().deskSidebar().openCourse(), u"chem"_s);
    // Expands the sidebar again before the next part.
    tap(u"desk-collapse"_s);

    // From a routed page a section opens home on that tab.
    app->router()->push(u"/fees"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/fees"_s); }));
    tap(u"nav-1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/?tab=1"_s; }));
    // A single page left means the section replaced the fees page instead of being pushed on top
    // of it.
    EXPECT_EQ(app->router()->pages().size(), 1);
}

TEST_F(TodayViewsTest, SigningOutWithTheBackendUnreachableReturnsToWelcome)
{
    // The connection is closed without a reply. Signing out locally must not depend on the
    // backend, or the student would stay signed in while offline.
    answers.insert(u"Quorvel_tutorSignOut"_s, Answer::close());
    start({signInAt(u"ABC123"_s, u"Sunrise Academy"_s, u"token-a"_s, u"Asha Verma"_s)});
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"desk-me-menu"_s); }));
    EXPECT_EQ(text(u"sidebar-student"_s), u"Asha Verma"_s);
    // Of the ten digits the first two and the last three are shown: 98765 43210 becomes
    // 98XXXXX210.
    EXPECT_EQ(text(u"sidebar-phone"_s), u"+91 98XXXXX210"_s);
    tap(u"desk-me-menu"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"desk-menu-signout"_s); }));
    tap(u"desk-menu-signout"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"confirm-yes"_s); }));
    pictures(u"sign-out-confirm"_s);
    tap(u"confirm-yes"_s);
    // This was the only sign-in, so nothing is left to show on home and the app goes to the
    // welcome page.
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/welcome"_s; }));
    EXPECT_FALSE(scope->activeSignIn());
    EXPECT_GE(sent(u"Quorvel_tutorSignOut"_s).size(), 1);
}

TEST_F(TodayViewsTest, SigningOutWaitsForTheBackendAtMostItsLimit)
{
    answers.insert(u"Quorvel_tutorSignOut"_s, Answer::stall());
    start({signInAt(u"ABC123"_s, u"Sunrise Academy"_s, u"token-a"_s, u"Asha"_s),
        signInAt(u"XY9"_s, u"Zenith Classes"_s, u"token-b"_s, u"Asha"_s)});
    DeskSidebarController sidebar;
    // Uses a controller of its own, wired to the app's services, so that the limit can be 200 ms.
    // The backend never replies here, and the limit alone lets the sign-out end.
    sidebar.use({.data = &app->services().data(),
        .studyLog = &app->services().studyLog(),
        .sessions = &scope->sessions(),
        .router = app->router(),
        .state = &app->services().deskSidebar(),
        .api = [this] { return scope->studyApi(); },
        .signOutLimit = std::chrono::milliseconds(200)});
    // The spy is attached before signOut, so the signal cannot be missed. Its 3000 ms leave a slow
    // machine ample room beyond the limit.
    QSignalSpy done(&sidebar, &DeskSidebarController::signedOut);
    sidebar.signOut();
    ASSERT_TRUE(done.wait(3000));
    // The call went out (on a busy machine it may reach the backend only
    // after the limit) and is not repeated.
    ASSERT_TRUE(qvtest::eventually([&] { return !sent(u"Quorvel_tutorSignOut"_s).isEmpty(); }));
    EXPECT_EQ(sent(u"Quorvel_tutorSignOut"_s).size(), 1);
    // Another coaching is left: it becomes the active one and home stays.
    EXPECT_EQ(scope->activeSignIn()->coachingCode, u"XY9"_s);
    EXPECT_EQ(app->router()->location(), u"/"_s);
}

// Resizes one running app from 360 to 1100 wide, so the switch between the two layouts is tested
// and not just each start.
TEST_F(TodayViewsTest, TheNarrowAndWideLayoutsOutsideTheDesktopLayout)
{
    startBoth({360, 780}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"homeFloatingBar"_s) && shown(u"courses-strip"_s); }));
    EXPECT_FALSE(find(u"deskSidebar"_s));
    pictures(u"today-narrow-360"_s);
    view->resize(1100, 800);
    // The side navigation takes the place of the floating bar, and the courses change from a strip
    // to a flow.
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"homeSideNav"_s) && shown(u"courses-flow"_s); }));
    EXPECT_FALSE(shown(u"homeFloatingBar"_s));
    pictures(u"today-wide-1100"_s);
    tap(u"nav-4"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"home-tab-4"_s); }));
}
