/*
 * Answers the signed-in student's assignment queries and takes their hand-ins. Assignments are
 * read from the coaching's record in the world on each call and narrowed to the student's enrolled
 * courses, while submitted versions live in a per-student store that starts from seeded work. The
 * list, the detail and the reply to a submission all go through `detailRecord`, which derives
 * state, lateness and permission to submit from the versions and the current time. Submitting
 * appends a version and nothing else, so the derived values change with it at the next read.
 */
#include "areas/assignments_fields.h"

#include "areas/assignment_files.h"

#include "graphql/schema.h"
#include "run/area_records.h"
#include "run/course_catalog.h"
#include "run/run_times.h"
#include "run/world.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <memory>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// A student's hand-ins, by assignment id, oldest first; each one a
// version {number, submittedAt, text, files, marks, comment, redo,
// correction, checkedAt, bands, overallBand, wordCount}.
using Work = QHash<QString, QList<QJsonObject>>;

class AssignmentsFields
{
public:
    // The starting work is found under "assignmentWork", then the student's id, then the
    // assignment id. A missing key at any level yields an empty object, so such a student simply
    // starts without versions. The array order is kept, and it matters: the last entry counts as
    // the latest version. The lambda reads `m_world`, which is declared before `m_work` and is
    // therefore already bound.
    AssignmentsFields(World &world, const AssignmentFiles &files)
        : m_world(world), m_files(files), m_work([this](const Caller &caller) {
              Work work;
              const QJsonObject seeded = coaching(caller)
                                             .value(QStringLiteral("assignmentWork"))
                                             .toObject()
                                             .value(caller.studentId)
                                             .toObject();
              for (auto it = seeded.begin(); it != seeded.end(); ++it) {
                  for (const QJsonValue &version : it.value().toArray())
                      work[it.key()].append(version.toObject());
              }
              return work;
          })
    { }

    // Builds each row from the full detail record, so that a row's state and `canSubmit` cannot
    // differ from what the detail query reports at the same moment.
    QJsonArray list(const Caller &caller)
    {
        QList<QJsonObject> rows;
        for (const QJsonObject &assignment : assignmentsOf(caller)) {
            const QJsonObject detail = detailRecord(caller, assignment);
            // With no submission this is null, and `toObject` turns it into an empty object. Its
            // values are then undefined, which leaves "submittedAt" and "marks" out of the row;
            // both are nullable in `MyAssignment`.
            const QJsonObject submission = detail.value(QStringLiteral("submission")).toObject();
            rows.append(QJsonObject{{QStringLiteral("id"), detail.value(QStringLiteral("id"))},
                {QStringLiteral("courseId"), detail.value(QStringLiteral("courseId"))},
                {QStringLiteral("courseTitle"), detail.value(QStringLiteral("courseTitle"))},
                {QStringLiteral("title"), detail.value(QStringLiteral("title"))},
                {QStringLiteral("dueAt"), detail.value(QStringLiteral("dueAt"))},
                {QStringLiteral("maxMarks"), detail.value(QStringLiteral("maxMarks"))},
                {QStringLiteral("allowLate"), detail.value(QStringLiteral("allowLate"))},
                {QStringLiteral("allowFiles"), detail.value(QStringLiteral("allowFiles"))},
                {QStringLiteral("allowText"), detail.value(QStringLiteral("allowText"))},
                {QStringLiteral("attachmentCount"),
                    detail.value(QStringLiteral("attachments")).toArray().size()},
                {QStringLiteral("state"), detail.value(QStringLiteral("state"))},
                {QStringLiteral("late"), detail.value(QStringLiteral("late"))},
                {QStringLiteral("submittedAt"), submission.value(QStringLiteral("submittedAt"))},
                {QStringLiteral("marks"), submission.value(QStringLiteral("marks"))},
                {QStringLiteral("canSubmit"), detail.value(QStringLiteral("canSubmit"))}});
        }
        // The soonest due first; one without a due time last.
        std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
            // The times are compared as text, which matches their order in time only while the
            // "dueAt" strings share one format and offset. Two rows without a due time compare as
            // equal, and the stable sort keeps them in the coaching's order.
            const QString dueA = text(a, "dueAt");
            const QString dueB = text(b, "dueAt");
            return !dueA.isEmpty() && (dueB.isEmpty() || dueA < dueB);
        });
        QJsonArray answer;
        for (const QJsonObject &row : rows)
            answer.append(row);
        return answer;
    }

    QJsonObject detail(const Caller &caller, const QString &assignmentId)
    {
        return detailRecord(caller, assignmentFor(caller, assignmentId));
    }

    // Every check comes before the store is touched, so a refused hand-in leaves no version
    // behind. The returned detail already includes the new version.
    QJsonObject submit(const Caller &caller, const QString &assignmentId, const FieldCall &input)
    {
        const QJsonObject assignment = assignmentFor(caller, assignmentId);
        const QJsonObject current = detailRecord(caller, assignment);
        if (!current.value(QStringLiteral("canSubmit")).toBool())
            throw FieldError(QStringLiteral("This assignment cannot be handed in now."));
        // Trimming makes an answer of nothing but spaces count as no answer, so it is refused
        // unless files come with it.
        const QString answer = input.text(QStringLiteral("text")).value_or(QString()).trimmed();
        const QJsonArray fileIds = input.arguments.value(QStringLiteral("fileIds")).toArray();
        if (answer.isEmpty() && fileIds.isEmpty())
            throw FieldError(QStringLiteral("Write an answer or add a file first."));
        if (!answer.isEmpty() && !assignment.value(QStringLiteral("allowText")).toBool())
            throw FieldError(QStringLiteral("This assignment takes files, not typed answers."));
        // The defaults differ: an assignment that says nothing about either accepts files but not
        // text. `detailRecord` reports the same defaults, and the two places must stay in step.
        if (!fileIds.isEmpty() && !assignment.value(QStringLiteral("allowFiles")).toBool(true))
            throw FieldError(QStringLiteral("This assignment takes a typed answer, not files."));
        // Files arrive through the upload endpoint beforehand; an id this
        // run did not upload is kept as given.
        QJsonArray files;
        for (const QJsonValue &fileId : fileIds) {
            if (!fileId.isString() || fileId.toString().isEmpty())
                throw FieldError(QStringLiteral("A file id is missing."));
            files.append(m_files.handedIn(fileId.toString()));
        }
        // `operator[]` creates the empty list on a first hand-in, and the reference lets the
        // append below reach the stored work.
        QList<QJsonObject> &versions = m_work.of(caller)[assignmentId];
        // Numbers continue from the versions already held, seeded ones included: after two, the
        // next is number 3.
        QJsonObject version{{QStringLiteral("number"), versions.size() + 1},
            {QStringLiteral("submittedAt"), isoMoment(m_world.now())},
            {QStringLiteral("text"), answer.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(answer)},
            {QStringLiteral("files"), files}};
        // Only typed answers to assignments with an "ielts" entry get a word count. Runs of white
        // space count as one break, so "one  two three" gives 3.
        if (assignment.contains(QStringLiteral("ielts")) && !answer.isEmpty()) {
            static const QRegularExpression blanks(QStringLiteral("\\s+"));
            version.insert(QStringLiteral("wordCount"), answer.split(blanks, Qt::SkipEmptyParts).size());
        }
        versions.append(version);
        // The new version has neither "redo" nor "checkedAt", so the state becomes SUBMITTED. If
        // version 1 was marked for redo, version 2 is now the latest, version 1 moves to the
        // history and `canSubmit` turns false.
        return detailRecord(caller, assignment);
    }

private:
    QJsonObject coaching(const Caller &caller) const { return m_world.coaching(caller.coachingCode); }

    // Returns copies of the assignments whose course exists in the catalog and has the student
    // enrolled; others are dropped silently. The course title is added here because the later
    // records take it from the assignment.
    QList<QJsonObject> assignmentsOf(const Caller &caller) const
    {
        const CourseCatalog catalog(coaching(caller));
        QList<QJsonObject> assignments;
        for (const QJsonValue &entry : coaching(caller).value(QStringLiteral("assignments")).toArray()) {
            QJsonObject assignment = entry.toObject();
            const std::optional<QJsonObject> course = catalog.course(text(assignment, "courseId"));
            if (!course || !CourseCatalog::enrolled(*course, caller.studentId))
                continue;
            assignment.insert(QStringLiteral("courseTitle"), course->value(QStringLiteral("title")));
            assignments.append(assignment);
        }
        return assignments;
    }

    // Searches only the student's own assignments, so an id from a course they are not enrolled in
    // is answered just like an unknown one. Nothing is returned after `notFound`, which therefore
    // must not come back.
    QJsonObject assignmentFor(const Caller &caller, const QString &assignmentId) const
    {
        for (const QJsonObject &assignment : assignmentsOf(caller)) {
            if (text(assignment, "id") == assignmentId)
                return assignment;
        }
        notFound(QStringLiteral("The assignment"));
    }

    // Derives everything afresh from the stored versions and the clock and stores none of it. An
    // untouched assignment can thus go from PENDING to MISSING between two calls without any
    // write.
    QJsonObject detailRecord(const Caller &caller, const QJsonObject &assignment)
    {
        // `value` gives an empty list for an assignment without work and, unlike `operator[]`,
        // adds no entry.
        const QList<QJsonObject> versions = m_work.of(caller).value(text(assignment, "id"));
        // An assignment without a due time never passes it.
        const QDateTime due = momentOf(assignment, "dueAt");
        // The comparison is strict: a hand-in at exactly the due time is not late.
        const auto after = [&due](const QDateTime &moment) { return due.isValid() && moment > due; };
        const bool duePassed = after(m_world.now());
        const bool allowLate = assignment.value(QStringLiteral("allowLate")).toBool();
        QString state = QStringLiteral("PENDING");
        QJsonValue submission = QJsonValue::Null;
        bool late = false;
        if (!versions.isEmpty()) {
            const QJsonObject latest = versions.last();
            // Lateness is measured at the moment of submission, not now, so work handed in on time
            // stays on time after the due time passes. With no versions `late` stays false, even
            // when the assignment is overdue.
            late = after(momentOf(latest, "submittedAt"));
            // Redo is tested first, because a version sent back may also carry "checkedAt" and
            // must still open the assignment again.
            if (latest.value(QStringLiteral("redo")).toBool())
                state = QStringLiteral("REDO");
            else if (latest.contains(QStringLiteral("checkedAt")))
                state = QStringLiteral("CHECKED");
            else
                state = QStringLiteral("SUBMITTED");
            QJsonObject record = latest;
            record.insert(QStringLiteral("late"), late);
            // The latest version is published with its number as "version", the name
            // `MySubmission` requires, while history entries keep "number".
            record.insert(QStringLiteral("version"), latest.value(QStringLiteral("number")));
            if (!record.contains(QStringLiteral("files")))
                record.insert(QStringLiteral("files"), QJsonArray());
            QJsonArray history;
            // Stops before the last entry, which is the submission itself: three versions put the
            // first two in the history, oldest first, and a single version leaves it empty.
            for (qsizetype i = 0; i + 1 < versions.size(); ++i) {
                QJsonObject earlier = versions.at(i);
                earlier.insert(QStringLiteral("late"), after(momentOf(earlier, "submittedAt")));
                history.append(earlier);
            }
            record.insert(QStringLiteral("history"), history);
            submission = record;
        } else if (duePassed && !allowLate) {
            // Reached only without any version. When late work is allowed, the state stays PENDING
            // after the due time and handing in remains possible.
            state = QStringLiteral("MISSING");
        }
        // A redo may be handed in whatever the due time and `allowLate` say. SUBMITTED, CHECKED
        // and MISSING all close the assignment.
        const bool canSubmit = state == QLatin1String("REDO")
            || (state == QLatin1String("PENDING") && (!duePassed || allowLate));
        // Starting from a copy lets fields such as "instructions" and "ielts" pass through
        // untouched. The inserts then fill in what the schema declares non-null but the assignment
        // may omit.
        QJsonObject record = assignment;
        record.insert(
            QStringLiteral("attachments"), assignment.value(QStringLiteral("attachments")).toArray());
        record.insert(
            QStringLiteral("allowFiles"), assignment.value(QStringLiteral("allowFiles")).toBool(true));
        record.insert(QStringLiteral("allowText"), assignment.value(QStringLiteral("allowText")).toBool());
        record.insert(QStringLiteral("allowLate"), allowLate);
        record.insert(QStringLiteral("state"), state);
        record.insert(QStringLiteral("late"), late);
        record.insert(QStringLiteral("canSubmit"), canSubmit);
        record.insert(QStringLiteral("submission"), submission);
        return record;
    }

    World &m_world;
    const AssignmentFiles &m_files;
    // Hand-ins are kept only here, in memory; the world's record is read for the seed and never
    // written.
    PerStudent<Work> m_work;
};

void addAssignmentTypes(Schema &schema)
{
    // `sizeBytes` is nullable because the records `handedIn` builds for submitted files carry no
    // size.
    schema.addType(QStringLiteral("AssignmentFile"),
        QStringLiteral("id: ID!, kind: String!, fileName: String!, sizeBytes: Int, url: String!"));
    schema.addType(QStringLiteral("IeltsCriterion"), QStringLiteral("code: String!, name: String!"));
    schema.addType(QStringLiteral("IeltsTask"),
        QStringLiteral(
            "task: String!, minWords: Int, speaking: Boolean, prepSeconds: Int, speakSeconds: Int, "
            "criteria: [IeltsCriterion!]!"));
    schema.addType(QStringLiteral("CriterionBand"),
        QStringLiteral("code: String!, name: String!, band: Float!, comment: String"));
    schema.addType(QStringLiteral("SubmissionVersion"),
        QStringLiteral(
            "number: Int!, submittedAt: DateTime!, late: Boolean!, text: String, files: [AssignmentFile!]!, "
            "marks: Float, comment: String, redo: Boolean, overallBand: Float"));
    // "late", "version" and "history" are non-null here, and `detailRecord` supplies them for the
    // latest version; a change to either side needs the other.
    schema.addType(QStringLiteral("MySubmission"),
        QStringLiteral("submittedAt: DateTime!, late: Boolean!, text: String, files: [AssignmentFile!]!, "
                       "marks: Float, comment: String, correction: AssignmentFile, checkedAt: DateTime, "
                       "version: Int!, bands: [CriterionBand!], overallBand: Float, wordCount: Int, "
                       "history: [SubmissionVersion!]!"));
    schema.addType(QStringLiteral("MyAssignment"),
        QStringLiteral(
            "id: ID!, courseId: ID!, courseTitle: String!, title: String!, dueAt: DateTime, maxMarks: Int, "
            "allowLate: Boolean!, allowFiles: Boolean!, allowText: Boolean!, attachmentCount: Int!, "
            "state: String!, late: Boolean!, submittedAt: DateTime, marks: Float, canSubmit: Boolean!"));
    schema.addType(QStringLiteral("MyAssignmentDetail"),
        QStringLiteral(
            "id: ID!, courseId: ID!, courseTitle: String!, title: String!, instructions: String, "
            "attachments: [AssignmentFile!]!, dueAt: DateTime, maxMarks: Int, allowLate: Boolean!, "
            "allowFiles: Boolean!, allowText: Boolean!, state: String!, late: Boolean!, "
            "canSubmit: Boolean!, ielts: IeltsTask, submission: MySubmission"));
    // `fileIds` is required even for a typed answer, which then sends an empty list.
    schema.addInputType(
        QStringLiteral("MySubmissionInput"), QStringLiteral("text: String, fileIds: [String!]!"));
}

} // namespace

void addAssignmentsFields(Schema &schema, World &world, const AssignmentFiles &files)
{
    addAssignmentTypes(schema);
    // The three resolvers share this one object, so a version added by the mutation is seen by
    // both queries, and it lives as long as any of them does. It holds `world` and `files` by
    // reference, so both must outlive the schema.
    const auto fields = std::make_shared<AssignmentsFields>(world, files);
    schema.addQuery(QStringLiteral("Quorvel_tutorMyAssignments: [MyAssignment!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->list(call.signedIn()); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyAssignment(assignmentId: String!): MyAssignmentDetail!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->detail(call.signedIn(), call.requiredText(QStringLiteral("assignmentId")));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorSubmitMyAssignment(assignmentId: String!, input: MySubmissionInput!): "
                       "MyAssignmentDetail!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            // The nested input object is wrapped in a `FieldCall` of its own, so `submit` can read
            // "text" and "fileIds" as top-level arguments.
            return fields->submit(call.signedIn(), call.requiredText(QStringLiteral("assignmentId")),
                FieldCall{call.requiredObject(QStringLiteral("input")), call.caller});
        });
}

} // namespace qv::sample
