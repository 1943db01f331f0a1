#include "webrtc_peer.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

#define GST_USE_UNSTABLE_API
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace qv::sample {

namespace {

// The one audio stream a talk carries, Opus over RTP.
constexpr char peerOpusCaps[]
    = "application/x-rtp,media=audio,encoding-name=OPUS,clock-rate=48000,payload=96";
// How long an answer waits for its candidates; the offerer waits about as
// long for its own.
constexpr auto peerGatherLimit = std::chrono::milliseconds(3000);

// What a session's streaming threads share with it.
struct PeerShared
{
    std::mutex mutex;
    std::condition_variable gathered;
    bool complete = false;
    std::shared_ptr<std::atomic<qint64>> heard;
};

gpointer holdShared(const std::shared_ptr<PeerShared> &shared)
{
    return new std::shared_ptr<PeerShared>(shared);
}

void releaseShared(gpointer data, GClosure *)
{
    delete static_cast<std::shared_ptr<PeerShared> *>(data);
}

void releaseSharedPlain(gpointer data)
{
    delete static_cast<std::shared_ptr<PeerShared> *>(data);
}

PeerShared &sharedOf(gpointer data)
{
    return **static_cast<std::shared_ptr<PeerShared> *>(data);
}

void onPeerGathering(GstElement *webrtc, GParamSpec *, gpointer data)
{
    GstWebRTCICEGatheringState state = GST_WEBRTC_ICE_GATHERING_STATE_NEW;
    g_object_get(webrtc, "ice-gathering-state", &state, nullptr);
    if (state != GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE)
        return;
    PeerShared &shared = sharedOf(data);
    {
        const std::lock_guard<std::mutex> lock(shared.mutex);
        shared.complete = true;
    }
    shared.gathered.notify_all();
}

GstPadProbeReturn countPeerBuffer(GstPad *, GstPadProbeInfo *, gpointer data)
{
    sharedOf(data).heard->fetch_add(1);
    return GST_PAD_PROBE_OK;
}

// A sender's stream arrived: it is counted and dropped.
void onPeerPad(GstElement *webrtc, GstPad *pad, gpointer data)
{
    if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC)
        return;
    GstElement *sink = gst_element_factory_make("fakesink", nullptr);
    g_object_set(sink, "sync", FALSE, "async", FALSE, nullptr);
    GstObject *pipeline = gst_element_get_parent(webrtc);
    gst_bin_add(GST_BIN(pipeline), sink);
    gst_object_unref(pipeline);
    gst_element_sync_state_with_parent(sink);
    GstPad *input = gst_element_get_static_pad(sink, "sink");
    gst_pad_link(pad, input);
    gst_object_unref(input);
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, countPeerBuffer,
        holdShared(*static_cast<std::shared_ptr<PeerShared> *>(data)), releaseSharedPlain);
}

GstBusSyncReply dropPeerMessage(GstBus *, GstMessage *message, gpointer)
{
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        GError *error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        qWarning("webrtc peer: %s", error ? error->message : "an error");
        if (error)
            g_error_free(error);
    }
    return GST_BUS_DROP;
}

// Waits for a webrtcbin promise; its reply, or none.
const GstStructure *awaitPromise(GstPromise *promise)
{
    if (gst_promise_wait(promise) != GST_PROMISE_RESULT_REPLIED)
        return nullptr;
    return gst_promise_get_reply(promise);
}

// Whether the offer's first medium only receives, so the answer sends.
bool offerOnlyReceives(const GstSDPMessage *offer)
{
    if (gst_sdp_message_medias_len(offer) == 0)
        return false;
    const GstSDPMedia *media = gst_sdp_message_get_media(offer, 0);
    return gst_sdp_media_get_attribute_val(media, "recvonly") != nullptr;
}

} // namespace

// One answered offer: its pipeline, until the resource is deleted.
struct WebrtcPeer::Session
{
    GstElement *pipeline = nullptr;
    std::shared_ptr<PeerShared> shared = std::make_shared<PeerShared>();

    ~Session()
    {
        if (!pipeline)
            return;
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }

    // The answer to `offerText`, with its candidates; empty when the offer
    // cannot be answered.
    QByteArray answer(const QByteArray &offerText)
    {
        GstSDPMessage *offerSdp = nullptr;
        gst_sdp_message_new(&offerSdp);
        if (gst_sdp_message_parse_buffer(
                reinterpret_cast<const guint8 *>(offerText.constData()), guint(offerText.size()), offerSdp)
                != GST_SDP_OK
            || gst_sdp_message_medias_len(offerSdp) == 0) {
            gst_sdp_message_free(offerSdp);
            return {};
        }
        const QByteArray webrtc = "webrtcbin name=rtc bundle-policy=max-bundle";
        const QByteArray description = offerOnlyReceives(offerSdp)
            ? "audiotestsrc is-live=true wave=sine freq=440 ! audioconvert ! audioresample ! opusenc ! "
              "rtpopuspay pt=96 ! "
                + QByteArray(peerOpusCaps) + " ! " + webrtc
            : webrtc;
        GError *error = nullptr;
        GstElement *parsed = gst_parse_launch(description.constData(), &error);
        if (error) {
            g_error_free(error);
            if (parsed)
                gst_object_unref(parsed);
            gst_sdp_message_free(offerSdp);
            return {};
        }
        // A lone webrtcbin parses to the element itself, not a pipeline.
        if (GST_IS_PIPELINE(parsed)) {
            pipeline = parsed;
        } else {
            pipeline = gst_pipeline_new(nullptr);
            gst_bin_add(GST_BIN(pipeline), parsed);
        }
        GstBus *bus = gst_element_get_bus(pipeline);
        gst_bus_set_sync_handler(bus, dropPeerMessage, nullptr, nullptr);
        gst_object_unref(bus);
        GstElement *rtc = gst_bin_get_by_name(GST_BIN(pipeline), "rtc");
        g_signal_connect_data(rtc, "notify::ice-gathering-state", G_CALLBACK(onPeerGathering),
            holdShared(shared), releaseShared, GConnectFlags(0));
        g_signal_connect_data(
            rtc, "pad-added", G_CALLBACK(onPeerPad), holdShared(shared), releaseShared, GConnectFlags(0));
        gst_element_set_state(pipeline, GST_STATE_PLAYING);

        GstWebRTCSessionDescription *offer
            = gst_webrtc_session_description_new(GST_WEBRTC_SDP_TYPE_OFFER, offerSdp);
        GstPromise *promise = gst_promise_new();
        g_signal_emit_by_name(rtc, "set-remote-description", offer, promise);
        awaitPromise(promise);
        gst_promise_unref(promise);
        gst_webrtc_session_description_free(offer);

        promise = gst_promise_new();
        g_signal_emit_by_name(rtc, "create-answer", nullptr, promise);
        GstWebRTCSessionDescription *answer = nullptr;
        if (const GstStructure *reply = awaitPromise(promise))
            gst_structure_get(reply, "answer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &answer, nullptr);
        gst_promise_unref(promise);
        if (!answer) {
            gst_object_unref(rtc);
            return {};
        }
        promise = gst_promise_new();
        g_signal_emit_by_name(rtc, "set-local-description", answer, promise);
        awaitPromise(promise);
        gst_promise_unref(promise);
        gst_webrtc_session_description_free(answer);

        {
            std::unique_lock<std::mutex> lock(shared->mutex);
            shared->gathered.wait_for(lock, peerGatherLimit, [this] { return shared->complete; });
        }
        GstWebRTCSessionDescription *local = nullptr;
        g_object_get(rtc, "local-description", &local, nullptr);
        gst_object_unref(rtc);
        if (!local)
            return {};
        gchar *text = gst_sdp_message_as_text(local->sdp);
        const QByteArray sdp(text);
        g_free(text);
        gst_webrtc_session_description_free(local);
        return sdp;
    }
};

WebrtcPeer::WebrtcPeer(quint16 port, QObject *parent)
    : QAbstractHttpServer(parent), m_heard(std::make_shared<std::atomic<qint64>>(0))
{
    if (!gst_init_check(nullptr, nullptr, nullptr))
        throw std::runtime_error("webrtc peer: GStreamer did not start");
    m_port = listen(QHostAddress::LocalHost, port);
    if (m_port == 0)
        throw std::runtime_error("webrtc peer: could not listen on 127.0.0.1");
}

WebrtcPeer::~WebrtcPeer() = default;

QUrl WebrtcPeer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}

void WebrtcPeer::refuseOffers(const QString &path, int status, const QByteArray &body)
{
    m_refusals.insert(path, Scripted{status, body});
}

void WebrtcPeer::answerOffers(const QString &path)
{
    m_refusals.remove(path);
}

qint64 WebrtcPeer::heardBuffers() const
{
    return m_heard->load();
}

bool WebrtcPeer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path();
    const QString resources = QStringLiteral("/resources/");
    if (request.method() == QHttpServerRequest::Method::Delete && path.startsWith(resources)) {
        bool ok = false;
        const int id = path.mid(resources.size()).toInt(&ok);
        const auto found = ok ? m_sessions.find(id) : m_sessions.end();
        if (found == m_sessions.end())
            return false;
        m_sessions.erase(found);
        m_deleted.append(path);
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::Ok);
        return true;
    }
    if (request.method() != QHttpServerRequest::Method::Post)
        return false;
    ++m_offers[path];
    Q_EMIT offerReceived(path);
    if (m_refusals.contains(path)) {
        const Scripted scripted = m_refusals.value(path);
        makeResponder(request, socket)
            .write(
                scripted.body, "text/plain", static_cast<QHttpServerResponder::StatusCode>(scripted.status));
        return true;
    }
    if (!request.value("content-type").startsWith("application/sdp")) {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::UnsupportedMediaType);
        return true;
    }
    auto session = std::make_unique<Session>();
    session->shared->heard = m_heard;
    const QByteArray answer = session->answer(request.body());
    if (answer.isEmpty()) {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::BadRequest);
        return true;
    }
    const int id = m_nextId++;
    m_sessions.emplace(id, std::move(session));
    makeResponder(request, socket)
        .write(answer,
            {{"Content-Type", "application/sdp"}, {"Location", resources.toUtf8() + QByteArray::number(id)}},
            QHttpServerResponder::StatusCode::Created);
    return true;
}

void WebrtcPeer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

} // namespace qv::sample
