#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <chrono>

namespace qvtest {

// A page left alone for `kAloneFor`, once it has settled, draws at most
// `kIdleFrames` frames: nothing until something changes, apart from the
// aurora's stepped lights (under three a second) and a countdown's new text
// (one a second). The screen walk checks it of every page it visits.
inline constexpr int kIdleFrames = 12;
inline constexpr std::chrono::milliseconds kAloneFor{3000};

// Counts the frames a Qt Quick window draws: every frame redraws and
// presents the whole window, which a software renderer does on the
// processor, so a window left alone should draw none. A threaded render
// loop presents on its own thread; the count is safe to read on the window's.
class FrameCounter
{
public:
    explicit FrameCounter(QQuickWindow &window)
    {
        m_connection = QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [this] { ++m_frames; }, Qt::DirectConnection);
    }
    ~FrameCounter() { QObject::disconnect(m_connection); }
    FrameCounter(const FrameCounter &) = delete;
    FrameCounter &operator=(const FrameCounter &) = delete;

    int frames() const { return m_frames; }

    // Runs the event loop until the window draws at most `budget` frames
    // within one `span` (its one-off motion is over: entrances, a count-up,
    // a decoration that plays a few times and rests), or until `limit` has
    // passed. False when it had not calmed by then.
    bool waitUntilCalm(int budget, std::chrono::milliseconds span, std::chrono::milliseconds limit) const
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const int before = m_frames;
            QTest::qWait(int(span.count()));
            if (m_frames - before <= budget)
                return true;
            if (clock.elapsed() >= limit.count())
                return false;
        }
    }

    // The frames the window draws while it is left alone for `span`; stops
    // looking once there are more than `limit`, so a window that keeps
    // drawing is told at once. A slow machine draws fewer frames, never
    // more.
    int framesWhileAlone(std::chrono::milliseconds span, int limit) const
    {
        const int before = m_frames;
        (void)QTest::qWaitFor([&] { return m_frames - before > limit; }, int(span.count()));
        return m_frames - before;
    }

private:
    std::atomic<int> m_frames = 0;
    QMetaObject::Connection m_connection;
};

} // namespace qvtest
