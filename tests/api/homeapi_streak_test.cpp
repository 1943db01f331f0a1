/*
 * Checks the records behind streaks, study goals, exam countdowns and timetables, and the requests
 * that fetch or change them. The record tests cover day keys, JSON reading and the values computed
 * from them, with fixed dates passed in where the present day would otherwise count. The API tests
 * queue one answer per call, then compare the sent documents and variables by request index. One
 * test changes the time zone of the whole process and puts it back before it checks its result.
 */
#include "api/model_reading.h"
#include "api/streak_models.h"
#include "api/timetable_models.h"
#include "homeapi_support.h"

#include <QJsonArray>

#include <ctime>

using namespace qv;
using namespace homeapi;
using namespace Qt::StringLiterals;

namespace {

// Writing pads month and day to two digits but leaves the year as it is, so year 987 keeps three.
// Reading is more lenient: "2024-3-7" is accepted, and a day past the month's end rolls over, so
// 30 February 2024 becomes 1 March, as that February has 29 days. A key without three numeric
// parts reads as 1 January 1970 instead of failing.
TEST(StreakRecordsTest, DayKeysWriteAndRead)
{
    EXPECT_EQ(dayKey(QDate(2024, 3, 7)), u"2024-03-07"_s);
    EXPECT_EQ(dayKey(QDate(987, 11, 5)), u"987-11-05"_s);
    const std::pair<QString, QDate> keys[] = {
        {u"2024-03-07"_s, QDate(2024, 3, 7)},
        {u"2024-3-7"_s, QDate(2024, 3, 7)},
        {u"2024-02-30"_s, QDate(2024, 3, 1)},
        {u"2024-03"_s, QDate(1970, 1, 1)},
        {u""_s, QDate(1970, 1, 1)},
        {u"2024-03-xx"_s, QDate(1970, 1, 1)},
    };
    // The streak and the timetable have a reader each, and the two must agree on all of these
    // keys, or one day could differ between them.
    for (const auto &[key, date] : keys) {
        EXPECT_EQ(dayOf(key), date) << key.toStdString();
        EXPECT_EQ(planDay(key), date) << key.toStdString();
    }
}

TEST(StreakRecordsTest, ReadsTheBackendStreak)
{
    const MyStreak streak = MyStreak::fromJson(fixture(u"streak.json"_s));
    EXPECT_EQ(streak.best, 9);
    EXPECT_EQ(streak.coachingGoalMinutes, 20);
    EXPECT_TRUE(streak.ownGoal);
    ASSERT_EQ(streak.days.size(), 4);
    EXPECT_EQ(streak.days[0].state, StreakDayState::Done);
    EXPECT_EQ(streak.days[1].state, StreakDayState::Today);
    // An entry without a usable state is kept as None, even if its day is empty too, so the list
    // stays as long as it was sent.
    EXPECT_EQ(streak.days[2].state, StreakDayState::None);
    EXPECT_EQ(streak.days[3].state, StreakDayState::None);
    EXPECT_EQ(streak.days[3].day, QString());
    ASSERT_EQ(streak.milestones.size(), 2);
    EXPECT_EQ(streak.milestones[0].days, 7);
    EXPECT_EQ(streak.nextMilestone, 14);
    EXPECT_FALSE(streak.isLocal);
    EXPECT_EQ(streak.goalChoices, MyStreak::defaultGoalChoices());

    // Defaults of an empty answer, with the present day standing in.
    const MyStreak empty = MyStreak::fromJson(QJsonObject(), QDate(2024, 6, 9));
    // Both goals default to 30 minutes, and the date handed in as second argument becomes `today`.
    // A missing next milestone stays empty instead of turning into 0.
    EXPECT_EQ(empty.goalMinutes, 30);
    EXPECT_EQ(empty.coachingGoalMinutes, 30);
    EXPECT_EQ(empty.today, u"2024-06-09"_s);
    EXPECT_FALSE(empty.nextMilestone.has_value());
}

// Null and an empty array mean different things: null gives the default choices, while an empty
// array is taken at its word and offers none.
TEST(StreakRecordsTest, GoalChoices)
{
    const QJsonObject base;
    EXPECT_EQ(MyStreak::fromJson(with(base, u"goalChoices"_s, QJsonValue::Null)).goalChoices,
        (QList<qint64>{15, 30, 45, 60, 90}));
    EXPECT_TRUE(MyStreak::fromJson(with(base, u"goalChoices"_s, QJsonArray())).goalChoices.isEmpty());
    // Fractions are cut off and not rounded: 20.9 becomes 20, where rounding would give 21.
    EXPECT_EQ(MyStreak::fromJson(with(base, u"goalChoices"_s, QJsonArray{20.9, 40})).goalChoices,
        (QList<qint64>{20, 40}));
    EXPECT_THROW(MyStreak::fromJson(with(base, u"goalChoices"_s, u"15"_s)), ModelReadException);
    // One text item makes the whole list unreadable, even though "30" looks like a number.
    EXPECT_THROW(
        MyStreak::fromJson(with(base, u"goalChoices"_s, QJsonArray{15, u"30"_s})), ModelReadException);
    EXPECT_THROW(MyStreak::fromJson(with(base, u"days"_s, QJsonArray{1})), ModelReadException);
}

// shown() merges the study counted on this device into the backend's figures. The fixture has 10
// minutes of a 12-minute goal and a streak of 3. Counted seconds become whole minutes, and the
// larger of the two figures is used, not their sum.
TEST(StreakRecordsTest, ShownTakesInTheCountedStudy)
{
    const MyStreak streak = MyStreak::fromJson(fixture(u"streak.json"_s));
    struct Case
    {
        QString day;
        qint64 seconds;
        StreakToday expected;
    };
    // 750 s are 12 whole minutes, which meets the goal of 12 and lifts the streak from 3 to 4. 719
    // s are just 11, so it stays at 3. Seconds counted for another day are ignored, and 0 seconds
    // don't lower the backend's 10 minutes.
    const Case cases[] = {
        {u"2024-05-01"_s, 750, {12, 12, true, 4}},
        {u"2024-05-01"_s, 719, {11, 12, false, 3}},
        {u"2024-04-30"_s, 750, {10, 12, false, 3}},
        {u"2024-05-01"_s, 0, {10, 12, false, 3}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(streak.shown(c.day, c.seconds), c.expected) << c.day.toStdString() << " " << c.seconds;

    // With a goal of zero the day is not done, even after 6000 s, which are 100 minutes; a plain
    // "minutes >= goal" would say it was.
    MyStreak noGoal = streak;
    noGoal.goalMinutes = 0;
    EXPECT_FALSE(noGoal.shown(u"2024-05-01"_s, 6000).done);
    // The backend has already counted today in the streak, so it stays at 3 while the minutes
    // still rise to 100.
    MyStreak done = streak;
    done.todayDone = true;
    EXPECT_EQ(done.shown(u"2024-05-01"_s, 6000), (StreakToday{100, 12, true, 3}));
}

// The log holds 45 minutes today, a streak of 2, a goal of 30 and seven days of minutes, oldest
// first. The last one belongs to today, so the first falls six days earlier, on 25 April.
TEST(StreakRecordsTest, LocalStreakFromTheStudyLog)
{
    const QDateTime now(QDate(2024, 5, 1), QTime(18, 0));
    const MyStreak streak = MyStreak::local(LocalStudy{45, 2, 30, {10, 0, 5, 0, 30, 60, 45}}, now);
    EXPECT_TRUE(streak.isLocal);
    EXPECT_TRUE(streak.todayDone);
    EXPECT_EQ(streak.current, 2);
    EXPECT_EQ(streak.today, u"2024-05-01"_s);
    EXPECT_EQ(streak.goalChoices, MyStreak::defaultGoalChoices());
    ASSERT_EQ(streak.days.size(), 7);
    EXPECT_EQ(streak.days[0].day, u"2024-04-25"_s);
    // 10 minutes are below the goal of 30 and still mark a past day as Done; the day with 0
    // minutes is Missed.
    EXPECT_EQ(streak.days[0].state, StreakDayState::Done);
    EXPECT_EQ(streak.days[1].state, StreakDayState::Missed);
    EXPECT_EQ(streak.days[6].day, u"2024-05-01"_s);
    EXPECT_EQ(streak.days[6].state, StreakDayState::Today);
    // A local streak shows itself as it is, whatever was counted since.
    EXPECT_EQ(streak.shown(u"2024-05-01"_s, 99999), (StreakToday{45, 30, true, 2}));

    // 29 of 30 minutes is not enough, and with a goal of 0 no amount of study makes the day done,
    // which matches shown().
    EXPECT_FALSE(MyStreak::local(LocalStudy{29, 0, 30, {0, 0, 0, 0, 0, 0, 29}}, now).todayDone);
    EXPECT_FALSE(MyStreak::local(LocalStudy{5, 0, 0, {0, 0, 0, 0, 0, 0, 5}}, now).todayDone);
}

// Late on the day the clocks go back (25 hours long), stepping back whole
// 24-hour periods would land on the same day again and skip one.
TEST(StreakRecordsTest, LocalCalendarStepsByDaysAcrossClockChanges)
{
    const QByteArray oldZone = qgetenv("TZ");
    // tzset() makes the C library read the changed TZ; setting the variable by itself may leave
    // the old zone in use.
    qputenv("TZ", "Europe/London");
    tzset();
    // 23:30 on this day is GMT. Going back 24 hours gives 23:30 GMT on the 26th, which by summer
    // time is 00:30 on the 27th: the same date once more.
    const QDateTime now(QDate(2024, 10, 27), QTime(23, 30));
    const MyStreak streak = MyStreak::local(LocalStudy{0, 0, 30, {1, 1, 1, 1, 1, 1, 1}}, now);
    // The zone is put back before any check, so the tests that run later in this process are not
    // affected. qgetenv() returns an empty array for a variable that was not set, and in that case
    // it is removed again.
    if (oldZone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldZone);
    tzset();

    QStringList keys;
    for (const StreakDay &day : streak.days)
        keys.append(day.day);
    // Seven different days in a row, ending today: a repeated 27th would push one of the others
    // out.
    EXPECT_EQ(keys,
        (QStringList{u"2024-10-21"_s, u"2024-10-22"_s, u"2024-10-23"_s, u"2024-10-24"_s, u"2024-10-25"_s,
            u"2024-10-26"_s, u"2024-10-27"_s}));
}

// Progress is the share of days from start to exam that have passed. From 1 to 11 January is 10
// days; with 4 left, (10 - 4) / 10 = 0.6. The result is held between 0 and 1, so 12 days left
// gives 0 and -3 gives 1. An exam on its starting day has a span of zero and counts as complete,
// which avoids a division by zero.
TEST(ExamRecordsTest, ProgressOfTheCountdown)
{
    struct Case
    {
        const char *startedOn;
        const char *date;
        qint64 daysLeft;
        double expected;
    };
    const Case cases[] = {
        {"2024-01-01", "2024-01-11", 4, 0.6},
        {"2024-01-01", "2024-01-11", 12, 0.0},
        {"2024-01-01", "2024-01-11", -3, 1.0},
        {"2024-01-01", "2024-01-01", 0, 1.0},
        {"2024-03-30", "2024-04-01", 1, 0.5},
    };
    for (const Case &c : cases) {
        const MyExam exam = MyExam::fromJson(
            QJsonObject{{u"id"_s, u"x"_s}, {u"startedOn"_s, QString::fromUtf8(c.startedOn)},
                {u"date"_s, QString::fromUtf8(c.date)}, {u"daysLeft"_s, c.daysLeft}});
        EXPECT_DOUBLE_EQ(exam.progress(), c.expected) << c.startedOn << " " << c.date << " " << c.daysLeft;
    }
    EXPECT_THROW(MyExam::fromJson(QJsonObject{{u"name"_s, u"No id"_s}}), ModelReadException);
    EXPECT_THROW(MyExam::fromJson(QJsonObject{{u"id"_s, u"x"_s}, {u"courseId"_s, 5}}), ModelReadException);
}

// Entries keep the order they were sent in, while byDay() collects those of the same date under
// one key. Two of the three fall on 1 May, with e1 before e3, and the third makes up the group for
// 2 May.
TEST(TimetableRecordsTest, EntriesDaysAndKinds)
{
    const MyTimetable timetable = MyTimetable::fromJson(fixture(u"timetable.json"_s));
    ASSERT_EQ(timetable.entries.size(), 3);
    EXPECT_EQ(timetable.entries[0].kind, PlanKind::Revision);
    EXPECT_EQ(timetable.entries[0].dayNumber, 1);
    EXPECT_EQ(timetable.entries[1].kind, PlanKind::Test);
    EXPECT_EQ(timetable.entries[1].testId, u"t1"_s);
    EXPECT_EQ(timetable.entries[2].kind, PlanKind::ClassDay);
    EXPECT_EQ(timetable.entries[2].day(), QDate(2024, 5, 1));

    const auto days = timetable.byDay();
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].first, u"2024-05-01"_s);
    ASSERT_EQ(days[0].second.size(), 2);
    EXPECT_EQ(days[0].second[0].id, u"e1"_s);
    EXPECT_EQ(days[0].second[1].id, u"e3"_s);
    EXPECT_EQ(days[1].first, u"2024-05-02"_s);

    // The date passed in is used as `today` if the answer doesn't name one.
    EXPECT_EQ(MyTimetable::fromJson(QJsonObject{{u"courseId"_s, u"c"_s}}, QDate(2024, 1, 2)).today,
        u"2024-01-02"_s);
    // A timetable can't be read without its courseId. An entry needs more than an id, and a plan
    // for today more than a courseId.
    EXPECT_THROW(MyTimetable::fromJson(QJsonObject()), ModelReadException);
    EXPECT_THROW(PlanEntry::fromJson(QJsonObject{{u"id"_s, u"e"_s}}), ModelReadException);
    EXPECT_THROW(TodayPlan::fromJson(QJsonObject{{u"courseId"_s, u"c"_s}}), ModelReadException);
}

// An entry is overdue from the day after its date, so on the day itself it is not. Holidays and
// finished entries don't become overdue at all. Both keys are read as dates first: as text,
// "2024-05-10" sorts before "2024-5-9" and would wrongly count as late.
TEST(TimetableRecordsTest, OverdueComparesDays)
{
    struct Case
    {
        const char *date;
        PlanKind kind;
        bool done;
        const char *today;
        bool expected;
    };
    const Case cases[] = {
        {"2024-05-01", PlanKind::ClassDay, false, "2024-05-02", true},
        {"2024-05-01", PlanKind::ClassDay, false, "2024-05-01", false},
        {"2024-05-01", PlanKind::Holiday, false, "2024-05-02", false},
        {"2024-05-01", PlanKind::Test, true, "2024-05-02", false},
        // Unpadded keys order by the calendar, not as text.
        {"2024-5-1", PlanKind::ClassDay, false, "2024-05-02", true},
        {"2024-05-09", PlanKind::Revision, false, "2024-5-10", true},
        {"2024-05-10", PlanKind::ClassDay, false, "2024-5-9", false},
    };
    for (const Case &c : cases) {
        // Built directly instead of through fromJson(), which would ask for more fields than the
        // three that are set here.
        PlanEntry entry;
        entry.date = QString::fromUtf8(c.date);
        entry.kind = c.kind;
        entry.done = c.done;
        EXPECT_EQ(entry.overdue(QString::fromUtf8(c.today)), c.expected) << c.date << " on " << c.today;
    }
}

class StreakApiTest : public ApiTest
{ };

// Each of the four calls makes one request. An unknown field gives an empty optional, so the
// caller can do without a backend streak, but a null answer from a backend that does know the
// field throws.
TEST_F(StreakApiTest, StreakAndGoal)
{
    server.enqueue(rootAnswer(u"Quorvel_tutorMyStreak"_s, fixture(u"streak.json"_s)));
    server.enqueue(
        Answer::graphqlError(u"The field `Quorvel_tutorMyStreak` does not exist on the type `Query`."_s));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyStreak"_s, QJsonValue::Null));
    server.enqueue(rootAnswer(u"Quorvel_tutorSetMyStudyGoal"_s, fixture(u"streak.json"_s)));

    EXPECT_EQ(qvtest::awaitTask(api->myStreak())->current, 3);
    EXPECT_FALSE(qvtest::awaitTask(api->myStreak()).has_value());
    EXPECT_THROW(qvtest::awaitTask(api->myStreak()), ModelReadException);
    EXPECT_EQ(qvtest::awaitTask(api->setMyStudyGoal(45, std::nullopt)).best, 9);
    EXPECT_EQ(requestCount(), 4);

    // Reading the streak and setting the goal use the same selection, so the mutation returns a
    // full streak and no second query is needed after a change.
    const QString selection
        = u"current best goalMinutes ownGoal coachingGoalMinutes todayMinutes todayDone"
          u" freezeAvailable reminderOn days { day state minutes testSubmitted goalMinutes }"
          u" milestones { days reachedOn } nextMilestone goalChoices today"_s;
    EXPECT_EQ(documentOf(0), u"{ Quorvel_tutorMyStreak { "_s + selection + u" } }"_s);
    EXPECT_EQ(documentOf(3),
        u"mutation ($minutes: Int, $reminderOn: Boolean) { Quorvel_tutorSetMyStudyGoal(minutes: $minutes,"
        u" reminderOn: $reminderOn) { "_s
            + selection + u" } }"_s);
    // A value that was not given is sent as null and not left out: the key must be present, as the
    // next check confirms.
    EXPECT_EQ(variablesOf(3), (QJsonObject{{u"minutes"_s, 45}, {u"reminderOn"_s, QJsonValue::Null}}));
    EXPECT_TRUE(variablesOf(3).contains(u"reminderOn"_s));
}

// Saving and deleting answer with the list of exams, in the same selection as the query. An
// unknown field, here quoted with double quotes instead of backticks, gives an empty optional for
// myExams().
TEST_F(StreakApiTest, ExamsListSaveAndDelete)
{
    const QJsonArray exams{QJsonObject{{u"id"_s, u"x1"_s}, {u"name"_s, u"JEE"_s}, {u"personal"_s, true}}};
    server.enqueue(rootAnswer(u"Quorvel_tutorMyExams"_s, exams));
    server.enqueue(Answer::graphqlError(u"Field \"Quorvel_tutorMyExams\" does not exist"_s));
    server.enqueue(rootAnswer(u"Quorvel_tutorSaveMyExam"_s, QJsonValue::Null));
    server.enqueue(rootAnswer(u"Quorvel_tutorDeleteMyExam"_s, exams));
    server.enqueue(rootAnswer(u"Quorvel_tutorDeleteMyExam"_s, QJsonObject()));

    EXPECT_TRUE(qvtest::awaitTask(api->myExams())->at(0).personal);
    EXPECT_FALSE(qvtest::awaitTask(api->myExams()).has_value());
    // A null answer to a save reads as an empty list. The arguments are date, id and name; without
    // an id the input carries a null there.
    EXPECT_TRUE(qvtest::awaitTask(api->saveMyExam(u"2025-01-05"_s, std::nullopt, u"JEE"_s)).isEmpty());
    EXPECT_EQ(qvtest::awaitTask(api->deleteMyExam(u"x1"_s)).size(), 1);
    // An object where the list belongs throws, even an empty one.
    EXPECT_THROW(qvtest::awaitTask(api->deleteMyExam(u"x1"_s)), ModelReadException);

    const QString selection = u"id name date daysLeft personal courseId courseTitle link notice startedOn"_s;
    EXPECT_EQ(documentOf(0), u"{ Quorvel_tutorMyExams { "_s + selection + u" } }"_s);
    EXPECT_EQ(documentOf(2),
        u"mutation ($input: MyExamInput!) { Quorvel_tutorSaveMyExam(input: $input) { "_s + selection
            + u" } }"_s);
    EXPECT_EQ(variablesOf(2),
        (QJsonObject{{u"input"_s,
            QJsonObject{{u"id"_s, QJsonValue::Null}, {u"name"_s, u"JEE"_s}, {u"date"_s, u"2025-01-05"_s}}}}));
    EXPECT_EQ(documentOf(3),
        u"mutation ($examId: String!) { Quorvel_tutorDeleteMyExam(examId: $examId) { "_s + selection
            + u" } }"_s);
    EXPECT_EQ(variablesOf(3), (QJsonObject{{u"examId"_s, u"x1"_s}}));
}

// The two queries treat an unknown field differently: the timetable becomes an empty optional and
// today's plan an empty list, so callers of myTodayPlan() can't tell an older backend from a free
// day. Each of the six calls makes one request, with no retry.
TEST_F(StreakApiTest, TimetableAndTodayPlan)
{
    server.enqueue(rootAnswer(u"Quorvel_tutorMyTimetable"_s, fixture(u"timetable.json"_s)));
    server.enqueue(Answer::graphqlError(u"The field `Quorvel_tutorMyTimetable` does not exist."_s));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyTodayPlan"_s,
        QJsonArray{QJsonObject{{u"courseId"_s, u"c1"_s}, {u"entryId"_s, u"e2"_s}, {u"kind"_s, u"TEST"_s}}}));
    server.enqueue(Answer::graphqlError(u"The field `Quorvel_tutorMyTodayPlan` does not exist."_s));
    // Null is no substitute for an empty plan and throws. The answer after it has the
    // unknown-field text together with a lost-session code, and the code decides, so the call does
    // not end in an empty list.
    server.enqueue(rootAnswer(u"Quorvel_tutorMyTodayPlan"_s, QJsonValue::Null));
    server.enqueue(Answer::graphqlError(u"The field `Quorvel_tutorMyTodayPlan` does not exist."_s,
        QJsonObject{{u"code"_s, u"AUTH_NOT_AUTHENTICATED"_s}}));

    EXPECT_EQ(qvtest::awaitTask(api->myTimetable(u"c1"_s))->entries.size(), 3);
    EXPECT_FALSE(qvtest::awaitTask(api->myTimetable(u"c1"_s)).has_value());
    EXPECT_EQ(qvtest::awaitTask(api->myTodayPlan()).at(0).kind, PlanKind::Test);
    EXPECT_TRUE(qvtest::awaitTask(api->myTodayPlan()).isEmpty());
    EXPECT_THROW(qvtest::awaitTask(api->myTodayPlan()), ModelReadException);
    EXPECT_THROW(qvtest::awaitTask(api->myTodayPlan()), SessionExpiredException);
    EXPECT_EQ(requestCount(), 6);

    EXPECT_EQ(documentOf(0),
        u"query ($courseId: String!) { Quorvel_tutorMyTimetable(courseId: $courseId) { courseId courseTitle"
        u" today total doneCount entries { id date dayNumber topic details book kind testId testTitle note "
        u"done"
        u" doneAt } } }"_s);
    // The course id travels as a variable and is not written into the query text, which stays the
    // same for every course.
    EXPECT_EQ(variablesOf(0), (QJsonObject{{u"courseId"_s, u"c1"_s}}));
    EXPECT_EQ(
        documentOf(2), u"{ Quorvel_tutorMyTodayPlan { courseId courseTitle entryId topic kind done } }"_s);
}

} // namespace
