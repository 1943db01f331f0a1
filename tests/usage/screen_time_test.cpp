/*
 * Checks how screen time is counted per day and area, stored as JSON, and reported. The first
 * tests use ScreenTimeLog and ScreenAreas alone; the controller tests join them to a store, a
 * lifecycle and a clock that moves when told to. There, time passes by advance, a change of area
 * or lifecycle state closes the running stretch, and a report lands in the fixture's sent list
 * while the log goes to the store under the coaching's key. Counters hold seconds in the order
 * video, reading, tests, live, other.
 */
#include "await_task.h"
#include "session/store_keys.h"
#include "usage/screen_time_controller.h"
#include "usage/screen_time_log.h"
#include "usage/study_log.h"
#include "usage_test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace std::chrono_literals;
using qvtest::awaitTask;
using qvtest::local;
using Counters = ScreenTimeLog::Counters;

namespace {

const QString day1 = QStringLiteral("2024-03-07");
const QString day2 = QStringLiteral("2024-03-08");

// A stretch is cut at midnight and each part goes to its own day: 23:59:30 to 00:00:45 gives 30
// seconds to the first and 45 to the second. Less than a whole second counts as nothing, and so
// does a stretch that ends before it starts, as when the clock is set back.
TEST(ScreenTimeLogTest, StretchesSplitAtMidnightAndDaysAreCapped)
{
    struct Case
    {
        const char *from;
        const char *to;
        Counters first;
        Counters second;
    };
    const Case cases[] = {
        {"2024-03-07T23:59:30", "2024-03-08T00:00:45", {30, 0, 0, 0, 0}, {45, 0, 0, 0, 0}},
        {"2024-03-07T10:00:00.000", "2024-03-07T10:00:00.900", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"2024-03-07T10:00:00", "2024-03-07T09:00:00", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        const ScreenTimeLog log
            = ScreenTimeLog().add(QDateTime::fromString(QString::fromLatin1(c.from), Qt::ISODateWithMs),
                QDateTime::fromString(QString::fromLatin1(c.to), Qt::ISODateWithMs), ScreenArea::Video);
        // A day without an entry reads as zeros, so one comparison covers both an untouched day
        // and a counted one.
        EXPECT_EQ(log.days.value(day1, Counters{}), c.first) << c.from;
        EXPECT_EQ(log.days.value(day2, Counters{}), c.second) << c.from;
    }

    ScreenTimeLog full;
    // 86,000 + 390 leaves 10 seconds of the day's 86,400. Of the 20 added for tests, the third
    // counter, only those 10 fit, and the later live stretch finds no room at all.
    full.days.insert(day1, {86'000, 390, 0, 0, 0});
    full = full.add(local("2024-03-07T12:00:00"), local("2024-03-07T12:00:20"), ScreenArea::Tests);
    EXPECT_EQ(full.totalOn(day1), 86'400);
    EXPECT_EQ(full.days.value(day1)[2], 10);
    full = full.add(local("2024-03-07T13:00:00"), local("2024-03-07T13:00:20"), ScreenArea::Live);
    EXPECT_EQ(full.totalOn(day1), 86'400);
}

TEST(ScreenTimeLogTest, PendingDaysBannersAndPruning)
{
    ScreenTimeLog log;
    QDate date(2024, 1, 1);
    for (int i = 0; i < 45; ++i)
        log.days.insert(StudyLog::dayKey(date.addDays(i)), {10, 0, 0, 0, 0});
    // A day is pending while its sent total differs from what was counted. This one matches its 10
    // seconds, which leaves days 0 to 43; of those 44 the newest 40 are handed out, days 4 to 43.
    log.sent.insert(StudyLog::dayKey(date.addDays(44)), 10); // already reported
    const QStringList pending = log.pending();
    ASSERT_EQ(pending.size(), 40);
    EXPECT_EQ(pending.first(), StudyLog::dayKey(date.addDays(4)));
    EXPECT_EQ(pending.last(), StudyLog::dayKey(date.addDays(43)));

    // Pruning on day 44 keeps the days back to 40 days before, so day 4 is the oldest left, and a
    // kept day keeps its sent mark.
    const ScreenTimeLog pruned = log.prune(QDateTime(date.addDays(44), QTime(12, 0)));
    EXPECT_EQ(pruned.days.firstKey(), StudyLog::dayKey(date.addDays(4)));
    EXPECT_TRUE(pruned.sent.contains(StudyLog::dayKey(date.addDays(44))));

    ScreenTimeLog banners
        = ScreenTimeLog().countBanner(QStringLiteral("b"), 3).countBanner(QStringLiteral("c"), 0, 1);
    // A snapshot of what a report carried: b with 3 views, c with 1 tap. Sending takes those
    // amounts off instead of clearing the counts, so the view of b that came in meanwhile survives
    // as 4 - 3 = 1, while c falls to nothing and is dropped.
    const auto reported = banners.banners;
    banners = banners.countBanner(QStringLiteral("b"), 1);
    banners = banners.bannersSent(reported);
    EXPECT_EQ(banners.banners.size(), 1);
    EXPECT_EQ(banners.banners.value(QStringLiteral("b")), (std::array<qint64, 2>{1, 0}));
    EXPECT_EQ(banners.bannerInputs(),
        QJsonArray({QJsonObject{{QStringLiteral("bannerId"), QStringLiteral("b")},
            {QStringLiteral("views"), 1}, {QStringLiteral("taps"), 0}}}));
    // A day never counted still gives an entry with each area at 0.
    EXPECT_EQ(ScreenTimeLog().dayInput(day1),
        (QJsonObject{{QStringLiteral("day"), day1}, {QStringLiteral("video"), 0},
            {QStringLiteral("reading"), 0}, {QStringLiteral("tests"), 0}, {QStringLiteral("live"), 0},
            {QStringLiteral("other"), 0}}));
}

TEST(ScreenTimeLogTest, StoredFormReadsBackAndSkipsOnlyBadEntries)
{
    ScreenTimeLog log;
    log.days.insert(day1, {1, 2, 3, 4, 5});
    log.sent.insert(day1, 9);
    log.banners.insert(QStringLiteral("b"), {2, 1});
    const QByteArray text = log.toJsonText();
    // The text is compared exactly, key order included. QJsonObject sorts its keys, so this order
    // of days, sent, banners and of the areas would be lost if the text were built through one.
    EXPECT_EQ(text,
        QByteArray(R"({"days":{"2024-03-07":{"video":1,"reading":2,"tests":3,"live":4,"other":5}},)"
                   R"("sent":{"2024-03-07":9},"banners":{"b":[2,1]}})"));
    EXPECT_EQ(ScreenTimeLog::fromJson(QJsonDocument::fromJson(text).object()), log);

    // Counts a double does not hold exactly come back as they were.
    constexpr qint64 big = (qint64(1) << 53) + 1;
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    ScreenTimeLog edges;
    // 2^53 + 1 is the first whole number a double rounds away, so reading through a double would
    // give a neighbour. Negative counts and both ends of the range come back unchanged too,
    // without being clamped.
    edges.days.insert(day1, {big, most, std::numeric_limits<qint64>::min(), -big, 0});
    edges.sent.insert(day1, most);
    edges.banners.insert(QStringLiteral("b"), {big, most});
    EXPECT_EQ(ScreenTimeLog::fromJson(QJsonDocument::fromJson(edges.toJsonText()).object()), edges);

    // Damage costs as little as possible. 7.8 is cut to 7 and a null area reads as 0, but a day
    // that is text, or whose one count is text, goes. A banner with one number gets 0 taps and a
    // third number is ignored, while text in place of a number drops that banner alone.
    const ScreenTimeLog lenient = ScreenTimeLog::fromJson(QJsonDocument::fromJson(R"({
        "days":{"2024-03-07":{"video":7.8,"live":null},"2024-03-08":"x","2024-03-09":{"video":"y"}},
        "sent":{"2024-03-07":"z","2024-03-06":4},
        "banners":{"a":[1],"b":"q","c":[1,"w"],"d":[2,3,4]}})")
                                                              .object());
    EXPECT_EQ(lenient.days, (QMap<QString, Counters>{{day1, {7, 0, 0, 0, 0}}}));
    EXPECT_EQ(lenient.sent, (QMap<QString, qint64>{{QStringLiteral("2024-03-06"), 4}}));
    EXPECT_EQ(lenient.banners.value(QStringLiteral("a")), (std::array<qint64, 2>{1, 0}));
    EXPECT_EQ(lenient.banners.value(QStringLiteral("d")), (std::array<qint64, 2>{2, 3}));
    EXPECT_EQ(lenient.banners.size(), 2);
}

// The hook runs before the change takes hold, so current() still names the area the elapsed time
// belongs to; run afterwards, it would book that time to the new area. The newest holder decides
// the area, and when it leaves, the one before it counts again. Holders are told apart by address,
// so the two ints serve as keys and their values do not matter.
TEST(ScreenAreasTest, EnterCommitsToTheAreaThatWasCurrent)
{
    ScreenAreas areas;
    QList<ScreenArea> commits;
    areas.setCommitHook([&] { commits.append(areas.current()); });
    int lesson = 0;
    int test = 0;
    EXPECT_EQ(areas.current(), ScreenArea::Other);
    areas.enter(&lesson, ScreenArea::Video);
    areas.enter(&test, ScreenArea::Tests);
    EXPECT_EQ(areas.current(), ScreenArea::Tests);
    areas.leave(&test);
    EXPECT_EQ(areas.current(), ScreenArea::Video);
    areas.leave(&test); // never entered any more: no commit
    EXPECT_EQ(commits, (QList<ScreenArea>{ScreenArea::Other, ScreenArea::Video, ScreenArea::Tests}));
}

// The token carries the coaching code, so a test can tell from a report whose sign-in sent it.
SignIn usageSignIn(const QString &code)
{
    SignIn result;
    result.coachingCode = code;
    result.studentId = QStringLiteral("s-") + code;
    result.token = QStringLiteral("token-") + code;
    return result;
}

// The controller gets pointers to these members, and its clock and reporter use the fixture, so it
// must be gone before the fixture is. The tests see to that by holding it in a local. Among the
// members, store has to come before identity, which is built from it.
class ScreenTimeControllerTest : public ::testing::Test
{
protected:
    struct Sent
    {
        QString token;
        QJsonObject input;
    };

    std::unique_ptr<ScreenTimeController> make(qvtest::HeldStore &into)
    {
        ScreenTimeController::Dependencies deps;
        deps.store = &into;
        deps.areas = &areas;
        deps.lifecycle = &lifecycle;
        deps.identity = &identity;
        deps.clock = [this] { return now; };
        deps.reporter = [this](SignIn who, QJsonObject input) -> QCoro::Task<> {
            // Recorded before the possible failure, so sent lists attempts, failed ones included.
            sent.append({who.token, input});
            if (failReports)
                throw std::runtime_error("offline");
            // Makes the lambda a coroutine, so the exception above ends up in the task and reaches
            // whoever awaits it.
            co_return;
        };
        return std::make_unique<ScreenTimeController>(std::move(deps));
    }
    // Moves the clock and tells nobody; the controller finds out when it next asks for the time.
    void advance(qint64 seconds) { now = now.addSecs(seconds); }
    QJsonArray reportedDays(int index) const { return sent[index].input.value(u"days").toArray(); }

    qvtest::HeldStore store{{{StoreKeys::deviceId(), QStringLiteral("0123456789abcdef0123456789abcdef")}}};
    AppLifecycle lifecycle;
    ScreenAreas areas;
    DeviceIdentity identity{store, [] {
                                AppIdentity app;
                                app.platform = QStringLiteral("LINUX");
                                app.appVersion = QStringLiteral("1.0.0");
                                app.buildNumber = 7;
                                return std::optional(app);
                            }};
    QDateTime now = local("2024-03-07T10:00:00");
    QList<Sent> sent;
    bool failReports = false;
};

TEST_F(ScreenTimeControllerTest, CountsWhileResumedAndReportsAfterLoadAndHide)
{
    const auto controller = make(store);
    controller->start(usageSignIn(QStringLiteral("A")));
    ASSERT_EQ(sent.size(), 1); // after the first load, identity included
    EXPECT_EQ(
        sent[0].input.value(u"installId").toString(), QStringLiteral("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(sent[0].input.value(u"buildNumber").toInt(), 7);
    EXPECT_TRUE(sent[0].input.value(u"deviceModel").isNull());

    advance(90);
    EXPECT_EQ(controller->studyToday(), std::make_pair(day1, qint64(0))); // "other" is no study time
    int holder = 0;
    areas.enter(&holder, ScreenArea::Reading);
    advance(60);
    // The stretch still running is included: the reading area has not been left yet.
    EXPECT_EQ(controller->studyToday(), std::make_pair(day1, qint64(60)));
    areas.leave(&holder);

    advance(30);
    lifecycle.setState(AppLifecycle::State::Hidden);
    ASSERT_EQ(sent.size(), 2);
    // The 90 seconds before reading and the 30 after it add up to 120 in other; with the 60 of
    // reading, that makes the 180 checked in the stored log below.
    EXPECT_EQ(reportedDays(1),
        QJsonArray({QJsonObject{{QStringLiteral("day"), day1}, {QStringLiteral("video"), 0},
            {QStringLiteral("reading"), 60}, {QStringLiteral("tests"), 0}, {QStringLiteral("live"), 0},
            {QStringLiteral("other"), 120}}}));
    // Marked sent and saved: the stored log has nothing pending any more.
    const ScreenTimeLog stored = ScreenTimeLog::fromJson(
        QJsonDocument::fromJson(store.values().value(StoreKeys::screenTime(QStringLiteral("A"))).toUtf8())
            .object());
    EXPECT_TRUE(stored.pending().isEmpty());
    EXPECT_EQ(stored.totalOn(day1), 180);

    advance(600); // hidden: not counted
    EXPECT_EQ(controller->studyToday().second, 60);
}

TEST_F(ScreenTimeControllerTest, ResumeReportsOnlyAfterHalfAnHourAndBannerViewsCountOncePerResume)
{
    const auto controller = make(store);
    controller->start(usageSignIn(QStringLiteral("A")));
    ASSERT_EQ(sent.size(), 1);
    lifecycle.setState(AppLifecycle::State::Hidden);
    // A hide reports even though no time has passed since the last report.
    ASSERT_EQ(sent.size(), 2);

    controller->bannerSeen(QStringLiteral("b1"));
    controller->bannerSeen(QStringLiteral("b1"));
    controller->bannerTapped(QStringLiteral("b1"));
    controller->bannerTapped(QStringLiteral("b1"));
    // Two sightings within one resume count as one view, while each tap counts: 1 view, 2 taps.
    // After the next resume the same banner can earn a view again.
    EXPECT_EQ(controller->log().banners.value(QStringLiteral("b1")), (std::array<qint64, 2>{1, 2}));

    advance(20 * 60);
    lifecycle.setState(AppLifecycle::State::Resumed);
    EXPECT_EQ(sent.size(), 2);
    controller->bannerSeen(QStringLiteral("b1"));
    EXPECT_EQ(controller->log().banners.value(QStringLiteral("b1")), (std::array<qint64, 2>{2, 2}));

    lifecycle.setState(AppLifecycle::State::Hidden); // reports
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[2].input.value(u"banners").toArray().first().toObject().value(u"views").toInt(), 2);
    advance(31 * 60);
    // 31 minutes after the report made on hiding is past the half hour; the 20 minutes before the
    // earlier resume were not.
    lifecycle.setState(AppLifecycle::State::Resumed);
    EXPECT_EQ(sent.size(), 4);
}

TEST_F(ScreenTimeControllerTest, SwitchingCoachingWritesAndReportsTheOldOneWithItsOwnToken)
{
    ScreenTimeLog storedB;
    // An unsent day from before, so B has something to report as soon as its log is loaded.
    storedB.days.insert(QStringLiteral("2024-03-06"), {0, 0, 0, 0, 50});
    awaitTask(
        store.write(StoreKeys::screenTime(QStringLiteral("B")), QString::fromUtf8(storedB.toJsonText())));

    const auto controller = make(store);
    const SignIn a = usageSignIn(QStringLiteral("A"));
    const SignIn b = usageSignIn(QStringLiteral("B"));
    controller->start(a);
    advance(100);
    failReports = true; // the next reports fail and stay pending
    controller->signInChanged(a, b);
    // Both reports of the switch, A's and B's, have been tried by the time signInChanged returns,
    // so the flag can go back here.
    failReports = false;

    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[1].token, QStringLiteral("token-A"));
    EXPECT_EQ(reportedDays(1).first().toObject().value(u"other").toInt(), 100);
    EXPECT_EQ(sent[2].token, QStringLiteral("token-B"));
    EXPECT_EQ(reportedDays(2).first().toObject().value(u"day").toString(), QStringLiteral("2024-03-06"));
    // A's time was written under A's key, still pending after the failure.
    const ScreenTimeLog storedA = ScreenTimeLog::fromJson(
        QJsonDocument::fromJson(store.values().value(StoreKeys::screenTime(QStringLiteral("A"))).toUtf8())
            .object());
    EXPECT_EQ(storedA.pending(), QStringList{day1});
    // B counts from its stored log.
    EXPECT_EQ(controller->log().totalOn(QStringLiteral("2024-03-06")), 50);
    advance(10);
    EXPECT_EQ(controller->studyToday().second, 0);
    // A's 100 seconds on the same day stay out of B's log.
    EXPECT_EQ(controller->log().totalOn(day1), 10);

    // A token refresh for the same coaching changes nothing else.
    SignIn refreshed = b;
    refreshed.token = QStringLiteral("token-B2");
    controller->signInChanged(b, refreshed);
    EXPECT_EQ(controller->signIn()->token, QStringLiteral("token-B2"));
    EXPECT_EQ(sent.size(), 3);
}

TEST_F(ScreenTimeControllerTest, TimeCountedBeforeTheStoredLogArrivesIsAddedToIt)
{
    ScreenTimeLog stored;
    stored.days.insert(day1, {0, 0, 0, 0, 40});
    // The sent mark equals the day's total, so the stored log by itself has nothing to report.
    stored.sent.insert(day1, 40);
    awaitTask(
        store.write(StoreKeys::screenTime(QStringLiteral("A")), QString::fromUtf8(stored.toJsonText())));
    store.held = true;
    const auto controller = make(store);
    controller->start(usageSignIn(QStringLiteral("A")));
    advance(20);
    controller->bannerTapped(QStringLiteral("b")); // its save waits for the read
    // Both spies are set up before the release, since signals that came earlier would be missed.
    QSignalSpy reported(controller.get(), &ScreenTimeController::reportFinished);
    QSignalSpy settled(controller.get(), &ScreenTimeController::savesSettled);
    store.release();
    ASSERT_TRUE(reported.wait(2000));
    EXPECT_EQ(controller->log().totalOn(day1), 40);
    EXPECT_EQ(sent.first().input.value(u"days").toArray().size(), 0);
    // The saves may have settled during the wait for the report, and waiting for a signal that has
    // already come would time out, so the spy's list is looked at first.
    ASSERT_TRUE(!settled.isEmpty() || settled.wait(2000));
}

TEST_F(ScreenTimeControllerTest, TheHideBeforeTheEndReportsTheCountedTimeOrKeepsItForTheNextStart)
{
    // Each round has its own coaching code, because the store is shared and the second must not
    // find the first one's log.
    for (const bool offline : {false, true}) {
        const QString code = offline ? QStringLiteral("B") : QStringLiteral("A");
        sent.clear();
        failReports = false;
        {
            const auto controller = make(store);
            controller->start(usageSignIn(code));
            advance(75);
            // Set after the start, so that the opening report goes through and only the one made
            // on hiding fails.
            failReports = offline;
            // With slow writes the save is still under way when the hide returns, which is what
            // makes the count of 1 visible. The wait below then keeps the controller alive until
            // the save is done.
            store.slowWrites = true;
            // Closing the window runs a hide and waits for the saves it hands in.
            QSignalSpy settled(&lifecycle.saves(), &PendingSaves::settled);
            lifecycle.setState(AppLifecycle::State::Hidden);
            EXPECT_EQ(lifecycle.saves().count(), 1);
            ASSERT_TRUE(settled.wait(2000));
            store.slowWrites = false;
        }
        ASSERT_EQ(sent.size(), 2);
        EXPECT_EQ(reportedDays(1).first().toObject().value(u"other").toInt(), 75);
        const ScreenTimeLog stored = ScreenTimeLog::fromJson(
            QJsonDocument::fromJson(store.values().value(StoreKeys::screenTime(code)).toUtf8()).object());
        EXPECT_EQ(stored.totalOn(day1), 75);

        // The next start reports only what did not go out before the end.
        sent.clear();
        failReports = false;
        // The lifecycle is shared and still hidden from the round's end. Resuming before the next
        // controller exists means that the one report expected comes from its start and not from
        // the resume.
        lifecycle.setState(AppLifecycle::State::Resumed);
        const auto next = make(store);
        next->start(usageSignIn(code));
        ASSERT_EQ(sent.size(), 1);
        // Online, the 75 seconds were marked as sent and the report carries no day; offline, the
        // day is still pending and goes out now.
        ASSERT_EQ(reportedDays(0).size(), offline ? 1 : 0) << offline;
        if (offline) {
            EXPECT_EQ(reportedDays(0).first().toObject().value(u"other").toInt(), 75);
        }
    }
}

} // namespace
