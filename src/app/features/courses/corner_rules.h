#pragma once

#include "api/assignment_models.h"
#include "api/course_models.h"
#include "api/note_models.h"
#include "api/timetable_models.h"
#include "ui/kit_language.h"

#include <QList>
#include <QString>

#include <optional>

namespace qv::corner {

// What a card of the course corner does when tapped.
enum class CornerAction { Route, Resources, Timetable };

// One card of the course corner, its texts in one language.
struct CornerCard
{
    QString key;
    QString icon;
    quint32 colour = 0;
    QString title;
    QString subtitle;
    CornerAction action = CornerAction::Route;
    QString route;
};

// The corner's cards in their fixed order: tests and notes always; the study
// plan once it has loaded with entries; assignments when the student has
// one in the course; resources, the batch timetable and attendance when the
// corner has them.
QList<CornerCard> cornerCards(const QString &courseId, const CourseCorner &corner,
    const std::optional<MyTimetable> &plan, const std::optional<QList<MyAssignment>> &assignments,
    Language language);

// Assignments of the course still to hand in: neither submitted nor checked,
// and still taking a submission.
qint64 toHandIn(const QList<MyAssignment> &assignments, const QString &courseId);

// "Timetable · <batch>".
QString timetableTitle(const QString &batchName, Language language);

// Where a note of the course notes opens: its lesson, at its moment when it
// has one.
QString noteRoute(const Note &note, const QString &courseId);

} // namespace qv::corner
