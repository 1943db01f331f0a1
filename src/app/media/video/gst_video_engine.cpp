/*
 * Plays one http or https video through a GStreamer playbin3 pipeline and mirrors its state into
 * the VideoValue that listeners watch. The pipeline's threads reach the engine through
 * GstEngineLink: bus messages are queued to the engine's own thread for handleMessage(), while
 * pictures are copied in takeSample() and passed to the sinks by a queued showFrame().
 * initialise() has to come first, as it builds the pipeline; until the value is initialised,
 * seek() and play() return without doing anything. Once abandoned, the engine lets its pipeline go
 * and builds no other.
 */
#include "media/video/gst_video_engine.h"

#include "media/video/pipeline_stopper.h"

#include <QLoggingCategory>
#include <QMutexLocker>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <QCoroTimer>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

using namespace std::chrono_literals;

namespace qv {

Q_LOGGING_CATEGORY(lcVideoEngine, "qv.video.engine")

// The engine the pipeline's threads may still reach: none once it has let
// the pipeline go. A call in progress holds the lock, so cutting the link
// waits for it.
struct GstEngineLink
{
    QMutex lock;
    GstVideoEngine *engine = nullptr;
};

namespace {

// GStreamer counts in nanoseconds and MediaTime in microseconds. The division drops the rest:
// 1,999 ns become 1 µs, so a round trip can end up to 999 ns earlier.
MediaTime fromNanoseconds(gint64 nanoseconds)
{
    return MediaTime(nanoseconds / 1000);
}
gint64 toNanoseconds(MediaTime time)
{
    return gint64(time.count()) * 1000;
}

void startGstreamer()
{
    static std::once_flag once;
    std::call_once(once, [] { gst_init(nullptr, nullptr); });
}

QString errorKind(GQuark domain)
{
    if (domain == GST_RESOURCE_ERROR)
        return QStringLiteral("Resource error");
    if (domain == GST_STREAM_ERROR)
        return QStringLiteral("Stream error");
    if (domain == GST_LIBRARY_ERROR)
        return QStringLiteral("Library error");
    if (domain == GST_CORE_ERROR)
        return QStringLiteral("Core error");
    return QStringLiteral("Playback error");
}

// Resumes when `signal` of `sender` fires, or after `limit`. A signal that
// fires again before the waiter resumes only resumes it once.
template<typename Sender, typename Signal>
QCoro::Task<> signalOrTimeout(Sender *sender, Signal signal, std::chrono::milliseconds limit)
{
    QTimer wake;
    wake.setSingleShot(true);
    // The signal does not resume the waiter itself but restarts the timer at 0 ms, so the
    // coroutine goes on from the event loop, outside the code that emitted the signal. The timer
    // belongs to the coroutine, so the wait ends even if the sender is deleted. Callers cannot
    // tell a signal from a timeout and have to check the state themselves.
    QObject::connect(sender, signal, &wake, [&wake] { wake.start(0); });
    wake.start(limit);
    co_await wake;
}

using LinkHandle = std::shared_ptr<GstEngineLink>;

// Each callback gets a shared_ptr of its own on the heap, which GStreamer releases through
// dropLink(). The link therefore outlives the engine for as long as a pipeline thread can still
// call in.
gpointer holdLink(const LinkHandle &link)
{
    return new LinkHandle(link);
}

void dropLink(gpointer data)
{
    delete static_cast<LinkHandle *>(data);
}

GstEngineLink &linkOf(gpointer data)
{
    return **static_cast<LinkHandle *>(data);
}

GstBusSyncReply onBusMessage(GstBus *, GstMessage *message, gpointer data)
{
    // Any thread: hand the message to the engine's own thread. A call still
    // queued when the engine is deleted is dropped with it.
    GstEngineLink &link = linkOf(data);
    QMutexLocker hold(&link.lock);
    if (GstVideoEngine *engine = link.engine) {
        // The queued call runs after this handler has returned, so it carries its own reference to
        // the message.
        std::shared_ptr<GstMessage> held(gst_message_ref(message), gst_message_unref);
        QMetaObject::invokeMethod(
            engine, [engine, held] { engine->handleMessage(held.get()); }, Qt::QueuedConnection);
    }
    return GST_BUS_DROP;
}

GstFlowReturn onNewSample(GstAppSink *sink, gpointer data)
{
    GstSample *sample = gst_app_sink_pull_sample(sink);
    if (!sample)
        return GST_FLOW_OK;
    GstEngineLink &link = linkOf(data);
    {
        // This lock is taken before takeSample() takes m_frameLock; code that needs both has to
        // keep that order. It is held for the whole copy, so the engine cannot go away in the
        // middle of one.
        QMutexLocker hold(&link.lock);
        if (link.engine)
            link.engine->takeSample(sample);
    }
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}

} // namespace

GstVideoEngine::GstVideoEngine(QUrl address, Options options, QObject *parent)
    : VideoEngine(parent), m_address(std::move(address)), m_options(std::move(options))
{
    startGstreamer();
    // The passing of time sends no message, so the position is asked for five times a second. The
    // timer starts with the first GST_MESSAGE_ASYNC_DONE, not here.
    m_poll.setInterval(200);
    connect(&m_poll, &QTimer::timeout, this, &GstVideoEngine::poll);
}

GstVideoEngine::~GstVideoEngine()
{
    m_poll.stop();
    letPipelineGo();
}

// Cuts the link first, so that threads still running in the pipeline find no engine to call. The
// lock is released before the hand-over: if stopping waits for a streaming thread, that thread
// must be able to get the lock and finish. Both abandon() and the destructor come through here,
// and the second call finds no pipeline and returns.
void GstVideoEngine::letPipelineGo()
{
    if (!m_pipeline)
        return;
    {
        QMutexLocker hold(&m_link->lock);
        m_link->engine = nullptr;
    }
    stopPipelineAside(std::exchange(m_pipeline, nullptr));
}

void GstVideoEngine::build()
{
    m_pipeline = gst_element_factory_make("playbin3", nullptr);
    if (!m_pipeline)
        throw VideoFailure({QStringLiteral("Core error"), QStringLiteral("GStreamer has no playbin3")});
    // Made before anything else in here can throw, since letPipelineGo() relies on a link whenever
    // there is a pipeline.
    m_link = std::make_shared<GstEngineLink>();
    m_link->engine = this;
    const QByteArray uri = m_address.toString(QUrl::FullyEncoded).toUtf8();
    // Takes along a volume that was set before the pipeline existed.
    g_object_set(m_pipeline, "uri", uri.constData(), "volume", m_volume, nullptr);
    // Speed changes stretch the sound instead of raising its pitch.
    if (GstElement *tempo = gst_element_factory_make("scaletempo", nullptr))
        g_object_set(m_pipeline, "audio-filter", tempo, nullptr);
    else
        qCWarning(lcVideoEngine) << "No scaletempo: speed changes the pitch";

    GstElement *frames = gst_element_factory_make("appsink", nullptr);
    GstCaps *caps = gst_caps_from_string("video/x-raw,format=I420");
    // I420 has the three planes that takeSample() copies into YUV420P frames. With "drop", a full
    // queue of two gives up its oldest picture instead of holding up the decoder, and "sync" hands
    // out each picture at its time on the clock.
    g_object_set(frames, "caps", caps, "max-buffers", 2, "drop", TRUE, "sync", TRUE, nullptr);
    gst_caps_unref(caps);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = onNewSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(frames), &callbacks, holdLink(m_link), dropLink);
    g_object_set(m_pipeline, "video-sink", frames, nullptr);

    if (!m_options.audioSink.isEmpty()) {
        GError *error = nullptr;
        // TRUE gives the bin ghost pads for its unlinked pads, through which playbin can connect
        // to it.
        GstElement *sound
            = gst_parse_bin_from_description(m_options.audioSink.toUtf8().constData(), TRUE, &error);
        if (!sound) {
            const QString message = QString::fromUtf8(error ? error->message : "");
            g_clear_error(&error);
            throw VideoFailure({QStringLiteral("Core error"), message});
        }
        g_object_set(m_pipeline, "audio-sink", sound, nullptr);
    }

    GstBus *bus = gst_element_get_bus(m_pipeline);
    gst_bus_set_sync_handler(bus, onBusMessage, holdLink(m_link), dropLink);
    gst_object_unref(bus);
}

// Builds the pipeline, pauses it and waits until handleMessage() marks the value as initialised or
// failed, or until `limit` has passed. A further call with the pipeline in place only waits. When
// the engine is deleted or abandoned meanwhile it returns without an error, so a normal return
// alone does not prove that the video is ready.
QCoro::Task<> GstVideoEngine::initialise(std::chrono::milliseconds limit)
{
    const QString scheme = m_address.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        throw VideoFailure({QStringLiteral("Address"), QStringLiteral("Only http and https addresses play")});
    // An engine that has let its pipeline go makes no new one.
    if (abandoned())
        co_return;
    if (!m_pipeline) {
        build();
        if (gst_element_set_state(m_pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
            throw VideoFailure({QStringLiteral("Core error"), QStringLiteral("The player could not start")});
    }
    // The engine can be deleted during any wait, so `self` is tested before a member is touched
    // again.
    QPointer<GstVideoEngine> self(this);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!value().initialised && !value().error) {
        // changed() also fires for other news, such as buffering, so each round waits only for
        // what remains: with a limit of 15 s, a change after 4 s leaves 11 s.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left <= 0ms) {
            throw VideoFailure({QStringLiteral("Timeout"),
                QStringLiteral("The video did not start within %1 s").arg(limit.count() / 1000)});
        }
        co_await signalOrTimeout<VideoEngine>(this, &VideoEngine::changed, left);
        if (!self || abandoned())
            co_return;
    }
    if (value().error)
        throw VideoFailure(*value().error);
}

// Empty when there is no pipeline, when the query goes unanswered or when the range is unusable. A
// range that is returned has a start of at least 0 and an end after it, which the std::clamp in
// startSeek() needs.
std::optional<MediaRange> GstVideoEngine::seekableRange() const
{
    if (!m_pipeline)
        return std::nullopt;
    GstQuery *query = gst_query_new_seeking(GST_FORMAT_TIME);
    std::optional<MediaRange> range;
    if (gst_element_query(m_pipeline, query)) {
        GstFormat format = GST_FORMAT_UNDEFINED;
        gboolean seekable = FALSE;
        gint64 start = -1;
        gint64 end = -1;
        gst_query_parse_seeking(query, &format, &seekable, &start, &end);
        if (seekable && format == GST_FORMAT_TIME && start >= 0 && end > start)
            range = MediaRange{fromNanoseconds(start), fromNanoseconds(end)};
    }
    gst_query_unref(query);
    return range;
}

// Asks for the jump without waiting for it to finish. With a window from 120 s to 180 s, a request
// for 90 s goes to 120 s; without a window only negative times are raised to 0. The new position
// is published at once, before the pipeline has arrived there. False means that there is no
// pipeline or that it refused.
bool GstVideoEngine::startSeek(MediaTime to)
{
    if (!m_pipeline)
        return false;
    // A live stream only offers its window; ask for a place inside it.
    if (const auto window = seekableRange())
        to = std::clamp(to, window->start, window->end);
    to = std::max(to, MediaTime(0));
    const auto flags = GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    const bool started = gst_element_seek(m_pipeline, m_speed, GST_FORMAT_TIME, flags, GST_SEEK_TYPE_SET,
        toNanoseconds(to), GST_SEEK_TYPE_NONE, GST_CLOCK_TIME_NONE);
    if (started) {
        // Setting the flag after the call is early enough: the message that clears it is queued to
        // this thread and cannot be handled before this method returns.
        m_seekSettling = true;
        update([&](VideoValue &value) {
            value.position = to;
            value.completed = false;
        });
    }
    return started;
}

QCoro::Task<> GstVideoEngine::seek(MediaTime to)
{
    if (!value().initialised || abandoned())
        co_return;
    QPointer<GstVideoEngine> self(this);
    if (!startSeek(to))
        throw VideoFailure({QStringLiteral("Stream error"), QStringLiteral("The video cannot seek there")});
    // Running out of the 10 s is no error; the poll below then publishes whatever position the
    // pipeline reports. abandon() emits settled() too, hence the check that follows.
    co_await signalOrTimeout(this, &GstVideoEngine::settled, 10s);
    if (!self || abandoned())
        co_return;
    poll();
}

// The pipeline runs only when playing is wanted and buffering does not hold it. While it is held,
// value().playing stays true, and playback resumes by itself when the hold ends.
void GstVideoEngine::applyPlayState()
{
    if (!m_pipeline || abandoned())
        return;
    const bool run = m_wantPlaying && !m_bufferingHeld;
    gst_element_set_state(m_pipeline, run ? GST_STATE_PLAYING : GST_STATE_PAUSED);
}

QCoro::Task<> GstVideoEngine::play()
{
    if (!value().initialised || abandoned())
        co_return;
    QPointer<GstVideoEngine> self(this);
    // At the end of the video, playing means starting over; startSeek() also clears `completed`.
    if (value().completed) {
        co_await seek(0us);
        if (!self || abandoned())
            co_return;
    }
    // After a long pause a live stream's position may have left the window:
    // carry on where the window starts now.
    if (const auto window = seekableRange(); window && value().duration <= 0us) {
        gint64 now = 0;
        if (gst_element_query_position(m_pipeline, GST_FORMAT_TIME, &now)
            && fromNanoseconds(now) < window->start) {
            co_await seek(window->start);
            if (!self || abandoned())
                co_return;
        }
    }
    // Playing while a flushing seek still prerolls can leave a sink that
    // never prerolls again, and the video never ends: let it settle first.
    if (m_seekSettling) {
        co_await signalOrTimeout(this, &GstVideoEngine::settled, 10s);
        if (!self || abandoned())
            co_return;
    }
    m_wantPlaying = true;
    update([](VideoValue &value) { value.playing = true; });
    applyPlayState();
}

void GstVideoEngine::pause()
{
    m_wantPlaying = false;
    applyPlayState();
    update([](VideoValue &value) { value.playing = false; });
}

// Asks the pipeline directly, so the answer is fresher than value().position, which can lag by a
// poll interval. It is empty before the pipeline exists or when the position is unknown.
QCoro::Task<std::optional<MediaTime>> GstVideoEngine::currentPosition()
{
    gint64 now = 0;
    if (!m_pipeline || !gst_element_query_position(m_pipeline, GST_FORMAT_TIME, &now) || now < 0)
        co_return std::nullopt;
    co_return fromNanoseconds(now);
}

// Out-of-range values are clamped, so 1.5 becomes 1.0. Without a pipeline the volume is only kept,
// and build() applies it.
void GstVideoEngine::setVolume(double volume)
{
    m_volume = std::clamp(volume, 0.0, 1.0);
    if (m_pipeline)
        g_object_set(m_pipeline, "volume", m_volume, nullptr);
}

void GstVideoEngine::setSpeed(double speed)
{
    // Zero is no valid rate for a seek and a negative one would mean playing backwards; an
    // unchanged speed would cost a needless flush.
    if (speed <= 0 || speed == m_speed)
        return;
    m_speed = speed;
    update([&](VideoValue &value) { value.speed = speed; });
    // The rate travels with a flushing seek at the present position.
    gint64 now = 0;
    // startSeek() sends m_speed along with each seek, so later seeks keep this speed.
    if (m_pipeline && value().initialised && gst_element_query_position(m_pipeline, GST_FORMAT_TIME, &now))
        startSeek(fromNanoseconds(now));
}

void GstVideoEngine::addVideoSink(QVideoSink *sink)
{
    if (!sink || m_sinks.contains(sink))
        return;
    m_sinks.append(sink);
    // Mirrors the size of the list so that takeSample(), on a streaming thread, can tell whether
    // anyone is watching without touching m_sinks, which belongs to the engine's thread.
    m_sinkCount = int(m_sinks.size());
    QMutexLocker lock(&m_frameLock);
    // A view attached while the video is paused gets the latest picture at once instead of staying
    // blank until the next one.
    if (m_frame.isValid())
        sink->setVideoFrame(m_frame);
}

void GstVideoEngine::abandon()
{
    m_poll.stop();
    m_sinks.clear();
    m_sinkCount = 0;
    // The decoders go at once, not when the engine is finally deleted.
    letPipelineGo();
    VideoEngine::abandon();
    // Wakes a seek() or play() that is waiting for the pipeline; both then check abandoned() and
    // return instead of sitting out their 10 s.
    Q_EMIT settled();
}

void GstVideoEngine::removeVideoSink(QVideoSink *sink)
{
    m_sinks.removeAll(sink);
    // Sinks deleted without being removed have left null pointers in the list; they must not count
    // as viewers.
    m_sinks.removeAll(nullptr);
    m_sinkCount = int(m_sinks.size());
}

// Runs on a streaming thread with the link's lock held, and leaves the picture in m_frame for
// showFrame() on the engine's thread.
void GstVideoEngine::takeSample(GstSample *sample)
{
    GstVideoInfo info;
    GstCaps *caps = gst_sample_get_caps(sample);
    GstBuffer *buffer = gst_sample_get_buffer(sample);
    if (!caps || !buffer || !gst_video_info_from_caps(&info, caps))
        return;
    const int width = GST_VIDEO_INFO_WIDTH(&info);
    const int height = GST_VIDEO_INFO_HEIGHT(&info);
    if (width > 0 && height > 0) {
        // Pixels need not be square: 720x576 with a pixel ratio of 16:15 gives 11520 / 8640, about
        // 1.33. This is worked out before the test for viewers, so poll() learns the ratio even
        // when nobody watches.
        m_aspectRatio = double(width) * GST_VIDEO_INFO_PAR_N(&info)
            / (double(height) * std::max(1, GST_VIDEO_INFO_PAR_D(&info)));
    }
    // Nobody shows the pictures: no need to copy them.
    if (m_sinkCount == 0)
        return;
    GstVideoFrame mapped;
    if (!gst_video_frame_map(&mapped, &info, buffer, GST_MAP_READ))
        return;
    QVideoFrame frame = writableFrame(QSize(width, height));
    if (frame.isMapped()) {
        for (int plane = 0; plane < 3; ++plane) {
            const auto *from = static_cast<const uchar *>(GST_VIDEO_FRAME_PLANE_DATA(&mapped, plane));
            const int fromStride = GST_VIDEO_FRAME_PLANE_STRIDE(&mapped, plane);
            uchar *to = frame.bits(plane);
            const int toStride = frame.bytesPerLine(plane);
            // Rows are padded differently on the two sides. For a width of 1278 with strides of
            // 1280 and 1344, 1278 bytes are copied per row of the first plane; the minimum keeps
            // the copy inside both rows.
            const int rowBytes = std::min({fromStride, toStride, GST_VIDEO_FRAME_COMP_WIDTH(&mapped, plane)});
            const int rows = GST_VIDEO_FRAME_COMP_HEIGHT(&mapped, plane);
            // With equal strides the rows line up, so the whole plane goes in one copy, padding
            // included.
            if (fromStride == toStride) {
                std::memcpy(to, from, size_t(fromStride) * size_t(rows));
                continue;
            }
            for (int row = 0; row < rows; ++row)
                std::memcpy(to + row * toStride, from + row * fromStride, size_t(rowBytes));
        }
        frame.unmap();
        // GStreamer's nanoseconds become the microseconds that QVideoFrame expects.
        frame.setStartTime(qint64(GST_BUFFER_PTS(buffer) / 1000));
        {
            QMutexLocker lock(&m_frameLock);
            m_frame = frame;
        }
        // One hand-over at a time; the newest picture wins.
        if (!m_framePending.exchange(true))
            QMetaObject::invokeMethod(this, &GstVideoEngine::showFrame, Qt::QueuedConnection);
    }
    gst_video_frame_unmap(&mapped);
}

QVideoFrame GstVideoEngine::writableFrame(QSize size)
{
    // Pictures go round a few frames instead of a fresh allocation each:
    // a frame that a view is still reading cannot be mapped for writing,
    // and then a new one takes its place.
    QVideoFrame &slot = m_pool[m_nextInPool];
    m_nextInPool = (m_nextInPool + 1) % int(m_pool.size());
    // map() is tested last because it has an effect: when it succeeds, the frame is already mapped
    // for the caller, who has to unmap it. The returned copy shares its data with the slot.
    if (!slot.isValid() || slot.size() != size || !slot.map(QVideoFrame::WriteOnly)) {
        slot = QVideoFrame(QVideoFrameFormat(size, QVideoFrameFormat::Format_YUV420P));
        slot.map(QVideoFrame::WriteOnly);
    }
    return slot;
}

void GstVideoEngine::showFrame()
{
    QVideoFrame frame;
    {
        QMutexLocker lock(&m_frameLock);
        frame = m_frame;
        // Cleared under the lock with which the picture is taken, so a picture stored afterwards
        // queues a new call and is not left unshown. The sinks are called outside the lock, so a
        // slow one does not hold up the streaming thread.
        m_framePending = false;
    }
    for (const QPointer<QVideoSink> &sink : std::as_const(m_sinks)) {
        if (sink)
            sink->setVideoFrame(frame);
    }
}

// Applies several changes to a copy and publishes them with a single setValue(), so listeners do
// not see a half-changed state.
void GstVideoEngine::update(const std::function<void(VideoValue &)> &change)
{
    VideoValue next = value();
    change(next);
    setValue(std::move(next));
}

// Runs on the engine's thread, after the bus handler has returned. Messages that were queued
// before the engine was abandoned can still arrive and are ignored.
void GstVideoEngine::handleMessage(GstMessage *message)
{
    if (abandoned())
        return;
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ERROR: {
        GError *error = nullptr;
        gchar *debug = nullptr;
        gst_message_parse_error(message, &error, &debug);
        VideoError described{errorKind(error->domain), QString::fromUtf8(error->message)};
        // Addresses in these texts may carry signatures: log them without
        // their query strings.
        qCDebug(lcVideoEngine).noquote()
            << "Playback failed:" << videoErrorCode(described).value_or(QString())
            << videoErrorCode(QString::fromUtf8(debug ? debug : "")).value_or(QString());
        g_clear_error(&error);
        g_free(debug);
        // With `initialised` false, poll(), seek() and play() return early; an initialise() that
        // is still waiting wakes through changed() and throws this error.
        m_poll.stop();
        // A pipeline that failed plays no more: it counts as not started.
        update([&](VideoValue &value) {
            value.error = described;
            value.initialised = false;
            value.playing = false;
            value.buffering = false;
        });
        break;
    }
    case GST_MESSAGE_EOS:
        // Otherwise a later end of buffering would set the pipeline playing again.
        m_wantPlaying = false;
        update([](VideoValue &value) {
            value.completed = true;
            value.playing = false;
            value.buffering = false;
            // The last poll may have stopped a little short of the end. An unknown duration leaves
            // the position alone.
            if (value.duration > 0us)
                value.position = value.duration;
        });
        break;
    case GST_MESSAGE_BUFFERING: {
        gint percent = 100;
        gst_message_parse_buffering(message, &percent);
        // Hold the clock while data is short, as a player should.
        const bool short_ = percent < 100;
        // Acts only when the hold changes: 20, 45 and 80 percent in a row pause the pipeline once,
        // and 100 releases it.
        if (short_ != m_bufferingHeld) {
            m_bufferingHeld = short_;
            applyPlayState();
        }
        if (value().buffering != short_)
            update([&](VideoValue &value) { value.buffering = short_; });
        break;
    }
    case GST_MESSAGE_ASYNC_DONE:
        // The pipeline has prerolled, after the first pause or after a flushing seek.
        // `initialised` has to be set before poll(), which returns early without it, and poll()
        // runs before settled() so that waiters find fresh values.
        m_seekSettling = false;
        if (!value().initialised) {
            update([](VideoValue &value) { value.initialised = true; });
            m_poll.start();
        }
        poll();
        Q_EMIT settled();
        break;
    case GST_MESSAGE_DURATION_CHANGED:
        poll();
        break;
    default:
        break;
    }
}

// Collects what the pipeline can answer into a copy of the value and publishes it only if
// something changed. A query that fails leaves the earlier figure in place.
void GstVideoEngine::poll()
{
    if (!m_pipeline || !value().initialised)
        return;
    VideoValue next = value();
    gint64 position = 0;
    if (gst_element_query_position(m_pipeline, GST_FORMAT_TIME, &position) && position >= 0)
        next.position = fromNanoseconds(position);
    gint64 duration = -1;
    if (gst_element_query_duration(m_pipeline, GST_FORMAT_TIME, &duration) && duration > 0) {
        next.duration = fromNanoseconds(duration);
    } else if (const auto window = seekableRange()) {
        // A live stream has no duration: its window's end is where it is.
        next.duration = window->end;
    }
    GstQuery *query = gst_query_new_buffering(GST_FORMAT_TIME);
    if (gst_element_query(m_pipeline, query)) {
        GstFormat format = GST_FORMAT_UNDEFINED;
        gint64 start = -1;
        gint64 stop = -1;
        gst_query_parse_buffering_range(query, &format, &start, &stop, nullptr);
        if (format == GST_FORMAT_TIME && start >= 0 && stop > start)
            next.buffered = {MediaRange{fromNanoseconds(start), fromNanoseconds(stop)}};
    }
    gst_query_unref(query);
    // Read once, since a streaming thread may store a new ratio between the test and the use.
    if (const double ratio = m_aspectRatio; ratio > 0)
        next.aspectRatio = ratio;
    // Of the buffered ranges only the count and the last end are compared, so a start that moves
    // alone publishes nothing.
    const VideoValue &now = value();
    if (next.position != now.position || next.duration != now.duration || next.aspectRatio != now.aspectRatio
        || next.buffered.size() != now.buffered.size()
        || (!next.buffered.isEmpty() && next.buffered.last().end != now.buffered.last().end))
        setValue(std::move(next));
}

} // namespace qv
