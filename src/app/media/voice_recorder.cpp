#include "voice_recorder.h"

#include "media_errors.h"

#include <QCoroFuture>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <gst/gst.h>

namespace qv {

namespace {

// What the pipeline's bus said while a start or a stop was awaited: nothing
// in time, the awaited message, or an error with its text.
struct BusAnswer
{
    enum class Kind { TimedOut, Arrived, Failed } kind = Kind::TimedOut;
    QString error;
};

bool gstreamerReady()
{
    static const bool ready = [] {
        GError *error = nullptr;
        const bool started = gst_init_check(nullptr, nullptr, &error);
        if (error)
            g_error_free(error);
        return started;
    }();
    return ready;
}

// Waits on a thread of the pool (GStreamer's bus blocks) for `awaited` or an
// error, at most `seconds`. The bus is held for the wait, so the pipeline
// may go meanwhile.
QFuture<BusAnswer> busAnswer(GstElement *pipeline, GstMessageType awaited, int seconds)
{
    GstBus *bus = gst_element_get_bus(pipeline);
    return QtConcurrent::run([bus, awaited, seconds] {
        BusAnswer answer;
        GstMessage *message = gst_bus_timed_pop_filtered(
            bus, GstClockTime(seconds) * GST_SECOND, GstMessageType(awaited | GST_MESSAGE_ERROR));
        if (message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError *error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            answer = {BusAnswer::Kind::Failed, QString::fromUtf8(error ? error->message : "")};
            if (error)
                g_error_free(error);
        } else if (message) {
            answer.kind = BusAnswer::Kind::Arrived;
        }
        if (message)
            gst_message_unref(message);
        gst_object_unref(bus);
        return answer;
    });
}

void release(GstElement *&pipeline)
{
    if (!pipeline)
        return;
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    pipeline = nullptr;
}

} // namespace

DeviceVoiceRecorder::DeviceVoiceRecorder(Options options) : m_options(std::move(options))
{
    if (!m_options.now)
        m_options.now = [] { return QDateTime::currentMSecsSinceEpoch(); };
    if (m_options.source.isEmpty())
        m_options.source = QStringLiteral("autoaudiosrc");
}

DeviceVoiceRecorder::~DeviceVoiceRecorder()
{
    // A recording still running is dropped; the folder removes its file.
    release(m_pipeline);
}

QString DeviceVoiceRecorder::aacEncoder()
{
    if (!gstreamerReady())
        return {};
    // The best-ranked encoder that makes AAC, as GStreamer's own automatic
    // choice would take (encoders ranked below "marginal" are left out).
    GList *encoders
        = gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_AUDIO_ENCODER, GST_RANK_MARGINAL);
    encoders = g_list_sort(encoders, gst_plugin_feature_rank_compare_func);
    GstCaps *aac = gst_caps_from_string("audio/mpeg, mpegversion=(int)4");
    QString found;
    for (GList *entry = encoders; entry && found.isEmpty(); entry = entry->next) {
        auto *factory = GST_ELEMENT_FACTORY(entry->data);
        if (gst_element_factory_can_src_any_caps(factory, aac))
            found = QString::fromUtf8(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)));
    }
    gst_caps_unref(aac);
    gst_plugin_feature_list_free(encoders);
    return found;
}

QCoro::Task<bool> DeviceVoiceRecorder::allowed()
{
    co_return true;
}

QCoro::Task<> DeviceVoiceRecorder::start()
{
    discard();
    const QString encoder = aacEncoder();
    if (encoder.isEmpty())
        throw MediaDeviceFailure(QStringLiteral("No AAC encoder is installed."));
    if (!m_folder) {
        const QString root = m_options.temporaryRoot.isEmpty() ? QDir::tempPath() : m_options.temporaryRoot;
        // QTemporaryDir makes the folder readable by this user alone.
        auto folder
            = std::make_unique<QTemporaryDir>(QDir(root).filePath(QStringLiteral("quorvel-voice-XXXXXX")));
        if (!folder->isValid())
            throw MediaDeviceFailure(folder->errorString());
        m_folder = std::move(folder);
    }
    m_path = m_folder->filePath(QStringLiteral("ielts-%1.m4a").arg(m_options.now()));

    // The file goes through unbuffered, so that what was recorded is on the
    // disk as it comes.
    const QString description = m_options.source
        + QStringLiteral(
            " ! audioconvert ! audioresample ! audio/x-raw,rate=44100,channels=1 ! %1 name=encoder"
            " ! aacparse ! mp4mux ! filesink name=file buffer-mode=unbuffered")
              .arg(encoder);
    GError *error = nullptr;
    GstElement *pipeline = gst_parse_launch(description.toUtf8().constData(), &error);
    if (error) {
        const QString text = QString::fromUtf8(error->message);
        g_error_free(error);
        if (pipeline)
            gst_object_unref(pipeline);
        throw MediaDeviceFailure(text);
    }
    GstElement *file = gst_bin_get_by_name(GST_BIN(pipeline), "file");
    g_object_set(file, "location", QFile::encodeName(m_path).constData(), nullptr);
    gst_object_unref(file);
    // The AAC encoders GStreamer has all take their bit rate in bits a second.
    GstElement *aacEncoder = gst_bin_get_by_name(GST_BIN(pipeline), "encoder");
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(aacEncoder), "bitrate"))
        g_object_set(aacEncoder, "bitrate", 64000, nullptr);
    gst_object_unref(aacEncoder);
    m_pipeline = pipeline;

    QPointer<DeviceVoiceRecorder> self(this);
    const QFuture<BusAnswer> started = busAnswer(pipeline, GST_MESSAGE_STREAM_START, 10);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    const BusAnswer answer = co_await started;
    if (!self || m_pipeline != pipeline)
        co_return;
    if (answer.kind != BusAnswer::Kind::Arrived) {
        discard();
        throw MediaDeviceFailure(answer.kind == BusAnswer::Kind::Failed
                ? answer.error
                : QStringLiteral("The microphone did not start."));
    }
}

QCoro::Task<std::optional<RecordedClip>> DeviceVoiceRecorder::stop()
{
    if (!m_pipeline)
        co_return std::nullopt;
    GstElement *pipeline = m_pipeline;
    QPointer<DeviceVoiceRecorder> self(this);
    // The end of stream lets the muxer finish the file; an error that came
    // while recording comes out first.
    const QFuture<BusAnswer> ended = busAnswer(pipeline, GST_MESSAGE_EOS, 10);
    gst_element_send_event(pipeline, gst_event_new_eos());
    const BusAnswer answer = co_await ended;
    if (!self || m_pipeline != pipeline)
        co_return std::nullopt;
    release(m_pipeline);

    QFile recording(m_path);
    const QByteArray bytes = recording.open(QIODevice::ReadOnly) ? recording.readAll() : QByteArray();
    recording.close();
    // A file that cannot be deleted is left to the folder, which goes with
    // this object.
    recording.remove();
    if (answer.kind == BusAnswer::Kind::Failed)
        throw MediaDeviceFailure(answer.error);
    if (answer.kind == BusAnswer::Kind::TimedOut)
        throw MediaDeviceFailure(QStringLiteral("The recording did not finish."));
    if (bytes.isEmpty())
        co_return std::nullopt;
    co_return RecordedClip{bytes};
}

QCoro::Task<> DeviceVoiceRecorder::cancel()
{
    discard();
    co_return;
}

void DeviceVoiceRecorder::discard()
{
    if (!m_pipeline)
        return;
    release(m_pipeline);
    QFile::remove(m_path);
}

} // namespace qv
