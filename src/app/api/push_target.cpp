/*
 * Maps loose texts or JSON to a navigation target and turns a target type back into its wire name.
 * One name table serves both directions, with the enum value as its index. JSON input is only
 * unpacked and then takes the same path as loose texts.
 */
#include "api/push_target.h"

#include "api/model_reading.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// In declaration order of PushActionType.
const std::array<QString, 20> &serverNames()
{
    // A new enumerator needs its name at the same position here and a larger array size. A name
    // left out leaves an empty entry at the end.
    static const std::array<QString, 20> names{u"HOME"_s, u"COURSE"_s, u"LESSON"_s, u"TESTS"_s, u"STORE"_s,
        u"NOTIFICATIONS"_s, u"LINK"_s, u"CHAT"_s, u"CHALLENGE"_s, u"LEADERBOARD"_s, u"REWARDS"_s,
        u"ASSIGNMENT"_s, u"COUPONS"_s, u"CERTIFICATE"_s, u"NEWS"_s, u"GALLERY"_s, u"SHORT"_s,
        u"VIDEO_REQUEST"_s, u"LECTURE"_s, u"LIVE_TEST"_s};
    return names;
}

std::optional<QString> nonEmpty(const std::optional<QString> &text)
{
    // Only "" is dropped; a text of blanks passes.
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

PushTarget PushTarget::from(const std::optional<QString> &type, const std::optional<QString> &targetId,
    const std::optional<QString> &url)
{
    PushTarget target;
    const QString name = serverEnumName(type.value_or(QString()));
    const auto &names = serverNames();
    // "HOME" is no type of its own on the wire: it falls to home like any
    // unknown text, which gives the same result.
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (names[i] == name) {
            // The index is the enum value: "VIDEO_REQUEST" sits at 17, as VideoRequest does.
            // Without a match the type keeps its initial Home.
            target.type = static_cast<PushActionType>(i);
            break;
        }
    }
    target.targetId = nonEmpty(targetId);
    target.url = nonEmpty(url);
    return target;
}

PushTarget PushTarget::fromJson(const std::optional<QJsonObject> &json)
{
    const QJsonObject object = json.value_or(QJsonObject());
    return from(
        read::optText(object, u"type"), read::optText(object, u"targetId"), read::optText(object, u"url"));
}

QString PushTarget::serverName(PushActionType type)
{
    return serverNames().at(static_cast<std::size_t>(type));
}

} // namespace qv
