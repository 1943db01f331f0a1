/*
 * Loads a coaching's course list, then prices, starts and follows a purchase, and reads the
 * student's account and receipts. Each method builds a GraphQL document, awaits the reply and
 * turns the value under the root field into a model. A purchase usually runs from a quote and the
 * checkout terms to startPurchase, whose orderId is what myOrder asks about, though nothing here
 * enforces that order. The one piece of shared state is the thumbnails switch, which decides what
 * the store query asks for.
 */
#include "api/json_values.h"
#include "api/model_reading.h"
#include "api/study_api.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Used by both branches of startPurchase, so the caller gets the same Purchase with or without an
// acceptance. The braces are included.
const QString kPurchaseSelection = u"{ orderId status razorpayOrderId keyId amountPaise currency amount "
                                   u"courseTitle studentName studentPhone "
                                   u"coachingName }"_s;

} // namespace

QCoro::Task<Store> StudyApi::store(QString code)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"code"_s, code}};
    // Rebuilt for the retry: the thumbnails switch is read when sending.
    const auto build = [variables] {
        // With the switch on the course fields end in "free thumbnailUrl", otherwise in "free";
        // the space inside the added literal keeps the two names apart. The variables are captured
        // by value, so the lambda can run again later without relying on this frame.
        return Request{u"query ($code: String!) { Quorvel_tutorStore(coachingCode: $code) {"
                       u" code coachingName canPay courses { id title subject description price mrp"
                       u" accessDays free"_s
                + (s_thumbnailsOn ? u" thumbnailUrl"_s : QString()) + u" } } }"_s,
            variables};
    };
    // Names thumbnailUrl because it is the only field that build can leave out. A retry could not
    // cure a complaint about another one.
    const SchemaGap gap{SchemaGap::Phrases::DoesNotExist, {u"thumbnailUrl"_s}};
    // The switch does not belong to one object: the lambda uses it without capturing this. Its
    // value therefore counts for later store and coaching calls from other StudyApi objects too.
    const QJsonObject data = co_await rememberedRetry(s_thumbnailsOn, gap, sending(build));
    co_return Store::fromJson(read::rootObject(data, u"Quorvel_tutorStore"));
}

// The coupon is optional and goes out as null when absent. The reply carries couponReason beside
// the amounts, so a remark about the coupon arrives as data within the quote.
QCoro::Task<PurchaseQuote> StudyApi::purchaseQuote(QString courseId, std::optional<QString> coupon)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"courseId"_s, courseId}, {u"coupon"_s, orNull(coupon)}};
    const QJsonObject data = co_await m_graphql.query(
        u"query ($courseId: String!, $coupon: String) {"
        u" Quorvel_tutorPurchaseQuote(courseId: $courseId, couponCode: $coupon) {"
        u" courseId courseTitle price tax discount amount couponCode couponReason alreadyEnrolled"
        u" } }"_s,
        variables);
    co_return PurchaseQuote::fromJson(read::rootObject(data, u"Quorvel_tutorPurchaseQuote"));
}

// nullopt means there are no terms to show, and startPurchase can still be called without an
// acceptance.
QCoro::Task<std::optional<CheckoutTerms>> StudyApi::checkoutTerms()
{
    const auto keep = shared_from_this();
    const SchemaGap gap{SchemaGap::Phrases::NotInSchema};
    const Request request{u"{ Quorvel_tutorCheckoutTerms {"
                          u" coachingName guardianCode minor guardianName guardianPhone promotionAllowed"
                          u" terms { consentId kind revision title body required }"
                          u" promotion { consentId kind revision title body required }"
                          u" communication { consentId kind revision title body required }"
                          u" } }"_s,
        QJsonObject()};
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    if (!data)
        co_return std::nullopt;
    co_return CheckoutTerms::fromJson(read::rootObject(*data, u"Quorvel_tutorCheckoutTerms"));
}

QCoro::Task<Purchase> StudyApi::startPurchase(
    QString courseId, std::optional<QString> couponCode, std::optional<jsonText::Object> acceptance)
{
    const auto keep = shared_from_this();
    // This document leaves out PurchaseAcceptanceInput altogether. Passing null to the longer one
    // would not do the same, because GraphQL checks every type a document names, and a backend
    // without that type would refuse it.
    if (!acceptance) {
        const QJsonObject variables{{u"courseId"_s, courseId}, {u"coupon"_s, orNull(couponCode)}};
        const QJsonObject data = co_await m_graphql.query(
            u"mutation ($courseId: String!, $coupon: String) {"
            u" Quorvel_tutorStartPurchase(courseId: $courseId, couponCode: $coupon) "_s
                + kPurchaseSelection + u" }"_s,
            variables);
        co_return Purchase::fromJson(read::rootObject(data, u"Quorvel_tutorStartPurchase"));
    }
    // The acceptance record's keys reach the wire in the order written, so the
    // variables are written in order too.
    jsonText::Object variables;
    // QJsonObject sorts its keys and would lose the order. raw puts the acceptance in as text that
    // is already JSON, so it must be complete and valid; adding it as a string would quote it.
    variables.add(u"courseId"_s, courseId)
        .add(u"coupon"_s, orNull(couponCode))
        .raw(u"acceptance"_s, acceptance->text());
    const QJsonObject data = co_await m_graphql.queryOrdered(
        u"mutation ($courseId: String!, $coupon: String, $acceptance: "
        u"PurchaseAcceptanceInput) {"
        u" Quorvel_tutorStartPurchase(courseId: $courseId, couponCode: $coupon, "
        u"acceptance: $acceptance) "_s
            + kPurchaseSelection + u" }"_s,
        variables);
    co_return Purchase::fromJson(read::rootObject(data, u"Quorvel_tutorStartPurchase"));
}

// Takes the orderId from a Purchase and can be called again to follow the status. In this reply
// the same identifier is called id.
QCoro::Task<Order> StudyApi::myOrder(QString orderId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"orderId"_s, orderId}};
    const QJsonObject data = co_await m_graphql.query(
        u"query ($orderId: String!) { Quorvel_tutorMyOrder(orderId: $orderId) { id courseId status problem } }"_s,
        variables);
    co_return Order::fromJson(read::rootObject(data, u"Quorvel_tutorMyOrder"));
}

// Totals, entries and instalments come in one reply, so they describe the same moment. Separate
// queries could straddle a payment and disagree.
QCoro::Task<StudentAccount> StudyApi::myAccount()
{
    const auto keep = shared_from_this();
    const QJsonObject data
        = co_await m_graphql.query(u"{ Quorvel_tutorMyAccount {"
                                   u" fees charges discounts payments refunds writeOffs balance overdue"
                                   u" entries { id kind amount mode courseTitle note date receiptNo isTax }"
                                   u" instalments { id courseTitle label dueDate amount paid status }"
                                   u" } }"_s);
    co_return StudentAccount::fromJson(read::rootObject(data, u"Quorvel_tutorMyAccount"));
}

QCoro::Task<QList<ReceiptLink>> StudyApi::myReceipts()
{
    const auto keep = shared_from_this();
    const QJsonObject data
        = co_await m_graphql.query(u"{ Quorvel_tutorMyReceipts { entryId receiptNo pdfUrl } }"_s);
    // The reply is a list at the root, so it goes through rootList and not rootObject as in
    // myAccount.
    co_return read::strictRecordList<ReceiptLink>(
        QJsonValue(read::rootList(data, u"Quorvel_tutorMyReceipts")), u"Quorvel_tutorMyReceipts");
}

} // namespace qv
