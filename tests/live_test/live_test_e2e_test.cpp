// A live test in the app against the sample backend program, with a second
// student on the official SignalR JavaScript client in the same session: the
// teacher (through the backend's teacher control) starts the test, the app's
// invitation is taken, a question is answered by key, and the end shows the
// app's rank among the two.
#include "app.h"
#include "live_test/live_test_controller.h"
#include "providers.h"
#include "router.h"

#include "../app/sample_app_run.h"
#include "../ui/quick_scene.h"
#include "eventually.h"
#include "print_qstring.h"
#include "sample_backend_process.h"
#include "teacher_control.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QQuickView>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

TEST(LiveTestEndToEnd, TwoStudentsTakeOneTestAndTheAppShowsItsRank)
{
    const QString missing = qvtest::scriptedStudentMissing();
    ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();

    qvtest::SampleAppRun run;
    SampleBackendProcess &backend = run.backend;
    QNetworkAccessManager &network = run.network;
    const SignIn rohan = qvtest::signInSampleStudent(backend, network, u"98123 45678"_s);
    StudentApp &app = *run.app;
    const std::unique_ptr<QQuickView> &view = run.view;
    LiveTestController &test = *app.liveTest();
    const auto find = [&view](const QString &name) { return qvtest::findItem(view->contentItem(), name); };
    const auto shown = [&find](const QString &name) { return qvtest::isShown(find(name)); };
    const auto tap = [&find](const QString &name) {
        QQuickItem *item = find(name);
        ASSERT_TRUE(qvtest::isShown(item)) << name.toStdString();
        if (item->metaObject()->indexOfSignal("clicked()") >= 0)
            QMetaObject::invokeMethod(item, "clicked");
        else
            QMetaObject::invokeMethod(item, "tapped");
    };

    // The teacher starts the test: the invitation reaches the app over the
    // chat hub.
    const QString sessionId
        = qvtest::teacherStep(network, backend.baseUrl() + u"/teacher/live-test"_s, u"start"_s)
              .value(u"sessionId"_s)
              .toString();
    ASSERT_FALSE(sessionId.isEmpty());
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"live-test-invite"_s); }, 20'000));

    qvtest::ScriptedStudent second;
    second.start(u"live_student.js"_s, {backend.baseUrl(), rohan.token, sessionId});
    ASSERT_TRUE(qvtest::eventually([&] { return second.printed(u"ok joined"_s); }, 30'000))
        << second.output.toStdString();

    tap(u"live-test-join"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return test.inSession() && !test.joining(); }, 20'000))
        << test.error().toStdString();
    EXPECT_EQ(app.router()->location(), u"/live/mat-phy-newton-live"_s);

    // The first question (one choice) shows once the class video has caught
    // up; the app answers by key.
    qvtest::teacherStep(network, backend.baseUrl() + u"/teacher/live-test"_s, u"advance"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return test.questionOpen(); }, 30'000));
    ASSERT_EQ(test.question().type, u"MCQ_SINGLE"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return second.printed(u"ok answered"_s); }, 20'000))
        << second.output.toStdString();
    view->requestActivate();
    QTest::keyClick(view.get(), Qt::Key_2);
    ASSERT_TRUE(qvtest::eventually([&] { return test.submitted(); }, 10'000)) << test.error().toStdString();
    EXPECT_EQ(test.myOptionIds(), QStringList{u"b"_s});

    // The teacher ends the test: a drum roll, then the rank among the two.
    qvtest::teacherStep(network, backend.baseUrl() + u"/teacher/live-test"_s, u"finish"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return second.printed(u"ok finished"_s); }, 30'000))
        << second.output.toStdString();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"live-test-rank"_s); }, 40'000));
    const QString rank = find(u"live-test-rank"_s)->property("text").toString();
    EXPECT_TRUE(QRegularExpression(u"^Rank #[12] of 2$"_s).match(rank).hasMatch()) << rank.toStdString();
    EXPECT_TRUE(second.process.state() == QProcess::NotRunning || second.process.waitForFinished(10'000))
        << second.output.toStdString();
    EXPECT_EQ(second.process.exitCode(), 0) << second.output.toStdString();
}
