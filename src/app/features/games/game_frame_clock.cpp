/*
 * Runs a round's frame tick and its one-shot timers as entries with a due time, all woken by the
 * single timer m_wake. startEntry gives an entry its due time and rearm points m_wake at the
 * earliest; on waking, fireDue runs what is due and rearm sets the next. Once held, m_wake stays
 * stopped and advance calls fireDue instead, which moves m_heldNow along. Due times are on the
 * scale of now(), from which elapsedMs subtracts the start.
 */
#include "features/games/game_frame_clock.h"

#include "live_test/live_test_clock.h"

#include <QPointer>

#include <algorithm>

namespace qv {

// The handle owns its entry while the clock's list holds it only weakly, so dropping the handle
// drops the timer. On a handle that outlives the clock, start does nothing.
class GameFrameClock::Timer : public LiveTestTimer
{
public:
    Timer(GameFrameClock &clock, std::shared_ptr<Entry> entry)
        : m_clock(&clock), m_entry(std::move(entry)) { }
    void start(std::chrono::milliseconds wait) override
    {
        if (m_clock)
            m_clock->startEntry(*m_entry, wait.count());
    }
    void stop() override { m_entry->active = false; }
    bool active() const override { return m_entry->active; }

private:
    QPointer<GameFrameClock> m_clock;
    std::shared_ptr<Entry> m_entry;
};

GameFrameClock::GameFrameClock(LiveTestClock &source, QObject *parent)
    : QObject(parent), m_source(&source), m_ticker(std::make_shared<Entry>())
{
    m_wake = m_source->makeTimer([this] {
        fireDue(now());
        rearm();
    });
    m_ticker->fire = [this] { tick(); };
    m_entries.push_back(m_ticker);
}

GameFrameClock::~GameFrameClock() = default;

void GameFrameClock::start()
{
    if (m_started)
        return;
    m_started = true;
    m_running = true;
    m_startedAt = now();
    startEntry(*m_ticker, frameInterval.count());
}

void GameFrameClock::stop()
{
    if (!m_running)
        return;
    // Read while m_running is still true; after that, elapsedMs returns m_stoppedAt itself.
    m_stoppedAt = elapsedMs();
    m_running = false;
    m_ticker->active = false;
}

qint64 GameFrameClock::elapsedMs() const
{
    if (!m_started)
        return 0;
    return m_running ? now() - m_startedAt : m_stoppedAt;
}

void GameFrameClock::hold()
{
    if (m_held)
        return;
    m_heldNow = m_source->nowMs();
    m_held = true;
    rearm();
}

void GameFrameClock::advance(std::chrono::milliseconds by)
{
    if (!m_held || by.count() <= 0)
        return;
    // Held at 1000 with a tick due at 1010, a step of 40 ticks at 1010 and 1026 and leaves the
    // clock at 1040.
    fireDue(m_heldNow + by.count());
}

void GameFrameClock::holdAt(std::chrono::milliseconds elapsed)
{
    hold();
    advance(std::chrono::milliseconds(elapsed.count() - elapsedMs()));
}

std::unique_ptr<LiveTestTimer> GameFrameClock::makeTimer(std::function<void()> fire)
{
    auto entry = std::make_shared<Entry>();
    entry->fire = std::move(fire);
    m_entries.push_back(entry);
    return std::make_unique<Timer>(*this, std::move(entry));
}

qint64 GameFrameClock::now() const
{
    return m_held ? m_heldNow : m_source->nowMs();
}

void GameFrameClock::startEntry(Entry &entry, qint64 wait)
{
    entry.active = true;
    entry.due = now() + std::max<qint64>(0, wait);
    rearm();
}

std::shared_ptr<GameFrameClock::Entry> GameFrameClock::earliest() const
{
    std::shared_ptr<Entry> next;
    for (const std::weak_ptr<Entry> &weak : m_entries) {
        std::shared_ptr<Entry> entry = weak.lock();
        if (entry && entry->active && (!next || entry->due < next->due))
            next = std::move(entry);
    }
    return next;
}

void GameFrameClock::fireDue(qint64 upTo)
{
    // A timer that fires may start another (or this very call's caller may
    // be inside a firing): one loop at a time, which picks those up too.
    if (m_firing)
        return;
    m_firing = true;
    const QPointer<GameFrameClock> self = this;
    for (;;) {
        std::shared_ptr<Entry> next = earliest();
        if (!next || next->due > upTo)
            break;
        // Moving to the due time first lets the callback read its own moment; max keeps an overdue
        // entry from turning the clock back.
        if (m_held)
            m_heldNow = std::max(m_heldNow, next->due);
        // Cleared before the call, so that the callback can start the same timer again.
        next->active = false;
        next->fire();
        if (!self)
            return;
    }
    if (m_held)
        m_heldNow = std::max(m_heldNow, upTo);
    std::erase_if(m_entries, [](const std::weak_ptr<Entry> &weak) { return weak.expired(); });
    m_firing = false;
    rearm();
}

void GameFrameClock::rearm()
{
    if (m_firing)
        return;
    const std::shared_ptr<Entry> next = m_held ? nullptr : earliest();
    if (!next) {
        m_wake->stop();
        return;
    }
    m_wake->start(std::chrono::milliseconds(std::max<qint64>(0, next->due - m_source->nowMs())));
}

void GameFrameClock::tick()
{
    if (!m_running)
        return;
    // The next frame is set first: a frame handler may stop the clock.
    m_ticker->active = true;
    // Counted from now, not from the missed due time: a tick due at 1016 but run at 1050 sets
    // 1066, with no catch-up frames. fireDue rearms afterwards.
    m_ticker->due = now() + frameInterval.count();
    Q_EMIT frame(elapsedMs());
}

} // namespace qv
