#include "screen_walk.h"

#include "gallery_about.h"
#include "gallery_account.h"
#include "gallery_albums.h"
#include "gallery_assignment.h"
#include "gallery_assignments.h"
#include "gallery_brain_break.h"
#include "gallery_certificates.h"
#include "gallery_challenge_play.h"
#include "gallery_challenges.h"
#include "gallery_chat_info.h"
#include "gallery_chat_room.h"
#include "gallery_chats.h"
#include "gallery_consents.h"
#include "gallery_coupons.h"
#include "gallery_downloads.h"
#include "gallery_lectures.h"
#include "gallery_live_room.h"
#include "gallery_live_test.h"
#include "gallery_news.h"
#include "gallery_news_post.h"
#include "gallery_profile.h"
#include "gallery_profile_edit.h"
#include "gallery_records.h"
#include "gallery_short_page.h"
#include "gallery_shorts.h"
#include "gallery_store.h"
#include "gallery_video_requests.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/courses/course_rows.h"
#include "features/exams/test_rows.h"
#include "features/home/my_exams_controller.h"
#include "usage/study_log_controller.h"

#include "await_task.h"

#include <QDate>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The attempt screen's controller on the page now shown.
QObject *attemptOf(QQuickItem *content)
{
    const QList<QQuickItem *> screens = content->findChildren<QQuickItem *>(u"attemptScreen"_s);
    return screens.isEmpty() ? nullptr : screens.last()->property("controller").value<QObject *>();
}

void call(QQuickItem *content, const char *method, QGenericArgument a = {}, QGenericArgument b = {})
{
    if (QObject *attempt = attemptOf(content))
        QMetaObject::invokeMethod(attempt, method, a, b);
}

// The sheet of the page shown now (a page on its way out may hold one too).
QObject *sheetOf(QQuickItem *content, const QString &name)
{
    for (QObject *sheet : content->findChildren<QObject *>(name)) {
        const auto *host = qobject_cast<QQuickItem *>(sheet->parent());
        if (host && host->window() && host->isVisible())
            return sheet;
    }
    return nullptr;
}

void openSheet(QQuickItem *content, const QString &name)
{
    if (QObject *sheet = sheetOf(content, name))
        QMetaObject::invokeMethod(sheet, "open");
}

// Holds the page turner of the page shown in the middle of a turn, as a
// finger dragging the lower corner leftwards would.
void holdTurn(QQuickItem *content)
{
    const QList<QQuickItem *> turners = content->findChildren<QQuickItem *>(u"page-turner"_s);
    for (QQuickItem *turner : turners) {
        if (!turner->isVisible() || turner->metaObject()->indexOfMethod("dragUpdate(double,double)") < 0)
            continue;
        const double w = turner->width();
        const double h = turner->height();
        QMetaObject::invokeMethod(turner, "dragStart", Q_ARG(QPointF, QPointF(w * 0.9, h * 0.85)));
        QMetaObject::invokeMethod(turner, "dragUpdate", Q_ARG(double, -w * 0.75), Q_ARG(double, -h * 0.08));
    }
}

void closeSheet(QQuickItem *content, const QString &name)
{
    if (QObject *sheet = sheetOf(content, name))
        QMetaObject::invokeMethod(sheet, "close");
}

// The sheets named `name` that items under `item` hold, searched through
// the items (the home screen's tabs are made by loaders, which do not own
// what they make).
void sheetsUnder(QQuickItem *item, const QString &name, QList<QObject *> &found)
{
    for (QObject *child : item->children()) {
        if (child->objectName() == name && !qobject_cast<QQuickItem *>(child))
            found.append(child);
    }
    for (QQuickItem *child : item->childItems())
        sheetsUnder(child, name, found);
}

// A sheet that a card of the home screen holds.
void openCardSheet(QQuickItem *content, const QString &name)
{
    QList<QObject *> sheets;
    sheetsUnder(content, name, sheets);
    if (!sheets.isEmpty())
        QMetaObject::invokeMethod(sheets.last(), "open");
}

void closeCardSheet(QQuickItem *content, const QString &name)
{
    QList<QObject *> sheets;
    sheetsUnder(content, name, sheets);
    for (QObject *sheet : sheets)
        QMetaObject::invokeMethod(sheet, "close");
}

// The Today tab's cards in their other looks: the live hero before a class
// (the class on air left out of the list shown, as it is once it ends) and
// the exam card of an exam weeks away (the student's exam of tomorrow
// deleted); then both as the sample has them again.
void todayLater(QQuickItem *content)
{
    qv::AppServices &services = qv::StudentApp::of(content).services();
    qv::QueryOf<QList<qv::MyLiveClass>> &live = services.data().myLiveClasses();
    QList<qv::MyLiveClass> later;
    for (const qv::MyLiveClass &item : live.value().value_or(QList<qv::MyLiveClass>())) {
        if (!item.onAir())
            later.append(item);
    }
    live.setValue(later);
    const auto &exams = services.data().myExams().value();
    if (exams && *exams) {
        for (const qv::MyExam &exam : **exams) {
            if (exam.personal && exam.daysLeft < 2)
                services.myExams().remove(exam.id);
        }
    }
}

void todayAsSampled(QQuickItem *content)
{
    qv::AppServices &services = qv::StudentApp::of(content).services();
    services.data().myLiveClasses().refresh();
    const auto &exams = services.data().myExams().value();
    const bool soon = exams && *exams
        && std::any_of(
            (*exams)->cbegin(), (*exams)->cend(), [](const qv::MyExam &exam) { return exam.daysLeft < 2; });
    if (!soon) {
        services.myExams().save(QDate::currentDate().addDays(1).toString(Qt::ISODate), std::nullopt,
            u"School unit test: Chemistry"_s);
    }
}

// Sets `property` of the controller of the page `name` shown now.
void setOn(QQuickItem *content, const QString &name, const char *property, const QVariant &value)
{
    const QList<QQuickItem *> pages = content->findChildren<QQuickItem *>(name);
    if (!pages.isEmpty())
        if (QObject *controller = pages.last()->property("controller").value<QObject *>())
            controller->setProperty(property, value);
}

// The first item named `name` in the visual tree under `item`: the home
// screen's tabs come from a Repeater, outside the object tree.
QQuickItem *itemNamed(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

// The tests tab's group (0 open, 1 upcoming, 2 done).
void showTestsGroup(QQuickItem *content, int group)
{
    if (QQuickItem *tab = itemNamed(content, u"testsTab"_s))
        if (QObject *controller = tab->property("controller").value<QObject *>())
            controller->setProperty("group", group);
}

// Scrolls the list `name` of the page shown now to `share` (0 top, 1 end).
void scrollTo(QQuickItem *content, const QString &name, double share)
{
    const QList<QQuickItem *> lists = content->findChildren<QQuickItem *>(name);
    if (lists.isEmpty())
        return;
    QQuickItem *list = lists.last();
    const double room = list->property("contentHeight").toDouble() - list->height();
    list->setProperty("contentY", std::max(0.0, room * share));
}

// The controller of the shown item named `name` (a page or a tab).
QObject *controllerOf(QQuickItem *content, const QString &name)
{
    // The newest one: a page on its way out may still be there.
    const QList<QQuickItem *> items = content->findChildren<QQuickItem *>(name);
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if ((*it)->isVisible())
            return (*it)->property("controller").value<QObject *>();
    }
    return nullptr;
}

// The study plan: today chosen, and the sheet of its first test entry (else
// of today's first entry).
void openPlanEntry(QQuickItem *content)
{
    const QList<QQuickItem *> screens = content->findChildren<QQuickItem *>(u"courseTimetableScreen"_s);
    QObject *plan = controllerOf(content, u"courseTimetableScreen"_s);
    if (!plan)
        return;
    QString day;
    QString entry;
    for (const qv::PlanDayGroup &group : plan->property("groups").value<QList<qv::PlanDayGroup>>()) {
        if (group.today) {
            day = group.key;
            entry = group.entries.value(0).entryId;
        }
        for (const qv::PlanEntryRow &one : group.entries) {
            qv::PlanEntryDetail details;
            QMetaObject::invokeMethod(
                plan, "entry", Q_RETURN_ARG(qv::PlanEntryDetail, details), Q_ARG(QString, one.entryId));
            if (!details.testId.isEmpty() && entry.isEmpty())
                entry = one.entryId;
        }
    }
    if (!day.isEmpty())
        QMetaObject::invokeMethod(plan, "chooseDay", Q_ARG(QString, day));
    if (!entry.isEmpty())
        QMetaObject::invokeMethod(screens.last(), "openEntry", Q_ARG(QVariant, entry));
}

// The controller of a part of the lesson page now shown ("lesson-comments",
// "lesson-rating").
QObject *lessonPart(QQuickItem *content, const QString &name)
{
    const QList<QQuickItem *> parts = content->findChildren<QQuickItem *>(name);
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if ((*it)->isVisible())
            return (*it)->property("controller").value<QObject *>();
    }
    return nullptr;
}

// The Today tab shown (the desktop pane or the narrow and wide tab).
QQuickItem *todayShown(QQuickItem *content)
{
    for (const QString &name : {u"deskToday"_s, u"todayTab"_s}) {
        QQuickItem *today = itemNamed(content, name);
        if (today && today->isVisible())
            return today;
    }
    return nullptr;
}

// Keeps the Today tab's "Coming up" at the top of its list, also when a new
// width lays the tab out anew (the desktop pane has no such section).
void showComingUp(QQuickItem *content)
{
    QQuickItem *today = todayShown(content);
    QQuickItem *list = today ? itemNamed(today, u"todayList"_s) : nullptr;
    if (!list)
        return;
    const QPointer<QQuickItem> flickable = list;
    const auto place = [flickable] {
        if (!flickable)
            return;
        QQuickItem *header = itemNamed(flickable, u"see-all-tests"_s);
        auto *inside = flickable->property("contentItem").value<QQuickItem *>();
        if (!header || !inside || !header->isVisible())
            return;
        const double room = flickable->property("contentHeight").toDouble() - flickable->height();
        const double top = header->mapToItem(inside, QPointF(0, 0)).y() - 40;
        flickable->setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, room)));
    };
    // Placed again before each frame, once the frame's layout is done: a
    // place that has not moved changes nothing, and draws nothing more.
    if (QQuickWindow *window = list->window())
        QObject::connect(window, &QQuickWindow::afterAnimating, list, place);
    place();
}

// The start sheet of Today's first test that can start, as a tap on its row
// asks.
void askToStartATest(QQuickItem *content)
{
    QQuickItem *today = todayShown(content);
    QObject *controller = today ? today->property("controller").value<QObject *>() : nullptr;
    if (!controller)
        return;
    for (const qv::TestEntry &test : controller->property("comingUp").value<QList<qv::TestEntry>>()) {
        if (test.available && !test.inProgress) {
            QMetaObject::invokeMethod(controller, "openTest", Q_ARG(QString, test.testId));
            return;
        }
    }
}

// Three recently opened items, as opening them in the app records them.
void openSomeMaterials(QQuickItem *content)
{
    qv::StudyLogController &log = qv::StudentApp::of(content).services().studyLog();
    const auto item = [](const QString &id, const QString &title, const QString &kind, double progress) {
        qv::RecentItem recent;
        recent.id = id;
        recent.title = title;
        recent.kind = kind;
        recent.courseId = u"course-jee-physics"_s;
        recent.courseTitle = u"JEE Physics Foundation"_s;
        recent.subject = u"Physics"_s;
        recent.progress = progress;
        return recent;
    };
    qvtest::awaitTask(log.opened(item(u"mat-phy-kin-dpp"_s, u"Daily practice problems 1"_s, u"PDF"_s, 0.2)));
    qvtest::awaitTask(log.opened(
        item(u"mat-phy-kin-notes"_s, u"Key ideas: average and instantaneous velocity"_s, u"NOTE"_s, 1)));
    qvtest::awaitTask(
        log.opened(item(u"mat-phy-kin-graphs"_s, u"Reading x–t and v–t graphs"_s, u"VIDEO"_s, 0.55)));
}

// Taps the shown control named `name`, as a click would.
void tapNamed(QQuickItem *content, const QString &name)
{
    if (QQuickItem *control = itemNamed(content, name))
        QMetaObject::invokeMethod(control, "clicked");
}

// The lesson page's download in `state`, its sheets closed.
void lessonDownloadIn(QQuickItem *content, LessonDownload state)
{
    closeCardSheet(content, u"rendition-sheet"_s);
    closeCardSheet(content, u"download-actions-sheet"_s);
    showLessonDownload(qv::StudentApp::of(content).services().downloads(), u"mat-phy-kin-graphs"_s, state);
}

} // namespace

QList<WalkArea> screenWalk()
{
    // Open tests of the sample student: a quiz with a multiple-choice and a
    // fill-in question, and one with a numeric question.
    const QString physics = u"/test/test-bio-cell-quiz"_s;
    const QString numeric = u"/test/test-phy-laws-quiz"_s;
    const QString reading = u"/test/test-ielts-reading-1"_s;
    const QString lesson = u"/material/mat-phy-kin-graphs?course=course-jee-physics"_s;
    return {
        // The sign-in screen, and the notice of a blocked student.
        {u"SignIn"_s,
            {
                {u"/welcome"_s, u"sign-in"_s, false, true},
                {u"/blocked"_s, {}, true, false},
            }},
        {u"Today"_s,
            {
                // The home screen's Today tab with its content, the on-air
                // hero and an exam of tomorrow; then its cards' other looks
                // and their sheets.
                {u"/"_s, u"home-today"_s, true, false, {}, true},
                {u"/"_s, u"home-today-later"_s, true, false, todayLater, true},
                {u"/"_s, u"home-streak-sheet"_s, true, false,
                    [](QQuickItem *content) {
                        todayAsSampled(content);
                        openCardSheet(content, u"streak-sheet"_s);
                    },
                    true},
                {u"/"_s, u"home-feedback-sheet"_s, true, false,
                    [](QQuickItem *content) {
                        closeCardSheet(content, u"streak-sheet"_s);
                        openCardSheet(content, u"feedback-sheet"_s);
                    },
                    true},
                // The tests coming up, and the start sheet a test of them
                // asks with.
                {u"/"_s, u"home-today-tests"_s, true, false,
                    [](QQuickItem *content) {
                        closeCardSheet(content, u"feedback-sheet"_s);
                        showComingUp(content);
                    },
                    true},
                {u"/"_s, u"home-start-sheet"_s, true, false, askToStartATest, true},
            }},
        {u"Home"_s,
            {
                // The home screen's other tabs.
                {u"/?tab=1"_s, u"home-courses"_s, true, false, {}, true},
                {u"/?tab=2"_s, u"home-tests"_s, true, false, {}, true},
                {u"/?tab=3"_s, u"home-learn"_s, true, false, {}, true},
            }},
        {u"Attempts"_s,
            {
                // A test of every kind of question, its palette and its submit sheet.
                {physics, u"attempt-option"_s, true, true,
                    [](QQuickItem *content) { call(content, "choose", Q_ARG(QString, u"b"_s)); }},
                {physics, u"attempt-multiple"_s, true, false,
                    [](QQuickItem *content) {
                        call(content, "go", Q_ARG(int, 2));
                        call(content, "choose", Q_ARG(QString, u"a"_s));
                        call(content, "choose", Q_ARG(QString, u"c"_s));
                    }},
                {physics, u"attempt-blanks"_s, true, false,
                    [](QQuickItem *content) {
                        call(content, "go", Q_ARG(int, 3));
                        call(content, "setBlank", Q_ARG(int, 0), Q_ARG(QString, u"ribosome"_s));
                    }},
                {physics, u"attempt-palette"_s, true, false,
                    [](QQuickItem *content) { openSheet(content, u"palette-sheet"_s); }},
                {physics, u"attempt-submit"_s, true, false,
                    [](QQuickItem *content) {
                        closeSheet(content, u"palette-sheet"_s);
                        openSheet(content, u"submit-sheet"_s);
                    }},
                {numeric, u"attempt-numeric"_s, true, false,
                    [](QQuickItem *content) {
                        call(content, "go", Q_ARG(int, 1));
                        call(content, "setNumber", Q_ARG(QString, u"1,000"_s));
                    }},
                // IELTS: a passage with highlights beside its question, a flag, the
                // palette with the flag, and the listening section.
                {reading, u"attempt-ielts-passage"_s, true, true,
                    [](QQuickItem *content) {
                        call(content, "highlight", Q_ARG(int, 4), Q_ARG(int, 60));
                        call(content, "highlight", Q_ARG(int, 180), Q_ARG(int, 260));
                        call(content, "toggleFlag");
                    }},
                {reading, u"attempt-ielts-palette"_s, true, false,
                    [](QQuickItem *content) {
                        call(content, "go", Q_ARG(int, 2));
                        openSheet(content, u"palette-sheet"_s);
                    }},
                {u"/test/test-ielts-mock-1"_s, u"attempt-listening"_s, true, true},
            }},
        {u"Results"_s,
            {
                // The tests tab's other groups, the course tests, a result with its
                // analysis and review, and the progress page with the IELTS card.
                {u"/?tab=2"_s, u"home-tests-upcoming"_s, true, false,
                    [](QQuickItem *content) { showTestsGroup(content, 1); }, true},
                {u"/?tab=2"_s, u"home-tests-done"_s, true, false,
                    [](QQuickItem *content) { showTestsGroup(content, 2); }, true},
                {u"/course/course-jee-physics/tests"_s, u"course-tests"_s, true, true},
                {u"/course/course-maths-basics/tests"_s, u"course-tests-types"_s, true, false},
                {u"/result/att-asha-kinematics"_s, u"result"_s, true, true},
                {u"/result/att-asha-kinematics"_s, u"result-analysis"_s, true, false,
                    [](QQuickItem *content) { scrollTo(content, u"result-page"_s, 0.35); }},
                {u"/result/att-asha-kinematics"_s, u"result-review"_s, true, false,
                    [](QQuickItem *content) {
                        setOn(content, u"resultScreen"_s, "filter", 1);
                        scrollTo(content, u"result-page"_s, 1);
                    }},
                {u"/result/att-asha-ielts-reading-1"_s, u"result-ielts"_s, true, false},
                {u"/progress"_s, u"progress"_s, true, true},
                {u"/progress"_s, u"progress-body"_s, true, false,
                    [](QQuickItem *content) { scrollTo(content, u"progress-list"_s, 1); }},
            }},
        {u"Courses"_s,
            {
                // Courses: a course on each tab (with a kind filter on), a subject, the
                // study plan with today chosen and an entry's sheet, the notes.
                {u"/course/course-jee-physics"_s, u"course-subjects"_s, true, true, {}, true},
                {u"/course/course-jee-physics"_s, u"course-material"_s, true, true,
                    [](QQuickItem *content) {
                        if (QObject *course = controllerOf(content, u"courseScreen"_s)) {
                            course->setProperty("tab", 1);
                            course->setProperty("kindFilter", u"VIDEOS"_s);
                        }
                    },
                    true},
                {u"/subject/subj-phy-mechanics?course=course-jee-physics"_s, u"subject"_s, true, true, {},
                    true},
                {u"/course/course-jee-physics/timetable"_s, u"course-timetable"_s, true, true, openPlanEntry},
                {u"/course/course-jee-physics/notes"_s, u"course-notes"_s, true, true},
            }},
        {u"Materials"_s,
            {
                // Materials: a page document trimmed to its printed part, a page
                // half turned, demo pages, and a note with every kind of markup.
                {u"/material/mat-phy-kin-dpp"_s, u"material-pages"_s, true, true, {}, true},
                {u"/material/mat-phy-kin-dpp"_s, u"material-page-turn"_s, true, true, &holdTurn, true},
                {u"/material/mat-phy-friction-dpp"_s, u"material-demo-pages"_s, true, true, {}, true},
                {u"/material/mat-phy-kin-equations"_s, u"material-note"_s, true, true},
                {u"/material/mat-phy-kin-notes"_s, u"material-note-short"_s, true, false},
                // A video lesson with notes, threads and the rating prompt; the
                // comment sheet and the rating editor open on it.
                {lesson, u"lesson"_s, true, true, {}, true},
                {lesson, u"lesson-comment-sheet"_s, true, true,
                    [](QQuickItem *content) {
                        // The desktop layout keeps the comments in its side panel's
                        // third tab.
                        for (QQuickItem *desk : content->findChildren<QQuickItem *>(u"lesson-desk"_s))
                            desk->setProperty("sideTab", 2);
                        if (QObject *comments = lessonPart(content, u"lesson-comments"_s))
                            QMetaObject::invokeMethod(comments, "compose", Q_ARG(int, 412));
                    }},
                {lesson, u"lesson-rating-editor"_s, true, true,
                    [](QQuickItem *content) {
                        closeSheet(content, u"comment-sheet"_s);
                        if (QObject *rating = lessonPart(content, u"lesson-rating"_s))
                            QMetaObject::invokeMethod(rating, "start", Q_ARG(int, 4));
                    }},
            }},
        {u"LessonDownloads"_s,
            {
                // The lesson's download button in each state, the rendition
                // sheet and the sheet of a download's actions, in the desktop
                // layout (the sheets belong to the layout's button, which a
                // narrow window makes anew); then a finished one, narrow too.
                {lesson, u"lesson-download"_s, true, false,
                    [](QQuickItem *content) { lessonDownloadIn(content, LessonDownload::None); }},
                {lesson, u"lesson-download-sheet"_s, true, false,
                    [](QQuickItem *content) { tapNamed(content, u"download-video"_s); }},
                {lesson, u"lesson-download-paused"_s, true, false,
                    [](QQuickItem *content) { lessonDownloadIn(content, LessonDownload::Paused); }},
                {lesson, u"lesson-download-actions"_s, true, false,
                    [](QQuickItem *content) { tapNamed(content, u"download-video"_s); }},
                {lesson, u"lesson-download-failed"_s, true, false,
                    [](QQuickItem *content) { lessonDownloadIn(content, LessonDownload::Failed); }},
                {lesson, u"lesson-download-waiting"_s, true, false,
                    [](QQuickItem *content) { lessonDownloadIn(content, LessonDownload::Waiting); }},
                {lesson, u"lesson-download-running"_s, true, false,
                    [](QQuickItem *content) { lessonDownloadIn(content, LessonDownload::Running); }},
                {u"/material/mat-phy-kin-intro?course=course-jee-physics"_s, u"lesson-downloaded"_s, true,
                    true},
            }},
        {u"Learn"_s,
            {
                // The Learn tab's hub with recently opened items, then a search with
                // more matches than the desktop rows show; the shelves.
                {u"/?tab=3"_s, u"learn-hub"_s, true, false, openSomeMaterials, true},
                {u"/?tab=3"_s, u"learn-search"_s, true, false,
                    [](QQuickItem *content) {
                        // Typed into the search field, which the tab follows.
                        for (QQuickItem *field : content->findChildren<QQuickItem *>(u"learn-search"_s)) {
                            if (field->isVisible())
                                field->setProperty("text", u"revision"_s);
                        }
                    },
                    true},
                {u"/library/notes"_s, {}, true, true},
                {u"/library/videos"_s, {}, true, true},
                // The chats page: the sample student has not accepted the chat rules
                // yet (the gate card); once accepted, the list beside the mark of no
                // chat chosen, then beside the room of the chosen chat.
                {u"/chats"_s, u"chats-gate"_s, true, true},
                {u"/chats"_s, u"chats-list"_s, true, true,
                    [](QQuickItem *content) {
                        const QPointer<QObject> chats = controllerOf(content, u"deskChats"_s);
                        if (!chats)
                            return;
                        QMetaObject::invokeMethod(chats, "acceptRules");
                        // A gate still up shows in the picture; nothing more to do.
                        (void)QTest::qWaitFor(
                            [chats] { return !chats || !chats->property("closed").toBool(); }, 10000);
                    }},
                {u"/chat/chat-doubts-asha"_s, u"chats-chosen"_s, true, true},
            }},
        // The live classes, a class waiting, one ended and one on air, and the
        // downloads.
        {u"Live"_s,
            {
                {u"/live-classes"_s, {}, true, true},
                {u"/live/mat-phy-friction-live"_s, u"live-waiting"_s, true, true},
                // The ended class's details show its rating card.
                {u"/live/mat-phy-proj-live"_s, u"live-ended"_s, true, true, showClassDetails},
                // The class on air and the offline lesson play their videos,
                // which draw every frame of the video.
                {.route = u"/live/mat-phy-newton-live"_s,
                    .name = u"live-on-air"_s,
                    .narrow = true,
                    .drawsWhileAlone = u"the class's video plays"_s},
                {u"/downloads"_s, {}, true, true},
                {.route = u"/downloads/mat-phy-kin-intro"_s,
                    .name = u"offline-player"_s,
                    .drawsWhileAlone = u"the lesson's video plays"_s},
            }},
        // One live test from its invitation to its result, and another
        // called off.
        {u"LiveTest"_s, liveTestShots()},
        // The room of the class on air.
        {u"LiveRoom"_s, liveRoomShots()},
        // The chats list, the chat rules and the new-chat page.
        {u"Chats"_s, chatsShots()},
        // The chat rooms: a group, an album, a request, the announcements.
        {u"ChatRoom"_s, chatRoomShots()},
        // Chat info of a direct chat and of a group (each tab, the member
        // search), and the media page, opened from their rooms.
        {u"ChatInfo"_s, chatInfoShots()},
        // The video requests: the list, a request with her own video and
        // one with its upload waiting, and the Today card.
        {u"VideoRequests"_s, videoRequestsShots()},
        // The assignment page: checked, sent back, the form with pages, and
        // a spoken answer preparing and recording.
        {u"Assignment"_s, assignmentShots()},
        // A challenge drop played: a question with a picture, the ready
        // card, a question, its verdict and the result; a game drop.
        {u"ChallengePlay"_s, challengePlayShots()},
        // The assignments list on each tab, and the Today tab's due card.
        {u"Assignments"_s, assignmentsShots()},
        // The lectures screen with its sheet, and the recorder's notice.
        {u"Lectures"_s, lecturesShots()},
        // The brain-break hub and the Learn tile, each game's board, and the
        // end of a scored and of a relax round.
        {u"BrainBreak"_s, brainBreakShots()},
        // The Today card, the challenges list, a challenge's podium and its
        // board with the student's own row, and the rewards.
        {u"Challenges"_s, challengesShots()},
        // The albums, an album of each kind of item, an empty one, and the
        // Today tab's strip.
        {u"Gallery"_s, galleryShots()},
        // A news post with photos, an attachment of each kind and comments,
        // and its share choice.
        {u"NewsPost"_s, newsPostShots()},
        // The news feed, its empty state, the Today section and the
        // desktop pane's news and plan cards.
        {u"News"_s, newsShots()},
        // The Today strip of shorts, the feed, and the feed with no shorts.
        {u"Shorts"_s, shortsShots()},
        // One short playing, its comments sheet, a sample short and a short
        // that could not be played.
        {u"ShortPage"_s, shortPageShots()},
        // The certificates, the Maths Basics certificate's PDF, and the
        // course screen with its certificate card.
        {u"Certificates"_s, certificatesShots()},
        // Attendance this month and the month before, and the fees with
        // their payments.
        {u"Records"_s, recordsShots()},
        // The coupons with the Refer & earn banner and the used ones
        // opened, the programme's screen, and both with nothing to show.
        {u"Coupons"_s, couponsShots()},
        {u"Account"_s, accountShots()},
        // The store list, opened past the redirect that closes its route.
        {u"Store"_s, storeShots()},
        // Consents with a withdrawal asked and none to answer, the YouTube
        // page connected and lapsed, and Rohan's consent gate.
        {u"Consents"_s, consentsShots()},
        // The profile tab in both layouts and its language sheet.
        {u"Profile"_s, profileShots()},
        // The profile page, Asha's and Rohan's, and the home card that asks
        // Rohan for his missing details.
        {u"ProfileEdit"_s, profileEditShots()},
        // The about page and its open-source licences.
        {u"About"_s, aboutShots()},
    };
}

QString shotName(const ScreenShot &shot)
{
    if (!shot.name.isEmpty())
        return shot.name;
    QString name = shot.route.mid(1);
    name.replace(u'/', u'-').replace(u'?', u'-').replace(u'=', u'-');
    return name.isEmpty() ? u"home"_s : name;
}
