/*
 * Takes a student through signing in by phone code, refreshing the token, listing devices and
 * signing out, and checks how each kind of bad code or token is refused. ask() serves the calls
 * that should succeed, and failure<E>() returns the message of the exception a call should raise.
 * The tests move the shared clock "now" instead of waiting. "expired" collects the reasons
 * reported when a session is refused, so tests clear it before the call they want to examine.
 */
#include "backend_fixture.h"
#include "run/token_signer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace sampletest;

namespace {

using SignInTest = BackendFixture;

// The documents the app sends, as it sends them.
const QString kStore = QStringLiteral("query ($code: String!) { Quorvel_tutorStore(coachingCode: $code) { "
                                      "code coachingName canPay courses { id title "
                                      "subject description price mrp accessDays free thumbnailUrl } } }");
// Declares no $device and passes no such argument, for a backend that does not know it. Leaving
// only the variable's value out would not do, because the argument's name alone is refused.
const QString kVerifyWithoutDevice = QStringLiteral(
    "mutation ($coaching: String!, $phone: String!, $code: String!) { "
    "Quorvel_tutorVerifyLoginCode(coachingCode: "
    "$coaching, phone: $phone, code: $code) { accessToken expiresAt studentId displayName } }");
const QString kRefresh
    = QStringLiteral("mutation ($device: StudentDeviceInput) { Quorvel_tutorRefreshLogin(device: "
                     "$device) { accessToken expiresAt studentId displayName } }");
const QString kSignOut = QStringLiteral("mutation { Quorvel_tutorSignOut }");
// thisDevice depends on who asks: it marks the device whose token came with the request.
const QString kMyDevices
    = QStringLiteral("{ Quorvel_tutorMyDevices { maxDevices devices { deviceId kind platform "
                     "deviceModel appVersion osVersion lastSeenAt signedInAt thisDevice } } }");
const QString kSignOutMyDevice
    = QStringLiteral("mutation ($deviceId: String!) { Quorvel_tutorSignOutMyDevice(deviceId: $deviceId) }");
const QString kMe
    = QStringLiteral("{ Quorvel_tutorMe { id displayName phone email status parent { name phone } } }");

TEST_F(SignInTest, FindsTheCoachingAndItsStore)
{
    // Asked for in lower case, the store must still answer with the code exactly as kCoaching
    // spells it.
    const QJsonObject store = ask(kStore, {{QStringLiteral("code"), QStringLiteral("demo")}})
                                  .value(QStringLiteral("Quorvel_tutorStore"))
                                  .toObject();
    EXPECT_EQ(store.value(QStringLiteral("code")).toString(), kCoaching);
    EXPECT_EQ(
        store.value(QStringLiteral("coachingName")).toString(), QStringLiteral("Demo Coaching Academy"));
    EXPECT_FALSE(store.value(QStringLiteral("courses")).toArray().isEmpty());

    EXPECT_EQ(failure<GraphqlException>(kStore, {{QStringLiteral("code"), QStringLiteral("NOPE")}}),
        QStringLiteral("No coaching has the code \"NOPE\"."));
}

TEST_F(SignInTest, SignsInRefreshesListsDevicesAndSignsOut)
{
    // The code feeds the steps that follow, so a wrong length stops the test here.
    const QString code = requestCode();
    ASSERT_EQ(code.size(), 6);
    const QJsonObject login = verify(code, device(QStringLiteral("dev-a")));
    EXPECT_EQ(login.value(QStringLiteral("studentId")).toString(), QStringLiteral("stu-asha"));
    EXPECT_EQ(login.value(QStringLiteral("displayName")).toString(), QStringLiteral("Asha Verma"));
    const QString token = login.value(QStringLiteral("accessToken")).toString();
    // The token itself carries the device and its dates: "iat" is the moment of signing and "exp"
    // lies 30 days later, both in whole seconds.
    const QJsonObject claims = claimsOf(token);
    EXPECT_EQ(claims.value(QStringLiteral("did")).toString(), QStringLiteral("dev-a"));
    EXPECT_EQ(claims.value(QStringLiteral("iat")).toInteger(), now.toSecsSinceEpoch());
    EXPECT_EQ(claims.value(QStringLiteral("exp")).toInteger(), now.addDays(30).toSecsSinceEpoch());
    // Going through whole seconds drops any milliseconds of "now", which the ISO text does not
    // carry.
    EXPECT_EQ(QDateTime::fromString(login.value(QStringLiteral("expiresAt")).toString(), Qt::ISODate),
        QDateTime::fromSecsSinceEpoch(now.addDays(30).toSecsSinceEpoch(), Qt::UTC));

    // A code is good once.
    EXPECT_EQ(failure<GraphqlException>(kVerify,
                  {{QStringLiteral("coaching"), kCoaching}, {QStringLiteral("phone"), kPhone},
                      {QStringLiteral("code"), code}}),
        QStringLiteral("Ask for a code first."));

    const QJsonObject me = ask(kMe, {}, token).value(QStringLiteral("Quorvel_tutorMe")).toObject();
    EXPECT_EQ(me.value(QStringLiteral("phone")).toString(), kPhone);

    // Eight days into its 30, the token is still valid and may be exchanged for a new one. The
    // later "iat" makes the new token differ from the old.
    now = now.addDays(8);
    const QString renewed
        = ask(kRefresh, {{QStringLiteral("device"), device(QStringLiteral("dev-a"))}}, token)
              .value(QStringLiteral("Quorvel_tutorRefreshLogin"))
              .toObject()
              .value(QStringLiteral("accessToken"))
              .toString();
    EXPECT_NE(renewed, token);
    EXPECT_EQ(claimsOf(renewed).value(QStringLiteral("iat")).toInteger(), now.toSecsSinceEpoch());

    const QJsonObject devices
        = ask(kMyDevices, {}, renewed).value(QStringLiteral("Quorvel_tutorMyDevices")).toObject();
    EXPECT_EQ(devices.value(QStringLiteral("maxDevices")).toInt(), 2);
    const QJsonArray list = devices.value(QStringLiteral("devices")).toArray();
    // Refreshing from dev-a renews its entry, so the list still holds one device, not two.
    ASSERT_EQ(list.size(), 1);
    const QJsonObject mine = list.first().toObject();
    EXPECT_EQ(mine.value(QStringLiteral("deviceId")).toString(), QStringLiteral("dev-a"));
    EXPECT_EQ(mine.value(QStringLiteral("platform")).toString(), QStringLiteral("LINUX"));
    EXPECT_EQ(mine.value(QStringLiteral("appVersion")).toString(), QStringLiteral("0.1.0 (1)"));
    EXPECT_TRUE(mine.value(QStringLiteral("thisDevice")).toBool());

    // Signing out by device id ends the session itself. That is why the first token is refused as
    // well, although its 30 days are not over.
    ask(kSignOutMyDevice, {{QStringLiteral("deviceId"), QStringLiteral("dev-a")}}, renewed);
    // Both tokens of the session are refused, with the reason.
    for (const QString &ended : {renewed, token}) {
        // Without this the second round would find two reasons in the list.
        expired.clear();
        EXPECT_EQ(
            failure<SessionExpiredException>(kMe, {}, ended), QStringLiteral("Your sign-in has expired."));
        EXPECT_EQ(expired, QStringList{QStringLiteral("STUDENT")});
    }
}

TEST_F(SignInTest, RefusesWrongExpiredAndUnknownSignIns)
{
    const QString code = requestCode();
    // Picks a code that cannot be the issued one: 000000 normally, or 111111 if the backend
    // happened to issue 000000.
    const QString wrong
        = code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    const QJsonObject attempt{{QStringLiteral("coaching"), kCoaching}, {QStringLiteral("phone"), kPhone},
        {QStringLiteral("code"), wrong}, {QStringLiteral("device"), QJsonValue::Null}};
    EXPECT_EQ(failure<GraphqlException>(kVerify, attempt),
        QStringLiteral("That code is not correct. Check it and try again."));
    // With the try above and the one below, these three make five wrong codes, and the fifth gets
    // the different message.
    for (int i = 0; i < 3; ++i)
        failure<GraphqlException>(kVerify, attempt);
    EXPECT_EQ(failure<GraphqlException>(kVerify, attempt),
        QStringLiteral("Too many wrong codes. Ask for a new one."));
    // After too many wrong tries even the right code is gone.
    QJsonObject right = attempt;
    // The refusal is the same as when no code was requested, which shows that the code was dropped
    // and not just blocked.
    right.insert(QStringLiteral("code"), code);
    EXPECT_EQ(failure<GraphqlException>(kVerify, right), QStringLiteral("Ask for a code first."));

    const QString late = requestCode();
    // Exactly ten minutes after the request the code already counts as expired, so the limit
    // itself is outside the valid time.
    now = now.addSecs(10 * 60);
    QJsonObject lateAttempt = attempt;
    lateAttempt.insert(QStringLiteral("code"), late);
    EXPECT_EQ(failure<GraphqlException>(kVerify, lateAttempt),
        QStringLiteral("This code has expired. Ask for a new one."));

    // An unregistered number is turned away when it asks for a code, before there is anything to
    // verify.
    EXPECT_EQ(failure<GraphqlException>(kRequestCode,
                  {{QStringLiteral("code"), kCoaching},
                      {QStringLiteral("phone"), QStringLiteral("+911234567890")}}),
        QStringLiteral("This phone number is not registered with Demo Coaching Academy."));
    // The list is never cleared in this test, so this covers the refusals above together: a failed
    // sign-in must not be reported as an ended session.
    EXPECT_TRUE(expired.isEmpty());
}

TEST_F(SignInTest, RefusesExpiredForeignAndEndedTokensWithHttp401)
{
    const QString token = signIn(QStringLiteral("dev-a"));
    // Shows that the token works at first, so the refusals below come from what the test changes.
    ask(kMe, {}, token);

    // The same claims signed with another key, and a token that is not one.
    const QString foreign = TokenSigner().sign(claimsOf(token));
    // The foreign token carries the same claims as the good one, so only its signature gives it
    // away. Neither token is reported with a specific reason, just the plain "expired".
    for (const QString &bad : {foreign, QStringLiteral("not-a-token")}) {
        expired.clear();
        failure<SessionExpiredException>(kMe, {}, bad);
        EXPECT_EQ(expired, QStringList{QStringLiteral("expired")});
    }

    // This is the exact second of the token's "exp", and it must already be refused.
    now = now.addDays(30);
    expired.clear();
    failure<SessionExpiredException>(kMe, {}, token);
    EXPECT_EQ(expired, QStringList{QStringLiteral("expired")});

    // Signing out here gives no reason: the app already knows.
    now = now.addDays(-30);
    // The clock is back inside the token's 30 days, so only the sign-out can explain the refusal
    // that follows.
    ask(kSignOut, {}, token);
    expired.clear();
    failure<SessionExpiredException>(kMe, {}, token);
    EXPECT_EQ(expired, QStringList{QStringLiteral("expired")});
}

TEST_F(SignInTest, SignedInFieldsNeedAToken)
{
    EXPECT_EQ(failure<SessionExpiredException>(kMyDevices), QStringLiteral("You must sign in first."));
    // Without a token there is no session to end, so the same exception type comes with no
    // reported reason.
    EXPECT_TRUE(expired.isEmpty());
}

TEST_F(SignInTest, KeepsToTheCoachingsDeviceLimit)
{
    // The limit is two devices, and the one seen longest ago has to go. Counting seconds from the
    // first sign-in, dev-b is last seen at 60 and dev-a at 120, so dev-c's arrival at 180 pushes
    // out dev-b, although dev-a signed in earlier.
    const QString first = signIn(QStringLiteral("dev-a"));
    now = now.addSecs(60);
    const QString second = signIn(QStringLiteral("dev-b"));
    now = now.addSecs(60);
    ask(kMe, {}, first); // dev-a was seen more recently than dev-b
    now = now.addSecs(60);
    const QString third = signIn(QStringLiteral("dev-c"));

    // A session ended by the limit reports its own reason, LIMIT, unlike one that simply ran out.
    expired.clear();
    failure<SessionExpiredException>(kMe, {}, second);
    EXPECT_EQ(expired, QStringList{QStringLiteral("LIMIT")});
    const QJsonArray devices = ask(kMyDevices, {}, third)
                                   .value(QStringLiteral("Quorvel_tutorMyDevices"))
                                   .toObject()
                                   .value(QStringLiteral("devices"))
                                   .toArray();
    QStringList ids;
    for (const QJsonValue &entry : devices)
        ids.append(entry.toObject().value(QStringLiteral("deviceId")).toString());
    EXPECT_EQ(ids, (QStringList{QStringLiteral("dev-a"), QStringLiteral("dev-c")}));

    // The same device signing in again replaces its session without a reason.
    const QString again = signIn(QStringLiteral("dev-c"));
    expired.clear();
    failure<SessionExpiredException>(kMe, {}, third);
    EXPECT_EQ(expired, QStringList{QStringLiteral("expired")});
    // Both calls must still succeed: dev-c's new session takes the place of its old one and does
    // not cost dev-a its place.
    ask(kMe, {}, first);
    ask(kMe, {}, again);
}

TEST_F(SignInTest, OlderBackendWithoutTheDeviceArgument)
{
    // Starts the backend with one argument hidden, named as field.argument. The code is requested
    // afterwards, so it comes from this backend.
    start({QStringLiteral("Quorvel_tutorVerifyLoginCode.device")});
    const QString code = requestCode();
    const QJsonObject variables{{QStringLiteral("coaching"), kCoaching}, {QStringLiteral("phone"), kPhone},
        {QStringLiteral("code"), code}, {QStringLiteral("device"), device(QStringLiteral("dev-a"))}};
    // The document is refused before the code is looked at, so the same code is still good for the
    // smaller request below.
    EXPECT_EQ(failure<GraphqlException>(kVerify, variables),
        QStringLiteral("The argument `device` does not exist."));

    QJsonObject smaller = variables;
    // Removed because the smaller document declares no $device.
    smaller.remove(QStringLiteral("device"));
    const QString token = ask(kVerifyWithoutDevice, smaller)
                              .value(QStringLiteral("Quorvel_tutorVerifyLoginCode"))
                              .toObject()
                              .value(QStringLiteral("accessToken"))
                              .toString();
    // With no device given, the token has no "did" claim until the refresh below supplies one.
    EXPECT_FALSE(claimsOf(token).contains(QStringLiteral("did")));
    // Refreshing still records the device.
    const QString renewed
        = ask(kRefresh, {{QStringLiteral("device"), device(QStringLiteral("dev-a"))}}, token)
              .value(QStringLiteral("Quorvel_tutorRefreshLogin"))
              .toObject()
              .value(QStringLiteral("accessToken"))
              .toString();
    EXPECT_EQ(claimsOf(renewed).value(QStringLiteral("did")).toString(), QStringLiteral("dev-a"));
}

TEST_F(SignInTest, OlderBackendWithoutThumbnails)
{
    // The bare name hides the field without naming a type. The refusal then tells which type was
    // asked, here StoreCourse.
    start({QStringLiteral("thumbnailUrl")});
    EXPECT_EQ(failure<GraphqlException>(kStore, {{QStringLiteral("code"), kCoaching}}),
        QStringLiteral("The field `thumbnailUrl` does not exist on the type `StoreCourse`."));
    QString smaller = kStore;
    // The leading space goes with the name, so "free thumbnailUrl }" becomes "free }" and the rest
    // of the document stays as the app sends it.
    smaller.remove(QStringLiteral(" thumbnailUrl"));
    EXPECT_TRUE(
        ask(smaller, {{QStringLiteral("code"), kCoaching}}).contains(QStringLiteral("Quorvel_tutorStore")));
}

} // namespace
