#pragma once

#include <QAbstractHttpServer>
#include <QHash>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <map>
#include <memory>

namespace qv::sample {

// The media server's side of a voice talk, on loopback: every POST of an SDP
// offer ("application/sdp") gets its own `webrtcbin` that answers it (201,
// the answer with its gathered candidates, and a relative Location), and a
// DELETE of that Location ends it (200). An offer that only sends is heard
// and its audio buffers counted; an offer that only receives is played a
// tone. Tests script other answers per path.
class WebrtcPeer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    // Listens on 127.0.0.1, on `port` or a free one. Throws std::runtime_error
    // when it cannot.
    explicit WebrtcPeer(quint16 port = 0, QObject *parent = nullptr);
    ~WebrtcPeer() override;

    // The address of `path` on this server ("/talk/1/publish").
    QUrl url(const QString &path) const;
    // Offers POSTed to `path` get `status` and `body` instead of an answer
    // until `answerOffers(path)`.
    void refuseOffers(const QString &path, int status, const QByteArray &body = {});
    void answerOffers(const QString &path);

    // Offers POSTed to `path` so far, answered or not.
    int offers(const QString &path) const { return m_offers.value(path); }
    // The paths of the resources DELETEd, in order.
    const QStringList &deleted() const { return m_deleted; }
    // Resources answered and not deleted yet.
    int openSessions() const { return int(m_sessions.size()); }
    // Audio buffers heard from all senders so far.
    qint64 heardBuffers() const;

    struct Session;

Q_SIGNALS:
    // An offer arrived at `path`, before it is answered.
    void offerReceived(const QString &path);

private:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

    struct Scripted
    {
        int status = 0;
        QByteArray body;
    };

    quint16 m_port = 0;
    int m_nextId = 1;
    QHash<QString, int> m_offers;
    QHash<QString, Scripted> m_refusals;
    QStringList m_deleted;
    std::map<int, std::unique_ptr<Session>> m_sessions;
    // What all sessions heard, shared with their streaming threads.
    std::shared_ptr<std::atomic<qint64>> m_heard;
};

} // namespace qv::sample
