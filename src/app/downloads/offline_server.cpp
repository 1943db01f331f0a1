/*
 * Serves stored playlists, keys and segments over loopback HTTP. The first urlFor() binds the port
 * through start(); each request then passes from the listener to handle() and serve(), which fill
 * the connection's slot directly or leave that to the coroutine serveKey(). The catalog is asked
 * for the store and record on every request, so a change there shows from the next request on. The
 * token is made once per server object and outlives close(), so a later urlFor() binds again under
 * the same token.
 */
#include "downloads/offline_server.h"

#include "downloads/connection_outbox.h"
#include "downloads/loopback_http_server.h"
#include "downloads/offline_playlist.h"
#include "downloads/offline_store.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include <QCoroTask>

#include <optional>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcOffline, "qv.offline", QtWarningMsg)

namespace qv {

namespace {

// Equal texts of equal length take the same time whatever their content.
bool sameToken(const QString &given, const QString &token)
{
    // The loop below indexes both texts by the token's length, so a shorter text must be turned
    // away first.
    if (given.size() != token.size())
        return false;
    // Collects the differing bits of all pairs instead of stopping at the first: 'a' ^ 'b' leaves
    // 3, which later equal pairs cannot clear.
    char16_t difference = 0;
    for (qsizetype i = 0; i < token.size(); ++i)
        difference |= given[i].unicode() ^ token[i].unicode();
    return difference == 0;
}

} // namespace

// Answers the loopback server's requests, through each connection's outbox,
// which keeps them in order and streams segment files.
class OfflineServer::Http
{
public:
    Http(const OfflineCatalog &catalog, const QString &token, LoopbackHttpServer::Limits limits)
        : m_catalog(&catalog), m_token(token),
          m_server([this](const RequestHead &request, ConnectionOutbox &outbox,
                       ConnectionOutbox::Slot *slot) { handle(request, outbox, slot); },
              limits)
    { }

    quint16 listen() { return m_server.listen(); }

private:
    void handle(const RequestHead &request, ConnectionOutbox &outbox, ConnectionOutbox::Slot *slot)
    {
        // The slot must be filled even when the store throws, since the connection reads no
        // further request until its answer has gone out. Reading and path building come before the
        // fill in serve(), so a failure there finds the slot still unfilled.
        try {
            serve(request, outbox, slot);
        } catch (const std::exception &error) {
            qCDebug(lcOffline) << "Answer failed:" << error.what();
            outbox.fill(slot, ConnectionOutbox::bareHead(500));
        }
    }

    void serve(const RequestHead &request, ConnectionOutbox &outbox, ConnectionOutbox::Slot *slot)
    {
        const auto notFound = [&] { outbox.fill(slot, ConnectionOutbox::bareHead(404)); };
        // The query is cut off before the split: "/t/m/key?x=1" becomes "", "t", "m" and "key".
        const qsizetype query = request.target.indexOf('?');
        QStringList segments
            = QString::fromLatin1(query < 0 ? request.target : request.target.first(query)).split(u'/');
        // A target starts with '/', as readRequestHead() ensures, so the first piece is empty.
        segments.removeFirst();
        // Decoding follows the split so that an encoded slash stays inside its segment: "a%2Fb"
        // becomes the id "a/b" and still counts as one piece.
        for (QString &segment : segments)
            segment = QUrl::fromPercentEncoding(segment.toLatin1());
        const std::shared_ptr<const OfflineStore> store = m_catalog->currentStore();
        // Every refusal here gives the same 404, so the answer does not tell a wrong token from an
        // absent store.
        if (request.method != "GET" || segments.size() != 3 || !sameToken(segments[0], m_token) || !store
            || segments[1].isEmpty()) {
            notFound();
            return;
        }
        const std::optional<DownloadRecord> record = m_catalog->record(segments[1]);
        if (!record) {
            notFound();
            return;
        }
        const QString &name = segments[2];
        if (name == record->rendition + u".m3u8"_s) {
            const std::optional<StoredPlaylist> stored = store->playlist(record->materialId);
            if (!stored) {
                notFound();
                return;
            }
            // Converted to UTF-8 first because the announced length counts bytes, not characters.
            const QByteArray body = localPlaylist(stored->playlist, stored->keyUri).toUtf8();
            outbox.fill(slot,
                ConnectionOutbox::head(200, QByteArrayLiteral("application/vnd.apple.mpegurl"), body.size())
                    + body);
            return;
        }
        if (name == u"key"_s) {
            // The key read can outlast this call and the connection, so the store is shared, the
            // id copied and the outbox held by a guarded pointer.
            serveKey(store, record->materialId, QPointer<ConnectionOutbox>(&outbox), slot);
            return;
        }
        static const QRegularExpression segmentName(u"^s(\\d+)\\.ts$"_s);
        const QRegularExpressionMatch match = segmentName.match(name);
        bool isNumber = false;
        // The number must fit 64 bits; otherwise isNumber stays false and the answer is 404. The
        // file path is built from this number, not from the requested name, so "s007.ts" reads the
        // file of segment 7.
        const qint64 index = match.hasMatch() ? match.captured(1).toLongLong(&isNumber) : -1;
        // The stored playlist says how many segments there are: the count
        // the backend announced may be missing or differ.
        const std::optional<StoredPlaylist> stored = store->playlist(record->materialId);
        // With three media lines s0.ts to s2.ts exist and s3.ts is a 404.
        if (!isNumber || !stored || index >= segmentUrls(stored->playlist).size()) {
            notFound();
            return;
        }
        auto file = std::make_unique<QFile>(store->segmentFile(record->materialId, index));
        if (!file->open(QIODevice::ReadOnly)) {
            notFound();
            return;
        }
        // Taken before the fill call, where the file pointer is moved away; argument evaluation
        // order would not guarantee a valid pointer there.
        const qint64 length = file->size();
        outbox.fill(
            slot, ConnectionOutbox::head(200, QByteArrayLiteral("video/mp2t"), length), std::move(file));
    }

    // Static and with parameters by value: after the suspension it touches no member of Http,
    // which close() may have deleted by then.
    static QCoro::Task<> serveKey(std::shared_ptr<const OfflineStore> store, QString materialId,
        QPointer<ConnectionOutbox> outbox, ConnectionOutbox::Slot *slot)
    {
        // This answer stands when the key read throws; a key that is merely absent gives 403
        // instead.
        QByteArray answer = ConnectionOutbox::bareHead(500);
        try {
            const std::optional<QByteArray> key = co_await store->key(materialId);
            answer = key
                ? ConnectionOutbox::head(200, QByteArrayLiteral("application/octet-stream"), key->size())
                    + *key
                : ConnectionOutbox::bareHead(403);
        } catch (const std::exception &error) {
            qCDebug(lcOffline) << "Key read failed:" << error.what();
        }
        // The connection may have gone meanwhile, and its outbox with it.
        if (outbox)
            outbox->fill(slot, answer);
    }

    const OfflineCatalog *m_catalog;
    QString m_token;
    // Declared last and so destroyed first, while the catalog pointer and token its handler uses
    // through `this` still exist.
    LoopbackHttpServer m_server;
};

OfflineServer::OfflineServer(
    const OfflineCatalog &catalog, LoopbackHttpServer::Limits limits, QObject *parent)
    : QObject(parent), m_catalog(&catalog), m_limits(limits), m_token(randomToken())
{ }

OfflineServer::~OfflineServer() = default;

QString OfflineServer::randomToken()
{
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QString token;
    // bounded(36) yields 0 to 35, so the terminating null is never picked. 24 draws from 36
    // characters give about 124 bits.
    for (int i = 0; i < 24; ++i)
        token += QLatin1Char(digits[QRandomGenerator::system()->bounded(36)]);
    return token;
}

quint16 OfflineServer::start()
{
    if (m_http)
        return m_port;
    // Kept local until it listens: after a failed bind m_http is still null, and the next call
    // tries again.
    auto http = std::make_unique<Http>(*m_catalog, m_token, m_limits);
    const quint16 port = http->listen();
    if (port == 0)
        throw OfflineStoreException(u"The offline server could not listen on 127.0.0.1"_s);
    m_http = std::move(http);
    m_port = port;
    return port;
}

QString OfflineServer::urlFor(const DownloadRecord &record)
{
    const quint16 port = start();
    // The encoding also covers '/', so any id stays one path segment, which serve() decodes again.
    return u"http://127.0.0.1:"_s + QString::number(port) + u'/' + m_token + u'/'
        + QString::fromLatin1(QUrl::toPercentEncoding(record.materialId)) + u'/' + record.rendition
        + u".m3u8"_s;
}

void OfflineServer::close()
{
    // Deleting the server closes its listening socket and every open
    // connection.
    m_http.reset();
    m_port = 0;
}

} // namespace qv
