#pragma once

#include "api/assignment_models.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// What the assignments list and the Today tab's due card pick from the
// student's assignments, and where they open.
namespace qv::assignments {

// The assignments of one course, or all of them without a course.
QList<MyAssignment> ofCourse(const QList<MyAssignment> &all, const std::optional<QString> &courseId);

// The rows of one tab. "To do" is ordered by due time, earliest first, an
// assignment without a due time after every dated one (equal times keep
// the server's order); the other tabs keep the server's order.
QList<MyAssignment> inTab(const QList<MyAssignment> &assignments, AssignmentTab tab);

// How many assignments each tab holds, in tab order.
std::array<int, 3> tabCounts(const QList<MyAssignment> &assignments);

// The assignments still to hand in within two days of `now` (see
// `MyAssignment::dueSoon`), earliest first.
QList<MyAssignment> dueSoon(const QList<MyAssignment> &assignments, const QDateTime &now);

// How many of the assignments due soon the card names.
inline constexpr qsizetype dueCardLines = 2;

// The page of one assignment.
QString assignmentRoute(const QString &assignmentId);
// Where the due card opens: the one assignment due soon, else the list.
QString dueCardRoute(const QList<MyAssignment> &due);

} // namespace qv::assignments
