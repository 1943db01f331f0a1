#pragma once

#include <QList>
#include <QPointer>

class QObject;
class QVideoSink;

namespace qv {

class VideoEngine;

// The views that draw a controller's video. A view lives longer than the
// engine of the moment (a re-opening makes a new one), so the controller
// keeps its views here and hands them to each engine it makes.
class VideoSinks
{
public:
    // A view's sink (QML hands a QVideoSink as an object; anything else is
    // ignored), kept once and given to `engine` when there is one.
    void add(QObject *sink, VideoEngine *engine);
    void remove(QObject *sink, VideoEngine *engine);
    // Gives every kept sink to a newly made engine.
    void handTo(VideoEngine &engine) const;

private:
    QList<QPointer<QVideoSink>> m_sinks;
};

} // namespace qv
