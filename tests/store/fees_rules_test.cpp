/*
 * Parses small JSON accounts with StudentAccount::fromJson and compares what the fees rules make
 * of them: the paid share, the balance texts, the pill, the look of a status, the instalment texts
 * and the list of payments. The table rows leave out keys they do not need, so they also pin that
 * a missing amount counts as nothing. The Hindi texts are installed part way through the first
 * test, and each call names the language it wants.
 */
#include "features/store/fees_rules.h"
#include "hindi_texts.h"
#include "json_literal.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

StudentAccount feesRulesAccount(const char *json)
{
    return StudentAccount::fromJson(qvtest::jsonObject(json));
}

TEST(FeesBalance, ThePaidShareIsOfTheFeesAfterDiscountsWithinNoneToAll)
{
    const struct
    {
        const char *account;
        int percent;
    } cases[] = {
        {R"({"fees": 30000, "charges": 0, "discounts": 0, "payments": 10000})", 33},
        // Discounts at least the fees: nothing is left to pay.
        {R"({"fees": 5000, "discounts": 4000, "writeOffs": 1000, "payments": 0})", 100},
        {R"({"fees": 5000, "discounts": 6000})", 100},
        {R"({"fees": 10000, "payments": 12000})", 100},
        {R"({"fees": 10000, "payments": 1000, "refunds": 2000})", 0},
        {R"({"fees": 8000, "charges": 2000, "discounts": 2000, "payments": 4000})", 50},
    };
    // The whole is fees plus charges less discounts and write-offs, the part is payments less
    // refunds. In the last row that is 8000 + 2000 - 2000 = 8000, of which 4000 is 50. 10000 of
    // 30000 is 33.3 and reads 33; 12000 of 10000 stops at 100, and 1000 - 2000 stops at 0.
    for (const auto &c : cases)
        EXPECT_EQ(feesPaidPercent(feesRulesAccount(c.account)), c.percent) << c.account;

    const StudentAccount account
        = feesRulesAccount(R"({"fees": 40000, "payments": 10000, "balance": 30000})");
    EXPECT_EQ(feesBalanceOverline(account, Language::English), u"Balance due"_s);
    EXPECT_EQ(feesBalanceAmount(account), u"₹30,000"_s);
    EXPECT_EQ(feesPaidLine(account, Language::English), u"₹10,000 paid of ₹40,000"_s);
    // Hindi names the net amount first.
    qvtest::installHindiTexts();
    EXPECT_EQ(feesPaidLine(account, Language::Hindi), u"₹40,000 में से ₹10,000 दिया"_s);
    // The balance comes from its own field: fees of 100 with no payments would otherwise leave 100
    // to pay. Below zero it reads as settled, and the amount stops at ₹0 instead of showing -50.
    const StudentAccount settled = feesRulesAccount(R"({"fees": 100, "balance": -50})");
    EXPECT_EQ(feesBalanceOverline(settled, Language::English), u"All paid"_s);
    EXPECT_EQ(feesBalanceAmount(settled), u"₹0"_s);
}

TEST(FeesBalance, AnOverdueAmountWinsOverTheNextInstalment)
{
    const struct
    {
        const char *account;
        FeesBalancePill pill;
    } cases[] = {
        {R"({"overdue": 2500, "instalments": [{"id": "i1", "dueDate": "2026-04-05", "amount": 5000}]})",
            {FeesBalancePill::Kind::Overdue, u"₹2,500 overdue"_s}},
        // "paid" in lower case is not "PAID": that instalment is next.
        {R"({"instalments": [{"id": "i1", "status": "PAID", "dueDate": "2026-01-05", "amount": 9},
                             {"id": "i2", "status": "paid", "dueDate": "2026-04-05T00:00:00Z", "amount": 5000, "paid": 1500}]})",
            {FeesBalancePill::Kind::Next, u"Next: ₹3,500 on Apr 5, 2026"_s}},
        {R"({"instalments": [{"id": "i1", "dueDate": "soon", "amount": 5000}]})", {}},
        {R"({"overdue": 0, "instalments": [{"id": "i1", "status": "PAID", "dueDate": "2026-04-05"}]})", {}},
    };
    // The first row also has an instalment that could be next, so it proves which one wins. In the
    // second, 5000 less the 1500 already paid leaves ₹3,500, and the time part of the date is
    // dropped. A due date that cannot be read gives no pill, nor does an overdue amount of 0 with
    // its one instalment paid.
    for (const auto &c : cases)
        EXPECT_EQ(feesBalancePill(feesRulesAccount(c.account), Language::English), c.pill) << c.account;
}

TEST(FeesInstalments, StatusesCompareExactlyAndAnUnreadableDueDateShowsAsSent)
{
    const struct
    {
        QString status;
        FeesStatusLook look;
    } cases[] = {
        {u"PAID"_s, {u"Paid"_s, 0xFF1FA67A, u"check"_s}},
        {u"PARTIAL"_s, {u"Part paid"_s, 0xFFE29B1E, u"timelapse"_s}},
        {u"OVERDUE"_s, {u"Overdue"_s, 0xFFFF7E6B, u"priority_high"_s}},
        {u"DUE"_s, {u"Due"_s, 0xFF6A5ACD, u"schedule"_s}},
        {u"paid"_s, {u"Due"_s, 0xFF6A5ACD, u"schedule"_s}},
    };
    // Lower-case "paid" gets the same look as DUE: a status that is not matched exactly reads as
    // still owed, not as settled.
    for (const auto &c : cases)
        EXPECT_EQ(feesStatusLook(c.status, Language::English), c.look) << qPrintable(c.status);

    Instalment instalment;
    instalment.courseTitle = u"JEE 2027"_s;
    instalment.dueDate = u"end of term"_s;
    // Without a label the course title stands in for it.
    EXPECT_EQ(feesInstalmentTitle(instalment), u"JEE 2027"_s);
    EXPECT_EQ(feesInstalmentDue(instalment, Language::English), u"end of term"_s);
    instalment.label = u"Second instalment"_s;
    instalment.dueDate = u"2026-05-10"_s;
    // The course title is still set here, so this shows that a label goes before it.
    EXPECT_EQ(feesInstalmentTitle(instalment), u"Second instalment"_s);
    EXPECT_EQ(feesInstalmentDue(instalment, Language::English), u"May 10, 2026"_s);
}

TEST(FeesPayments, OnlyPaymentsAboveZeroNewestFirstWithTheirDetails)
{
    // The entries are out of date order on purpose. Of the six, "fee" goes by its kind, "zero" and
    // "minus" by their amounts; "undated" stays and sorts after the dated ones.
    const StudentAccount account = feesRulesAccount(R"({"entries": [
        {"id": "fee", "kind": "FEE", "amount": 30000, "date": "2026-01-01"},
        {"id": "old", "kind": "PAYMENT", "amount": 5000, "mode": "UPI", "date": "2026-01-10", "receiptNo": "R-1"},
        {"id": "zero", "kind": "PAYMENT", "amount": 0, "date": "2026-02-01"},
        {"id": "minus", "kind": "PAYMENT", "amount": -100, "date": "2026-02-02"},
        {"id": "undated", "kind": "PAYMENT", "amount": 100, "mode": "BARTER"},
        {"id": "new", "kind": "PAYMENT", "amount": 7000, "mode": "RAZORPAY", "date": "2026-03-01T10:00:00Z",
         "courseTitle": "JEE 2027"}]})");
    QStringList ids;
    for (const LedgerEntry &entry : feesPayments(account))
        ids.append(entry.id);
    EXPECT_EQ(ids, QStringList({u"new"_s, u"old"_s, u"undated"_s}));

    const QList<LedgerEntry> payments = feesPayments(account);
    EXPECT_EQ(feesPaymentTitle(payments.at(0), Language::English), u"JEE 2027"_s);
    EXPECT_EQ(feesPaymentTitle(payments.at(1), Language::English), u"Payment"_s);
    // The details join the date, the mode and the receipt number, and a part that is missing
    // leaves no separator behind. RAZORPAY is shown as "Online", UPI under its own name.
    EXPECT_EQ(feesPaymentDetails(payments.at(0), Language::English), u"Mar 1, 2026 · Online"_s);
    EXPECT_EQ(feesPaymentDetails(payments.at(1), Language::English), u"Jan 10, 2026 · UPI · Receipt R-1"_s);
    // An unknown mode and no date: nothing to say.
    EXPECT_EQ(feesPaymentDetails(payments.at(2), Language::English), QString());
}

} // namespace
