/*
 * Builds the complete set of app services over a local fixture server and an in-memory store, then
 * checks what they do by themselves once they exist: report screen time, look for live tests and
 * resume stored video uploads. Each test creates the services itself, after its answers and stored
 * values are in place, because construction already starts requests. Two sign-ins, A active and B
 * stored, let a test switch coaching and read from the authorization header whose sign-in a
 * request used. Requests end asynchronously, so the tests wait on a signal or poll before they
 * check.
 */
#include "app_services.h"
#include "await_task.h"
#include "eventually.h"
#include "features/student_videos/video_uploads_controller.h"
#include "fixture_server.h"
#include "live_test/live_test_controller.h"
#include "providers.h"
#include "push/push_controller.h"
#include "root_field_backend.h"
#include "session/memory_key_value_store.h"
#include "session/session_controller.h"
#include "session/session_store.h"
#include "session/store_keys.h"
#include "usage/screen_time_controller.h"
#include "usage/study_log_controller.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using qvtest::awaitTask;
using Answer = FixtureServer::Answer;

namespace {

// All values derive from the code, so A gives student s-A and token-A, and a bearer token seen by
// the server names its coaching. The expiry is built from 876,000 hours (24 * 365 * 100), to stay
// far away from any test run.
SignIn servicesSignIn(const QString &code)
{
    SignIn result;
    result.coachingCode = code;
    result.studentId = QStringLiteral("s-") + code;
    result.token = QStringLiteral("token-") + code;
    result.expiresAt = Moment(std::chrono::hours(24 * 365 * 100));
    return result;
}

// The declaration order matters: members are destroyed in reverse, so the services go before the
// scope they were built on, and the scope goes before the two stores it was given by address.
class AppServicesTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    AppServicesTest()
    {
        // Answered here because the services report soon after they are built; a test that wants
        // another outcome replaces this answer first.
        answer(QStringLiteral("Quorvel_tutorReportApp"), true);
        AppScope::Overrides overrides;
        // Plain addresses: the fixture keeps ownership of both stores, so tests can look into them
        // while the scope uses them.
        overrides.keyValueStore = &store;
        overrides.sessionStore = &sessionStore;
        overrides.initialSessions = Sessions{
            {servicesSignIn(QStringLiteral("A")), servicesSignIn(QStringLiteral("B"))}, QStringLiteral("A")};
        overrides.config = AppConfig(server.baseUrl());
        // A fixed language keeps the texts compared below independent of the machine's own
        // settings.
        overrides.systemLanguages = QStringList{QStringLiteral("en-US")};
        overrides.appIdentity = [] {
            AppIdentity identity;
            identity.platform = QStringLiteral("LINUX");
            identity.appVersion = QStringLiteral("1.0.0");
            return std::optional(identity);
        };
        scope = std::make_unique<AppScope>(std::move(overrides));
    }

    QList<FixtureServer::Request> reports() const { return sent(QStringLiteral("Quorvel_tutorReportApp")); }
    // Until `count` reports have ended.
    void waitForReports(QSignalSpy &finished, qsizetype count)
    {
        // The count is checked before each wait, since a report that ended earlier would not
        // signal again. Each missing report gets its own 5 seconds.
        while (finished.size() < count)
            ASSERT_TRUE(finished.wait(5000));
    }

    MemoryKeyValueStore store{{{StoreKeys::deviceId(), QStringLiteral("0123456789abcdef0123456789abcdef")}}};
    SessionStore sessionStore{store};
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<AppServices> services;
};

TEST_F(AppServicesTest, SwitchingCoachingReportsTheOldOneWithItsOwnToken)
{
    // Building the services sends the first report, for A, without any further call.
    services = std::make_unique<AppServices>(*scope);
    QSignalSpy finished(&services->screenTime(), &ScreenTimeController::reportFinished);
    waitForReports(finished, 1);
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports().last().header("authorization"), "Bearer token-A");

    awaitTask(scope->sessions().open(QStringLiteral("B")));
    // Leaving A also puts A's screen time under its own key in the store, apart from what B will
    // record.
    EXPECT_TRUE(store.values().contains(StoreKeys::screenTime(QStringLiteral("A"))));
    EXPECT_EQ(services->studyLog().coachingCode(), QStringLiteral("B"));
    EXPECT_EQ(services->screenTime().signIn()->coachingCode, QStringLiteral("B"));
    // The switch causes a second report. It still has to carry token-A although B is active by
    // now, because the time was spent in A.
    waitForReports(finished, 2);
    EXPECT_EQ(reports().at(1).header("authorization"), "Bearer token-A");
}

TEST_F(AppServicesTest, ARefusedReportSignsNobodyOut)
{
    // Replaces the constructor's success answer, and must come before the services are built, as
    // they report at once.
    answers.insert(QStringLiteral("Quorvel_tutorReportApp"), Answer::raw(401, "{}"));
    services = std::make_unique<AppServices>(*scope);
    QSignalSpy finished(&services->screenTime(), &ScreenTimeController::reportFinished);
    ASSERT_TRUE(finished.wait(5000));
    // The signal's first argument tells whether the report succeeded. A 401 gives false, yet both
    // sign-ins stay stored and A stays active.
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_EQ(scope->sessions().sessions().signIns.size(), 2);
    EXPECT_EQ(scope->activeSignIn()->coachingCode, QStringLiteral("A"));
}

// A live-test push looks for a live test, opening one joins it, and another
// coaching leaves it and looks again.
TEST_F(AppServicesTest, LiveTestPushesReachTheLiveTestController)
{
    answer(QStringLiteral("Quorvel_tutorMyLiveTestNow"), QJsonArray{});
    services = std::make_unique<AppServices>(*scope);
    const QString liveTestsNow = QStringLiteral("Quorvel_tutorMyLiveTestNow");
    // Waits for the look made at the start, so that the second one below can only come from the
    // push.
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(liveTestsNow) == 1; }));

    Q_EMIT services->push().liveTestCheckRequested();
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(liveTestsNow) == 2; }));

    // This backend has no live-test hub: the join fails with the hub's text.
    Q_EMIT services->push().liveTestRequested(QStringLiteral("s1"));
    // The session id is set before the join has an answer, so it can be read without waiting; the
    // error arrives later.
    EXPECT_EQ(services->liveTest().sessionId(), QStringLiteral("s1"));
    ASSERT_TRUE(qvtest::eventually([&] { return !services->liveTest().error().isEmpty(); }));
    EXPECT_EQ(services->liveTest().error(),
        QStringLiteral("The live test could not be reached. Check your internet."));

    // Counted afresh, because only an increase matters after the switch, not an exact number.
    const int asks = asked.value(liveTestsNow);
    awaitTask(scope->sessions().open(QStringLiteral("B")));
    EXPECT_TRUE(services->liveTest().error().isEmpty());
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(liveTestsNow) > asks; }));
}

// The stored video uploads are resumed once at the start, each with a
// stored sign-in of its own coaching, the active one or not.
TEST_F(AppServicesTest, StoredVideoUploadsResumeAtTheStart)
{
    answer(QStringLiteral("Quorvel_tutorAbortStudentVideoUpload"), true);
    const auto stored = [](const QString &code, const QString &videoId) {
        PendingUpload upload;
        upload.coachingCode = code;
        upload.videoId = videoId;
        upload.targetId = QStringLiteral("request-1");
        // No file exists at this path, so a resumed upload has nothing to read. The sizes agree
        // with each other: 100 bytes in parts of 100 make one part.
        upload.filePath = QStringLiteral("/nonexistent/") + videoId + QStringLiteral(".mp4");
        upload.sizeBytes = 100;
        upload.partSize = 100;
        upload.partCount = 1;
        return upload.toJsonText();
    };
    // Stored before the services exist, since they read the list at the start. The two JSON
    // objects are joined by hand into one array: v-b belongs to the stored coaching B, v-z to Z,
    // which has no sign-in.
    awaitTask(store.write(StoreKeys::videoUploads(),
        QString::fromUtf8("[" + stored(QStringLiteral("B"), QStringLiteral("v-b")) + ","
            + stored(QStringLiteral("Z"), QStringLiteral("v-z")) + "]")));
    services = std::make_unique<AppServices>(*scope);
    const VideoUploadsController &uploads = services->videoUploads();
    ASSERT_TRUE(qvtest::eventually([&] {
        return uploads.statuses().value(QStringLiteral("v-b")).phase == UploadPhase::Failed
            && uploads.statuses().value(QStringLiteral("v-z")).error.has_value();
    }));
    // B has a sign-in, so its upload gets as far as the file and ends as missing. Z stops earlier,
    // for want of a session.
    EXPECT_EQ(uploads.statuses().value(QStringLiteral("v-b")).error, QStringLiteral("missing"));
    EXPECT_EQ(uploads.statuses().value(QStringLiteral("v-z")).error, QStringLiteral("session"));
    const QList<FixtureServer::Request> aborts = sent(QStringLiteral("Quorvel_tutorAbortStudentVideoUpload"));
    // Only v-b is aborted on the server, with B's token although A is active. For v-z there is no
    // token to send an abort with.
    ASSERT_EQ(aborts.size(), 1);
    EXPECT_EQ(aborts[0].header("authorization"), QByteArray("Bearer token-B"));
}

} // namespace
