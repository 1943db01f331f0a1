#pragma once

#include "api/assignment_models.h"
#include "api/store_models.h"
#include "api/test_models.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The desktop Today pane: the side column's width and the to-do rows.
namespace qv::home {

// The side column: 340 wide from 1100 of available width, else 300.
int deskSideWidth(double available);

enum class TodoKind { InProgress, ClosingSoon, Assignment, Test, Fee };
struct TodoRow
{
    TodoKind kind = TodoKind::Test;
    // The test or assignment.
    QString id;
    QString title;
    // Closing time, due time or the fee's due date.
    QDateTime when;
    qint64 questions = 0;
    // The fee row.
    bool overdue = false;
    double amount = 0;
    QString courseTitle;
};
// Tests in progress, startable tests closing soon, the three earliest
// assignments due soon, three other startable tests, the fee row.
QList<TodoRow> todoRows(const QList<MyTest> &tests, const QList<MyAssignment> &assignments,
    const std::optional<StudentAccount> &account, const QDateTime &now);

} // namespace qv::home
