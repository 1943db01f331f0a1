// A lesson's watch progress against a loopback backend, on a clock moved by
// hand: the first send, then every 10 s, a seek back, leaving, a length of
// zero that blocks every send, and closing the window between two sends.
#include "lesson_fixture.h"

#include "quit_gate.h"

using namespace qv;
using namespace lessontest;
using namespace Qt::StringLiterals;

namespace {

class WatchProgressReporting : public LessonFixture
{
protected:
    WatchProgressReporting() { startApp(); }

    QList<QJsonObject> progressSent() const { return variablesOf(u"Quorvel_tutorSaveWatchProgress"_s); }
};

QJsonObject sentProgress(qint64 watched, qint64 duration, qint64 position)
{
    return QJsonObject{{u"materialId"_s, u"m1"_s}, {u"watched"_s, watched}, {u"duration"_s, duration},
        {u"position"_s, position}};
}

} // namespace

TEST_F(WatchProgressReporting, ProgressGoesOutFirstThenEveryTenSecondsAndOnLeaving)
{
    auto progress = makeProgress();
    QList<double> fractions;
    QObject::connect(progress.get(), &WatchProgressReporter::progressed, [&](double f) { fractions << f; });

    // No length yet: nothing.
    progress->report(3000, 0);
    EXPECT_TRUE(fractions.isEmpty());
    progress->report(0, 600'900);
    ASSERT_TRUE(qvtest::eventually([&] { return progressSent().size() == 1; }));
    // Second 3 was reached before the length was known.
    EXPECT_EQ(progressSent().at(0), sentProgress(3, 600, 0));

    for (int ms = 250; ms < 10'000; ms += 250) {
        now = now.addMSecs(250);
        progress->report(ms, 600'000);
    }
    now = now.addMSecs(250);
    progress->report(10'000, 600'000);
    ASSERT_TRUE(qvtest::eventually([&] { return progressSent().size() == 2; }));
    EXPECT_EQ(progressSent().at(1), sentProgress(10, 600, 10));
    EXPECT_DOUBLE_EQ(fractions.last(), 10.0 / 600);
    EXPECT_DOUBLE_EQ(progress->watchedFraction(), 10.0 / 600);

    // Paused: the same position, even much later, sends nothing.
    now = now.addSecs(60);
    progress->report(10'400, 600'000);
    // Seeking back keeps the maximum.
    now = now.addSecs(11);
    progress->report(4'000, 600'000);
    ASSERT_TRUE(qvtest::eventually([&] { return progressSent().size() == 3; }));
    EXPECT_EQ(progressSent().at(2), sentProgress(10, 600, 4));

    // Leaving sends what is new.
    progress->report(5'000, 600'000);
    progress.reset();
    ASSERT_TRUE(qvtest::eventually([&] { return progressSent().size() == 4; }));
    EXPECT_EQ(progressSent().at(3), sentProgress(10, 600, 5));
}

TEST_F(WatchProgressReporting, ALengthOfZeroBlocksEverySendTheFlushIncluded)
{
    auto progress = makeProgress();
    progress->report(30'000, 0);
    EXPECT_EQ(progress->position(), 30);
    progress->send();
    qvtest::awaitTask(progress->flush());
    progress.reset();
    QTest::qWait(50);
    EXPECT_TRUE(progressSent().isEmpty());
}

TEST_F(WatchProgressReporting, ClosingTheWindowBetweenTwoSendsSendsWhatIsNewBeforeTheEnd)
{
    show();
    app->followWindow(*view);
    WatchProgressReporter *progress = lessonView()->progress();
    progress->report(0, 600'000);
    ASSERT_TRUE(qvtest::eventually([&] { return progressSent().size() == 1; }));
    // Well within 10 s of the first send: nothing goes out yet.
    progress->report(4'000, 600'000);
    QCoreApplication::processEvents();
    ASSERT_EQ(progressSent().size(), 1);

    // What the backend holds at the moment the program may end.
    std::optional<QList<QJsonObject>> sentAtTheEnd;
    QObject watching;
    QObject::connect(app->quitGate(), &QuitGate::finished, &watching, [&](bool allSaved) {
        EXPECT_TRUE(allSaved);
        sentAtTheEnd = progressSent();
    });
    view->close();
    ASSERT_TRUE(qvtest::eventually([&] { return sentAtTheEnd.has_value(); }));
    ASSERT_EQ(sentAtTheEnd->size(), 2);
    EXPECT_EQ(sentAtTheEnd->at(1), sentProgress(4, 600, 4));
}
