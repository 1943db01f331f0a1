/*
 * Tests the study log in two layers. The first tests work on the log as a plain value: each change
 * returns a new log, and days, streak, goal and stored JSON are checked on the result. The fixture
 * tests then run the controller over an in-memory store whose reads can be held back, so a test
 * decides whether a change comes before or after the stored log. In those, `held` is set before
 * `build`, and `release` lets the waiting read go on.
 */
#include "await_task.h"
#include "session/store_keys.h"
#include "usage/study_log.h"
#include "usage/study_log_controller.h"
#include "usage_test_support.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace qv;
using namespace std::chrono_literals;
using qvtest::awaitTask;
using qvtest::local;

namespace {

RecentItem item(const QString &id)
{
    RecentItem result;
    result.id = id;
    result.title = QStringLiteral("Item ") + id;
    result.at = local("2024-03-07T10:00:00");
    return result;
}

// Noon is passed as the current moment, two hours after the time `item` uses, so an entry that
// falls back to it can be told apart.
StudyLog parse(const char *json)
{
    return StudyLog::fromJson(QJsonDocument::fromJson(json).object(), local("2024-03-07T12:00:00"));
}

TEST(StudyLogTest, DayKeysAndMinutes)
{
    EXPECT_EQ(StudyLog::dayKey(local("2024-03-07T23:59:59")), QStringLiteral("2024-03-07"));
    // The year is not padded to four digits, while month and day are padded to two.
    EXPECT_EQ(StudyLog::dayKey(QDate(987, 11, 5)), QStringLiteral("987-11-05"));

    const QDateTime now = local("2024-03-07T18:00:00");
    StudyLog log;
    log.days = {{QStringLiteral("2024-03-07"), 90}, {QStringLiteral("2024-03-06"), 59}};
    // Seconds are cut to whole minutes, so 90 gives 1 and 59 gives 0. The seven days run from the
    // oldest to today, which is last.
    EXPECT_EQ(log.week(now), (QList<int>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(log.minutesOn(now), 1);
    EXPECT_EQ(log.minutesOn(local("2024-01-01T00:00:00")), 0);
}

TEST(StudyLogTest, StreakCountsFullMinutesBackFromTodayOrYesterday)
{
    const QDateTime now = local("2024-03-07T18:00:00");
    StudyLog log;
    log.days = {{QStringLiteral("2024-03-07"), 59}, {QStringLiteral("2024-03-06"), 60},
        {QStringLiteral("2024-03-05"), 120}};
    // Today's 59 seconds are short of a minute, so the count starts from yesterday: 60 and 120
    // make two days. Today's gap does not break the streak.
    EXPECT_EQ(log.streak(now), 2);
    log.days[QStringLiteral("2024-03-07")] = 60;
    EXPECT_EQ(log.streak(now), 3);
    EXPECT_EQ(StudyLog().streak(now), 0);
}

TEST(StudyLogTest, StudyTimeIsClampedAndOldDaysPruned)
{
    const QDateTime now = local("2024-03-07T10:00:00");
    struct Case
    {
        std::chrono::milliseconds duration;
        qint64 added;
    };
    // Less than 5 seconds adds nothing, a single addition stops at 7200 seconds (3 h would be
    // 10800), and a negative time counts as none.
    for (const Case &c : {Case{4900ms, 0}, Case{5s, 5}, Case{3h, 7200}, Case{-10s, 0}}) {
        // The cast cuts towards zero, so 4900 ms arrives as 4 seconds and falls under the minimum.
        const StudyLog log
            = StudyLog().withStudy(std::chrono::duration_cast<std::chrono::seconds>(c.duration).count(), now);
        EXPECT_EQ(log.days.value(QStringLiteral("2024-03-07"), 0), c.added) << c.duration.count();
    }

    StudyLog old;
    old.days = {{QStringLiteral("2024-01-07"), 100}, {QStringLiteral("2024-01-06"), 100}};
    // Pruning comes with adding study time and is measured from the `now` passed in. The 60th day
    // back is still kept.
    const StudyLog pruned = old.withStudy(60, now);
    EXPECT_TRUE(pruned.days.contains(QStringLiteral("2024-01-07"))); // 60 days back
    EXPECT_FALSE(pruned.days.contains(QStringLiteral("2024-01-06"))); // 61 days back
}

TEST(StudyLogTest, RecentItemsMoveToTheFrontAndStayTwelve)
{
    StudyLog log;
    // Each opened item goes to the front, so the list now runs from 12 down to 1.
    for (int i = 1; i <= 12; ++i)
        log = log.opened(item(QString::number(i)));
    ASSERT_EQ(log.recent.size(), 12);
    // An id already in the list is moved, not added again, so nothing drops off and 1 stays last.
    // The new id 13 then pushes 1 out and leaves 2 at the end.
    log = log.opened(item(QStringLiteral("5")));
    EXPECT_EQ(log.recent.size(), 12);
    EXPECT_EQ(log.recent.first().id, QStringLiteral("5"));
    EXPECT_EQ(log.recent.last().id, QStringLiteral("1"));
    log = log.opened(item(QStringLiteral("13")));
    EXPECT_EQ(log.recent.size(), 12);
    EXPECT_EQ(log.recent.last().id, QStringLiteral("2"));

    // `withGoal` holds the goal between 10 and 240.
    EXPECT_EQ(StudyLog().withGoal(5).goal, 10);
    EXPECT_EQ(StudyLog().withGoal(500).goal, 240);
    EXPECT_EQ(StudyLog().withGoal(45).goal, 45);
}

TEST(StudyLogTest, StoredFormKeepsItsKeyOrderAndReadsBack)
{
    StudyLog log;
    log.days = {{QStringLiteral("2024-03-07"), 300}};
    RecentItem lesson = item(QStringLiteral("m1"));
    lesson.kind = QStringLiteral("VIDEO");
    lesson.courseId = QStringLiteral("c1");
    lesson.progress = 0.5;
    log.recent = {lesson};
    log.goal = 45;
    const QByteArray text = log.toJsonText();
    // The bytes are compared because a parsed QJsonObject sorts its keys and would hide their
    // order. Unset fields are written as null, and the time carries milliseconds but no zone.
    EXPECT_EQ(text,
        QByteArray(R"({"days":{"2024-03-07":300},"recent":[{"id":"m1","title":"Item m1","kind":"VIDEO",)"
                   R"("courseId":"c1","courseTitle":null,"subject":null,"progress":0.5,"poster":null,)"
                   R"("at":"2024-03-07T10:00:00.000"}],"goal":45})"));
    EXPECT_EQ(StudyLog::fromJson(QJsonDocument::fromJson(text).object()), log);

    // Seconds a double does not hold exactly come back as they were.
    log.days = {{QStringLiteral("2024-03-07"), (qint64(1) << 53) + 1},
        {QStringLiteral("2024-03-08"), std::numeric_limits<qint64>::max()},
        {QStringLiteral("2024-03-09"), std::numeric_limits<qint64>::min()}};
    EXPECT_EQ(StudyLog::fromJson(QJsonDocument::fromJson(log.toJsonText()).object()), log);
}

TEST(StudyLogTest, ABadStoredEntryCostsOnlyItself)
{
    // The fraction of 61.9 is cut and the day holding text is dropped. Of the recent entries, the
    // number, the one without an id and the one whose progress is text are dropped; an unreadable
    // time alone keeps "a", with the moment given to `parse`.
    const StudyLog log = parse(R"({"days":{"2024-03-07":61.9,"2024-03-06":"x"},
        "recent":[7,{"title":"no id"},{"id":"a","at":"garbage"},{"id":"b","progress":"half"}],"goal":5})");
    EXPECT_EQ(log.days, (QMap<QString, qint64>{{QStringLiteral("2024-03-07"), 61}}));
    ASSERT_EQ(log.recent.size(), 1);
    EXPECT_EQ(log.recent.first().id, QStringLiteral("a"));
    EXPECT_EQ(log.recent.first().kind, QStringLiteral("PDF"));
    EXPECT_EQ(log.recent.first().at, local("2024-03-07T12:00:00"));
    EXPECT_EQ(log.goal, 5); // a stored goal is taken as it is
    // A null goal gives the default of 30.
    EXPECT_EQ(parse(R"({"goal":null})").goal, 30);
}

class StudyLogControllerTest : public ::testing::Test
{
protected:
    // A read the test released ends before the store goes.
    ~StudyLogControllerTest() override
    {
        // A resumed read still touches the store's counter, so it must finish while the store
        // exists. If the store is still held, its reads cannot end, and waiting for them would be
        // pointless.
        qvtest::eventually([this] { return store.held || store.waitingReads() == 0; });
    }

    qvtest::HeldStore store;
    QDateTime now = local("2024-03-07T10:00:00");
    // Declared last, so it is built after the store and the clock value it uses and destroyed
    // before them.
    StudyLogController controller{store, [this] { return now; }};
};

TEST_F(StudyLogControllerTest, SignedOutLogLivesUnderDashAndChangesAreWritten)
{
    controller.build(std::nullopt);
    awaitTask(controller.setGoal(5));
    awaitTask(controller.addStudy(90s));
    // The key is spelled out here, not taken from `StoreKeys`, so a change to the stored name
    // fails the test.
    const QString stored = store.values().value(QStringLiteral("qv.student.log.-"));
    const StudyLog log = StudyLog::fromJson(QJsonDocument::fromJson(stored.toUtf8()).object());
    EXPECT_EQ(log.goal, 10);
    EXPECT_EQ(log.days.value(QStringLiteral("2024-03-07")), 90);
}

TEST_F(StudyLogControllerTest, ChangesBeforeTheReadEndsApplyToTheStoredLog)
{
    StudyLog stored;
    stored.days = {{QStringLiteral("2024-03-06"), 600}};
    stored.recent = {item(QStringLiteral("old"))};
    awaitTask(store.write(StoreKeys::studyLog(QStringLiteral("A")), QString::fromUtf8(stored.toJsonText())));

    // Set before `build`, so that the read of A's log stops at the gate and both changes are made
    // without it.
    store.held = true;
    controller.build(QStringLiteral("A"));
    // The tasks are kept and awaited only after `release`, since the changes have to be made again
    // on the log that the read brings.
    auto study = controller.addStudy(120s);
    auto open = controller.opened(item(QStringLiteral("new")));
    // Shown at once, on the empty log, while the read is still under way.
    EXPECT_EQ(controller.log().days.value(QStringLiteral("2024-03-07")), 120);
    store.release();
    awaitTask(std::move(study));
    awaitTask(std::move(open));

    const StudyLog log = controller.log();
    // The 600 seconds come from the store and the 120 from the early change. Had the early log
    // simply been written, yesterday and the item "old" would be lost.
    EXPECT_EQ(log.days.value(QStringLiteral("2024-03-06")), 600);
    EXPECT_EQ(log.days.value(QStringLiteral("2024-03-07")), 120);
    ASSERT_EQ(log.recent.size(), 2);
    EXPECT_EQ(log.recent[0].id, QStringLiteral("new"));
    const QString written = store.values().value(StoreKeys::studyLog(QStringLiteral("A")));
    EXPECT_EQ(written.toUtf8(), log.toJsonText());
}

TEST_F(StudyLogControllerTest, AReadForACoachingNoLongerActiveIsDropped)
{
    StudyLog a;
    // 90 differs from both the default 30 and the later change to 50, so the goal seen at the end
    // shows which log it came from.
    a.goal = 90;
    awaitTask(store.write(StoreKeys::studyLog(QStringLiteral("A")), QString::fromUtf8(a.toJsonText())));
    store.held = true;
    controller.build(QStringLiteral("A"));
    auto early = controller.setGoal(50); // a change for A, whose log never arrives
    // Only new reads pass freely now. A's read still waits on the gate's timer, so B's log is in
    // use before A's arrives.
    store.held = false;
    controller.build(QStringLiteral("B"));
    awaitTask(controller.addStudy(30s));
    // Wakes A's read after the switch to B. Its goal of 90 must not replace B's 30, and the early
    // 50 must not be written over A's stored log.
    store.release();
    awaitTask(std::move(early));
    EXPECT_EQ(controller.log().goal, 30);
    EXPECT_EQ(controller.coachingCode(), QStringLiteral("B"));
    // A's stored history is untouched.
    EXPECT_EQ(store.values().value(StoreKeys::studyLog(QStringLiteral("A"))).toUtf8(), a.toJsonText());
}

TEST_F(StudyLogControllerTest, AFailedWriteKeepsTheNewLog)
{
    controller.build(QStringLiteral("A"));
    // The store now throws on each write. The awaited task must still end normally, with the new
    // goal kept in memory.
    store.failWrites = true;
    awaitTask(controller.setGoal(60));
    EXPECT_EQ(controller.goal(), 60);
}

} // namespace
