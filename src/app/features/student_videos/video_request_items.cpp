/*
 * Turns a MyVideoRequest into the flat values the views read: a list tile, a detail page and the
 * Today card. The rules decide wording, look and ending, and these functions only gather the
 * results and add the routes. They keep no state and take language and upload state as arguments,
 * so a caller has to build its items again when either changes.
 */
#include "features/student_videos/video_request_items.h"

#include "features/student_videos/video_request_rules.h"
#include "routing/route_table.h"

#include <algorithm>

namespace qv {

namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup misses the
// translations collected under it.
QString requestItemText(Language language, const char *source)
{
    return textIn(language, "qv::VideoRequests", source);
}

QString requestEndingName(RequestEnding ending)
{
    switch (ending) {
    case RequestEnding::Record:
        return QStringLiteral("record");
    case RequestEnding::Closed:
        return QStringLiteral("closed");
    case RequestEnding::NoTries:
        return QStringLiteral("noTries");
    // Leaves the switch for the empty name below, which is the "" of the `ending` property.
    case RequestEnding::Nothing:
        break;
    }
    return {};
}

} // namespace

QString videoRequestRoute(const QString &requestId)
{
    return pathFor(QStringLiteral("/video-requests/:id"), {{QStringLiteral("id"), requestId}});
}

QString videoRequestRecordRoute(const QString &requestId)
{
    return pathFor(QStringLiteral("/video-requests/:id/record"), {{QStringLiteral("id"), requestId}});
}

VideoRequestTile videoRequestTile(const MyVideoRequest &request, bool uploading, Language language)
{
    return {.requestId = request.id,
        .title = request.title,
        .when = requestWhen(request, language),
        .look = statusLookValue(requestTileLook(request, uploading, language)),
        .canSend = request.canSend,
        .route = videoRequestRoute(request.id)};
}

VideoRequestDetail videoRequestDetail(const MyVideoRequest &request, bool uploading, Language language)
{
    VideoRequestDetail detail;
    detail.requestId = request.id;
    detail.title = request.title;
    detail.prompt = request.prompt.value_or(QString());
    detail.when = requestWhen(request, language);
    detail.open = request.open;
    detail.length = requestLength(request.maxSeconds, language);
    detail.frame = request.frame
        ? requestItemText(language, QT_TRANSLATE_NOOP("qv::VideoRequests", "With your coaching's frame"))
        : requestItemText(language, QT_TRANSLATE_NOOP("qv::VideoRequests", "No frame"));
    if (request.open)
        detail.tries = triesLeftText(request.triesLeft, language);
    // Clamped while still 64 bits wide, so the narrowing to int cannot overflow: 5000 becomes 1000
    // and -2 becomes 0. The `tries` text above is made from the unclamped number.
    detail.triesLeft = int(std::clamp<qint64>(request.triesLeft, 0, 1000));
    detail.hasVideo = request.mine.has_value();
    if (request.mine)
        detail.video = myVideoItem(*request.mine, language);
    detail.ending = requestEndingName(requestEnding(request, uploading));
    detail.recordRoute = videoRequestRecordRoute(request.id);
    return detail;
}

VideoRequestHomeItem videoRequestHomeItem(const QList<MyVideoRequest> &waiting, Language language)
{
    if (waiting.isEmpty())
        return {};
    // Relies on the caller's order: the list is not sorted again here.
    const MyVideoRequest &first = waiting.first();
    QStringList parts;
    const QString when = requestWhen(first, language);
    if (!when.isEmpty())
        parts.append(when);
    parts.append(requestLength(first.maxSeconds, language));
    // The first request is the card itself, so three waiting requests read "2 more" and a single
    // one adds nothing.
    if (waiting.size() > 1)
        parts.append(moreText(waiting.size() - 1, language));
    return {.requestId = first.id,
        .title = first.title,
        .line = parts.join(QStringLiteral(" · ")),
        .route = videoRequestRoute(first.id),
        .recordRoute = videoRequestRecordRoute(first.id)};
}

} // namespace qv
