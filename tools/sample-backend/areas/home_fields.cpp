/*
 * Answers the GraphQL fields of a student's home page with JSON built from the coaching's sample
 * data. `addHomeFields` declares the types, creates one `HomeFields` and registers queries and
 * mutations that share it, each passing on the signed-in caller. Settings and banners are read
 * from the `World` on each call, while streaks, exams, due feedback and inbox items live in
 * per-student records that the mutations change. Mutations check their input before touching a
 * record, so a refused call leaves it as it was.
 */
#include "areas/home_fields.h"

#include "areas/account_fields.h"
#include "graphql/schema.h"
#include "run/area_records.h"
#include "run/course_catalog.h"
#include "run/run_times.h"
#include "run/world.h"

#include <QJsonArray>

#include <algorithm>
#include <memory>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// Keeps the order of the list, which `inbox` relies on after sorting.
QJsonArray arrayOf(const QList<QJsonObject> &records)
{
    QJsonArray list;
    for (const QJsonObject &record : records)
        list.append(record);
    return list;
}

// The coaching's value under `key`, for one student: {"stu-asha": …}.
QJsonValue studentsShare(const QJsonObject &coaching, const char *key, const QString &studentId)
{
    // A missing key or student gives an undefined value, not an error. The callers' `toObject` and
    // `toArray` turn it into an empty record, so a student without sample data simply starts with
    // nothing.
    return coaching.value(QLatin1String(key)).toObject().value(studentId);
}

// Anything but an array gives an empty list. An entry that is not an object becomes an empty
// object and keeps its place.
QList<QJsonObject> objectsOf(const QJsonValue &list)
{
    QList<QJsonObject> objects;
    for (const QJsonValue &item : list.toArray())
        objects.append(item.toObject());
    return objects;
}

// The Today tab's study rhythm and what it asks of the student: the streak,
// exams, banners, teacher feedback, the inbox, certificates and attendance.
class HomeFields
{
public:
    // Each per-student store gets a function that builds a student's starting records from the
    // coaching. These functions hold `this`, so the object must stay at one address for as long as
    // they may run; `addHomeFields` sees to that by keeping it behind a shared pointer.
    explicit HomeFields(World &world)
        : m_world(world), m_streaks([this](const Caller &caller) {
              return studentsShare(coaching(caller), "streaks", caller.studentId).toObject();
          }),
          m_exams([this](const Caller &caller) { return seededExams(caller); }),
          m_feedback([this](const Caller &caller) {
              return objectsOf(studentsShare(coaching(caller), "feedbackDue", caller.studentId));
          }),
          m_inbox([this](const Caller &caller) {
              return objectsOf(studentsShare(coaching(caller), "inbox", caller.studentId));
          })
    { }

    // Streak.

    QJsonObject streak(const Caller &caller)
    {
        // Joins two sources: the coaching's settings (default goal, choices, milestones) and the
        // student's own record (minutes, days, chosen goal).
        const QJsonObject settings = coaching(caller).value(QStringLiteral("streakSettings")).toObject();
        const QJsonObject mine = m_streaks.of(caller);
        // The student's own goal wins over the coaching's, which wins over 30. With a coaching
        // goal of 45 and an own goal of 20 the result is 20.
        const qint64 coachingGoal = settings.value(QStringLiteral("goalMinutes")).toInt(30);
        // JSON numbers test as doubles, so this is false when the key is missing or null, and the
        // coaching's goal applies.
        const bool ownGoal = mine.value(QStringLiteral("ownGoalMinutes")).isDouble();
        const qint64 goal = ownGoal ? mine.value(QStringLiteral("ownGoalMinutes")).toInt() : coachingGoal;
        const qint64 current = mine.value(QStringLiteral("current")).toInt();
        const qint64 todayMinutes = mine.value(QStringLiteral("todayMinutes")).toInt();

        QJsonArray days = mine.value(QStringLiteral("days")).toArray();
        if (days.isEmpty()) {
            // A student with no history yet: an empty week ending today.
            const QDate today = localDay(now());
            // Counts down from 6 so that the oldest day comes first and today last. Only today can
            // have minutes, since there is no record of the others.
            for (int back = 6; back >= 0; --back) {
                days.append(QJsonObject{{QStringLiteral("day"), dayKey(today.addDays(-back))},
                    {QStringLiteral("state"), back == 0 ? QStringLiteral("TODAY") : QStringLiteral("NONE")},
                    {QStringLiteral("minutes"), back == 0 ? todayMinutes : 0}});
            }
        }
        // Each day is given the goal in force now, also past days and those with a stored goal.
        // `testSubmitted` is filled in where missing because the schema declares it non-null. `at`
        // gives a copy, so the day has to be written back.
        for (qsizetype i = 0; i < days.size(); ++i) {
            QJsonObject day = days.at(i).toObject();
            day.insert(QStringLiteral("goalMinutes"), goal);
            if (!day.contains(QStringLiteral("testSubmitted")))
                day.insert(QStringLiteral("testSubmitted"), false);
            days[i] = day;
        }
        // The first milestone above the current streak, which is the nearest one only if the
        // settings list them in rising order. With 3, 7, 14 and a streak of 7 it is 14; past the
        // last one it stays null.
        QJsonValue next = QJsonValue::Null;
        for (const QJsonValue &milestone : settings.value(QStringLiteral("milestones")).toArray()) {
            if (milestone.toInt() > current) {
                next = milestone.toInt();
                break;
            }
        }
        // `todayDone` asks for a goal above zero, or a goal of 0 would count as met before any
        // study. `milestones` are those in the student's record; the coaching's list serves only
        // to find `nextMilestone`.
        return {{QStringLiteral("current"), current},
            {QStringLiteral("best"), mine.value(QStringLiteral("best")).toInt()},
            {QStringLiteral("goalMinutes"), goal}, {QStringLiteral("ownGoal"), ownGoal},
            {QStringLiteral("coachingGoalMinutes"), coachingGoal},
            {QStringLiteral("todayMinutes"), todayMinutes},
            {QStringLiteral("todayDone"), goal > 0 && todayMinutes >= goal},
            {QStringLiteral("freezeAvailable"), mine.value(QStringLiteral("freezeAvailable")).toBool()},
            {QStringLiteral("reminderOn"), mine.value(QStringLiteral("reminderOn")).toBool()},
            {QStringLiteral("days"), days},
            {QStringLiteral("milestones"), mine.value(QStringLiteral("milestones")).toArray()},
            {QStringLiteral("nextMilestone"), next},
            {QStringLiteral("goalChoices"), settings.value(QStringLiteral("goalChoices"))},
            {QStringLiteral("today"), dayKey(localDay(now()))}};
    }

    QJsonObject setGoal(const Caller &caller, const FieldCall &call)
    {
        // Both arguments are optional, and one left out keeps its stored value.
        const std::optional<qint64> minutes = call.integer(QStringLiteral("minutes"));
        const std::optional<bool> reminder = call.flag(QStringLiteral("reminderOn"));
        const QJsonArray choices = coaching(caller)
                                       .value(QStringLiteral("streakSettings"))
                                       .toObject()
                                       .value(QStringLiteral("goalChoices"))
                                       .toArray();
        // Checked before anything is written, so a goal that is not on offer also leaves the
        // reminder unchanged. If the coaching offers no choices, every goal is refused.
        if (minutes && !choices.contains(QJsonValue(*minutes)))
            throw FieldError(QStringLiteral("Choose one of the daily goals on offer."));
        // Has to be a reference: the edits go into the stored record, which `streak` reads again
        // for the reply.
        QJsonObject &mine = m_streaks.of(caller);
        if (minutes)
            mine.insert(QStringLiteral("ownGoalMinutes"), *minutes);
        if (reminder)
            mine.insert(QStringLiteral("reminderOn"), *reminder);
        return streak(caller);
    }

    // Exams.

    QJsonArray exams(const Caller &caller)
    {
        // Sorts a copy and leaves the stored order alone. Dates written year first, such as
        // 2027-03-14, sort by time when compared as text, and exams on the same day keep their
        // stored order.
        QList<QJsonObject> exams = m_exams.of(caller);
        std::stable_sort(exams.begin(), exams.end(),
            [](const QJsonObject &a, const QJsonObject &b) { return text(a, "date") < text(b, "date"); });
        const QDate today = localDay(now());
        QJsonArray list;
        for (QJsonObject exam : exams) {
            // Worked out on every call and never stored, since it changes with the day. On
            // 2027-03-10 an exam on 2027-03-14 has 4 days left; one today has 0, and one that is
            // over has a negative number.
            exam.insert(
                QStringLiteral("daysLeft"), today.daysTo(QDate::fromString(text(exam, "date"), Qt::ISODate)));
            list.append(exam);
        }
        return list;
    }

    // With an id this changes one of the student's own exams, without one it adds a new exam.
    // Either way the reply is the whole sorted list.
    QJsonArray saveExam(const Caller &caller, const FieldCall &input)
    {
        // Trimmed before the checks, so a name of blanks counts as empty and outer blanks do not
        // use up the 80 characters.
        const QString name = input.requiredText(QStringLiteral("name")).trimmed();
        if (name.isEmpty() || name.size() > 80)
            throw FieldError(QStringLiteral("Give the exam a name of up to 80 characters."));
        const QString date = input.requiredText(QStringLiteral("date"));
        // Parsing also turns down days that do not exist, such as 2027-02-30. The date is stored
        // through `dayKey` and not as typed, so saved dates share one form, which the sorting in
        // `exams` needs.
        const QDate day = QDate::fromString(date, Qt::ISODate);
        if (!day.isValid())
            throw FieldError(QStringLiteral("The exam date must be a date such as 2027-03-14."));
        // Only days before today are refused; an exam today can still be saved.
        if (day < localDay(now()))
            throw FieldError(QStringLiteral("The exam date has already passed."));
        if (const std::optional<QString> id = input.text(QStringLiteral("id"))) {
            // A reference into the stored list, so the inserts change the record itself. Its id,
            // `startedOn` and other values stay.
            QJsonObject &exam = ownExam(caller, *id);
            exam.insert(QStringLiteral("name"), name);
            exam.insert(QStringLiteral("date"), dayKey(day));
        } else {
            // The `personal` flag is what later lets `ownExam` accept this record for changes and
            // removal.
            m_exams.of(caller).append(QJsonObject{{QStringLiteral("id"), newRecordId(QStringLiteral("exam"))},
                {QStringLiteral("name"), name}, {QStringLiteral("date"), dayKey(day)},
                {QStringLiteral("personal"), true}, {QStringLiteral("startedOn"), dayKey(localDay(now()))}});
        }
        return exams(caller);
    }

    QJsonArray deleteExam(const Caller &caller, const QString &examId)
    {
        // Called only for its checks: it throws for an unknown id or an exam set by the coaching.
        // Without it, the removal below would take out a coaching exam or silently do nothing.
        ownExam(caller, examId);
        m_exams.of(caller).removeIf([&](const QJsonObject &exam) { return text(exam, "id") == examId; });
        return exams(caller);
    }

    // Banners, feedback, inbox, certificates, attendance.

    QJsonArray banners(const Caller &caller) const
    {
        // The same banners for every student of the coaching; no per-student record is involved.
        return coaching(caller).value(QStringLiteral("banners")).toArray();
    }

    QJsonArray feedbackDue(const Caller &caller) { return arrayOf(m_feedback.of(caller)); }

    bool submitFeedback(const Caller &caller, const FieldCall &input)
    {
        // Found first, so feedback that is not due is refused before its scores are looked at.
        // Nothing changes the list before `removeAt`, so the index stays right.
        const qsizetype due = dueIndex(caller, input);
        for (const char *criterion : {"overall", "clear", "doubts", "punctual"}) {
            const std::optional<qint64> score = input.integer(QLatin1String(criterion));
            // A score left out passes here; one that is given must be 1 to 5, so 0 and 6 are
            // refused.
            if (score && (*score < 1 || *score > 5))
                throw FieldError(QStringLiteral("Scores go from 1 to 5."));
        }
        // The only score a student must give, as the schema leaves it optional.
        if (!input.integer(QStringLiteral("overall")))
            throw FieldError(QStringLiteral("Give an overall score."));
        if (input.text(QStringLiteral("comment")).value_or(QString()).size() > 1000)
            throw FieldError(QStringLiteral("A comment can be at most 1000 characters long."));
        // Comes last, so that a submission refused above stays due and can be sent again.
        m_feedback.of(caller).removeAt(due);
        return true;
    }

    bool skipFeedback(const Caller &caller, const FieldCall &call)
    {
        // Takes the entry off the list just as submitting does, so skipping or submitting the same
        // round afterwards is refused by `dueIndex`.
        m_feedback.of(caller).removeAt(dueIndex(caller, call));
        return true;
    }

    QJsonObject inbox(const Caller &caller, qint64 take)
    {
        // Also catches a call without `take`, which the registration passes on as 0.
        if (take < 1)
            throw FieldError(QStringLiteral("Ask for at least one item."));
        QList<QJsonObject> items = m_inbox.of(caller);
        // Newest first on a copy. The times are compared as text, which matches their real order
        // only while all items write `at` in the same format and time zone.
        std::stable_sort(items.begin(), items.end(),
            [](const QJsonObject &a, const QJsonObject &b) { return text(a, "at") > text(b, "at"); });
        // Counted over the whole inbox, not just the items returned: with 12 items, 5 of them
        // unread, and a `take` of 3, the reply has 3 items and says 5. A missing `read` counts as
        // unread.
        const qint64 unread = std::count_if(items.cbegin(), items.cend(),
            [](const QJsonObject &item) { return !item.value(QStringLiteral("read")).toBool(); });
        return {{QStringLiteral("items"), arrayOf(items.mid(0, take))}, {QStringLiteral("unread"), unread}};
    }

    // Marks one item, or all of them when no id is given, and returns how many were unread until
    // now.
    qint64 readInbox(const Caller &caller, const std::optional<QString> &itemId)
    {
        qint64 marked = 0;
        // Starts out true when no id is asked for, so marking everything in an empty inbox returns
        // 0 instead of failing as not found.
        bool found = !itemId;
        for (QJsonObject &item : m_inbox.of(caller)) {
            if (itemId && text(item, "id") != *itemId)
                continue;
            found = true;
            // An item already read is found but not counted, so repeating the call returns 0
            // without an error.
            if (!item.value(QStringLiteral("read")).toBool()) {
                item.insert(QStringLiteral("read"), true);
                ++marked;
            }
        }
        if (!found)
            notFound(QStringLiteral("The inbox item"));
        return marked;
    }

    QJsonValue certificates(const Caller &caller) const
    {
        // `toArray` makes a student without certificates an empty list; the field is declared
        // non-null.
        return studentsShare(coaching(caller), "certificates", caller.studentId).toArray();
    }

    // The batches are the caller's courses' own counts, so the course corner
    // and this page agree.
    QJsonObject attendance(const Caller &caller) const
    {
        QJsonArray batches;
        for (const QJsonObject &course : CourseCatalog(coaching(caller)).coursesOf(caller.studentId)) {
            // Courses without an attendance object are left out, because `batches` may not contain
            // nulls.
            if (course.value(QStringLiteral("attendance")).isObject())
                batches.append(course.value(QStringLiteral("attendance")));
        }
        return {{QStringLiteral("batches"), batches},
            {QStringLiteral("recent"),
                studentsShare(coaching(caller), "attendance", caller.studentId).toArray()}};
    }

private:
    // Returns a copy, so editing the result changes nothing for later calls. Whatever a student
    // may change has to go through the per-student records.
    QJsonObject coaching(const Caller &caller) const { return m_world.coaching(caller.coachingCode); }
    // The one clock for all dates here. The week shown, the days left and the check for past exams
    // agree on what today is because they all start from it.
    QDateTime now() const { return m_world.now(); }

    // The coaching's exams for the courses the student takes, then the
    // student's own.
    QList<QJsonObject> seededExams(const Caller &caller) const
    {
        // An exam of the coaching is taken only if its course is in the catalog and the student is
        // enrolled in it.
        const CourseCatalog catalog(coaching(caller));
        QList<QJsonObject> exams;
        for (const QJsonObject &exam : objectsOf(coaching(caller).value(QStringLiteral("exams")))) {
            const std::optional<QJsonObject> course = catalog.course(text(exam, "courseId"));
            if (course && CourseCatalog::enrolled(*course, caller.studentId)) {
                // `personal` is set in code and replaces whatever the data says, since `ownExam`
                // decides by it who may change the exam.
                QJsonObject record = exam;
                record.insert(QStringLiteral("courseTitle"), course->value(QStringLiteral("title")));
                record.insert(QStringLiteral("personal"), false);
                exams.append(record);
            }
        }
        for (QJsonObject exam :
            objectsOf(studentsShare(coaching(caller), "personalExams", caller.studentId))) {
            exam.insert(QStringLiteral("personal"), true);
            exams.append(exam);
        }
        return exams;
    }

    // Finds an exam the student may change. The reference points into the stored list and must not
    // be used after an exam is added or removed.
    QJsonObject &ownExam(const Caller &caller, const QString &examId)
    {
        for (QJsonObject &exam : m_exams.of(caller)) {
            if (text(exam, "id") != examId)
                continue;
            // Told apart from an unknown id, because the student does see this exam in the list
            // and needs another reason.
            if (!exam.value(QStringLiteral("personal")).toBool())
                throw FieldError(QStringLiteral("Exams set by the coaching cannot be changed here."));
            return exam;
        }
        // No return follows, so the function depends on `notFound` throwing.
        notFound(QStringLiteral("The exam"));
    }

    // Course, teacher and round together name one entry, since a teacher can be due in several
    // courses or rounds. If two entries were alike, the first would be taken.
    qsizetype dueIndex(const Caller &caller, const FieldCall &input)
    {
        const QString courseId = input.requiredText(QStringLiteral("courseId"));
        const QString teacherId = input.requiredText(QStringLiteral("teacherId"));
        const QString round = input.requiredText(QStringLiteral("round"));
        const QList<QJsonObject> &due = m_feedback.of(caller);
        for (qsizetype i = 0; i < due.size(); ++i) {
            if (text(due[i], "courseId") == courseId && text(due[i], "teacherId") == teacherId
                && text(due[i], "round") == round)
                return i;
        }
        // Entries are removed once given or skipped, so this case cannot be told from feedback
        // that was never due; the message covers both.
        throw FieldError(QStringLiteral("This feedback is not due, or has been given already."));
    }

    // Held by reference, so the `World` has to outlive this object. The functions given to the
    // stores below read it through `coaching`.
    World &m_world;
    PerStudent<QJsonObject> m_streaks;
    // Holds the coaching's exams as copies next to the student's own, so every change must first
    // look at the `personal` flag.
    PerStudent<QList<QJsonObject>> m_exams;
    // Only what is still open: submitting and skipping both shorten the list.
    PerStudent<QList<QJsonObject>> m_feedback;
    PerStudent<QList<QJsonObject>> m_inbox;
};

// The field names here must match the keys of the JSON built in `HomeFields`, and fields marked
// "!" must always get a value there.
void addHomeTypes(Schema &schema)
{
    schema.addType(QStringLiteral("StreakDay"),
        QStringLiteral(
            "day: String!, state: String!, minutes: Int!, testSubmitted: Boolean!, goalMinutes: Int!"));
    schema.addType(QStringLiteral("StreakMilestone"), QStringLiteral("days: Int!, reachedOn: String!"));
    schema.addType(QStringLiteral("MyStreak"),
        QStringLiteral(
            "current: Int!, best: Int!, goalMinutes: Int!, ownGoal: Boolean!, coachingGoalMinutes: Int!, "
            "todayMinutes: Int!, todayDone: Boolean!, freezeAvailable: Boolean!, reminderOn: Boolean!, "
            "days: [StreakDay!]!, milestones: [StreakMilestone!]!, nextMilestone: Int, "
            "goalChoices: [Int!]!, today: String!"));
    // One type for both sorts of exam. The course fields are nullable because an exam the student
    // adds has no course.
    schema.addType(QStringLiteral("MyExam"),
        QStringLiteral(
            "id: ID!, name: String!, date: String!, daysLeft: Int!, personal: Boolean!, courseId: ID, "
            "courseTitle: String, link: String, notice: String, startedOn: String"));
    // The optional id decides in `saveExam` between changing and adding.
    schema.addInputType(
        QStringLiteral("MyExamInput"), QStringLiteral("id: String, name: String!, date: String!"));
    schema.addType(
        QStringLiteral("PushAction"), QStringLiteral("type: String!, targetId: String, url: String"));
    schema.addType(QStringLiteral("HomeBanner"),
        QStringLiteral("id: ID!, imageUrl: String!, title: String, body: String, buttonText: String, "
                       "action: PushAction"));
    schema.addType(QStringLiteral("FeedbackDue"),
        QStringLiteral(
            "courseId: ID!, courseTitle: String!, teacherId: ID!, teacherName: String!, round: String!, "
            "criteria: [String!]!"));
    // `overall` is nullable here, so a call without it gets as far as `submitFeedback`, which
    // answers with its own message.
    schema.addInputType(QStringLiteral("TeacherFeedbackInput"),
        QStringLiteral("courseId: String!, teacherId: String!, round: String!, overall: Int, clear: Int, "
                       "doubts: Int, punctual: Int, comment: String"));
    schema.addType(QStringLiteral("InboxItem"),
        QStringLiteral(
            "id: ID!, kind: String, title: String!, body: String, imageUrl: String, buttonText: String, "
            "action: PushAction, at: DateTime!, read: Boolean!"));
    schema.addType(QStringLiteral("MyInbox"), QStringLiteral("items: [InboxItem!]!, unread: Int!"));
    schema.addType(QStringLiteral("MyCertificate"),
        QStringLiteral(
            "id: ID!, number: String!, courseId: ID, courseTitle: String, title: String!, "
            "issuedOn: String, grade: String, pdfUrl: String!, verifyUrl: String, fileName: String"));
    // AttendanceSummary comes with the courses' types.
    schema.addType(QStringLiteral("AttendanceEntry"),
        QStringLiteral("batchName: String!, date: String!, subject: String, label: String, mark: String!"));
    schema.addType(QStringLiteral("MyAttendance"),
        QStringLiteral("batches: [AttendanceSummary!]!, recent: [AttendanceEntry!]!"));
}

} // namespace

// The one entry point to this area. `world` is kept by reference inside the registered fields and
// so must live as long as the schema is in use; `photos` is only passed on to the account fields.
void addHomeFields(Schema &schema, World &world, const ProfilePhotos &photos)
{
    addHomeTypes(schema);
    // Each lambda below copies this pointer, so all fields work on the same records and the object
    // lives as long as any of them. A separate object per field would hide a mutation's changes
    // from the queries.
    const auto fields = std::make_shared<HomeFields>(world);
    // Wraps the nested `input` object as a call of its own with the same caller, so that
    // `saveExam` and `submitFeedback` can read its fields like plain arguments.
    const auto input = [](const FieldCall &call) {
        return FieldCall{call.requiredObject(QStringLiteral("input")), call.caller};
    };

    schema.addQuery(QStringLiteral("Quorvel_tutorMyStreak: MyStreak!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->streak(call.signedIn()); });
    // The arguments are not nested in an input object here, so the call itself goes to `setGoal`.
    schema.addMutation(
        QStringLiteral("Quorvel_tutorSetMyStudyGoal(minutes: Int, reminderOn: Boolean): MyStreak!"),
        Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->setGoal(call.signedIn(), call); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyExams: [MyExam!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->exams(call.signedIn()); });
    schema.addMutation(QStringLiteral("Quorvel_tutorSaveMyExam(input: MyExamInput!): [MyExam!]!"),
        Access::SignedIn, [fields, input](const FieldCall &call) -> QJsonValue {
            return fields->saveExam(call.signedIn(), input(call));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorDeleteMyExam(examId: String!): [MyExam!]!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->deleteExam(call.signedIn(), call.requiredText(QStringLiteral("examId")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyBanners: [HomeBanner!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->banners(call.signedIn()); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyFeedbackDue: [FeedbackDue!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->feedbackDue(call.signedIn()); });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorSubmitTeacherFeedback(input: TeacherFeedbackInput!): Boolean!"),
        Access::SignedIn, [fields, input](const FieldCall &call) -> QJsonValue {
            return fields->submitFeedback(call.signedIn(), input(call));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorSkipTeacherFeedback(courseId: String!, teacherId: String!, "
                       "round: String!): Boolean!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->skipFeedback(call.signedIn(), call);
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyInbox(take: Int!): MyInbox!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue {
            // A missing `take` becomes 0, which `inbox` refuses.
            return fields->inbox(call.signedIn(), call.integer(QStringLiteral("take")).value_or(0));
        });
    // Without an `itemId` the whole inbox is marked as read.
    schema.addMutation(QStringLiteral("Quorvel_tutorReadInbox(itemId: String): Int!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue {
            return fields->readInbox(call.signedIn(), call.text(QStringLiteral("itemId")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorOpenInboxItem(itemId: String!): Boolean!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            // The id is required here, so opening an item can never mark the whole inbox. The
            // count is dropped: an item read before still gives true, and an unknown one fails in
            // `readInbox`.
            fields->readInbox(call.signedIn(), call.requiredText(QStringLiteral("itemId")));
            return true;
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyCertificates: [MyCertificate!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->certificates(call.signedIn()); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyAttendance: MyAttendance!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->attendance(call.signedIn()); });

    addAccountFields(schema, world, photos);
}

} // namespace qv::sample
