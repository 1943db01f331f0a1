// The scripted teacher on the backend's clock: the friction quiz starts when
// its class goes on air and steps through its questions by the clock alone.
#include "study_api_fixture.h"

#include "api/live_models.h"

using namespace sampletest;

namespace {

class ScriptedTeacherTest : public StudyApiFixture
{
protected:
    ScriptedTeacherTest()
    {
        QObject::connect(&backend->liveTests(), &LiveTests::invited,
            [this](const QString &id) { steps.append(QStringLiteral("invited ") + id); });
        QObject::connect(&backend->liveTests(), &LiveTests::pushed,
            [this](const QString &, const QString &target) { steps.append(target); });
    }

    // Moves the clock to `at` and lets the backend do what is due; gives the
    // steps taken.
    QStringList at(const QDateTime &moment)
    {
        now = moment;
        steps.clear();
        backend->tick();
        return steps;
    }
    QStringList after(qint64 ms) { return at(now.addMSecs(ms)); }

    QStringList steps;
    const QDateTime started = now;
};

TEST_F(ScriptedTeacherTest, RunsTheFrictionQuizOnceWhenItsClassGoesOnAir)
{
    const auto api = signedIn();
    // Friction goes on air five minutes after the start.
    EXPECT_TRUE(at(started.addSecs(5 * 60).addMSecs(-1)).isEmpty());
    EXPECT_EQ(after(1), QStringList{QStringLiteral("invited live-test-1")});
    LiveTestSession *session = backend->liveTests().latest();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->materialId(), QStringLiteral("mat-phy-friction-live"));
    EXPECT_EQ(session->testId(), QStringLiteral("test-phy-live-friction"));
    const QList<LiveTestInvite> open = run(api->myLiveTestNow());
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0].materialId, QStringLiteral("mat-phy-friction-live"));

    // A student whose video lags 8 s holds each reveal back 9 s past the
    // deadline (1 s more than the lag).
    session->join(QStringLiteral("stu-someone"));
    session->reportLag(QStringLiteral("stu-someone"), 8000);

    // The lobby lasts 20 s.
    EXPECT_TRUE(after(ScriptedTeacher::lobbyMs - 1).isEmpty());
    EXPECT_EQ(after(1), QStringList{QStringLiteral("question")});
    const QList<qint64> limits{20'000, 20'000, 30'000, 40'000};
    for (qsizetype question = 0; question < limits.size(); ++question) {
        if (question > 0) {
            EXPECT_TRUE(after(ScriptedTeacher::pauseMs - 1).isEmpty()) << question;
            EXPECT_EQ(after(1), QStringList{QStringLiteral("question")}) << question;
        }
        const qint64 deadline = session->deadlineMs();
        EXPECT_EQ(deadline - now.toMSecsSinceEpoch(), limits[question]) << question;
        EXPECT_TRUE(after(limits[question] - 1).isEmpty()) << question;
        EXPECT_EQ(after(1), QStringList{QStringLiteral("locked")}) << question;
        EXPECT_TRUE(after(9000 - 1).isEmpty()) << question;
        EXPECT_EQ(after(1), QStringList{QStringLiteral("revealed")}) << question;
    }
    EXPECT_TRUE(after(ScriptedTeacher::pauseMs - 1).isEmpty());
    EXPECT_EQ(after(1), QStringList{QStringLiteral("finished")});
    EXPECT_TRUE(run(api->myLiveTestNow()).isEmpty());

    // Once is enough, however long the class runs.
    EXPECT_TRUE(after(10 * 60 * 1000).isEmpty());
    EXPECT_EQ(backend->liveTests().latest(), session);
}

TEST_F(ScriptedTeacherTest, WaitsAtLeastThreeSecondsToRevealAndStopsWhenTheTestEndsOrTheClassHas)
{
    ASSERT_EQ(at(started.addSecs(5 * 60)).size(), 1);
    LiveTestSession *session = backend->liveTests().latest();
    EXPECT_EQ(after(ScriptedTeacher::lobbyMs), QStringList{QStringLiteral("question")});
    EXPECT_EQ(at(QDateTime::fromMSecsSinceEpoch(session->deadlineMs(), QTimeZone::utc())),
        QStringList{QStringLiteral("locked")});
    EXPECT_TRUE(after(ScriptedTeacher::shortestRevealWaitMs - 1).isEmpty());
    EXPECT_EQ(after(1), QStringList{QStringLiteral("revealed")});
    // The teacher control cancels it: the script stops.
    backend->liveTests().cancel(*session);
    EXPECT_TRUE(after(60 * 60 * 1000).isEmpty());

    // A backend that first looks after the class has ended starts nothing.
    start({});
    EXPECT_TRUE(at(now.addSecs(3 * 60 * 60)).isEmpty());
    EXPECT_EQ(backend->liveTests().latest(), nullptr);
}

} // namespace
