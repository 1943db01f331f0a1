/*
 * Turns a download's record, or its absence, into what the interface offers: icon, label, active
 * state, possible actions and player route. The functions keep no state and work only from their
 * arguments. The damaged flag is looked at before the status, because a damaged record also
 * carries an ordinary status value.
 */
#include "downloads/download_rules.h"

#include "downloads/download_texts.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace qv {

QString downloadButtonIcon(const std::optional<DownloadRecord> &record)
{
    if (!record)
        return u"download"_s;
    // Without this early answer the icon would depend on whatever status the damaged record holds.
    if (record->damaged)
        return u"error_outline"_s;
    switch (record->status) {
    case DownloadStatus::Downloading:
        return u"downloading"_s;
    case DownloadStatus::Paused:
        return u"pause_circle"_s;
    case DownloadStatus::Ready:
        return u"download_done"_s;
    case DownloadStatus::Failed:
        return u"error_outline"_s;
    }
    return u"download"_s;
}

QString downloadButtonLabel(const std::optional<DownloadRecord> &record, Language language)
{
    // QT_TRANSLATE_NOOP only marks the literal for Qt's translation tools and yields it unchanged;
    // the lookup happens in textIn, so both must name the same context.
    if (!record)
        return textIn(language, "qv::Downloads", QT_TRANSLATE_NOOP("qv::Downloads", "Download"));
    return downloadStatusText(*record, language);
}

bool downloadButtonActive(const std::optional<DownloadRecord> &record)
{
    return record && record->ready();
}

QStringList offeredDownloadActions(const DownloadRecord &record)
{
    QStringList actions;
    if (!record.damaged) {
        switch (record.status) {
        case DownloadStatus::Ready:
            actions << u"watch"_s;
            break;
        case DownloadStatus::Downloading:
            actions << u"pause"_s;
            break;
        case DownloadStatus::Paused:
            actions << u"resume"_s;
            break;
        case DownloadStatus::Failed:
            actions << u"retry"_s;
            break;
        }
    }
    // Appended outside the damaged check, so it comes last for a readable record and stands alone
    // for a damaged one.
    return actions << u"delete"_s;
}

QString offlinePlayerPath(const QString &materialId)
{
    // Encoding also covers slashes, so an id "a/b" becomes "/downloads/a%2Fb" and does not split
    // into two route segments.
    return u"/downloads/"_s + QString::fromLatin1(QUrl::toPercentEncoding(materialId));
}

} // namespace qv
