#include "downloads/connection_outbox.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTcpSocket>

#include <sys/sendfile.h>

#include <cerrno>

namespace qv {

namespace {

// The most sent by one call.
constexpr off_t chunkSize = 1024 * 1024;

const char *reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    default:
        return "Internal Server Error";
    }
}

} // namespace

struct ConnectionOutbox::Slot
{
    bool ready = false;
    QByteArray head;
    std::unique_ptr<QFile> file;
};

ConnectionOutbox::ConnectionOutbox(QTcpSocket &socket) : QObject(&socket), m_socket(&socket)
{
    connect(m_socket, &QTcpSocket::bytesWritten, this, &ConnectionOutbox::pump);
}

ConnectionOutbox::~ConnectionOutbox() = default;

ConnectionOutbox &ConnectionOutbox::of(QTcpSocket &socket)
{
    if (auto *outbox = socket.findChild<ConnectionOutbox *>(QString(), Qt::FindDirectChildrenOnly))
        return *outbox;
    return *new ConnectionOutbox(socket);
}

ConnectionOutbox::Slot *ConnectionOutbox::reserve()
{
    m_slots.push_back(std::make_unique<Slot>());
    return m_slots.back().get();
}

void ConnectionOutbox::fill(Slot *slot, QByteArray head, std::unique_ptr<QFile> file)
{
    slot->head = std::move(head);
    slot->file = std::move(file);
    slot->ready = true;
    pump();
}

QByteArray ConnectionOutbox::bareHead(int status)
{
    return head(status, {}, 0);
}

QByteArray ConnectionOutbox::head(int status, const QByteArray &contentType, qint64 length)
{
    QByteArray text = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status)
        + "\r\ncache-control: no-store\r\ncontent-length: " + QByteArray::number(length) + "\r\n";
    if (!contentType.isEmpty())
        text += "content-type: " + contentType + "\r\n";
    return text + "\r\n";
}

void ConnectionOutbox::pump()
{
    bool answered = false;
    while (!m_slots.empty() && m_slots.front()->ready) {
        Slot &slot = *m_slots.front();
        if (!slot.head.isEmpty()) {
            m_socket->write(slot.head);
            slot.head.clear();
        }
        if (slot.file) {
            // The head goes first, through the socket's own buffer.
            if (m_socket->bytesToWrite() > 0)
                return; // on when it has drained
            if (!sendFile(*slot.file))
                return;
        }
        m_slots.pop_front();
        answered = true;
    }
    if (answered && m_slots.empty())
        Q_EMIT drained();
}

bool ConnectionOutbox::sendFile(QFile &file)
{
    const int socket = int(m_socket->socketDescriptor());
    off_t offset = off_t(file.pos());
    const off_t size = off_t(file.size());
    while (offset < size) {
        const ssize_t sent
            = ::sendfile(socket, file.handle(), &offset, size_t(std::min<off_t>(size - offset, chunkSize)));
        if (sent > 0) {
            Q_EMIT moved();
            continue;
        }
        if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
            file.seek(offset);
            if (!m_writable) {
                m_writable = new QSocketNotifier(m_socket->socketDescriptor(), QSocketNotifier::Write, this);
                connect(m_writable, &QSocketNotifier::activated, this, [this] {
                    m_writable->setEnabled(false);
                    pump();
                });
            }
            m_writable->setEnabled(true);
            return false;
        }
        // The file ended early or the connection failed: the answer would
        // be short of its length, so the connection ends.
        m_socket->abort();
        return false;
    }
    return true;
}

} // namespace qv
