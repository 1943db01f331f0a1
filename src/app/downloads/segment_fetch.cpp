#include "downloads/segment_fetch.h"

#include "downloads/offline_store.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <QCoroNetworkReply>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QCoro::Task<> fetchOnce(
    QNetworkAccessManager &http, const QUrl &address, const QString &file, std::chrono::milliseconds idle)
{
    const QString part = file + u".part"_s;
    QNetworkRequest request(address);
    request.setTransferTimeout(int(idle.count()));
    std::unique_ptr<QNetworkReply> reply(http.get(request));
    QFile out(part);
    std::optional<QString> diskFailure;
    const auto pump = [&] {
        if (!reply->isOpen())
            return;
        const QByteArray chunk = reply->readAll();
        if (diskFailure || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            return;
        if (!out.isOpen() && !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            diskFailure = out.errorString();
        else if (out.write(chunk) != chunk.size())
            diskFailure = out.errorString();
        if (diskFailure)
            reply->abort();
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), pump);
    co_await qCoro(reply.get()).waitForFinished(std::chrono::milliseconds(-1));
    pump();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!diskFailure && status == 200 && reply->error() == QNetworkReply::NoError && !out.isOpen()
        && !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        diskFailure = out.errorString(); // an empty segment
    if (!diskFailure && out.isOpen() && !out.flush())
        diskFailure = out.errorString();
    out.close();
    if (diskFailure)
        throw OfflineStoreException(*diskFailure);
    if (reply->error() != QNetworkReply::NoError && status == 0)
        throw SegmentFetchException(reply->errorString());
    if (status != 200)
        throw SegmentFetchException(u"Segment answered "_s + QString::number(status));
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
        } catch (const SegmentFetchException &) {
            QFile::remove(file + u".part"_s);
            if (attempt >= 3)
                throw;
        }
    }
    co_return;
}

} // namespace qv
