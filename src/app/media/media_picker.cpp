#include "media_picker.h"

#include "file_dialogs.h"
#include "media_errors.h"
#include "photo_shrink.h"
#include "ui/kit_language.h"

#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent>

namespace qv {

namespace {

// What the background thread sends back: the file, or why there is none.
struct Outcome
{
    std::optional<PickedFile> file;
    std::optional<PickFailure::Reason> refused;
    QString readError;
};

QStringList photoFilters()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    const QString photos = textIn(currentLanguage(), "qv::Media", QT_TRANSLATE_NOOP("qv::Media", "Photos"));
    return {photos + QStringLiteral(" (") + patterns.join(u' ') + u')'};
}

QStringList pdfFilters()
{
    return {textIn(currentLanguage(), "qv::Media", QT_TRANSLATE_NOOP("qv::Media", "PDF files (*.pdf)"))};
}

// The chosen file's local path; a file far beyond anything the app uploads
// is refused before it is read.
QString pickedPath(const QUrl &location)
{
    if (!location.isLocalFile())
        throw MediaDeviceFailure(QStringLiteral("Only files on this computer can be picked."));
    const QString path = location.toLocalFile();
    if (QFileInfo(path).size() > PhotoLadder::largestPickedFile)
        throw PickFailure(PickFailure::Reason::FileTooLarge);
    return path;
}

Outcome readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, std::nullopt, file.errorString()};
    // Checked again on the open file: it may have grown since it was picked.
    if (file.size() > PhotoLadder::largestPickedFile)
        return {std::nullopt, PickFailure::Reason::FileTooLarge, {}};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, std::nullopt, file.errorString()};
    return {PickedFile{std::move(bytes), QFileInfo(path).fileName()}, std::nullopt, {}};
}

// The picked photo as the caller gets it: read, then kept or shrunk.
Outcome photoOutcome(const QString &path, qint64 maxBytes)
{
    Outcome read = readWhole(path);
    if (!read.file)
        return read;
    std::optional<PickedFile> photo = photoForUpload(std::move(*read.file), maxBytes);
    if (!photo)
        return Outcome{std::nullopt, PickFailure::Reason::PhotoUnreadable, {}};
    return Outcome{std::move(photo), std::nullopt, {}};
}

// Throws what went wrong, if anything did. (Thrown from a statement of its
// own: g++ 12 destroys a coroutine's locals twice when a `co_return`
// expression throws.)
void throwFailureOf(const Outcome &outcome)
{
    if (outcome.refused)
        throw PickFailure(*outcome.refused);
    if (!outcome.file)
        throw MediaDeviceFailure(outcome.readError);
}

} // namespace

QCoro::Task<std::optional<PickedFile>> DeviceMediaPicker::pickPhoto(bool camera, qint64 maxBytes)
{
    // A desktop has no camera picker: the camera's photos are in the files
    // like any other.
    Q_UNUSED(camera);
    const std::optional<QUrl> location = co_await m_dialogs.askFileToOpen(photoFilters());
    if (!location)
        co_return std::nullopt;
    const QString path = pickedPath(*location);
    // Reading, decoding and encoding happen away from the UI thread; only
    // the path and the limit go there and only the outcome comes back. (The
    // future is named: g++ 12 mishandles temporaries of a `co_await`
    // expression when the coroutine later throws.)
    const QFuture<Outcome> work = QtConcurrent::run(&photoOutcome, path, maxBytes);
    Outcome outcome = co_await work;
    throwFailureOf(outcome);
    co_return std::move(outcome.file);
}

QCoro::Task<std::optional<PickedFile>> DeviceMediaPicker::pickPdf()
{
    const std::optional<QUrl> location = co_await m_dialogs.askFileToOpen(pdfFilters());
    if (!location)
        co_return std::nullopt;
    const QString path = pickedPath(*location);
    const QFuture<Outcome> work = QtConcurrent::run(&readWhole, path);
    Outcome outcome = co_await work;
    throwFailureOf(outcome);
    co_return std::move(outcome.file);
}

} // namespace qv
