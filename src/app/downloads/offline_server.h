#pragma once

#include "downloads/download_record.h"
#include "downloads/loopback_http_server.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace qv {

class OfflineStore;

// What the loopback server may serve: the signed-in student's store (none
// while nobody is signed in) and the records of that store's downloads.
class OfflineCatalog
{
public:
    virtual ~OfflineCatalog() = default;
    virtual std::shared_ptr<const OfflineStore> currentStore() const = 0;
    virtual std::optional<DownloadRecord> record(const QString &materialId) const = 0;
};

// The HTTP server that hands stored downloads to the app's own player. It
// listens on 127.0.0.1 only (a port the system picks) and answers only paths
// that begin with its token: 24 characters from a CSPRNG, compared in
// constant time. Paths: /<token>/<materialId>/<rendition>.m3u8 (the
// rewritten playlist), …/key (the content key) and …/s<N>.ts (a stored
// segment, N below the stored playlist's segment count). Anything else is a
// bare 404; a missing key is 403; every answer says "cache-control: no-store".
// Any local process can reach it, so it stays small whatever a client sends
// (see LoopbackHttpServer).
class OfflineServer : public QObject
{
    Q_OBJECT

public:
    // `catalog` must outlive the server.
    explicit OfflineServer(
        const OfflineCatalog &catalog, LoopbackHttpServer::Limits limits = {}, QObject *parent = nullptr);
    ~OfflineServer() override;

    static QString randomToken();
    const QString &token() const { return m_token; }

    // The loopback address of a download's playlist; binds first when
    // needed. Throws OfflineStoreException when the server cannot bind.
    QString urlFor(const DownloadRecord &record);
    // Stops listening and drops every open connection at once.
    void close();

private:
    class Http;
    quint16 start();

    const OfflineCatalog *m_catalog;
    LoopbackHttpServer::Limits m_limits;
    QString m_token;
    std::unique_ptr<Http> m_http;
    quint16 m_port = 0;
};

} // namespace qv
