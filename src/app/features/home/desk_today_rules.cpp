#include "features/home/desk_today_rules.h"

#include "features/home/today_rules.h"

#include <algorithm>

namespace qv::home {

namespace {

// Leaving out tests with an attempt under way keeps the three test passes apart: a test gets at
// most one row, either in progress, closing soon or other.
bool startable(const MyTest &test)
{
    return !test.inProgressAttemptId && test.canStart;
}

} // namespace

int deskSideWidth(double available)
{
    return available >= 1100 ? 340 : 300;
}

QList<TodoRow> todoRows(const QList<MyTest> &tests, const QList<MyAssignment> &assignments,
    const std::optional<StudentAccount> &account, const QDateTime &now)
{
    QList<TodoRow> rows;
    const auto testRow = [](TodoKind kind, const MyTest &test) {
        TodoRow row;
        row.kind = kind;
        row.id = test.testId;
        row.title = test.title;
        row.when = test.windowEnd();
        row.questions = test.questionCount;
        return row;
    };
    for (const MyTest &test : tests) {
        if (test.inProgressAttemptId)
            rows.append(testRow(TodoKind::InProgress, test));
    }
    for (const MyTest &test : tests) {
        if (startable(test) && test.closingSoon(now))
            rows.append(testRow(TodoKind::ClosingSoon, test));
    }
    QList<MyAssignment> due;
    for (const MyAssignment &assignment : assignments) {
        if (assignment.dueSoon(now))
            due.append(assignment);
    }
    // The stable sort keeps assignments due at the same time in the order they came, so the cut to
    // three below does not vary between rebuilds.
    std::stable_sort(due.begin(), due.end(),
        [](const MyAssignment &a, const MyAssignment &b) { return a.dueAt < b.dueAt; });
    for (const MyAssignment &assignment : due.mid(0, 3)) {
        TodoRow row;
        row.kind = TodoKind::Assignment;
        row.id = assignment.id;
        row.title = assignment.title;
        row.when = assignment.dueAt;
        rows.append(row);
    }
    int others = 0;
    for (const MyTest &test : tests) {
        // The limit counts only rows added here; tests in progress or closing soon do not use it
        // up.
        if (others < 3 && startable(test) && !test.closingSoon(now)) {
            rows.append(testRow(TodoKind::Test, test));
            ++others;
        }
    }
    // The fee row carries no id or title; its kind alone decides what it opens.
    if (account) {
        if (const std::optional<today::FeeReminder> fee = today::feeReminder(*account, now)) {
            TodoRow row;
            row.kind = TodoKind::Fee;
            row.overdue = fee->overdue;
            row.amount = fee->amount;
            row.courseTitle = fee->courseTitle;
            row.when = fee->due;
            rows.append(row);
        }
    }
    return rows;
}

} // namespace qv::home
