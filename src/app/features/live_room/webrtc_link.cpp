/*
 * Runs one audio peer connection on a GStreamer pipeline, turning webrtcbin's callbacks into Qt
 * signals. open() builds the pipeline, fills the shared Relay, connects the callbacks and only
 * then starts playing, which leads to the offer and to candidate gathering. Callbacks arrive on
 * GStreamer's threads and queue actions through Relay::post(), which the link's own thread runs
 * later. The owner reads localSdp() and hands the server's reply to setRemoteAnswer(). close()
 * cuts the relay off from the link before it stops the pipeline, and that order has to stay.
 */
#include "webrtc_link.h"

#include <QLoggingCategory>
#include <QPointer>

#define GST_USE_UNSTABLE_API
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

#include <atomic>
#include <mutex>

Q_LOGGING_CATEGORY(lcWebrtcLink, "qv.live.voice.link")

namespace qv {

namespace {

// The caps of the one audio stream either side speaks.
constexpr char opusCaps[] = "application/x-rtp,media=audio,encoding-name=OPUS,clock-rate=48000,payload=96";

bool gstreamerReady()
{
    // The static makes initialisation run once, even with several threads calling; a failed result
    // is kept and not tried again.
    static const bool ready = gst_init_check(nullptr, nullptr, nullptr);
    return ready;
}

// Takes ownership of the error and frees it, so the caller must not use it afterwards; null gives
// an empty string.
QString takeError(GError *error)
{
    const QString text = error ? QString::fromUtf8(error->message) : QString();
    if (error)
        g_error_free(error);
    return text;
}

// UPnP port mapping would ask the home router to open ports for a short
// talk; libnice does it unless told not to. webrtcbin keeps its agent to
// itself, so it is reached through the ICE object's private part, checked
// for its type before it is used.
void turnUpnpOff(GstElement *webrtc)
{
    GObject *ice = nullptr;
    // The getter hands over a reference, which each path below has to give back.
    g_object_get(webrtc, "ice-agent", &ice, nullptr);
    if (!ice)
        return;
    // The lookup gives 0 while no such type is registered. With another ICE implementation the
    // memory layout read below would not apply, so the function leaves early.
    const GType niceType = g_type_from_name("GstWebRTCNice");
    if (!niceType || !G_TYPE_CHECK_INSTANCE_TYPE(ice, niceType)) {
        g_object_unref(ice);
        return;
    }
    const GType agentType = g_type_from_name("NiceAgent");
    auto *withPrivate = reinterpret_cast<GstWebRTCICE *>(ice);
    // The pointer right behind the parent struct is taken as the private part, and that part's
    // first member as the agent. This depends on the layout of GStreamer's own class, so it must
    // be checked again when GStreamer is upgraded.
    void **priv = reinterpret_cast<void **>(reinterpret_cast<char *>(withPrivate) + sizeof(GstWebRTCICE));
    auto *agent = (agentType && *priv) ? *reinterpret_cast<GTypeInstance **>(*priv) : nullptr;
    if (agent && G_TYPE_CHECK_INSTANCE_TYPE(agent, agentType)
        && g_object_class_find_property(G_OBJECT_GET_CLASS(agent), "upnp")) {
        g_object_set(agent, "upnp", FALSE, nullptr);
    } else {
        qCDebug(lcWebrtcLink) << "the ICE agent could not be reached: UPnP left as libnice sets it";
    }
    g_object_unref(ice);
}

} // namespace

// What webrtcbin's threads share with this object: they post to the object
// while it wants to hear, and count heard buffers without touching it.
struct WebrtcLink::Relay : std::enable_shared_from_this<WebrtcLink::Relay>
{
    // Guards `target`, which close() clears while callbacks may be running. The elements and
    // `sink` are filled in before any callback is connected.
    std::mutex mutex;
    WebrtcLink *target = nullptr;
    // These are references of the relay's own, so a late callback can still use both elements
    // after close() has dropped the link's.
    GstElement *webrtc = nullptr;
    GstElement *pipeline = nullptr;
    QString sink;
    std::atomic<qint64> heard{0};

    ~Relay()
    {
        if (webrtc)
            gst_object_unref(webrtc);
        if (pipeline)
            gst_object_unref(pipeline);
    }

    std::shared_ptr<Relay> shared() { return shared_from_this(); }

    template<typename F>
    void post(F action)
    {
        // The lock is held while the call is queued, so close(), and with it the destructor,
        // cannot get past clearing `target` in the middle of a post. The action itself runs later
        // on the link's thread, without the lock.
        const std::lock_guard<std::mutex> lock(mutex);
        if (target)
            QMetaObject::invokeMethod(target, std::move(action), Qt::QueuedConnection);
    }
};

// Out-of-class helpers reach the private relay through these friends of the
// file: each holds its own reference, so a late callback finds it alive.
struct LinkCallbacks
{
    // Puts a new shared_ptr on the heap as the callback's user data. Each hold() must be paired
    // with exactly one release, which GLib makes when the handler, promise or probe goes away.
    static gpointer hold(const std::shared_ptr<WebrtcLink::Relay> &relay)
    {
        return new std::shared_ptr<WebrtcLink::Relay>(relay);
    }
    static void release(gpointer data, GClosure *)
    {
        delete static_cast<std::shared_ptr<WebrtcLink::Relay> *>(data);
    }
    // Does the same as release() with the one-argument signature that promises, probes and the bus
    // expect; signal closures pass two.
    static void releasePlain(gpointer data)
    {
        delete static_cast<std::shared_ptr<WebrtcLink::Relay> *>(data);
    }
    static WebrtcLink::Relay &relay(gpointer data)
    {
        return **static_cast<std::shared_ptr<WebrtcLink::Relay> *>(data);
    }

    static void offerCreated(GstPromise *promise, gpointer data)
    {
        WebrtcLink::Relay &r = relay(data);
        GstWebRTCSessionDescription *offer = nullptr;
        // This runs as the promise's change function, so the wait returns at once. An interrupted
        // or expired promise carries no offer and ends in "no offer" below.
        if (gst_promise_wait(promise) == GST_PROMISE_RESULT_REPLIED) {
            const GstStructure *reply = gst_promise_get_reply(promise);
            // The structure gives out a copy of the description, so the promise can be dropped
            // before the offer is used, and the offer must be freed here.
            if (reply)
                gst_structure_get(reply, "offer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &offer, nullptr);
        }
        gst_promise_unref(promise);
        if (!offer) {
            r.post([target = r.target] { Q_EMIT target->failed(QStringLiteral("no offer")); });
            return;
        }
        g_signal_emit_by_name(r.webrtc, "set-local-description", offer, nullptr);
        gst_webrtc_session_description_free(offer);
        r.post([target = r.target] { target->onOffer(); });
    }

    static void negotiationNeeded(GstElement *webrtc, gpointer data)
    {
        // The promise outlives this call, so it gets its own hold on the relay instead of
        // borrowing `data`.
        GstPromise *promise
            = gst_promise_new_with_change_func(offerCreated, hold(relay(data).shared()), releasePlain);
        g_signal_emit_by_name(webrtc, "create-offer", nullptr, promise);
    }

    static void gatheringChanged(GstElement *webrtc, GParamSpec *, gpointer data)
    {
        GstWebRTCICEGatheringState state = GST_WEBRTC_ICE_GATHERING_STATE_NEW;
        g_object_get(webrtc, "ice-gathering-state", &state, nullptr);
        // The property also passes through the new and gathering states; only completion is passed
        // on.
        if (state == GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE) {
            WebrtcLink::Relay &r = relay(data);
            r.post([target = r.target] { target->onGathered(); });
        }
    }

    static void connectionChanged(GstElement *webrtc, GParamSpec *, gpointer data)
    {
        GstWebRTCPeerConnectionState state = GST_WEBRTC_PEER_CONNECTION_STATE_NEW;
        g_object_get(webrtc, "connection-state", &state, nullptr);
        WebrtcLink::Relay &r = relay(data);
        r.post([target = r.target, state] { target->onState(int(state)); });
    }

    // Runs for each buffer on a streaming thread, so it touches only the atomic counter and takes
    // no lock.
    static GstPadProbeReturn countBuffer(GstPad *, GstPadProbeInfo *, gpointer data)
    {
        relay(data).heard.fetch_add(1);
        return GST_PAD_PROBE_OK;
    }

    static void padAdded(GstElement *, GstPad *pad, gpointer data)
    {
        // webrtcbin also adds sink pads; only a source pad carries received audio.
        if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC)
            return;
        WebrtcLink::Relay &r = relay(data);
        const QByteArray description
            = QStringLiteral("rtpopusdepay ! opusdec ! audioconvert ! audioresample ! %1")
                  .arg(r.sink)
                  .toUtf8();
        GError *error = nullptr;
        // TRUE exposes the unlinked input of rtpopusdepay as a pad of the bin named "sink", which
        // is fetched below.
        GstElement *player = gst_parse_bin_from_description(description.constData(), TRUE, &error);
        if (!player) {
            const QString why = takeError(error);
            r.post([target = r.target, why] { Q_EMIT target->failed(why); });
            return;
        }
        // The pipeline is already playing when this pad appears, so the new bin must be added and
        // brought to the same state, or it would stay stopped and not take the audio.
        gst_bin_add(GST_BIN(r.pipeline), player);
        gst_element_sync_state_with_parent(player);
        GstPad *input = gst_element_get_static_pad(player, "sink");
        gst_pad_link(pad, input);
        gst_object_unref(input);
        // The probe sits on webrtcbin's output pad, so buffers are counted before they are
        // decoded.
        gst_pad_add_probe(
            pad, GST_PAD_PROBE_TYPE_BUFFER, countBuffer, hold(relay(data).shared()), releasePlain);
    }

    // Runs synchronously on whichever thread posts the message, so errors reach the link without a
    // GLib main loop watching the bus.
    static GstBusSyncReply busMessage(GstBus *, GstMessage *message, gpointer data)
    {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError *error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            const QString why = takeError(error);
            WebrtcLink::Relay &r = relay(data);
            r.post([target = r.target, why] { Q_EMIT target->failed(why); });
        }
        return GST_BUS_DROP;
    }
};

WebrtcLink::WebrtcLink(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_relay(std::make_shared<Relay>())
{ }

WebrtcLink::~WebrtcLink()
{
    close();
}

void WebrtcLink::open()
{
    if (m_pipeline)
        return;
    if (!gstreamerReady())
        throw TalkVoiceException(TalkVoiceFailure::Network, QStringLiteral("GStreamer did not start"));
    const QString webrtc = QStringLiteral("webrtcbin name=rtc bundle-policy=max-bundle");
    // Linking the microphone chain into webrtcbin also creates its first transceiver, which is
    // adjusted further down. The payload number 96 must agree between the payloader and opusCaps.
    const QString description = m_options.send
        ? QStringLiteral(
            "%1 ! audioconvert ! audioresample ! volume name=mic ! opusenc ! rtpopuspay pt=96 ! %2 ! %3")
              .arg(m_options.source, QString::fromLatin1(opusCaps), webrtc)
        : webrtc;
    GError *error = nullptr;
    GstElement *pipeline = gst_parse_launch(description.toUtf8().constData(), &error);
    // The parser can return a partly built pipeline together with an error; that counts as a
    // failure too, and the partial result has to be released.
    if (!pipeline || error) {
        const QString why = takeError(error);
        if (pipeline)
            gst_object_unref(pipeline);
        throw TalkVoiceException(m_options.send ? TalkVoiceFailure::NoMic : TalkVoiceFailure::Network, why);
    }
    // A lone webrtcbin parses to the element itself, not a pipeline.
    if (!GST_IS_PIPELINE(pipeline)) {
        GstElement *single = pipeline;
        pipeline = gst_pipeline_new(nullptr);
        // The bin takes over the element's floating reference, so `single` needs no release of its
        // own.
        gst_bin_add(GST_BIN(pipeline), single);
    }
    m_pipeline = pipeline;
    // The names "rtc" and "mic" must match those in the description. Each lookup returns a
    // reference, which close() releases.
    m_webrtc = gst_bin_get_by_name(GST_BIN(pipeline), "rtc");
    m_volume = m_options.send ? gst_bin_get_by_name(GST_BIN(pipeline), "mic") : nullptr;
    // A setMuted() made before open() was only remembered; it takes effect here, before any sound
    // is sent.
    if (m_volume)
        g_object_set(m_volume, "mute", gboolean(m_muted), nullptr);

    {
        // Must be done before the callbacks are connected, as they read these fields on other
        // threads.
        const std::lock_guard<std::mutex> lock(m_relay->mutex);
        m_relay->target = this;
        m_relay->webrtc = GST_ELEMENT(gst_object_ref(m_webrtc));
        m_relay->pipeline = GST_ELEMENT(gst_object_ref(m_pipeline));
        m_relay->sink = m_options.sink.isEmpty() ? QStringLiteral("autoaudiosink") : m_options.sink;
    }

    // The ICE settings have to be in place before the pipeline plays, because gathering uses them.
    turnUpnpOff(m_webrtc);
    // webrtcbin has a single STUN property, so further STUN entries go unused, whereas TURN
    // servers are added one by one.
    if (!m_options.iceServers.stun.isEmpty())
        g_object_set(
            m_webrtc, "stun-server", m_options.iceServers.stun.constFirst().toUtf8().constData(), nullptr);
    for (const QString &turn : m_options.iceServers.turn) {
        gboolean added = FALSE;
        g_signal_emit_by_name(m_webrtc, "add-turn-server", turn.toUtf8().constData(), &added);
        if (!added)
            qCWarning(lcWebrtcLink)
                << "a TURN server was not taken"; // never its address: it holds the password
    }

    GstBus *bus = gst_element_get_bus(m_pipeline);
    gst_bus_set_sync_handler(
        bus, LinkCallbacks::busMessage, LinkCallbacks::hold(m_relay), LinkCallbacks::releasePlain);
    gst_object_unref(bus);
    const auto connect = [this](const char *signal, GCallback callback) {
        g_signal_connect_data(m_webrtc, signal, callback, LinkCallbacks::hold(m_relay),
            LinkCallbacks::release, GConnectFlags(0));
    };
    connect("on-negotiation-needed", G_CALLBACK(LinkCallbacks::negotiationNeeded));
    connect("notify::ice-gathering-state", G_CALLBACK(LinkCallbacks::gatheringChanged));
    connect("notify::connection-state", G_CALLBACK(LinkCallbacks::connectionChanged));

    if (m_options.send) {
        GstWebRTCRTPTransceiver *transceiver = nullptr;
        // Index 0 is the transceiver made by linking the microphone. Left alone it would offer to
        // receive as well as send.
        g_signal_emit_by_name(m_webrtc, "get-transceiver", 0, &transceiver);
        if (transceiver) {
            g_object_set(transceiver, "direction", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDONLY, nullptr);
            gst_object_unref(transceiver);
        }
    } else {
        connect("pad-added", G_CALLBACK(LinkCallbacks::padAdded));
        // Nothing is linked into a receiving webrtcbin, so without this transceiver the offer
        // would have no audio section.
        GstCaps *caps = gst_caps_from_string(opusCaps);
        GstWebRTCRTPTransceiver *transceiver = nullptr;
        g_signal_emit_by_name(
            m_webrtc, "add-transceiver", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY, caps, &transceiver);
        gst_caps_unref(caps);
        if (transceiver)
            gst_object_unref(transceiver);
    }

    // Only an immediate failure shows here; one that comes up later arrives as a bus message and
    // is reported through failed().
    if (gst_element_set_state(m_pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        // Stops and releases everything before the throw, so the link holds no half-started
        // pipeline.
        close();
        throw TalkVoiceException(m_options.send ? TalkVoiceFailure::NoMic : TalkVoiceFailure::Network,
            QStringLiteral("the pipeline did not start"));
    }
}

void WebrtcLink::setMuted(bool muted)
{
    m_muted = muted;
    if (m_volume)
        g_object_set(m_volume, "mute", gboolean(muted), nullptr);
}

QString WebrtcLink::localSdp() const
{
    if (!m_webrtc)
        return {};
    GstWebRTCSessionDescription *local = nullptr;
    // The getter returns a copy, freed below together with the text made from it.
    g_object_get(m_webrtc, "local-description", &local, nullptr);
    if (!local)
        return {};
    gchar *text = gst_sdp_message_as_text(local->sdp);
    const QString sdp = QString::fromUtf8(text);
    g_free(text);
    gst_webrtc_session_description_free(local);
    return sdp;
}

bool WebrtcLink::setRemoteAnswer(const QString &sdp)
{
    if (!m_webrtc)
        return false;
    GstSDPMessage *message = nullptr;
    gst_sdp_message_new(&message);
    const QByteArray text = sdp.toUtf8();
    // Text that parses but has no media section is refused too, since it cannot answer an audio
    // offer.
    if (gst_sdp_message_parse_buffer(
            reinterpret_cast<const guint8 *>(text.constData()), guint(text.size()), message)
            != GST_SDP_OK
        || gst_sdp_message_medias_len(message) == 0) {
        gst_sdp_message_free(message);
        return false;
    }
    // The description takes over `message`, so from here on only `answer` is freed; the failure
    // path above frees the message itself.
    GstWebRTCSessionDescription *answer
        = gst_webrtc_session_description_new(GST_WEBRTC_SDP_TYPE_ANSWER, message);
    // No promise is passed, so returning true means the answer was parsed and handed over, not
    // that webrtcbin accepted it.
    g_signal_emit_by_name(m_webrtc, "set-remote-description", answer, nullptr);
    gst_webrtc_session_description_free(answer);
    return true;
}

qint64 WebrtcLink::heardBuffers() const
{
    return m_relay->heard.load();
}

// May be called repeatedly, and also before open() or after it failed: without a pipeline only the
// relay's target is cleared.
void WebrtcLink::close()
{
    {
        // The lock must be released before the state change below. Stopping waits for streaming
        // threads, and one of them may itself be waiting for this lock in post().
        const std::lock_guard<std::mutex> lock(m_relay->mutex);
        m_relay->target = nullptr;
    }
    if (!m_pipeline)
        return;
    // GStreamer requires elements to be in the NULL state before their last reference goes.
    gst_element_set_state(m_pipeline, GST_STATE_NULL);
    if (m_volume)
        gst_object_unref(m_volume);
    gst_object_unref(m_webrtc);
    gst_object_unref(m_pipeline);
    m_volume = m_webrtc = m_pipeline = nullptr;
}

void WebrtcLink::onOffer()
{
    // An action queued before close() can still run after it; the null pipeline tells it to do
    // nothing. The two handlers below rely on the same check.
    if (!m_pipeline)
        return;
    m_offered = true;
    Q_EMIT offerMade();
}

void WebrtcLink::onGathered()
{
    // Completion is announced once, even if webrtcbin reports it again.
    if (!m_pipeline || m_gathered)
        return;
    m_gathered = true;
    Q_EMIT gatheringComplete();
}

void WebrtcLink::onState(int state)
{
    if (!m_pipeline)
        return;
    // The cast needs State to keep the same order as GStreamer's enum: 2 is Connected in both.
    m_state = State(state);
    Q_EMIT stateChanged(m_state);
}

} // namespace qv
