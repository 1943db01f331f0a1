/*
 * Sends the bytes of one video part in a single HTTP PUT and turns the answer into an ETag or an
 * exception. putPart() builds the request, passes progress on, has fetchBounded() read the answer
 * under the limit from partTimeLimit(), then judges the status. It makes one attempt; the
 * exception type tells the caller whether the address was refused or something else failed.
 */
#include "features/student_videos/part_upload.h"

#include "api/bounded_fetch.h"
#include "api/remote_exceptions.h"
#include "features/student_videos/pending_upload.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace qv {

std::chrono::seconds partTimeLimit(qint64 length)
{
    // Whole division: a part of 8 MiB gets 60 + 512 = 572 s, and one below 16 KiB just the 60.
    return std::chrono::seconds(60 + length / 16384);
}

QCoro::Task<QString> putPart(QNetworkAccessManager &http, QString address, QByteArray bytes,
    std::function<void(qint64 taken)> onProgress)
{
    QNetworkRequest request{QUrl(address)};
    request.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
    // The app's cookies stay with the app's backend, and a redirect would
    // send the bytes somewhere the backend did not name.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The coroutine owns the reply across the await; when it ends, by return or throw, the reply
    // goes and the progress connection with it.
    const std::unique_ptr<QNetworkReply> reply(http.put(request, bytes));
    if (onProgress) {
        QObject::connect(reply.get(), &QNetworkReply::uploadProgress, reply.get(),
            [onProgress](qint64 sent, qint64 total) {
                // The reply reports (0, 0) when it ends: not a step back.
                if (total > 0)
                    onProgress(sent);
            });
    }
    const FetchLimits limits{QLatin1StringView("Video part"), fetchSize::uploadAnswer,
        FetchTimes{partTimeLimit(bytes.size()), std::chrono::seconds(30), std::nullopt}};
    QCoro::Task<QByteArray> reading = fetchBounded(*reply, limits);
    co_await std::move(reading);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status code means that no HTTP answer came, so there is only the transport error to
    // report.
    if (!status.isValid()) {
        // The error's own text names the address: only its kind is told.
        const char *kind = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
        throw NetworkException(kind ? QString::fromLatin1(kind) : u"no answer"_s);
    }
    const int code = status.toInt();
    if (code >= 200 && code <= 299) {
        const QByteArray etag = reply->rawHeader("etag");
        if (etag.isEmpty())
            throw NetworkException(u"No ETag"_s);
        co_return QString::fromLatin1(etag);
    }
    if (code == 400 || code == 403 || code == 404)
        throw PartRefused(code);
    // Redirects end here too, as they are not followed: a 307 gives "HTTP 307".
    throw NetworkException(u"HTTP %1"_s.arg(code));
}

} // namespace qv
