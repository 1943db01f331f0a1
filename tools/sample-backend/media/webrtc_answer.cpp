#include "webrtc_answer.h"

#include <QtGlobal>

#define GST_USE_UNSTABLE_API
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace qv::sample {

namespace {

// The one audio stream a talk carries, Opus over RTP.
constexpr char peerOpusCaps[]
    = "application/x-rtp,media=audio,encoding-name=OPUS,clock-rate=48000,payload=96";
// How long an answer waits for its candidates; the offerer waits about as
// long for its own.
constexpr auto peerGatherLimit = std::chrono::milliseconds(3000);

} // namespace

// What an answer's streaming threads share with it.
struct WebrtcAnswerShared
{
    std::mutex mutex;
    std::condition_variable gathered;
    bool complete = false;
    std::shared_ptr<std::atomic<qint64>> heard;
};

namespace {

gpointer holdShared(const std::shared_ptr<WebrtcAnswerShared> &shared)
{
    return new std::shared_ptr<WebrtcAnswerShared>(shared);
}

void releaseShared(gpointer data, GClosure *)
{
    delete static_cast<std::shared_ptr<WebrtcAnswerShared> *>(data);
}

void releaseSharedPlain(gpointer data)
{
    delete static_cast<std::shared_ptr<WebrtcAnswerShared> *>(data);
}

WebrtcAnswerShared &sharedOf(gpointer data)
{
    return **static_cast<std::shared_ptr<WebrtcAnswerShared> *>(data);
}

void onPeerGathering(GstElement *webrtc, GParamSpec *, gpointer data)
{
    GstWebRTCICEGatheringState state = GST_WEBRTC_ICE_GATHERING_STATE_NEW;
    g_object_get(webrtc, "ice-gathering-state", &state, nullptr);
    if (state != GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE)
        return;
    WebrtcAnswerShared &shared = sharedOf(data);
    {
        const std::lock_guard<std::mutex> lock(shared.mutex);
        shared.complete = true;
    }
    shared.gathered.notify_all();
}

GstPadProbeReturn countPeerBuffer(GstPad *, GstPadProbeInfo *, gpointer data)
{
    if (const auto &heard = sharedOf(data).heard)
        heard->fetch_add(1);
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
        holdShared(*static_cast<std::shared_ptr<WebrtcAnswerShared> *>(data)), releaseSharedPlain);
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

WebrtcAnswer::WebrtcAnswer(std::shared_ptr<std::atomic<qint64>> heard)
    : m_shared(std::make_shared<WebrtcAnswerShared>())
{
    m_shared->heard = std::move(heard);
}

WebrtcAnswer::~WebrtcAnswer()
{
    if (!m_pipeline)
        return;
    gst_element_set_state(m_pipeline, GST_STATE_NULL);
    gst_object_unref(m_pipeline);
}

bool WebrtcAnswer::initialise()
{
    return gst_init_check(nullptr, nullptr, nullptr);
}

QByteArray WebrtcAnswer::answer(const QByteArray &offerText)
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
        m_pipeline = parsed;
    } else {
        m_pipeline = gst_pipeline_new(nullptr);
        gst_bin_add(GST_BIN(m_pipeline), parsed);
    }
    GstBus *bus = gst_element_get_bus(m_pipeline);
    gst_bus_set_sync_handler(bus, dropPeerMessage, nullptr, nullptr);
    gst_object_unref(bus);
    GstElement *rtc = gst_bin_get_by_name(GST_BIN(m_pipeline), "rtc");
    g_signal_connect_data(rtc, "notify::ice-gathering-state", G_CALLBACK(onPeerGathering),
        holdShared(m_shared), releaseShared, GConnectFlags(0));
    g_signal_connect_data(
        rtc, "pad-added", G_CALLBACK(onPeerPad), holdShared(m_shared), releaseShared, GConnectFlags(0));
    gst_element_set_state(m_pipeline, GST_STATE_PLAYING);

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
        std::unique_lock<std::mutex> lock(m_shared->mutex);
        m_shared->gathered.wait_for(lock, peerGatherLimit, [this] { return m_shared->complete; });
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

} // namespace qv::sample
