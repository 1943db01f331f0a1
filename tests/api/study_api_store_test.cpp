/*
 * Runs the store, checkout, purchase and billing calls of the api against a scripted server. Tests
 * queue answers, await the call, then compare the decoded model and, in many cases, the GraphQL
 * text and variables that were sent. Queued answers are used up in order, so the enqueue calls
 * have to follow the order of the api calls, and the index given to sentDocument and sentVariables
 * counts the requests of that test from zero. An answer that cannot be decoded is expected as
 * ModelReadException, an error reported by the server as GraphqlException.
 */
#include "study_api_fixture.h"

using namespace qv;

namespace {

// Shared end of both purchase documents below. They are compared as exact text, so the order of
// the fields and the single spaces count; the space before the brace comes from the text it is
// appended to.
const QString kPurchaseSelection = QStringLiteral(
    "{ orderId status razorpayOrderId keyId amountPaise currency amount courseTitle studentName studentPhone "
    "coachingName }");

// Builds an order answer in which only the status varies. The two amounts agree: 49950 paise are
// 499.5 rupees. The currency is left out so that the decoder has to supply its default.
QJsonObject purchase(const QString &status)
{
    return QJsonObject{{QStringLiteral("orderId"), QStringLiteral("o1")}, {QStringLiteral("status"), status},
        {QStringLiteral("razorpayOrderId"), QStringLiteral("rp_1")},
        {QStringLiteral("keyId"), QStringLiteral("rk_1")}, {QStringLiteral("amountPaise"), 49950},
        {QStringLiteral("amount"), 499.5}};
}

} // namespace

TEST_F(StudyApiTest, StoreReadsCoursesAndDiscounts)
{
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorStore"), fixture("store.json")));
    const Store store = qvtest::awaitTask(api->store(QStringLiteral("ACME")));

    EXPECT_EQ(store.code, QStringLiteral("ACME"));
    EXPECT_EQ(store.coachingName, QStringLiteral("Acme Classes"));
    EXPECT_TRUE(store.canPay);
    // The number and the null among the courses are skipped.
    ASSERT_EQ(store.courses.size(), 6);
    // Rows stand in the order of the decoded list, because the loop pairs them by index. A
    // percentage is a whole number: 333 against a list price of 1000 would be 66.7 percent off,
    // which rounds to 67. Where there is no reduction the result is nullopt, not 0.
    const struct
    {
        const char *id;
        double price;
        std::optional<int> percentOff;
    } cases[] = {
        {"c1", 800, 20}, {"c2", 333, 67}, {"c3", 1000, std::nullopt}, // list price equal to the price
        {"c4", 499.5, std::nullopt}, // no list price; price sent as text
        {"c5", 0, std::nullopt}, // price true reads 0; list price 0
        {"c6", 200, std::nullopt}, // an unreadable list price reads 0
    };
    // The size assertion above keeps this index within the six rows of the table.
    for (qsizetype i = 0; i < store.courses.size(); ++i) {
        SCOPED_TRACE(cases[i].id);
        const StoreCourse &course = store.courses[i];
        EXPECT_EQ(course.id, QLatin1String(cases[i].id));
        EXPECT_DOUBLE_EQ(course.price, cases[i].price);
        EXPECT_EQ(course.percentOff(), cases[i].percentOff);
    }
    const StoreCourse &physics = store.courses[0];
    EXPECT_EQ(physics.accessDays, 365);
    EXPECT_EQ(physics.thumbnailUrl, QStringLiteral("https://cdn.example/p.jpg"));
    EXPECT_EQ(store.courses[1].thumbnailUrl, std::nullopt);
    EXPECT_EQ(store.courses[1].subject, QStringLiteral("Maths"));
    // An access period without a value stays nullopt, so it can be told from a period of 0 days. A
    // title without one becomes empty text instead.
    EXPECT_EQ(store.courses[2].accessDays, std::nullopt);
    EXPECT_EQ(store.courses[2].title, QString());
    EXPECT_TRUE(store.courses[4].free);
    EXPECT_EQ(store.courses[5].mrp, 0.0);
}

TEST_F(StudyApiTest, StoreToleratesOddCourseLists)
{
    // A course list of the wrong type counts as an empty list, so the rest of the store stays
    // readable.
    for (const QJsonValue &courses :
        {QJsonValue(QJsonValue::Null), QJsonValue(QJsonObject()), QJsonValue(5)}) {
        QJsonObject json{{QStringLiteral("code"), QStringLiteral("A")}, {QStringLiteral("courses"), courses}};
        EXPECT_TRUE(Store::fromJson(json).courses.isEmpty());
    }
    // The code is required, unlike the course list: a store that has only a name is rejected.
    EXPECT_THROW(Store::fromJson(QJsonObject{{QStringLiteral("coachingName"), QStringLiteral("x")}}),
        ModelReadException);
    // Text is not accepted for the days, although a price sent as text is read as a number.
    EXPECT_THROW(StoreCourse::fromJson(QJsonObject{{QStringLiteral("id"), QStringLiteral("c")},
                     {QStringLiteral("accessDays"), QStringLiteral("30")}}),
        ModelReadException);
}

TEST_F(StudyApiTest, StorePassesBusinessErrorsThrough)
{
    server.enqueue(Answer::businessError(
        QStringLiteral("Coaching does not exist"), QStringLiteral("Quorvel_tutorStore")));
    EXPECT_EQ(failureOf<GraphqlException>(api->store(QStringLiteral("NOPE"))).message(),
        QStringLiteral("Coaching does not exist"));
    // One request shows that the failed call was not repeated with another document.
    EXPECT_EQ(server.requests().size(), 1);
    // The flag is read through the class and not through this api object. A business error has to
    // leave it on, because it says nothing about thumbnails.
    EXPECT_TRUE(StudyApi::thumbnailsOn());
}

TEST_F(StudyApiTest, PurchaseQuoteSendsTheCouponOrNull)
{
    const QString root = QStringLiteral("Quorvel_tutorPurchaseQuote");
    // All three answers are queued up front, one for each call below. The amounts add up as 1000 -
    // 200 + 180 = 980, and the tax is sent as text to show that it is still read as a number.
    server.enqueue(rootAnswer(root,
        QJsonObject{{QStringLiteral("courseId"), QStringLiteral("c1")}, {QStringLiteral("price"), 1000},
            {QStringLiteral("tax"), QStringLiteral("180")}, {QStringLiteral("discount"), 200},
            {QStringLiteral("amount"), 980}, {QStringLiteral("couponCode"), QStringLiteral("SAVE20")},
            {QStringLiteral("alreadyEnrolled"), true}}));
    // No amounts at all: the quote is still valid and its price reads 0.
    server.enqueue(rootAnswer(root,
        QJsonObject{{QStringLiteral("courseId"), QStringLiteral("c1")},
            {QStringLiteral("couponReason"), QStringLiteral("Expired")}}));
    server.enqueue(rootAnswer(root, QJsonObject{{QStringLiteral("courseTitle"), QStringLiteral("no id")}}));

    const PurchaseQuote quote
        = qvtest::awaitTask(api->purchaseQuote(QStringLiteral("c1"), QStringLiteral("SAVE20")));
    EXPECT_EQ(sentDocument(0),
        QStringLiteral(
            "query ($courseId: String!, $coupon: String) {"
            " Quorvel_tutorPurchaseQuote(courseId: $courseId, couponCode: $coupon) {"
            " courseId courseTitle price tax discount amount couponCode couponReason alreadyEnrolled } }"));
    // The variable is named coupon, while the argument it feeds and the answer field are both
    // couponCode.
    EXPECT_EQ(sentVariables(0),
        (QJsonObject{{QStringLiteral("courseId"), QStringLiteral("c1")},
            {QStringLiteral("coupon"), QStringLiteral("SAVE20")}}));
    EXPECT_DOUBLE_EQ(quote.tax, 180);
    EXPECT_DOUBLE_EQ(quote.amount, 980);
    EXPECT_EQ(quote.couponCode, QStringLiteral("SAVE20"));
    EXPECT_TRUE(quote.alreadyEnrolled);

    const PurchaseQuote plain = qvtest::awaitTask(api->purchaseQuote(QStringLiteral("c1"), std::nullopt));
    // Without a coupon the key is still sent, holding null, rather than being left out of the
    // variables.
    EXPECT_TRUE(sentVariables(1).value(QStringLiteral("coupon")).isNull());
    EXPECT_TRUE(sentVariables(1).contains(QStringLiteral("coupon")));
    EXPECT_EQ(plain.couponReason, QStringLiteral("Expired"));
    EXPECT_DOUBLE_EQ(plain.price, 0);

    // Takes the third answer, which has a title but no courseId, and a quote cannot be read
    // without that id.
    failureOf<ModelReadException>(api->purchaseQuote(QStringLiteral("c1"), std::nullopt));
}

TEST_F(StudyApiTest, CheckoutTerms)
{
    const QString root = QStringLiteral("Quorvel_tutorCheckoutTerms");
    // Has no revision, which is why 1 is expected further down.
    const QJsonObject policy{{QStringLiteral("consentId"), QStringLiteral("t1")},
        {QStringLiteral("kind"), QStringLiteral("TERMS")}, {QStringLiteral("title"), QStringLiteral("Terms")},
        {QStringLiteral("body"), QStringLiteral("…")}, {QStringLiteral("required"), true}};
    // Covers the ways in which a value can be unusable: promotion is text instead of an object,
    // promotionAllowed is null, and minor and communication are missing.
    server.enqueue(rootAnswer(root,
        QJsonObject{{QStringLiteral("coachingName"), QStringLiteral("Acme")},
            {QStringLiteral("terms"), policy}, {QStringLiteral("promotion"), QStringLiteral("x")},
            {QStringLiteral("guardianCode"), true}, {QStringLiteral("promotionAllowed"), QJsonValue::Null}}));
    const auto terms = qvtest::awaitTask(api->checkoutTerms());
    ASSERT_TRUE(terms);
    EXPECT_EQ(sentDocument(0),
        QStringLiteral("{ Quorvel_tutorCheckoutTerms {"
                       " coachingName guardianCode minor guardianName guardianPhone promotionAllowed"
                       " terms { consentId kind revision title body required }"
                       " promotion { consentId kind revision title body required }"
                       " communication { consentId kind revision title body required } } }"));
    ASSERT_TRUE(terms->terms);
    EXPECT_EQ(terms->terms->revision, 1);
    EXPECT_TRUE(terms->terms->required);
    // A policy of the wrong type and a missing one both read as nullopt, without failing the
    // answer as a whole.
    EXPECT_EQ(terms->promotion, std::nullopt);
    EXPECT_EQ(terms->communication, std::nullopt);
    // These flags have three states: nullopt means that the server gave no answer, which is not
    // the same as false.
    EXPECT_EQ(terms->minor, std::nullopt);
    EXPECT_EQ(terms->promotionAllowed, std::nullopt);
    EXPECT_TRUE(terms->guardianCode);

    // Two wordings for a backend that does not know the field. Both have to give nullopt instead
    // of an exception.
    const char *absent[] = {
        "The field `Quorvel_tutorCheckoutTerms` does not exist on the type `Query`.",
        "Cannot query: Quorvel_tutorCheckoutTerms is not defined",
    };
    for (const char *message : absent) {
        server.enqueue(Answer::graphqlError(QString::fromUtf8(message)));
        EXPECT_EQ(qvtest::awaitTask(api->checkoutTerms()), std::nullopt) << message;
    }
    // This error names the same field but comes from a backend that knows it, so it must reach the
    // caller and not turn into nullopt.
    server.enqueue(Answer::businessError(QStringLiteral("Coaching does not exist"), root));
    failureOf<GraphqlException>(api->checkoutTerms());
    // A null answer is not taken for a missing field either; it fails as unreadable.
    server.enqueue(rootAnswer(root, QJsonValue::Null));
    failureOf<ModelReadException>(api->checkoutTerms());
    // One decoded answer, two unknown fields, one business error and one null make five. So no
    // call was repeated, and an unknown field did not stop later calls from asking the server
    // again.
    EXPECT_EQ(server.requests().size(), 5);
}

// The acceptance variable appears in the document only when a record is passed. GraphQL checks the
// declared types, so a schema without PurchaseAcceptanceInput would refuse a document that names
// it, even with a null value.
TEST_F(StudyApiTest, StartPurchaseDeclaresAcceptanceOnlyWhenGiven)
{
    const QString root = QStringLiteral("Quorvel_tutorStartPurchase");
    server.enqueue(rootAnswer(root, purchase(QStringLiteral("CREATED"))));
    server.enqueue(rootAnswer(root,
        QJsonObject{{QStringLiteral("orderId"), QStringLiteral("o2")},
            {QStringLiteral("status"), QStringLiteral("PAID")}}));

    const Purchase started = qvtest::awaitTask(api->startPurchase(QStringLiteral("c1")));
    EXPECT_EQ(sentDocument(0),
        QStringLiteral("mutation ($courseId: String!, $coupon: String) {"
                       " Quorvel_tutorStartPurchase(courseId: $courseId, couponCode: $coupon) ")
            + kPurchaseSelection + QStringLiteral(" }"));
    EXPECT_EQ(sentVariables(0),
        (QJsonObject{{QStringLiteral("courseId"), QStringLiteral("c1")},
            {QStringLiteral("coupon"), QJsonValue::Null}}));
    EXPECT_EQ(started.orderId, QStringLiteral("o1"));
    EXPECT_EQ(started.razorpayOrderId, QStringLiteral("rp_1"));
    EXPECT_EQ(started.amountPaise, 49950);
    // The answer holds no currency, so this is the default.
    EXPECT_EQ(started.currency, QStringLiteral("INR"));
    EXPECT_FALSE(started.paid());

    // Keys out of alphabetical order: the record reaches the wire as written.
    qv::jsonText::Object acceptance;
    acceptance.add(QStringLiteral("termsRevision"), 3).add(QStringLiteral("acceptTerms"), true);
    const Purchase free
        = qvtest::awaitTask(api->startPurchase(QStringLiteral("c2"), QStringLiteral("WELCOME"), acceptance));
    EXPECT_EQ(sentDocument(1),
        QStringLiteral(
            "mutation ($courseId: String!, $coupon: String, $acceptance: PurchaseAcceptanceInput) {"
            " Quorvel_tutorStartPurchase(courseId: $courseId, couponCode: $coupon, acceptance: $acceptance) ")
            + kPurchaseSelection + QStringLiteral(" }"));
    // Compares the raw body, because QJsonObject sorts its keys: once parsed, acceptance would
    // come before courseId and the written order could no longer be seen. The body is printed if
    // the text is not found.
    EXPECT_TRUE(server.requests().at(1).body.contains(
        R"("variables":{"courseId":"c2","coupon":"WELCOME","acceptance":{"termsRevision":3,"acceptTerms":true}})"))
        << server.requests().at(1).body.toStdString();
    EXPECT_EQ(sentVariables(1).value(QStringLiteral("coupon")), QStringLiteral("WELCOME"));
    // This answer has no payment details at all, only an order id and a status, and is still read
    // as a paid purchase.
    EXPECT_TRUE(free.paid());
    EXPECT_EQ(free.status, QStringLiteral("PAID"));
}

TEST_F(StudyApiTest, MyOrderDefaultsToCreated)
{
    // The first answer lacks a status and the second lacks an id; only the status has a default.
    server.enqueue(rootAnswer(
        QStringLiteral("Quorvel_tutorMyOrder"), QJsonObject{{QStringLiteral("id"), QStringLiteral("o1")}}));
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyOrder"),
        QJsonObject{{QStringLiteral("status"), QStringLiteral("PAID")}}));
    EXPECT_EQ(qvtest::awaitTask(api->myOrder(QStringLiteral("o1"))).status, QStringLiteral("CREATED"));
    EXPECT_EQ(sentDocument(0),
        QStringLiteral("query ($orderId: String!) { Quorvel_tutorMyOrder(orderId: $orderId) { id courseId "
                       "status problem } }"));
    EXPECT_EQ(sentVariables(0), (QJsonObject{{QStringLiteral("orderId"), QStringLiteral("o1")}}));
    // Without its id the order fails.
    failureOf<ModelReadException>(api->myOrder(QStringLiteral("o1")));
}

TEST_F(StudyApiTest, MyAccountTotalsAndNextDue)
{
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyAccount"), fixture("account.json")));
    const StudentAccount account = qvtest::awaitTask(api->myAccount());
    EXPECT_EQ(sentDocument(0),
        QStringLiteral(
            "{ Quorvel_tutorMyAccount { fees charges discounts payments refunds writeOffs balance overdue"
            " entries { id kind amount mode courseTitle note date receiptNo isTax }"
            " instalments { id courseTitle label dueDate amount paid status } } }"));

    // The query has no fields with these three names, so the model forms them from the amounts it
    // asks for. The balance is more than their difference: 10500 - 5000 - 1500 would be 4000, not
    // 3500.
    EXPECT_DOUBLE_EQ(account.totalCharged, 10500);
    EXPECT_DOUBLE_EQ(account.totalPaid, 5000);
    EXPECT_DOUBLE_EQ(account.totalWaived, 1500);
    EXPECT_DOUBLE_EQ(account.balance, 3500);
    EXPECT_DOUBLE_EQ(account.overdue, 0);
    ASSERT_EQ(account.entries.size(), 2);
    EXPECT_EQ(account.entries[0].mode, QStringLiteral("UPI"));
    EXPECT_EQ(account.entries[0].receiptNo, QStringLiteral("R-1"));
    EXPECT_EQ(account.entries[1].kind, QStringLiteral("FEE"));
    EXPECT_DOUBLE_EQ(account.entries[1].amount, 500);
    ASSERT_EQ(account.instalments.size(), 3);
    ASSERT_TRUE(account.nextDue());
    EXPECT_EQ(account.nextDue()->dueDate, QStringLiteral("2024-05-01"));
    // An instalment with 1000 already paid towards it can still be the next one due.
    EXPECT_DOUBLE_EQ(account.nextDue()->paid, 1000);

    // Passing nullptr leaves the status out, which is different from sending an empty one.
    const auto instalment = [](const char *status) {
        QJsonObject json{{QStringLiteral("id"), QStringLiteral("i")}};
        if (status)
            json.insert(QStringLiteral("status"), QLatin1String(status));
        return QJsonValue(json);
    };
    const QJsonObject allPaid{
        {QStringLiteral("instalments"), QJsonArray{instalment("PAID"), instalment("PAID")}}};
    EXPECT_EQ(StudentAccount::fromJson(allPaid).nextDue(), std::nullopt);
    // An account without any lists is readable and has nothing due.
    EXPECT_EQ(StudentAccount::fromJson({}).nextDue(), std::nullopt);
    const QJsonObject noStatus{
        {QStringLiteral("instalments"), QJsonArray{instalment("PAID"), instalment(nullptr)}}};
    // The first instalment is passed over as PAID. The second has no status, reads as DUE and is
    // therefore chosen.
    ASSERT_TRUE(StudentAccount::fromJson(noStatus).nextDue());
    EXPECT_EQ(StudentAccount::fromJson(noStatus).nextDue()->status, QStringLiteral("DUE"));
    // "paid" in another case is not paid.
    const QJsonObject lower{{QStringLiteral("instalments"), QJsonArray{instalment("paid")}}};
    EXPECT_TRUE(StudentAccount::fromJson(lower).nextDue());
}

TEST_F(StudyApiTest, MyReceiptsNeedsAListOfObjects)
{
    const QString root = QStringLiteral("Quorvel_tutorMyReceipts");
    const QJsonObject receipt{{QStringLiteral("entryId"), QStringLiteral("e1")},
        {QStringLiteral("receiptNo"), QStringLiteral("R-1")},
        {QStringLiteral("pdfUrl"), QStringLiteral("/r/1.pdf")}};
    // One good answer, then three bad ones: null instead of a list, a number after a valid
    // receipt, and a receipt with nothing but its entryId.
    server.enqueue(rootAnswer(root, QJsonArray{receipt}));
    server.enqueue(rootAnswer(root, QJsonValue::Null));
    server.enqueue(rootAnswer(root, QJsonArray{receipt, 5}));
    server.enqueue(
        rootAnswer(root, QJsonArray{QJsonObject{{QStringLiteral("entryId"), QStringLiteral("e2")}}}));

    const QList<ReceiptLink> links = qvtest::awaitTask(api->myReceipts());
    EXPECT_EQ(sentDocument(0), QStringLiteral("{ Quorvel_tutorMyReceipts { entryId receiptNo pdfUrl } }"));
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0].entryId, QStringLiteral("e1"));
    // The path is kept as sent; no host is put in front of it.
    EXPECT_EQ(links[0].pdfUrl, QStringLiteral("/r/1.pdf"));
    // Each round uses up one bad answer. A single bad element fails the whole list, whereas the
    // store skips bad courses.
    for (int i = 0; i < 3; ++i)
        failureOf<ModelReadException>(api->myReceipts());
}
