#pragma once

#include "downloads/download_record.h"
#include "ui/kit_language.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// The download button of a lesson for its material's record (none: not
// downloaded): its icon, its label ("Download", the status line while a
// download runs or waits, "Downloaded" when it is ready) and whether it shows
// as active (ready only).
QString downloadButtonIcon(const std::optional<DownloadRecord> &record);
QString downloadButtonLabel(const std::optional<DownloadRecord> &record, Language language);
bool downloadButtonActive(const std::optional<DownloadRecord> &record);

// What the action sheet of a download offers, in order: "watch" (ready),
// "pause" (downloading), "resume" (paused), "retry" (failed), then "delete"
// always; a damaged record offers only "delete".
QStringList offeredDownloadActions(const DownloadRecord &record);

// The offline player's route of a download: "/downloads/" and the material
// id as one path segment.
QString offlinePlayerPath(const QString &materialId);

} // namespace qv
