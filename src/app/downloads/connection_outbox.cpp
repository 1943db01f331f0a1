#include "downloads/connection_outbox.h"

#include <QFile>
#include <QTcpSocket>

namespace qv {

namespace {

constexpr qint64 chunkSize = 256 * 1024;
// Keeps this much queued in the socket, so the kernel always has data.
constexpr qint64 queued = 1024 * 1024;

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
    while (!m_slots.empty() && m_slots.front()->ready) {
        Slot &slot = *m_slots.front();
        if (!slot.head.isEmpty()) {
            m_socket->write(slot.head);
            slot.head.clear();
        }
        if (slot.file) {
            while (!slot.file->atEnd() && m_socket->bytesToWrite() < queued) {
                const QByteArray chunk = slot.file->read(chunkSize);
                if (chunk.isEmpty())
                    break;
                m_socket->write(chunk);
            }
            if (!slot.file->atEnd()) {
                // A file that cannot be read to its end would leave the
                // answer short of its length: end the connection.
                if (m_socket->bytesToWrite() < queued)
                    m_socket->abort();
                return; // more when the socket drains
            }
        }
        m_slots.pop_front();
    }
}

} // namespace qv
