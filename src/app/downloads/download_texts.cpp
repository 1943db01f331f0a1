/*
 * Produces the translated status line and the size text of a download. The status line depends on
 * the damaged flag first, then on the status and, for a paused record, on its error. Size units
 * are not translated.
 */
#include "downloads/download_texts.h"

#include "downloads/download_record.h"

#include <QtGlobal>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString downloadsText(Language language, const char *source)
{
    return textIn(language, "qv::Downloads", source);
}

} // namespace

QString downloadStatusText(const DownloadRecord &record, Language language)
{
    if (record.damaged)
        return downloadsText(language, QT_TRANSLATE_NOOP("qv::Downloads", "This download is damaged"));
    switch (record.status) {
    case DownloadStatus::Downloading:
        // Rounding down keeps 100% for a complete count: 199 of 200 segments is 99.5 and shows as
        // 99.
        return downloadsText(language, QT_TRANSLATE_NOOP("qv::Downloads", "Downloading %1%"))
            .arg(int(std::floor(record.progress() * 100)));
    case DownloadStatus::Paused:
        // Both cases are stored as Paused; only the error "offline" tells a wait for the network
        // from a pause the student asked for.
        return record.pausedOffline()
            ? downloadsText(language, QT_TRANSLATE_NOOP("qv::Downloads", "Waiting for the internet"))
            : downloadsText(language, QT_TRANSLATE_NOOP("qv::Downloads", "Paused"));
    case DownloadStatus::Failed:
        return downloadsText(language, QT_TRANSLATE_NOOP("qv::Downloads", "Download failed"));
    case DownloadStatus::Ready:
        return downloadsText(language, QT_TRANSLATE_NOOP("qv::Downloads", "Downloaded"));
    }
    return {};
}

QString downloadSizeText(qint64 bytes)
{
    constexpr qint64 mebibyte = 1024 * 1024;
    constexpr qint64 gibibyte = 1024 * mebibyte;
    // Adding one mebibyte less a byte before the integer division rounds up: 1 byte gives "1 MB",
    // 0 gives "0 MB", and one byte below a gibibyte gives "1024 MB". Negative sizes count as 0.
    if (bytes < gibibyte)
        return QString::number((std::max<qint64>(bytes, 0) + mebibyte - 1) / mebibyte) + u" MB"_s;
    return QString::number(double(bytes) / double(gibibyte), 'f', 1) + u" GB"_s;
}

} // namespace qv
