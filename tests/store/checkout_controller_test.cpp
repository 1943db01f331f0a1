/*
 * Takes a CheckoutController from its first quote to the end of a payment, with backend answers
 * set per root field and the other collaborators replaced by recorders. open() hands over the
 * callbacks, names the course and waits for the first quote and terms, so answers meant for that
 * first load are set before it. Later steps change an answer, act on the controller and call
 * settled() before they check. What was sent is read back with sent(), and how often a field was
 * asked with `asked`.
 */
#include "data/query.h"
#include "features/store/checkout_controller.h"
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
using namespace std::chrono_literals;

namespace {

// The amounts are in rupees and are passed on as given; nothing is worked out here. A default-made
// QJsonValue is null, so `{}` for a coupon argument means the same as leaving it out.
QJsonObject checkoutQuoteJson(double price, double amount, QJsonValue couponCode = QJsonValue::Null,
    QJsonValue couponReason = QJsonValue::Null, double discount = 0, double tax = 0)
{
    return QJsonObject{{u"courseId"_s, u"c1"_s}, {u"price"_s, price}, {u"tax"_s, tax},
        {u"discount"_s, discount}, {u"amount"_s, amount}, {u"couponCode"_s, couponCode},
        {u"couponReason"_s, couponReason}, {u"alreadyEnrolled"_s, false}};
}

// The title doubles as the consent id, so policies with different titles have different ids.
QJsonObject checkoutPolicyJson(const QString &title, bool required)
{
    return QJsonObject{{u"consentId"_s, title}, {u"kind"_s, u"TERMS"_s}, {u"revision"_s, 2},
        {u"title"_s, title}, {u"body"_s, u"Be kind."_s}, {u"required"_s, required}};
}

// 75000 paise are the ₹750 of the fixture's default quote.
QJsonObject checkoutPurchaseJson(const QString &status)
{
    return QJsonObject{{u"orderId"_s, u"order-1"_s}, {u"status"_s, status}, {u"amountPaise"_s, 75000}};
}

// Reports the payment as pending with no message, which leaves the controller to find the result
// by asking for the order.
class GatewayThatTakesThePayment : public CheckoutGateway
{
public:
    QCoro::Task<CheckoutOutcome> pay(Purchase) override
    {
        co_return CheckoutOutcome{.kind = CheckoutOutcome::Kind::Pending, .message = std::nullopt};
    }
};

// The checkout of course "c1" over a loopback backend: a paid course of ₹750
// whose coaching has no terms unless a test says so.
class CheckoutControllerTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    CheckoutControllerTest()
    {
        answer(u"Quorvel_tutorPurchaseQuote"_s, checkoutQuoteJson(750, 750));
        answer(u"Quorvel_tutorCheckoutTerms"_s, QJsonObject{});
        answer(u"Quorvel_tutorStartPurchase"_s, checkoutPurchaseJson(u"CREATED"_s));
    }
    ~CheckoutControllerTest() override
    {
        // Keeps replies from arriving while the members are being destroyed.
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }
    // Without a gateway, paying ends in the message about the phone app. Answers and a pending
    // coupon must be set before this call, since the first quote is sent within it.
    void open(std::shared_ptr<CheckoutGateway> gateway = {})
    {
        checkout.use({.api = [this] { return api; },
            .terms = [this] { return terms; },
            .acceptance = [this](CheckoutChoice choice) -> QCoro::Task<jsonText::Object> {
                // Keeps the full choice, but returns a record with a single key. The sent
                // `acceptance` can then be compared with a one-key object.
                choices.append(choice);
                jsonText::Object record;
                record.add(u"acceptTerms"_s, choice.acceptTerms);
                co_return record;
            },
            .gateway = std::move(gateway),
            .wait = [this](std::chrono::milliseconds pause) -> QCoro::Task<> {
                // Returns at once, so the pauses between order checks are recorded without being
                // slept through.
                waits.append(pause);
                co_return;
            },
            .takePendingCoupon = [this] { return std::exchange(pendingCoupon, std::nullopt); },
            .couponsChanged = [this] { ++couponsChanged; },
            .consentsChanged = [this] { ++consentsChanged; },
            .showMessage = [this](const QString &text) { messages.append(text); }});
        // The callbacks are in place before the course is named, so what is loaded for it goes
        // through them.
        checkout.setCourseId(u"c1"_s);
        settled();
    }
    // Waits until nothing is going on. The quote and the terms load separately, so both are
    // checked, and the stage is back at Quote only when a payment has ended. A failed assertion
    // leaves this helper, not the calling test.
    void settled()
    {
        ASSERT_TRUE(qvtest::eventually([this] {
            return !checkout.loading() && !terms->loading()
                && checkout.stage() == CheckoutController::Stage::Quote
                && network.findChildren<QNetworkReply *>().isEmpty();
        }));
    }
    // `index` counts quote requests in the order sent, with 0 being the one from open(). A coupon
    // sent as null reads as Null and a missing one as Undefined, so the two cannot be confused.
    QJsonValue sentCoupon(qsizetype index) const
    {
        return sent(u"Quorvel_tutorPurchaseQuote"_s)
            .value(index)
            .json()
            .value(u"variables"_s)
            .toObject()
            .value(u"coupon"_s);
    }

    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    // The controller gets this same query, so a refresh() called by a test is also seen by the
    // checkout.
    std::shared_ptr<CheckoutController::TermsQuery> terms
        = std::make_shared<CheckoutController::TermsQuery>([this] { return api->checkoutTerms(); });
    // Comes after the network, the api and the terms, and so is destroyed before them.
    CheckoutController checkout;
    // Emptied when the controller takes it, so a second take finds nothing.
    std::optional<QString> pendingCoupon;
    QList<CheckoutChoice> choices;
    QList<std::chrono::milliseconds> waits;
    QStringList messages;
    int couponsChanged = 0;
    int consentsChanged = 0;
};

} // namespace

TEST_F(CheckoutControllerTest, ShowsTheQuoteAsTheBackendGaveIt)
{
    answer(u"Quorvel_tutorPurchaseQuote"_s, checkoutQuoteJson(1000, 1080, u"SAVE10"_s, {}, 100, 180));
    open();
    EXPECT_EQ(checkout.priceText(), u"₹1,000"_s);
    EXPECT_EQ(checkout.taxText(), u"₹180"_s);
    EXPECT_EQ(checkout.couponLabel(), u"Coupon SAVE10"_s);
    // The sign is the Unicode minus U+2212, not a hyphen, so a comparison with "-" would fail.
    EXPECT_EQ(checkout.discountText(), u"\u2212₹100"_s);
    // Not a sum of the lines.
    EXPECT_EQ(checkout.totalText(), u"₹1,080"_s);
    EXPECT_EQ(checkout.payLabel(), u"Pay ₹1,080"_s);
    EXPECT_TRUE(checkout.couponRow());
    EXPECT_TRUE(checkout.secureLine());
    EXPECT_TRUE(checkout.payEnabled());

    // Nothing to pay: the tax and coupon texts become empty, and the coupon row and the secure
    // line go away.
    answer(u"Quorvel_tutorPurchaseQuote"_s, checkoutQuoteJson(0, 0));
    checkout.load();
    settled();
    EXPECT_EQ(checkout.taxText(), u""_s);
    EXPECT_EQ(checkout.couponLabel(), u""_s);
    EXPECT_FALSE(checkout.couponRow());
    EXPECT_FALSE(checkout.secureLine());
    EXPECT_EQ(checkout.payLabel(), u"Join for free"_s);
}

TEST_F(CheckoutControllerTest, SendsTheCouponTrimmedInCapitalsAndABlankFieldAsNone)
{
    pendingCoupon = u"Welcome5"_s;
    open();
    // A code left for this checkout is used as it is, once.
    EXPECT_EQ(sentCoupon(0), QJsonValue(u"Welcome5"_s));
    EXPECT_EQ(checkout.couponField(), u"Welcome5"_s);
    EXPECT_FALSE(pendingCoupon.has_value());

    // Spaces are cut and letters raised, so "  save10 " is sent as SAVE10. What is empty after
    // trimming goes out as null, not as an empty string.
    const QList<std::pair<QString, QJsonValue>> cases{
        {u"  save10 "_s, u"SAVE10"_s}, {u"   "_s, QJsonValue::Null}, {u""_s, QJsonValue::Null}};
    // Request 0 was the one from open(), so the typed codes start at 1, with one request for each
    // apply().
    qsizetype sentBefore = 1;
    for (const auto &[typed, coupon] : cases) {
        SCOPED_TRACE(typed.toStdString());
        checkout.setCouponField(typed);
        checkout.apply();
        settled();
        EXPECT_EQ(sentCoupon(sentBefore++), coupon);
    }
}

TEST_F(CheckoutControllerTest, KeepsOnlyTheAnswerToTheNewestQuoteRequest)
{
    open();
    // Takes over the answering from the per-field answers once open() is done; a request for
    // anything but a quote gets an error.
    server.setHandler([this](const FixtureServer::Request &request) {
        const QString query = request.json().value(u"query"_s).toString();
        if (!query.contains(u"Quorvel_tutorPurchaseQuote"_s))
            return FixtureServer::Answer::graphqlError(u"not asked"_s);
        const QString coupon = request.json().value(u"variables"_s).toObject().value(u"coupon"_s).toString();
        // Typed as "slow", but compared in capitals because that is how the field is sent.
        const bool slow = coupon == u"SLOW"_s;
        // The amounts differ, 700 for SLOW and 500 for FAST, so the total tells which answer was
        // kept.
        FixtureServer::Answer answer = FixtureServer::Answer::data(QJsonObject{
            {u"Quorvel_tutorPurchaseQuote"_s, checkoutQuoteJson(750, slow ? 700 : 500, coupon, {}, 0)}});
        // The older request answers last.
        if (slow)
            answer.delay = 300ms;
        return answer;
    });
    checkout.setCouponField(u"slow"_s);
    checkout.apply();
    checkout.setCouponField(u"fast"_s);
    checkout.apply();
    // The quote and the terms from open() and the two applies make four. Without this wait,
    // settled() could pass before both quotes had gone out.
    ASSERT_TRUE(qvtest::eventually([this] { return server.requests().size() == 4; }));
    settled();
    // The SLOW reply is no longer pending by now, so ₹500 shows that it did not overwrite the
    // newer quote.
    EXPECT_EQ(checkout.totalText(), u"₹500"_s);
    EXPECT_EQ(checkout.quote()->couponCode, u"FAST"_s);
    EXPECT_FALSE(checkout.loading());
}

TEST_F(CheckoutControllerTest, OffersAFriendsReferralCodeInPlaceOfARefusedCoupon)
{
    // A refusal is a quote at full price with a reason and no coupon code.
    answer(
        u"Quorvel_tutorPurchaseQuote"_s, checkoutQuoteJson(750, 750, {}, u"Not a coupon of this coaching"_s));
    // Answers the check of whether the refused code is a friend's referral code; the friend's gift
    // of 100 is what the offer text names.
    answer(u"Quorvel_tutorMyReferralCodeCheck"_s,
        QJsonObject{{u"valid"_s, true}, {u"referrerName"_s, u"Asha"_s},
            {u"friend"_s, QJsonObject{{u"type"_s, u"FLAT"_s}, {u"value"_s, 100}}}});
    answer(u"Quorvel_tutorUseReferralCode"_s,
        QJsonObject{{u"referrerName"_s, u"Asha"_s},
            {u"coupon"_s,
                QJsonObject{{u"id"_s, u"k1"_s}, {u"code"_s, u"ASHA100"_s}, {u"type"_s, u"FLAT"_s},
                    {u"value"_s, 100}}}});
    pendingCoupon = u"ASHA-REF"_s;
    open();
    EXPECT_EQ(checkout.friendText(), u"This is Asha's referral code — get ₹100 off on your first course."_s);
    EXPECT_TRUE(checkout.canUseFriendCode());
    // A refused code blocks paying until it is changed or the friend's code is used.
    EXPECT_FALSE(checkout.payEnabled());

    // Set before the code is used, since exchanging it leads straight to a new quote with the
    // coupon received.
    answer(u"Quorvel_tutorPurchaseQuote"_s, checkoutQuoteJson(750, 650, u"ASHA100"_s, {}, 100));
    checkout.useFriendCode();
    // The exchange and the quote follow one another, so the new total is awaited as the sign that
    // both are done.
    ASSERT_TRUE(qvtest::eventually([this] { return checkout.totalText() == u"₹650"_s; }));
    settled();
    EXPECT_EQ(sent(u"Quorvel_tutorUseReferralCode"_s).value(0).json()[u"variables"_s][u"code"_s],
        QJsonValue(u"ASHA-REF"_s));
    EXPECT_EQ(checkout.couponField(), u"ASHA100"_s);
    // The first quote carried ASHA-REF; the second carries the coupon that came back in exchange
    // for it.
    EXPECT_EQ(sentCoupon(1), QJsonValue(u"ASHA100"_s));
    EXPECT_EQ(couponsChanged, 1);
    EXPECT_EQ(messages, QStringList{u"Welcome gift: ₹100 off — find it in Profile → Coupons."_s});
    EXPECT_EQ(checkout.friendText(), u""_s);
    EXPECT_TRUE(checkout.payEnabled());
}

TEST_F(CheckoutControllerTest, APaidCourseSaysPaymentsOpenInThePhoneApp)
{
    open();
    // pay() leaves the Quote stage before it returns. The button is therefore off at once, and
    // settled() cannot pass on the state from before the press.
    checkout.pay();
    EXPECT_EQ(checkout.stage(), CheckoutController::Stage::Paying);
    EXPECT_EQ(checkout.payLabel(), u"Opening payment…"_s);
    EXPECT_FALSE(checkout.payEnabled());
    settled();
    EXPECT_EQ(checkout.errorText(), u"Payments open in the phone app."_s);
    // The order was started although no payment could be opened, and that is enough for one
    // notice.
    EXPECT_EQ(consentsChanged, 1);
    // No terms: no acceptance record.
    EXPECT_TRUE(choices.isEmpty());
    // The key must be absent altogether; a null value would fail this check.
    EXPECT_FALSE(sent(u"Quorvel_tutorStartPurchase"_s)
                     .value(0)
                     .json()[u"variables"_s]
                     .toObject()
                     .contains(u"acceptance"_s));
}

TEST_F(CheckoutControllerTest, APurchasePaidAtOnceCompletes)
{
    // An order that is PAID when it is started needs no gateway, so `completed` comes without the
    // message about the phone app.
    answer(u"Quorvel_tutorStartPurchase"_s, checkoutPurchaseJson(u"PAID"_s));
    open();
    QSignalSpy completed(&checkout, &CheckoutController::completed);
    checkout.pay();
    ASSERT_TRUE(qvtest::eventually([&] { return completed.size() == 1; }));
    EXPECT_EQ(checkout.errorText(), u""_s);
}

TEST_F(CheckoutControllerTest, WaitsForTheOrderOnceTheGatewayTookThePayment)
{
    struct OrderCase
    {
        const char *status;
        bool completes;
        int polls;
        QString error;
    };
    // PAID and FAILED are final, so one ask is enough. CREATED stays open on every ask, and the
    // controller gives up after 30 with a text that leaves the result undecided.
    const QList<OrderCase> cases{
        {"PAID", true, 1, u""_s},
        {"FAILED", false, 1, u"The payment failed, so the course was not added. You can try again."_s},
        {"CREATED", false, 30,
            u"We could not confirm the payment yet. If money was taken, the course opens within a few minutes."_s},
    };
    open(std::make_shared<GatewayThatTakesThePayment>());
    QSignalSpy completed(&checkout, &CheckoutController::completed);
    for (const OrderCase &c : cases) {
        SCOPED_TRACE(c.status);
        answer(u"Quorvel_tutorMyOrder"_s,
            QJsonObject{{u"id"_s, u"order-1"_s}, {u"courseId"_s, u"c1"_s},
                {u"status"_s, QString::fromLatin1(c.status)}});
        // The count and the spy are reset so that each case is measured from zero on the same
        // checkout.
        asked.remove(u"Quorvel_tutorMyOrder"_s);
        completed.clear();
        checkout.pay();
        settled();
        EXPECT_EQ(asked.value(u"Quorvel_tutorMyOrder"_s), c.polls);
        EXPECT_EQ(completed.size(), c.completes ? 1 : 0);
        EXPECT_EQ(checkout.errorText(), c.error);
    }
    EXPECT_EQ(sent(u"Quorvel_tutorMyOrder"_s).value(0).json()[u"variables"_s][u"orderId"_s],
        QJsonValue(u"order-1"_s));
    // The 30 pauses cover all three cases. PAID and FAILED end on their first ask without one, and
    // CREATED pauses 2000 ms for each of its 30 asks, which would be a minute of real time.
    EXPECT_EQ(waits, QList<std::chrono::milliseconds>(30, 2000ms));
}

TEST_F(CheckoutControllerTest, TheTermsDecideWhetherPayingIsAllowed)
{
    struct TermsCase
    {
        const char *name;
        QJsonObject terms;
        // Ticks set before asking: terms, promotion, communication.
        bool acceptTerms, allowPromotion, allowCommunication;
        bool ready;
    };
    // The first two policies differ in `required` alone, so they show that an unticked box blocks
    // paying just when its policy is required.
    const QJsonObject promotion = checkoutPolicyJson(u"Promotion"_s, false);
    const QJsonObject required = checkoutPolicyJson(u"Promotion"_s, true);
    const QJsonObject termsPolicy = checkoutPolicyJson(u"Terms"_s, true);
    // The key a policy stands under decides which tick it needs: `required` is used under both
    // "promotion" and "communication", with the same title.
    const QList<TermsCase> cases{
        {"NoPolicies", {}, false, false, false, true},
        {"OptionalPromotionUnticked", {{u"promotion"_s, promotion}}, false, false, false, true},
        {"RequiredPromotionUnticked", {{u"promotion"_s, required}}, false, false, false, false},
        {"RequiredPromotionTicked", {{u"promotion"_s, required}}, false, true, false, true},
        {"RequiredCommunicationUnticked", {{u"communication"_s, required}}, false, false, false, false},
        {"TermsUnticked", {{u"terms"_s, termsPolicy}}, false, false, false, false},
        {"TermsTicked", {{u"terms"_s, termsPolicy}}, true, false, false, true},
    };
    open();
    for (const TermsCase &c : cases) {
        SCOPED_TRACE(c.name);
        answer(u"Quorvel_tutorCheckoutTerms"_s, c.terms);
        // Clears the ticks of the case before, which share this one checkout.
        checkout.setAcceptTerms(false);
        checkout.setAllowPromotion(false);
        checkout.setAllowCommunication(false);
        terms->refresh();
        // refresh() starts loading at once, so paying is held back even in the cases that end up
        // ready.
        EXPECT_FALSE(checkout.payEnabled()) << "while the terms load";
        settled();
        // Ticked after the load, because loaded terms can set ticks themselves, as the promotion
        // box in a later test shows.
        checkout.setAcceptTerms(c.acceptTerms);
        checkout.setAllowPromotion(c.allowPromotion);
        checkout.setAllowCommunication(c.allowCommunication);
        EXPECT_EQ(checkout.payEnabled(), c.ready);
        // The block is shown for optional policies too, not just for those that hold back paying.
        EXPECT_EQ(checkout.termsBlock(), !c.terms.isEmpty());
    }
    // The guardian block holds paying back until it is complete.
    GuardianInput guardian;
    // The last case left the terms ticked and paying allowed, so the guardian block is the one
    // thing that can stop it here.
    guardian.minor = true;
    guardian.guardianName = u"Meena"_s;
    checkout.setGuardian(guardian, false);
    EXPECT_FALSE(checkout.payEnabled());
    checkout.setGuardian(guardian, true);
    EXPECT_TRUE(checkout.payEnabled());
}

TEST_F(CheckoutControllerTest, TermsThatFailToLoadBlockPayingUntilTriedAgain)
{
    answers.insert(u"Quorvel_tutorCheckoutTerms"_s,
        FixtureServer::Answer::businessError(u"Coaching is busy"_s, u"Quorvel_tutorCheckoutTerms"_s));
    open();
    EXPECT_TRUE(checkout.termsError().failed());
    EXPECT_FALSE(checkout.payEnabled());
    // With no terms loaded there are no policies to show; the error stands in their place.
    EXPECT_FALSE(checkout.termsBlock());

    // The new answer has no effect until retryTerms() asks again.
    answer(u"Quorvel_tutorCheckoutTerms"_s, QJsonObject{});
    checkout.retryTerms();
    settled();
    EXPECT_FALSE(checkout.termsError().failed());
    EXPECT_TRUE(checkout.payEnabled());
}

TEST_F(CheckoutControllerTest, SendsTheTicksAndStartsAgainWhenTheTermsChanged)
{
    // `promotionAllowed` is the earlier consent, and the coaching's name goes into the label of
    // the box.
    answer(u"Quorvel_tutorCheckoutTerms"_s,
        QJsonObject{{u"coachingName"_s, u"Sunrise Academy"_s}, {u"promotionAllowed"_s, true},
            {u"terms"_s, checkoutPolicyJson(u"Terms"_s, true)},
            {u"promotion"_s, checkoutPolicyJson(u"Promotion"_s, false)}});
    // The order is refused with a business error, whose text is shown to the student unchanged.
    answers.insert(u"Quorvel_tutorStartPurchase"_s,
        FixtureServer::Answer::businessError(
            u"The terms have changed. Please accept them again."_s, u"Quorvel_tutorStartPurchase"_s));
    open();
    // What the student allowed before starts ticked.
    EXPECT_TRUE(checkout.allowPromotion());
    EXPECT_EQ(checkout.promotionLabel(),
        u"I allow Sunrise Academy to use my name, photo and result for promotion"_s);
    checkout.setAcceptTerms(true);
    checkout.pay();
    ASSERT_TRUE(qvtest::eventually([this] { return !checkout.errorText().isEmpty(); }));
    settled();
    ASSERT_EQ(choices.size(), 1);
    EXPECT_TRUE(choices[0].acceptTerms);
    // The promotion tick reaches the callback without being set by the test. It is missing from
    // the sent record because the fixture's callback writes `acceptTerms` alone.
    EXPECT_TRUE(choices[0].allowPromotion);
    EXPECT_EQ(sent(u"Quorvel_tutorStartPurchase"_s).value(0).json()[u"variables"_s][u"acceptance"_s],
        QJsonValue(QJsonObject{{u"acceptTerms"_s, true}}));
    EXPECT_EQ(checkout.errorText(), u"The terms have changed. Please accept them again."_s);
    // The old acceptance is withdrawn, so the changed terms need a new tick before paying.
    EXPECT_FALSE(checkout.acceptTerms());
    // One ask came from open() and the other from the refused order.
    EXPECT_EQ(asked.value(u"Quorvel_tutorCheckoutTerms"_s), 2);
}
