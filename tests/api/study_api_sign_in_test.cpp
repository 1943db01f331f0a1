/*
 * Checks the sign-in side of the facade against the fixture server: asking for and verifying a
 * login code, renewing and ending a login, device and report mutations, and the coaching lookup.
 * Each test queues answers, runs the operation and compares the exact document and variables sent.
 * Much of it concerns which errors are absorbed, which cause a second request and which reach the
 * caller. Unless a test clears the list, its request indexes and counts add up over all its calls.
 */
#include "study_api_fixture.h"

using namespace qv;

namespace {

// Used both as the key of a successful answer and as the field that a business error is raised
// under.
const QString kVerifyRoot = QStringLiteral("Quorvel_tutorVerifyLoginCode");
// Written in the one-line form that sentDocument produces. The pieces join without a separator, so
// each continuation starts with its own single blank.
const QString kFullVerify = QStringLiteral(
    "mutation ($coaching: String!, $phone: String!, $code: String!, $device: StudentDeviceInput) {"
    " Quorvel_tutorVerifyLoginCode(coachingCode: $coaching, phone: $phone, code: $code, device: $device)"
    " { accessToken expiresAt studentId displayName } }");
// Both the `$device` declaration and the argument are gone. A backend that does not know
// StudentDeviceInput would reject the declaration even if the argument were dropped.
const QString kSmallVerify
    = QStringLiteral("mutation ($coaching: String!, $phone: String!, $code: String!) {"
                     " Quorvel_tutorVerifyLoginCode(coachingCode: $coaching, phone: $phone, code: $code)"
                     " { accessToken expiresAt studentId displayName } }");

// Returns a new object on each call, so tests can remove keys to build incomplete logins.
QJsonObject login()
{
    return QJsonObject{{QStringLiteral("accessToken"), QStringLiteral("tok")},
        {QStringLiteral("expiresAt"), QStringLiteral("2030-01-01T00:00:00Z")},
        {QStringLiteral("studentId"), QStringLiteral("s1")},
        {QStringLiteral("displayName"), QStringLiteral("Asha")}};
}

const QJsonObject kDevice{{QStringLiteral("deviceId"), QStringLiteral("d-1")},
    {QStringLiteral("platform"), QStringLiteral("LINUX")}};

// Hands back the facade's task unawaited, so a test can either await it for the login or give it
// to failureOf. Passing std::nullopt stands for a caller without a device.
QCoro::Task<StudentLogin> verify(StudyApi &api, std::optional<QJsonObject> device = kDevice)
{
    return api.verifyLoginCode(
        QStringLiteral("ACME"), QStringLiteral("+919800000000"), QStringLiteral("123456"), device);
}

} // namespace

TEST_F(StudyApiTest, RequestLoginCodeSendsItsDocumentOnce)
{
    // One answer is queued for each call: the first leaves the name out, the second gives it.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorRequestLoginCode"), true));
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorRequestLoginCode"), true));
    qvtest::awaitTask(api->requestLoginCode(QStringLiteral("ACME"), QStringLiteral("+919800000000")));
    qvtest::awaitTask(api->requestLoginCode(
        QStringLiteral("ACME"), QStringLiteral("+919800000000"), QStringLiteral("Asha")));

    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(0),
        QStringLiteral("mutation ($code: String!, $phone: String!, $name: String) {"
                       " Quorvel_tutorRequestLoginCode(coachingCode: $code, phone: $phone, name: $name) }"));
    // The whole object is compared, so a missing name must be sent as an explicit null and not
    // left out.
    EXPECT_EQ(sentVariables(0),
        (QJsonObject{{QStringLiteral("code"), QStringLiteral("ACME")},
            {QStringLiteral("phone"), QStringLiteral("+919800000000")},
            {QStringLiteral("name"), QJsonValue::Null}}));
    EXPECT_EQ(sentVariables(1).value(QStringLiteral("name")), QStringLiteral("Asha"));
    // The fixture's own facade is created without a token.
    EXPECT_FALSE(server.requests().at(0).hasHeader("authorization"));
}

TEST_F(StudyApiTest, VerifyLoginCodeReadsTheLogin)
{
    server.enqueue(rootAnswer(kVerifyRoot, login()));
    const StudentLogin result = qvtest::awaitTask(verify(*api));

    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(sentDocument(0), kFullVerify);
    EXPECT_EQ(sentVariables(0).value(QStringLiteral("device")), kDevice);
    EXPECT_EQ(sentVariables(0).value(QStringLiteral("code")), QStringLiteral("123456"));
    EXPECT_EQ(result.accessToken, QStringLiteral("tok"));
    EXPECT_EQ(result.studentId, QStringLiteral("s1"));
    EXPECT_EQ(result.displayName, QStringLiteral("Asha"));
    // QDateTime compares moments in time, so this holds in whatever zone the test runs.
    EXPECT_EQ(result.expiresAt, QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC).toLocalTime());

    server.enqueue(rootAnswer(kVerifyRoot, login()));
    qvtest::awaitTask(verify(*api, std::nullopt));
    // For a missing key value() gives Undefined, whose isNull() is false. The variable must
    // therefore be present and null, which suits the full document that declares it.
    EXPECT_TRUE(sentVariables(1).value(QStringLiteral("device")).isNull());
    EXPECT_TRUE(sentVariables(1).contains(QStringLiteral("device")));
}

TEST_F(StudyApiTest, VerifyLoginCodeDropsARefusedDeviceOnce)
{
    // The last two wordings lack "does not exist", so recognising them takes unknownToServer and
    // not olderBackend.
    const char *refusals[] = {
        "The argument `device` does not exist.",
        "Unknown type \"StudentDeviceInput\".",
        "The type `StudentDeviceInput` is not defined.",
    };
    // The same facade serves all rounds, and each must start with the full document again: a
    // refused device is not remembered between calls.
    for (const char *refusal : refusals) {
        SCOPED_TRACE(refusal);
        server.clearRequests();
        server.enqueue(Answer::graphqlError(QString::fromUtf8(refusal)));
        server.enqueue(rootAnswer(kVerifyRoot, login()));
        const StudentLogin result = qvtest::awaitTask(verify(*api));

        ASSERT_EQ(server.requests().size(), 2);
        EXPECT_EQ(sentDocument(0), kFullVerify);
        EXPECT_EQ(sentDocument(1), kSmallVerify);
        // The variable has to go along with its declaration, not just the argument in the
        // document.
        EXPECT_FALSE(sentVariables(1).contains(QStringLiteral("device")));
        EXPECT_EQ(result.accessToken, QStringLiteral("tok"));
    }

    // The second try has no fall-back of its own.
    server.clearRequests();
    server.enqueue(Answer::graphqlError(QStringLiteral("The argument `device` does not exist.")));
    // This is also a request error, but without schema wording. It replaces the first error as the
    // one the caller sees.
    server.enqueue(Answer::graphqlError(QStringLiteral("The code is wrong.")));
    EXPECT_EQ(failureOf<GraphqlException>(verify(*api)).message(), QStringLiteral("The code is wrong."));
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(StudyApiTest, VerifyLoginCodeChecksAWrongCodeOnlyOnce)
{
    const struct
    {
        const char *message;
        Answer answer;
        // Marks the row whose error code ends the session. Its message alone would trigger the
        // retry without a device, so the code must be looked at before the wording.
        bool expired;
    } cases[] = {
        {"The code is wrong.", Answer::businessError(QStringLiteral("The code is wrong."), kVerifyRoot),
            false},
        // Business errors in the wording of an older backend are not one.
        {"Attempt does not exist",
            Answer::businessError(QStringLiteral("Attempt does not exist"), kVerifyRoot), false},
        {"The argument `device` does not exist.",
            Answer::businessError(QStringLiteral("The argument `device` does not exist."), kVerifyRoot),
            false},
        {"The argument `device` does not exist.",
            Answer::graphqlError(QStringLiteral("The argument `device` does not exist."),
                {{QStringLiteral("code"), QStringLiteral("AUTH_NOT_AUTHENTICATED")}}),
            true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        server.clearRequests();
        // Nothing is queued after the error: a second request would meet a 404.
        server.enqueue(c.answer);
        if (c.expired) {
            // Naming the derived type is the stricter check, since failureOf<GraphqlException>
            // would accept this exception as well.
            failureOf<SessionExpiredException>(verify(*api));
        } else {
            const auto error = failureOf<GraphqlException>(verify(*api));
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(server.requests().size(), 1);
    }
}

TEST_F(StudyApiTest, StudentLoginDefaults)
{
    QJsonObject bare = login();
    bare.remove(QStringLiteral("expiresAt"));
    bare.remove(QStringLiteral("displayName"));
    const QDateTime now(QDate(2024, 1, 1), QTime(12, 0));
    // The current time is passed in, so the default expiry can be checked exactly.
    const StudentLogin read = StudentLogin::fromJson(bare, now);
    // Without expiresAt the login lasts 2,592,000 seconds from `now`, which is 30 days of 86,400
    // seconds.
    EXPECT_EQ(read.expiresAt, now.addSecs(2'592'000));
    // A null and an empty QString compare equal, so this accepts either for a missing name.
    EXPECT_EQ(read.displayName, QString());

    QJsonObject noToken = login();
    // The token has no default: without it the answer cannot be read as a login, even though the
    // server reported no error.
    noToken.remove(QStringLiteral("accessToken"));
    server.enqueue(rootAnswer(kVerifyRoot, noToken));
    failureOf<ModelReadException>(verify(*api));
    // A null root value is a reading failure too.
    server.enqueue(rootAnswer(kVerifyRoot, QJsonValue::Null));
    failureOf<ModelReadException>(verify(*api));
}

TEST_F(StudyApiTest, RefreshLogin)
{
    const auto client = freshApi(QStringLiteral("old-token"));
    const QString root = QStringLiteral("Quorvel_tutorRefreshLogin");

    server.enqueue(rootAnswer(root, login()));
    const auto renewed = qvtest::awaitTask(client->refreshLogin(kDevice));
    // Fatal, because the next check dereferences the optional.
    ASSERT_TRUE(renewed);
    EXPECT_EQ(renewed->accessToken, QStringLiteral("tok"));
    EXPECT_EQ(sentDocument(0),
        QStringLiteral("mutation ($device: StudentDeviceInput) { Quorvel_tutorRefreshLogin(device: $device)"
                       " { accessToken expiresAt studentId displayName } }"));
    EXPECT_EQ(sentVariables(0), (QJsonObject{{QStringLiteral("device"), kDevice}}));
    // The login being renewed authorises its own renewal.
    EXPECT_EQ(server.requests().at(0).header("authorization"), "Bearer old-token");

    // A backend without the mutation cannot renew tokens.
    server.enqueue(Answer::graphqlError(
        QStringLiteral("The field `Quorvel_tutorRefreshLogin` does not exist on the type `Mutation`.")));
    EXPECT_EQ(qvtest::awaitTask(client->refreshLogin(kDevice)), std::nullopt);
    // Two calls, two requests: a refusal is not followed by a try without the device.
    EXPECT_EQ(server.requests().size(), 2);

    // Similar words as a business error must throw. Returning nullopt here would make a refused
    // student look like a backend that cannot renew.
    server.enqueue(Answer::businessError(
        QStringLiteral("Student does not exist"), QStringLiteral("Quorvel_tutorRefreshLogin")));
    EXPECT_EQ(failureOf<GraphqlException>(client->refreshLogin(kDevice)).message(),
        QStringLiteral("Student does not exist"));

    // A bare 401 with an empty body is enough to signal an ended session, and it also stays
    // distinct from nullopt.
    server.enqueue(Answer::raw(401, {}));
    failureOf<SessionExpiredException>(client->refreshLogin(kDevice));
    EXPECT_EQ(server.requests().size(), 4);
}

TEST_F(StudyApiTest, SignOutHere)
{
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorSignOut"), true));
    qvtest::awaitTask(api->signOutHere());
    EXPECT_EQ(sentDocument(0), QStringLiteral("mutation { Quorvel_tutorSignOut }"));

    server.enqueue(Answer::graphqlError(
        QStringLiteral("The field `Quorvel_tutorSignOut` does not exist on the type `Mutation`.")));
    // Completing without an exception is the check: a backend that lacks the mutation counts as
    // signed out here.
    qvtest::awaitTask(api->signOutHere());

    server.enqueue(Answer::businessError(
        QStringLiteral("Session does not exist"), QStringLiteral("Quorvel_tutorSignOut")));
    // A refusal by a backend that does have the mutation is not swallowed.
    failureOf<GraphqlException>(api->signOutHere());
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(StudyApiTest, DeviceAndReportMutations)
{
    for (int i = 0; i < 3; ++i)
        server.enqueue(Answer::data({}));
    const QJsonObject report{
        {QStringLiteral("day"), QStringLiteral("2024-05-06")}, {QStringLiteral("seconds"), 60}};
    qvtest::awaitTask(api->registerPushDevice(QStringLiteral("push-1"), QStringLiteral("LINUX")));
    qvtest::awaitTask(api->unregisterPushDevice(QStringLiteral("push-1")));
    qvtest::awaitTask(api->reportApp(report));

    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(sentDocument(0),
        QStringLiteral("mutation ($token: String!, $platform: DevicePlatform!) {"
                       " Quorvel_tutorRegisterPushDevice(token: $token, platform: $platform) }"));
    EXPECT_EQ(sentVariables(0),
        (QJsonObject{{QStringLiteral("token"), QStringLiteral("push-1")},
            {QStringLiteral("platform"), QStringLiteral("LINUX")}}));
    EXPECT_EQ(sentDocument(1),
        QStringLiteral("mutation ($token: String!) { Quorvel_tutorUnregisterPushDevice(token: $token) }"));
    EXPECT_EQ(sentVariables(1), (QJsonObject{{QStringLiteral("token"), QStringLiteral("push-1")}}));
    EXPECT_EQ(sentDocument(2),
        QStringLiteral("mutation ($input: AppReportInput!) { Quorvel_tutorReportApp(input: $input) }"));
    // The report travels unchanged as the single `input` variable.
    EXPECT_EQ(sentVariables(2), (QJsonObject{{QStringLiteral("input"), report}}));
}

TEST_F(StudyApiTest, CoachingComesFromTheStore)
{
    const QString root = QStringLiteral("Quorvel_tutorStore");
    server.enqueue(rootAnswer(root, fixture("store.json")));
    // A store with an empty course list and no name: hasCourses must be false and the name must be
    // absent, not an empty string.
    server.enqueue(rootAnswer(root,
        QJsonObject{
            {QStringLiteral("code"), QStringLiteral("EMPTY")}, {QStringLiteral("courses"), QJsonArray()}}));
    // Queued without "data", yet the wording is no schema phrase, so the message reaches the
    // caller.
    server.enqueue(Answer::graphqlError(QStringLiteral("Coaching not found")));

    const CoachingInfo acme = qvtest::awaitTask(api->coaching(QStringLiteral("ACME")));
    EXPECT_EQ(acme.code, QStringLiteral("ACME"));
    EXPECT_EQ(acme.name, QStringLiteral("Acme Classes"));
    EXPECT_TRUE(acme.hasCourses);
    EXPECT_EQ(sentVariables(0), (QJsonObject{{QStringLiteral("code"), QStringLiteral("ACME")}}));

    const CoachingInfo empty = qvtest::awaitTask(api->coaching(QStringLiteral("EMPTY")));
    EXPECT_FALSE(empty.hasCourses);
    EXPECT_EQ(empty.name, std::nullopt);

    EXPECT_EQ(failureOf<GraphqlException>(api->coaching(QStringLiteral("NOPE"))).message(),
        QStringLiteral("Coaching not found"));
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(StudyApiTest, AFacadeOutlivesItsOwnerWhileARequestRuns)
{
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorSignOut"), true));
    auto task = api->signOutHere();
    // Drops the fixture's pointer while the operation is pending, so the operation itself must
    // keep alive what it still uses. From here on `api` is null, and only the task and the server
    // may be touched.
    api.reset();
    qvtest::awaitTask(std::move(task));
    EXPECT_EQ(server.requests().size(), 1);
}
