/*
 * Answers GET requests for the files of one folder, reading each file whole into memory and
 * choosing its content type by the end of its name. The folder is resolved once, when the route is
 * added, so it must exist by then: otherwise root stays empty and each request gets a 404.
 */
#include "sample_media.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QUrl>

namespace qv::sample {

namespace {

QByteArray typeOf(const QString &path)
{
    if (path.endsWith(QLatin1String(".m3u8")))
        return "application/vnd.apple.mpegurl";
    if (path.endsWith(QLatin1String(".ts")))
        return "video/mp2t";
    if (path.endsWith(QLatin1String(".m4a")))
        return "audio/mp4";
    return "application/octet-stream";
}

} // namespace

void addSampleMedia(QHttpServer &server, const QString &folder)
{
    server.route(QStringLiteral("/media/<arg>"), QHttpServerRequest::Method::Get,
        [root = QDir(folder).canonicalPath()](const QUrl &relative) -> QHttpServerResponse {
            // Only files inside the media folder, whatever the path says.
            const QString wanted = QDir::cleanPath(root + u'/' + relative.path());
            const QFileInfo file(wanted);
            // cleanPath has folded any ".." by now: with root "/srv/media", "/srv/media/../x"
            // became "/srv/x" and fails the prefix test. The added slash also keeps out a sibling
            // such as "/srv/media-old".
            if (root.isEmpty() || !wanted.startsWith(root + u'/') || !file.isFile())
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            QFile content(file.filePath());
            if (!content.open(QIODevice::ReadOnly))
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            return QHttpServerResponse(typeOf(wanted), content.readAll());
        });
}

} // namespace qv::sample
