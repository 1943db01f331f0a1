/*
 * Answers WebRTC offers for talks over HTTP and keeps the resulting pipelines until they are
 * ended. An offer is checked on the server's thread, answered on a small pool, then brought back
 * to the server's thread to be recorded and replied to. `m_sides` is touched on that thread alone
 * and so needs no lock. A side leaves it through a DELETE or through `closeEnded`, and both hand
 * the pipeline to `release` for teardown on the pool.
 */
#include "live/talk_media_endpoint.h"

#include "webrtc_answer.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QLoggingCategory>
#include <QPointer>
#include <QTcpSocket>

namespace qv::sample {

namespace {

Q_LOGGING_CATEGORY(lcTalkMedia, "qv.sample.talkmedia", QtInfoMsg)

const QString talksPath = QStringLiteral("/live/talks/");

bool isSideName(const QString &side)
{
    return side == QLatin1String("publish") || side == QLatin1String("listen");
}

} // namespace

TalkMediaEndpoint::TalkMediaEndpoint(QHttpServer &server, Access access, QObject *parent)
    : QObject(parent), m_access(std::move(access)), m_heard(std::make_shared<std::atomic<qint64>>(0))
{
    // A failure here is only logged: the routes are still added.
    if (!WebrtcAnswer::initialise())
        qCWarning(lcTalkMedia) << "GStreamer did not start: talks will have no voice";
    // Every answer holds its caller for up to the gathering limit; a few at
    // once are plenty for one machine's students.
    m_pool.setMaxThreadCount(4);

    // Taking the responder instead of returning a response lets `offer` reply later, once the pool
    // has finished.
    server.route(talksPath + QStringLiteral("<arg>/<arg>"), QHttpServerRequest::Method::Post,
        [this](const QString &talkId, const QString &side, const QHttpServerRequest &request,
            QHttpServerResponder &&responder) { offer(talkId, side, request, std::move(responder)); });
    server.route(talksPath + QStringLiteral("<arg>/<arg>/<arg>"), QHttpServerRequest::Method::Delete,
        [this](const QString &talkId, const QString &side, const QString &number) -> QHttpServerResponse {
            bool ok = false;
            const int id = number.toInt(&ok);
            const auto found = ok ? m_sides.find(id) : m_sides.end();
            // Number, talk and side must all match: if side 3 is the publish side of a talk, a
            // DELETE for "listen/3" gets 404 and leaves it alone. A number that does not parse was
            // already turned into end().
            if (found == m_sides.end() || found->second.talkId != talkId || found->second.name != side)
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            qCInfo(lcTalkMedia).noquote() << "ended the" << side << "side of" << talkId;
            release(std::move(found->second.answer));
            m_sides.erase(found);
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NoContent);
        });
}

// Work on the pool uses `this`, so it has to finish before any member goes.
TalkMediaEndpoint::~TalkMediaEndpoint()
{
    m_pool.waitForDone();
}

void TalkMediaEndpoint::closeEnded()
{
    for (auto it = m_sides.begin(); it != m_sides.end();) {
        if (m_access(it->second.talkId) == LiveRooms::MediaAccess::Open) {
            ++it;
            continue;
        }
        qCInfo(lcTalkMedia).noquote()
            << "the talk" << it->second.talkId << "is over: ended its" << it->second.name << "side";
        release(std::move(it->second.answer));
        // erase returns the next entry, which keeps the loop valid while it removes sides.
        it = m_sides.erase(it);
    }
}

void TalkMediaEndpoint::offer(const QString &talkId, const QString &side, const QHttpServerRequest &request,
    QHttpServerResponder &&responder)
{
    using Status = QHttpServerResponder::StatusCode;
    // The order of the checks decides the reply: a wrong side name or unknown talk gives 404
    // before the state of the talk (403) or the content type (415) matters.
    const LiveRooms::MediaAccess access = m_access(talkId);
    if (!isSideName(side) || access == LiveRooms::MediaAccess::Unknown) {
        responder.write(Status::NotFound);
        return;
    }
    if (access != LiveRooms::MediaAccess::Open) {
        responder.write(Status::Forbidden);
        return;
    }
    if (!request.value("content-type").startsWith("application/sdp")) {
        responder.write(Status::UnsupportedMediaType);
        return;
    }

    // Taken out now because the request is valid only during this call, while the pool reads the
    // text later. The responder can be moved but not copied, so it is shared between the two
    // nested closures.
    const QByteArray offerText = request.body();
    auto answer = std::make_shared<WebrtcAnswer>(m_heard);
    auto waiting = std::make_shared<QHttpServerResponder>(std::move(responder));
    const QPointer<QTcpSocket> socket(waiting->socket());
    // The endpoint waits for its pool before it goes, so `this` outlives
    // the work.
    m_pool.start([this, answer, waiting, socket, offerText, talkId, side] {
        // Blocks a pool thread while candidates are gathered; nothing here may touch `m_sides` or
        // the socket.
        const QByteArray sdp = answer->answer(offerText);
        // Back on the server's thread, which owns the sides and the socket;
        // dropped when the endpoint is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, answer, waiting, socket, sdp, talkId, side] {
                if (!socket) {
                    // The student gave up waiting: nobody will delete it.
                    release(answer);
                    return;
                }
                // An empty answer means the offer could not be answered.
                if (sdp.isEmpty()) {
                    release(answer);
                    waiting->write(Status::BadRequest);
                    return;
                }
                // The talk may have ended while the answer was made.
                if (m_access(talkId) != LiveRooms::MediaAccess::Open) {
                    release(answer);
                    waiting->write(Status::Forbidden);
                    return;
                }
                // Numbers are given only to sides that succeed, and are not reused, so an old
                // Location cannot end a newer side.
                const int id = m_nextId++;
                m_sides.emplace(id, Side{talkId, side, answer});
                // For the first side of a talk t1 this is "/live/talks/t1/publish/1" or its
                // "listen" twin, the form the DELETE route takes apart.
                const QByteArray location
                    = (talksPath + talkId + u'/' + side + u'/' + QString::number(id)).toUtf8();
                qCInfo(lcTalkMedia).noquote() << "answered the" << side << "side of" << talkId;
                waiting->write(
                    sdp, {{"Content-Type", "application/sdp"}, {"Location", location}}, Status::Created);
            },
            Qt::QueuedConnection);
    });
}

// The teardown runs wherever the last reference is dropped. `closeEnded` and the DELETE route
// therefore move theirs in, so that erasing the map entry afterwards destroys only an empty
// pointer. Teardowns share the pool's four threads with answers and may queue behind them.
void TalkMediaEndpoint::release(std::shared_ptr<WebrtcAnswer> answer)
{
    // Stopping a pipeline waits for its threads; not on the server's.
    m_pool.start([answer = std::move(answer)]() mutable { answer.reset(); });
}

} // namespace qv::sample
