// The attempt screen on the app's root page, offscreen, against a loopback
// backend: the kinds of question, the palette, the submit, Leave, and
// closing the window right after typing.
#include "app.h"
#include "features/exams/attempt_screen_controller.h"
#include "providers.h"
#include "quit_gate.h"
#include "router.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"
#include "ui/kit_helpers.h"

#include "../app/app_window.h"
#include "../session/session_test_support.h"
#include "../ui/quick_scene.h"
#include "attempt_backend.h"
#include "await_task.h"
#include "eventually.h"
#include "heard_texts.h"
#include "print_qstring.h"
#include "tab_chain.h"
#include "type_keys.h"

#include <QQuickView>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

class AttemptViews : public ::testing::Test
{
protected:
    AttemptViews()
    {
        backend.setQuestions(3, {u"q2"_s});
        // A fill-in question last.
        QJsonObject blanks = backend.questions.at(2).toObject();
        blanks.insert(u"type"_s, u"FILL_BLANK"_s);
        blanks.insert(u"blankCount"_s, 2);
        blanks.insert(u"options"_s, QJsonArray());
        backend.questions[2] = blanks;
    }

    void open()
    {
        scope = std::make_unique<AppScope>(
            appOverrides(store, sessionStore, Sessions{{signIn(u"ABC123"_s)}, {}}, backend.server.baseUrl()));
        app = std::make_unique<StudentApp>(*scope);
        view = showApp(*app);
        if (QQuickItem *splash = find(u"brandSplash"_s))
            splash->setVisible(false);
        app->router()->push(u"/test/t1"_s);
        ASSERT_TRUE(eventually(
            [&] { return attempt() && attempt()->phase() == AttemptScreenController::Phase::Running; }));
    }

    QQuickItem *find(const QString &name) const { return findItem(view->contentItem(), name); }
    bool shown(const QString &name) const { return isShown(find(name)); }
    QString text(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    AttemptScreenController *attempt() const
    {
        QQuickItem *screen = find(u"attemptScreen"_s);
        return screen ? screen->property("controller").value<AttemptScreenController *>() : nullptr;
    }
    void press(const QString &name)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(item) << name.toStdString();
        ASSERT_TRUE(shown(name)) << name.toStdString();
        if (item->metaObject()->indexOfSignal("clicked()") >= 0)
            QMetaObject::invokeMethod(item, "clicked");
        else
            QMetaObject::invokeMethod(item, "tapped");
    }
    void type(const QString &name, const QString &typed)
    {
        QQuickItem *field = find(name);
        ASSERT_TRUE(field) << name.toStdString();
        field->forceActiveFocus();
        typeKeys(view.get(), typed);
    }

    ManualAttemptClock clock;
    AttemptBackend backend{clock};
    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    std::unique_ptr<QQuickView> view;
};

TEST_F(AttemptViews, EachKindOfQuestionTakesItsAnswerAndThePaletteShowsThem)
{
    open();
    EXPECT_EQ(text(u"question-number"_s), u"Question 1 of 3"_s);
    EXPECT_EQ(text(u"question-text"_s), u"Question 1"_s);
    // No review flag outside IELTS, Previous inert on the first question.
    EXPECT_FALSE(shown(u"review-flag"_s));
    EXPECT_FALSE(find(u"previous"_s)->isEnabled());

    press(u"option-c"_s);
    ASSERT_TRUE(eventually([&] { return text(u"save-status"_s) == u"Saved"_s; }));
    EXPECT_TRUE(shown(u"clear-answer"_s));

    press(u"next"_s);
    ASSERT_TRUE(shown(u"numeric-answer"_s));
    type(u"numeric-answer"_s, u"1,000"_s);
    EXPECT_EQ(text(u"numeric-reading"_s), u"Will be sent as 1000"_s);
    ASSERT_TRUE(eventually([&] { return backend.kept.contains(u"q2"_s); }));
    EXPECT_EQ(backend.kept.value(u"q2"_s).value(u"numericValue").toDouble(), 1000);

    press(u"next"_s);
    ASSERT_TRUE(shown(u"blank-1"_s));
    type(u"blank-1"_s, u"far"_s);
    EXPECT_EQ(attempt()->blanks(), (QStringList{QString(), u"far"_s}));
    EXPECT_TRUE(shown(u"submit"_s));

    // Back to the numeric question: its stored text is in the field.
    attempt()->go(1);
    EXPECT_EQ(text(u"numeric-answer"_s), u"1,000"_s);

    press(u"palette"_s);
    ASSERT_TRUE(eventually([&] { return shown(u"palette-sheet"_s) || shown(u"palette-0"_s); }));
    EXPECT_TRUE(attempt()->tiles().at(0).answered);
    press(u"palette-2"_s);
    EXPECT_EQ(attempt()->index(), 2);
}

// A screen reader hears each question's marks and its kind, as the chips
// show them, and no kind the question is not.
TEST_F(AttemptViews, AScreenReaderHearsEachQuestionsMarksAndKind)
{
    QJsonObject multi = backend.questions.at(0).toObject();
    multi.insert(u"type"_s, u"MCQ_MULTI"_s);
    backend.questions[0] = multi;
    open();
    const QStringList kinds{u"More than one answer"_s, u"Type a number"_s, u"Fill in the blanks"_s};
    for (int index = 0; index < kinds.size(); ++index) {
        attempt()->go(index);
        ASSERT_TRUE(
            eventually([&] { return text(u"question-number"_s) == u"Question %1 of 3"_s.arg(index + 1); }));
        QStringList heard;
        EXPECT_TRUE(eventually([&] {
            heard = heardTexts(view.get(), find(u"question-scroll"_s));
            return heard.contains(u"4 marks"_s);
        })) << heard.join(u" | "_s).toStdString();
        for (const QString &kind : kinds)
            EXPECT_EQ(heard.contains(kind), kind == kinds.at(index)) << kind.toStdString();
        EXPECT_TRUE(heard.contains(u"Question %1"_s.arg(index + 1)));
    }
}

// By keyboard alone: on each kind of question Tab reaches every control of
// the page; Space and Enter choose an option and press the bottom bar's
// buttons, Esc closes the palette and the Leave question, and Alt+Left asks
// to leave.
TEST_F(AttemptViews, TheKeyboardReachesEveryControlAndItsKeysAct)
{
    open();
    // Once the page has slid in, the one beneath is hidden and out of the
    // Tab order.
    ASSERT_TRUE(eventually([&] { return !find(u"routerView"_s)->property("busy").toBool(); }));
    QQuickItem *screen = find(u"attemptScreen"_s);
    // Presses Tab until the control named `name` has the focus; false when
    // it never gets it.
    const auto tabTo = [&](const QString &name) {
        QQuickItem *target = find(name);
        for (int press = 0; press < 100 && target && view->activeFocusItem() != target; ++press)
            QTest::keyClick(view.get(), Qt::Key_Tab);
        return target && view->activeFocusItem() == target;
    };

    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        attempt()->go(index);
        ASSERT_TRUE(
            eventually([&] { return text(u"question-number"_s) == u"Question %1 of 3"_s.arg(index + 1); }));
        const QList<QQuickItem *> chain = tabChain(view.get());
        const QList<QQuickItem *> stops = tabStops(screen);
        // Leave, the answer's controls, All questions and Next or Submit at
        // least.
        EXPECT_GE(stops.size(), 4);
        for (QQuickItem *stop : stops)
            EXPECT_TRUE(chain.contains(stop)) << describeItem(stop) << " is not reached by Tab";
    }

    attempt()->go(0);
    ASSERT_TRUE(eventually([&] { return shown(u"option-b"_s); }));
    ASSERT_TRUE(tabTo(u"option-b"_s));
    QTest::keyClick(view.get(), Qt::Key_Space);
    ASSERT_TRUE(eventually([&] { return attempt()->answered(); }));
    EXPECT_TRUE(find(u"option-b"_s)->property("selected").toBool());
    // The save that follows keeps the focus on the option just chosen.
    ASSERT_TRUE(
        eventually([&] { return attempt()->saveState() == AttemptScreenController::SaveState::Saved; }));
    EXPECT_EQ(view->activeFocusItem(), find(u"option-b"_s));
    ASSERT_TRUE(tabTo(u"option-c"_s));
    QTest::keyClick(view.get(), Qt::Key_Return);
    ASSERT_TRUE(eventually([&] { return find(u"option-c"_s)->property("selected").toBool(); }));
    EXPECT_FALSE(find(u"option-b"_s)->property("selected").toBool());

    ASSERT_TRUE(tabTo(u"next"_s));
    QTest::keyClick(view.get(), Qt::Key_Space);
    ASSERT_TRUE(eventually([&] { return attempt()->index() == 1; }));
    ASSERT_TRUE(tabTo(u"previous"_s));
    QTest::keyClick(view.get(), Qt::Key_Return);
    ASSERT_TRUE(eventually([&] { return attempt()->index() == 0; }));

    ASSERT_TRUE(tabTo(u"palette"_s));
    QTest::keyClick(view.get(), Qt::Key_Space);
    ASSERT_TRUE(eventually([&] { return shown(u"palette-2"_s); }));
    QTest::keyClick(view.get(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return !shown(u"palette-2"_s); }));

    QTest::keyClick(view.get(), Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(eventually([&] { return shown(u"confirm-no"_s); }));
    QTest::keyClick(view.get(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return !shown(u"confirm-no"_s); }));
    EXPECT_EQ(app->router()->location(), u"/test/t1"_s);
}

TEST_F(AttemptViews, SubmitLeadsToTheResultOrTellsThatResultsWait)
{
    open();
    press(u"option-a"_s);
    attempt()->go(2);
    press(u"submit"_s);
    ASSERT_TRUE(eventually([&] { return shown(u"confirm-submit"_s); }));
    EXPECT_EQ(text(u"unanswered-line"_s), u"2 questions are not answered."_s);
    press(u"confirm-submit"_s);
    ASSERT_TRUE(eventually([&] { return app->router()->location() == u"/result/att-1"_s; }))
        << app->router()->location().toStdString();
    ASSERT_TRUE(backend.keptAtSubmit.has_value());
    EXPECT_TRUE(backend.keptAtSubmit->contains(u"q1"_s));

    // Results not released yet: the page closes and says so.
    backend.submitted = false;
    backend.resultVisible = false;
    app->router()->push(u"/test/t1"_s);
    ASSERT_TRUE(eventually(
        [&] { return attempt() && attempt()->phase() == AttemptScreenController::Phase::Running; }));
    attempt()->go(2);
    QSignalSpy told(KitHelpers::instance(), &KitHelpers::messageRequested);
    press(u"submit"_s);
    ASSERT_TRUE(eventually([&] { return shown(u"confirm-submit"_s); }));
    press(u"confirm-submit"_s);
    ASSERT_TRUE(eventually([&] { return app->router()->location() == u"/result/att-1"_s; }))
        << app->router()->location().toStdString();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first().first().toString(),
        u"Submitted. Your result will show when your coaching releases it."_s);
}

TEST_F(AttemptViews, LeaveSavesFirstAndSaysWhatCouldNotBeSaved)
{
    open();
    attempt()->go(1);
    type(u"numeric-answer"_s, u"7"_s);
    // Leave before the typing pause: the answer is saved, then the question.
    attempt()->checkLeave();
    ASSERT_TRUE(eventually([&] { return shown(u"confirm-yes"_s); }));
    EXPECT_EQ(backend.kept.value(u"q2"_s).value(u"numericValue").toDouble(), 7);
    EXPECT_TRUE(
        visibleTexts(view->contentItem()).contains(u"Your answers are saved. The timer keeps running."_s));
    press(u"confirm-no"_s);
    EXPECT_EQ(app->router()->location(), u"/test/t1"_s);

    // Without a connection it says how many answers would be lost.
    backend.saveFault
        = [](const QJsonObject &) { return std::optional(FixtureServer::Answer::raw(503, "busy")); };
    attempt()->go(0);
    press(u"option-d"_s);
    attempt()->checkLeave();
    ASSERT_TRUE(eventually([&] { return shown(u"confirm-yes"_s); }));
    EXPECT_TRUE(
        visibleTexts(view->contentItem())
            .contains(
                u"1 answer could not be saved. If you leave now, it is lost. The timer keeps running."_s));
    press(u"confirm-yes"_s);
    ASSERT_TRUE(eventually([&] { return app->router()->location() != u"/test/t1"_s; }));
}

TEST_F(AttemptViews, AnAnswerTypedJustBeforeTheWindowClosesIsOnTheBackendBeforeTheEnd)
{
    open();
    app->followWindow(*view);
    attempt()->go(1);
    // What the backend holds at the moment the program may end.
    std::optional<QJsonObject> keptAtTheEnd;
    QObject watching;
    QObject::connect(app->quitGate(), &QuitGate::finished, &watching, [&](bool allSaved) {
        EXPECT_TRUE(allSaved);
        keptAtTheEnd = backend.kept.value(u"q2"_s);
    });
    // Closed well within the typing pause.
    type(u"numeric-answer"_s, u"42"_s);
    view->close();
    EXPECT_FALSE(view->isVisible());
    ASSERT_TRUE(eventually([&] { return keptAtTheEnd.has_value(); }));
    EXPECT_EQ(keptAtTheEnd->value(u"numericValue").toDouble(), 42);
}

} // namespace
