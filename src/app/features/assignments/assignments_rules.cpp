/*
 * Picks the assignments that a list or card shows and the page each one opens. Every filter copies
 * its matches into a new list and leaves the input as it was, so the result of one, such as a
 * single course, can be handed to the next.
 */
#include "features/assignments/assignments_rules.h"

#include "api/model_reading.h"
#include "routing/route_table.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv::assignments {

QList<MyAssignment> ofCourse(const QList<MyAssignment> &all, const std::optional<QString> &courseId)
{
    if (!courseId)
        return all;
    QList<MyAssignment> kept;
    std::copy_if(all.cbegin(), all.cend(), std::back_inserter(kept),
        [&courseId](const MyAssignment &one) { return one.courseId == *courseId; });
    return kept;
}

QList<MyAssignment> inTab(const QList<MyAssignment> &assignments, AssignmentTab tab)
{
    QList<MyAssignment> rows;
    std::copy_if(assignments.cbegin(), assignments.cend(), std::back_inserter(rows),
        [tab](const MyAssignment &one) { return one.tab() == tab; });
    if (tab == AssignmentTab::Pending) {
        std::stable_sort(rows.begin(), rows.end(),
            [](const MyAssignment &a, const MyAssignment &b) { return soonerGivenFirst(a.dueAt, b.dueAt); });
    }
    return rows;
}

std::array<int, 3> tabCounts(const QList<MyAssignment> &assignments)
{
    // The braces start the counts at zero. A tab's enum value is its index here, so the order of
    // the enum is the order of the counts, and a value above 2 makes at() throw instead of writing
    // past the array.
    std::array<int, 3> counts{};
    for (const MyAssignment &one : assignments)
        ++counts.at(std::size_t(one.tab()));
    return counts;
}

QList<MyAssignment> dueSoon(const QList<MyAssignment> &assignments, const QDateTime &now)
{
    QList<MyAssignment> due;
    std::copy_if(assignments.cbegin(), assignments.cend(), std::back_inserter(due),
        [&now](const MyAssignment &one) { return one.dueSoon(now); });
    std::stable_sort(due.begin(), due.end(),
        [](const MyAssignment &a, const MyAssignment &b) { return soonerGivenFirst(a.dueAt, b.dueAt); });
    return due;
}

QString assignmentRoute(const QString &assignmentId)
{
    return pathFor(u"/assignments/:id"_s, {{u"id"_s, assignmentId}});
}

QString dueCardRoute(const QList<MyAssignment> &due)
{
    // An empty list takes the second branch, so constFirst() is reached only when there is exactly
    // one entry.
    return due.size() == 1 ? assignmentRoute(due.constFirst().id) : u"/assignments"_s;
}

} // namespace qv::assignments
