/*
 * Streams one network answer into a ".part" file and renames it to the finished segment. A try
 * ends in the renamed file or in an exception, and the exception's type decides in fetchSegment
 * whether another try follows: disk failures leave as OfflineStoreException and end the work,
 * network failures as SegmentFetchException and may be retried.
 */
#include "downloads/segment_fetch.h"

#include "api/bounded_fetch.h"
#include "downloads/offline_store.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStorageInfo>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The whole of one segment, however steadily it trickles.
constexpr std::chrono::milliseconds segmentBodyLimit = std::chrono::minutes(10);

// The references stay valid across the waits because fetchSegment holds its own copies while it
// awaits this.
QCoro::Task<> fetchOnce(
    QNetworkAccessManager &http, const QUrl &address, const QString &file, std::chrono::milliseconds idle)
{
    const QString part = file + u".part"_s;
    std::unique_ptr<QNetworkReply> reply(http.get(QNetworkRequest(address)));
    QFile out(part);
    // The segment may take what the disk had free when it started, and no
    // more: a server that sends on must not fill the disk.
    const qint64 room = QStorageInfo(QFileInfo(part).absolutePath()).bytesAvailable();
    qint64 written = 0;
    std::optional<QString> diskFailure;
    const auto write = [&](QByteArrayView piece) {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            return true; // an error's body, dropped
        // With 1000 bytes of room and 900 written, a piece of 200 makes 1100 and fails before any
        // of it is written. A negative room means the free space is unknown, so the check is
        // skipped.
        if (room >= 0 && written + piece.size() > room)
            diskFailure = u"There is not enough free space for the download"_s;
        else if (!out.isOpen() && !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            diskFailure = out.errorString();
        else if (out.write(piece.data(), piece.size()) != piece.size())
            diskFailure = out.errorString();
        written += piece.size();
        return !diskFailure;
    };
    try {
        co_await fetchBounded(*reply,
            {QLatin1StringView("Segment"), fetchSize::segment, {idle, idle, segmentBodyLimit}}, write);
    } catch (const AnswerTooLargeException &) {
        throw;
    } catch (const NetworkException &error) {
        throw SegmentFetchException(error.cause());
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // No piece came, so the callback did not open the file; without this the rename would have
    // nothing to move.
    if (!diskFailure && status == 200 && reply->error() == QNetworkReply::NoError && !out.isOpen()
        && !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        diskFailure = out.errorString(); // an empty segment
    // QFile buffers its writes, so a full disk may show only here.
    if (!diskFailure && out.isOpen() && !out.flush())
        diskFailure = out.errorString();
    out.close();
    // Judged before the reply, so that a transfer cut short by the disk is not taken for a network
    // failure and retried.
    if (diskFailure)
        throw OfflineStoreException(*diskFailure);
    if (reply->error() != QNetworkReply::NoError && status == 0)
        throw SegmentFetchException(reply->errorString());
    // Tested before the reply's error, because Qt reports a 404 as an error too.
    if (status != 200)
        throw SegmentFetchException(u"Segment answered "_s + QString::number(status));
    // The status was 200 but the transfer broke, so the part must not be renamed.
    if (reply->error() != QNetworkReply::NoError)
        throw SegmentFetchException(reply->errorString());
    // rename(2) replaces the file in one step.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(file).constData()) != 0)
        throw OfflineStoreException(u"Could not keep the segment "_s + file);
}

} // namespace

QCoro::Task<> fetchSegment(
    QNetworkAccessManager &http, QUrl address, QString file, std::chrono::milliseconds idle)
{
    for (int attempt = 1;; ++attempt) {
        try {
            co_await fetchOnce(http, address, file, idle);
            co_return;
        } catch (const OfflineStoreException &) {
            QFile::remove(file + u".part"_s);
            throw;
        } catch (const AnswerTooLargeException &) {
            // No retry brings a shorter answer.
            QFile::remove(file + u".part"_s);
            throw;
        } catch (const SegmentFetchException &) {
            QFile::remove(file + u".part"_s);
            // Failures 1 and 2 go round again at once; the third reaches the caller.
            if (attempt >= 3)
                throw;
        }
    }
    co_return;
}

} // namespace qv
