#include "media/sample_media.h"

#include <QDateTime>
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
    if (path.endsWith(QLatin1String(".jpg")))
        return "image/jpeg";
    if (path.endsWith(QLatin1String(".png")))
        return "image/png";
    if (path.endsWith(QLatin1String(".pdf")))
        return "application/pdf";
    if (path.endsWith(QLatin1String(".html")))
        return "text/html; charset=utf-8";
    return "application/octet-stream";
}

// A live stream that never ends: a sliding window of the lesson's 360p
// segments (4 s each), round and round, on the wall clock; each lap begins
// with a discontinuity, as its timestamps start again.
QByteArray livePlaylist(const QString &folder)
{
    const int laps = int(QDir(folder + QStringLiteral("/lesson/360p"))
                             .entryList({QStringLiteral("s*.ts")}, QDir::Files)
                             .size());
    if (laps == 0)
        return {};
    constexpr int window = 5;
    const qint64 newest = QDateTime::currentSecsSinceEpoch() / 4;
    const qint64 first = newest - window + 1;
    QByteArray text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:4\n#EXT-X-MEDIA-SEQUENCE:"
        + QByteArray::number(first) + "\n#EXT-X-DISCONTINUITY-SEQUENCE:" + QByteArray::number(first / laps)
        + "\n";
    for (qint64 segment = first; segment <= newest; ++segment) {
        if (segment % laps == 0 && segment != first)
            text += "#EXT-X-DISCONTINUITY\n";
        text += "#EXTINF:4.000000,\n/media/lesson/360p/s" + QByteArray::number(segment % laps) + ".ts\n";
    }
    return text;
}

} // namespace

void addSampleMedia(QHttpServer &server, const QString &folder)
{
    server.route(QStringLiteral("/media/<arg>"), QHttpServerRequest::Method::Get,
        [root = QDir(folder).canonicalPath()](const QUrl &relative) -> QHttpServerResponse {
            // Only files inside the media folder, whatever the path says.
            const QString path = relative.path();
            // Live classes, and their audio address, play the same stream.
            if ((path.startsWith(QLatin1String("live/")) || path.startsWith(QLatin1String("live-audio/")))
                && path.endsWith(QLatin1String("/master.m3u8"))) {
                return QHttpServerResponse(typeOf(path), livePlaylist(root));
            }
            // Every recorded lesson plays the one sample rendition set:
            // "lessons/<id>/<file>" is "lesson/<file>". So do the videos of
            // news posts and gallery albums ("news/<id>/<file>"), whose
            // folders also hold pictures of their own ("news/<name>.jpg").
            QString served = path;
            if (served.startsWith(QLatin1String("lessons/"))) {
                const qsizetype idEnd = served.indexOf(u'/', 8);
                if (idEnd < 0)
                    return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
                served = QStringLiteral("lesson") + served.mid(idEnd);
            }
            for (const QLatin1String collection : {QLatin1String("news/"), QLatin1String("gallery/")}) {
                if (!served.startsWith(collection))
                    continue;
                const qsizetype idEnd = served.indexOf(u'/', collection.size());
                if (idEnd >= 0)
                    served = QStringLiteral("lesson") + served.mid(idEnd);
                break;
            }
            // So does every short, "shorts/<id>/<file>" being "short/<file>",
            // and "shorts-sd/<id>/<file>" the set without 720p. A short's
            // poster ("shorts/<id>.jpg") is a file of its own.
            const std::pair<QString, QString> shortSets[]{
                {QStringLiteral("shorts/"), QStringLiteral("short")},
                {QStringLiteral("shorts-sd/"), QStringLiteral("short-sd")},
            };
            for (const auto &[collection, folder] : shortSets) {
                if (!served.startsWith(collection))
                    continue;
                const qsizetype idEnd = served.indexOf(u'/', collection.size());
                if (idEnd >= 0)
                    served = folder + served.mid(idEnd);
                break;
            }
            const QString wanted = QDir::cleanPath(root + u'/' + served);
            // The offline lesson's key goes out only with a download.
            if (wanted == root + QStringLiteral("/offline/key"))
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            const QFileInfo file(wanted);
            if (root.isEmpty() || !wanted.startsWith(root + u'/') || !file.isFile())
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            QFile content(file.filePath());
            if (!content.open(QIODevice::ReadOnly))
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            return QHttpServerResponse(typeOf(wanted), content.readAll());
        });
}

} // namespace qv::sample
