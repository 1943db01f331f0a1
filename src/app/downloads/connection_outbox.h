#pragma once

#include <QByteArray>
#include <QObject>

#include <deque>
#include <memory>

class QFile;
class QSocketNotifier;
class QTcpSocket;

namespace qv {

// The answers of one loopback connection, written in the order their
// requests came even when one is made later (the content key comes from the
// secure store). A file body is streamed in chunks as the socket drains,
// never read whole: the kernel copies it (sendfile) once the socket's own
// buffer is empty. Lives as a child of its socket and dies with it.
class ConnectionOutbox : public QObject
{
    Q_OBJECT

public:
    // A place in the order, filled by `fill`.
    struct Slot;

    // The outbox of `socket`, made on first use.
    static ConnectionOutbox &of(QTcpSocket &socket);
    ~ConnectionOutbox() override;

    Slot *reserve();
    // `head` is the status line and headers (with the blank line); `file`,
    // open for reading, follows it as the body.
    void fill(Slot *slot, QByteArray head, std::unique_ptr<QFile> file = {});

    // An answer with a bare status and no body.
    static QByteArray bareHead(int status);
    static QByteArray head(int status, const QByteArray &contentType, qint64 length);

Q_SIGNALS:
    // Some of an answer went out.
    void moved();
    // Every answer reserved so far has gone out.
    void drained();

private:
    explicit ConnectionOutbox(QTcpSocket &socket);
    void pump();
    // Sends the file by sendfile(2) from where it stands; false while the
    // socket is full (the write notifier then says when to go on).
    bool sendFile(QFile &file);

    QTcpSocket *m_socket;
    QSocketNotifier *m_writable = nullptr;
    std::deque<std::unique_ptr<Slot>> m_slots;
};

} // namespace qv
