// The live test's question panel, waiting view and result view offscreen,
// drawing a real controller that the fake hub drives on a hand-moved clock.
#include "../app/app_window.h"
#include "../chat/fake_chat_hub.h"
#include "../home/home_fixture.h"
#include "api/study_api.h"
#include "await_task.h"
#include "fake_live_test_hub.h"
#include "live_test/live_test_controller.h"
#include "manual_live_clock.h"
#include "print_qstring.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A question of three options, or none for NUMERIC. The text carries markup on purpose, so that a
// test can see it shown as typed. A `limitMs` of 0 leaves the question without its own limit, and
// the test's seconds per question apply.
LiveQuestion viewQuestion(const QString &id, const QString &type, qint64 limitMs = 20'000)
{
    LiveQuestion question;
    question.questionId = id;
    question.text = u"What is <b>friction</b>?"_s;
    question.type = type;
    question.total = 3;
    question.timeLimitMs = limitMs;
    if (type != u"NUMERIC"_s) {
        for (const QString &option : {u"a"_s, u"b"_s, u"c"_s})
            question.options.append(LiveOption{option, u"Option "_s + option});
    }
    return question;
}

// An app attached to an offscreen window's engine (for the sound switch and
// the backend's address) and a controller joined to session "s1", whose
// views the tests make in that window.
class LiveTestViewsTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    // Sets up in the order the parts need each other: the backend's answer and the app first, then
    // the window, then the hub's snapshot, and last the controller that joins through that hub.
    // When a test body starts, the session is joined and no question has been asked.
    LiveTestViewsTest()
    {
        qvtest::themeOnce();
        answer(u"Quorvel_tutorMyLiveTestNow"_s, QJsonArray{});
        AppScope::Overrides overrides
            = qvtest::appOverrides(store, sessionStore, Sessions{}, server.baseUrl());
        scope = std::make_unique<AppScope>(std::move(overrides));
        app = std::make_unique<StudentApp>(*scope);
        // Lets the `import Quorvel` in show() find modules under this path.
        window.engine()->addImportPath(u"qrc:/qt/qml"_s);
        app->attach(*window.engine());
        window.resize(640, 900);
        window.show();

        // Must be filled before the join below, from which the controller takes it. The 3
        // questions and 20 seconds come back in the waiting view's facts, and the 20 seconds in
        // the countdown of a question without a limit.
        hub.snapshot.title = u"Live quiz"_s;
        hub.snapshot.questionCount = 3;
        hub.snapshot.secondsPerQuestion = 20;
        LiveTestController::Dependencies deps;
        // The hub, the chat and the clock are passed as plain pointers to members of this fixture,
        // so the controller must be gone before they are.
        deps.hub = &hub;
        deps.chat = &chat;
        deps.clock = &clock;
        // With no lag here and no server offset below, the time left depends on the hand-moved
        // clock and the question's limit alone.
        deps.lagMs = [](qint64) { return qint64(0); };
        deps.activeSignIn = [] { return std::optional<SignIn>(qvtest::signIn(u"ABC123"_s, u"token-a"_s)); };
        deps.api = [this] { return StudyApi::create(GraphqlClient(config, network)); };
        deps.serverOffsetMs = [] { return qint64(0); };
        deps.currentLocation = [] { return u"/live/mat-1"_s; };
        deps.refresh = [](const QString &) {};
        deps.play = [](LiveTestSound) {};
        deps.muted = [] { return false; };
        controller = std::make_unique<LiveTestController>(std::move(deps));
        LiveTestInvite invite;
        invite.sessionId = u"s1"_s;
        invite.materialId = u"mat-1"_s;
        // The invite has to be handed over first, because acceptInvite() takes no argument and
        // joins the one already received.
        controller->invited(invite);
        // EXPECT and not ASSERT, since googletest's ASSERT macros return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(qvtest::awaitTask(controller->acceptInvite()));
    }
    ~LiveTestViewsTest() override
    {
        // The view goes first because it draws from the controller, and the controller next
        // because it points to the hub, the chat and the clock.
        made.reset();
        controller.reset();
        // Replies are children of their network manager until deleted, so an empty list means that
        // no request is left over when the members are destroyed.
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    // `type` with the controller, laid over the window.
    QQuickItem *show(const QByteArray &type, const QByteArray &extra = {})
    {
        // Takes the previous view out of the window before another is built, so names are looked
        // up in one view at a time.
        made.reset();
        QQmlComponent component(window.engine());
        // `type` and `extra` are pasted into the QML source as they are, so `extra` has to be
        // valid QML, such as "columns: 2".
        component.setData(
            "import QtQuick\nimport Quorvel\n" + type + " { width: 600; height: 880\n" + extra + "}\n",
            QUrl(u"qrc:/live-test-views/Made.qml"_s));
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        // Given as an initial property, the controller is there while the object is being created,
        // so the view never completes without one.
        QObject *object = component.createWithInitialProperties(
            {{u"controller"_s, QVariant::fromValue(controller.get())}}, window.engine()->rootContext());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        made.reset(qobject_cast<QQuickItem *>(object));
        // The parent item only places the view in the window; `made` still owns it and deletes it.
        if (made)
            made->setParentItem(window.contentItem());
        QCoreApplication::processEvents();
        return made.get();
    }
    void ask(const LiveQuestion &question)
    {
        // Processing events after the push lets the controller and the view catch up, so a test
        // can check the panel straight after the call.
        hub.push(LiveQuestionEvent{question, 0});
        QCoreApplication::processEvents();
    }
    // Reveals the current question with "a" as the right option and 1000 as the right number.
    // Score, rank and field size are the same whatever the answer was; only the points follow
    // `correct`, 10 or 0.
    void reveal(const QStringList &yours, bool correct, std::optional<double> yourNumeric = {})
    {
        LiveRevealed revealed;
        // Reads the id from the controller's state, so a question must have been asked before.
        revealed.questionId = controller->state().question->questionId;
        revealed.correctOptionIds = {u"a"_s};
        revealed.yourOptionIds = yours;
        revealed.yourNumeric = yourNumeric;
        revealed.correctValue = 1000;
        revealed.correct = correct;
        revealed.points = correct ? 10 : 0;
        revealed.score = 10;
        revealed.rank = 2;
        revealed.of = 5;
        hub.push(LiveRevealedEvent{revealed});
        QCoreApplication::processEvents();
    }

    QQuickItem *find(const QString &name) const
    {
        // A missing item is recorded as a failure here, so use shown() for items that are expected
        // to be absent.
        QQuickItem *found = made ? qvtest::findShownItem(made.get(), name) : nullptr;
        if (!found)
            ADD_FAILURE() << "no " << name.toStdString();
        return found;
    }
    bool shown(const QString &name) const
    {
        return made && qvtest::isShown(qvtest::findShownItem(made.get(), name));
    }
    QString text(const QString &name) const
    {
        QQuickItem *item = find(name);
        // For a missing item the marker carries its name, so the comparison in the test fails
        // readably instead of reading through a null pointer.
        return item ? item->property("text").toString() : u"<none: "_s + name + u'>';
    }
    QString look(const QString &option) const
    {
        return find(u"live-option-"_s + option)->property("look").toString();
    }
    QStringList looks() const { return {look(u"a"_s), look(u"b"_s), look(u"c"_s)}; }
    void tap(const QString &name)
    {
        // Raises the item's signal directly instead of sending a mouse event, so position and
        // covering items play no part. A failed ASSERT leaves this helper but not the test that
        // called it.
        QQuickItem *item = find(name);
        ASSERT_TRUE(qvtest::isShown(item)) << name.toStdString();
        QMetaObject::invokeMethod(item, "tapped");
        QCoreApplication::processEvents();
    }
    void click(const QString &name)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(qvtest::isShown(item)) << name.toStdString();
        // Raising the signal by hand would work on a disabled button too, so being enabled is
        // checked separately.
        ASSERT_TRUE(item->isEnabled()) << name.toStdString();
        QMetaObject::invokeMethod(item, "clicked");
        QCoreApplication::processEvents();
    }
    QStringList sentOptions() const
    {
        // Empty both when nothing was sent and when the last answer was a number.
        return hub.answers.isEmpty() ? QStringList() : hub.answers.last().optionIds;
    }

    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    QQuickView window;
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    qvtest::ManualLiveClock clock;
    qvtest::FakeLiveTestHub hub;
    qvtest::FakeChatHub chat;
    std::unique_ptr<LiveTestController> controller;
    // Declared last, so it would also be destroyed before the controller and the window if the
    // destructor had not reset it already.
    std::unique_ptr<QQuickItem> made;
};

} // namespace

TEST_F(LiveTestViewsTest, SingleChoiceSendsOnOneTapThenLocksWithAnEmptyBar)
{
    show("LiveQuestionPanel");
    ask(viewQuestion(u"q1"_s, u"MCQ_SINGLE"_s));
    EXPECT_EQ(text(u"live-test-question-of"_s), u"Question 1 of 3"_s);
    EXPECT_EQ(text(u"live-test-question"_s), u"What is <b>friction</b>?"_s);
    // Plain text keeps the tags of the question visible as typed instead of making the word bold.
    EXPECT_EQ(find(u"live-test-question"_s)->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(text(u"live-test-seconds"_s), u"20s"_s);
    EXPECT_EQ(looks(), (QStringList{u"idle"_s, u"idle"_s, u"idle"_s}));
    EXPECT_FALSE(shown(u"live-test-locked-in"_s));

    tap(u"live-option-b"_s);
    EXPECT_EQ(sentOptions(), QStringList{u"b"_s});
    EXPECT_EQ(looks(), (QStringList{u"dim"_s, u"picked"_s, u"dim"_s}));
    EXPECT_EQ(text(u"live-test-locked-in"_s), u"Answer locked in — wait for the reveal"_s);
    // Once an answer is sent, another tap must not reach the hub, so the count stays at one.
    tap(u"live-option-c"_s);
    EXPECT_EQ(hub.answers.size(), 1);

    // The clock has not moved since the question came. The empty bar and "0s" below must therefore
    // come from the lock, not from time running out.
    hub.push(LiveLockedEvent{u"q1"_s});
    QCoreApplication::processEvents();
    EXPECT_EQ(text(u"live-test-time-up"_s), u"Time's up"_s);
    EXPECT_FALSE(shown(u"live-test-locked-in"_s));
    EXPECT_EQ(find(u"timer-q1"_s)->property("fraction").toDouble(), 0.0);
    EXPECT_EQ(text(u"live-test-seconds"_s), u"0s"_s);
    EXPECT_FALSE(shown(u"live-test-points"_s));
}

TEST_F(LiveTestViewsTest, MultiChoiceTogglesAndSubmitsTheSelection)
{
    show("LiveQuestionPanel", "columns: 2");
    ask(viewQuestion(u"q1"_s, u"MCQ_MULTI"_s));
    // show() makes the panel 600 wide; less 32 and 10 that leaves 558, or 279 for each of the two
    // columns.
    EXPECT_DOUBLE_EQ(find(u"live-option-a"_s)->width(), (600.0 - 32 - 10) / 2);
    EXPECT_FALSE(find(u"live-test-submit"_s)->isEnabled());
    tap(u"live-option-a"_s);
    EXPECT_EQ(looks(), (QStringList{u"picked"_s, u"idle"_s, u"idle"_s}));
    EXPECT_TRUE(find(u"live-test-submit"_s)->isEnabled());
    tap(u"live-option-a"_s);
    EXPECT_EQ(looks(), (QStringList{u"idle"_s, u"idle"_s, u"idle"_s}));
    EXPECT_FALSE(find(u"live-test-submit"_s)->isEnabled());
    tap(u"live-option-b"_s);
    tap(u"live-option-c"_s);
    // Four taps so far have changed just the selection; nothing goes to the hub before the submit
    // button.
    EXPECT_TRUE(hub.answers.isEmpty());

    click(u"live-test-submit"_s);
    EXPECT_EQ(sentOptions(), (QStringList{u"b"_s, u"c"_s}));
    EXPECT_FALSE(shown(u"live-test-submit"_s));
    // Both sent options stay picked and the remaining one turns dim, as after a single choice.
    EXPECT_EQ(looks(), (QStringList{u"dim"_s, u"picked"_s, u"picked"_s}));
}

TEST_F(LiveTestViewsTest, TheRevealJudgesAndAWrongChoiceShakesOnce)
{
    const struct
    {
        const char *name;
        QStringList sent;
        QString status;
        QString statusText;
        QStringList looks;
    } cases[] = {
        {"right", {u"a"_s}, u"live-test-correct"_s, u"Correct! +10 points"_s,
            {u"correct"_s, u"dim"_s, u"dim"_s}},
        {"wrong", {u"b"_s}, u"live-test-wrong"_s, u"Wrong answer · 0 points"_s,
            {u"correct"_s, u"wrong"_s, u"dim"_s}},
        {"no answer", {}, u"live-test-no-answer"_s, u"No answer · 0 points"_s,
            {u"correct"_s, u"dim"_s, u"dim"_s}},
    };
    int round = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each round asks under a new id, "q1" to "q3", so the answer and the reveal of the round
        // before do not carry over.
        ask(viewQuestion(u"q"_s + QString::number(++round), u"MCQ_SINGLE"_s));
        // Made after the question has arrived, so the tiles are new in each round and their shake
        // count starts at zero.
        show("LiveQuestionPanel");
        if (!c.sent.isEmpty())
            tap(u"live-option-"_s + c.sent.first());
        reveal(c.sent, c.sent == QStringList{u"a"_s});
        EXPECT_EQ(text(c.status), c.statusText);
        EXPECT_EQ(text(u"live-test-score"_s), u"Score 10 · Rank #2 of 5"_s);
        EXPECT_EQ(looks(), c.looks);
        // This is the running score, 10 in each round, and not the question's points, which are 0
        // after a wrong answer or none.
        EXPECT_EQ(text(u"live-test-points"_s), u"10"_s);
        // Option b is the one watched: it shakes in the round where it was sent and judged wrong,
        // and in the other two it stays at 0.
        const int shakes = c.looks.contains(u"wrong"_s) ? 1 : 0;
        EXPECT_EQ(find(u"live-option-b"_s)->property("shakeCount").toInt(), shakes);
        // Later changes of the state draw the tile again, without a shake.
        reveal(c.sent, c.sent == QStringList{u"a"_s});
        controller->clearError();
        EXPECT_EQ(find(u"live-option-b"_s)->property("shakeCount").toInt(), shakes);
    }
}

// A comma that groups digits must not turn "1,000" into 1: the one answer
// the student may send is the number shown under the field.
TEST_F(LiveTestViewsTest, NumericAnswersSendWhatTheFieldReads)
{
    const struct
    {
        QString typed;
        std::optional<double> sent;
        QString reading;
    } cases[] = {
        {u"2,5"_s, 2.5, u"Will be sent as 2.5"_s},
        {u"1,000"_s, 1000.0, u"Will be sent as 1000"_s},
        {u"12"_s, 12.0, QString()},
        {u"-"_s, std::nullopt, QString()},
    };
    show("LiveQuestionPanel");
    int round = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Emptied in each round, so the size checked below counts this round's answers alone.
        hub.answers.clear();
        ask(viewQuestion(u"n"_s + QString::number(++round), u"NUMERIC"_s));
        QQuickItem *field = find(u"live-test-number"_s);
        ASSERT_TRUE(field);
        // The panel stays the same across the rounds, so an empty field shows that a new question
        // clears what was typed for the last one.
        EXPECT_EQ(field->property("text").toString(), QString());
        field->setProperty("text", c.typed);
        QCoreApplication::processEvents();
        // The line is there just when a comma changed the reading: "12" is sent without it, and
        // "-" has neither a reading nor a number.
        EXPECT_EQ(shown(u"live-test-number-reading"_s), !c.reading.isEmpty());
        if (!c.reading.isEmpty()) {
            EXPECT_EQ(text(u"live-test-number-reading"_s), c.reading);
        }
        // A change of the state within the question keeps what was typed.
        controller->clearError();
        EXPECT_EQ(field->property("text").toString(), c.typed);
        // click() demands an enabled button, so it is enabled for "-" as well; the press then
        // sends nothing.
        click(u"live-test-submit"_s);
        // ASSERT, because first() below must not be called on an empty list.
        ASSERT_EQ(hub.answers.size(), c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(hub.answers.first().numeric, c.sent);
            EXPECT_TRUE(hub.answers.first().optionIds.isEmpty());
            EXPECT_EQ(text(u"live-test-locked-in"_s), u"Answer locked in — wait for the reveal"_s);
        }
    }

    // A panel made anew for the question shows the number sent, as written
    // by the panel; after the reveal both answers show.
    ask(viewQuestion(u"n9"_s, u"NUMERIC"_s));
    find(u"live-test-number"_s)->setProperty("text", u"1,000"_s);
    click(u"live-test-submit"_s);
    // The new panel has no typed text to fall back on, so the "1000" it shows comes from the
    // answer kept in the state, written without the comma.
    show("LiveQuestionPanel");
    EXPECT_EQ(find(u"live-test-number"_s)->property("text").toString(), u"1000"_s);
    // The reveal says 999 although 1000 was sent, which shows that the number in the reveal is the
    // one displayed as the student's answer.
    reveal({}, false, 999);
    EXPECT_EQ(text(u"live-test-right-answer"_s), u"Right answer: 1000"_s);
    EXPECT_EQ(text(u"live-test-your-answer"_s), u"Your answer: 999"_s);
}

TEST_F(LiveTestViewsTest, TheCountdownFallsBackToTheTestsSecondsAndStartsFromTheTimeLeft)
{
    // The limit of 0 makes the countdown use the snapshot's 20 seconds.
    ask(viewQuestion(u"q1"_s, u"MCQ_SINGLE"_s, 0));
    // The time passes before the panel exists, so the bar has to start from what is left: 20 - 5.5
    // = 14.5 s, a fraction of 0.725, shown as 15 because seconds round up.
    clock.advance(5500ms);
    show("LiveQuestionPanel");
    QQuickItem *bar = find(u"timer-q1"_s);
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->property("fraction").toDouble(), 14.5 / 20, 0.01);
    EXPECT_EQ(text(u"live-test-seconds"_s), u"15s"_s);
}

TEST_F(LiveTestViewsTest, WaitingSaysWhetherInAndTheTestsSize)
{
    // The constructor has joined the session and no question has been pushed, which is the state
    // this view is for. The facts come from the snapshot set there.
    show("LiveWaiting");
    EXPECT_EQ(text(u"live-test-waiting"_s), u"You're in!"_s);
    EXPECT_EQ(text(u"live-test-waiting-for"_s), u"Waiting for your teacher to show the first question"_s);
    EXPECT_EQ(text(u"live-test-facts"_s), u"3 questions · 20 seconds each"_s);
}

TEST_F(LiveTestViewsTest, TheResultFollowsTheDrumRollAndACancellationWins)
{
    show("LiveResultView");
    // The signal is declared in QML and `made` is known here as a plain QQuickItem, so it has to
    // be named by its text signature.
    QSignalSpy done(made.get(), SIGNAL(doneRequested()));
    LiveFinished finished;
    finished.badge = u"GOLD"_s;
    finished.rank = 1;
    finished.of = 5;
    finished.points = 30;
    finished.correct = 3;
    hub.push(LiveFinishedEvent{finished});
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown(u"live-test-drumroll"_s));
    EXPECT_FALSE(shown(u"live-test-badge-GOLD"_s));
    EXPECT_FALSE(shown(u"live-test-done"_s));
    // The drum roll lasts 2600 ms on the hand-moved clock: at 2599 it still covers the result, and
    // one more millisecond brings the badge. The change is visible straight after advance(),
    // without processing events.
    clock.advance(2599ms);
    EXPECT_TRUE(shown(u"live-test-drumroll"_s));
    clock.advance(1ms);
    EXPECT_FALSE(shown(u"live-test-drumroll"_s));
    EXPECT_TRUE(shown(u"live-test-badge-GOLD"_s));
    EXPECT_EQ(text(u"live-test-badge-name"_s), u"Gold badge"_s);
    EXPECT_EQ(text(u"live-test-rank"_s), u"Rank #1 of 5"_s);
    click(u"live-test-done"_s);
    EXPECT_EQ(done.size(), 1);

    // Sent after the result is already on screen: the cancellation replaces the badge, while the
    // button to leave stays.
    hub.push(LiveCancelledEvent{});
    QCoreApplication::processEvents();
    EXPECT_EQ(text(u"live-test-cancelled"_s), u"Your teacher ended this live test."_s);
    EXPECT_FALSE(shown(u"live-test-badge-GOLD"_s));
    EXPECT_TRUE(shown(u"live-test-done"_s));
}
