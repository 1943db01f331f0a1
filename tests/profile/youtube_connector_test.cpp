/*
 * Tests connecting a YouTube account at two levels. The first two tests run the real
 * GoogleYoutubeConnector over a scripted Google sign-in and look at which steps it takes and which
 * failures it lets through. The fixture tests then put a scripted connector under connectYoutube
 * and let it talk to a fake backend, recording the callbacks in order. The scripts share one
 * pattern: set the outcome, run the task to its end, then read what was recorded.
 */
#include "features/profile/youtube_connect.h"
#include "features/profile/youtube_connector.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include "await_task.h"
#include "eventually.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Google sign-in as a script: what each step gives or throws, and what it
// was asked.
class ScriptedGoogleSignIn : public GoogleSignIn
{
public:
    QCoro::Task<> initialize(QString serverClientId) override
    {
        // Noted before the throw, so failed attempts show up in the list as well.
        initialized.append(serverClientId);
        if (initializeFails)
            throw GoogleSignInException(u"network-error"_s);
        co_return;
    }
    QCoro::Task<GoogleAccount> authenticate(QString scopeHint) override
    {
        hints.append(scopeHint);
        if (authenticateFails)
            throw GoogleSignInException(*authenticateFails);
        co_return GoogleAccount{{scopeHint}, std::nullopt};
    }
    QCoro::Task<std::optional<QString>> authorizeServer(GoogleAccount, QStringList scopes) override
    {
        authorized.append(scopes);
        // A copy: the task moves from what it returns.
        std::optional<QString> given = code;
        co_return given;
    }
    QCoro::Task<> signOut() override
    {
        ++signOuts;
        co_return;
    }

    bool initializeFails = false;
    // Holds the error code to throw; without a value, signing in succeeds.
    std::optional<QString> authenticateFails;
    std::optional<QString> code = u"4/server-code"_s;
    QStringList initialized;
    QStringList hints;
    QList<QStringList> authorized;
    int signOuts = 0;
};

// Takes the place of the Google connector below connectYoutube. It starts without a code, which is
// what a cancelled sign-in looks like.
class ScriptedConnector : public YoutubeConnector
{
public:
    QCoro::Task<std::optional<QString>> serverAuthCode(QString serverClientId) override
    {
        asked.append(serverClientId);
        if (fails)
            throw GoogleSignInException(u"network-error"_s);
        std::optional<QString> given = code;
        co_return given;
    }
    QCoro::Task<> signOut() override { co_return; }

    std::optional<QString> code;
    bool fails = false;
    QStringList asked;
};

} // namespace

TEST(YoutubeConnector, InitialisesOnceAndAsksForTheYoutubeScopeAlone)
{
    auto signIn = std::make_shared<ScriptedGoogleSignIn>();
    GoogleYoutubeConnector connector(signIn);

    // Signing out before any connection touches nothing.
    qvtest::awaitTask(connector.signOut());
    EXPECT_EQ(signIn->signOuts, 0);

    // A failed start is tried again next time.
    signIn->initializeFails = true;
    // The failure must reach the caller and leave the connector uninitialised, or the next call
    // would skip a start that never happened.
    EXPECT_THROW(qvtest::awaitTask(connector.serverAuthCode(u"client-a"_s)), GoogleSignInException);
    EXPECT_FALSE(connector.initialized());
    signIn->initializeFails = false;

    EXPECT_EQ(qvtest::awaitTask(connector.serverAuthCode(u"client-a"_s)), std::optional(u"4/server-code"_s));
    EXPECT_TRUE(connector.initialized());
    // Another client id later does not start sign-in again.
    EXPECT_EQ(qvtest::awaitTask(connector.serverAuthCode(u"client-b"_s)), std::optional(u"4/server-code"_s));
    // Two entries for three calls: the failed start and its repeat. The call with client-b found
    // sign-in already started, so its id never got there.
    EXPECT_EQ(signIn->initialized, (QStringList{u"client-a"_s, u"client-a"_s}));
    const QString scope = u"https://www.googleapis.com/auth/youtube.force-ssl"_s;
    // Again two entries, but for the two calls that succeeded: the failed start ended its call
    // before authenticate was reached.
    EXPECT_EQ(signIn->hints, (QStringList{scope, scope}));
    EXPECT_EQ(signIn->authorized, (QList<QStringList>{{scope}, {scope}}));

    qvtest::awaitTask(connector.signOut());
    EXPECT_EQ(signIn->signOuts, 1);
    // Signing out does not undo the start.
    EXPECT_TRUE(connector.initialized());
}

TEST(YoutubeConnector, ACancelledSignInGivesNoCodeAndOtherFailuresReachTheCaller)
{
    auto signIn = std::make_shared<ScriptedGoogleSignIn>();
    GoogleYoutubeConnector connector(signIn);
    // Only this code is turned into an empty result; the network error below has to come through
    // as an exception with its code intact.
    signIn->authenticateFails = u"canceled"_s;
    EXPECT_EQ(qvtest::awaitTask(connector.serverAuthCode(u"client"_s)), std::nullopt);
    signIn->authenticateFails = u"network-error"_s;
    try {
        qvtest::awaitTask(connector.serverAuthCode(u"client"_s));
        ADD_FAILURE() << "a failure that is not a cancel was swallowed";
    } catch (const GoogleSignInException &failure) {
        EXPECT_EQ(failure.code(), u"network-error"_s);
    }
    signIn->authenticateFails.reset();
    // Here signing in works but Google hands out no server code, which also ends as no code rather
    // than as an error.
    signIn->code.reset();
    EXPECT_EQ(qvtest::awaitTask(connector.serverAuthCode(u"client"_s)), std::nullopt);
}

class YoutubeConnectTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    // Runs before the members and the base with its server are destroyed, so open replies can
    // finish while both still exist. Replies are children of the network manager, which is how
    // they are found.
    ~YoutubeConnectTest() override
    {
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }
    // Runs connectYoutube to its end and returns its verdict. Each callback adds a word to steps,
    // so a test can check both which ones ran and in what order.
    bool connectNow(MyYoutube youtube)
    {
        return qvtest::awaitTask(connectYoutube(connector, [this] { return api; }, std::move(youtube),
            {.youtubeChanged = [this] { steps.append(u"reload"_s); },
                .connected = [this] { steps.append(u"connected"_s); },
                .failed = [this](const std::exception_ptr &) { steps.append(u"failed"_s); }}));
    }

    // The server lives in the base class and is therefore ready here. The order of these members
    // matters too, since api is built from config and network.
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    ScriptedConnector connector;
    QStringList steps;
};

TEST_F(YoutubeConnectTest, HandsTheCodeToTheBackendAndReloadsOnlyWhenItWasTaken)
{
    MyYoutube youtube;
    youtube.available = true;

    // No code, or an empty one: a cancel, nothing sent and nothing said.
    EXPECT_FALSE(connectNow(youtube));
    connector.code = QString();
    EXPECT_FALSE(connectNow(youtube));
    // The connector was asked both times, with the empty client id of a record that has none set,
    // so it was the missing code that stopped the request.
    EXPECT_EQ(connector.asked, (QStringList{QString(), QString()}));
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(asked.value(u"Quorvel_tutorConnectYoutube"_s), 0);

    // The backend refuses: told, and the record is not asked again.
    connector.code = u"4/code"_s;
    youtube.serverClientId = u"server-client"_s;
    answers.insert(u"Quorvel_tutorConnectYoutube"_s, Answer::graphqlError(u"The code has expired."_s));
    EXPECT_FALSE(connectNow(youtube));
    // A refusal must not trigger a reload: failed is the only step.
    EXPECT_EQ(steps, QStringList{u"failed"_s});
    EXPECT_EQ(connector.asked.last(), u"server-client"_s);

    steps.clear();
    answer(u"Quorvel_tutorConnectYoutube"_s,
        QJsonObject{{u"available"_s, true}, {u"connected"_s, true}, {u"lapsed"_s, false}});
    EXPECT_TRUE(connectNow(youtube));
    // The reload has to come before the word that the account is connected.
    EXPECT_EQ(steps, (QStringList{u"reload"_s, u"connected"_s}));
    EXPECT_EQ(sent(u"Quorvel_tutorConnectYoutube"_s)
                  .last()
                  .json()
                  .value(u"variables"_s)
                  .toObject()
                  .value(u"code"_s),
        QJsonValue(u"4/code"_s));

    // A sign-in failure that is not a cancel is told too.
    steps.clear();
    // Now the connector itself throws, before there is a code to send; the result must look the
    // same as a refusal by the backend.
    connector.fails = true;
    EXPECT_FALSE(connectNow(youtube));
    EXPECT_EQ(steps, QStringList{u"failed"_s});
}
