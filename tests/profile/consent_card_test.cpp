/*
 * Tests the consent card's controller and the YouTube page's controller against a GraphQL backend
 * on loopback. A test sets the answer for a root field, opens a controller with its callbacks,
 * acts, and waits with eventually until the requests have ended; the backend's counts and recorded
 * bodies then show what was sent. The callbacks only raise counters in the fixture, which tell
 * what reloads and failures the controller reported. YoutubePageTest extends ConsentCardTest and
 * shares its backend, api and counters.
 */
#include "data/query.h"
#include "features/profile/consent_answer_controller.h"
#include "features/profile/youtube_connector.h"
#include "features/profile/youtube_controller.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include "eventually.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// canWithdraw follows from the other arguments: an accepted consent that is not mandatory may be
// withdrawn, while an accepted one with the default mandatory may not. The revision of 3 is the
// one expected back in the sent answer.
QJsonObject consentCardJson(
    const QString &id, const QString &kind, const QString &status, bool mandatory = true)
{
    return {{u"id"_s, id}, {u"title"_s, u"Terms of study"_s}, {u"body"_s, u"# Rules\n- Be on time"_s},
        {u"mandatory"_s, mandatory}, {u"revision"_s, 3}, {u"status"_s, status}, {u"kind"_s, kind},
        {u"canWithdraw"_s, status == u"ACCEPTED"_s && !mandatory}};
}

// One consent's card over a loopback backend; the client record is a fixed
// one and the checkout terms say nothing unless a test says so.
class ConsentCardTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    // These answers are in place before a test body runs; a test replaces one by setting the same
    // field again.
    ConsentCardTest()
    {
        answer(u"Quorvel_tutorCheckoutTerms"_s, QJsonObject{});
        answer(u"Quorvel_tutorAnswerConsent"_s, consentCardJson(u"terms"_s, u"TERMS"_s, u"ACCEPTED"_s));
        answer(
            u"Quorvel_tutorWithdrawConsent"_s, consentCardJson(u"promo"_s, u"PROMOTION"_s, u"WITHDRAWN"_s));
    }
    // The members are destroyed after this body, so requests still running can end while the card
    // and the api exist. The result is not checked: a timeout only ends the wait.
    ~ConsentCardTest() override
    {
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }
    void open(const QJsonObject &consent)
    {
        card.use({.api = [this] { return api; },
            .terms =
                [this] {
                    // Counted when the card asks for the query, not when a request is sent, so 0
                    // means that the card never held the terms.
                    ++termsHeld;
                    return std::make_shared<ConsentAnswerController::TermsQuery>(
                        [this] { return api->checkoutTerms(); });
                },
            .client = []() -> QCoro::Task<QJsonObject> {
                co_return QJsonObject{{u"userAgent"_s, u"QuorvelStudent/57 (LINUX Debian; Desk)"_s},
                    {u"appVersion"_s, u"57"_s}, {u"deviceId"_s, u"device-1"_s}};
            },
            .consentsChanged = [this] { ++consentsChanged; },
            .termsChanged = [this] { ++termsChanged; },
            .showFailure = [this](const std::exception_ptr &) { ++failures; }});
        card.setConsent(MyConsent::fromJson(consent));
    }
    // busy covers the answer or withdrawal, the list of replies covers other requests such as the
    // terms. Both are also quiet before anything has begun, so tests add a counter where they must
    // know that the answer has ended.
    bool settled() const { return !card.busy() && network.findChildren<QNetworkReply *>().isEmpty(); }
    // A negative index means the latest request: with two sent, -1 reads index 1. With none sent,
    // value() gives a default request and does not read out of range.
    QJsonObject answered(qsizetype index = -1) const
    {
        const QList<FixtureServer::Request> requests = sent(u"Quorvel_tutorAnswerConsent"_s);
        return requests.value(index < 0 ? requests.size() - 1 : index)
            .json()
            .value(u"variables"_s)
            .toObject();
    }
    // complete is set apart from the typed details, so the same guardian can be reported as
    // finished or unfinished. The report is for a minor in both cases.
    static GuardianReport guardian(bool complete)
    {
        GuardianReport report;
        report.input.minor = true;
        report.input.guardianName = u"Meena"_s;
        report.input.guardianPhone = u"98765-43210"_s;
        report.input.guardianCode = u"1234"_s;
        report.complete = complete;
        return report;
    }

    // The order of these members matters: api is built from config and network, which therefore
    // come before it.
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    ConsentAnswerController card;
    int termsHeld = 0;
    int consentsChanged = 0;
    int termsChanged = 0;
    int failures = 0;
};

} // namespace

TEST_F(ConsentCardTest, AMinorsIAgreeStaysOffUntilTheGuardianBlockIsComplete)
{
    answer(u"Quorvel_tutorCheckoutTerms"_s,
        QJsonObject{{u"guardianCode"_s, true}, {u"minor"_s, true}, {u"guardianName"_s, u"Meena"_s},
            {u"guardianPhone"_s, u"919876543210"_s}});
    open(consentCardJson(u"terms"_s, u"TERMS"_s, u"PENDING"_s));
    // The block waits for the terms, which start it; nothing to agree with
    // before it is there.
    EXPECT_TRUE(card.guardianShown());
    EXPECT_FALSE(card.guardianReady());
    EXPECT_FALSE(card.acceptEnabled());
    EXPECT_TRUE(card.declineShown());
    ASSERT_TRUE(qvtest::eventually([&] { return card.guardianReady(); }));
    EXPECT_TRUE(card.guardianCodeRequired());
    EXPECT_TRUE(card.initialMinor());
    EXPECT_EQ(card.initialName(), u"Meena"_s);
    EXPECT_EQ(card.initialPhone(), u"919876543210"_s);

    card.setGuardian(guardian(false));
    EXPECT_FALSE(card.acceptEnabled());
    // The controller checks the block itself and does not rely on a disabled button: the call
    // neither makes it busy nor sends a request.
    card.answer(true);
    EXPECT_FALSE(card.busy());
    EXPECT_EQ(asked.value(u"Quorvel_tutorAnswerConsent"_s), 0);

    card.setGuardian(guardian(true));
    EXPECT_TRUE(card.acceptEnabled());
    card.answer(true);
    EXPECT_TRUE(card.busy());
    EXPECT_FALSE(card.acceptEnabled());
    // A second tap while the first runs sends nothing more.
    card.answer(true);
    card.answer(false);
    ASSERT_TRUE(qvtest::eventually([&] { return settled(); }));
    EXPECT_EQ(asked.value(u"Quorvel_tutorAnswerConsent"_s), 1);
    const QJsonObject variables = answered();
    EXPECT_EQ(variables.value(u"consentId"_s), QJsonValue(u"terms"_s));
    EXPECT_EQ(variables.value(u"revision"_s), QJsonValue(3));
    EXPECT_EQ(variables.value(u"accept"_s), QJsonValue(true));
    // The details join the client record and the guardian report. The phone goes out as reported,
    // 98765-43210 with its dash, and not as the number the terms proposed.
    EXPECT_EQ(variables.value(u"details"_s).toObject(),
        (QJsonObject{{u"userAgent"_s, u"QuorvelStudent/57 (LINUX Debian; Desk)"_s},
            {u"appVersion"_s, u"57"_s}, {u"deviceId"_s, u"device-1"_s}, {u"minor"_s, true},
            {u"guardianName"_s, u"Meena"_s}, {u"guardianPhone"_s, u"98765-43210"_s},
            {u"guardianCode"_s, u"1234"_s}}));
    // An answered policy asks for both the consents and the terms to be reloaded; the coaching's
    // own question further down leaves the terms alone.
    EXPECT_EQ(consentsChanged, 1);
    EXPECT_EQ(termsChanged, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(ConsentCardTest, IDontAgreeGoesAtOnceAndAnAdultsPolicyCarriesNoGuardian)
{
    open(consentCardJson(u"terms"_s, u"TERMS"_s, u"PENDING"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return card.guardianReady(); }));
    EXPECT_FALSE(card.guardianCodeRequired());
    EXPECT_FALSE(card.initialMinor());
    // An unfinished block holds back only agreement, so the refusal below is sent all the same.
    card.setGuardian(guardian(false));
    card.answer(false);
    ASSERT_TRUE(qvtest::eventually([&] { return settled() && consentsChanged == 1; }));
    EXPECT_EQ(answered().value(u"accept"_s), QJsonValue(false));

    GuardianReport adult;
    card.setGuardian(adult);
    card.answer(true);
    // The counter still holds the 1 from the refusal, so the second answer is done when it reaches
    // 2.
    ASSERT_TRUE(qvtest::eventually([&] { return settled() && consentsChanged == 2; }));
    const QJsonObject details = answered().value(u"details"_s).toObject();
    EXPECT_EQ(details.value(u"minor"_s), QJsonValue(false));
    // Null means that the key was sent with a null value; a missing key would read as undefined
    // and not compare equal.
    EXPECT_EQ(details.value(u"guardianName"_s), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(details.value(u"deviceId"_s), QJsonValue(u"device-1"_s));
}

TEST_F(ConsentCardTest, TheCoachingsOwnQuestionGoesWithoutDetailsOrTerms)
{
    open(consentCardJson(u"photos"_s, u"CUSTOM"_s, u"DECLINED"_s, false));
    EXPECT_FALSE(card.guardianShown());
    EXPECT_EQ(termsHeld, 0);
    // A consent that is already declined offers agreement only, while a pending one offers both.
    EXPECT_FALSE(card.declineShown());
    EXPECT_TRUE(card.acceptEnabled());
    card.answer(true);
    ASSERT_TRUE(qvtest::eventually([&] { return settled() && consentsChanged == 1; }));
    EXPECT_FALSE(answered().contains(u"details"_s));
    EXPECT_EQ(termsChanged, 0);
    EXPECT_EQ(asked.value(u"Quorvel_tutorCheckoutTerms"_s), 0);
}

TEST_F(ConsentCardTest, AFailedAnswerIsToldAndStillReloadsTheList)
{
    answers.insert(u"Quorvel_tutorAnswerConsent"_s, Answer::graphqlError(u"This consent has changed."_s));
    open(consentCardJson(u"photos"_s, u"CUSTOM"_s, u"PENDING"_s, false));
    card.answer(true);
    ASSERT_TRUE(qvtest::eventually([&] { return settled() && consentsChanged == 1; }));
    EXPECT_EQ(failures, 1);
    // The failure leaves the card ready for another try.
    EXPECT_TRUE(card.acceptEnabled());
}

TEST_F(ConsentCardTest, WithdrawsOnlyAnAcceptedConsentThatAllowsIt)
{
    open(consentCardJson(u"terms"_s, u"TERMS"_s, u"ACCEPTED"_s, true));
    EXPECT_FALSE(card.withdrawShown());
    EXPECT_FALSE(card.acceptShown());
    // withdraw looks at the consent itself, so a call while the action is hidden sends nothing.
    card.withdraw();
    EXPECT_EQ(asked.value(u"Quorvel_tutorWithdrawConsent"_s), 0);
    // An accepted policy needs no guardian block, so no terms are held.
    EXPECT_EQ(termsHeld, 0);

    // The same card takes a second consent. This one is not mandatory, so its canWithdraw is true.
    open(consentCardJson(u"promo"_s, u"PROMOTION"_s, u"ACCEPTED"_s, false));
    EXPECT_TRUE(card.withdrawShown());
    EXPECT_TRUE(card.promotion());
    card.withdraw();
    ASSERT_TRUE(qvtest::eventually([&] { return settled() && consentsChanged == 1; }));
    EXPECT_EQ(sent(u"Quorvel_tutorWithdrawConsent"_s)
                  .value(0)
                  .json()
                  .value(u"variables"_s)
                  .toObject()
                  .value(u"consentId"_s),
        QJsonValue(u"promo"_s));
}

namespace {

// Stands in for the Google side of the connection. A sign-out is counted before it throws, so
// failed tries count too, and it fails unless a test sets signOutFails to false.
class CountingConnector : public YoutubeConnector
{
public:
    QCoro::Task<std::optional<QString>> serverAuthCode(QString) override { co_return std::nullopt; }
    QCoro::Task<> signOut() override
    {
        ++signOuts;
        if (signOutFails)
            throw GoogleSignInException(u"network-error"_s);
        co_return;
    }
    int signOuts = 0;
    bool signOutFails = true;
};

// The channel and address are filled in even when connected is false, so the page has to hide them
// by itself.
QJsonObject youtubePageJson(bool connected)
{
    return {{u"available"_s, false}, {u"connected"_s, connected}, {u"lapsed"_s, true},
        {u"channelTitle"_s, u"Asha Studies"_s}, {u"email"_s, u"asha@example.com"_s}};
}

class YoutubePageTest : public ConsentCardTest
{
protected:
    // Hides the base class's open, so in these tests the name opens the page and the consent card
    // stays unused.
    void open()
    {
        page.use({.youtube = &youtube,
            .api = [this] { return api; },
            .connector = &connector,
            .showFailure = [this](const std::exception_ptr &) { ++failures; }});
    }

    // page keeps pointers to the query and the connector; declared last, it is destroyed before
    // them.
    QueryOf<MyYoutube> youtube{[this] { return api->myYoutube(); }};
    CountingConnector connector;
    YoutubeController page;
};

} // namespace

TEST_F(YoutubePageTest, ShowsTheStateAndKeepsItThroughAFailedReload)
{
    answer(u"Quorvel_tutorMyYoutube"_s, youtubePageJson(false));
    open();
    ASSERT_TRUE(qvtest::eventually([&] { return page.hasValue(); }));
    // Not connected: no channel or address, whatever the record holds.
    EXPECT_FALSE(page.connected());
    EXPECT_TRUE(page.lapsed());
    EXPECT_EQ(page.channelTitle(), QString());
    EXPECT_EQ(page.email(), QString());

    answers.insert(u"Quorvel_tutorMyYoutube"_s, Answer::graphqlError(u"Try later."_s));
    youtube.refresh();
    ASSERT_TRUE(qvtest::eventually([&] { return !youtube.loading(); }));
    // A value already held outweighs the failed reload: it stays on the page and no error is
    // reported.
    EXPECT_TRUE(page.hasValue());
    EXPECT_FALSE(page.error().failed());
}

TEST_F(YoutubePageTest, DisconnectSignsOutAndReloadsOnlyWhenTheBackendAgreed)
{
    answer(u"Quorvel_tutorMyYoutube"_s, youtubePageJson(true));
    answers.insert(u"Quorvel_tutorDisconnectYoutube"_s, Answer::graphqlError(u"Not now."_s));
    open();
    ASSERT_TRUE(qvtest::eventually([&] { return page.hasValue(); }));
    EXPECT_EQ(page.channelTitle(), u"Asha Studies"_s);
    EXPECT_EQ(page.email(), u"asha@example.com"_s);

    page.disconnectYoutube();
    ASSERT_TRUE(qvtest::eventually([&] { return settled() && !page.busy(); }));
    EXPECT_EQ(failures, 1);
    // The backend's refusal ends the work: there is no Google sign-out, and the one request for
    // the page is still the load from opening it.
    EXPECT_EQ(connector.signOuts, 0);
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyYoutube"_s), 1);

    // A failing Google sign-out does not stop the reload.
    answer(u"Quorvel_tutorDisconnectYoutube"_s, youtubePageJson(false));
    answer(u"Quorvel_tutorMyYoutube"_s, youtubePageJson(false));
    page.disconnectYoutube();
    ASSERT_TRUE(qvtest::eventually([&] { return settled() && !page.connected(); }));
    EXPECT_EQ(connector.signOuts, 1);
    // Still the 1 from the refused try: the sign-out's exception is not passed to showFailure.
    EXPECT_EQ(failures, 1);
    // One load from opening the page and one after the accepted disconnect.
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyYoutube"_s), 2);
}

TEST(YoutubePageWithoutValue, AFailureWithNothingHeldIsTheErrorView)
{
    // No answer is set for the page's field, so its first load fails with no earlier value to fall
    // back on.
    RootFieldBackend backend;
    AppConfig config{backend.server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    QueryOf<MyYoutube> youtube{[api] { return api->myYoutube(); }};
    YoutubeController page;
    // The page only reads its query in this test, so the dependencies for disconnecting stay
    // empty.
    page.use({.youtube = &youtube, .api = {}, .connector = nullptr, .showFailure = {}});
    // While the first load runs there is no failure yet, so the error view does not show too
    // early.
    EXPECT_FALSE(page.error().failed());
    ASSERT_TRUE(qvtest::eventually([&] { return !youtube.loading(); }));
    EXPECT_FALSE(page.hasValue());
    EXPECT_TRUE(page.error().failed());
}
