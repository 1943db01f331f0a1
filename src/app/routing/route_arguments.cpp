/*
 * Turns a matched route into the named values its screen is built with. Path parameters are copied
 * first under their own names; then at most one branch, chosen by page or pattern, adds query
 * values, fixed values or an object handed over in `extra`, and may rename a parameter. A route
 * without a branch gets its path parameters alone.
 */
#include "routing/route_arguments.h"

#include "api/certificate_models.h"
#include "api/chat_models.h"
#include "api/game_models.h"

namespace qv {
namespace {

// A missing query value leaves the key out instead of inserting an empty text.
void putQuery(QVariantMap &arguments, const RouteMatch &match, const QString &name, const QString &as)
{
    if (const std::optional<QString> value = match.queryValue(name))
        arguments.insert(as, *value);
}

// Only the exact text "1" counts; "true" or a missing value gives false.
bool queryIsOne(const RouteMatch &match, const QString &name)
{
    return match.queryValue(name) == QStringLiteral("1");
}

// A material opened through another operation than the course's own.
QVariantMap opener(const QString &kind, std::initializer_list<std::pair<QString, QString>> ids)
{
    // The kind shares one map with the ids, so no id may be named "kind" or it would overwrite it.
    QVariantMap result{{QStringLiteral("kind"), kind}};
    for (const auto &[name, value] : ids)
        result.insert(name, value);
    return result;
}

} // namespace

QVariantMap pageArguments(const RouteMatch &match, bool signedIn, const QVariant &extra)
{
    QVariantMap arguments;
    // This must come before the branches, because some of them take "id" out again to rename it.
    for (auto it = match.params.cbegin(); it != match.params.cend(); ++it)
        arguments.insert(it.key(), it.value());

    const QString &pattern = match.route.pattern;
    const QString &page = match.route.page;
    if (page == QLatin1String("HomeScreen")) {
        arguments.insert(QStringLiteral("tab"), match.queryNumber(QStringLiteral("tab")).value_or(0));
    } else if (page == QLatin1String("LoginScreen")) {
        const bool fromLink = pattern == QLatin1String("/learn/:code");
        // The link opened while signed in adds a coaching; the same link signed out is a plain
        // sign-in.
        arguments.insert(QStringLiteral("adding"), fromLink && signedIn);
        arguments.insert(QStringLiteral("signUp"), false);
    } else if (pattern == QLatin1String("/subject/:subjectId") || pattern == QLatin1String("/assignments")) {
        putQuery(arguments, match, QStringLiteral("course"), QStringLiteral("course"));
    } else if (pattern == QLatin1String("/material/:materialId")) {
        putQuery(arguments, match, QStringLiteral("course"), QStringLiteral("course"));
        // The position is left out when the query has no number for it, while "autoplay" is set
        // either way.
        if (const std::optional<int> at = match.queryNumber(QStringLiteral("at")))
            arguments.insert(QStringLiteral("at"), *at);
        arguments.insert(QStringLiteral("autoplay"), queryIsOne(match, QStringLiteral("autoplay")));
    } else if (pattern == QLatin1String("/news/:postId/open/:attachmentId")) {
        // The attachment's id doubles as the material id. "/news/5/open/9" gives materialId "9"
        // and an opener with kind "newsAttachment", postId "5" and attachmentId "9"; the two path
        // parameters stay in the map as well.
        arguments.insert(QStringLiteral("materialId"), match.param(QStringLiteral("attachmentId")));
        arguments.insert(QStringLiteral("autoplay"), false);
        arguments.insert(QStringLiteral("opener"),
            opener(QStringLiteral("newsAttachment"),
                {{QStringLiteral("postId"), match.param(QStringLiteral("postId"))},
                    {QStringLiteral("attachmentId"), match.param(QStringLiteral("attachmentId"))}}));
    } else if (pattern == QLatin1String("/my-videos/:videoId")) {
        // For "/my-videos/7" both materialId and the opener's videoId are "7".
        arguments.insert(QStringLiteral("materialId"), match.param(QStringLiteral("videoId")));
        arguments.insert(QStringLiteral("autoplay"), false);
        arguments.insert(QStringLiteral("opener"),
            opener(QStringLiteral("myVideo"),
                {{QStringLiteral("videoId"), match.param(QStringLiteral("videoId"))}}));
    } else if (pattern == QLatin1String("/gallery/:albumId/video/:itemId")) {
        // The album's id stays among the arguments but is not part of the opener, which names the
        // item alone.
        arguments.insert(QStringLiteral("materialId"), match.param(QStringLiteral("itemId")));
        arguments.insert(QStringLiteral("autoplay"), false);
        arguments.insert(QStringLiteral("opener"),
            opener(QStringLiteral("galleryVideo"),
                {{QStringLiteral("itemId"), match.param(QStringLiteral("itemId"))}}));
    } else if (pattern == QLatin1String("/chats/new")) {
        // The type must match exactly. Opened by location alone, the page gets no "person" and has
        // to cope without one.
        if (extra.metaType() == QMetaType::fromType<ChatPerson>())
            arguments.insert(QStringLiteral("person"), extra);
    } else if (pattern == QLatin1String("/certificates")) {
        // QML keeps `id` for itself: the page takes the certificate's id by name.
        putQuery(arguments, match, QStringLiteral("id"), QStringLiteral("certificateId"));
        arguments.insert(QStringLiteral("open"), queryIsOne(match, QStringLiteral("open")));
    } else if (pattern == QLatin1String("/certificates/:id")) {
        // Taking the value removes the old key, so "/certificates/12" ends with certificateId "12"
        // and no "id".
        arguments.insert(QStringLiteral("certificateId"), arguments.take(QStringLiteral("id")));
        // The certificate itself comes along only when the caller had it at hand; the id above is
        // there either way.
        if (extra.metaType() == QMetaType::fromType<MyCertificate>())
            arguments.insert(QStringLiteral("certificate"), extra);
    } else if (pattern == QLatin1String("/brain-break/play")) {
        const std::optional<GameKind> game = GameKindApi::parse(match.queryValue(QStringLiteral("game")));
        // A missing or unknown game becomes the breathing one, and the page receives the API's
        // text for it, not the enum value.
        arguments.insert(QStringLiteral("game"), GameKindApi::api(game.value_or(GameKind::Breathing)));
        arguments.insert(QStringLiteral("level"),
            GameLevelApi::api(GameLevelApi::parse(match.queryValue(QStringLiteral("level")))));
        putQuery(arguments, match, QStringLiteral("set"), QStringLiteral("set"));
    } else if (pattern == QLatin1String("/lectures")) {
        // Here the id comes from the query and may be absent; in the request and record routes
        // below it is part of the path.
        putQuery(arguments, match, QStringLiteral("id"), QStringLiteral("requestId"));
    } else if (pattern == QLatin1String("/video-requests/:id")) {
        // QML keeps `id` for itself: the page takes the request's id by name.
        arguments.insert(QStringLiteral("requestId"), arguments.take(QStringLiteral("id")));
    } else if (pattern == QLatin1String("/video-requests/:id/record")) {
        arguments.insert(QStringLiteral("requestId"), arguments.take(QStringLiteral("id")));
        // Both record routes name their id "requestId", so this kind is what tells a video request
        // from a lecture.
        arguments.insert(QStringLiteral("kind"), QStringLiteral("request"));
    } else if (pattern == QLatin1String("/lectures/:id/record")) {
        arguments.insert(QStringLiteral("requestId"), arguments.take(QStringLiteral("id")));
        arguments.insert(QStringLiteral("kind"), QStringLiteral("lecture"));
    }
    return arguments;
}

} // namespace qv
