#pragma once

#include "media/video/video_engine.h"

#include <QList>
#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>

#include <array>
#include <atomic>
#include <memory>

typedef struct _GstElement GstElement;
typedef struct _GstMessage GstMessage;
typedef struct _GstSample GstSample;

namespace qv {

struct GstEngineLink;

// The video engine on GStreamer: playbin3 (whose HLS demuxer is hlsdemux2)
// from an http(s) address, scaletempo as the audio filter so that speed
// keeps the pitch, and the pictures from an appsink into the QVideoSinks of
// the views. Playlist, key and segment requests carry no sign-in token.
class GstVideoEngine : public VideoEngine
{
    Q_OBJECT

public:
    struct Options
    {
        // A bin description for the sound (e.g. for tests: an encoder into a
        // file); the desktop's own output when empty.
        QString audioSink;
    };

    explicit GstVideoEngine(QUrl address, Options options = {}, QObject *parent = nullptr);
    ~GstVideoEngine() override;

    QCoro::Task<> initialise(std::chrono::milliseconds limit) override;
    QCoro::Task<> seek(MediaTime to) override;
    QCoro::Task<> play() override;
    void pause() override;
    QCoro::Task<std::optional<MediaTime>> currentPosition() override;
    void setVolume(double volume) override;
    void setSpeed(double speed) override;
    void addVideoSink(QVideoSink *sink) override;
    void removeVideoSink(QVideoSink *sink) override;
    void abandon() override;

    // A picture, on a GStreamer thread.
    void takeSample(GstSample *sample);
    // A message of the pipeline, on the engine's thread.
    void handleMessage(GstMessage *message);

Q_SIGNALS:
    // A state change or seek finished (the pipeline's ASYNC_DONE).
    void settled();

private:
    void build();
    void letPipelineGo();
    void poll();
    void showFrame();
    // A frame of `size` mapped for writing (on the streaming thread).
    QVideoFrame writableFrame(QSize size);
    void update(const std::function<void(VideoValue &)> &change);
    // The window a live stream still offers, or the whole stream.
    std::optional<MediaRange> seekableRange() const;
    bool startSeek(MediaTime to);
    void applyPlayState();

    QUrl m_address;
    Options m_options;
    GstElement *m_pipeline = nullptr;
    // What the pipeline's threads call back through; cut before the
    // pipeline is let go, so that nothing reaches the engine afterwards.
    std::shared_ptr<GstEngineLink> m_link;
    QTimer m_poll;
    bool m_wantPlaying = false;
    bool m_bufferingHeld = false;
    // A flushing seek (a jump or a new speed) has started and the pipeline
    // has not settled after it yet.
    bool m_seekSettling = false;
    double m_volume = 1.0;
    double m_speed = 1.0;

    QList<QPointer<QVideoSink>> m_sinks;
    std::atomic<int> m_sinkCount{0};
    QMutex m_frameLock;
    QVideoFrame m_frame;
    std::atomic<bool> m_framePending{false};
    std::atomic<double> m_aspectRatio{0};
    // Only the streaming thread touches these.
    std::array<QVideoFrame, 4> m_pool;
    int m_nextInPool = 0;
};

} // namespace qv
