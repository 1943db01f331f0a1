#pragma once

#include "features/student_videos/pending_upload.h"
#include "ui/kit_language.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

namespace qv {

// An upload still under way: sending, waiting or completing. Done and failed
// ones are over, whatever their status still says.
bool isActiveUpload(UploadPhase phase);
// The first active upload, in the map's order, for a request or lecture
// (its kind is not compared); none when there is none.
std::optional<UploadStatus> activeUploadFor(
    const QString &targetId, const QMap<QString, UploadStatus> &statuses);

// What the upload card shows of one upload, its texts made in one language.
struct UploadCardItem
{
    Q_GADGET
    Q_PROPERTY(QString videoId MEMBER videoId CONSTANT)
    Q_PROPERTY(QString targetId MEMBER targetId CONSTANT)
    // "Finishing…", the wait for the network or for a new sign-in, or the
    // sending line, each with its percent where it has one.
    Q_PROPERTY(QString headline MEMBER headline CONSTANT)
    // 0 to 1.
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
    Q_PROPERTY(int percent MEMBER percent CONSTANT)
    // Waiting: the cloud-off icon and the amber bar.
    Q_PROPERTY(bool waiting MEMBER waiting CONSTANT)
    Q_PROPERTY(bool retryShown MEMBER retryShown CONSTANT)
    Q_PROPERTY(bool stopEnabled MEMBER stopEnabled CONSTANT)

public:
    QString videoId;
    QString targetId;
    QString headline;
    double progress = 0;
    int percent = 0;
    bool waiting = false;
    bool retryShown = false;
    bool stopEnabled = true;

    bool operator==(const UploadCardItem &) const = default;
};

// Whole percent, rounded down: 0.999 is 99.
int uploadPercent(double progress);
UploadCardItem uploadCardItem(const UploadStatus &status, Language language);

} // namespace qv
