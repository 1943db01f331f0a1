/*
 * Builds the feed object once, when the route is added, and answers each GET with that same
 * object.
 */
#include "update_feed.h"

#include <QHttpServer>
#include <QJsonObject>

#ifndef QV_BUILD_NUMBER
#error "QV_BUILD_NUMBER must be set by the build"
#endif

void addUpdateFeed(QHttpServer &server, bool newerBuild)
{
    bool whole = false;
    const int ours = QStringLiteral(QV_BUILD_NUMBER).toInt(&whole);
    // A build number that does not parse as an int counts as 0, so newerBuild then gives 1.
    const int build = (whole ? ours : 0) + (newerBuild ? 1 : 0);
    const QJsonObject feed{{QStringLiteral("build"), build},
        {QStringLiteral("url"),
            QStringLiteral("https://downloads.quorvel.example/linux/quorvel-%1.tar.gz").arg(build)}};
    server.route(QStringLiteral("/updates/linux.json"), QHttpServerRequest::Method::Get,
        [feed]() -> QHttpServerResponse { return QHttpServerResponse(feed); });
}
