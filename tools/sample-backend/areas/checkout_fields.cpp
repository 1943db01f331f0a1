/*
 * Prices a store course, starts its purchase and tells what became of the order. Starting a
 * purchase runs the same quote again, so the amount is worked out here from the course and coupon
 * and is never taken from the client. It then stores an order, which the order query looks up by
 * id and student. A coupon that does not apply is plain data in a quote but an error in a
 * purchase. All three resolvers share one object, which holds the orders.
 */
#include "areas/checkout_fields.h"

#include "graphql/schema.h"
#include "run/course_catalog.h"
#include "run/world.h"

#include <QHash>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <memory>
#include <variant>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// Rounds to whole rupees without digit grouping: 1500 becomes "₹1500" and 499.6 becomes "₹500". It
// serves messages; amounts in answers stay numbers.
QString checkoutRupees(double amount)
{
    return QStringLiteral("₹") + QString::number(amount, 'f', 0);
}

// Keeps a reference to the world, which must outlive it, and the orders started so far. Quotes and
// order queries are const; starting a purchase is the one call that adds state.
class CheckoutFields
{
public:
    explicit CheckoutFields(World &world) : m_world(world) { }

    // Throws for a course that is not in the store, but not for a bad coupon: then the discount
    // stays 0, `couponCode` is null and `couponReason` says why.
    QJsonObject quote(
        const Caller &caller, const QString &courseId, const std::optional<QString> &coupon) const
    {
        const QJsonObject course = storeCourse(caller, courseId);
        // The free mark wins over any price left in the course record.
        const bool free = course.value(QStringLiteral("free")).toBool();
        const double price = free ? 0 : course.value(QStringLiteral("price")).toDouble();
        double discount = 0;
        QJsonValue applied = QJsonValue::Null;
        QJsonValue reason = QJsonValue::Null;
        // An empty code counts as no coupon, so a cleared input field gives neither a discount nor
        // a reason.
        if (coupon && !coupon->isEmpty()) {
            const std::variant<double, QString> verdict = couponDiscount(caller, *coupon, price);
            if (const double *off = std::get_if<double>(&verdict)) {
                discount = *off;
                // This is the code as the caller typed it. Codes match in any case, so "save10"
                // for a coupon "SAVE10" comes back as "save10".
                applied = *coupon;
            } else {
                reason = std::get<QString>(verdict);
            }
        }
        // Enrolment just sets a flag in the quote; price and discount are the same either way.
        const CourseCatalog catalog(m_world.coaching(caller.coachingCode));
        bool enrolled = false;
        for (const QJsonObject &own : catalog.coursesOf(caller.studentId))
            enrolled = enrolled || own.value(QStringLiteral("id")).toString() == courseId;
        // The amount cannot fall below zero, because couponDiscount() never gives more than the
        // price.
        return QJsonObject{{QStringLiteral("courseId"), courseId},
            {QStringLiteral("courseTitle"), course.value(QStringLiteral("title"))},
            {QStringLiteral("price"), price}, {QStringLiteral("tax"), 0},
            {QStringLiteral("discount"), discount}, {QStringLiteral("amount"), price - discount},
            {QStringLiteral("couponCode"), applied}, {QStringLiteral("couponReason"), reason},
            {QStringLiteral("alreadyEnrolled"), enrolled}};
    }

    // Quotes first and throws on a coupon problem before counting up, so a refused purchase uses
    // no order number and leaves no order behind.
    QJsonObject start(const Caller &caller, const QString &courseId, const std::optional<QString> &coupon)
    {
        const QJsonObject quoted = quote(caller, courseId, coupon);
        if (!quoted.value(QStringLiteral("couponReason")).isNull())
            throw FieldError(quoted.value(QStringLiteral("couponReason")).toString());
        const double amount = quoted.value(QStringLiteral("amount")).toDouble();
        const QString status = amount <= 0 ? QStringLiteral("PAID") : QStringLiteral("CREATED");
        const QString orderId = QStringLiteral("order-%1").arg(++m_orders);
        // The stored status can differ from the one returned below. A priced "course-neet-biology"
        // purchase answers CREATED, and its order then reads FAILED. PAID is tested first, so the
        // same course with nothing to pay is still paid.
        m_orderStatus.insert(orderId,
            {caller.studentId, courseId,
                status == QStringLiteral("PAID")                        ? status
                    : courseId == QStringLiteral("course-neet-biology") ? QStringLiteral("FAILED")
                                                                        : QStringLiteral("CREATED")});
        const QJsonObject student = m_world.student(caller);
        const QJsonObject coaching = m_world.coaching(caller.coachingCode);
        // Paise are rounded, not cut: 19.99 * 100 is 1998.9999999999998 in a double, which a plain
        // cast would turn into 1998. The Razorpay order id is null when nothing has to be paid.
        return QJsonObject{{QStringLiteral("orderId"), orderId}, {QStringLiteral("status"), status},
            {QStringLiteral("razorpayOrderId"),
                amount > 0 ? QJsonValue(QStringLiteral("rzp_") + orderId) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("keyId"), QJsonValue::Null},
            {QStringLiteral("amountPaise"), qint64(std::llround(amount * 100))},
            {QStringLiteral("currency"), QStringLiteral("INR")}, {QStringLiteral("amount"), amount},
            {QStringLiteral("courseTitle"), quoted.value(QStringLiteral("courseTitle"))},
            {QStringLiteral("studentName"), student.value(QStringLiteral("displayName"))},
            {QStringLiteral("studentPhone"), student.value(QStringLiteral("phone"))},
            {QStringLiteral("coachingName"), coaching.value(QStringLiteral("name"))}};
    }

    // An order of another student gives the same NOT_FOUND as an unknown id, so the answer does
    // not reveal that it exists.
    QJsonObject order(const Caller &caller, const QString &orderId) const
    {
        const auto found = m_orderStatus.constFind(orderId);
        if (found == m_orderStatus.cend() || found->studentId != caller.studentId)
            throw FieldError(QStringLiteral("Order does not exist"), QStringLiteral("NOT_FOUND"));
        return QJsonObject{{QStringLiteral("id"), orderId}, {QStringLiteral("courseId"), found->courseId},
            {QStringLiteral("status"), found->status},
            {QStringLiteral("problem"),
                found->status == QStringLiteral("FAILED")
                    ? QJsonValue(QStringLiteral("The bank declined the payment."))
                    : QJsonValue(QJsonValue::Null)}};
    }

private:
    // Written once when the purchase starts; nothing in this class changes it later.
    struct OrderState
    {
        QString studentId;
        QString courseId;
        QString status;
    };

    // Looks in the coaching's store list, not in the course catalog. A coaching without a store
    // gives an empty list and so ends in the error.
    QJsonObject storeCourse(const Caller &caller, const QString &courseId) const
    {
        const QJsonObject coaching = m_world.coaching(caller.coachingCode);
        const QJsonArray courses
            = coaching.value(QStringLiteral("store")).toObject().value(QStringLiteral("courses")).toArray();
        for (const QJsonValue &course : courses) {
            if (course.toObject().value(QStringLiteral("id")).toString() == courseId)
                return course.toObject();
        }
        throw FieldError(QStringLiteral("Course is not on sale"), QStringLiteral("NOT_FOUND"));
    }

    // The discount of a coupon of the coaching, or why it does not apply.
    std::variant<double, QString> couponDiscount(
        const Caller &caller, const QString &code, double price) const
    {
        const QJsonArray coupons
            = m_world.coaching(caller.coachingCode).value(QStringLiteral("coupons")).toArray();
        for (const QJsonValue &entry : coupons) {
            const QJsonObject coupon = entry.toObject();
            // The first entry with the code decides; a later entry with the same code is never
            // reached.
            if (coupon.value(QStringLiteral("code")).toString().compare(code, Qt::CaseInsensitive) != 0)
                continue;
            const double minAmount = coupon.value(QStringLiteral("minAmount")).toDouble();
            // A price equal to the minimum passes, and a coupon without `minAmount` has a minimum
            // of 0.
            if (price < minAmount)
                return QStringLiteral("This coupon needs an order of at least %1.")
                    .arg(checkoutRupees(minAmount));
            const double value = coupon.value(QStringLiteral("value")).toDouble();
            // A percentage is rounded to a whole rupee: 15 percent of 999 is 149.85, so 150 off.
            // Any other type is taken as a fixed amount.
            double off = coupon.value(QStringLiteral("type")).toString() == QStringLiteral("PERCENT")
                ? std::round(price * value / 100)
                : value;
            // A null limit means no limit. Read as a number it would be 0 and wipe out the
            // discount. With a limit of 100, the 150 above becomes 100.
            if (coupon.contains(QStringLiteral("maxDiscount"))
                && !coupon.value(QStringLiteral("maxDiscount")).isNull())
                off = std::min(off, coupon.value(QStringLiteral("maxDiscount")).toDouble());
            // A fixed 500 off a price of 300 gives 300, so the amount is 0 and start() marks the
            // order PAID.
            return std::min(off, price);
        }
        return QStringLiteral("This coupon code is not valid.");
    }

    World &m_world;
    int m_orders = 0;
    QHash<QString, OrderState> m_orderStatus;
};

} // namespace

// The resolvers share ownership of one CheckoutFields, which lives as long as the schema keeps
// them. Separate objects would not work: the order query could not find what the purchase stored.
void addCheckoutFields(Schema &schema, World &world)
{
    schema.addType(QStringLiteral("PurchaseQuote"),
        QStringLiteral(
            "courseId: String!, courseTitle: String, price: Float!, tax: Float!, discount: Float!, "
            "amount: Float!, couponCode: String, couponReason: String, alreadyEnrolled: Boolean!"));
    schema.addType(QStringLiteral("Purchase"),
        QStringLiteral("orderId: String!, status: String!, razorpayOrderId: String, keyId: String, "
                       "amountPaise: Int!, currency: String!, amount: Float!, courseTitle: String, "
                       "studentName: String, studentPhone: String, coachingName: String"));
    schema.addType(QStringLiteral("Order"),
        QStringLiteral("id: String!, courseId: String, status: String!, problem: String"));
    schema.addInputType(QStringLiteral("PurchaseAcceptanceInput"),
        QStringLiteral("termsRevision: Int, acceptTerms: Boolean, promotionRevision: Int, "
                       "allowPromotion: Boolean, communicationRevision: Int, allowCommunication: Boolean, "
                       "minor: Boolean, guardianName: String, guardianPhone: String, guardianCode: String, "
                       "userAgent: String, appVersion: String, deviceId: String"));

    auto fields = std::make_shared<CheckoutFields>(world);
    schema.addQuery(QStringLiteral("Quorvel_tutorPurchaseQuote(courseId: String!, couponCode: String): "
                                   "PurchaseQuote!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->quote(call.signedIn(), call.requiredText(QStringLiteral("courseId")),
                call.text(QStringLiteral("couponCode")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorStartPurchase(courseId: String!, couponCode: String, "
                                      "acceptance: PurchaseAcceptanceInput): Purchase!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->start(call.signedIn(), call.requiredText(QStringLiteral("courseId")),
                call.text(QStringLiteral("couponCode")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyOrder(orderId: String!): Order!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue {
            return fields->order(call.signedIn(), call.requiredText(QStringLiteral("orderId")));
        });
}

} // namespace qv::sample
