/*
 * Turns a master playlist's address into that of one rendition and finds out by requests which one
 * to play. shortPlayable() builds each candidate with shortPlaylist(), asks for it through
 * shortProbeOne() and lets the three-way answer decide whether to take it, try the next or fall
 * back. The tries run one after another, so two slow ones can take nearly twice the limit.
 */
#include "features/shorts/short_playlist.h"

#include "api/bounded_fetch.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcShortPlaylist, "qv.shorts.playlist")

const QLatin1StringView shortPlaylistMaster("master.m3u8");

// 200, another status, or no answer within the limit.
enum class ShortProbeAnswer { Found, Other, Failed };

QCoro::Task<ShortProbeAnswer> shortProbeOne(
    QNetworkAccessManager &http, QUrl address, std::chrono::milliseconds limit)
{
    // A connection of its own, not kept afterwards: a dropped answer is a
    // failure of this try, never quietly sent again on another connection.
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, 0);
    // An exception also ends in deleteLater(), so the reply is deleted from the event loop and not
    // in the middle of one of its own signals.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        http.get(request), [](QNetworkReply *r) { r->deleteLater(); });
    try {
        co_await fetchBounded(
            *reply, {QLatin1StringView("Short playlist"), fetchSize::playlist, {limit, {}, {}}});
    } catch (const std::exception &failure) {
        qCDebug(lcShortPlaylist) << "A rendition did not answer:" << failure.what();
        co_return ShortProbeAnswer::Failed;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means no HTTP answer was read: a failed try, not a missing rendition.
    if (!status.isValid())
        co_return ShortProbeAnswer::Failed;
    co_return status.toInt() == 200 ? ShortProbeAnswer::Found : ShortProbeAnswer::Other;
}

} // namespace

QString shortPlaylist(const QString &url, const QString &quality)
{
    QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid())
        return url;
    const QString path = parsed.path(QUrl::FullyEncoded);
    const qsizetype cut = path.lastIndexOf(u'/');
    const QString last = path.mid(cut + 1);
    // Without a slash `cut` is -1 and the whole path is compared. Decoding first lets a
    // percent-encoded spelling of the name match too.
    if (QUrl::fromPercentEncoding(last.toUtf8()) != shortPlaylistMaster)
        return url;
    // With 720p, /a/master.m3u8?x=1 becomes /a/720p.m3u8?x=1.
    parsed.setPath(path.left(cut + 1) + quality + QStringLiteral(".m3u8"), QUrl::TolerantMode);
    return parsed.toString(QUrl::FullyEncoded);
}

QCoro::Task<QString> shortPlayable(QNetworkAccessManager &http, QString url, std::chrono::milliseconds limit)
{
    const QString fallback = shortPlaylist(url, QStringLiteral("360p"));
    if (fallback == url)
        co_return url;
    const QStringList qualities{QStringLiteral("720p"), QStringLiteral("540p")};
    for (const QString &quality : qualities) {
        const QString candidate = shortPlaylist(url, quality);
        QCoro::Task<ShortProbeAnswer> trying = shortProbeOne(http, QUrl(candidate), limit);
        const ShortProbeAnswer answer = co_await std::move(trying);
        switch (answer) {
        case ShortProbeAnswer::Found:
            co_return candidate;
        // A 404 for 720p still tries 540p, but a timeout goes straight to 360p instead of waiting
        // through another limit.
        case ShortProbeAnswer::Failed:
            co_return fallback;
        case ShortProbeAnswer::Other:
            break;
        }
    }
    co_return fallback;
}

} // namespace qv
