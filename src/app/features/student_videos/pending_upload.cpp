/*
 * Holds the state of one unfinished upload, does the arithmetic of its numbered parts and converts
 * it to and from its stored JSON. fromJson() reads through the small typed helpers, which throw by
 * field name, and toJsonText() writes the same keys back, so a key changed in one has to change in
 * the other. The part methods derive everything from sizeBytes, partSize, partCount and the ETag
 * map; partLength() builds on partOffset(), and sentBytes() on partLength().
 */
#include "features/student_videos/pending_upload.h"

#include "session/sign_in.h"
#include "json/json_text.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Names the field but not its value, so the message carries no stored address or path.
[[noreturn]] void uploadFieldFails(const char *field)
{
    throw PendingUploadFormatException(std::string("bad or missing \"") + field + "\"");
}

QString uploadText(const QJsonObject &json, const char *field)
{
    const QJsonValue value = json.value(QLatin1String(field));
    if (!value.isString())
        uploadFieldFails(field);
    return value.toString();
}

qint64 uploadWhole(const QJsonObject &json, const char *field)
{
    const QJsonValue value = json.value(QLatin1String(field));
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        uploadFieldFails(field);
    // A fraction is cut toward zero: 7.9 gives 7.
    return qint64(std::trunc(value.toDouble()));
}

QMap<qint64, QString> uploadPartMap(const QJsonObject &json, const char *field)
{
    const QJsonValue value = json.value(QLatin1String(field));
    QMap<qint64, QString> parts;
    // A missing or null map means no parts yet; any other value that is not an object throws.
    if (value.isNull() || value.isUndefined())
        return parts;
    if (!value.isObject())
        uploadFieldFails(field);
    const QJsonObject object = value.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        bool isNumber = false;
        const qint64 part = it.key().toLongLong(&isNumber);
        // JSON keys are text, so each has to parse as a whole number. One bad entry fails the
        // whole upload instead of being dropped.
        if (!isNumber || !it.value().isString())
            uploadFieldFails(field);
        parts.insert(part, it.value().toString());
    }
    return parts;
}

// Does not throw, unlike the other readers: a missing, mistyped or unparsable time gives none, and
// the caller decides what that means.
std::optional<QDateTime> uploadMoment(const QJsonObject &json, const char *field)
{
    const QJsonValue value = json.value(QLatin1String(field));
    if (!value.isString())
        return std::nullopt;
    const std::optional<Moment> moment = parseIsoMoment(value.toString());
    return moment ? std::optional(toDateTime(*moment)) : std::nullopt;
}

QByteArray uploadPartMapText(const QMap<qint64, QString> &parts)
{
    jsonText::Object object;
    // QMap goes by number, so part 2 is added before part 10, which text keys would not do.
    for (auto it = parts.cbegin(); it != parts.cend(); ++it)
        object.add(QString::number(it.key()), it.value());
    return object.text();
}

QByteArray uploadMomentText(const std::optional<QDateTime> &moment)
{
    return moment ? jsonText::of(QJsonValue(formatIsoMoment(momentOf(*moment)))) : QByteArrayLiteral("null");
}

} // namespace

qint64 PendingUpload::partOffset(qint64 part) const
{
    // Parts count from 1: with a partSize of 10, part 3 starts at byte 20.
    return (part - 1) * partSize;
}

qint64 PendingUpload::partLength(qint64 part) const
{
    // For 25 bytes in parts of 10, part 3 gets min(10, 25 - 20) = 5. Part 4 would get min(10, -5),
    // which the outer max turns into 0.
    return std::max<qint64>(0, std::min(partSize, sizeBytes - partOffset(part)));
}

qint64 PendingUpload::sentBytes() const
{
    qint64 sent = 0;
    // Adds real lengths, not partSize per ETag, so a short last part is not counted in full: parts
    // 1 and 3 of the 25 bytes give 15.
    for (auto it = etags.cbegin(); it != etags.cend(); ++it)
        sent += partLength(it.key());
    return sent;
}

QList<qint64> PendingUpload::remaining() const
{
    QList<qint64> parts;
    // Walks the numbers rather than the ETag map, so gaps left by parts that finished out of order
    // are found.
    for (qint64 part = 1; part <= partCount; ++part) {
        if (!etags.contains(part))
            parts.append(part);
    }
    return parts;
}

PendingUpload PendingUpload::fromJson(const QJsonObject &json, const QDateTime &now)
{
    PendingUpload upload;
    upload.coachingCode = uploadText(json, "coachingCode");
    upload.videoId = uploadText(json, "videoId");
    upload.kind = json.value(u"kind").toString() == u"LECTURE" ? StudentVideoKind::Lecture
                                                               : StudentVideoKind::Request;
    upload.targetId = uploadText(json, "targetId");
    const QJsonValue title = json.value(u"title");
    // The title may be missing or null, which leaves it empty, but a value of another type is
    // refused.
    if (!title.isNull() && !title.isUndefined() && !title.isString())
        uploadFieldFails("title");
    upload.title = title.toString();
    upload.filePath = uploadText(json, "filePath");
    upload.sizeBytes = uploadWhole(json, "sizeBytes");
    upload.partSize = uploadWhole(json, "partSize");
    upload.partCount = uploadWhole(json, "partCount");
    upload.etags = uploadPartMap(json, "etags");
    upload.urls = uploadPartMap(json, "urls");
    upload.urlsExpireAt = uploadMoment(json, "urlsExpireAt");
    upload.startedAt = uploadMoment(json, "startedAt").value_or(now);
    return upload;
}

QByteArray PendingUpload::toJsonText() const
{
    // The maps and times go in with raw() because their helpers already return JSON text; add()
    // takes the plain values.
    return jsonText::Object()
        .add(u"coachingCode"_s, coachingCode)
        .add(u"videoId"_s, videoId)
        .add(u"kind"_s, kind == StudentVideoKind::Lecture ? u"LECTURE"_s : u"REQUEST"_s)
        .add(u"targetId"_s, targetId)
        .add(u"title"_s, title)
        .add(u"filePath"_s, filePath)
        .add(u"sizeBytes"_s, sizeBytes)
        .add(u"partSize"_s, partSize)
        .add(u"partCount"_s, partCount)
        .raw(u"etags"_s, uploadPartMapText(etags))
        .raw(u"urls"_s, uploadPartMapText(urls))
        .raw(u"urlsExpireAt"_s, uploadMomentText(urlsExpireAt))
        .raw(u"startedAt"_s, uploadMomentText(startedAt))
        .text();
}

double UploadStatus::progress() const
{
    // Keeps the division below from a zero size.
    if (upload.sizeBytes <= 0)
        return 0;
    // The clamp holds the result in range even if the count in sent exceeds the file size; 5 of 20
    // bytes give 0.25.
    return std::clamp(double(sent) / double(upload.sizeBytes), 0.0, 1.0);
}

PartRefused::PartRefused(int status)
    : std::runtime_error("Part refused: HTTP " + std::to_string(status)), m_status(status)
{ }

} // namespace qv
