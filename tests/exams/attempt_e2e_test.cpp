// Taking a short IELTS test in the app against the sample backend program:
// answers, a flag, the app closed and opened again in the middle (the
// attempt resumes with its answers), the submit and the result route.
#include "api/study_api.h"
#include "app.h"
#include "features/exams/attempt_controller.h"
#include "features/exams/attempt_screen_controller.h"
#include "providers.h"
#include "router.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"

#include "../app/app_window.h"
#include "../ui/quick_scene.h"
#include "await_task.h"
#include "eventually.h"
#include "print_qstring.h"
#include "sample_backend_process.h"
#include "sample_student.h"
#include "type_keys.h"

#include <QNetworkAccessManager>
#include <QQuickView>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// One run of the app on the attempt's page.
struct AttemptRun
{
    AttemptRun(const QString &baseUrl, const SignIn &student, const QString &route) : sessionStore(store)
    {
        scope = std::make_unique<AppScope>(
            qvtest::appOverrides(store, sessionStore, Sessions{{student}, student.coachingCode}, baseUrl));
        app = std::make_unique<StudentApp>(*scope);
        view = qvtest::showApp(*app);
        app->router()->push(route);
    }

    // Sheets live in the window's overlay, so search from the content item.
    QQuickItem *find(const QString &name) const { return qvtest::findItem(view->contentItem(), name); }
    AttemptScreenController *attempt() const
    {
        QQuickItem *screen = find(u"attemptScreen"_s);
        return screen ? screen->property("controller").value<AttemptScreenController *>() : nullptr;
    }
    bool running() const
    {
        return attempt() && attempt()->phase() == AttemptScreenController::Phase::Running;
    }
    void tap(const QString &name) const
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(item) << name.toStdString();
        ASSERT_TRUE(item->isVisible()) << name.toStdString();
        if (item->metaObject()->indexOfSignal("clicked()") >= 0)
            QMetaObject::invokeMethod(item, "clicked");
        else
            QMetaObject::invokeMethod(item, "tapped");
    }
    // Every answer is on the backend.
    bool saved() const
    {
        return attempt()->saveState() == AttemptScreenController::SaveState::Saved
            && attempt()->attempt()->unsavedCount() == 0;
    }

    MemoryKeyValueStore store;
    SessionStore sessionStore;
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    std::unique_ptr<QQuickView> view;
};

bool chosen(const AttemptScreenController &attempt, const QString &optionId)
{
    for (const OptionEntry &option : attempt.question().options) {
        if (option.id == optionId)
            return option.selected;
    }
    return false;
}

} // namespace

TEST(AttemptEndToEnd, AStudentTakesATestAcrossARestartToItsResult)
{
    qunsetenv("http_proxy");
    SampleBackendProcess backend;
    QNetworkAccessManager network;
    const SignIn asha = qvtest::signInSampleStudent(backend, network);
    const QString route = u"/test/test-ielts-reading-1"_s;

    {
        AttemptRun run(backend.baseUrl(), asha, route);
        ASSERT_TRUE(qvtest::eventually([&] { return run.running(); }, 15000));
        AttemptScreenController &attempt = *run.attempt();
        EXPECT_TRUE(attempt.ielts());
        // The passage stands beside the question in this wide window.
        EXPECT_TRUE(qvtest::isShown(run.find(u"ielts-passage-bicycle"_s)));

        run.tap(u"option-b"_s);
        run.tap(u"review-flag"_s);
        EXPECT_TRUE(attempt.flagged());
        run.tap(u"next"_s);
        EXPECT_EQ(attempt.index(), 1);
        run.tap(u"option-c"_s);
        ASSERT_TRUE(qvtest::eventually([&] { return run.saved(); }, 10000));
        // Typed into a blank, key by key: saved after a pause in typing.
        attempt.go(4);
        QQuickItem *blank = run.find(u"blank-0"_s);
        ASSERT_TRUE(blank);
        blank->forceActiveFocus();
        qvtest::typeKeys(run.view.get(), u"steel"_s);
        EXPECT_EQ(attempt.blanks(), QStringList{u"steel"_s});
        ASSERT_TRUE(qvtest::eventually([&] { return run.saved(); }, 10000));
    }

    // The app closed without leaving the test: opening it again resumes the
    // attempt with its answers.
    AttemptRun again(backend.baseUrl(), asha, route);
    ASSERT_TRUE(qvtest::eventually([&] { return again.running(); }, 15000));
    AttemptScreenController &attempt = *again.attempt();
    EXPECT_TRUE(chosen(attempt, u"b"_s));
    EXPECT_EQ(attempt.answeredCount(), 3);
    attempt.go(1);
    EXPECT_TRUE(chosen(attempt, u"c"_s));
    attempt.go(4);
    EXPECT_EQ(attempt.blanks(), QStringList{u"steel"_s});

    // Submit from the last question, through the sheet, to the result.
    attempt.go(attempt.questionCount() - 1);
    again.tap(u"submit"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(again.find(u"confirm-submit"_s)); }));
    again.tap(u"confirm-submit"_s);
    ASSERT_TRUE(
        qvtest::eventually([&] { return again.app->router()->location().startsWith(u"/result/"_s); }, 15000))
        << again.app->router()->location().toStdString();
}
