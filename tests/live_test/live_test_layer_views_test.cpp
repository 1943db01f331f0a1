// The live-test layer in a window over a page with a tappable area and a
// text field, its controller on a scripted hub and a clock moved by hand.
#include "../chat/fake_chat_hub.h"
#include "api/study_api.h"
#include "app.h"
#include "await_task.h"
#include "eventually.h"
#include "fake_live_test_hub.h"
#include "live_test/live_test_controller.h"
#include "manual_live_clock.h"
#include "print_qstring.h"
#include "providers.h"
#include "root_field_backend.h"
#include "session/app_lifecycle.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"
#include "ui/kit_fonts.h"

#include "../app/app_window.h"
#include "../ui/quick_scene.h"
#include "accessibility_check.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QQmlComponent>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The MouseArea is declared before the layer and so lies beneath it: `taps` grows only when a
// click gets past the layer, which is how the tests tell blocked input from free input. Messages
// requested through Kit are collected as "key: message", so a test can check both their text and
// how often they came.
const QByteArray layerScene = R"(
import QtQuick
import QtQuick.Controls
import Quorvel

Item {
    id: scene
    required property LiveTestController controller
    property string location: "/"
    property int taps: 0
    property var messages: []

    Connections {
        target: Kit
        function onMessageRequested(message, key) {
            scene.messages = scene.messages.concat([key + ": " + message]);
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: scene.taps++
    }
    TextField {
        objectName: "field"
        Accessible.name: "Chat"
        x: 4
        y: 4
        width: 120
    }
    LiveTestLayer {
        anchors.fill: parent
        controller: scene.controller
        location: scene.location
    }
    SnackHost {}
}
)";

// The total is fixed at 3 and `index` counts from zero, so index 0 is shown as "Question 1 of 3".
// Each option's text equals its id.
LiveQuestion liveChoice(const QString &id, int index, const QString &type = u"MCQ_SINGLE"_s)
{
    LiveQuestion question;
    question.questionId = id;
    question.index = index;
    question.total = 3;
    question.text = u"Which force?"_s;
    question.type = type;
    question.timeLimitMs = 20'000;
    for (const QString &option : {u"o1"_s, u"o2"_s, u"o3"_s}) {
        LiveOption made;
        made.id = option;
        made.text = option;
        question.options.append(made);
    }
    return question;
}

// Runs a real controller and a real QML scene on a fake hub, a fake chat and a manual clock. The
// controller is given pointers to those members, so they are declared before it and outlive it.
class LiveTestLayerViewsTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    LiveTestLayerViewsTest()
    {
        // A static's initialiser runs once per process, so the theme is installed for the first
        // test only; the comma expression merely supplies a value to store.
        static const bool themed = (installTheme(), true);
        (void)themed;
        // Scripted before anything that could send this query is built, because the query goes out
        // without a test asking for it. The empty array means that no test is running, so each
        // test starts without a session.
        answer(u"Quorvel_tutorMyLiveTestNow"_s, QJsonArray{});
        hub.snapshot.title = u"Live quiz: friction"_s;
        hub.snapshot.secondsPerQuestion = 20;
        scope = std::make_unique<AppScope>(
            qvtest::appOverrides(store, sessionStore, Sessions{}, server.baseUrl()));
        app = std::make_unique<StudentApp>(*scope);

        LiveTestController::Dependencies deps;
        deps.hub = &hub;
        deps.chat = &chat;
        deps.clock = &clock;
        deps.lifecycle = &lifecycle;
        deps.lagMs = [](qint64) { return qint64(0); };
        deps.activeSignIn = [] {
            SignIn signIn;
            signIn.coachingCode = u"DEMO"_s;
            signIn.studentId = u"st-1"_s;
            signIn.token = u"token-1"_s;
            return std::optional(signIn);
        };
        // Builds a new StudyApi at each call over the one shared network manager. It captures the
        // fixture, which therefore has to outlive the controller.
        deps.api = [this] { return StudyApi::create(GraphqlClient(AppConfig(server.baseUrl()), network)); };
        deps.serverOffsetMs = [] { return qint64(0); };
        // This is the fixture's own member, which stays "/" in these tests. place() moves the
        // scene's `location` property instead, and that one drives the layout.
        deps.currentLocation = [this] { return location; };
        deps.refresh = [](const QString &) {};
        deps.play = [](LiveTestSound) {};
        deps.muted = [] { return false; };
        controller = std::make_unique<LiveTestController>(std::move(deps));
        // Waits until the start-up query has reached the server, so that it does not fall into the
        // middle of a test. It counts requests, not replies. GoogleTest allows no ASSERT in a
        // constructor, hence EXPECT.
        EXPECT_TRUE(qvtest::eventually([this] { return asked.value(u"Quorvel_tutorMyLiveTestNow"_s) >= 1; }));

        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(u"qrc:/qt/qml"_s);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        // The app is attached before the scene is created, since the scene's bindings are first
        // evaluated during creation.
        app->attach(*view->engine());
        QQmlComponent component(view->engine());
        component.setData(layerScene, QUrl(u"qrc:/live-test-layer-test/Scene.qml"_s));
        // `controller` is a required property, so it has to be supplied at creation; assigning it
        // afterwards would be too late.
        QObject *scene = component.createWithInitialProperties(
            {{u"controller"_s, QVariant::fromValue(static_cast<QObject *>(controller.get()))}});
        EXPECT_TRUE(scene) << component.errorString().toStdString();
        view->setContent(component.url(), &component, scene);
        view->resize(1280, 800);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    ~LiveTestLayerViewsTest() override
    {
        // Taken down in the reverse order of construction: the scene is bound to the controller
        // and its engine is attached to the app, and the app was built on the scope.
        view.reset();
        controller.reset();
        app.reset();
        scope.reset();
    }

    // Hands the invitation straight to the controller, with no hub event involved. The id "s1" is
    // the one the hub is later expected to have been asked to join.
    void invite()
    {
        LiveTestInvite invite;
        invite.sessionId = u"s1"_s;
        invite.title = u"Live quiz: friction"_s;
        invite.questionCount = 3;
        invite.secondsPerQuestion = 20;
        controller->invited(invite, true);
    }
    // Waits for the acceptance to finish, so callers can go on with an open session. A failed
    // ASSERT in here leaves this helper only, not the test that called it.
    void join()
    {
        invite();
        ASSERT_TRUE(qvtest::awaitTask(controller->acceptInvite()));
    }
    // The zero advance gives the manual clock a turn without any time passing, so asking a
    // question does not bring the next lag report closer.
    void ask(const LiveQuestion &question)
    {
        hub.push(LiveQuestionEvent{question, 0});
        clock.advance(0ms);
    }
    // The router's location and the window's size.
    void place(const QString &at, QSize size)
    {
        view->rootObject()->setProperty("location", at);
        view->resize(size);
        // The root item follows the window's size only after the window itself has changed, so
        // callers must not look at the layout before the new width has arrived.
        ASSERT_TRUE(qvtest::eventually([&] { return view->rootObject()->width() == size.width(); }));
    }

    QQuickItem *find(const QString &name) const { return qvtest::findShownItem(view->contentItem(), name); }
    bool shown(const QString &name) const { return qvtest::isShown(find(name)); }
    // Every layer view that may show, by name, and whether it does.
    QStringList shownViews() const
    {
        // The names are tried in a fixed order, so the result can be compared with a whole list.
        // Equality with a one-name list therefore also proves that none of the other six views
        // shows.
        QStringList names;
        for (const QString &name : {u"live-test-invite"_s, u"live-test-page"_s, u"live-test-result"_s,
                 u"live-test-pill"_s, u"live-test-desk"_s, u"live-test-band"_s, u"live-test-dock"_s}) {
            if (shown(name))
                names.append(name);
        }
        return names;
    }
    void click(QPointF point) { QTest::mouseClick(view.get(), Qt::LeftButton, {}, point.toPoint()); }
    void tap(const QString &name)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(qvtest::isShown(item)) << name.toStdString();
        // Clicks the item's centre in window coordinates instead of calling its handler, so an
        // item covered by something else would not get the tap.
        click(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }
    int taps() const { return view->rootObject()->property("taps").toInt(); }
    // Folds the question panel into the pill, as its fold button does.
    void fold()
    {
        // Starts from a text inside the panel and climbs to the nearest ancestor that has a
        // foldRequested signal, so it needs no name for the panel itself. indexOfSignal gives -1
        // where the signal is missing; reaching the top without a match leaves null and fails the
        // check below.
        QQuickItem *item = find(u"live-test-question-of"_s);
        ASSERT_TRUE(item);
        while (item && item->metaObject()->indexOfSignal("foldRequested()") < 0)
            item = item->parentItem();
        ASSERT_TRUE(item);
        QMetaObject::invokeMethod(item, "foldRequested");
    }
    // A press and release of `code`, typing its character where it has one.
    void key(int code, bool autoRepeat = false)
    {
        // Qt's codes for digits and letters equal their ASCII values: Key_1 is 0x31 and types "1",
        // Key_A is 0x41 and types "a" after lowering. Return lies far above 0x80 and carries no
        // text.
        const QString text = code < 0x80 ? QString(QChar(code)).toLower() : QString();
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text, autoRepeat);
        // sendEvent delivers before it returns, so a test may check that a key had no effect right
        // after the call.
        QCoreApplication::sendEvent(view.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text, autoRepeat);
        QCoreApplication::sendEvent(view.get(), &release);
    }

    qv::MemoryKeyValueStore store;
    qv::SessionStore sessionStore{store};
    qvtest::ManualLiveClock clock;
    qvtest::FakeLiveTestHub hub;
    qvtest::FakeChatHub chat;
    AppLifecycle lifecycle;
    QNetworkAccessManager network;
    QString location = u"/"_s;
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    std::unique_ptr<LiveTestController> controller;
    std::unique_ptr<QQuickView> view;
};

TEST_F(LiveTestLayerViewsTest, WithoutASessionOnlyTheInvitationShowsAndNothingElseTakesInput)
{
    EXPECT_EQ(shownViews(), QStringList());
    // Proves that clicks reach the page while the layer is idle. Without this the unchanged count
    // under the invitation would say nothing.
    click({640, 400});
    EXPECT_EQ(taps(), 1);

    invite();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"live-test-invite"_s); }));
    EXPECT_EQ(shownViews(), QStringList{u"live-test-invite"_s});
    click({20, 780});
    EXPECT_EQ(taps(), 1) << "the dimmed window takes the tap";
    tap(u"live-test-later"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shownViews().isEmpty(); }));
    EXPECT_FALSE(controller->hasInvite());

    // An invitation with a session open shows the session.
    join();
    invite();
    EXPECT_TRUE(qvtest::eventually([&] { return shownViews() == QStringList{u"live-test-page"_s}; }));
}

TEST_F(LiveTestLayerViewsTest, JoinFromThePopupShowsThePageAwayFromTheClass)
{
    invite();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"live-test-join"_s); }));
    tap(u"live-test-join"_s);
    // The tap only starts the joining, so the hub's list is read once the run is open.
    ASSERT_TRUE(qvtest::eventually([&] { return controller->runOpen(); }));
    EXPECT_EQ(hub.joins, QStringList{u"s1"_s});
    EXPECT_TRUE(qvtest::eventually([&] { return shownViews() == QStringList{u"live-test-page"_s}; }));
    click({640, 400});
    EXPECT_EQ(taps(), 0) << "the page takes every input";
}

// All rows share one session and one question, so they also show that the layout changes while a
// question is open. The last row goes from the page back to the desk at 1000x1400, where the width
// counts although the window is taller than wide.
TEST_F(LiveTestLayerViewsTest, TheRunningTestIsLaidOutByRouteAndWindow)
{
    join();
    ask(liveChoice(u"q1"_s, 0));
    const struct
    {
        const char *location;
        QSize size;
        const char *view;
    } cases[] = {
        {"/?tab=2", {1280, 800}, "live-test-page"},
        {"/live/mat-1", {1280, 800}, "live-test-desk"},
        {"/live/mat-1", {999, 600}, "live-test-band"},
        {"/live/mat-1", {600, 600}, "live-test-dock"},
        {"/live/mat-1", {360, 640}, "live-test-dock"},
        {"/course/c1", {360, 640}, "live-test-page"},
        {"/live/mat-1", {1000, 1400}, "live-test-desk"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view);
        place(QString::fromLatin1(c.location), c.size);
        EXPECT_TRUE(qvtest::eventually([&] {
            return shownViews() == QStringList{QString::fromLatin1(c.view)};
        })) << shownViews().join(u',').toStdString();
        EXPECT_TRUE(shown(u"live-test-question-of"_s));
    }

    // Over the class the panel takes input only on itself.
    place(u"/live/mat-1"_s, {999, 600});
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"live-test-band"_s); }));
    QQuickItem *band = find(u"live-test-band"_s);
    // At most 320 of the window's 600 units leaves at least 280 above the band, so the click at y
    // 20 falls on the class.
    EXPECT_LE(band->height(), 320.0);
    // The band's lower left corner sits in the window's lower left corner, so the band is flush
    // with the bottom edge.
    EXPECT_EQ(band->mapToScene(QPointF(0, band->height())), QPointF(0, 600));
    click({500, 20});
    EXPECT_EQ(taps(), 1);
    click(band->mapToScene(QPointF(band->width() / 2, band->height() / 2)));
    EXPECT_EQ(taps(), 1);
}

TEST_F(LiveTestLayerViewsTest, ThePillWaitsFoldsAndUnfolds)
{
    // This place gives the band once a question is open; until then the layer has only the pill to
    // show.
    place(u"/live/mat-1"_s, {999, 600});
    join();
    ASSERT_TRUE(qvtest::eventually([&] { return shownViews() == QStringList{u"live-test-pill"_s}; }));
    EXPECT_EQ(find(u"live-test-pill-status"_s)->property("text").toString(),
        u"You're in! Waiting for your teacher to show the first question"_s);
    EXPECT_FALSE(shown(u"live-test-open"_s));
    tap(u"live-test-pill"_s);
    EXPECT_EQ(shownViews(), QStringList{u"live-test-pill"_s}) << "nothing to open while waiting";
    click({500, 20});
    EXPECT_EQ(taps(), 1) << "the class beside the pill stays usable";

    ask(liveChoice(u"q1"_s, 0));
    ASSERT_TRUE(qvtest::eventually([&] { return shownViews() == QStringList{u"live-test-band"_s}; }));
    fold();
    ASSERT_TRUE(qvtest::eventually([&] { return shownViews() == QStringList{u"live-test-pill"_s}; }));
    // The pill's text has changed from waiting to the question's number because there is now a
    // question to return to, which is also why the open button shows.
    EXPECT_EQ(find(u"live-test-pill-status"_s)->property("text").toString(), u"Question 1 of 3"_s);
    EXPECT_TRUE(shown(u"live-test-open"_s));
    // Taps the pill itself, not its open button: the whole pill unfolds the question, whereas the
    // same tap did nothing while waiting.
    tap(u"live-test-pill"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shownViews() == QStringList{u"live-test-band"_s}; }));

    // Keys answer while folded too; a new question opens unfolded.
    fold();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"live-test-pill"_s); }));
    ask(liveChoice(u"q2"_s, 1));
    EXPECT_TRUE(qvtest::eventually([&] { return shownViews() == QStringList{u"live-test-band"_s}; }));
}

TEST_F(LiveTestLayerViewsTest, KeysAnswerUnlessATextFieldHasTheFocus)
{
    join();
    ask(liveChoice(u"q1"_s, 0));
    QQuickItem *field = find(u"field"_s);
    field->forceActiveFocus();
    key(Qt::Key_1);
    EXPECT_TRUE(hub.answers.isEmpty());
    EXPECT_EQ(field->property("text").toString(), u"1"_s) << "the field gets the key";

    // Dropping the field's focus is not enough by itself: the content item takes it, so that the
    // key events sent to the window are no longer typed into the field.
    field->setFocus(false);
    view->contentItem()->forceActiveFocus();
    key(Qt::Key_2, true);
    EXPECT_TRUE(hub.answers.isEmpty()) << "a held key acts once, on its press";
    key(Qt::Key_2);
    ASSERT_TRUE(qvtest::eventually([&] { return hub.answers.size() == 1; }));
    EXPECT_EQ(hub.answers.first().optionIds, QStringList{u"o2"_s});
    key(Qt::Key_3);
    EXPECT_EQ(hub.answers.size(), 1) << "sent already";

    // Multi-choice: keys tick, Enter sends the ticks.
    ask(liveChoice(u"q2"_s, 1, u"MCQ_MULTI"_s));
    key(Qt::Key_A);
    key(Qt::Key_C);
    // Ticks alone send nothing; they collect in the controller until Enter, and the hub then gets
    // the same two ids.
    EXPECT_EQ(controller->selected(), (QStringList{u"o1"_s, u"o3"_s}));
    key(Qt::Key_Return);
    ASSERT_TRUE(qvtest::eventually([&] { return hub.answers.size() == 2; }));
    EXPECT_EQ(hub.answers.last().optionIds, (QStringList{u"o1"_s, u"o3"_s}));
}

TEST_F(LiveTestLayerViewsTest, LeavingARunningTestAsksAndDoneDoesNot)
{
    join();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"live-test-close"_s); }));
    tap(u"live-test-close"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"confirm-no"_s); }));
    tap(u"confirm-no"_s);
    // The dialog has to be gone before the close button is tapped again, or the tap could land on
    // the dialog.
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"confirm-no"_s); }));
    EXPECT_TRUE(controller->inSession()) << "Cancel keeps the test";

    tap(u"live-test-close"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"confirm-yes"_s); }));
    tap(u"confirm-yes"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !controller->inSession(); }));

    join();
    // A cancelled test has nothing left to lose, so its result view closes through Done without
    // the question asked above.
    hub.push(LiveCancelledEvent{});
    ASSERT_TRUE(qvtest::eventually([&] { return shownViews() == QStringList{u"live-test-result"_s}; }));
    tap(u"live-test-done"_s);
    EXPECT_FALSE(shown(u"confirm-yes"_s));
    EXPECT_TRUE(qvtest::eventually([&] { return !controller->inSession() && shownViews().isEmpty(); }));
}

TEST_F(LiveTestLayerViewsTest, AnErrorShowsOnceAndIsCleared)
{
    join();
    ask(liveChoice(u"q1"_s, 0));
    // Makes the fake hub refuse the answer with this text, which then has to travel from the
    // controller to the snack.
    hub.answerFailure = u"Answers are closed."_s;
    key(Qt::Key_1);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"live-test-error"_s); }));
    EXPECT_EQ(find(u"snackText"_s)->property("text").toString(), u"Answers are closed."_s);
    // The controller's error is already empty while the snack still shows the text: the layer
    // passes the message on and clears it at the source.
    EXPECT_EQ(controller->error(), QString());
    // Comparing the whole list proves that there was exactly one message; a repeat would add a
    // second entry.
    EXPECT_EQ(view->rootObject()->property("messages").toStringList(),
        QStringList{u"live-test-error: Answers are closed."_s});
}

TEST_F(LiveTestLayerViewsTest, TheLagBeatRunsOnlyWhileTheRunIsOpen)
{
    // Thirty seconds would hold three beats of ten seconds, so an empty list shows that the beat
    // is not running.
    clock.advance(30s);
    EXPECT_TRUE(hub.lagReports.isEmpty()) << "no session";

    // Holds the join halfway, so the state between accepting and being in the session lasts long
    // enough to be checked.
    qvtest::JoinGate gate;
    hub.gate = &gate;
    invite();
    // Kept in a variable and not awaited, because it cannot finish before the gate opens.
    auto joining = controller->acceptInvite();
    ASSERT_TRUE(controller->joining());
    clock.advance(30s);
    EXPECT_TRUE(hub.lagReports.isEmpty()) << "joining";
    gate.open();
    ASSERT_TRUE(qvtest::eventually([&] { return controller->runOpen(); }));
    // The controller itself reports once it has read the session.
    const qsizetype joined = hub.lagReports.size();

    // Pins the period to ten seconds: nothing after 9999 ms, one report a millisecond later, and
    // two more in the next 20 seconds, three in all.
    clock.advance(9999ms);
    EXPECT_EQ(hub.lagReports.size(), joined);
    clock.advance(1ms);
    EXPECT_EQ(hub.lagReports.size(), joined + 1);
    clock.advance(20s);
    EXPECT_EQ(hub.lagReports.size(), joined + 3);

    hub.push(LiveCancelledEvent{});
    ASSERT_FALSE(controller->runOpen());
    clock.advance(30s);
    EXPECT_EQ(hub.lagReports.size(), joined + 3) << "cancelled";
}

// Focus is taken when a session starts and when its result arrives, but not for a question in
// between, so someone typing is not interrupted by each new question.
TEST_F(LiveTestLayerViewsTest, ASessionStartAndItsResultTakeTheFocusFromAField)
{
    QQuickItem *field = find(u"field"_s);
    field->forceActiveFocus();
    ASSERT_TRUE(field->hasActiveFocus());
    join();
    EXPECT_FALSE(field->hasActiveFocus());

    // Given back by hand, so that the result can be seen to take the focus a second time.
    field->forceActiveFocus();
    ask(liveChoice(u"q1"_s, 0));
    EXPECT_TRUE(field->hasActiveFocus()) << "a question leaves the focus alone";
    hub.push(LiveFinishedEvent{});
    clock.advance(0ms);
    ASSERT_TRUE(controller->hasFinished());
    EXPECT_FALSE(field->hasActiveFocus());
}

TEST_F(LiveTestLayerViewsTest, ALostConnectionShowsWhileTheTestRuns)
{
    join();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"live-test-page"_s); }));
    EXPECT_FALSE(shown(u"live-test-connection-lost"_s));
    // The hub's connection closes but the session stays open, so the layer keeps its view and adds
    // the notice to it.
    hub.push(LiveClosedEvent{});
    ASSERT_TRUE(controller->connectionLost());
    EXPECT_TRUE(qvtest::eventually([&] { return shown(u"live-test-connection-lost"_s); }));

    // With no question asked yet, the class route turns the page into the pill, and the notice has
    // to move along with it.
    place(u"/live/mat-1"_s, {999, 600});
    EXPECT_TRUE(qvtest::eventually([&] { return shown(u"live-test-pill"_s); }));
    EXPECT_TRUE(shown(u"live-test-connection-lost"_s));
}

// Every view the layer shows names its controls and lets its texts be
// heard.
TEST_F(LiveTestLayerViewsTest, ScreenReadersHearEveryView)
{
    // Waits for the view first, since a check made too early would examine the one before it. The
    // steps below build on each other: invitation, page, pill, then the band once a question
    // comes, and the desk once the window is widened.
    const auto heard = [&](const QString &name) {
        EXPECT_TRUE(qvtest::eventually([&] { return shown(name); })) << name.toStdString();
        EXPECT_EQ(qvtest::accessibilityProblems(*view), QStringList()) << name.toStdString();
    };
    invite();
    heard(u"live-test-invite"_s);
    join();
    heard(u"live-test-page"_s);
    place(u"/live/mat-1"_s, {999, 600});
    heard(u"live-test-pill"_s);
    ask(liveChoice(u"q1"_s, 0));
    heard(u"live-test-band"_s);
    place(u"/live/mat-1"_s, {1280, 800});
    heard(u"live-test-desk"_s);
}

} // namespace
