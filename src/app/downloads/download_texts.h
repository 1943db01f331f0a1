#pragma once

#include "ui/kit_language.h"

#include <QString>

namespace qv {

struct DownloadRecord;

// The status line of a download: "Downloading 41%", "Waiting for the
// internet", "Paused", "Download failed", "Downloaded" when ready, and the
// damaged note for a record that cannot be read.
QString downloadStatusText(const DownloadRecord &record, Language language);

// A download's size: whole megabytes rounded up below 1 GiB ("500 MB"),
// gigabytes with one decimal from then on ("1.5 GB").
QString downloadSizeText(qint64 bytes);

} // namespace qv
