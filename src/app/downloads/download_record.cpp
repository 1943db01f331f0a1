/*
 * Builds, converts and serialises the record kept for one download. A record starts from the
 * backend's offline copy, from the stored JSON, or as a damaged placeholder; later states are made
 * by copying it with changed fields, so copies already handed out stay as they were. Reading goes
 * through small typed helpers that accept a missing or null member but throw on one of another
 * kind. Status names are written by statusName and read back by searching the same names, which
 * keeps the two directions in step.
 */
#include "downloads/download_record.h"

#include "api/live_models.h"
#include "api/model_reading.h"
#include "json/json_text.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

[[noreturn]] void wrongType(const QString &key)
{
    throw std::runtime_error("meta.json: \"" + key.toStdString() + "\" has the wrong type");
}

// Gives an empty string for a missing or null member, so the caller can't tell the two from a
// stored "". A number or object throws instead of being turned into text.
QString text(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isString())
        wrongType(key);
    return value.toString();
}

// Unlike text, this keeps "no value" apart from an empty string, so a null written by toJsonText
// comes back as nullopt.
std::optional<QString> optionalText(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        wrongType(key);
    return value.toString();
}

std::optional<double> optionalNumber(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isDouble())
        wrongType(key);
    return value.toDouble();
}

// A number outside the 64-bit range is as wrong as a value of another kind.
qint64 whole(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return 0;
    const std::optional<qint64> number = read::wholeNumber(value);
    if (!number)
        wrongType(key);
    return *number;
}

// Inverse of statusName, matched by exact case: "ready" gives Ready, while "Ready" or the empty
// string of a missing member gives Paused.
DownloadStatus statusOf(const QString &name)
{
    // A new status has to be added to this list as well as to statusName, or its stored name would
    // read back as Paused.
    for (const DownloadStatus status : {DownloadStatus::Downloading, DownloadStatus::Paused,
             DownloadStatus::Ready, DownloadStatus::Failed}) {
        if (statusName(status) == name)
            return status;
    }
    return DownloadStatus::Paused;
}

} // namespace

QString statusName(DownloadStatus status)
{
    switch (status) {
    case DownloadStatus::Downloading:
        return u"downloading"_s;
    case DownloadStatus::Paused:
        return u"paused"_s;
    case DownloadStatus::Ready:
        return u"ready"_s;
    case DownloadStatus::Failed:
        return u"failed"_s;
    }
    return u"paused"_s;
}

// Done stays 0 and error stays empty, as nothing has been fetched yet. The status is already
// Downloading, so a record saved before its first segment counts as interrupted at the next load.
DownloadRecord DownloadRecord::fromOffline(const OfflineVideo &video)
{
    DownloadRecord record;
    record.materialId = video.materialId;
    record.courseId = video.courseId;
    record.title = video.title;
    record.rendition = video.rendition;
    record.bytes = video.bytes;
    record.segmentCount = video.segmentCount;
    record.durationSeconds = video.durationSeconds;
    record.posterUrl = video.posterUrl;
    record.watermark = video.watermark;
    record.status = DownloadStatus::Downloading;
    return record;
}

// Failed together with the damaged flag makes both ready() and inProgress() false; apart from the
// id, the fields keep their defaults.
DownloadRecord DownloadRecord::damagedOne(const QString &materialId)
{
    DownloadRecord record;
    record.materialId = materialId;
    record.status = DownloadStatus::Failed;
    record.damaged = true;
    return record;
}

// Keeps the error of the source record, so a caller that leaves a failed or offline state must
// clear it separately.
DownloadRecord DownloadRecord::with(qint64 newDone, DownloadStatus newStatus) const
{
    DownloadRecord copy = *this;
    copy.done = newDone;
    copy.status = newStatus;
    return copy;
}

// Keeps the done count but replaces the error, also with nothing when nullopt is passed.
DownloadRecord DownloadRecord::withStatus(DownloadStatus newStatus, std::optional<QString> newError) const
{
    DownloadRecord copy = *this;
    copy.status = newStatus;
    copy.error = std::move(newError);
    return copy;
}

double DownloadRecord::progress() const
{
    // Guards the division for records without segments. The clamp below covers counts that
    // disagree: 3 of 8 gives 0.375, 12 of 10 gives 1.0 and a negative done gives 0.0.
    if (segmentCount <= 0)
        return 0;
    return std::clamp(static_cast<double>(done) / static_cast<double>(segmentCount), 0.0, 1.0);
}

QByteArray DownloadRecord::toJsonText() const
{
    // Optional members go through raw so that an absent value is written as null and the member is
    // still present; fromJson turns that null back into nullopt.
    return jsonText::Object()
        .add(u"materialId"_s, materialId)
        .add(u"courseId"_s, courseId)
        .add(u"title"_s, title)
        .add(u"rendition"_s, rendition)
        .add(u"bytes"_s, bytes)
        .add(u"segmentCount"_s, segmentCount)
        .add(u"done"_s, done)
        .raw(u"durationSeconds"_s,
            durationSeconds ? jsonText::of(QJsonValue(*durationSeconds)) : QByteArrayLiteral("null"))
        .raw(u"posterUrl"_s, jsonText::of(posterUrl))
        .add(u"watermark"_s, watermark)
        .add(u"status"_s, statusName(status))
        .raw(u"error"_s, jsonText::of(error))
        .text();
}

DownloadRecord DownloadRecord::fromJson(const QJsonObject &json)
{
    DownloadRecord record;
    record.materialId = text(json, u"materialId"_s);
    // text has already thrown for a number or object, but it lets a missing or null id through as
    // an empty string. This check catches those two; a stored "" passes.
    if (!json.value(u"materialId"_s).isString())
        throw std::runtime_error("meta.json: no \"materialId\"");
    record.courseId = text(json, u"courseId"_s);
    record.title = text(json, u"title"_s);
    record.rendition = text(json, u"rendition"_s);
    record.bytes = whole(json, u"bytes"_s);
    record.segmentCount = whole(json, u"segmentCount"_s);
    record.done = whole(json, u"done"_s);
    record.durationSeconds = optionalNumber(json, u"durationSeconds"_s);
    record.posterUrl = optionalText(json, u"posterUrl"_s);
    record.watermark = text(json, u"watermark"_s);
    record.status = statusOf(text(json, u"status"_s));
    record.error = optionalText(json, u"error"_s);
    return record;
}

} // namespace qv
