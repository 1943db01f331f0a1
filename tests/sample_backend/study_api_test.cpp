/*
 * Tests the app's facade against the sample backend running as a separate program, from sign-in to
 * the end of a session and against backends that lack an input or a field. start must come first,
 * since it creates the process and the configuration that api builds its clients from. signIn then
 * goes through the code login, taking the code from the process, and requestsFor counts requests
 * on the backend's console, which tells a single request from a retry. Clients made by api share
 * one list, reports, for their session callbacks.
 */
#include "api/study_api.h"
#include "await_task.h"
#include "sample_backend_process.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qv;

namespace {

const QString kCoaching = QStringLiteral("DEMO");
const QString kPhone = QStringLiteral("+919876543210");
const QString kDevicesQuery
    = QStringLiteral("{ Quorvel_tutorMyDevices { maxDevices devices { deviceId kind platform "
                     "deviceModel appVersion osVersion lastSeenAt signedInAt thisDevice } } }");
const QString kSignOutDeviceMutation
    = QStringLiteral("mutation ($deviceId: String!) { Quorvel_tutorSignOutMyDevice(deviceId: $deviceId) }");

// The device id is the same on each call, so a sign-in, a refresh and the device list all speak of
// one device and can be compared with each other.
QJsonObject thisDevice()
{
    return {{QStringLiteral("deviceId"), QStringLiteral("0123456789abcdef0123456789abcdef")},
        {QStringLiteral("platform"), QStringLiteral("LINUX")},
        {QStringLiteral("deviceModel"), QJsonValue::Null},
        {QStringLiteral("appVersion"), QStringLiteral("0.1.0")},
        {QStringLiteral("osVersion"), QStringLiteral("Linux Debian GNU/Linux 12")}};
}

// The app's own backend facade against the real sample backend program, as
// a student signs in with it.
class StudyApiAgainstSampleBackend : public ::testing::Test
{
protected:
    void start(QStringList arguments = {})
    {
        // The process comes before the configuration, which needs its base URL. The arguments go
        // to the program unchanged; the tests use them to make it act as an older backend.
        backend = std::make_unique<SampleBackendProcess>(std::move(arguments));
        config = std::make_unique<AppConfig>(backend->baseUrl());
    }

    // Without a token the facade is anonymous, as before sign-in. Each call builds a new facade,
    // but the callbacks capture this fixture, so reports collects from all of them in the order
    // they fire.
    std::shared_ptr<StudyApi> api(std::optional<QString> token = std::nullopt)
    {
        GraphqlClient::Options options;
        options.token = std::move(token);
        options.onExpired = [this](const QString &) { reports.append(QStringLiteral("expired")); };
        options.onSignedOut = [this](const QString &, const QString &reason) { reports.append(reason); };
        return StudyApi::create(GraphqlClient(*config, network, options));
    }

    // The coaching is looked up as "demo" and must come back as "DEMO"; the later steps use the
    // code from the answer, not the typed one. The login code has to be requested before takeCode
    // can find one for the phone.
    StudentLogin signIn()
    {
        const auto anonymous = api();
        const CoachingInfo coaching = qvtest::awaitTask(anonymous->coaching(QStringLiteral("demo")));
        EXPECT_EQ(coaching.code, kCoaching);
        qvtest::awaitTask(anonymous->requestLoginCode(coaching.code, kPhone));
        const QString code = backend->takeCode(kPhone);
        return qvtest::awaitTask(anonymous->verifyLoginCode(coaching.code, kPhone, code, thisDevice()));
    }

    // How many requests for the root field `field` the backend's console
    // reports. The
    // backend answers in order, so once a marker request shows up on its
    // console, every earlier one has.
    qsizetype requestsFor(const QString &field)
    {
        qvtest::awaitTask(api()->graphql().query(QStringLiteral("{ __typename }")));
        const auto marker = [](const QString &line) { return line.contains(QLatin1String("__typename")); };
        // Console lines pile up over a test, so the wait is for the running total of markers. On a
        // second call it waits for two; waiting for one would be satisfied by the first call's
        // marker, and the count could miss requests not yet printed.
        EXPECT_TRUE(backend->waitForLines(marker, ++markers));
        // The word boundaries keep a field from matching inside a longer name, and query or
        // mutation must stand before it on the same line.
        const QRegularExpression request(QStringLiteral("\\b(query|mutation) .*\\b%1\\b").arg(field));
        return std::count_if(backend->lines().cbegin(), backend->lines().cend(),
            [&](const QString &line) { return request.match(line).hasMatch(); });
    }

    std::unique_ptr<SampleBackendProcess> backend;
    std::unique_ptr<AppConfig> config;
    QNetworkAccessManager network;
    // Holds "expired" for an expired session or the backend's reason for a sign-out, so a test can
    // tell which callback fired and how often.
    QStringList reports;
    qsizetype markers = 0;
};

TEST_F(StudyApiAgainstSampleBackend, SignsInRefreshesListsDevicesAndIsRefusedAfterSignOut)
{
    start();
    const StudentLogin login = signIn();
    EXPECT_EQ(login.studentId, QStringLiteral("stu-asha"));
    EXPECT_EQ(login.displayName, QStringLiteral("Asha Verma"));
    EXPECT_GT(login.expiresAt, QDateTime::currentDateTime().addDays(29));

    const std::optional<StudentLogin> renewed
        = qvtest::awaitTask(api(login.accessToken)->refreshLogin(thisDevice()));
    ASSERT_TRUE(renewed.has_value());
    EXPECT_FALSE(renewed->accessToken.isEmpty());

    const auto signedIn = api(renewed->accessToken);
    const QJsonObject devices = qvtest::awaitTask(signedIn->graphql().query(kDevicesQuery))
                                    .value(QStringLiteral("Quorvel_tutorMyDevices"))
                                    .toObject();
    const QJsonArray list = devices.value(QStringLiteral("devices")).toArray();
    // Signing in and refreshing sent the same device id, so the refresh must not add a second
    // entry.
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first().toObject().value(QStringLiteral("deviceId")),
        thisDevice().value(QStringLiteral("deviceId")));
    EXPECT_TRUE(list.first().toObject().value(QStringLiteral("thisDevice")).toBool());

    qvtest::awaitTask(signedIn->graphql().query(kSignOutDeviceMutation,
        {{QStringLiteral("deviceId"), thisDevice().value(QStringLiteral("deviceId"))}}));
    // The session signs out its own device, so the token it still holds must be refused at the
    // next use.
    EXPECT_THROW(qvtest::awaitTask(signedIn->refreshLogin(thisDevice())), SessionExpiredException);
    // Comparing the whole list shows that the sign-out was reported once, with its reason, and
    // that the expiry callback stayed silent.
    EXPECT_EQ(reports, QStringList{QStringLiteral("STUDENT")});
}

TEST_F(StudyApiAgainstSampleBackend, WrongCodeIsTheBackendsMessage)
{
    start();
    const auto anonymous = api();
    qvtest::awaitTask(anonymous->requestLoginCode(kCoaching, kPhone));
    const QString code = backend->takeCode(kPhone);
    // The code is not known beforehand, so the wrong one is chosen to differ from it: 999999 if
    // the real code happens to be 000000, otherwise 000000.
    const QString wrong
        = code == QLatin1String("000000") ? QStringLiteral("999999") : QStringLiteral("000000");
    // The handler for an ended session stands first, so that such an ending fails the test even
    // where the GraphqlException handler could catch it too.
    try {
        qvtest::awaitTask(anonymous->verifyLoginCode(kCoaching, kPhone, wrong, thisDevice()));
        FAIL() << "a wrong code was accepted";
    } catch (const SessionExpiredException &) {
        FAIL() << "a wrong code ended a session";
    } catch (const GraphqlException &error) {
        EXPECT_EQ(error.message(), QStringLiteral("That code is not correct. Check it and try again."));
    }
    // A wrong code is asked once: it is no older-backend answer.
    EXPECT_EQ(requestsFor(QStringLiteral("Quorvel_tutorVerifyLoginCode")), 1);
}

TEST_F(StudyApiAgainstSampleBackend, OlderBackendWithoutTheDeviceInputSignsInWithTwoRequests)
{
    start({QStringLiteral("--older-backend"), QStringLiteral("Quorvel_tutorVerifyLoginCode.device")});
    const StudentLogin login = signIn();
    EXPECT_EQ(login.studentId, QStringLiteral("stu-asha"));
    // The first request carries the device input, which this backend does not know, and the second
    // goes without it. The sign-in still succeeds.
    EXPECT_EQ(requestsFor(QStringLiteral("Quorvel_tutorVerifyLoginCode")), 2);
}

TEST_F(StudyApiAgainstSampleBackend, OlderBackendWithoutANestedFieldHidesTheFeatureInOneRequest)
{
    start({QStringLiteral("--older-backend"), QStringLiteral("MyDevice.thisDevice")});
    const auto signedIn = api(signIn().accessToken);
    // nullopt says the feature is not there, which differs from an empty list of devices. The
    // count of one below shows that no smaller document was tried after the first.
    EXPECT_EQ(qvtest::awaitTask(signedIn->myDevices()), std::nullopt);
    EXPECT_EQ(requestsFor(QStringLiteral("Quorvel_tutorMyDevices")), 1);

    // A refusal while running is the backend's message, asked once.
    try {
        qvtest::awaitTask(api()->store(QStringLiteral("NOPE")));
        FAIL() << "an unknown coaching was found";
    } catch (const GraphqlException &error) {
        EXPECT_EQ(error.stage(), GraphqlException::Stage::Field);
        EXPECT_EQ(error.message(), QStringLiteral("No coaching has the code \"NOPE\"."));
    }
    // The coaching lookup in signIn accounts for one of the two requests and the refused lookup of
    // NOPE for the other; a retry after the refusal would make three.
    EXPECT_EQ(requestsFor(QStringLiteral("Quorvel_tutorStore")), 2);
}

} // namespace
