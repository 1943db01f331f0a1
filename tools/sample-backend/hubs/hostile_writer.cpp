/*
 * Two socket writers that wear down an HTTP client, one by trickling bytes on a timer, the other
 * by refilling the send queue whenever it drains.
 */
#include "hostile_writer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace qvtest {

void writeSlowly(QTcpSocket *socket, QByteArray bytes, std::chrono::milliseconds interval)
{
    auto *timer = new QTimer(socket);
    // Held by pointer because the lambda cannot change its captured copies, and the position must
    // last from tick to tick.
    auto position = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, bytes, position] {
        if (*position >= bytes.size() || socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        socket->write(bytes.constData() + *position, 1);
        ++*position;
    });
    timer->start(interval);
}

void writeEndlessly(QTcpSocket *socket, QByteArray head, QByteArray chunk)
{
    // Chunk sizes are hexadecimal: 16 bytes of data are announced as "10".
    const QByteArray framed = QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    const auto topUp = [socket, framed] {
        // Keeps a few chunks queued; more would only fill the test's memory.
        while (
            socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * framed.size())
            socket->write(framed);
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    socket->write(head);
    // Starts the cycle; bytesWritten keeps it going.
    topUp();
}

} // namespace qvtest
