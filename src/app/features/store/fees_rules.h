#pragma once

#include "api/store_models.h"
#include "ui/kit_language.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The fees screen's rules: how much of the net fees is paid, which pill the
// balance card shows, how an instalment and a payment read.
namespace qv {

// The fee total less the discount total.
double feesNetAmount(const StudentAccount &account);
// The paid total as a share 0 to 1 of the net amount; 1 when nothing is left
// to pay after discounts.
double feesPaidShare(const StudentAccount &account);
// The share as a whole percentage, halves away from zero.
int feesPaidPercent(const StudentAccount &account);

// The pill under the balance: an overdue amount above 0 wins over the next
// instalment; the next one shows only when its due date parses.
struct FeesBalancePill
{
    enum class Kind { None, Overdue, Next };
    Kind kind = Kind::None;
    QString text;

    bool operator==(const FeesBalancePill &) const = default;
};
FeesBalancePill feesBalancePill(const StudentAccount &account, Language language);

// "Balance due" or "All paid", and the amount the card shows (0 for a
// balance of 0 or less).
QString feesBalanceOverline(const StudentAccount &account, Language language);
QString feesBalanceAmount(const StudentAccount &account);
// "₹10,000 paid of ₹40,000" (Hindi: the net amount first).
QString feesPaidLine(const StudentAccount &account, Language language);

// How an instalment's status shows (exact comparison: only "PAID",
// "PARTIAL" and "OVERDUE" differ from "Due").
struct FeesStatusLook
{
    QString label;
    quint32 color = 0;
    QString icon;

    bool operator==(const FeesStatusLook &) const = default;
};
FeesStatusLook feesStatusLook(const QString &status, Language language);

// An instalment's title (its label, else the course title) and the grey line
// under it: the due date as a date when it parses, else as sent.
QString feesInstalmentTitle(const Instalment &instalment);
QString feesInstalmentDue(const Instalment &instalment, Language language);

// The payments listed: "PAYMENT" entries above 0, newest date text first.
QList<LedgerEntry> feesPayments(const StudentAccount &account);
// A payment's title: its course, else "Payment".
QString feesPaymentTitle(const LedgerEntry &entry, Language language);
// Its grey line: the date, the mode's name and "Receipt " with the number,
// each only when there is one, joined by " · ".
QString feesPaymentDetails(const LedgerEntry &entry, Language language);
// "Cash", "UPI", ...; empty for a mode this app has no name for.
QString feesModeLabel(const std::optional<QString> &mode, Language language);

} // namespace qv
