/*
 * Builds the cards of one course's corner from data the caller passes in; nothing here loads or
 * stores anything. cornerCards decides which cards appear and gives each a title, a subtitle and
 * either a route or another action, while the small text helpers pick the wording for a count.
 * Translated texts go through cornerText, in the language handed down by the caller. noteRoute
 * stands apart from the cards and builds the link of a single note.
 */
#include "features/courses/corner_rules.h"

#include "features/courses/material_rules.h"
#include "features/courses/timetable_rules.h"
#include "routing/route_table.h"

#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv::corner {

namespace {

// The context here must match the one in the QT_TRANSLATE_NOOP calls of this file: the macro only
// marks a literal for extraction, and the lookup happens here at run time.
QString cornerText(Language language, const char *source)
{
    return textIn(language, "qv::Corner", source);
}

QString route(const QString &pattern, const QString &courseId)
{
    return pathFor(pattern, {{u"courseId"_s, courseId}});
}

QString testsText(qint64 tests, Language language)
{
    // Zero has no wording of its own and takes the plural, "0 tests for this course".
    if (tests == 1)
        return cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "1 test for this course"));
    return cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "%1 tests for this course")).arg(tests);
}

QString handInText(qint64 count, Language language)
{
    // Zero is reached when the course has assignments but none is open, because cornerCards adds
    // the card for an assignment in any state.
    if (count == 0)
        return cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "Nothing to hand in"));
    if (count == 1)
        return cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "1 to hand in"));
    return cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "%1 to hand in")).arg(count);
}

QString notesText(qint64 notes, Language language)
{
    if (notes == 0)
        return cornerText(
            language, QT_TRANSLATE_NOOP("qv::Corner", "Your notes from every lesson, by topic."));
    if (notes == 1)
        return cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "1 note"));
    return cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "%1 notes")).arg(notes);
}

} // namespace

qint64 toHandIn(const QList<MyAssignment> &assignments, const QString &courseId)
{
    // The list may mix courses, so the id is compared for each entry: two open assignments here
    // and one in another course give 2.
    return std::count_if(assignments.cbegin(), assignments.cend(), [&courseId](const MyAssignment &one) {
        return one.courseId == courseId && one.state != SubmissionState::Submitted
            && one.state != SubmissionState::Checked && one.canSubmit;
    });
}

QList<CornerCard> cornerCards(const QString &courseId, const CourseCorner &corner,
    const std::optional<MyTimetable> &plan, const std::optional<QList<MyAssignment>> &assignments,
    Language language)
{
    QList<CornerCard> cards;
    cards.append({u"corner-tests"_s, u"quiz_rounded"_s, 0xFF6A5ACD,
        cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "Online tests")),
        testsText(corner.tests, language), CornerAction::Route,
        route(u"/course/:courseId/tests"_s, courseId)});
    // A plan that has not loaded and a loaded plan without entries both leave the card out;
    // testing the optional first keeps the dereference valid.
    if (plan && !plan->entries.isEmpty()) {
        cards.append({u"corner-plan"_s, u"event_note_rounded"_s, 0xFF1B9BC0,
            cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "Course timetable")),
            plan::coveredText(plan->doneCount, plan->total, language), CornerAction::Route,
            route(u"/course/:courseId/timetable"_s, courseId)});
    }
    // Submission state is ignored, so the card stays after everything is handed in.
    const bool hasAssignments = assignments
        && std::any_of(assignments->cbegin(), assignments->cend(),
            [&courseId](const MyAssignment &one) { return one.courseId == courseId; });
    if (hasAssignments) {
        cards.append({u"corner-assignments"_s, u"assignment_rounded"_s, 0xFFFF7E6B,
            cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "Assignments")),
            handInText(toHandIn(*assignments, courseId), language), CornerAction::Route,
            u"/assignments?course="_s + QString::fromLatin1(QUrl::toPercentEncoding(courseId))});
    }
    cards.append({u"corner-notes"_s, u"sticky_note_2_rounded"_s, 0xFFF4B740,
        cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "Course notes")),
        notesText(corner.notes, language), CornerAction::Route,
        route(u"/course/:courseId/notes"_s, courseId)});
    // The route is left empty here and on the batch timetable card, since their actions are not
    // CornerAction::Route.
    if (!corner.resources.isEmpty()) {
        cards.append({u"corner-resources"_s, u"folder_rounded"_s, 0xFF1B9BC0,
            cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "Resources")),
            cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "Syllabus, forms and more.")),
            CornerAction::Resources, {}});
    }
    if (corner.batchName) {
        cards.append({u"corner-timetable"_s, u"calendar_month_rounded"_s, 0xFFFF7E6B,
            cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "Timetable")), *corner.batchName,
            CornerAction::Timetable, {}});
    }
    if (corner.attendance) {
        cards.append({u"corner-attendance"_s, u"how_to_reg_rounded"_s, 0xFF80EDE8,
            cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "Attendance")),
            cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "%1% present"))
                .arg(corner.attendance->percent),
            CornerAction::Route, u"/attendance"_s});
    }
    return cards;
}

QString timetableTitle(const QString &batchName, Language language)
{
    return cornerText(language, QT_TRANSLATE_NOOP("qv::Corner", "Timetable")) + u" · "_s + batchName;
}

QString noteRoute(const Note &note, const QString &courseId)
{
    // The query is appended here, so materialRoute has to return a path without one. Encoding
    // keeps an "&" in the id from starting another parameter.
    QString result = courses::materialRoute(note.materialId, QString()) + u"?course="_s
        + QString::fromLatin1(QUrl::toPercentEncoding(courseId));
    // This tests presence, not the value, so a note at second 0 still gets "&at=0".
    if (note.atSeconds)
        result += u"&at="_s + QString::number(*note.atSeconds);
    return result;
}

} // namespace qv::corner
