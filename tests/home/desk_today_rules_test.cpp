/*
 * Checks two rules of the desktop Today pane: how wide the side column is, and which tests,
 * assignments and fees make the "To do" list and in what order. All times are offsets from a fixed
 * noon, so the result does not depend on the clock.
 */
#include "features/home/desk_today_rules.h"

#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::home;
using namespace Qt::StringLiterals;

TEST(DeskTodayRules, SideWidthAndTodoOrder)
{
    const QDateTime noon(QDate(2025, 3, 7), QTime(12, 0));
    EXPECT_EQ(deskSideWidth(1099), 300);
    EXPECT_EQ(deskSideWidth(1100), 340);

    // Without endsIn the test has no closing time at all, as opposed to one in the past.
    const auto test = [&](const QString &id, bool canStart, std::optional<qint64> endsIn, bool inProgress) {
        MyTest item;
        item.testId = id;
        item.title = id;
        item.canStart = canStart;
        if (endsIn)
            item.windowEndAt = noon.addSecs(*endsIn);
        if (inProgress)
            item.inProgressAttemptId = u"a-"_s + id;
        return item;
    };
    const auto assignment
        = [&](const QString &id, qint64 dueIn, SubmissionState state = SubmissionState::Pending) {
              MyAssignment item;
              item.id = id;
              item.title = id;
              item.dueAt = noon.addSecs(dueIn);
              item.canSubmit = true;
              item.state = state;
              return item;
          };
    const QList<MyTest> tests{test(u"t1"_s, true, std::nullopt, false), test(u"closing"_s, true, 3600, true),
        test(u"t2"_s, true, std::nullopt, false), test(u"soon"_s, true, 7200, false),
        test(u"blocked"_s, false, std::nullopt, false), test(u"t3"_s, true, std::nullopt, false),
        test(u"t4"_s, true, std::nullopt, false)};
    // Given out of order, so the expected a1, a2, a3 proves sorting by due time. Absent from the
    // result are a5 and t4, which leaves three rows each for kinds 2 and 3, the submitted "done",
    // and "late", due in 49 hours.
    const QList<MyAssignment> assignments{assignment(u"a5"_s, 40 * 3600), assignment(u"a1"_s, 3600),
        assignment(u"late"_s, 49 * 3600), assignment(u"a3"_s, 3 * 3600),
        assignment(u"done"_s, 7200, SubmissionState::Submitted), assignment(u"a2"_s, 2 * 3600)};
    StudentAccount account;
    account.overdue = 1200;
    Instalment instalment;
    instalment.dueDate = u"2025-03-01"_s;
    instalment.status = u"DUE"_s;
    account.instalments = {instalment};

    QStringList order;
    // Kind and id in one string check order and identity together; the fee row has no id, hence
    // "4:".
    for (const TodoRow &row : todoRows(tests, assignments, account, noon))
        order.append(QString::number(int(row.kind)) + u':' + row.id);
    EXPECT_EQ(order,
        (QStringList{u"0:closing"_s, u"1:soon"_s, u"2:a1"_s, u"2:a2"_s, u"2:a3"_s, u"3:t1"_s, u"3:t2"_s,
            u"3:t3"_s, u"4:"_s}));
    EXPECT_TRUE(todoRows({}, {}, std::nullopt, noon).isEmpty());
}
