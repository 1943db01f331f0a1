/*
 * Runs the attendance and fees controllers on real data providers and a real network client, with
 * a loopback server answering by root field, and then shows two of the record tiles in QML scenes.
 * A test sets an answer, settles the query, and reads the controller, which follows the same query
 * through the shared data member. Opened links and messages land in lists, so nothing reaches the
 * desktop. The tile test fills its rows by hand and needs neither server nor controller.
 */
#include "../ui/quick_scene.h"
#include "data/data_providers.h"
#include "fake_clock.h"
#include "features/store/attendance_controller.h"
#include "features/store/fees_controller.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include "eventually.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

QJsonObject recordsEntry(const QString &date, const QString &mark)
{
    return {{u"batchName"_s, u"Morning batch"_s}, {u"date"_s, date}, {u"subject"_s, u"Physics"_s},
        {u"mark"_s, mark}};
}

// The attendance and fees controllers over a loopback backend, on the fake
// clock's day (Sunday, 9 September 2001).
class RecordsControllersTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    ~RecordsControllersTest() override
    {
        // Replies are children of the manager while they live. Waiting for the last one keeps a
        // late answer from reaching members that are already being destroyed.
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    template<typename Query>
    void settle(Query &query)
    {
        // The wait works only because refresh() marks the query as loading before it returns;
        // otherwise it would end at once on the old answer.
        query.refresh();
        qvtest::eventually([&query] { return !query.loading(); });
    }
    FeesController::Dependencies feesDependencies(bool opens)
    {
        return {.data = &data,
            .fileAddress = [this](const QString &path) { return config.fileAddress(path); },
            .openLink = [this, opens](QUrl address) -> QCoro::Task<bool> {
                // QCoro tasks start at once and nothing is awaited here, so the address is
                // recorded by the time openReceipt() returns. It is recorded whatever the outcome:
                // opens only decides what the caller is told.
                opened.append(address);
                co_return opens;
            },
            .showMessage = [this](const QString &text) { messages.append(text); }};
    }

    // The server belongs to a base class and so exists before config asks for its address. The
    // members below build on each other in this order: api needs config and network, and data
    // reads api.
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    DataProviders data{[this] { return api; }};
    // In local time, so that now.date() is the local day, which the test compares with the
    // calendar's cell for today.
    QDateTime now = qvtest::fakeDateStart().toLocalTime();
    QList<QUrl> opened;
    QStringList messages;
};

TEST_F(RecordsControllersTest, TheCalendarOpensOnThisMonthAndPagesBackAndForth)
{
    QJsonArray recent;
    recent.append(recordsEntry(u"2001-09-03"_s, u"PRESENT"_s));
    recent.append(recordsEntry(u"2001-09-03"_s, u"ABSENT"_s));
    recent.append(recordsEntry(u"2001-09-04"_s, u"EXCUSED"_s));
    // With the three entries of September this makes 30, more than the rows will show. The dates
    // are padded to two digits, as in 2001-08-01.
    for (int day = 1; day <= 27; ++day)
        recent.append(recordsEntry(u"2001-08-%1"_s.arg(day, 2, 10, QChar(u'0')), u"LATE"_s));
    answer(u"Quorvel_tutorMyAttendance"_s,
        QJsonObject{
            {u"batches"_s, QJsonArray{QJsonObject{{u"classes"_s, 8}, {u"present"_s, 2}, {u"late"_s, 1}}}},
            {u"recent"_s, recent}});

    AttendanceController attendance;
    attendance.use({.data = &data, .clock = [this] { return now; }});
    settle(data.myAttendance());

    // Present and late both count as attended: 2 + 1 of 8 is 37.5, rounded up to 38.
    EXPECT_EQ(attendance.percent(), 38);
    EXPECT_FALSE(attendance.empty());
    EXPECT_EQ(attendance.monthTitle(), u"September 2001"_s);
    EXPECT_FALSE(attendance.canGoForward());
    // 1 September 2001 was a Saturday: five blanks, then 30 days.
    ASSERT_EQ(attendance.cells().size(), 5 + 30);
    // A blank cell has day 0. After the five blanks, day n is at index 5 + n - 1, so the 3rd is at
    // 7.
    EXPECT_EQ(attendance.cells().at(4).day, 0);
    const AttendanceDayCell third = attendance.cells().at(5 + 2);
    // The 3rd has both a PRESENT and an ABSENT entry, and its one cell needs a single colour for
    // the two.
    EXPECT_EQ(third.number, QColor::fromRgba(0xFFC4342A));
    const AttendanceDayCell fourth = attendance.cells().at(5 + 3);
    // EXCUSED is not a known mark: the day still counts as marked, but its fill is fully
    // transparent.
    EXPECT_TRUE(fourth.marked);
    EXPECT_EQ(fourth.fill.alpha(), 0);
    EXPECT_TRUE(attendance.cells().at(5 + now.date().day() - 1).today);

    // 20 of the 30 entries become rows, in the order they were sent: the three of September, then
    // 1 to 17 August.
    ASSERT_EQ(attendance.rows().size(), 20);
    EXPECT_EQ(attendance.rows().at(1).markLabel, u"Absent"_s);
    EXPECT_EQ(attendance.rows().at(2).markLabel, u"EXCUSED"_s);
    EXPECT_EQ(attendance.rows().at(2).color, QColor::fromRgba(0xFF6D6A7B));
    EXPECT_TRUE(attendance.rows().at(2).dated);

    attendance.previousMonth();
    EXPECT_EQ(attendance.monthTitle(), u"August 2001"_s);
    EXPECT_TRUE(attendance.canGoForward());
    // The calendar uses every entry, also those past the twentieth row.
    EXPECT_TRUE(attendance.cells().at(2 + 26).marked);
    // 1 August 2001 was a Wednesday, so two blanks come first and day 27 is at 2 + 26. Day 28 is
    // the first without an entry.
    EXPECT_FALSE(attendance.cells().at(2 + 27).marked);

    // A reload keeps the month shown.
    settle(data.myAttendance());
    EXPECT_EQ(attendance.month(), QDate(2001, 8, 1));
    // The first step reaches the clock's month; the second must change nothing, as the calendar
    // does not go past it.
    attendance.nextMonth();
    attendance.nextMonth();
    EXPECT_EQ(attendance.month(), QDate(2001, 9, 1));
}

TEST_F(RecordsControllersTest, NoClassesAndNoMarksIsEmptyAndAFailureIsAnError)
{
    AttendanceController attendance;
    attendance.use({.data = &data, .clock = [this] { return now; }});
    answer(u"Quorvel_tutorMyAttendance"_s,
        QJsonObject{{u"batches"_s, QJsonArray{QJsonObject{{u"classes"_s, 0}}}}, {u"recent"_s, QJsonArray()}});
    settle(data.myAttendance());
    EXPECT_TRUE(attendance.empty());

    // Classes 0 with a mark: the summary at 0 % with the calendar and rows.
    answer(u"Quorvel_tutorMyAttendance"_s,
        QJsonObject{{u"recent"_s, QJsonArray{recordsEntry(u"2001-09-03"_s, u"PRESENT"_s)}}});
    settle(data.myAttendance());
    // This reply has no batches at all, so there are no classes to divide by and the percent must
    // come out as 0. The single mark is enough to keep the page from being empty.
    EXPECT_FALSE(attendance.empty());
    EXPECT_EQ(attendance.percent(), 0);

    answers.insert(u"Quorvel_tutorMyAttendance"_s, Answer::graphqlError(u"Try later"_s));
    settle(data.myAttendance());
    EXPECT_TRUE(attendance.error().failed());
    EXPECT_EQ(attendance.error().message(), u"Try later"_s);
}

TEST_F(RecordsControllersTest, AReceiptOpensFromTheBackendOnlyAndSaysWhenNothingOpened)
{
    // Three payments for three cases: p1 has a receipt on the backend, p2 one on another host, and
    // p3 none. The order from August back to June is also the order of the rows checked below.
    answer(u"Quorvel_tutorMyAccount"_s,
        QJsonObject{{u"fees"_s, 40000}, {u"payments"_s, 10000}, {u"balance"_s, 30000}, {u"overdue"_s, 2500},
            {u"entries"_s,
                QJsonArray{QJsonObject{{u"id"_s, u"p1"_s}, {u"kind"_s, u"PAYMENT"_s}, {u"amount"_s, 6000},
                               {u"date"_s, u"2001-08-01"_s}},
                    QJsonObject{{u"id"_s, u"p2"_s}, {u"kind"_s, u"PAYMENT"_s}, {u"amount"_s, 4000},
                        {u"date"_s, u"2001-07-01"_s}},
                    QJsonObject{{u"id"_s, u"p3"_s}, {u"kind"_s, u"PAYMENT"_s}, {u"amount"_s, 100},
                        {u"date"_s, u"2001-06-01"_s}}}}});
    answer(u"Quorvel_tutorMyReceipts"_s,
        QJsonArray{QJsonObject{{u"entryId"_s, u"p1"_s}, {u"pdfUrl"_s, u"/media/receipts/p1.pdf"_s}},
            QJsonObject{{u"entryId"_s, u"p2"_s}, {u"pdfUrl"_s, u"https://elsewhere.example/p2.pdf"_s}}});

    FeesController fees;
    fees.use(feesDependencies(true));
    // Both queries must be in, since a row learns of its receipt by matching the entry id against
    // the receipts.
    qvtest::eventually([this] { return !data.myAccount().loading() && !data.myReceipts().loading(); });
    EXPECT_EQ(fees.pillKind(), u"overdue"_s);
    EXPECT_EQ(fees.paidPercent(), u"25%"_s);
    ASSERT_EQ(fees.payments().size(), 3);
    EXPECT_TRUE(fees.payments().at(0).hasReceipt);
    EXPECT_FALSE(fees.payments().at(2).hasReceipt);

    fees.openReceipt(u"p1"_s);
    ASSERT_EQ(opened.size(), 1);
    // The receipt came as a bare path and is resolved against the backend's address before it is
    // opened.
    EXPECT_EQ(opened.first(), config.resolve(u"/media/receipts/p1.pdf"_s));
    EXPECT_TRUE(messages.isEmpty());

    // Off the backend's origin, or without a receipt: nothing opens, and
    // the student is told.
    fees.openReceipt(u"p2"_s);
    fees.openReceipt(u"p3"_s);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(messages.size(), 2);

    FeesController refused;
    // This controller shares data with the first, so the account and receipts are already loaded
    // and no wait is needed. Its openLink records p1 and then answers false: the list of opened
    // links grows to 2, and a third message tells the student.
    refused.use(feesDependencies(false));
    refused.openReceipt(u"p1"_s);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(messages.size(), 3);
}

TEST_F(RecordsControllersTest, FailedReceiptsOnlyHideTheButtonsAndTheRetryAsksForBoth)
{
    // Only the account gets an answer; the receipts are left without one.
    answer(u"Quorvel_tutorMyAccount"_s,
        QJsonObject{{u"entries"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"p1"_s}, {u"kind"_s, u"PAYMENT"_s}, {u"amount"_s, 6000}}}}});
    FeesController fees;
    fees.use(feesDependencies(true));
    qvtest::eventually([this] { return !data.myAccount().loading() && !data.myReceipts().loading(); });
    // The page's error follows the account. Without receipts the payment is still listed, just
    // with no button.
    EXPECT_FALSE(fees.error().failed());
    ASSERT_EQ(fees.payments().size(), 1);
    EXPECT_FALSE(fees.payments().first().hasReceipt);

    answers.insert(u"Quorvel_tutorMyAccount"_s, Answer::graphqlError(u"Try later"_s));
    // Counted after the first load, so the difference below is exactly what the retry asked.
    const int receiptsAsked = asked.value(u"Quorvel_tutorMyReceipts"_s);
    fees.refresh();
    qvtest::eventually([this] { return !data.myAccount().loading() && !data.myReceipts().loading(); });
    EXPECT_TRUE(fees.error().failed());
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyReceipts"_s), receiptsAsked + 1);

    // An account with neither entries nor instalments is empty, whatever
    // its totals.
    answer(u"Quorvel_tutorMyAccount"_s, QJsonObject{{u"fees"_s, 100}, {u"balance"_s, 100}});
    settle(data.myAccount());
    EXPECT_TRUE(fees.empty());
}

TEST(RecordsViews, AnUnknownMarkReadsAsSentInGreyAndOnlyAPaymentWithAReceiptOffersIt)
{
    AttendanceClassRow excused;
    excused.title = u"Doubt clearing"_s;
    excused.batchName = u"Morning batch"_s;
    excused.markLabel = u"EXCUSED"_s;
    excused.color = QColor::fromRgba(0xFF6D6A7B);
    excused.icon = u"help_outline"_s;
    auto row = qvtest::showScene(R"(
        import QtQuick
        import Quorvel
        AttendanceClassTile {
            width: 360
        }
    )",
        {380, 120}, {{u"row"_s, QVariant::fromValue(excused)}});
    QQuickItem *pill = qvtest::findShownItem(row->contentItem(), u"attendance-mark"_s);
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->property("label").toString(), u"EXCUSED"_s);
    EXPECT_EQ(pill->property("textColor").value<QColor>(), QColor::fromRgba(0xFF6D6A7B));

    FeesPaymentRow payment;
    payment.entryId = u"p1"_s;
    payment.title = u"JEE 2027"_s;
    payment.amount = u"₹6,000"_s;
    auto without = qvtest::showScene(R"(
        import QtQuick
        import Quorvel
        FeesPaymentTile {
            width: 360
        }
    )",
        {380, 120}, {{u"payment"_s, QVariant::fromValue(payment)}});
    EXPECT_FALSE(qvtest::isShown(qvtest::findItem(without->contentItem(), u"receipt-p1"_s)));
    // The first scene keeps its own copy of the row, as QVariant::fromValue copies, so a change
    // here needs a second scene to be seen.
    payment.hasReceipt = true;
    auto with = qvtest::showScene(R"(
        import QtQuick
        import Quorvel
        FeesPaymentTile {
            width: 360
        }
    )",
        {380, 120}, {{u"payment"_s, QVariant::fromValue(payment)}});
    QQuickItem *button = qvtest::findShownItem(with->contentItem(), u"receipt-p1"_s);
    ASSERT_TRUE(button);
    // The root object is reached through a general type without this signal, so the spy has to
    // take it by its text signature.
    QSignalSpy asked(with->rootObject(), SIGNAL(openReceipt()));
    // Emits the button's signal by name, without a pointer event, so the button's place in the
    // scene does not matter.
    QMetaObject::invokeMethod(button, "clicked");
    EXPECT_EQ(asked.size(), 1);
}

} // namespace
