// Streak, exams, timetable and today plan.
#include "api/json_values.h"
#include "api/model_reading.h"
#include "api/study_api.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Fields only, without the outer braces, for myStreak and setMyStudyGoal. Two names occur at two
// levels: days is a list of day records but a plain field inside milestones, and goalMinutes is
// given for the streak and again for each day.
const QString kStreakSelection
    = u"current best goalMinutes ownGoal coachingGoalMinutes todayMinutes todayDone freezeAvailable "
      u"reminderOn"
      u" days { day state minutes testSubmitted goalMinutes } milestones { days reachedOn } nextMilestone"
      u" goalChoices today"_s;

// The list, save and delete operations all select these fields, which is what lets examsOf read
// any of the three replies.
const QString kExamSelection = u"id name date daysLeft personal courseId courseTitle link notice startedOn"_s;

// The exam operations answer with the student's exams: null is none.
QList<MyExam> examsOf(const QJsonObject &data, const QString &root)
{
    // Takes the raw value instead of going through rootList, so that a null reaches
    // strictRecordList and ends as an empty list.
    return read::strictRecordList<MyExam>(data.value(root), root);
}

} // namespace

// nullopt means orNone had no data to give, so the caller can hide the streak instead of showing
// one of zero days.
QCoro::Task<std::optional<MyStreak>> StudyApi::myStreak()
{
    const auto keep = shared_from_this();
    const SchemaGap gap;
    const Request request{u"{ Quorvel_tutorMyStreak { "_s + kStreakSelection + u" } }"_s, QJsonObject()};
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    if (!data)
        co_return std::nullopt;
    co_return MyStreak::fromJson(read::rootObject(*data, u"Quorvel_tutorMyStreak"));
}

// Both variables are sent each time, with null for the one not given: 30 minutes and no reminder
// choice become minutes 30 and reminderOn null. A reminderOn of false is a real value and is sent
// as false. The updated streak comes back, so no reload is needed.
QCoro::Task<MyStreak> StudyApi::setMyStudyGoal(std::optional<int> minutes, std::optional<bool> reminderOn)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"minutes"_s, orNull(minutes)}, {u"reminderOn"_s, orNull(reminderOn)}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($minutes: Int, $reminderOn: Boolean) {"
        u" Quorvel_tutorSetMyStudyGoal(minutes: $minutes, reminderOn: $reminderOn) { "_s
            + kStreakSelection + u" } }"_s,
        variables);
    co_return MyStreak::fromJson(read::rootObject(data, u"Quorvel_tutorSetMyStudyGoal"));
}

// There are two kinds of nothing here. nullopt means no data came back from orNone, while an empty
// list means the student has no exams.
QCoro::Task<std::optional<QList<MyExam>>> StudyApi::myExams()
{
    const auto keep = shared_from_this();
    const SchemaGap gap;
    const Request request{u"{ Quorvel_tutorMyExams { "_s + kExamSelection + u" } }"_s, QJsonObject()};
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    if (!data)
        co_return std::nullopt;
    co_return examsOf(*data, u"Quorvel_tutorMyExams"_s);
}

// The date comes first and the name last, both as strings, so swapped arguments would compile. The
// date is passed on as text without being checked. An absent id goes out as null.
QCoro::Task<QList<MyExam>> StudyApi::saveMyExam(QString date, std::optional<QString> id, QString name)
{
    const auto keep = shared_from_this();
    const QJsonObject input{{u"id"_s, orNull(id)}, {u"name"_s, name}, {u"date"_s, date}};
    const QJsonObject variables{{u"input"_s, input}};
    const QJsonObject data = co_await m_graphql.query(u"mutation ($input: MyExamInput!) {"
                                                      u" Quorvel_tutorSaveMyExam(input: $input) { "_s
            + kExamSelection + u" } }"_s,
        variables);
    co_return examsOf(data, u"Quorvel_tutorSaveMyExam"_s);
}

// Returns the exams that remain, not the deleted one, so the caller replaces its list with the
// result. Deleting the last exam may leave null at the root, which examsOf reads as an empty list.
QCoro::Task<QList<MyExam>> StudyApi::deleteMyExam(QString examId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"examId"_s, examId}};
    const QJsonObject data = co_await m_graphql.query(u"mutation ($examId: String!) {"
                                                      u" Quorvel_tutorDeleteMyExam(examId: $examId) { "_s
            + kExamSelection + u" } }"_s,
        variables);
    co_return examsOf(data, u"Quorvel_tutorDeleteMyExam"_s);
}

// Asks for one course at a time. The reply brings its own today value and the done counts beside
// the entries, so the caller need not work them out from the device clock.
QCoro::Task<std::optional<MyTimetable>> StudyApi::myTimetable(QString courseId)
{
    const auto keep = shared_from_this();
    const SchemaGap gap;
    const Request request{
        u"query ($courseId: String!) {"
        u" Quorvel_tutorMyTimetable(courseId: $courseId) { courseId courseTitle today total"
        u" doneCount entries { id date dayNumber topic details book kind testId testTitle note"
        u" done doneAt } }"
        u" }"_s,
        QJsonObject{{u"courseId"_s, courseId}}};
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    if (!data)
        co_return std::nullopt;
    co_return MyTimetable::fromJson(read::rootObject(*data, u"Quorvel_tutorMyTimetable"));
}

// Missing data becomes an empty plan here, where myTimetable returns nullopt. A caller that must
// know whether the backend offers a plan cannot learn it from this result.
QCoro::Task<QList<TodayPlan>> StudyApi::myTodayPlan()
{
    const auto keep = shared_from_this();
    const SchemaGap gap;
    const Request request{
        u"{ Quorvel_tutorMyTodayPlan { courseId courseTitle entryId topic kind done } }"_s, QJsonObject()};
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    if (!data)
        co_return QList<TodayPlan>();
    // Unlike examsOf, this goes through rootList first, so the root value is checked there before
    // the records are read.
    co_return read::strictRecordList<TodayPlan>(
        QJsonValue(read::rootList(*data, u"Quorvel_tutorMyTodayPlan")), u"Quorvel_tutorMyTodayPlan");
}

} // namespace qv
