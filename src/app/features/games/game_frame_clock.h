#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace qv {

class LiveTestClock;
class LiveTestTimer;

// The clock one game round plays on: the time since it started, a tick once
// a frame while it runs, and the one-shot timers of the player and its
// boards. It reads the time from a LiveTestClock (the app's, or one a test
// moves by hand) and wakes through one timer of it. Held, it stands still
// and moves only when stepped, so that a picture of a round shows one
// moment and draws nothing afterwards.
class GameFrameClock : public QObject
{
    Q_OBJECT

public:
    // About one display frame.
    static constexpr std::chrono::milliseconds frameInterval{16};

    // `source` must outlive the clock.
    explicit GameFrameClock(LiveTestClock &source, QObject *parent = nullptr);
    ~GameFrameClock() override;

    // Starts counting from zero and ticking; a second start changes nothing.
    void start();
    // Stops ticking; the time stands where it was. Timers still fire.
    void stop();
    bool running() const { return m_running; }

    // Milliseconds since the start: 0 before it, frozen after a stop.
    qint64 elapsedMs() const;

    // From now on the clock moves only through `advance`: nothing ticks or
    // fires on its own.
    void hold();
    bool held() const { return m_held; }
    // Moves a held clock on by `by`, frame by frame, firing on the way the
    // timers that come due, in order. Does nothing unless held.
    void advance(std::chrono::milliseconds by);
    // Holds the clock and steps it on to `elapsed` after the start (never
    // back): a picture of a round at that moment.
    void holdAt(std::chrono::milliseconds elapsed);

    // A stopped one-shot timer on this clock that calls `fire`.
    std::unique_ptr<LiveTestTimer> makeTimer(std::function<void()> fire);

Q_SIGNALS:
    // Once a frame while running, with the time at that frame.
    void frame(qint64 elapsedMs);

private:
    struct Entry
    {
        bool active = false;
        qint64 due = 0;
        std::function<void()> fire;
    };
    class Timer;

    // The clock's own time: the source's, or where `advance` left it.
    qint64 now() const;
    void startEntry(Entry &entry, qint64 wait);
    // Fires, in order, what is due by `upTo`; held, the time moves to each.
    void fireDue(qint64 upTo);
    std::shared_ptr<Entry> earliest() const;
    // Sets the source's timer for the earliest entry (none while held).
    void rearm();
    void tick();

    LiveTestClock *m_source;
    std::unique_ptr<LiveTestTimer> m_wake;
    std::vector<std::weak_ptr<Entry>> m_entries;
    std::shared_ptr<Entry> m_ticker;
    bool m_running = false;
    bool m_started = false;
    bool m_held = false;
    bool m_firing = false;
    qint64 m_heldNow = 0;
    qint64 m_startedAt = 0;
    qint64 m_stoppedAt = 0;
};

} // namespace qv
