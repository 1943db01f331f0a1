#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace qv {

// One course on sale. Amounts are rupees.
struct StoreCourse
{
    QString id;
    QString title;
    std::optional<QString> subject;
    std::optional<QString> description;
    double price = 0;
    // The list price before discount.
    std::optional<double> mrp;
    // Days of access after buying; none is lifetime access.
    std::optional<qint64> accessDays;
    bool free = false;
    // https only; none also when the document did not ask for it.
    std::optional<QString> thumbnailUrl;

    // The discount in whole percent (halves away from zero, at most 100),
    // when a list price above the price and above 0 is known.
    std::optional<int> percentOff() const;

    static StoreCourse fromJson(const QJsonObject &json);
};

// A coaching's store.
struct Store
{
    QString code;
    std::optional<QString> coachingName;
    bool canPay = false;
    QList<StoreCourse> courses;

    static Store fromJson(const QJsonObject &json);
};

// The price of one course for this student, with or without a coupon.
struct PurchaseQuote
{
    double price = 0;
    double tax = 0;
    double discount = 0;
    // What the student pays.
    double amount = 0;
    // The coupon the quote applied.
    std::optional<QString> couponCode;
    // Why the given coupon was not applied.
    std::optional<QString> couponReason;
    bool alreadyEnrolled = false;

    static PurchaseQuote fromJson(const QJsonObject &json);
};

// One policy to accept at checkout.
struct CheckoutPolicy
{
    qint64 revision = 1;
    QString title;
    QString body;
    bool required = false;

    static CheckoutPolicy fromJson(const QJsonObject &json);
};

// What the coaching asks before a purchase.
struct CheckoutTerms
{
    std::optional<QString> coachingName;
    std::optional<CheckoutPolicy> terms;
    std::optional<CheckoutPolicy> promotion;
    std::optional<CheckoutPolicy> communication;
    // A minor's guardian must confirm with a code.
    bool guardianCode = false;
    std::optional<bool> minor;
    std::optional<QString> guardianName;
    std::optional<QString> guardianPhone;
    std::optional<bool> promotionAllowed;

    static CheckoutTerms fromJson(const QJsonObject &json);
};

// A started purchase.
struct Purchase
{
    // The backend's order, polled with myOrder.
    QString orderId;
    QString status;
    // The payment gateway's order and public key id.
    std::optional<QString> razorpayOrderId;
    std::optional<QString> keyId;
    qint64 amountPaise = 0;
    QString currency;
    QString courseTitle;
    QString studentName;
    QString studentPhone;
    std::optional<QString> coachingName;

    bool paid() const { return status == QLatin1String("PAID"); }

    static Purchase fromJson(const QJsonObject &json);
};

// The state of an order.
struct Order
{
    QString status;

    static Order fromJson(const QJsonObject &json);
};

// One planned payment.
struct Instalment
{
    QString courseTitle;
    std::optional<QString> label;
    // An ISO date text.
    QString dueDate;
    double amount = 0;
    // The part already paid.
    double paid = 0;
    QString status;

    static Instalment fromJson(const QJsonObject &json);
};

// One line of the fee ledger.
struct LedgerEntry
{
    QString id;
    QString kind;
    double amount = 0;
    // How a payment was made.
    std::optional<QString> mode;
    std::optional<QString> courseTitle;
    QString date;
    std::optional<QString> receiptNo;

    static LedgerEntry fromJson(const QJsonObject &json);
};

// The student's fee account.
struct StudentAccount
{
    // Fees plus charges.
    double totalCharged = 0;
    // Payments minus refunds.
    double totalPaid = 0;
    // Discounts plus write-offs.
    double totalWaived = 0;
    double balance = 0;
    double overdue = 0;
    QList<LedgerEntry> entries;
    // In the server's order.
    QList<Instalment> instalments;

    // The first instalment not yet "PAID".
    std::optional<Instalment> nextDue() const;

    static StudentAccount fromJson(const QJsonObject &json);
};

// Where a ledger entry's receipt can be downloaded.
struct ReceiptLink
{
    QString entryId;
    QString pdfUrl;

    static ReceiptLink fromJson(const QJsonObject &json);
};

} // namespace qv
