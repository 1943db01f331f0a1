#pragma once

#include "media/video/video_error_code.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QVideoSink;

namespace qv {

// Media time, on the engine's own scale (for a live stream: from the start of
// its playlist window).
using MediaTime = std::chrono::microseconds;

// A media time as the milliseconds the player's properties carry, and back.
inline double toMs(MediaTime time)
{
    return double(time.count()) / 1000.0;
}
inline MediaTime fromMs(double ms)
{
    return MediaTime(qint64(ms * 1000.0));
}

struct MediaRange
{
    MediaTime start{0};
    MediaTime end{0};
};

// What an engine shows of its playback at one moment.
struct VideoValue
{
    bool initialised = false;
    // The viewer's play state: true from play() to pause() or the end, also
    // while the engine waits for data.
    bool playing = false;
    bool buffering = false;
    bool completed = false;
    MediaTime position{0};
    MediaTime duration{0};
    QList<MediaRange> buffered;
    std::optional<VideoError> error;
    // Width over height of the picture as shown.
    double aspectRatio = 16.0 / 9.0;
    double speed = 1.0;
};

// A failure of an engine operation, described the way errors are shown.
class VideoFailure : public std::runtime_error
{
public:
    explicit VideoFailure(VideoError error)
        : std::runtime_error((error.code + QStringLiteral(": ") + error.message).toStdString()),
          m_error(std::move(error))
    { }
    const VideoError &error() const { return m_error; }

private:
    VideoError m_error;
};

// One playback of one address: what the player drives. Engines live on the
// UI thread; `changed` tells every change of `value`.
class VideoEngine : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const VideoValue &value() const { return m_value; }

    // Opens the address and stops at its first picture, paused. Throws
    // VideoFailure when the address cannot be played or `limit` passed.
    virtual QCoro::Task<> initialise(std::chrono::milliseconds limit) = 0;
    // An accurate seek; completes once the picture at `to` is ready. A live
    // stream's seek is kept inside the window the server still offers.
    virtual QCoro::Task<> seek(MediaTime to) = 0;
    // Starts or continues playback; completes once it runs. A live stream
    // paused for so long that its position left the window continues at the
    // window's start.
    virtual QCoro::Task<> play() = 0;
    virtual void pause() = 0;
    // The position as the engine answers it now; none when it cannot say.
    virtual QCoro::Task<std::optional<MediaTime>> currentPosition() = 0;
    // 0..1.
    virtual void setVolume(double volume) = 0;
    // Playback speed; the pitch stays.
    virtual void setSpeed(double speed) = 0;
    // Where the pictures go; several sinks may show the same playback.
    virtual void addVideoSink(QVideoSink *sink) = 0;
    virtual void removeVideoSink(QVideoSink *sink) = 0;
    // The owner lets go: playback stops and every step still waiting ends
    // without a failure. The owner deletes the engine afterwards.
    virtual void abandon()
    {
        m_abandoned = true;
        Q_EMIT changed();
    }
    bool abandoned() const { return m_abandoned; }

Q_SIGNALS:
    void changed();

protected:
    void setValue(VideoValue value)
    {
        m_value = std::move(value);
        Q_EMIT changed();
    }

private:
    VideoValue m_value;
    bool m_abandoned = false;
};

// Makes the engine for one address.
using VideoEngineFactory = std::function<std::unique_ptr<VideoEngine>(const QUrl &address)>;

} // namespace qv
