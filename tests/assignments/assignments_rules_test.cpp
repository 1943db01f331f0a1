#include "../ui/hindi_texts.h"
#include "api/model_reading.h"
#include "fake_clock.h"
#include "features/assignments/assignment_texts.h"
#include "features/assignments/assignments_rules.h"
#include "print_qstring.h"
#include "ui/kit_format.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

const QDateTime listTestNow = qvtest::fakeDateStart();

// One assignment as the list reads it from the backend: `due` is the due
// time's text, none for an assignment without one.
MyAssignment listTestRead(const QString &id, const char *state, const std::optional<QString> &due,
    bool canSubmit = true, const QString &course = u"c1"_s)
{
    QJsonObject json{{u"id"_s, id}, {u"courseId"_s, course}, {u"title"_s, u"Title "_s + id},
        {u"state"_s, QLatin1String(state)}, {u"canSubmit"_s, canSubmit}};
    if (due)
        json.insert(u"dueAt"_s, *due);
    return MyAssignment::fromJson(json);
}

QString listTestIn(qint64 seconds)
{
    return listTestNow.addSecs(seconds).toString(Qt::ISODateWithMs);
}

QStringList listTestIds(const QList<MyAssignment> &assignments)
{
    QStringList ids;
    for (const MyAssignment &one : assignments)
        ids.append(one.id);
    return ids;
}

// Sent in the server's order, which is not the due order.
QList<MyAssignment> listTestServerList()
{
    return {
        listTestRead(u"late-one"_s, "PENDING", listTestIn(5 * 86400)),
        listTestRead(u"checked-b"_s, "CHECKED", listTestIn(-3 * 86400)),
        listTestRead(u"undated"_s, "PENDING", std::nullopt),
        listTestRead(u"redo"_s, "REDO", listTestIn(86400)),
        listTestRead(u"submitted"_s, "SUBMITTED", listTestIn(2 * 86400), true, u"c2"_s),
        listTestRead(u"missed"_s, "MISSING", listTestIn(-86400), false, u"c2"_s),
        listTestRead(u"checked-a"_s, "CHECKED", listTestIn(-9 * 86400)),
    };
}

TEST(AssignmentsList, TabsSortToDoByDueTimeWithTheUndatedLastAndKeepTheServerOrderElsewhere)
{
    const QList<MyAssignment> all = listTestServerList();
    struct Case
    {
        AssignmentTab tab;
        QStringList ids;
    };
    const Case cases[] = {
        // A missed or redo assignment is still to do; the one without a due
        // time reads as no date, so it comes after every dated one.
        {AssignmentTab::Pending, {u"missed"_s, u"redo"_s, u"late-one"_s, u"undated"_s}},
        {AssignmentTab::Submitted, {u"submitted"_s}},
        {AssignmentTab::Checked, {u"checked-b"_s, u"checked-a"_s}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(listTestIds(assignments::inTab(all, c.tab)), c.ids) << int(c.tab);
    EXPECT_EQ(assignments::tabCounts(all), (std::array<int, 3>{4, 1, 2}));

    // A course narrows the tabs and their counts; an unknown one leaves
    // nothing.
    const QList<MyAssignment> second = assignments::ofCourse(all, u"c2"_s);
    EXPECT_EQ(assignments::tabCounts(second), (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(assignments::tabCounts(assignments::ofCourse(all, u"none"_s)), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(assignments::ofCourse(all, std::nullopt).size(), all.size());
}

TEST(AssignmentsList, DueCardTakesThoseDueWithinTwoDaysEarliestFirst)
{
    // 48 hours to the millisecond is inside; a due time a microsecond later,
    // as the server may write it, is outside.
    const QString in48h = listTestIn(48 * 3600);
    ASSERT_TRUE(in48h.contains(u":40.000"_s)) << in48h.toStdString();
    QString pastWindow = in48h;
    pastWindow.replace(u":40.000"_s, u":40.000001"_s);
    const QList<MyAssignment> all{
        listTestRead(u"edge"_s, "PENDING", in48h),
        listTestRead(u"past-window"_s, "PENDING", pastWindow),
        listTestRead(u"overdue"_s, "PENDING", listTestIn(-60)),
        listTestRead(u"closed"_s, "PENDING", listTestIn(3600), false),
        listTestRead(u"undated"_s, "PENDING", std::nullopt),
        listTestRead(u"handed-in"_s, "SUBMITTED", listTestIn(3600)),
        listTestRead(u"redo"_s, "REDO", listTestIn(7200)),
        listTestRead(u"soonest"_s, "PENDING", listTestIn(60)),
    };
    const QList<MyAssignment> due = assignments::dueSoon(all, listTestNow);
    EXPECT_EQ(listTestIds(due), (QStringList{u"soonest"_s, u"redo"_s, u"edge"_s}));
    EXPECT_EQ(assignments::dueCardRoute(due), u"/assignments"_s);
    EXPECT_EQ(assignments::dueCardRoute(due.first(1)), u"/assignments/soonest"_s);
    // An id from outside stays one path segment.
    EXPECT_EQ(assignments::assignmentRoute(u"a/b?c"_s), u"/assignments/a%2Fb%3Fc"_s);
}

TEST(AssignmentsTexts, StateLabelsCaptionsAndDueLines)
{
    struct Case
    {
        SubmissionState state;
        QString label;
    };
    const Case cases[] = {
        {SubmissionState::Pending, u"To hand in"_s},
        {SubmissionState::Missing, u"Missed"_s},
        {SubmissionState::Submitted, u"Submitted"_s},
        {SubmissionState::Checked, u"Checked"_s},
        {SubmissionState::Redo, u"Do it again"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(assignments::stateLabel(c.state, Language::English), c.label);

    EXPECT_EQ(assignments::dueSoonCaption(1, Language::English), u"Assignment due soon"_s);
    EXPECT_EQ(assignments::dueSoonCaption(3, Language::English), u"3 assignments due soon"_s);
    qvtest::installHindiTexts();
    EXPECT_EQ(assignments::stateLabel(SubmissionState::Submitted, Language::Hindi), u"जमा किया"_s);
    EXPECT_EQ(assignments::dueSoonCaption(1, Language::Hindi), u"असाइनमेंट जल्द जमा करना है"_s);
    EXPECT_EQ(assignments::dueSoonCaption(3, Language::Hindi), u"3 असाइनमेंट जल्द जमा करने हैं"_s);

    // A due time the server did not give is not shown as 1 January 1970.
    const MyAssignment undated = listTestRead(u"u"_s, "PENDING", std::nullopt);
    EXPECT_EQ(assignments::rowDueLine(u"Physics"_s, undated.dueAt, Language::English), u"Physics"_s);
    EXPECT_EQ(assignments::dueSoonLine(undated, Language::English), u"Title u"_s);
    const QDateTime due = listTestNow.addSecs(3600);
    EXPECT_EQ(assignments::rowDueLine(u"Physics"_s, due, Language::English),
        u"Physics · Due "_s + formatDateTime(due, Language::English));
}

} // namespace
