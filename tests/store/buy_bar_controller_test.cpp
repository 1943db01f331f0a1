/*
 * Presses the buy button of a BuyBarController and checks where the flow ends: in a purchase, in
 * the checkout, in a message or on the sign-up page. The backend's answers are set per root field,
 * and the controller's callbacks write what they were asked into plain fixture members. A test
 * first changes the answers, the course or the active coaching, then calls press(), then reads
 * those members and the signal spies. They keep their contents from one press to the next, so a
 * test that presses twice clears what it counts.
 */
#include "data/query.h"
#include "features/store/buy_bar_controller.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include "eventually.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// One required policy. Its presence under "terms" is what turns a free join into a checkout in the
// TermsAsked case below.
QJsonObject buyBarPolicyJson()
{
    return QJsonObject{{u"consentId"_s, u"t1"_s}, {u"kind"_s, u"TERMS"_s}, {u"revision"_s, 1},
        {u"title"_s, u"Terms"_s}, {u"body"_s, u"Be kind."_s}, {u"required"_s, true}};
}

// The buy bar of course "c1" in coaching "JEE1" over a loopback backend.
class BuyBarControllerTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    BuyBarControllerTest()
    {
        // With no policies and an order that is PAID at once, one press joins the course; tests
        // replace one of the two answers to leave that path.
        answer(u"Quorvel_tutorCheckoutTerms"_s, QJsonObject{});
        answer(
            u"Quorvel_tutorStartPurchase"_s, QJsonObject{{u"orderId"_s, u"o1"_s}, {u"status"_s, u"PAID"_s}});
        bar.use({.activeCoaching = [this] { return active; },
            .hasSignIn = [this](const QString &code) { return stored.contains(code); },
            .openSignIn = [this](QString code) -> QCoro::Task<> {
                opened.append(code);
                // The switch is visible before the task ends, so the flow finds the store's
                // coaching active when it goes on.
                active = code;
                co_return;
            },
            .signUp = [this](QString code) -> QCoro::Task<> {
                // `active` is left alone, which stands for a sign-up page closed without signing
                // in.
                signedUp.append(code);
                co_return;
            },
            .api = [this] { return api; },
            .terms =
                [this] {
                    // Each call makes a new query, so a caller gets no answer left over from an
                    // earlier one.
                    return std::make_shared<BuyBarController::TermsQuery>(
                        [this] { return api->checkoutTerms(); });
                },
            .purchasesChanged = [this] { ++purchasesChanged; },
            .showMessage = [this](const QString &text) { messages.append(text); }});
        bar.setCode(u"JEE1"_s);
        bar.setCourseId(u"c1"_s);
        bar.setFree(true);
    }
    ~BuyBarControllerTest() override
    {
        // Replies are children of the access manager. Waiting for them here keeps one from
        // arriving while the members are being destroyed.
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }
    // Presses buy and waits until the flow ended one way or another.
    void press()
    {
        bar.buy();
        ASSERT_TRUE(qvtest::eventually([this] {
            // An idle bar without replies may also be one whose flow has not got going, so an
            // outcome is required too. Outcomes of an earlier press would count as well, hence the
            // clearing before a second one.
            return !bar.busy() && network.findChildren<QNetworkReply *>().isEmpty()
                && (purchased.size() + checkoutNeeded.size() + messages.size() > 0 || !signedUp.isEmpty());
        }));
    }

    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    BuyBarController bar;
    std::optional<QString> active = u"JEE1"_s;
    QStringList stored{u"JEE1"_s};
    QStringList opened;
    QStringList signedUp;
    QStringList messages;
    int purchasesChanged = 0;
    // The spies come after `bar` because members are built in this order and each spy connects to
    // it.
    QSignalSpy purchased{&bar, &BuyBarController::purchased};
    QSignalSpy checkoutNeeded{&bar, &BuyBarController::checkoutNeeded};
};

} // namespace

TEST_F(BuyBarControllerTest, AFreeCourseWithoutTermsIsJoinedAtOnce)
{
    press();
    EXPECT_EQ(purchased.size(), 1);
    EXPECT_EQ(checkoutNeeded.size(), 0);
    EXPECT_EQ(purchasesChanged, 1);
    EXPECT_EQ(sent(u"Quorvel_tutorStartPurchase"_s).value(0).json()[u"variables"_s][u"courseId"_s],
        QJsonValue(u"c1"_s));
}

TEST_F(BuyBarControllerTest, OpensTheCheckoutWhenTheJoinIsNotPaidOrTermsAreAsked)
{
    struct JoinCase
    {
        const char *name;
        QJsonObject terms;
        QString status;
        int starts;
    };
    // NotPaid starts one order and opens the checkout because it stays CREATED. TermsAsked would
    // be PAID, so 0 starts shows that the terms are looked at before an order is made.
    const QList<JoinCase> cases{
        {"NotPaid", {}, u"CREATED"_s, 1}, {"TermsAsked", {{u"terms"_s, buyBarPolicyJson()}}, u"PAID"_s, 0}};
    for (const JoinCase &c : cases) {
        SCOPED_TRACE(c.name);
        answer(u"Quorvel_tutorCheckoutTerms"_s, c.terms);
        answer(
            u"Quorvel_tutorStartPurchase"_s, QJsonObject{{u"orderId"_s, u"o1"_s}, {u"status"_s, c.status}});
        asked.clear();
        checkoutNeeded.clear();
        press();
        EXPECT_EQ(checkoutNeeded.size(), 1);
        EXPECT_EQ(asked.value(u"Quorvel_tutorStartPurchase"_s), c.starts);
    }
    EXPECT_EQ(purchased.size(), 0);
}

TEST_F(BuyBarControllerTest, TermsThatFailToLoadStopAFreeJoin)
{
    // The order would still be answered PAID, so an empty `purchased` shows that the failed terms
    // stopped the flow.
    answers.insert(u"Quorvel_tutorCheckoutTerms"_s,
        FixtureServer::Answer::businessError(u"Coaching is busy"_s, u"Quorvel_tutorCheckoutTerms"_s));
    press();
    EXPECT_EQ(messages, QStringList{u"Coaching is busy"_s});
    EXPECT_EQ(asked.value(u"Quorvel_tutorStartPurchase"_s), 0);
    EXPECT_EQ(purchased.size() + checkoutNeeded.size(), 0);
    EXPECT_FALSE(bar.busy());
}

TEST_F(BuyBarControllerTest, SignsInToTheStoresCoachingFirst)
{
    // Another coaching active, this one stored: switched without asking.
    active = u"NEET1"_s;
    stored = QStringList{u"NEET1"_s, u"JEE1"_s};
    // A paid course leads to the checkout, so one `checkoutNeeded` proves that the flow went on
    // after the switch.
    bar.setFree(false);
    bar.setCanPay(true);
    press();
    EXPECT_EQ(opened, QStringList{u"JEE1"_s});
    EXPECT_EQ(checkoutNeeded.size(), 1);

    // Not stored: the sign-up page; closed without signing in ends the flow.
    active = u"NEET1"_s;
    stored = QStringList{u"NEET1"_s};
    checkoutNeeded.clear();
    press();
    EXPECT_EQ(signedUp, QStringList{u"JEE1"_s});
    EXPECT_EQ(checkoutNeeded.size(), 0);
}

TEST_F(BuyBarControllerTest, APaidCourseOfAStoreThatCannotTakePaymentsCannotBeBought)
{
    EXPECT_EQ(bar.buyLabel(), u"Join for free"_s);
    EXPECT_TRUE(bar.buyEnabled());
    // A free course can be joined whether or not the store takes payments; once it is paid, the
    // button waits for setCanPay(true).
    bar.setFree(false);
    EXPECT_EQ(bar.buyLabel(), u"Buy now"_s);
    EXPECT_FALSE(bar.buyEnabled());
    bar.setCanPay(true);
    EXPECT_TRUE(bar.buyEnabled());
}
