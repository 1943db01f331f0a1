/*
 * Declares the types and fields for the store page, signing in and out, the student's record,
 * devices and push tokens. The resolvers are thin: they read the arguments, hand them to the
 * sign-in state or the world and wrap the result as JSON. A login takes two calls, one that
 * requests a code for a phone number and one that verifies it and answers with an access token;
 * the fields marked SignedIn then work on the caller from that sign-in. No state is kept here.
 */
#include "areas/sign_in_fields.h"

#include "graphql/schema.h"
#include "run/sign_in_state.h"
#include "run/world.h"

#include <QJsonArray>

namespace qv::sample {

namespace {

using Access = Schema::Access;

} // namespace

// The resolvers capture `world` and `signIn` by reference, so both must outlive the schema. A
// field's signature text and its resolver have to change together, as arguments are fetched by
// name.
void addSignInFields(Schema &schema, World &world, SignInState &signIn)
{
    schema.addType(QStringLiteral("Store"),
        QStringLiteral("code: String!, coachingName: String, canPay: Boolean!, courses: [StoreCourse!]!"));
    schema.addType(QStringLiteral("StoreCourse"),
        QStringLiteral(
            "id: ID!, title: String!, subject: String, description: String, price: Float!, mrp: Float, "
            "accessDays: Int, free: Boolean!, thumbnailUrl: String"));
    schema.addType(QStringLiteral("StudentLogin"),
        QStringLiteral("accessToken: String!, expiresAt: DateTime!, studentId: ID!, displayName: String"));
    schema.addType(QStringLiteral("Student"),
        QStringLiteral("id: ID!, displayName: String, phone: String, email: String, status: String, "
                       "parent: ParentContact"));
    schema.addType(QStringLiteral("ParentContact"), QStringLiteral("name: String, phone: String"));
    schema.addType(QStringLiteral("MyDevices"), QStringLiteral("maxDevices: Int!, devices: [MyDevice!]!"));
    schema.addType(QStringLiteral("MyDevice"),
        QStringLiteral(
            "deviceId: String!, kind: String!, platform: String, deviceModel: String, appVersion: String, "
            "osVersion: String, lastSeenAt: DateTime, signedInAt: DateTime, thisDevice: Boolean!"));
    // The device id is the one required field; a client may leave out the rest.
    schema.addInputType(QStringLiteral("StudentDeviceInput"),
        QStringLiteral("deviceId: String!, platform: String, deviceModel: String, appVersion: String, "
                       "osVersion: String"));
    schema.addLeafType(QStringLiteral("DateTime"));
    schema.addLeafType(QStringLiteral("DevicePlatform"));

    schema.addQuery(QStringLiteral("Quorvel_tutorStore(coachingCode: String!): Store!"), Access::Anyone,
        [&world](const FieldCall &call) -> QJsonValue {
            const QJsonObject coaching = world.coaching(call.requiredText(QStringLiteral("coachingCode")));
            // A coaching without a "store" section gives an empty object here and so an empty
            // course list, which keeps the non-null `courses` of Store. A missing "canPay"
            // likewise becomes false.
            const QJsonObject store = coaching.value(QStringLiteral("store")).toObject();
            return QJsonObject{{QStringLiteral("code"), coaching.value(QStringLiteral("code"))},
                {QStringLiteral("coachingName"), coaching.value(QStringLiteral("name"))},
                {QStringLiteral("canPay"), coaching.value(QStringLiteral("canPay")).toBool()},
                {QStringLiteral("courses"), store.value(QStringLiteral("courses")).toArray()}};
        });

    schema.addMutation(
        QStringLiteral(
            "Quorvel_tutorRequestLoginCode(coachingCode: String!, phone: String!, name: String): Boolean!"),
        Access::Anyone, [&signIn](const FieldCall &call) -> QJsonValue {
            // `name` is optional in the signature, hence text() instead of requiredText().
            signIn.requestCode(call.requiredText(QStringLiteral("coachingCode")),
                call.requiredText(QStringLiteral("phone")), call.text(QStringLiteral("name")));
            // requestCode() hands nothing back to the client: true means that it returned without
            // throwing.
            return true;
        });

    schema.addMutation(QStringLiteral("Quorvel_tutorVerifyLoginCode(coachingCode: String!, phone: String!, "
                                      "code: String!, device: StudentDeviceInput): StudentLogin!"),
        Access::Anyone, [&signIn](const FieldCall &call) -> QJsonValue {
            // Coaching and phone are sent again, since the caller has no sign-in yet that could
            // supply them. `device` goes on as raw JSON, also when it was left out, so
            // verifyCode() has to cope with its absence.
            return signIn
                .verifyCode(call.requiredText(QStringLiteral("coachingCode")),
                    call.requiredText(QStringLiteral("phone")), call.requiredText(QStringLiteral("code")),
                    call.arguments.value(QStringLiteral("device")))
                .toJson();
        });

    schema.addMutation(QStringLiteral("Quorvel_tutorRefreshLogin(device: StudentDeviceInput): StudentLogin!"),
        Access::SignedIn, [&signIn](const FieldCall &call) -> QJsonValue {
            // Takes the caller from the current sign-in, so no code is needed, and answers in the
            // same StudentLogin shape as a verified code.
            return signIn.refresh(call.signedIn(), call.arguments.value(QStringLiteral("device"))).toJson();
        });

    schema.addMutation(
        QStringLiteral("Quorvel_tutorSignOut: Boolean!"), Access::SignedIn, [&signIn](const FieldCall &call) {
            signIn.signOut(call.signedIn());
            return QJsonValue(true);
        });

    // Passes on the student's record as the world holds it, so its keys must match the fields of
    // Student.
    schema.addQuery(QStringLiteral("Quorvel_tutorMe: Student!"), Access::SignedIn,
        [&world](const FieldCall &call) -> QJsonValue { return world.student(call.signedIn()); });

    schema.addQuery(QStringLiteral("Quorvel_tutorMyDevices: MyDevices!"), Access::SignedIn,
        [&signIn](const FieldCall &call) -> QJsonValue { return signIn.devices(call.signedIn()); });

    schema.addMutation(QStringLiteral("Quorvel_tutorSignOutMyDevice(deviceId: String!): Boolean!"),
        Access::SignedIn, [&signIn](const FieldCall &call) -> QJsonValue {
            // The answer comes from signOutDevice() itself, unlike the plain sign-out above, which
            // answers true whenever it returns.
            return signIn.signOutDevice(call.signedIn(), call.requiredText(QStringLiteral("deviceId")));
        });

    schema.addMutation(
        QStringLiteral(
            "Quorvel_tutorRegisterPushDevice(token: String!, platform: DevicePlatform!): Boolean!"),
        Access::SignedIn, [&signIn](const FieldCall &call) -> QJsonValue {
            // The platform is declared as the leaf type DevicePlatform but read and passed on as
            // plain text.
            signIn.registerPush(call.signedIn(), call.requiredText(QStringLiteral("token")),
                call.requiredText(QStringLiteral("platform")));
            return true;
        });

    schema.addMutation(QStringLiteral("Quorvel_tutorUnregisterPushDevice(token: String!): Boolean!"),
        Access::SignedIn, [&signIn](const FieldCall &call) -> QJsonValue {
            // The caller goes along with the token, so signIn knows who is asking for its removal.
            signIn.unregisterPush(call.signedIn(), call.requiredText(QStringLiteral("token")));
            return true;
        });

    // Usage reports are accepted and dropped: nothing in this backend reads them.
    schema.addMutation(QStringLiteral("Quorvel_tutorReportApp(input: AppReportInput!): Boolean!"),
        Access::SignedIn, [](const FieldCall &call) -> QJsonValue {
            // A missing input is not an object either, so it is refused in the same way. The
            // fields inside the report are not looked at.
            if (!call.arguments.value(QStringLiteral("input")).isObject())
                throw FieldError(QStringLiteral("The argument `input` must be an object."));
            return true;
        });
}

} // namespace qv::sample
