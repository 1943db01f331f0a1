#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace qv {

struct OfflineVideo;

// The state of one download; stored by its lower-case name.
enum class DownloadStatus { Downloading, Paused, Ready, Failed };

QString statusName(DownloadStatus status);

// One downloaded (or downloading) lesson video: the record file "meta.json"
// of its folder. Immutable by use.
struct DownloadRecord
{
    Q_GADGET
    Q_PROPERTY(QString materialId MEMBER materialId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString rendition MEMBER rendition CONSTANT)
    Q_PROPERTY(double progress READ progress CONSTANT)
    Q_PROPERTY(QString posterUrl READ poster CONSTANT)
    Q_PROPERTY(bool damaged MEMBER damaged CONSTANT)
    Q_PROPERTY(bool ready READ ready CONSTANT)
    // Downloading or paused: a progress bar shows.
    Q_PROPERTY(bool inProgress READ inProgress CONSTANT)

public:
    QString materialId;
    QString courseId;
    QString title;
    QString rendition;
    qint64 bytes = 0;
    qint64 segmentCount = 0;
    qint64 done = 0;
    std::optional<double> durationSeconds;
    std::optional<QString> posterUrl;
    QString watermark;
    DownloadStatus status = DownloadStatus::Paused;
    // "offline" when a run paused on a network failure (or the app stopped
    // while it ran); the failure's text when it failed.
    std::optional<QString> error;
    // The folder holds a record that cannot be read: only deleting it is
    // offered. Never written.
    bool damaged = false;

    static inline const QString offline = QStringLiteral("offline");

    static DownloadRecord fromOffline(const OfflineVideo &video);
    // A folder whose record could not be read, known by its material id.
    static DownloadRecord damagedOne(const QString &materialId);

    DownloadRecord with(qint64 newDone, DownloadStatus newStatus) const;
    DownloadRecord withStatus(DownloadStatus newStatus, std::optional<QString> newError) const;

    // done / segmentCount within 0..1; 0 without segments.
    double progress() const;
    bool pausedOffline() const { return status == DownloadStatus::Paused && error == offline; }
    QString poster() const { return posterUrl.value_or(QString()); }
    bool ready() const { return status == DownloadStatus::Ready && !damaged; }
    bool inProgress() const
    {
        return !damaged && (status == DownloadStatus::Downloading || status == DownloadStatus::Paused);
    }

    // The record file, members in a fixed order.
    QByteArray toJsonText() const;
    // Throws std::runtime_error when a member has the wrong type or
    // "materialId" is missing. An unknown status reads as paused.
    static DownloadRecord fromJson(const QJsonObject &json);

    bool operator==(const DownloadRecord &) const = default;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::DownloadRecord)
