#pragma once

#include "api/student_video_models.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <stdexcept>

namespace qv {

// A stored upload that cannot be read.
class PendingUploadFormatException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One unfinished upload of a student video to object storage: the backend
// holds the upload and hands out time-limited addresses for numbered parts;
// the parts already stored are known by their ETags. Every step makes a
// changed copy.
struct PendingUpload
{
    // The coaching of the sign-in that owns the upload (its token is used).
    QString coachingCode;
    // At most one upload per video.
    QString videoId;
    StudentVideoKind kind = StudentVideoKind::Request;
    // The lecture request or the video request the video answers.
    QString targetId;
    QString title;
    QString filePath;
    qint64 sizeBytes = 0;
    // Bytes per part; the last part may be shorter.
    qint64 partSize = 0;
    qint64 partCount = 0;
    // Part number (from 1) to the ETag of every stored part, as the storage
    // gave it (quotes and all).
    QMap<qint64, QString> etags;
    // Part number to upload address, for some parts.
    QMap<qint64, QString> urls;
    // When the addresses lapse; none when they do not.
    std::optional<QDateTime> urlsExpireAt;
    QDateTime startedAt;

    qint64 partOffset(qint64 part) const;
    // Zero past the file's end.
    qint64 partLength(qint64 part) const;
    // The bytes of the parts that have an ETag.
    qint64 sentBytes() const;
    // The part numbers without an ETag, ascending.
    QList<qint64> remaining() const;

    // Strict: a missing required field or a value of the wrong type throws
    // PendingUploadFormatException. `now` stands in for an unreadable
    // "startedAt".
    static PendingUpload fromJson(const QJsonObject &json, const QDateTime &now);
    // The stored form, keys in the order "coachingCode", "videoId", "kind",
    // "targetId", "title", "filePath", "sizeBytes", "partSize", "partCount",
    // "etags", "urls", "urlsExpireAt", "startedAt"; times in UTC ISO 8601.
    QByteArray toJsonText() const;

    bool operator==(const PendingUpload &) const = default;
};

enum class UploadPhase { Sending, Waiting, Completing, Done, Failed };

// What the screens see of one upload.
struct UploadStatus
{
    PendingUpload upload;
    UploadPhase phase = UploadPhase::Waiting;
    // Bytes counted as sent.
    qint64 sent = 0;
    // "network", "session", "missing" or the backend's message.
    std::optional<QString> error;

    // 0 to 1; 0 for an empty file.
    double progress() const;

    bool operator==(const UploadStatus &) const = default;
};

// The storage refused a part (400, 403 or 404): its address is no good.
class PartRefused : public std::runtime_error
{
public:
    explicit PartRefused(int status);
    int status() const { return m_status; }

private:
    int m_status;
};

} // namespace qv
