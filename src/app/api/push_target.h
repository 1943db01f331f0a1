#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace qv {

// The kind of screen a notification, an inbox item or a home banner opens.
// The order is fixed: push routing dispatches on it.
enum class PushActionType {
    Home,
    Course,
    Lesson,
    Tests,
    Store,
    Notifications,
    Link,
    Chat,
    Challenge,
    Leaderboard,
    Rewards,
    Assignment,
    Coupons,
    Certificate,
    News,
    Gallery,
    Short,
    VideoRequest,
    Lecture,
    LiveTest,
};

// Where a notification, an inbox item or a banner leads: one type for all
// three, so that one action table routes them.
struct PushTarget
{
    PushActionType type = PushActionType::Home;
    // The thing to open (a course, a chat, a test ...); never empty.
    std::optional<QString> targetId;
    // The address a `link` target opens; never empty.
    std::optional<QString> url;

    // Builds a target from loose texts: `type` in any case or spelling the
    // server form accepts (" course ", "videoRequest"), anything unknown
    // (also none and "") opening home. `targetId` and `url` pass untrimmed;
    // none and "" both give none.
    static PushTarget from(const std::optional<QString> &type, const std::optional<QString> &targetId,
        const std::optional<QString> &url);

    // Reads "type", "targetId" and "url" (each text or null, anything else
    // throws ModelReadException) and passes them to from(). None reads as an
    // empty object: a home target.
    static PushTarget fromJson(const std::optional<QJsonObject> &json);

    // The server form of a type name, such as "VIDEO_REQUEST".
    static QString serverName(PushActionType type);

    friend bool operator==(const PushTarget &, const PushTarget &) = default;
};

} // namespace qv
