/*
 * Answers two read-only queries about study plans: one course's full timetable, and today's
 * entries across the student's courses. Both find a course's plan with planOf and pass each entry
 * through entryRecord, which adds the caller's own done mark. They therefore agree on what counts
 * as done and on the default kind. Nothing is stored here; plans, courses and the clock come from
 * the shared CourseRun on each call.
 */
#include "areas/study_plan_fields.h"

#include "graphql/schema.h"
#include "run/course_run.h"
#include "run/run_times.h"
#include "run/world.h"

#include <QJsonArray>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// Holds no state but the shared run, so its methods are const and can be called in any order.
class StudyPlanFields
{
public:
    explicit StudyPlanFields(std::shared_ptr<CourseRun> run) : m_run(std::move(run)) { }

    // Builds the timetable and its progress counts in one pass. The totals are taken from the
    // finished records, so an entry without a kind already reads as CLASS and is counted.
    QJsonObject timetable(const Caller &caller, const QString &courseId) const
    {
        const QJsonObject course = m_run->courseFor(caller, courseId);
        // A course without a plan answers an empty one.
        const QJsonObject plan = planOf(caller, courseId);
        QJsonArray entries;
        qint64 counted = 0;
        qint64 doneCount = 0;
        for (const QJsonValue &entry : plan.value(QStringLiteral("entries")).toArray()) {
            const QJsonObject record = entryRecord(caller, plan, entry.toObject());
            // Holidays are listed but kept out of both counts, so a student can reach full
            // progress. With 10 entries, 2 of them holidays, and 3 class days done, total is 8 and
            // doneCount 3.
            if (record.value(QStringLiteral("kind")).toString() != QLatin1String("HOLIDAY")) {
                ++counted;
                doneCount += record.value(QStringLiteral("done")).toBool() ? 1 : 0;
            }
            entries.append(record);
        }
        return {{QStringLiteral("courseId"), courseId},
            {QStringLiteral("courseTitle"), course.value(QStringLiteral("title"))},
            {QStringLiteral("today"), dayKey(localDay(m_run->now()))}, {QStringLiteral("total"), counted},
            {QStringLiteral("doneCount"), doneCount}, {QStringLiteral("entries"), entries}};
    }

    // Gives a flat list in which a course appears once for each entry dated today, and not at all
    // if it has none. Unlike the timetable's counts, holidays are not left out; the client can
    // tell them by kind.
    QJsonArray todayPlan(const Caller &caller) const
    {
        const QString today = dayKey(localDay(m_run->now()));
        QJsonArray plans;
        for (const QJsonObject &course : m_run->catalog(caller).coursesOf(caller.studentId)) {
            const QString courseId = course.value(QStringLiteral("id")).toString();
            const QJsonObject plan = planOf(caller, courseId);
            for (const QJsonValue &entry : plan.value(QStringLiteral("entries")).toArray()) {
                const QJsonObject record = entryRecord(caller, plan, entry.toObject());
                // Dates are compared as text, so an entry's date must be written in the same form
                // that dayKey produces or it will not match.
                if (record.value(QStringLiteral("date")).toString() != today)
                    continue;
                plans.append(QJsonObject{{QStringLiteral("courseId"), courseId},
                    {QStringLiteral("courseTitle"), course.value(QStringLiteral("title"))},
                    {QStringLiteral("entryId"), record.value(QStringLiteral("id"))},
                    {QStringLiteral("topic"), record.value(QStringLiteral("topic"))},
                    {QStringLiteral("kind"), record.value(QStringLiteral("kind"))},
                    {QStringLiteral("done"), record.value(QStringLiteral("done"))}});
            }
        }
        return plans;
    }

private:
    // The first plan naming the course wins, so a second plan for the same course would be
    // ignored. With no match the empty object has no entries, which gives a total of 0 in the
    // timetable and no rows in today's plan.
    QJsonObject planOf(const Caller &caller, const QString &courseId) const
    {
        for (const QJsonValue &plan :
            m_run->world().coaching(caller.coachingCode).value(QStringLiteral("studyPlans")).toArray()) {
            if (plan.toObject().value(QStringLiteral("courseId")).toString() == courseId)
                return plan.toObject();
        }
        return {};
    }

    // Works on a copy, because the plan is shared by all students while the done mark belongs to
    // one. The plan's "done" object maps student id to entry id to the moment of completion.
    static QJsonObject entryRecord(const Caller &caller, const QJsonObject &plan, const QJsonObject &entry)
    {
        QJsonObject record = entry;
        const QJsonObject doneOn
            = plan.value(QStringLiteral("done")).toObject().value(caller.studentId).toObject();
        const QJsonValue doneAt = doneOn.value(entry.value(QStringLiteral("id")).toString());
        // Only a text value counts as done. A missing student, a missing entry or a value of
        // another type all give done false and doneAt null, so the two fields can't contradict
        // each other.
        record.insert(QStringLiteral("done"), doneAt.isString());
        record.insert(QStringLiteral("doneAt"), doneAt.isString() ? doneAt : QJsonValue(QJsonValue::Null));
        // Fills the non-null kind field. timetable relies on this default when it separates
        // holidays from counted days.
        if (!record.contains(QStringLiteral("kind")))
            record.insert(QStringLiteral("kind"), QStringLiteral("CLASS"));
        return record;
    }

    std::shared_ptr<CourseRun> m_run;
};

} // namespace

// The lambdas share one StudyPlanFields, which in turn keeps the run alive for as long as the
// schema holds them.
void addStudyPlanFields(Schema &schema, const std::shared_ptr<CourseRun> &run)
{
    schema.addType(QStringLiteral("PlanEntry"),
        QStringLiteral(
            "id: ID!, date: String!, dayNumber: Int, topic: String!, details: String, book: String, "
            "kind: String!, testId: String, testTitle: String, note: String, done: Boolean!, "
            "doneAt: DateTime"));
    schema.addType(QStringLiteral("MyTimetable"),
        QStringLiteral("courseId: ID!, courseTitle: String!, today: String!, total: Int!, doneCount: Int!, "
                       "entries: [PlanEntry!]!"));
    schema.addType(QStringLiteral("TodayPlan"),
        QStringLiteral("courseId: ID!, courseTitle: String!, entryId: ID!, topic: String!, kind: String!, "
                       "done: Boolean!"));

    const auto fields = std::make_shared<StudyPlanFields>(run);
    schema.addQuery(QStringLiteral("Quorvel_tutorMyTimetable(courseId: String!): MyTimetable!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->timetable(call.signedIn(), call.requiredText(QStringLiteral("courseId")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyTodayPlan: [TodayPlan!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->todayPlan(call.signedIn()); });
}

} // namespace qv::sample
