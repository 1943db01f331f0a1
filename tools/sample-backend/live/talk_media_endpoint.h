#pragma once

#include "live/live_rooms.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;

namespace qv::sample {

class WebrtcAnswer;

// The voice of the rooms' talks, at the addresses `talkMediaOf` hands out:
// an SDP offer ("application/sdp") POSTed to "/live/talks/<talk>/publish"
// or ".../listen" is answered by a webrtcbin of its own on this machine
// (201 with the answer and a Location relative to the server,
// "/live/talks/<talk>/<side>/<n>"), and a DELETE at that Location ends that
// side (204). The publish side takes the student's microphone; the listen
// side plays the teacher's voice, a tone. Only the current talk of a room,
// accepted or live, connects: 403 for one invited or ended, 404 for a talk
// or a path nobody knows. Answering waits for the gathering of candidates,
// so it runs on a pool of its own (tearing a side down too) while the
// server's thread goes on serving.
class TalkMediaEndpoint : public QObject
{
    Q_OBJECT

public:
    using Access = std::function<LiveRooms::MediaAccess(const QString &talkId)>;

    // Routes the endpoint on `server`, which must outlive it.
    TalkMediaEndpoint(QHttpServer &server, Access access, QObject *parent = nullptr);
    // Waits for answers under way, then ends every side.
    ~TalkMediaEndpoint() override;

    // Ends the sides of talks that may no longer connect: ended by the
    // teacher, by the class or by time, or replaced by a new invitation.
    void closeEnded();

    // Sides answered and not ended yet.
    int openSides() const { return int(m_sides.size()); }
    // Audio buffers heard from students so far.
    qint64 heardBuffers() const { return m_heard->load(); }

private:
    struct Side
    {
        QString talkId;
        QString name; // "publish" or "listen"
        std::shared_ptr<WebrtcAnswer> answer;
    };

    void offer(const QString &talkId, const QString &side, const QHttpServerRequest &request,
        QHttpServerResponder &&responder);
    // Tears `answer` down on the pool.
    void release(std::shared_ptr<WebrtcAnswer> answer);

    Access m_access;
    QThreadPool m_pool;
    int m_nextId = 1;
    std::map<int, Side> m_sides;
    std::shared_ptr<std::atomic<qint64>> m_heard;
};

} // namespace qv::sample
