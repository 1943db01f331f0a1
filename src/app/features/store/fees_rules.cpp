/*
 * Pure functions from an account, an instalment or a ledger entry to the amounts, labels and
 * colours shown. The totals feed the net amount, which feeds the paid share, which feeds the
 * percentage, so the bar and the number can't disagree beyond rounding. Dates arrive as text and
 * pass through one helper; where one doesn't parse, the callers drop it or show the raw text.
 * Statuses, kinds and modes are matched as exact, case-sensitive strings.
 */
#include "features/store/fees_rules.h"

#include "api/model_reading.h"
#include "features/store/record_days.h"
#include "ui/kit_format.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString feesText(Language language, const char *source)
{
    return textIn(language, "qv::Fees", source);
}

// A record's date as a moment at its midnight, placed as written.
std::optional<QDateTime> feesDayMoment(const QString &text)
{
    const std::optional<QDate> day = recordDayOf(text);
    if (!day)
        return std::nullopt;
    // Built in local time, so formatting it in local time gives back the same calendar day.
    return QDateTime(*day, QTime(0, 0));
}

} // namespace

double feesNetAmount(const StudentAccount &account)
{
    return account.totalCharged - account.totalWaived;
}

double feesPaidShare(const StudentAccount &account)
{
    const double net = feesNetAmount(account);
    // Besides covering a full waiver, this keeps a net amount of 0 out of the division below.
    if (net <= 0)
        return 1;
    // Paying 10,000 of 40,000 gives 0.25; paying 45,000 would give 1.125 and is held at 1, so a
    // bar drawn from it can't overflow.
    return std::clamp(account.totalPaid / net, 0.0, 1.0);
}

int feesPaidPercent(const StudentAccount &account)
{
    // 5,000 paid of 40,000 is a share of 0.125, so 12.5, which shows as 13.
    return int(roundHalfAway(feesPaidShare(account) * 100));
}

FeesBalancePill feesBalancePill(const StudentAccount &account, Language language)
{
    if (account.overdue > 0) {
        return {FeesBalancePill::Kind::Overdue,
            feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "%1 overdue"))
                .arg(formatRupees(account.overdue))};
    }
    const std::optional<Instalment> next = account.nextDue();
    if (!next)
        return {};
    // An unreadable due date drops the whole pill, as its text needs a date. Otherwise the amount
    // is what is left: an instalment of 10,000 with 4,000 paid reads as 6,000.
    const std::optional<QDateTime> due = feesDayMoment(next->dueDate);
    if (!due)
        return {};
    //: %1 is the amount left, %2 the due date.
    return {FeesBalancePill::Kind::Next,
        feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "Next: %1 on %2"))
            .arg(formatRupees(next->amount - next->paid), formatDate(*due, language))};
}

QString feesBalanceOverline(const StudentAccount &account, Language language)
{
    // A negative balance, where more was paid than charged, also reads as all paid;
    // feesBalanceAmount() uses the same test, so the words and the amount match.
    return account.balance > 0 ? feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "Balance due"))
                               : feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "All paid"));
}

QString feesBalanceAmount(const StudentAccount &account)
{
    return formatRupees(account.balance > 0 ? account.balance : 0);
}

QString feesPaidLine(const StudentAccount &account, Language language)
{
    //: %1 is the paid total, %2 the net amount.
    return feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "%1 paid of %2"))
        .arg(formatRupees(account.totalPaid), formatRupees(feesNetAmount(account)));
}

FeesStatusLook feesStatusLook(const QString &status, Language language)
{
    if (status == "PAID"_L1)
        return {feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "Paid")), 0xFF1FA67A, u"check"_s};
    if (status == "PARTIAL"_L1)
        return {feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "Part paid")), 0xFFE29B1E, u"timelapse"_s};
    if (status == "OVERDUE"_L1)
        return {feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "Overdue")), 0xFFFF7E6B, u"priority_high"_s};
    // Every other status lands here, including one added by the backend later or one in lower
    // case, so a row is never left without a label.
    return {feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "Due")), 0xFF6A5ACD, u"schedule"_s};
}

QString feesInstalmentTitle(const Instalment &instalment)
{
    // Only an absent label falls back to the course title; a label that is present but empty is
    // used as it is.
    return instalment.label.value_or(instalment.courseTitle);
}

QString feesInstalmentDue(const Instalment &instalment, Language language)
{
    const std::optional<QDateTime> due = feesDayMoment(instalment.dueDate);
    return due ? formatDate(*due, language) : instalment.dueDate;
}

QList<LedgerEntry> feesPayments(const StudentAccount &account)
{
    QList<LedgerEntry> payments;
    for (const LedgerEntry &entry : account.entries) {
        // Both tests are needed: other kinds of entry share this list, and a payment of zero or
        // less is left out.
        if (entry.kind == "PAYMENT"_L1 && entry.amount > 0)
            payments.append(entry);
    }
    // Dates are compared as text, which is chronological only for year-first forms: "2024-05-10"
    // sorts before "2024-05-09" here. The stable sort keeps payments with equal date text in the
    // account's order.
    std::stable_sort(payments.begin(), payments.end(),
        [](const LedgerEntry &a, const LedgerEntry &b) { return a.date > b.date; });
    return payments;
}

QString feesPaymentTitle(const LedgerEntry &entry, Language language)
{
    return entry.courseTitle.value_or(feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "Payment")));
}

QString feesPaymentDetails(const LedgerEntry &entry, Language language)
{
    // Missing parts are never added, so no stray separator appears: without a readable date, a
    // cash payment with receipt 12 reads "Cash · Receipt 12".
    QStringList parts;
    if (const std::optional<QDateTime> day = feesDayMoment(entry.date))
        parts.append(formatDate(*day, language));
    if (const QString mode = feesModeLabel(entry.mode, language); !mode.isEmpty())
        parts.append(mode);
    if (entry.receiptNo)
        parts.append(feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "Receipt %1")).arg(*entry.receiptNo));
    return parts.join(u" · "_s);
}

QString feesModeLabel(const std::optional<QString> &mode, Language language)
{
    if (!mode)
        return {};
    if (*mode == "CASH"_L1)
        return feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "Cash"));
    if (*mode == "UPI"_L1)
        return u"UPI"_s;
    if (*mode == "CARD"_L1)
        return feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "Card"));
    if (*mode == "CHEQUE"_L1)
        return feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "Cheque"));
    if (*mode == "BANK_TRANSFER"_L1)
        return feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "Bank transfer"));
    if (*mode == "RAZORPAY"_L1)
        return feesText(language, QT_TRANSLATE_NOOP("qv::Fees", "Online"));
    // An empty name makes feesPaymentDetails() leave the mode out instead of showing the backend's
    // raw code.
    return {};
}

} // namespace qv
