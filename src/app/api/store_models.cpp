/*
 * Reads the store, checkout, purchase and fee-account records from JSON, each through its own
 * fromJson built on the shared read helpers. Store and StudentAccount read lists of nested
 * records, and CheckoutTerms reads optional policies. Some fields are read and their results
 * dropped, because the records do not keep them. Beyond reading, the code works out a course's
 * discount, adds up account totals and finds the next instalment to pay.
 */
#include "api/store_models.h"

#include "api/model_reading.h"

#include <algorithm>
#include <cmath>

namespace qv {

// A price of 749 against a list price of 999 gives 250 / 999 * 100, about 25.03, so 25. A tiny
// discount, such as 499 against 500, rounds to 0 and is still returned as a value, so callers must
// tell 0 from none.
std::optional<int> StoreCourse::percentOff() const
{
    // The presence test must come first, since the others dereference mrp. A list price of 0 is
    // ruled out before the division, and the finite checks catch NaN, which passes the comparisons
    // because they are all false for it.
    if (!mrp || *mrp <= price || *mrp <= 0 || !std::isfinite(*mrp) || !std::isfinite(price))
        return std::nullopt;
    // A price below zero would give more than 100 %, which no discount is.
    return int(std::clamp<qint64>(roundHalfAway((*mrp - price) / *mrp * 100), 0, 100));
}

StoreCourse StoreCourse::fromJson(const QJsonObject &json)
{
    StoreCourse course;
    course.id = read::requiredText(json, u"id");
    course.title = read::text(json, u"title");
    course.subject = read::optText(json, u"subject");
    course.description = read::optText(json, u"description");
    course.price = read::amount(json, u"price");
    course.mrp = read::amountOrNone(json, u"mrp");
    course.accessDays = read::optCount(json, u"accessDays");
    // Read on its own and not derived from the price, so the two can differ.
    course.free = read::flag(json, u"free");
    course.thumbnailUrl = read::secureAddress(json, u"thumbnailUrl");
    return course;
}

Store Store::fromJson(const QJsonObject &json)
{
    Store store;
    store.code = read::requiredText(json, u"code");
    store.coachingName = read::trimmedText(json, u"coachingName");
    store.canPay = read::flag(json, u"canPay");
    store.courses = read::recordList<StoreCourse>(json, u"courses");
    return store;
}

PurchaseQuote PurchaseQuote::fromJson(const QJsonObject &json)
{
    // This and the next line keep nothing; they are called for the reading itself, so a problem
    // with these fields can still surface.
    read::requiredText(json, u"courseId");
    read::optText(json, u"courseTitle");
    PurchaseQuote quote;
    quote.price = read::amount(json, u"price");
    quote.tax = read::amount(json, u"tax");
    quote.discount = read::amount(json, u"discount");
    // Taken as the answer states it, not worked out from price, tax and discount.
    quote.amount = read::amount(json, u"amount");
    quote.couponCode = read::optText(json, u"couponCode");
    quote.couponReason = read::optText(json, u"couponReason");
    quote.alreadyEnrolled = read::flag(json, u"alreadyEnrolled");
    return quote;
}

CheckoutPolicy CheckoutPolicy::fromJson(const QJsonObject &json)
{
    // The consent id and kind are read but not stored in the policy.
    read::requiredText(json, u"consentId");
    read::optText(json, u"kind");
    CheckoutPolicy policy;
    policy.revision = read::count(json, u"revision", 1);
    policy.title = read::text(json, u"title");
    policy.body = read::text(json, u"body");
    policy.required = read::flag(json, u"required");
    return policy;
}

CheckoutTerms CheckoutTerms::fromJson(const QJsonObject &json)
{
    CheckoutTerms terms;
    terms.coachingName = read::optText(json, u"coachingName");
    // Each policy stays optional, so callers must test for one before using it.
    terms.terms = read::recordIfObject<CheckoutPolicy>(json, u"terms");
    terms.promotion = read::recordIfObject<CheckoutPolicy>(json, u"promotion");
    terms.communication = read::recordIfObject<CheckoutPolicy>(json, u"communication");
    terms.guardianCode = read::flag(json, u"guardianCode");
    // Optional so that an answer which does not say stays apart from a plain false.
    terms.minor = read::optFlag(json, u"minor");
    terms.guardianName = read::optText(json, u"guardianName");
    terms.guardianPhone = read::optText(json, u"guardianPhone");
    terms.promotionAllowed = read::optFlag(json, u"promotionAllowed");
    return terms;
}

Purchase Purchase::fromJson(const QJsonObject &json)
{
    Purchase purchase;
    purchase.orderId = read::requiredText(json, u"orderId");
    // The fallback is not "PAID", so a purchase without a status does not count as paid().
    purchase.status = read::text(json, u"status", QStringLiteral("CREATED"));
    purchase.razorpayOrderId = read::optText(json, u"razorpayOrderId");
    purchase.keyId = read::optText(json, u"keyId");
    // A whole number of paise, unlike the rupee amounts held as double elsewhere; 499 rupees is
    // 49900 here.
    purchase.amountPaise = read::count(json, u"amountPaise");
    purchase.currency = read::text(json, u"currency", QStringLiteral("INR"));
    purchase.courseTitle = read::text(json, u"courseTitle");
    purchase.studentName = read::text(json, u"studentName");
    purchase.studentPhone = read::text(json, u"studentPhone");
    purchase.coachingName = read::optText(json, u"coachingName");
    return purchase;
}

Order Order::fromJson(const QJsonObject &json)
{
    read::requiredText(json, u"id");
    read::optText(json, u"courseId");
    read::optText(json, u"problem");
    // Only the status is kept; the three fields above are read and dropped.
    return Order{read::text(json, u"status", QStringLiteral("CREATED"))};
}

Instalment Instalment::fromJson(const QJsonObject &json)
{
    read::requiredText(json, u"id");
    Instalment instalment;
    instalment.courseTitle = read::text(json, u"courseTitle");
    instalment.label = read::optText(json, u"label");
    instalment.dueDate = read::text(json, u"dueDate");
    instalment.amount = read::amount(json, u"amount");
    instalment.paid = read::amount(json, u"paid");
    // With this fallback an instalment without a status still turns up in nextDue().
    instalment.status = read::text(json, u"status", QStringLiteral("DUE"));
    return instalment;
}

LedgerEntry LedgerEntry::fromJson(const QJsonObject &json)
{
    LedgerEntry entry;
    entry.id = read::requiredText(json, u"id");
    entry.kind = read::text(json, u"kind", QStringLiteral("FEE"));
    entry.amount = read::amount(json, u"amount");
    entry.mode = read::optText(json, u"mode");
    entry.courseTitle = read::optText(json, u"courseTitle");
    read::optText(json, u"note");
    entry.date = read::text(json, u"date");
    entry.receiptNo = read::optText(json, u"receiptNo");
    read::optFlag(json, u"isTax");
    return entry;
}

// Goes by list order and does not compare due dates: for "PAID", "DUE", "DUE" it returns a copy of
// the second. An empty or fully paid list gives none.
std::optional<Instalment> StudentAccount::nextDue() const
{
    for (const Instalment &instalment : instalments) {
        // An exact match, so every other status, including ones unknown here, counts as still to
        // pay.
        if (instalment.status != QLatin1String("PAID"))
            return instalment;
    }
    return std::nullopt;
}

// The three totals are each made from two fields: payments of 3000 with refunds of 500 give a
// totalPaid of 2500. The balance and the overdue amount come straight from the answer, so they are
// not recomputed from these totals.
StudentAccount StudentAccount::fromJson(const QJsonObject &json)
{
    StudentAccount account;
    account.totalCharged = read::amount(json, u"fees") + read::amount(json, u"charges");
    account.totalPaid = read::amount(json, u"payments") - read::amount(json, u"refunds");
    account.totalWaived = read::amount(json, u"discounts") + read::amount(json, u"writeOffs");
    account.balance = read::amount(json, u"balance");
    account.overdue = read::amount(json, u"overdue");
    account.entries = read::recordList<LedgerEntry>(json, u"entries");
    account.instalments = read::recordList<Instalment>(json, u"instalments");
    return account;
}

ReceiptLink ReceiptLink::fromJson(const QJsonObject &json)
{
    ReceiptLink link;
    link.entryId = read::requiredText(json, u"entryId");
    read::optText(json, u"receiptNo");
    // Required like the entry id, since a link without an address would be of no use.
    link.pdfUrl = read::requiredText(json, u"pdfUrl");
    return link;
}

} // namespace qv
