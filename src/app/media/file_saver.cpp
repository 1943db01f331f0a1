/*
 * Asks for a place through the dialogs and writes the bytes there; cancelling gives no file, while
 * a place that is not local or a failed write throws.
 */
#include "file_saver.h"

#include "api/safe_file_name.h"
#include "file_dialogs.h"
#include "media_errors.h"
#include "ui/kit_language.h"

#include <QSaveFile>

namespace qv {

namespace {

QStringList filtersFor(const QString &mimeType)
{
    // Another type gets an empty list, so the dialog is given no filter.
    if (mimeType == u"application/pdf")
        return {textIn(currentLanguage(), "qv::Media", QT_TRANSLATE_NOOP("qv::Media", "PDF files (*.pdf)"))};
    return {};
}

} // namespace

QCoro::Task<std::optional<SavedFile>> DeviceFileSaver::save(
    QByteArray bytes, QString fileName, QString mimeType)
{
    // The suggested name may come from the server: it must name a file, not
    // a path.
    const QString suggested = safeFileName(fileName, QStringLiteral("document"));
    const std::optional<QUrl> location = co_await m_dialogs.askSaveLocation(suggested, filtersFor(mimeType));
    if (!location)
        co_return std::nullopt;
    if (!location->isLocalFile())
        throw MediaDeviceFailure(QStringLiteral("Only files on this computer can be saved to."));
    QSaveFile file(location->toLocalFile());
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a short or
    // failed write leaves an existing document as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw MediaDeviceFailure(file.errorString());
    co_return savedFileAt(*location, suggested);
}

} // namespace qv
