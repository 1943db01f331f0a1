/*
 * Runs the learn, live class, library, course and chat pages in a real view against prepared
 * server answers. The fixture's constructor fills in an answer for each operation, and startAt()
 * then signs in and opens a location. A test that needs different data replaces an answer before
 * the request that should receive it. Since answers and animations arrive through the event loop,
 * tests wait with eventually() before checking, and they use the per-operation request counts to
 * show that repeated taps are not sent twice.
 */
#include "../home/home_fixture.h"
#include "heard_texts.h"
#include "tab_chain.h"

#include "chat/chat_availability.h"
#include "features/learn/learn_controller.h"
#include "features/learn/learn_rows.h"
#include "router.h"
#include "ui/record_list_model.h"
#include "usage/study_log_controller.h"

#include "data/data_providers.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QSignalSpy>

using namespace qv;
using namespace Qt::StringLiterals;
using qvtest::isoIn;

namespace {

QJsonObject libraryMaterial(const QString &id, const QString &title, const QString &kind = u"PDF"_s)
{
    return {{u"id"_s, id}, {u"title"_s, title}, {u"kind"_s, kind}};
}

// The recording field is added only when there is an id, so a class without a recording lacks the
// field instead of holding an empty text.
QJsonObject liveClass(const QString &id, qint64 startsIn, const QString &stage, const QString &recording = {})
{
    QJsonObject json = libraryMaterial(id, u"Live "_s + id, u"LIVE"_s);
    json.insert(u"liveStartsAt"_s, isoIn(startsIn));
    json.insert(u"liveMinutes"_s, 60);
    json.insert(u"liveStage"_s, stage);
    if (!recording.isEmpty())
        json.insert(u"recordingMaterialId"_s, recording);
    return json;
}

// The items shown now whose name begins with `prefix`.
int shownCount(QQuickItem *root, const QString &prefix)
{
    int count = 0;
    // A std::function, because the lambda calls itself by name. A hidden item ends the walk there,
    // so nothing beneath it is counted. Following childItems() reaches the delegates that views
    // create, whatever their QObject parent is.
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!qvtest::isShown(item))
            return;
        if (item->objectName().startsWith(prefix))
            ++count;
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    return count;
}

} // namespace

// Holds one course with a single chapter, enough to fill every part of the learn pages. Tests
// change answers by calling answer() or settings() again before they start the app.
class LearnViewsTest : public HomeViewsTest
{
protected:
    LearnViewsTest()
    {
        answer(u"Quorvel_tutorMyCourses"_s,
            QJsonArray{
                QJsonObject{{u"id"_s, u"phy"_s}, {u"title"_s, u"Physics"_s}, {u"subject"_s, u"Physics"_s}}});
        // 35 revision sheets among other materials.
        QJsonArray materials;
        // 35 is more than the 30 tiles a narrow search shows, so the limit becomes visible.
        for (int i = 1; i <= 35; ++i)
            materials.append(
                libraryMaterial(u"rev-"_s + QString::number(i), u"Revision sheet "_s + QString::number(i)));
        // One video and one live class for each section: on air, coming up and past. None of them
        // is a document, so the document count stays at 35.
        materials.append(libraryMaterial(u"v1"_s, u"Vectors"_s, u"VIDEO"_s));
        materials.append(liveClass(u"on"_s, -600, u"LIVE"_s));
        materials.append(liveClass(u"soon"_s, 3600, u"IDLE"_s));
        materials.append(liveClass(u"done"_s, -86400, u"ENDED"_s, u"done-video"_s));
        answer(u"Quorvel_tutorMyCourseMaterials"_s,
            QJsonObject{{u"courseId"_s, u"phy"_s}, {u"title"_s, u"Physics"_s},
                {u"chapters"_s, QJsonArray{QJsonObject{{u"id"_s, u"ch1"_s}, {u"materials"_s, materials}}}}});
        answer(u"Quorvel_tutorMyLiveClasses"_s,
            QJsonArray{QJsonObject{{u"materialId"_s, u"on"_s}, {u"title"_s, u"Live on"_s},
                {u"courseTitle"_s, u"Physics"_s}, {u"stage"_s, u"LIVE"_s}, {u"startsAt"_s, isoIn(-600)}}});
        answer(u"Quorvel_tutorMyConsents"_s, QJsonArray());
        answer(u"Quorvel_tutorMyTests"_s, QJsonArray());
        answer(u"Quorvel_tutorMyChats"_s,
            QJsonArray{QJsonObject{
                {u"id"_s, u"c1"_s}, {u"kind"_s, u"DIRECT"_s}, {u"title"_s, u"Priya"_s}, {u"unread"_s, 3}}});
        settings(true);
    }

    void settings(bool rulesAccepted, bool available = true)
    {
        answer(u"Quorvel_tutorMyChatSettings"_s,
            QJsonObject{
                {u"available"_s, available}, {u"rulesAccepted"_s, rulesAccepted}, {u"doubtsOn"_s, true}});
    }
    // Starts the app signed in at a location. A test may call it more than once to compare layouts
    // or answers, and must then wait again for the content.
    void startAt(const QString &location, QSize size = {1280, 800}, bool desktop = true)
    {
        start({qvtest::signIn(u"ABC123"_s, u"token-a"_s)}, location, size, desktop);
    }
    // Looks the tab up on each call, so that after another startAt() the controller comes from the
    // tab now in place. It is null until the tab exists.
    LearnController *learn() const
    {
        QQuickItem *tab = find(u"learnTab"_s);
        return tab ? tab->property("controller").value<LearnController *>() : nullptr;
    }
    // The 35 documents come only from the materials answer, so this count shows that it has
    // arrived and been taken in. The null check first allows polling before the tab exists.
    bool loaded() const { return learn() && learn()->documentsCount() == 35; }
};

TEST_F(LearnViewsTest, SearchShowsThirtyTilesNarrowAndEveryRowOnTheDesktop)
{
    startAt(u"/?tab=3"_s, {400, 800}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return loaded(); }));
    EXPECT_TRUE(shown(u"hub-library"_s));
    EXPECT_TRUE(shown(u"hub-doubt"_s));

    // Spaces alone stay in the hub.
    learn()->setSearch(u"   "_s);
    EXPECT_FALSE(learn()->searching());
    learn()->setSearch(u" REVISION "_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"learn-result-count"_s); }));
    // matchCount() is the full number of matches, while matches() holds just the rows to show: 35
    // against 30 in the narrow layout.
    EXPECT_EQ(learn()->matchCount(), 35);
    EXPECT_EQ(find(u"learn-result-count"_s)->property("title").toString(), u"35 results"_s);
    EXPECT_EQ(learn()->matches()->count(), 30);
    // Each tile fades in.
    EXPECT_TRUE(
        qvtest::eventually([&] { return shownCount(view->contentItem(), u"material-rev-"_s) == 30; }));
    EXPECT_FALSE(shown(u"hub-library"_s));
    screenshot(u"learn-search-narrow"_s);

    // The same search in the desktop layout has no limit of 30: the model and the items on screen
    // both reach 35.
    startAt(u"/?tab=3"_s, {1280, 800}, true);
    ASSERT_TRUE(qvtest::eventually([&] { return loaded(); }));
    EXPECT_TRUE(shown(u"learn-live-on"_s));
    learn()->setSearch(u"revision"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return learn()->matches()->count() == 35; }));
    EXPECT_EQ(learn()->matchCount(), 35);
    EXPECT_EQ(find(u"learn-result-count"_s)->property("label").toString(), u"35 results"_s);
    EXPECT_TRUE(
        qvtest::eventually([&] { return shownCount(view->contentItem(), u"material-rev-"_s) == 35; }));
    screenshot(u"learn-search-desk"_s);
}

TEST_F(LearnViewsTest, WithoutChatThereIsNoDoubtEntry)
{
    settings(false, false);
    startAt(u"/?tab=3"_s, {400, 800}, false);
    // Waiting for the availability as well matters: before that answer is in, a missing or present
    // doubt entry would prove nothing.
    ASSERT_TRUE(
        qvtest::eventually([&] { return loaded() && !app->services().chatAvailability().available(); }));
    EXPECT_FALSE(shown(u"hub-doubt"_s));
    EXPECT_TRUE(shown(u"hub-live"_s));
}

TEST_F(LearnViewsTest, AskADoubtWithTheRulesNotAcceptedOpensTheChats)
{
    settings(false);
    startAt(u"/?tab=3"_s, {400, 800}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return loaded(); }));
    // The settings must have arrived before the count is taken. Otherwise the request made at
    // start could be mistaken for the one that askDoubt() makes.
    ASSERT_TRUE(qvtest::eventually([&] { return app->services().data().myChatSettings().hasValue(); }));
    const int before = asked.value(u"Quorvel_tutorMyChatSettings"_s);

    // A double tap starts one request.
    learn()->askDoubt();
    learn()->askDoubt();
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/chats"_s; }));
    // Asking a doubt reads the settings afresh, once for both taps. As the rules are not accepted,
    // the doubts chat is not requested at all.
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyChatSettings"_s), before + 1);
    EXPECT_EQ(asked.value(u"Quorvel_tutorOpenMyDoubts"_s), 0);
    // Held while the chats are shown, free again once they are left.
    EXPECT_TRUE(learn()->busy());
    app->router()->pop();
    ASSERT_TRUE(qvtest::eventually([&] { return !learn()->busy(); }));
}

TEST_F(LearnViewsTest, AskADoubtOpensTheDoubtsChatOnce)
{
    // The space in the id shows that the route encodes it: "doubts 1" opens /chat/doubts%201.
    answer(u"Quorvel_tutorOpenMyDoubts"_s,
        QJsonObject{{u"id"_s, u"doubts 1"_s}, {u"kind"_s, u"DOUBT"_s}, {u"title"_s, u"Doubts"_s}});
    startAt(u"/?tab=3"_s, {400, 800}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return loaded(); }));
    // The second call comes while the first is still under way and must not send another request.
    learn()->askDoubt();
    learn()->askDoubt();
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/chat/doubts%201"_s; }));
    EXPECT_EQ(asked.value(u"Quorvel_tutorOpenMyDoubts"_s), 1);
}

TEST_F(LearnViewsTest, AFailedDoubtRequestSaysWhyAndFreesTheButton)
{
    answers.insert(u"Quorvel_tutorOpenMyDoubts"_s, Answer::graphqlError(u"Doubts are closed today"_s));
    startAt(u"/?tab=3"_s, {400, 800}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return loaded(); }));
    // The spy has to be in place before the call, or the signal could be missed.
    QSignalSpy failures(learn(), &LearnController::failed);
    learn()->askDoubt();
    ASSERT_TRUE(qvtest::eventually([&] { return !failures.isEmpty(); }));
    // The server's own message reaches the user, the button is free for another try, and the page
    // stays where it was.
    EXPECT_EQ(failures.first().first().value<ErrorInfo>().message(), u"Doubts are closed today"_s);
    EXPECT_FALSE(learn()->busy());
    EXPECT_EQ(app->router()->location(), u"/?tab=3"_s);
}

TEST_F(LearnViewsTest, LiveClassesInTheirSectionsOpenRecordingOrClass)
{
    startAt(u"/live-classes"_s, {1280, 800}, true);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/live-classes"_s) && shown(u"live-row-on"_s); }));
    EXPECT_TRUE(shown(u"live-on-air"_s));
    EXPECT_TRUE(shown(u"live-coming-up"_s));
    EXPECT_TRUE(shown(u"live-past"_s));
    // Only the class that has a recording id shows the recording mark.
    EXPECT_TRUE(shown(u"live-row-recording-done"_s));
    EXPECT_FALSE(shown(u"live-row-recording-soon"_s));
    screenshot(u"live-classes"_s);

    // A past class with a recording opens that recording as a material, along with its course. The
    // coming class tapped further down opens its live page instead.
    tap(u"live-row-done"_s);
    ASSERT_TRUE(qvtest::eventually(
        [&] { return app->router()->location() == u"/material/done-video?course=phy"_s; }));
    app->router()->pop();
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/live-classes"_s); }));
    tap(u"live-row-soon"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/live/soon"_s; }));
}

TEST_F(LearnViewsTest, TheLibraryShelvesAndTheirEmptyState)
{
    // Screen reading is switched on before the app starts, so the page is built with it active.
    qvtest::startScreenReading();
    startAt(u"/library/notes"_s, {1280, 800}, true);
    ASSERT_TRUE(
        qvtest::eventually([&] { return pageReady(u"/library/notes"_s) && shown(u"library-list"_s); }));
    QObject *notes = find(u"libraryScreen"_s)->property("controller").value<QObject *>();
    const QList<LibraryGroup> groups = notes->property("groups").value<QList<LibraryGroup>>();
    ASSERT_EQ(groups.size(), 1);
    // All 35 sheets are on the notes shelf; the video and the three live classes are left out.
    EXPECT_EQ(groups[0].materials.size(), 35);
    EXPECT_TRUE(qvtest::eventually([&] { return shown(u"material-rev-1"_s); }));
    EXPECT_FALSE(shown(u"material-v1"_s));
    // Each tile is one control, named, that Tab stops at once; no button
    // on the shelf goes without a name.
    EXPECT_EQ(qvtest::tabStops(find(u"material-rev-1"_s)).size(), 1);
    // The spoken name joins the title and the page count, which is 0 because the prepared material
    // gives none.
    EXPECT_EQ(qvtest::nodesNamed(view.get(), u"Revision sheet 1, 0 pages"_s).size(), 1);
    // Only problems about missing names fail the test; others in the list are passed over.
    for (const QString &problem : qvtest::accessibilityProblems(*view))
        EXPECT_FALSE(problem.contains(u"has no name"_s)) << problem.toStdString();

    // From here on the course holds nothing but a link, which belongs on neither shelf, so the
    // video shelf has to end up empty.
    answer(u"Quorvel_tutorMyCourseMaterials"_s,
        QJsonObject{{u"courseId"_s, u"phy"_s},
            {u"chapters"_s,
                QJsonArray{QJsonObject{{u"id"_s, u"ch1"_s},
                    {u"materials"_s, QJsonArray{libraryMaterial(u"l"_s, u"Link"_s, u"LINK"_s)}}}}}});
    app->router()->go(u"/library/videos"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/library/videos"_s); }));
    // The retry asks every course again.
    QQuickItem *page = find(u"libraryScreen"_s);
    ASSERT_TRUE(page);
    // The controller is held as a plain QObject, so retry is called by its name through the
    // meta-object system.
    QMetaObject::invokeMethod(page->property("controller").value<QObject *>(), "retry");
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"emptyState"_s); }));
}

TEST_F(LearnViewsTest, TheDesktopCoursesContinueButtonsSayTheirCourse)
{
    qvtest::startScreenReading();
    // Two courses are needed: with a single one, a button that did not name its course would still
    // be unambiguous.
    answer(u"Quorvel_tutorMyCourses"_s,
        QJsonArray{QJsonObject{{u"id"_s, u"phy"_s}, {u"title"_s, u"Physics"_s}, {u"subject"_s, u"Physics"_s}},
            QJsonObject{{u"id"_s, u"chem"_s}, {u"title"_s, u"Chemistry"_s}, {u"subject"_s, u"Chemistry"_s}}});
    startAt(u"/?tab=1"_s, {1280, 800}, true);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"course-continue-chem"_s); }));
    // Exactly one node per name: a button and its inner label must not both be announced.
    EXPECT_EQ(qvtest::nodesNamed(view.get(), u"Continue Physics"_s).size(), 1);
    EXPECT_EQ(qvtest::nodesNamed(view.get(), u"Continue Chemistry"_s).size(), 1);
    EXPECT_TRUE(qvtest::nodesNamed(view.get(), u"Continue"_s).isEmpty());
    // The names change with the language while the page stays open, and in Hindi the course title
    // comes first.
    setLanguage(u"hi"_s);
    EXPECT_EQ(qvtest::nodesNamed(view.get(), u"Chemistry में आगे बढ़ें"_s).size(), 1);
}

TEST_F(LearnViewsTest, TheDesktopChatsPageShowsTheListOrTheGate)
{
    startAt(u"/chats"_s, {1280, 800}, true);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/chats"_s) && shown(u"chat-row-c1"_s); }));
    EXPECT_TRUE(shown(u"desk-chats-placeholder"_s));
    EXPECT_TRUE(shown(u"chat-unread-c1"_s));
    EXPECT_FALSE(shown(u"desk-chats-gate"_s));

    // Choosing a chat replaces the page.
    tap(u"chat-row-c1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/chat/c1"_s); }));
    // Nothing to go back to shows that the chat took the place of the list instead of being pushed
    // on top of it.
    EXPECT_FALSE(app->router()->canPop());

    // A narrow window in the desktop layout keeps both panes.
    settings(false);
    startAt(u"/chats"_s, {800, 700}, true);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/chats"_s) && shown(u"chat-rules"_s); }));
    EXPECT_TRUE(shown(u"desk-chats-gate"_s));
    EXPECT_FALSE(shown(u"desk-chats-list"_s));
    screenshot(u"desk-chats-gate"_s);

    // Both answers are set before the tap, so settings read after the agreement already report the
    // rules as accepted.
    answer(u"Quorvel_tutorAcceptChatRules"_s, true);
    settings(true);
    tap(u"chat-rules-agree"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"desk-chats-list"_s) && shown(u"chat-row-c1"_s); }));
    EXPECT_TRUE(shown(u"desk-chats-placeholder"_s));

    // Unavailable chat outranks accepted rules: the page shows its notice and neither the rules
    // nor the list.
    settings(true, false);
    startAt(u"/chats"_s, {1280, 800}, true);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/chats"_s) && shown(u"chat-unavailable"_s); }));
    EXPECT_FALSE(shown(u"chat-rules"_s));
}

TEST_F(LearnViewsTest, TheDesktopCoursesTableKeepsItsHeaderOverItsColumns)
{
    // One distinct subject (the blanks do not count): no chips.
    answer(u"Quorvel_tutorMyCourses"_s,
        QJsonArray{QJsonObject{{u"id"_s, u"phy"_s}, {u"title"_s, u"Physics"_s}, {u"subject"_s, u"Physics"_s}},
            QJsonObject{
                {u"id"_s, u"phy2"_s}, {u"title"_s, u"Physics revision"_s}, {u"subject"_s, u" Physics "_s}}});
    // The app is started only to provide a view, an engine and signed-in data. The table itself is
    // created separately below, so that its width can be set directly.
    startAt(u"/"_s, {1024, 800}, true);
    QQmlComponent component(view->engine());
    component.setData("import Quorvel\nDeskCourses {}", QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto *pane = qobject_cast<QQuickItem *>(object.get());
    // This sets the visual parent only. The unique_ptr still owns the pane and destroys it at the
    // end of the test, before the fixture's view goes.
    pane->setParentItem(view->contentItem());
    // Lifts the pane above the page that is already in the window.
    pane->setZ(100);
    // Header and row cells have different parents, so their positions can be compared only in
    // scene coordinates. The search starts at the pane, which keeps items of the page beneath out
    // of it.
    const auto sceneX = [&](const QString &name) {
        QQuickItem *item = qvtest::findShownItem(pane, name);
        return item ? item->mapToScene(QPointF(0, 0)).x() : -1;
    };
    // A narrow and a wide window, since columns that stretch could line up at one width and drift
    // apart at the other.
    for (const int width : {1024, 1920}) {
        view->resize(width, 800);
        // Nothing anchors the pane to the window, so it has to be resized by hand along with it.
        pane->setSize(QSizeF(width, 800));
        ASSERT_TRUE(qvtest::eventually(
            [&] { return qvtest::isShown(qvtest::findShownItem(pane, u"course-phy2"_s)); }));
        // Lets events still pending from the resize run before positions are measured.
        QCoreApplication::processEvents();
        // Half a pixel is allowed for rounding in the layout.
        EXPECT_NEAR(sceneX(u"courses-header-course"_s), sceneX(u"course-row-title"_s), 0.5) << width;
        EXPECT_NEAR(sceneX(u"courses-header-progress"_s), sceneX(u"course-row-bar"_s), 0.5) << width;
        EXPECT_NEAR(sceneX(u"courses-header-last"_s), sceneX(u"course-row-last"_s), 0.5) << width;
        // " Physics " and "Physics" are one subject once trimmed, so there is nothing to choose
        // between.
        EXPECT_FALSE(qvtest::isShown(qvtest::findShownItem(pane, u"course-chips"_s)));
    }
    screenshot(u"desk-courses"_s);
}
