// Profile, devices and connections. The guardian's phone and the YouTube
// server code pass through here: nothing logs the variables.
#include "api/model_reading.h"
#include "api/study_api.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The outer braces are part of this string, so its users append only the " }" that closes the
// operation. Reading and updating the profile share it, and both answers go through
// MyProfile::fromJson.
const QString kProfileSelection = u"{ name phone email parentName parentPhone complete missing pendingName"
                                  u" lastDecision { requestedName status reason } photoUrl }"_s;

// Used by the status query and by connect and disconnect, so a field added here reaches all three.
// It brings its own braces too.
const QString kYoutubeSelection = u"{ available serverClientId connected lapsed channelTitle email }"_s;

} // namespace

// Takes no arguments, so query is called with the document alone; nothing in the request names the
// student.
QCoro::Task<Student> StudyApi::me()
{
    const auto keep = shared_from_this();
    const QJsonObject data = co_await m_graphql.query(
        u"{ Quorvel_tutorMe { id displayName phone email status parent { name phone } } }"_s);
    co_return Student::fromJson(read::rootObject(data, u"Quorvel_tutorMe"));
}

QCoro::Task<MyProfile> StudyApi::myProfile()
{
    const auto keep = shared_from_this();
    const QJsonObject data
        = co_await m_graphql.query(u"query { Quorvel_tutorMyProfile "_s + kProfileSelection + u" }"_s);
    co_return MyProfile::fromJson(read::rootObject(data, u"Quorvel_tutorMyProfile"));
}

// All four parameters are strings and email comes first, so swapped arguments would compile and
// end up in the wrong fields. The four keys are always sent, and an empty string goes out as ""
// instead of null, so pass the current value of a field that should stay.
QCoro::Task<MyProfile> StudyApi::updateMyProfile(
    QString email, QString name, QString parentName, QString parentPhone)
{
    const auto keep = shared_from_this();
    const QJsonObject input{{u"name"_s, name}, {u"email"_s, email}, {u"parentName"_s, parentName},
        {u"parentPhone"_s, parentPhone}};
    const QJsonObject variables{{u"input"_s, input}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($input: MyProfileInput!) { Quorvel_tutorUpdateMyProfile(input: $input) "_s
            + kProfileSelection + u" }"_s,
        variables);
    co_return MyProfile::fromJson(read::rootObject(data, u"Quorvel_tutorUpdateMyProfile"));
}

// The phone number travels in the variables and is never pasted into the document. That spares it
// any quoting and keeps the document text the same for every call.
QCoro::Task<void> StudyApi::sendGuardianCode(QString phone)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"phone"_s, phone}};
    co_await m_graphql.query(
        u"mutation ($phone: String!) { Quorvel_tutorSendGuardianCode(phone: $phone) }"_s, variables);
}

QCoro::Task<std::optional<MyDevices>> StudyApi::myDevices()
{
    const auto keep = shared_from_this();
    // A coaching without device sign-in runs a backend without the query.
    const SchemaGap gap{SchemaGap::Phrases::NotInSchema};
    const Request request{
        u"{ Quorvel_tutorMyDevices { maxDevices devices { deviceId kind platform deviceModel"
        u" appVersion osVersion lastSeenAt signedInAt thisDevice } } }"_s,
        QJsonObject()};
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    // nullopt lets the caller tell a backend without device sign-in from one that answered with a
    // device list, even an empty one.
    if (!data)
        co_return std::nullopt;
    co_return MyDevices::fromJson(read::rootObject(*data, u"Quorvel_tutorMyDevices"));
}

// The mutation answers with a flag, so finishing without an error is not enough: the caller has to
// look at the returned value to know the outcome.
QCoro::Task<bool> StudyApi::signOutMyDevice(QString deviceId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"deviceId"_s, deviceId}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($deviceId: String!) { Quorvel_tutorSignOutMyDevice(deviceId: $deviceId) }"_s, variables);
    co_return read::flag(data, u"Quorvel_tutorSignOutMyDevice");
}

QCoro::Task<MyYoutube> StudyApi::myYoutube()
{
    const auto keep = shared_from_this();
    const QJsonObject data
        = co_await m_graphql.query(u"query { Quorvel_tutorMyYoutube "_s + kYoutubeSelection + u" }"_s);
    co_return MyYoutube::fromJson(read::rootObject(data, u"Quorvel_tutorMyYoutube"));
}

// The key in variables has to match $code, the name declared in the document. serverAuthCode is
// the name of the server's argument and appears only there.
QCoro::Task<MyYoutube> StudyApi::connectYoutube(QString code)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"code"_s, code}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($code: String!) { Quorvel_tutorConnectYoutube(serverAuthCode: $code) "_s
            + kYoutubeSelection + u" }"_s,
        variables);
    co_return MyYoutube::fromJson(read::rootObject(data, u"Quorvel_tutorConnectYoutube"));
}

// Answers with the connection's state after the change, in the same form as myYoutube, so no
// second query is needed to refresh the screen.
QCoro::Task<MyYoutube> StudyApi::disconnectYoutube()
{
    const auto keep = shared_from_this();
    const QJsonObject data = co_await m_graphql.query(
        u"mutation { Quorvel_tutorDisconnectYoutube "_s + kYoutubeSelection + u" }"_s);
    co_return MyYoutube::fromJson(read::rootObject(data, u"Quorvel_tutorDisconnectYoutube"));
}

QCoro::Task<QList<SocialLink>> StudyApi::mySocialLinks()
{
    const auto keep = shared_from_this();
    const QJsonObject data
        = co_await m_graphql.query(u"{ Quorvel_tutorMySocialLinks { kind url label iconUrl } }"_s);
    // The root name stands here twice and once in the query, and the three must agree. rootList
    // takes the array out of the reply and strictRecordList turns it into records.
    co_return read::strictRecordList<SocialLink>(
        QJsonValue(read::rootList(data, u"Quorvel_tutorMySocialLinks")), u"Quorvel_tutorMySocialLinks");
}

} // namespace qv
