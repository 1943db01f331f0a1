/*
 * Checks how profile, device, consent, YouTube and social-link answers become records, and which
 * GraphQL documents and variables the client sends to get them. The record tests hand JSON
 * straight to the fromJson readers, where a missing optional field takes a default and a wrong
 * type throws ModelReadException. The API tests queue answers on the test server in the order the
 * requests will use them up, await the client calls, then look up what was sent by request index.
 * A client call that retries takes two answers, so an added call or retry shifts the indexes after
 * it.
 */
#include "api/consent_models.h"
#include "api/model_reading.h"
#include "api/profile_models.h"
#include "homeapi_support.h"

#include <QJsonArray>

using namespace qv;
using namespace homeapi;
using namespace Qt::StringLiterals;

namespace {

// The consent tests answer with this text where the backend's consent type has no `kind`. The text
// alone does not decide the outcome: sent with the code AUTH_NOT_AUTHENTICATED, it must end as a
// lost session instead.
const QString kNoKindField = u"The field `kind` does not exist on the type `MyConsent`."_s;

// Reads a file whose top level is an array. EXPECT_TRUE does not stop the function: if the file
// can't be opened, the parse yields an empty array, which the callers notice by checking for four
// items before they index.
QJsonArray consentsFixture()
{
    QFile file(QStringLiteral(QV_TEST_DATA_DIR "/api/homeapi/consents.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).array();
}

// Only `id` is needed here: a missing status reads as "ACTIVE" and a missing parent stays an empty
// optional. Inside a parent the two fields differ, as a missing phone reads as an empty string
// while a missing name stays without a value.
TEST(ProfileRecordsTest, StudentAndParent)
{
    const Student plain = Student::fromJson(QJsonObject{{u"id"_s, u"s1"_s}});
    EXPECT_EQ(plain.status, u"ACTIVE"_s);
    EXPECT_FALSE(plain.parent.has_value());

    const Student withParent = Student::fromJson(
        QJsonObject{{u"id"_s, u"s1"_s}, {u"parent"_s, QJsonObject{{u"name"_s, u"Ravi"_s}}}});
    ASSERT_TRUE(withParent.parent.has_value());
    EXPECT_EQ(withParent.parent->phone, QString());
    EXPECT_FALSE(
        Student::fromJson(QJsonObject{{u"id"_s, u"s"_s}, {u"parent"_s, QJsonObject{{u"phone"_s, u"9"_s}}}})
            .parent->name.has_value());

    // Three refusals: no id, a parent given as text instead of an object, and a phone given as the
    // number 98. A value of the wrong type is not converted, and an optional field gets no
    // leniency for it.
    EXPECT_THROW(Student::fromJson(QJsonObject{{u"displayName"_s, u"x"_s}}), ModelReadException);
    EXPECT_THROW(
        Student::fromJson(QJsonObject{{u"id"_s, u"s"_s}, {u"parent"_s, u"Ravi"_s}}), ModelReadException);
    EXPECT_THROW(Student::fromJson(QJsonObject{{u"id"_s, u"s"_s}, {u"phone"_s, 98}}), ModelReadException);
}

// The reader flattens `lastDecision` into requestedName and reason, and does so just for the
// status "REJECTED". Any screen that shows these two fields can therefore take their presence as a
// refusal without looking at a status.
TEST(ProfileRecordsTest, ProfileKeepsOnlyARejection)
{
    const MyProfile rejected = MyProfile::fromJson(fixture(u"profile.json"_s));
    EXPECT_EQ(rejected.requestedName, u"A. K."_s);
    EXPECT_EQ(rejected.reason, u"Blurry ID"_s);
    EXPECT_EQ(rejected.missing, (QStringList{u"email"_s, u"parentPhone"_s}));
    EXPECT_EQ(rejected.pendingName, u"Asha K"_s);
    // The two fields named in `missing` are also the ones without a value, so the list and the
    // optionals agree for this answer.
    EXPECT_FALSE(rejected.email.has_value());
    EXPECT_FALSE(rejected.parentPhone.has_value());

    // The status match is exact, so lower-case "rejected" counts as no rejection, just like
    // "APPROVED". insert() replaces the fixture's own decision, and the JSON is fetched anew on
    // each pass, so the two cases differ in nothing but the status.
    for (const QString &status : {u"APPROVED"_s, u"rejected"_s}) {
        QJsonObject json = fixture(u"profile.json"_s);
        json.insert(u"lastDecision"_s, QJsonObject{{u"requestedName"_s, u"X"_s}, {u"status"_s, status}});
        const MyProfile profile = MyProfile::fromJson(json);
        EXPECT_FALSE(profile.requestedName.has_value()) << status.toStdString();
        EXPECT_FALSE(profile.reason.has_value());
    }
    // A rejection may come without a reason, and a null `missing` reads as an empty list rather
    // than as an error.
    const MyProfile noReason = MyProfile::fromJson(QJsonObject{
        {u"lastDecision"_s, QJsonObject{{u"status"_s, u"REJECTED"_s}}}, {u"missing"_s, QJsonValue::Null}});
    EXPECT_FALSE(noReason.reason.has_value());
    EXPECT_TRUE(noReason.missing.isEmpty());

    // A single number in `missing` rejects the whole profile; the reader does not drop the bad
    // item and go on. The same holds for a decision sent as text and for "yes" in place of a
    // boolean.
    EXPECT_THROW(
        MyProfile::fromJson(QJsonObject{{u"missing"_s, QJsonArray{u"email"_s, 3}}}), ModelReadException);
    EXPECT_THROW(MyProfile::fromJson(QJsonObject{{u"lastDecision"_s, u"REJECTED"_s}}), ModelReadException);
    EXPECT_THROW(MyProfile::fromJson(QJsonObject{{u"complete"_s, u"yes"_s}}), ModelReadException);
}

// Covers both kinds of device entry: web() is false for the Android app and true for the last two.
// The last one also has no lastSeenAt, so code that shows that time must cope with its absence.
TEST(ProfileRecordsTest, DevicesAndTheirDefaults)
{
    const MyDevices devices = MyDevices::fromJson(fixture(u"devices.json"_s));
    EXPECT_EQ(devices.maxDevices, 2);
    ASSERT_EQ(devices.devices.size(), 4);
    EXPECT_TRUE(devices.devices[0].thisDevice);
    EXPECT_TRUE(devices.devices[0].lastSeenAt.has_value());
    EXPECT_EQ(devices.devices[1].kind, u"APP"_s);
    EXPECT_EQ(devices.devices[1].platform, u"ANDROID"_s);
    EXPECT_FALSE(devices.devices[1].web());
    EXPECT_TRUE(devices.devices[2].web());
    EXPECT_TRUE(devices.devices[3].web());
    EXPECT_FALSE(devices.devices[3].lastSeenAt.has_value());

    // A null list means no devices, but an entry that is present must be complete enough to read:
    // an empty object or a bare string in the list throws instead of being skipped.
    EXPECT_TRUE(MyDevices::fromJson(QJsonObject{{u"devices"_s, QJsonValue::Null}}).devices.isEmpty());
    EXPECT_EQ(MyDevices::fromJson(QJsonObject{{u"maxDevices"_s, 5}}).maxDevices, 5);
    EXPECT_THROW(
        MyDevices::fromJson(QJsonObject{{u"devices"_s, QJsonArray{QJsonObject{}}}}), ModelReadException);
    EXPECT_THROW(MyDevices::fromJson(QJsonObject{{u"devices"_s, QJsonArray{u"d1"_s}}}), ModelReadException);
}

TEST(ConsentRecordsTest, BlocksAndPolicies)
{
    QList<MyConsent> consents;
    for (const QJsonValue &item : consentsFixture())
        consents.append(MyConsent::fromJson(item.toObject()));
    // Stops the test before the indexing below if the fixture could not be read, as the list would
    // then be empty.
    ASSERT_EQ(consents.size(), 4);
    EXPECT_EQ(consents[0].revision, 1);
    EXPECT_EQ(consents[0].status, u"PENDING"_s);
    EXPECT_EQ(consents[0].kind, u"CUSTOM"_s);
    // A pending consent does not block by its status alone: this one is still unanswered and lets
    // the student through, and its kind "CUSTOM" makes it no policy.
    EXPECT_FALSE(consents[0].blocks());
    EXPECT_FALSE(consents[0].isPolicy());
    EXPECT_TRUE(consents[1].blocks());
    EXPECT_TRUE(consents[1].isPolicy());
    EXPECT_EQ(consents[1].revision, 3);
    EXPECT_FALSE(consents[2].blocks());
    EXPECT_TRUE(consents[2].answeredAt.has_value());
    EXPECT_TRUE(consents[3].blocks());

    // Having answered is not enough to lift a mandatory consent. Both a refusal and a later
    // withdrawal keep it blocking, so blocks() can't be reduced to a test for "PENDING".
    for (const QString &status : {u"DECLINED"_s, u"WITHDRAWN"_s}) {
        EXPECT_TRUE(
            MyConsent::fromJson(QJsonObject{{u"id"_s, u"c"_s}, {u"mandatory"_s, true}, {u"status"_s, status}})
                .blocks());
    }
    EXPECT_THROW(MyConsent::fromJson(QJsonObject{{u"id"_s, 1}}), ModelReadException);
}

// The result is one flat object: the client's fields keep their names, `minor` joins them as it
// is, and the guardian's values get names starting with "guardian". A code that was not given is
// sent as an explicit null, so the key is there in either case. Key order plays no part when
// QJsonObject values are compared.
TEST(ConsentRecordsTest, AnswerDetailsJoinClientAndGuardian)
{
    const QJsonObject client{{u"userAgent"_s, u"QuorvelStudent/1.0 (LINUX x; y)"_s},
        {u"appVersion"_s, u"1.0"_s}, {u"deviceId"_s, u"dev-1"_s}};
    const QJsonObject details
        = MyConsent::answerDetails(client, GuardianInput{true, u"Ravi"_s, u"9000000000"_s, std::nullopt});
    EXPECT_EQ(details,
        (QJsonObject{{u"userAgent"_s, client.value(u"userAgent")}, {u"appVersion"_s, u"1.0"_s},
            {u"deviceId"_s, u"dev-1"_s}, {u"minor"_s, true}, {u"guardianName"_s, u"Ravi"_s},
            {u"guardianPhone"_s, u"9000000000"_s}, {u"guardianCode"_s, QJsonValue::Null}}));
}

// Adds nothing to ApiTest but a suite name of its own.
class ProfileApiTest : public ApiTest
{ };

// Five answers serve five calls, in the same order. The requests are inspected after all calls
// have finished, so documentOf(2) is the update and documentOf(3) the guardian code.
TEST_F(ProfileApiTest, ProfileDocuments)
{
    server.enqueue(
        rootAnswer(u"Quorvel_tutorMe"_s, QJsonObject{{u"id"_s, u"s1"_s}, {u"displayName"_s, u"Asha"_s}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyProfile"_s, fixture(u"profile.json"_s)));
    server.enqueue(rootAnswer(u"Quorvel_tutorUpdateMyProfile"_s, fixture(u"profile.json"_s)));
    server.enqueue(rootAnswer(u"Quorvel_tutorSendGuardianCode"_s, true));
    // A null student is an error, not an empty record: me() throws ModelReadException for it.
    server.enqueue(rootAnswer(u"Quorvel_tutorMe"_s, QJsonValue::Null));

    EXPECT_EQ(qvtest::awaitTask(api->me()).displayName, u"Asha"_s);
    EXPECT_EQ(qvtest::awaitTask(api->myProfile()).name, u"Asha"_s);
    // All four arguments are strings and the email comes before the name, so a swapped pair would
    // still compile. The check of variablesOf(2) is what ties each argument to its input field.
    qvtest::awaitTask(api->updateMyProfile(u"a@b.example"_s, u"Asha K"_s, u"Ravi"_s, u"9000000000"_s));
    qvtest::awaitTask(api->sendGuardianCode(u"9000000001"_s));
    EXPECT_THROW(qvtest::awaitTask(api->me()), ModelReadException);

    // The query and the update mutation ask for the same fields, which lets one reader handle both
    // answers. A field added to the profile has to appear in both documents.
    const QString profile
        = u"{ name phone email parentName parentPhone complete missing pendingName lastDecision {"
          u" requestedName status reason } photoUrl }"_s;
    EXPECT_EQ(
        documentOf(0), u"{ Quorvel_tutorMe { id displayName phone email status parent { name phone } } }"_s);
    EXPECT_TRUE(variablesOf(0).isEmpty());
    EXPECT_EQ(documentOf(1), u"query { Quorvel_tutorMyProfile "_s + profile + u" }"_s);
    EXPECT_EQ(documentOf(2),
        u"mutation ($input: MyProfileInput!) { Quorvel_tutorUpdateMyProfile(input: $input) "_s + profile
            + u" }"_s);
    EXPECT_EQ(variablesOf(2),
        (QJsonObject{{u"input"_s,
            QJsonObject{{u"name"_s, u"Asha K"_s}, {u"email"_s, u"a@b.example"_s},
                {u"parentName"_s, u"Ravi"_s}, {u"parentPhone"_s, u"9000000000"_s}}}}));
    EXPECT_EQ(
        documentOf(3), u"mutation ($phone: String!) { Quorvel_tutorSendGuardianCode(phone: $phone) }"_s);
    EXPECT_EQ(variablesOf(3), (QJsonObject{{u"phone"_s, u"9000000001"_s}}));
}

// An empty optional means that the backend doesn't know the field, and nothing else may lead to
// it. The five answers are, in order: a good list, an unknown field, a business error, a lost
// session and a malformed entry. The last three must throw, or the user would see a missing
// feature where there is really a failure.
TEST_F(ProfileApiTest, DevicesFallBackToNoneOnlyWhenUnknown)
{
    server.enqueue(rootAnswer(u"Quorvel_tutorMyDevices"_s, fixture(u"devices.json"_s)));
    server.enqueue(Answer::graphqlError(u"The field `Quorvel_tutorMyDevices` is not defined on `Query`."_s));
    // The message contains "is not defined" as well, but it is a business error about the sign-in
    // and not about the schema, so it must reach the caller as GraphqlException.
    server.enqueue(Answer::businessError(
        u"Device sign-in is not defined for this coaching"_s, u"Quorvel_tutorMyDevices"_s));
    // Here the text does say that the field is unknown, yet the error code wins and the call
    // reports an expired session.
    server.enqueue(Answer::graphqlError(
        u"`Quorvel_tutorMyDevices` does not exist"_s, QJsonObject{{u"code"_s, u"AUTH_NOT_AUTHENTICATED"_s}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyDevices"_s, QJsonObject{{u"devices"_s, QJsonArray{7}}}));

    EXPECT_EQ(qvtest::awaitTask(api->myDevices())->devices.size(), 4);
    EXPECT_FALSE(qvtest::awaitTask(api->myDevices()).has_value());
    EXPECT_THROW(qvtest::awaitTask(api->myDevices()), GraphqlException);
    EXPECT_THROW(qvtest::awaitTask(api->myDevices()), SessionExpiredException);
    EXPECT_THROW(qvtest::awaitTask(api->myDevices()), ModelReadException);
    // Five calls made five requests: falling back to no devices involves no second try.
    EXPECT_EQ(requestCount(), 5);
    EXPECT_EQ(documentOf(0),
        u"{ Quorvel_tutorMyDevices { maxDevices devices { deviceId kind platform deviceModel appVersion "
        u"osVersion"
        u" lastSeenAt signedInAt thisDevice } } }"_s);
}

// The answer is read strictly as a flag. Null counts as false, true as true, and the number 1
// throws rather than passing for true.
TEST_F(ProfileApiTest, SignOutDeviceReadsAFlag)
{
    server.enqueue(rootAnswer(u"Quorvel_tutorSignOutMyDevice"_s, QJsonValue::Null));
    server.enqueue(rootAnswer(u"Quorvel_tutorSignOutMyDevice"_s, true));
    server.enqueue(rootAnswer(u"Quorvel_tutorSignOutMyDevice"_s, 1));

    EXPECT_FALSE(qvtest::awaitTask(api->signOutMyDevice(u"d2"_s)));
    EXPECT_TRUE(qvtest::awaitTask(api->signOutMyDevice(u"d2"_s)));
    EXPECT_THROW(qvtest::awaitTask(api->signOutMyDevice(u"d2"_s)), ModelReadException);
    EXPECT_EQ(documentOf(0),
        u"mutation ($deviceId: String!) { Quorvel_tutorSignOutMyDevice(deviceId: $deviceId) }"_s);
    EXPECT_EQ(variablesOf(0), (QJsonObject{{u"deviceId"_s, u"d2"_s}}));
}

// Looking up, connecting and disconnecting YouTube share one selection and one record. The
// disconnect answer leaves `connected` out, and that reads as false.
TEST_F(ProfileApiTest, YoutubeAndSocialLinks)
{
    const QJsonObject youtube{
        {u"available"_s, true}, {u"serverClientId"_s, u"cid"_s}, {u"connected"_s, true}};
    server.enqueue(rootAnswer(u"Quorvel_tutorMyYoutube"_s, youtube));
    server.enqueue(rootAnswer(u"Quorvel_tutorConnectYoutube"_s, youtube));
    server.enqueue(rootAnswer(u"Quorvel_tutorDisconnectYoutube"_s, QJsonObject{{u"available"_s, true}}));
    // The first link has no kind and must come out as "CUSTOM"; the second keeps the label it was
    // sent with.
    server.enqueue(rootAnswer(u"Quorvel_tutorMySocialLinks"_s,
        QJsonArray{QJsonObject{{u"url"_s, u"https://x.example"_s}},
            QJsonObject{
                {u"kind"_s, u"YOUTUBE"_s}, {u"url"_s, u"https://y.example"_s}, {u"label"_s, u"Y"_s}}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorMySocialLinks"_s, QJsonArray()));
    // An empty array is a valid answer meaning no links, while null in its place throws.
    server.enqueue(rootAnswer(u"Quorvel_tutorMySocialLinks"_s, QJsonValue::Null));

    EXPECT_EQ(qvtest::awaitTask(api->myYoutube()).serverClientId, u"cid"_s);
    EXPECT_TRUE(qvtest::awaitTask(api->connectYoutube(u"auth-code"_s)).connected);
    EXPECT_FALSE(qvtest::awaitTask(api->disconnectYoutube()).connected);
    const QList<SocialLink> links = qvtest::awaitTask(api->mySocialLinks());
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].kind, u"CUSTOM"_s);
    EXPECT_EQ(links[1].label, u"Y"_s);
    EXPECT_TRUE(qvtest::awaitTask(api->mySocialLinks()).isEmpty());
    EXPECT_THROW(qvtest::awaitTask(api->mySocialLinks()), ModelReadException);

    const QString selection = u"{ available serverClientId connected lapsed channelTitle email }"_s;
    EXPECT_EQ(documentOf(0), u"query { Quorvel_tutorMyYoutube "_s + selection + u" }"_s);
    // The variable is called `code` but the argument it fills is `serverAuthCode`. The variables
    // object has to use the first name, as the check below shows.
    EXPECT_EQ(documentOf(1),
        u"mutation ($code: String!) { Quorvel_tutorConnectYoutube(serverAuthCode: $code) "_s + selection
            + u" }"_s);
    EXPECT_EQ(variablesOf(1), (QJsonObject{{u"code"_s, u"auth-code"_s}}));
    EXPECT_EQ(documentOf(2), u"mutation { Quorvel_tutorDisconnectYoutube "_s + selection + u" }"_s);
    EXPECT_EQ(documentOf(3), u"{ Quorvel_tutorMySocialLinks { kind url label iconUrl } }"_s);
}

// Holds the two field lists that the consent requests choose between, plus an answer and a details
// object for the tests to share. The lists differ just in the trailing `kind`. GoogleTest builds a
// new fixture object for each test.
class ConsentApiTest : public ApiTest
{
protected:
    const QString withKind = u"id title body mandatory revision status answeredAt canWithdraw kind"_s;
    const QString withoutKind = u"id title body mandatory revision status answeredAt canWithdraw"_s;
    const QJsonObject consent{{u"id"_s, u"c2"_s}, {u"kind"_s, u"TERMS"_s}, {u"status"_s, u"ACCEPTED"_s}};
    const QJsonObject details{{u"userAgent"_s, u"QuorvelStudent"_s}, {u"minor"_s, false}};
};

// Three calls make four requests. The first myConsents() is refused over `kind` and repeats itself
// with the smaller selection before it returns, so its caller sees a normal list. The client
// remembers this, and both the second list and the withdrawal leave `kind` out from the start,
// without another failed try.
TEST_F(ConsentApiTest, ListWithoutKindOnceTheBackendLacksIt)
{
    server.enqueue(Answer::graphqlError(kNoKindField));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyConsents"_s, consentsFixture()));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyConsents"_s, consentsFixture()));
    server.enqueue(rootAnswer(u"Quorvel_tutorWithdrawConsent"_s, consent));

    const QList<MyConsent> first = qvtest::awaitTask(api->myConsents());
    EXPECT_TRUE(api->consentsWithoutKind());
    const QList<MyConsent> later = qvtest::awaitTask(api->myConsents());
    qvtest::awaitTask(api->withdrawConsent(u"c2"_s));

    EXPECT_EQ(requestCount(), 4);
    EXPECT_EQ(documentOf(0), u"{ Quorvel_tutorMyConsents { "_s + withKind + u" } }"_s);
    EXPECT_EQ(documentOf(1), u"{ Quorvel_tutorMyConsents { "_s + withoutKind + u" } }"_s);
    EXPECT_EQ(documentOf(2), documentOf(1));
    EXPECT_EQ(documentOf(3),
        u"mutation ($consentId: String!) { Quorvel_tutorWithdrawConsent(consentId: $consentId) { "_s
            + withoutKind + u" } }"_s);
    EXPECT_EQ(variablesOf(3), (QJsonObject{{u"consentId"_s, u"c2"_s}}));
    ASSERT_EQ(first.size(), 4);
    // The fixture still sends "kind" for c2; a backend without kinds would
    // not, and every consent it sends reads as "CUSTOM".
    EXPECT_EQ(later[0].kind, u"CUSTOM"_s);
}

// The first three answers must each throw after one request and leave the switch off: a business
// error that says "does not exist", the right text with a lost-session code, and a consent without
// an id. If one of them turned the switch on, consents would lose their kinds for later calls too.
TEST_F(ConsentApiTest, OtherFailuresNeverFlipTheSwitch)
{
    server.enqueue(Answer::businessError(u"Consent does not exist"_s, u"Quorvel_tutorMyConsents"_s));
    server.enqueue(Answer::graphqlError(kNoKindField, QJsonObject{{u"code"_s, u"AUTH_NOT_AUTHENTICATED"_s}}));
    server.enqueue(
        rootAnswer(u"Quorvel_tutorMyConsents"_s, QJsonArray{QJsonObject{{u"title"_s, u"no id"_s}}}));
    // One call uses up both of these, the first for the full selection and the second for its
    // retry. The switch is on afterwards although the retry failed as well. With the three calls
    // before it, that gives 3 + 2 = 5 requests.
    server.enqueue(Answer::graphqlError(kNoKindField));
    server.enqueue(Answer::graphqlError(kNoKindField));

    EXPECT_THROW(qvtest::awaitTask(api->myConsents()), GraphqlException);
    EXPECT_THROW(qvtest::awaitTask(api->myConsents()), SessionExpiredException);
    EXPECT_THROW(qvtest::awaitTask(api->myConsents()), ModelReadException);
    EXPECT_FALSE(api->consentsWithoutKind());
    // The second, smaller try has no fall-back of its own.
    EXPECT_THROW(qvtest::awaitTask(api->myConsents()), GraphqlException);
    EXPECT_TRUE(api->consentsWithoutKind());
    EXPECT_EQ(requestCount(), 5);
}

// A backend that doesn't know the details type gets the answer again without `details` and also
// without `kind`. The second answerConsent() starts with that plain form, so two calls make three
// requests.
TEST_F(ConsentApiTest, AnswerSendsThePlainFormAfterUnknownType)
{
    server.enqueue(Answer::graphqlError(u"Unknown type \"ConsentAnswerDetailsInput\"."_s));
    server.enqueue(rootAnswer(u"Quorvel_tutorAnswerConsent"_s, consent));
    server.enqueue(rootAnswer(u"Quorvel_tutorAnswerConsent"_s, consent));

    EXPECT_EQ(qvtest::awaitTask(api->answerConsent(u"c2"_s, 3, true, details)).status, u"ACCEPTED"_s);
    // Revision 4 and a refusal differ from the first call, which shows that the client remembers
    // the plain form but not the values sent with it.
    qvtest::awaitTask(api->answerConsent(u"c2"_s, 4, false, details));

    ASSERT_EQ(requestCount(), 3);
    EXPECT_EQ(documentOf(0),
        u"mutation ($consentId: String!, $revision: Int!, $accept: Boolean!, $details: "
        u"ConsentAnswerDetailsInput) {"
        u" Quorvel_tutorAnswerConsent(consentId: $consentId, revision: $revision, accept: $accept, details:"
        u" $details) { "_s
            + withKind + u" } }"_s);
    EXPECT_EQ(variablesOf(0),
        (QJsonObject{
            {u"consentId"_s, u"c2"_s}, {u"revision"_s, 3}, {u"accept"_s, true}, {u"details"_s, details}}));
    const QString plain = u"mutation ($consentId: String!, $revision: Int!, $accept: Boolean!) {"
                          u" Quorvel_tutorAnswerConsent(consentId: $consentId, revision: $revision, accept:"
                          u" $accept) { "_s
        + withoutKind + u" } }"_s;
    EXPECT_EQ(documentOf(1), plain);
    // The retry repeats the same revision and choice and drops `details` from the variables too,
    // because the plain mutation no longer declares that variable.
    EXPECT_EQ(
        variablesOf(1), (QJsonObject{{u"consentId"_s, u"c2"_s}, {u"revision"_s, 3}, {u"accept"_s, true}}));
    EXPECT_EQ(documentOf(2), plain);
    EXPECT_EQ(
        variablesOf(2), (QJsonObject{{u"consentId"_s, u"c2"_s}, {u"revision"_s, 4}, {u"accept"_s, false}}));
}

// Three calls, three requests. Without details, even the error about `kind` goes straight to the
// caller, and the switch stays off. This matters because answering is a mutation, and a repeat may
// record the student's choice twice.
TEST_F(ConsentApiTest, AnswerWithoutDetailsNeverRetries)
{
    server.enqueue(rootAnswer(u"Quorvel_tutorAnswerConsent"_s, consent));
    server.enqueue(Answer::graphqlError(kNoKindField));
    server.enqueue(Answer::businessError(
        u"Revision is not defined for this consent"_s, u"Quorvel_tutorAnswerConsent"_s));

    qvtest::awaitTask(api->answerConsent(u"c1"_s, 1, true));
    EXPECT_THROW(qvtest::awaitTask(api->answerConsent(u"c1"_s, 1, true)), GraphqlException);
    // With details, a refusal that names none of them is no older backend:
    // the answer is not sent twice.
    EXPECT_THROW(qvtest::awaitTask(api->answerConsent(u"c1"_s, 1, true, details)), GraphqlException);

    EXPECT_EQ(requestCount(), 3);
    // Details that were not given are left out of both the variables and the mutation's signature,
    // not sent as null.
    EXPECT_FALSE(variablesOf(0).contains(u"details"_s));
    EXPECT_EQ(documentOf(0),
        u"mutation ($consentId: String!, $revision: Int!, $accept: Boolean!) { Quorvel_tutorAnswerConsent("
        u"consentId: $consentId, revision: $revision, accept: $accept) { "_s
            + withKind + u" } }"_s);
    EXPECT_FALSE(api->consentsWithoutKind());
}

} // namespace
