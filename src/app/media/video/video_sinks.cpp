/*
 * Remembers the views' sinks across engines and passes each addition or removal on to the current
 * engine, if there is one. The sinks are not owned: a QPointer turns null when its sink is
 * destroyed, and handTo skips such entries.
 */
#include "media/video/video_sinks.h"

#include "media/video/video_engine.h"

#include <QVideoSink>

namespace qv {

void VideoSinks::add(QObject *sink, VideoEngine *engine)
{
    auto *videoSink = qobject_cast<QVideoSink *>(sink);
    if (!videoSink || m_sinks.contains(videoSink))
        return;
    m_sinks.append(videoSink);
    if (engine)
        engine->addVideoSink(videoSink);
}

void VideoSinks::remove(QObject *sink, VideoEngine *engine)
{
    auto *videoSink = qobject_cast<QVideoSink *>(sink);
    m_sinks.removeAll(videoSink);
    // Also clears out entries whose sinks have been destroyed meanwhile.
    m_sinks.removeAll(nullptr);
    if (videoSink && engine)
        engine->removeVideoSink(videoSink);
}

void VideoSinks::handTo(VideoEngine &engine) const
{
    for (const QPointer<QVideoSink> &sink : m_sinks) {
        if (sink)
            engine.addVideoSink(sink.data());
    }
}

} // namespace qv
