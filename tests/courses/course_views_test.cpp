/*
 * Drives the course pages in a real window against canned server answers. The fixture's
 * constructor sets one consistent set of courses, subjects, materials and plan entries; a test may
 * replace answers, then calls open(), which signs in and waits for the page. From there the tests
 * tap items or call a page's controller, and wait with qvtest::eventually, because answers, layout
 * and animations arrive later. What they check is what a user gets: visible items, texts, the
 * router's location and what a screen reader hears.
 */
#include "../home/home_fixture.h"

#include "features/courses/course_screen_controller.h"
#include "features/courses/course_timetable_controller.h"
#include "features/courses/courses_tab_controller.h"

#include "heard_texts.h"

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// extra is taken by value and filled up, so the caller's object stays as it was. The id, title and
// kind are put in last and win over the same keys in extra.
QJsonObject courseMaterial(const QString &id, const QString &kind, QJsonObject extra = {})
{
    extra.insert(u"id"_s, id);
    extra.insert(u"title"_s, u"Material "_s + id);
    extra.insert(u"kind"_s, kind);
    return extra;
}

// The percentage is passed in, not worked out from done and total, just as a server would send it.
QJsonObject progress(int done, int total, int percent)
{
    return {{u"done"_s, done}, {u"total"_s, total}, {u"percent"_s, percent}, {u"seconds"_s, 0}};
}

QJsonObject subTopic(const QString &number, bool done, const QJsonObject &material)
{
    return {{u"number"_s, number}, {u"done"_s, done}, {u"material"_s, material}};
}

// The date is passed on as written, so that entries can come with or without leading zeros.
QJsonObject planEntry(const QString &id, const QString &date, const QString &kind, QJsonObject extra = {})
{
    extra.insert(u"id"_s, id);
    extra.insert(u"date"_s, date);
    extra.insert(u"topic"_s, u"Topic "_s + id);
    extra.insert(u"kind"_s, kind);
    return extra;
}

} // namespace

// The answers set here are only defaults. A test that needs others has to replace them before
// open(), since the page asks for its data while it opens.
class CourseViewsTest : public HomeViewsTest
{
protected:
    CourseViewsTest()
    {
        const auto course = [](const QString &id, const QString &title, const QString &subject) {
            return QJsonObject{{u"id"_s, id}, {u"title"_s, title}, {u"subject"_s, subject}};
        };
        // c3's subject has a leading space, so the courses tab has to trim it to bring c1 and c3
        // under one chip.
        answer(u"Quorvel_tutorMyCourses"_s,
            QJsonArray{course(u"c1"_s, u"Physics for JEE"_s, u"Physics"_s),
                course(u"c2"_s, u"Organic Chemistry"_s, u"Chemistry"_s),
                course(u"c3"_s, u"Waves"_s, u" Physics"_s)});
        answer(u"Quorvel_tutorMyTests"_s, QJsonArray());
        answer(u"Quorvel_tutorMyConsents"_s, QJsonArray());
        answer(u"Quorvel_tutorMyAssignments"_s, QJsonArray());
        // 45 seconds and one page are edge values for the subtitles: less than a minute, and a
        // singular. The link has neither a length nor a page count.
        answer(u"Quorvel_tutorMyCourseMaterials"_s,
            QJsonObject{{u"courseId"_s, u"c1"_s}, {u"title"_s, u"Physics for JEE"_s},
                {u"chapters"_s,
                    QJsonArray{QJsonObject{{u"id"_s, u"ch1"_s},
                        {u"materials"_s,
                            QJsonArray{courseMaterial(u"m1"_s, u"VIDEO"_s, {{u"durationSeconds"_s, 45}}),
                                courseMaterial(u"m2"_s, u"PDF"_s, {{u"pageCount"_s, 1}}),
                                courseMaterial(u"m3"_s, u"LINK"_s)}}}}}});
        // One subject is finished and one not begun, so the progress filter has something to keep
        // and something to drop.
        answer(u"Quorvel_tutorMyCourse"_s,
            QJsonObject{{u"courseId"_s, u"c1"_s}, {u"title"_s, u"Physics for JEE"_s},
                {u"subjects"_s,
                    QJsonArray{QJsonObject{{u"id"_s, u"s1"_s}, {u"number"_s, u"1"_s},
                                   {u"title"_s, u"Mechanics"_s}, {u"progress"_s, progress(5, 5, 100)}},
                        QJsonObject{{u"id"_s, u"s2"_s}, {u"number"_s, u"2"_s}, {u"title"_s, u"Waves"_s},
                            {u"progress"_s, progress(0, 4, 0)}}}},
                {u"corner"_s, QJsonObject{{u"tests"_s, 2}, {u"notes"_s, 0}}}});
        // The first unit is complete and the second is not, so the page has to choose u2 by
        // itself. Its sub-topics cover the two live routes: live1 has no recording, while live2
        // has one although its stage is still LIVE.
        answer(u"Quorvel_tutorMySubject"_s,
            QJsonObject{{u"id"_s, u"s1"_s}, {u"courseId"_s, u"c1"_s},
                {u"courseTitle"_s, u"Physics for JEE"_s}, {u"number"_s, u"1"_s}, {u"title"_s, u"Mechanics"_s},
                {u"progress"_s, progress(1, 4, 25)},
                {u"units"_s,
                    QJsonArray{QJsonObject{{u"id"_s, u"u1"_s}, {u"number"_s, u"1"_s},
                                   {u"title"_s, u"Done unit"_s}, {u"progress"_s, progress(1, 1, 100)},
                                   {u"topics"_s,
                                       QJsonArray{QJsonObject{{u"id"_s, u"t1"_s}, {u"number"_s, u"1.1"_s},
                                           {u"title"_s, u"Old"_s}, {u"progress"_s, progress(1, 1, 100)},
                                           {u"subTopics"_s,
                                               QJsonArray{subTopic(
                                                   u"1"_s, true, courseMaterial(u"old"_s, u"PDF"_s))}}}}}},
                        QJsonObject{{u"id"_s, u"u2"_s}, {u"number"_s, u"2"_s}, {u"title"_s, u"Open unit"_s},
                            {u"progress"_s, progress(0, 3, 0)},
                            {u"topics"_s,
                                QJsonArray{QJsonObject{{u"id"_s, u"t2"_s}, {u"number"_s, u"2.1"_s},
                                    {u"title"_s, u"Now"_s}, {u"progress"_s, progress(0, 3, 0)},
                                    {u"subTopics"_s,
                                        QJsonArray{
                                            subTopic(u"1"_s, false, courseMaterial(u"live1"_s, u"LIVE"_s)),
                                            subTopic(u"2"_s, false,
                                                courseMaterial(u"live2"_s, u"LIVE"_s,
                                                    {{u"recordingMaterialId"_s, u"rec2"_s},
                                                        {u"liveStage"_s, u"LIVE"_s}})),
                                            subTopic(
                                                u"3"_s, false, courseMaterial(u"v1"_s, u"VIDEO"_s))}}}}}}}}});
        // Dates come with and without leading zeros on purpose. Today is "2024-3-7" and e2 lies on
        // "2024-03-07"; they meet only when both are brought to one form. e4 lies in April, so it
        // must wait for the next month.
        answer(u"Quorvel_tutorMyTimetable"_s,
            QJsonObject{{u"courseId"_s, u"c1"_s}, {u"courseTitle"_s, u"Physics for JEE"_s},
                {u"today"_s, u"2024-3-7"_s}, {u"total"_s, 4}, {u"doneCount"_s, 1},
                {u"entries"_s,
                    QJsonArray{planEntry(u"e1"_s, u"2024-3-1"_s, u"CLASS"_s, {{u"done"_s, true}}),
                        planEntry(u"e2"_s, u"2024-03-07"_s, u"TEST"_s,
                            {{u"testId"_s, u"t9"_s}, {u"testTitle"_s, u"Chapter test"_s},
                                {u"dayNumber"_s, 12}}),
                        planEntry(u"e3"_s, u"2024-3-10"_s, u"HOLIDAY"_s),
                        planEntry(u"e4"_s, u"2024-4-2"_s, u"REVISION"_s)}}});
        // The holiday comes first and three lessons follow, so the card has to skip one entry and
        // then stop after two.
        answer(u"Quorvel_tutorMyTodayPlan"_s,
            QJsonArray{QJsonObject{{u"courseId"_s, u"c2"_s}, {u"courseTitle"_s, u"Organic Chemistry"_s},
                           {u"entryId"_s, u"h"_s}, {u"topic"_s, u"Rest"_s}, {u"kind"_s, u"HOLIDAY"_s}},
                QJsonObject{{u"courseId"_s, u"c1"_s}, {u"courseTitle"_s, u"Physics for JEE"_s},
                    {u"entryId"_s, u"p1"_s}, {u"topic"_s, u"Vectors"_s}, {u"kind"_s, u"CLASS"_s},
                    {u"done"_s, true}},
                QJsonObject{{u"courseId"_s, u"c2"_s}, {u"courseTitle"_s, u"Organic Chemistry"_s},
                    {u"entryId"_s, u"p2"_s}, {u"topic"_s, u"Alkanes"_s}, {u"kind"_s, u"CLASS"_s}},
                QJsonObject{{u"courseId"_s, u"c2"_s}, {u"courseTitle"_s, u"Organic Chemistry"_s},
                    {u"entryId"_s, u"p3"_s}, {u"topic"_s, u"Alkenes"_s}, {u"kind"_s, u"TEST"_s}}});
    }

    // The assertion ends only this function, not the test that called it, so after a failure the
    // test goes on with a page that is not ready.
    void open(const QString &location, bool desktop = false, QSize size = {420, 900})
    {
        start({qvtest::signIn(u"ABC123"_s, u"token-a"_s)}, location, size, desktop);
        ASSERT_TRUE(qvtest::eventually([&] { return pageReady(location); })) << location.toStdString();
    }
    template<typename Controller>
    Controller *controllerOf(const QString &screen) const
    {
        // Gives nullptr when the screen is not there or its controller is of another type, so
        // callers check it before use.
        QQuickItem *item = find(screen);
        return item ? item->property("controller").value<Controller *>() : nullptr;
    }
    QString location() const { return app->router()->location(); }
    // The item has entered (no fading ancestor) and lies inside the window,
    // so a tap lands on it.
    bool settled(const QString &name) const
    {
        QQuickItem *item = find(name);
        if (!item)
            return false;
        // An ancestor's opacity fades its children as well, but the child's own value stays 1. So
        // the whole chain up to the root is looked at.
        for (QQuickItem *up = item; up; up = up->parentItem()) {
            if (up->opacity() < 1)
                return false;
        }
        // Only the vertical place of the centre is checked, in scene coordinates, because a tap
        // goes to the middle of an item. An item scrolled below the window's edge is not settled.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return centre.y() > 0 && centre.y() < view->height();
    }
};

TEST_F(CourseViewsTest, CoursesTabFiltersBySubjectAndSearch)
{
    open(u"/?tab=1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"course-c1"_s) && shown(u"course-c3"_s); }));
    auto *tab = controllerOf<CoursesTabController>(u"coursesTab"_s);
    ASSERT_TRUE(tab);
    // " Physics" and "Physics" are one chip.
    EXPECT_EQ(tab->subjects(), (QStringList{u"Chemistry"_s, u"Physics"_s}));
    // The tap drops the chemistry course and keeps c3, so chip 2 stands for Physics, the second of
    // the sorted subjects.
    tap(u"course-chip-2"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !find(u"course-c2"_s); }));
    EXPECT_TRUE(shown(u"course-c3"_s));
    // The chosen subject stays in force. Of its two courses only c3 is called "Waves", and blanks
    // and case in the typed text do not count.
    tab->search(u"  WAVES "_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !find(u"course-c1"_s); }));
    EXPECT_TRUE(shown(u"course-c3"_s));
    tab->search(u"nothing like it"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"courses-no-match"_s); }));
    // The chips must stay when nothing matches, or the student could not change the subject from
    // here.
    EXPECT_TRUE(shown(u"course-chips"_s));
    tab->search(QString());
    // After the search is cleared the card comes back into the list. Waiting for it to settle, not
    // just to show, keeps the tap from missing it.
    ASSERT_TRUE(qvtest::eventually([&] { return settled(u"course-c1"_s); }));
    tap(u"course-c1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return location() == u"/course/c1"_s; }));
}

TEST_F(CourseViewsTest, CourseScreenTabsFiltersAndTiles)
{
    open(u"/course/c1"_s);
    auto *course = controllerOf<CourseScreenController>(u"courseScreen"_s);
    ASSERT_TRUE(course);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"subject-s1"_s) && shown(u"corner-tests"_s); }));
    // m1 is the video and m2, a PDF, the note; the link m3 counts in neither.
    EXPECT_EQ(course->videoCount(), 1);
    EXPECT_EQ(course->notesCount(), 1);
    EXPECT_EQ(course->subjectCount(), 2);
    course->setProgressFilter(u"DONE"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !find(u"subject-s2"_s); }));
    EXPECT_TRUE(shown(u"subject-s1"_s));

    course->setTab(1);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"material-m2"_s); }));
    QQuickItem *video = find(u"material-m1"_s);
    ASSERT_TRUE(video);
    // 45 seconds are shown as one minute, not as zero.
    EXPECT_EQ(
        qvtest::findShownItem(video, u"material-subtitle"_s)->property("text").toString(), u"1 min video"_s);
    EXPECT_EQ(
        qvtest::findShownItem(find(u"material-m2"_s), u"material-subtitle"_s)->property("text").toString(),
        u"1 page"_s);
    // The filter leaves only the link, and opening it must carry the course along in the address.
    course->setKindFilter(u"LINK"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !find(u"material-m1"_s) && shown(u"material-m3"_s); }));
    tap(u"material-m3"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return location() == u"/material/m3?course=c1"_s; }));
    // Opened straight away, Back leads to the Courses tab.
    app->router()->pop();
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/course/c1"_s); }));
    // The controller is looked up again, because the earlier pointer would dangle if the page had
    // been destroyed on the way.
    course = controllerOf<CourseScreenController>(u"courseScreen"_s);
    course->back();
    ASSERT_TRUE(qvtest::eventually([&] { return location() == u"/?tab=1"_s; }));
}

TEST_F(CourseViewsTest, CourseScreenDesktopLayout)
{
    // The same page in a wide window, where the header has to show together with the subjects and
    // the corner.
    open(u"/course/c1"_s, true, {1280, 800});
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"subject-s2"_s) && shown(u"corner-tests"_s); }));
    EXPECT_TRUE(shown(u"course-header"_s));
    auto *course = controllerOf<CourseScreenController>(u"courseScreen"_s);
    course->setTab(1);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"material-m1"_s); }));
    screenshot(u"course-desk"_s);
}

TEST_F(CourseViewsTest, TheCourseCrumbsShowWholeOnTheFirstOpenInBothLanguages)
{
    // The course is the first page opened: its title arrives after the
    // bar's first layout.
    open(u"/course/c1"_s, true, {1280, 800});
    // Waiting for the text itself makes sure the title has come from the server before anything is
    // measured.
    ASSERT_TRUE(qvtest::eventually([&] { return text(u"desk-crumb-1"_s) == u"Physics for JEE"_s; }));
    // The two crumbs may have different parents, so their own x values cannot be compared; scene
    // coordinates can.
    const auto sceneRect
        = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    for (const QString &language : {u"en"_s, u"hi"_s}) {
        setLanguage(language);
        // Looked up again after each change of language, in case the change has rebuilt the bar's
        // items.
        QQuickItem *parent = find(u"desk-crumb-0"_s);
        QQuickItem *title = find(u"desk-crumb-1"_s);
        ASSERT_TRUE(parent && title);
        EXPECT_EQ(parent->property("text").toString(), language == u"en"_s ? u"Courses"_s : u"कोर्स"_s);
        // The bar has room: the title starts after the parent ends, and
        // neither is cut.
        EXPECT_TRUE(qvtest::eventually([&] {
            // A parent without a width has not been laid out yet and would end where it starts,
            // which could pass the comparison by accident.
            return parent->width() > 0 && sceneRect(parent).right() <= sceneRect(title).left();
        })) << language.toStdString();
        EXPECT_FALSE(parent->property("truncated").toBool()) << language.toStdString();
        EXPECT_FALSE(title->property("truncated").toBool()) << language.toStdString();
    }
}

TEST_F(CourseViewsTest, SubjectOpensTheFirstUnfinishedUnitAndRoutesLiveClasses)
{
    open(u"/subject/s1?course=c1"_s);
    // The done unit stays closed; the open unit and its topic show their
    // sub-topics.
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"subtopic-live1"_s); }));
    // The item must not exist at all, not merely be hidden.
    EXPECT_FALSE(find(u"subtopic-old"_s));
    // Either label will do: live2 has both a recording and the stage LIVE.
    EXPECT_TRUE(shown(u"live-recording"_s) || find(u"live-on-air"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return settled(u"subtopic-live1"_s); }));
    // live1 has no recording, so the tap leads to the live page.
    tap(u"subtopic-live1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return location() == u"/live/live1"_s; }));
    app->router()->pop();
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/subject/s1?course=c1"_s); }));
    // The page fades in again on the way back, so the next tap waits for it as the first one did.
    ASSERT_TRUE(qvtest::eventually([&] { return settled(u"subtopic-live2"_s); }));
    // With a recording the tap opens that material, rec2, and not the live class.
    tap(u"subtopic-live2"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return location() == u"/material/rec2?course=c1"_s; }));
}

TEST_F(CourseViewsTest, SubjectPanesShowTheChosenUnitsTopicsAtOnce)
{
    // The desktop panes choose the first unfinished unit and topic: their
    // topics and sub-topics show without a click.
    open(u"/subject/s1?course=c1"_s, true, {1280, 800});
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"unit-u2"_s); }));
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"topic-t2"_s) && shown(u"subtopic-v1"_s); }));
    // t1 belongs to the finished unit u1, and the panes show only the chosen unit's topics.
    EXPECT_FALSE(find(u"topic-t1"_s));
}

// Without a connection the subject page shows no empty header: Back, and
// "No connection" heard as the page's heading with its explanation as an
// alert. No heading is empty.
TEST_F(CourseViewsTest, AnUnreachableSubjectShowsNoEmptyHeaderAndSaysWhy)
{
    // Takes the place of the constructor's answer and must come before open(): the connection is
    // closed without a reply.
    answers.insert(u"Quorvel_tutorMySubject"_s, Answer::close());
    const struct
    {
        const char *layout;
        bool desktop;
        QSize size;
        const char *back;
    } layouts[]
        = {{"narrow", false, {420, 900}, "subject-back"}, {"desktop", true, {1280, 800}, "desk-back"}};
    for (const auto &layout : layouts) {
        SCOPED_TRACE(layout.layout);
        // Each layout starts the app afresh, so nothing carries over from the one before.
        open(u"/subject/s1?course=c1"_s, layout.desktop, layout.size);
        ASSERT_TRUE(qvtest::eventually([&] { return shown(u"errorState"_s); }));
        // Only the wide layout is asked about the header; the title, checked next, must be missing
        // in both.
        if (layout.desktop) {
            EXPECT_FALSE(shown(u"subject-header"_s));
        }
        EXPECT_FALSE(shown(u"subject-title"_s));
        EXPECT_TRUE(shown(QString::fromLatin1(layout.back)));
        const QStringList headings = qvtest::heardNamesOf(view.get(), QAccessible::Heading);
        EXPECT_TRUE(headings.contains(u"No connection"_s)) << headings.join(u" | "_s).toStdString();
        EXPECT_FALSE(headings.contains(QString())) << headings.join(u" | "_s).toStdString();
        // The whole list is compared, so a second alert or a repeated one would fail as well.
        EXPECT_EQ(qvtest::heardNamesOf(view.get(), QAccessible::AlertMessage),
            (QStringList{u"No connection. Check your internet and try again."_s}));
        screenshot(u"subject-offline-"_s + QString::fromLatin1(layout.layout));
    }
}

// A course that cannot be reached, and is not in the student's list either,
// shows no empty title, figures or header card: Back and "No connection".
TEST_F(CourseViewsTest, AnUnreachableCourseShowsNoEmptyHeader)
{
    // The course list has to fail too, because the page could take the title from there.
    for (const char *field :
        {"Quorvel_tutorMyCourseMaterials", "Quorvel_tutorMyCourse", "Quorvel_tutorMyCourses"})
        answers.insert(QString::fromLatin1(field), Answer::close());
    const struct
    {
        const char *layout;
        bool desktop;
        QSize size;
        const char *back;
    } layouts[] = {{"narrow", false, {420, 900}, "course-back"}, {"desktop", true, {1280, 800}, "desk-back"}};
    for (const auto &layout : layouts) {
        SCOPED_TRACE(layout.layout);
        open(u"/course/c1"_s, layout.desktop, layout.size);
        ASSERT_TRUE(qvtest::eventually([&] { return shown(u"errorState"_s); }));
        EXPECT_FALSE(shown(u"course-title"_s));
        EXPECT_FALSE(shown(u"course-counters"_s));
        EXPECT_TRUE(shown(QString::fromLatin1(layout.back)));
        const QStringList headings = qvtest::heardNamesOf(view.get(), QAccessible::Heading);
        // A heading without a name would be read out as nothing, so the empty string must not be
        // among the headings.
        EXPECT_FALSE(headings.contains(QString())) << headings.join(u" | "_s).toStdString();
    }
}

TEST_F(CourseViewsTest, TimetableMonthDaysAndEntrySheet)
{
    open(u"/course/c1/timetable"_s);
    auto *plan = controllerOf<CourseTimetableController>(u"courseTimetableScreen"_s);
    ASSERT_TRUE(plan);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"plan-entry-e2"_s); }));
    // Unpadded keys were written in full: today's cell and its entry meet.
    EXPECT_EQ(plan->monthTitle(), u"March 2024"_s);
    // Both figures come from the server's doneCount and total, not from counting the entries
    // shown.
    EXPECT_EQ(text(u"plan-covered"_s), u"1 of 4 covered"_s);
    EXPECT_TRUE(shown(u"plan-entry-e1"_s));
    EXPECT_FALSE(find(u"plan-entry-e4"_s));
    // The calendar has laid its days out.
    ASSERT_TRUE(qvtest::eventually([&] { return find(u"plan-day-2024-03-31"_s)->y() > 0; }));
    tap(u"plan-day-2024-03-01"_s);
    EXPECT_EQ(plan->selectedDay(), u"2024-03-01"_s);
    // e1 lies on this day, so the notice for an empty day must not show; the 5th, tapped next, has
    // no entry.
    EXPECT_FALSE(shown(u"plan-nothing"_s));
    tap(u"plan-day-2024-03-05"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"plan-nothing"_s); }));
    EXPECT_EQ(text(u"plan-nothing"_s), u"Nothing planned for this day."_s);
    tap(u"plan-next-month"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"plan-entry-e4"_s); }));
    // The empty 5 March was chosen before, and its notice must not stay when the month changes.
    EXPECT_FALSE(shown(u"plan-nothing"_s));
    tap(u"plan-previous-month"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"plan-entry-e2"_s); }));
    tap(u"plan-entry-e2"_s);
    // The sheet slides or fades in, so its button is tapped only once it has settled.
    ASSERT_TRUE(qvtest::eventually([&] { return settled(u"plan-open-test"_s); }));
    EXPECT_EQ(text(u"plan-open-test"_s), u"Open the test · Chapter test"_s);
    // The weekday is worked out from the date, and "Day 12" comes from the entry's dayNumber.
    EXPECT_EQ(text(u"plan-entry-date"_s), u"Thu, 7 Mar 2024 · Day 12"_s);
    tap(u"plan-open-test"_s);
    // The route is built from the entry's testId, t9, not from its own id, e2.
    ASSERT_TRUE(qvtest::eventually([&] { return location() == u"/test/t9"_s; }));
}

TEST_F(CourseViewsTest, AScreenReaderHearsTheCourseFiguresThePlanAndTheNotes)
{
    // Switched on before the page opens, so that the page is built with a screen reader present.
    qvtest::startScreenReading();
    answer(u"Quorvel_tutorMyNotes"_s,
        QJsonArray{
            QJsonObject{{u"id"_s, u"n1"_s}, {u"materialId"_s, u"m1"_s}, {u"materialTitle"_s, u"Vectors"_s},
                {u"atSeconds"_s, 65}, {u"title"_s, u"Slope"_s}, {u"body"_s, u"Area is displacement."_s}}});
    open(u"/course/c1"_s, true, {1280, 800});
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::heard(view.get(), u"2 Subjects"_s); }));
    const QList<qvtest::HeardNode> course = qvtest::heardNodes(view.get());
    // Only the end of the name is checked, as the figure itself does not matter here.
    EXPECT_TRUE(std::any_of(course.cbegin(), course.cend(),
        [](const qvtest::HeardNode &node) { return node.name.endsWith(u"% Watched"_s); }));

    // The plan's header, and each day by its date and what it holds, in the
    // language of the moment.
    app->router()->push(u"/course/c1/timetable"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/course/c1/timetable"_s); }));
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::heard(view.get(), u"1 of 4 covered"_s); }));
    // Several items may carry the course's title; one of them must be a heading, so that a
    // listener can jump to it.
    const QList<qvtest::HeardNode> titles = qvtest::nodesNamed(view.get(), u"Physics for JEE"_s);
    EXPECT_TRUE(std::any_of(titles.cbegin(), titles.cend(),
        [](const qvtest::HeardNode &node) { return node.role == QAccessible::Heading; }));
    // Asks for the name at the moment of the call, so the same cell can be read before and after
    // the language changes.
    const auto dayName = [&](const QString &key) {
        return QAccessible::queryAccessibleInterface(find(u"plan-day-"_s + key))->text(QAccessible::Name);
    };
    EXPECT_EQ(dayName(u"2024-03-07"_s), u"Thu, 7 Mar 2024, 1 thing planned"_s);
    EXPECT_EQ(dayName(u"2024-03-05"_s), u"Tue, 5 Mar 2024, nothing planned"_s);
    setLanguage(u"hi"_s);
    // The page is not opened again: the same cell has to give its date and count in the new
    // language.
    EXPECT_EQ(dayName(u"2024-03-07"_s), u"गुरु, 7 मार्च 2024, 1 चीज़ प्लान है"_s);
    setLanguage(u"en"_s);

    // A note's body, not only its title.
    app->router()->push(u"/course/c1/notes"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/course/c1/notes"_s); }));
    EXPECT_TRUE(qvtest::eventually([&] { return qvtest::heard(view.get(), u"Area is displacement."_s); }));
}

TEST_F(CourseViewsTest, TodayPlanCardShowsTwoEntriesWithoutHolidays)
{
    open(u"/"_s);
    // The card needs the plan's answer, so it appears some time after the page itself.
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"today-plan"_s); }));
    // A lesson that is already done still has its line; p1 is done and comes first.
    EXPECT_EQ(text(u"today-plan-p1"_s), u"Vectors (Physics for JEE)"_s);
    EXPECT_TRUE(shown(u"today-plan-p2"_s));
    // p3 would be the third entry after the holiday is left out, and the card ends at two.
    EXPECT_FALSE(find(u"today-plan-p3"_s));
    EXPECT_FALSE(find(u"today-plan-h"_s));
    // The card opens the timetable of c1, the course of the first entry shown. The holiday at the
    // head of the answer belongs to c2 and has no say in it.
    tap(u"today-plan"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return location() == u"/course/c1/timetable"_s; }));
}
