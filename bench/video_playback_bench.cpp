// CPU cost of playing video through the app's engine into a QVideoSink,
// beside the same stream decoded by a bare GStreamer pipeline into fakesinks.
// Both play 10 s of 1280x720 at 30 frames a second in real time from a
// loopback server; the benchmark reports the process's CPU time of each.

#include "hls_fixtures.h"
#include "media/video/gst_video_engine.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTest>
#include <QVideoSink>

#include <QCoroTask>

#include <gst/gst.h>

#include <benchmark/benchmark.h>

using namespace std::chrono_literals;

namespace {

QString hdAddress(const qvtest::HlsFixtureServer &server)
{
    return server.url(QStringLiteral("/hd/index.m3u8"));
}

// Plays the stream through a bare playbin3 into fakesinks; false on a
// failure. `sync`: in real time, else as fast as it decodes.
bool playBare(const QString &address, bool sync)
{
    const QByteArray sinks = sync ? "sync=true" : "sync=false";
    const QByteArray description = "playbin3 uri=" + address.toUtf8() + " video-sink=\"fakesink " + sinks
        + "\" audio-sink=\"fakesink " + sinks + "\"";
    GstElement *pipeline = gst_parse_launch(description.constData(), nullptr);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus *bus = gst_element_get_bus(pipeline);
    bool ended = false;
    bool failed = false;
    // The loopback server lives on this thread: keep its loop turning.
    (void)QTest::qWaitFor(
        [&] {
            while (GstMessage *message
                = gst_bus_pop_filtered(bus, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR))) {
                ended = true;
                failed = GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR;
                gst_message_unref(message);
            }
            return ended;
        },
        60000);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return ended && !failed;
}

void BM_BarePipelineIntoFakesink(benchmark::State &state)
{
    qvtest::HlsFixtureServer server;
    for (auto _ : state) {
        if (!playBare(hdAddress(server), true))
            state.SkipWithError("the bare pipeline did not play the stream");
    }
}
BENCHMARK(BM_BarePipelineIntoFakesink)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// `withView`: the pictures go into a QVideoSink; without, the engine's own
// pipeline alone (no pictures handed over).
void BM_Engine(benchmark::State &state, bool withView)
{
    qvtest::HlsFixtureServer server;
    for (auto _ : state) {
        QVideoSink sink;
        int frames = 0;
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, [&] { ++frames; });
        qv::GstVideoEngine engine(QUrl(hdAddress(server)), {QStringLiteral("fakesink sync=true")});
        if (withView)
            engine.addVideoSink(&sink);
        bool started = false;
        auto run = [&]() -> QCoro::Task<> {
            co_await engine.initialise(30s);
            co_await engine.play();
            started = true;
        };
        auto running = run();
        const bool ended = QTest::qWaitFor(
            [&] { return engine.value().completed || engine.value().error.has_value(); }, 60000);
        if (!ended || !started || engine.value().error)
            state.SkipWithError("the engine did not play the stream");
        state.counters["frames"] = frames;
    }
}
BENCHMARK_CAPTURE(BM_Engine, into_video_sink, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Engine, without_view, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("http_proxy");
    QGuiApplication application(argc, argv);
    gst_init(nullptr, nullptr);
    QString error;
    if (!qvtest::HlsFixtures::ensure(&error)) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    // Loads GStreamer's plugins and decoders once, so that no run pays for it.
    {
        qvtest::HlsFixtureServer server;
        if (!playBare(hdAddress(server), false)) {
            qWarning("The stream did not play");
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
