/*
 * Registers the GraphQL types, one query and one mutation through which a signed-in caller lists a
 * video's downloadable renditions and then fetches one. Both resolvers find the material through
 * the shared CourseRun and turn away anything but a video; sizes, playlist and key are read from
 * the offline media folder on each call. The query reports what can be had, and the mutation
 * returns a playlist whose segments point back at this backend, with the key beside it. Neither
 * relies on the other having run, so the mutation checks the permission and the rendition again.
 */
#include "areas/download_fields.h"

#include "graphql/schema.h"
#include "run/course_catalog.h"
#include "run/course_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

namespace qv::sample {

namespace {

// Each name is at once the value callers pass, a folder under the offline media and a part of the
// segment addresses, so a new entry needs a folder of the same name. The query offers them in this
// order.
const QStringList renditions{QStringLiteral("720p"), QStringLiteral("360p")};

QString offlineFolder()
{
    return QStringLiteral(QV_SAMPLE_MEDIA_DIR) + QStringLiteral("/offline");
}

// A file that can't be opened gives the same empty result as an empty one; callers must check what
// they got.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds up only the .ts files directly in the rendition's folder, so playlist and key don't count.
// A missing folder gives 0 rather than an error.
qint64 renditionBytes(const QString &rendition)
{
    qint64 bytes = 0;
    const QDir folder(offlineFolder() + u'/' + rendition);
    for (const QFileInfo &file : folder.entryInfoList({QStringLiteral("*.ts")}, QDir::Files))
        bytes += file.size();
    return bytes;
}

// Returns the material alone, after refusing every kind but VIDEO. It does not look at
// downloadAllowed, because the two callers treat that differently: the query answers with no
// options, the mutation fails.
QJsonObject downloadable(
    const std::shared_ptr<CourseRun> &run, const Caller &caller, const QString &materialId)
{
    const MaterialPlace place = run->placeFor(caller, materialId);
    if (kindOf(place.material) != QLatin1String("VIDEO"))
        throw FieldError(QStringLiteral("Only videos can be downloaded."));
    return place.material;
}

} // namespace

void addDownloadFields(
    Schema &schema, const std::shared_ptr<CourseRun> &run, std::function<QString()> baseUrl)
{
    schema.addType(
        QStringLiteral("VideoDownloadOption"), QStringLiteral("rendition: String!, bytes: Float!"));
    schema.addType(QStringLiteral("VideoDownloadOptions"),
        QStringLiteral(
            "materialId: ID!, title: String!, durationSeconds: Float, options: [VideoDownloadOption!]!"));
    schema.addType(QStringLiteral("OfflineVideo"),
        QStringLiteral(
            "materialId: ID!, courseId: ID, title: String!, rendition: String!, playlist: String!, "
            "keyUri: String!, key: String!, bytes: Float!, segmentCount: Int!, durationSeconds: Float, "
            "posterUrl: String, watermark: String!"));

    schema.addQuery(
        QStringLiteral("Quorvel_tutorVideoDownloadOptions(materialId: String!): VideoDownloadOptions!"),
        Schema::Access::SignedIn, [run](const FieldCall &call) -> QJsonValue {
            const QString materialId = call.requiredText(QStringLiteral("materialId"));
            const QJsonObject material = downloadable(run, call.signedIn(), materialId);
            QJsonArray options;
            // A missing or non-boolean flag reads as false, so the answer is then an empty list,
            // which the non-null options field still permits.
            if (material.value(QStringLiteral("downloadAllowed")).toBool()) {
                for (const QString &rendition : renditions) {
                    options.append(QJsonObject{{QStringLiteral("rendition"), rendition},
                        {QStringLiteral("bytes"), double(renditionBytes(rendition))}});
                }
            }
            return QJsonObject{{QStringLiteral("materialId"), materialId},
                {QStringLiteral("title"), material.value(QStringLiteral("title"))},
                {QStringLiteral("durationSeconds"), material.value(QStringLiteral("durationSeconds"))},
                {QStringLiteral("options"), options}};
        });

    schema.addMutation(
        QStringLiteral("Quorvel_tutorDownloadVideo(materialId: String!, rendition: String!): OfflineVideo!"),
        Schema::Access::SignedIn, [run, baseUrl](const FieldCall &call) -> QJsonValue {
            const Caller &caller = call.signedIn();
            const QString materialId = call.requiredText(QStringLiteral("materialId"));
            const QString rendition = call.requiredText(QStringLiteral("rendition"));
            // Looked up here as well because the answer needs the course's id, which
            // downloadable() doesn't hand back.
            const MaterialPlace place = run->placeFor(caller, materialId);
            const QJsonObject material = downloadable(run, caller, materialId);
            if (!material.value(QStringLiteral("downloadAllowed")).toBool())
                throw FieldError(QStringLiteral("This video cannot be downloaded."));
            // Must come before the paths below are built, since the caller's text becomes a folder
            // name and part of an address.
            if (!renditions.contains(rendition))
                throw FieldError(QStringLiteral("No such rendition."));
            // The segment lines become absolute addresses of this backend.
            const QString segments = baseUrl() + QStringLiteral("/media/offline/") + rendition + u'/';
            // Splitting keeps empty lines, so joining with the same separator later restores the
            // playlist's layout, including a final line break.
            QStringList lines = QString::fromUtf8(
                readAll(offlineFolder() + u'/' + rendition + QStringLiteral("/index.m3u8")))
                                    .split(u'\n');
            int count = 0;
            for (QString &line : lines) {
                if (!line.isEmpty() && !line.startsWith(u'#')) {
                    line = segments + line;
                    ++count;
                }
            }
            const QByteArray key = readAll(offlineFolder() + QStringLiteral("/key"));
            // An unreadable playlist yields no segments and an unreadable key yields no bytes, so
            // this one test catches both before a partial answer goes out.
            if (count == 0 || key.size() != 16)
                throw FieldError(QStringLiteral("The sample media are missing."));
            return QJsonObject{{QStringLiteral("materialId"), materialId},
                {QStringLiteral("courseId"), place.course.value(QStringLiteral("id"))},
                {QStringLiteral("title"), material.value(QStringLiteral("title"))},
                {QStringLiteral("rendition"), rendition}, {QStringLiteral("playlist"), lines.join(u'\n')},
                {QStringLiteral("keyUri"), QStringLiteral("key")},
                {QStringLiteral("key"), QString::fromLatin1(key.toBase64())},
                {QStringLiteral("bytes"), double(renditionBytes(rendition))},
                {QStringLiteral("segmentCount"), count},
                {QStringLiteral("durationSeconds"), material.value(QStringLiteral("durationSeconds"))},
                {QStringLiteral("posterUrl"), QJsonValue::Null},
                {QStringLiteral("watermark"), run->watermark(caller)}};
        });
}

} // namespace qv::sample
