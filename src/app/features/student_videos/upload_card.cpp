/*
 * Decides which uploads still count as active and turns an upload's status into the values its
 * card shows. The phase picks the headline and the buttons, and a waiting upload is split further
 * by whether its error is "session". The percent is worked out once, so the headline and the
 * `percent` field agree.
 */
#include "features/student_videos/upload_card.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

QString uploadCardText(Language language, const char *source)
{
    return textIn(language, "qv::UploadCard", source);
}

} // namespace

bool isActiveUpload(UploadPhase phase)
{
    return phase == UploadPhase::Sending || phase == UploadPhase::Waiting || phase == UploadPhase::Completing;
}

std::optional<UploadStatus> activeUploadFor(
    const QString &targetId, const QMap<QString, UploadStatus> &statuses)
{
    // `QMap` iterates in ascending key order, so of two active uploads for one target the smaller
    // key wins.
    for (const UploadStatus &status : statuses) {
        if (status.upload.targetId == targetId && isActiveUpload(status.phase))
            return status;
    }
    return std::nullopt;
}

// Out-of-range progress is clamped first: 1.2 reads as 100 and -0.1 as 0.
int uploadPercent(double progress)
{
    // A hair under a whole step still reads as the step below.
    return static_cast<int>(std::floor(std::clamp(progress, 0.0, 1.0) * 100));
}

UploadCardItem uploadCardItem(const UploadStatus &status, Language language)
{
    UploadCardItem item;
    item.videoId = status.upload.videoId;
    item.targetId = status.upload.targetId;
    item.progress = std::clamp(status.progress(), 0.0, 1.0);
    item.percent = uploadPercent(item.progress);
    item.waiting = status.phase == UploadPhase::Waiting;
    const bool session = status.error == QStringLiteral("session");
    // Retry is left out when a new sign-in is needed; the headline asks for that instead.
    item.retryShown = item.waiting && !session;
    item.stopEnabled = status.phase != UploadPhase::Completing;
    if (status.phase == UploadPhase::Completing) {
        item.headline = uploadCardText(language, QT_TRANSLATE_NOOP("qv::UploadCard", "Finishing…"));
    } else if (item.waiting && session) {
        item.headline = uploadCardText(language,
            QT_TRANSLATE_NOOP("qv::UploadCard", "Sign in to this coaching again to finish sending."));
    } else if (item.waiting) {
        // `arg` replaces only `%1`; the percent sign after it stays as text.
        item.headline = uploadCardText(
            language, QT_TRANSLATE_NOOP("qv::UploadCard", "Waiting for the network · %1% sent"))
                            .arg(item.percent);
    } else {
        item.headline
            = uploadCardText(language, QT_TRANSLATE_NOOP("qv::UploadCard", "Sending your video · %1%"))
                  .arg(item.percent);
    }
    return item;
}

} // namespace qv
