#include "downloads/loopback_http_server.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace qv {

// One client's connection: reads a head, has it answered, then reads the
// next. Lives as a child of its socket.
class LoopbackHttpServer::Connection : public QObject
{
public:
    Connection(LoopbackHttpServer &server, QTcpSocket &socket)
        : QObject(&socket), m_server(&server), m_socket(&socket), m_outbox(&ConnectionOutbox::of(socket))
    {
        // Qt stops reading from the kernel once this much waits unread: a
        // head that never ends, or requests sent ahead, stay out of memory.
        m_socket->setReadBufferSize(server.m_limits.maxHead);
        m_idle.setSingleShot(true);
        connect(&m_idle, &QTimer::timeout, this, [this] { m_socket->abort(); });
        connect(m_socket, &QTcpSocket::readyRead, this, &Connection::readRequest);
        connect(m_socket, &QTcpSocket::bytesWritten, this, &Connection::moved);
        connect(m_outbox, &ConnectionOutbox::moved, this, &Connection::moved);
        connect(m_outbox, &ConnectionOutbox::drained, this, &Connection::answered);
        connect(m_socket, &QTcpSocket::disconnected, this, [this] {
            forget();
            m_socket->deleteLater();
        });
        moved();
    }
    ~Connection() override { forget(); }

    quint64 lastActivity() const { return m_lastActivity; }
    void close() { m_socket->abort(); }

private:
    void moved()
    {
        if (m_server)
            m_lastActivity = ++m_server->m_activity;
        m_idle.start(m_server ? m_server->m_limits.idle : std::chrono::milliseconds(0));
    }

    void readRequest()
    {
        if (!m_server || m_answering)
            return;
        moved();
        const qsizetype maxHead = m_server->m_limits.maxHead;
        const QByteArray waiting = m_socket->peek(maxHead);
        const qsizetype end = waiting.indexOf("\r\n\r\n");
        if (end < 0) {
            if (waiting.size() >= maxHead)
                m_socket->abort(); // a head longer than any request needs
            return;
        }
        const std::optional<RequestHead> request = readRequestHead(m_socket->read(end + 4));
        if (!request) {
            m_socket->abort(); // malformed, or a body follows
            return;
        }
        m_answering = true;
        m_keepAlive = request->keepAlive;
        m_server->m_handler(*request, *m_outbox, m_outbox->reserve());
    }

    void answered()
    {
        m_answering = false;
        moved();
        if (!m_keepAlive) {
            m_socket->disconnectFromHost();
            return;
        }
        // The next request may have come with this one.
        if (m_socket->bytesAvailable() > 0)
            QMetaObject::invokeMethod(this, &Connection::readRequest, Qt::QueuedConnection);
    }

    void forget()
    {
        if (m_server)
            m_server->forget(this);
        m_server = nullptr;
    }

    QPointer<LoopbackHttpServer> m_server;
    QTcpSocket *m_socket;
    ConnectionOutbox *m_outbox;
    QTimer m_idle;
    bool m_answering = false;
    bool m_keepAlive = true;
    quint64 m_lastActivity = 0;
};

LoopbackHttpServer::LoopbackHttpServer(Handler handler, Limits limits, QObject *parent)
    : QObject(parent), m_handler(std::move(handler)), m_limits(limits)
{ }

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The sockets are the listener's children and go with it, and their
    // connections with them, while the list they leave still stands.
    m_tcp.reset();
}

quint16 LoopbackHttpServer::listen()
{
    if (m_tcp)
        return m_tcp->serverPort();
    auto tcp = std::make_unique<QTcpServer>();
    if (!tcp->listen(QHostAddress::LocalHost, 0))
        return 0;
    connect(tcp.get(), &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
    m_tcp = std::move(tcp);
    return m_tcp->serverPort();
}

int LoopbackHttpServer::connectionCount() const
{
    return int(m_connections.size());
}

void LoopbackHttpServer::accept()
{
    while (QTcpSocket *socket = m_tcp->nextPendingConnection()) {
        // The player's own new connection always gets in: the one quiet the
        // longest makes room, and a client holding many idle ones loses
        // them first.
        while (m_connections.size() >= m_limits.maxConnections) {
            Connection *quietest = *std::min_element(
                m_connections.cbegin(), m_connections.cend(), [](const Connection *a, const Connection *b) {
                    return a->lastActivity() < b->lastActivity();
                });
            forget(quietest);
            quietest->close();
        }
        m_connections.append(new Connection(*this, *socket));
    }
}

void LoopbackHttpServer::forget(Connection *connection)
{
    m_connections.removeOne(connection);
}

} // namespace qv
