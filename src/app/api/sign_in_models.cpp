/*
 * Turns a sign-in answer into a login with an expiry time, and condenses a store into a short
 * description of its coaching.
 */
#include "api/sign_in_models.h"

#include "api/model_reading.h"
#include "api/store_models.h"

namespace qv {

namespace {
// Comes to 2,592,000 seconds.
constexpr qint64 kDefaultLifetimeSeconds = 30 * 24 * 60 * 60;
}

StudentLogin StudentLogin::fromJson(const QJsonObject &json, const QDateTime &now)
{
    StudentLogin login;
    login.accessToken = read::requiredText(json, u"accessToken");
    login.expiresAt = read::moment(json, u"expiresAt", now.addSecs(kDefaultLifetimeSeconds));
    login.studentId = read::requiredText(json, u"studentId");
    login.displayName = read::text(json, u"displayName");
    return login;
}

CoachingInfo CoachingInfo::fromStore(const Store &store)
{
    // Filled by position, so the order must follow the fields of CoachingInfo.
    return CoachingInfo{store.code, store.coachingName, !store.courses.isEmpty()};
}

} // namespace qv
