/*
 * Reads the student's account data from JSON: contact, profile, signed-in devices, YouTube
 * connection and social links. Guardian data takes the opposite way, from the form out to JSON.
 * Gaps are filled with defaults where a record can do without the value, and required texts stop
 * the reading when absent. The profile reader goes one level deeper into the last decision and
 * keeps its details for a rejection alone.
 */
#include "api/profile_models.h"

#include "api/json_values.h"
#include "api/model_reading.h"

using namespace Qt::StringLiterals;

namespace qv {

ParentContact ParentContact::fromJson(const QJsonObject &json)
{
    // The braces fill the members in declaration order, name before phone.
    return ParentContact{read::optText(json, u"name"), read::text(json, u"phone")};
}

Student Student::fromJson(const QJsonObject &json)
{
    // Checks that the answer has an id without keeping it.
    read::requiredText(json, u"id");
    Student student;
    student.displayName = read::text(json, u"displayName");
    student.phone = read::text(json, u"phone");
    read::optText(json, u"email");
    student.status = read::text(json, u"status", u"ACTIVE"_s);
    student.parent = read::record<ParentContact>(json, u"parent");
    return student;
}

MyProfile MyProfile::fromJson(const QJsonObject &json)
{
    MyProfile profile;
    profile.name = read::text(json, u"name");
    profile.phone = read::text(json, u"phone");
    profile.email = read::optText(json, u"email");
    profile.parentName = read::optText(json, u"parentName");
    profile.parentPhone = read::optText(json, u"parentPhone");
    profile.complete = read::flag(json, u"complete");
    profile.missing = read::strictTextList(json, u"missing");
    profile.pendingName = read::optText(json, u"pendingName");
    // QJsonObject::value() gives an undefined value for a missing key, so absent and null are
    // tested separately and both mean that there is no decision.
    const QJsonValue decision = json.value(u"lastDecision");
    if (!decision.isNull() && !decision.isUndefined()) {
        if (!decision.isObject())
            read::fail(u"lastDecision", "an object");
        // The status is compared as a raw JSON value: a number or a lower-case "rejected" is
        // simply unequal and raises no error.
        const QJsonObject last = decision.toObject();
        // Exactly "REJECTED": an approved (or unknown) decision leaves
        // nothing to show.
        if (last.value(u"status") == u"REJECTED"_s) {
            profile.requestedName = read::optText(last, u"requestedName");
            profile.reason = read::optText(last, u"reason");
        }
    }
    profile.photoUrl = read::optText(json, u"photoUrl");
    return profile;
}

QJsonObject GuardianInput::toJson() const
{
    // All four keys are written every time. An adult without guardian data gives "minor": false
    // and three nulls, not a shorter object.
    return QJsonObject{{u"minor"_s, minor}, {u"guardianName"_s, orNull(guardianName)},
        {u"guardianPhone"_s, orNull(guardianPhone)}, {u"guardianCode"_s, orNull(guardianCode)}};
}

bool MyDevice::web() const
{
    // Either field is enough: kind "APP" with platform "WEB" is still a browser. Both comparisons
    // are exact, and a device whose answer omits both fields gets "APP" and "ANDROID" and is not
    // one.
    return kind == u"WEB"_s || platform == u"WEB"_s;
}

MyDevice MyDevice::fromJson(const QJsonObject &json)
{
    MyDevice device;
    device.deviceId = read::requiredText(json, u"deviceId");
    device.kind = read::text(json, u"kind", u"APP"_s);
    device.platform = read::text(json, u"platform", u"ANDROID"_s);
    device.deviceModel = read::optText(json, u"deviceModel");
    // The two versions are checked to be text or null and then dropped.
    read::optText(json, u"appVersion");
    read::optText(json, u"osVersion");
    device.lastSeenAt = read::moment(json, u"lastSeenAt");
    device.thisDevice = read::flag(json, u"thisDevice");
    return device;
}

MyDevices MyDevices::fromJson(const QJsonObject &json)
{
    // The limit of 2 applies when the answer names none and matches the member's initial value. It
    // is independent of the list, which is not cut to it.
    return MyDevices{read::count(json, u"maxDevices", 2), read::strictRecordList<MyDevice>(json, u"devices")};
}

MyYoutube MyYoutube::fromJson(const QJsonObject &json)
{
    MyYoutube youtube;
    youtube.available = read::flag(json, u"available");
    youtube.serverClientId = read::optText(json, u"serverClientId");
    youtube.connected = read::flag(json, u"connected");
    youtube.lapsed = read::flag(json, u"lapsed");
    youtube.channelTitle = read::optText(json, u"channelTitle");
    youtube.email = read::optText(json, u"email");
    return youtube;
}

SocialLink SocialLink::fromJson(const QJsonObject &json)
{
    SocialLink link;
    link.kind = read::text(json, u"kind", u"CUSTOM"_s);
    // A link needs its address, while a missing kind just becomes "CUSTOM".
    link.url = read::requiredText(json, u"url");
    link.label = read::optText(json, u"label");
    link.iconUrl = read::optText(json, u"iconUrl");
    return link;
}

} // namespace qv
