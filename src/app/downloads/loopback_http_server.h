#pragma once

#include "downloads/connection_outbox.h"
#include "downloads/request_head.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

class QTcpServer;

namespace qv {

// A small HTTP/1.1 server on 127.0.0.1 for GET requests, made to stay small
// whatever a local client sends: a request head is read up to `maxHead`
// bytes and no body is ever read (a request that announces one ends its
// connection); each connection is answered one request at a time, so
// pipelined requests wait in the kernel instead of holding files; a
// connection that moves nothing for `idle` ends; and past `maxConnections`
// the connection quiet the longest makes room for the new one.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        qsizetype maxHead = 16 * 1024;
        int maxConnections = 64;
        std::chrono::milliseconds idle = std::chrono::seconds(10);
    };

    // Answers one request through its connection's outbox, now or later, by
    // filling `slot`. The connection reads its next request once the answer
    // has gone out.
    using Handler = std::function<void(const RequestHead &, ConnectionOutbox &, ConnectionOutbox::Slot *)>;

    LoopbackHttpServer(Handler handler, Limits limits, QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    // Listens on a port the system picks; 0 when it cannot.
    quint16 listen();
    // Connections open now.
    int connectionCount() const;

private:
    class Connection;
    void accept();
    void forget(Connection *connection);

    Handler m_handler;
    Limits m_limits;
    std::unique_ptr<QTcpServer> m_tcp;
    QList<Connection *> m_connections;
    quint64 m_activity = 0;
};

} // namespace qv
