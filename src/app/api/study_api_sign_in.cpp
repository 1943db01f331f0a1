// Sign-in and device-session operations. They carry one-time codes, phone
// numbers and tokens: nothing here logs its variables.
#include "api/json_values.h"
#include "api/model_reading.h"
#include "api/study_api.h"

using namespace Qt::StringLiterals;

namespace qv {

// Has no query of its own: it runs the whole store request, courses included, and keeps what
// CoachingInfo::fromStore takes from it. A change to the store query or its retry therefore
// affects this as well.
QCoro::Task<CoachingInfo> StudyApi::coaching(QString code)
{
    const auto keep = shared_from_this();
    // The code can be moved because nothing below uses it again.
    const Store found = co_await store(std::move(code));
    co_return CoachingInfo::fromStore(found);
}

// Here code is the coaching's code, as the coachingCode argument shows. In verifyLoginCode the
// same word means the code the student typed. The name is nullable, and an empty string is sent as
// "", not as null.
QCoro::Task<void> StudyApi::requestLoginCode(QString code, QString phone, std::optional<QString> name)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"code"_s, code}, {u"phone"_s, phone},
        {u"name"_s, name ? QJsonValue(*name) : QJsonValue(QJsonValue::Null)}};
    co_await m_graphql.query(
        u"mutation ($code: String!, $phone: String!, $name: String) {"
        u" Quorvel_tutorRequestLoginCode(coachingCode: $code, phone: $phone, name: $name) }"_s,
        variables);
}

QCoro::Task<StudentLogin> StudyApi::verifyLoginCode(
    QString coaching, QString phone, QString code, std::optional<QJsonObject> device)
{
    const auto keep = shared_from_this();
    // Starts with the three variables both documents declare. The request without a device takes
    // its copy before the device is added below, so it never carries a variable its document does
    // not declare. Keep that order.
    QJsonObject variables{{u"coaching"_s, coaching}, {u"phone"_s, phone}, {u"code"_s, code}};
    const Request withoutDevice{
        u"mutation ($coaching: String!, $phone: String!, $code: String!) {"
        u" Quorvel_tutorVerifyLoginCode(coachingCode: $coaching, phone: $phone, code: $code)"
        u" { accessToken expiresAt studentId displayName } }"_s,
        variables};
    // Changes only this object, not the copy held by withoutDevice, because QJsonObject has value
    // semantics. A missing device is still sent, as null.
    variables.insert(u"device"_s, orNull(device));
    const Request withDevice{
        u"mutation ($coaching: String!, $phone: String!, $code: String!, $device: StudentDeviceInput) {"
        u" Quorvel_tutorVerifyLoginCode(coachingCode: $coaching, phone: $phone, code: $code, device: "
        u"$device) { accessToken expiresAt studentId displayName } }"_s,
        variables};

    // Only a refused document is sent again: it was never run, so a wrong
    // code cannot spend a second check of the same code.
    const SchemaGap deviceGap{SchemaGap::Phrases::NotInSchema};
    // Both documents select the same four fields, so a single parser can read whichever one was
    // answered.
    const QJsonObject data = co_await plainRetry(deviceGap, sending(withDevice), sending(withoutDevice));
    co_return StudentLogin::fromJson(read::rootObject(data, u"Quorvel_tutorVerifyLoginCode"));
}

QCoro::Task<std::optional<StudentLogin>> StudyApi::refreshLogin(std::optional<QJsonObject> device)
{
    const auto keep = shared_from_this();
    // A backend that cannot renew tokens lacks the mutation, its device
    // argument or the type it takes.
    const SchemaGap gap{SchemaGap::Phrases::NotInSchema};
    const Request request{
        u"mutation ($device: StudentDeviceInput) { Quorvel_tutorRefreshLogin(device: $device)"
        u" { accessToken expiresAt studentId displayName } }"_s,
        QJsonObject{{u"device"_s, orNull(device)}}};
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    // Returning nullopt instead of failing lets the caller carry on with the token it has.
    if (!data)
        co_return std::nullopt;
    co_return StudentLogin::fromJson(read::rootObject(*data, u"Quorvel_tutorRefreshLogin"));
}

// The result of orNone is dropped, so a backend that lacks the mutation counts as done and the
// caller sees no difference. The document names neither device nor token.
QCoro::Task<void> StudyApi::signOutHere()
{
    const auto keep = shared_from_this();
    const SchemaGap gap{SchemaGap::Phrases::NotInSchema};
    const Request request{u"mutation { Quorvel_tutorSignOut }"_s, QJsonObject()};
    co_await orNone(gap, sending(request));
}

// The platform is an enum in the document, so the string must be one of the names in
// DevicePlatform or the server refuses the request.
QCoro::Task<void> StudyApi::registerPushDevice(QString token, QString platform)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"token"_s, token}, {u"platform"_s, platform}};
    co_await m_graphql.query(u"mutation ($token: String!, $platform: DevicePlatform!) {"
                             u" Quorvel_tutorRegisterPushDevice(token: $token, platform: $platform) }"_s,
        variables);
}

// Needs the same token that was registered, so the caller has to keep it until this has been sent.
QCoro::Task<void> StudyApi::unregisterPushDevice(QString token)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"token"_s, token}};
    co_await m_graphql.query(
        u"mutation ($token: String!) { Quorvel_tutorUnregisterPushDevice(token: $token) }"_s, variables);
}

// The object is passed on unchanged. Its keys must be fields of AppReportInput, since GraphQL
// refuses an input object with unknown fields.
QCoro::Task<void> StudyApi::reportApp(QJsonObject input)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"input"_s, input}};
    co_await m_graphql.query(
        u"mutation ($input: AppReportInput!) { Quorvel_tutorReportApp(input: $input) }"_s, variables);
}

} // namespace qv
