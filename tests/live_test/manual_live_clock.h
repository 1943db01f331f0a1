/*
 * Lets a test drive timers without waiting: time stands still until `advance` is called. The clock
 * and a timer it hands out share one `Entry`; `start` and `stop` write its state, while `advance`
 * and `nextDue` look through the entries. The clock must outlive its timers, since they keep a
 * reference to it and read `local` when started.
 */
#pragma once

#include "fake_clock.h"
#include "live_test/live_test_clock.h"

#include <QCoreApplication>

#include <chrono>
#include <memory>
#include <vector>

namespace qvtest {

// A live-test clock the test moves by hand, from 10^9 s: timers fire only
// when `advance` passes their moment, in order, each followed by a turn of
// the event loop.
class ManualLiveClock : public qv::LiveTestClock
{
public:
    qint64 local = std::chrono::duration_cast<std::chrono::milliseconds>(fakeClockStart).count();

    qint64 nowMs() const override { return local; }

    std::unique_ptr<qv::LiveTestTimer> makeTimer(std::function<void()> fire) override
    {
        auto entry = std::make_shared<Entry>();
        entry->fire = std::move(fire);
        m_entries.push_back(entry);
        return std::make_unique<Timer>(*this, entry);
    }

    void advance(std::chrono::milliseconds by)
    {
        const qint64 target = local + by.count();
        for (;;) {
            std::shared_ptr<Entry> next;
            for (const std::weak_ptr<Entry> &weak : m_entries) {
                const std::shared_ptr<Entry> entry = weak.lock();
                // The strict `<` lets the entry made first win a tie. The search starts afresh
                // after a firing, so a timer restarted by its callback can fire again in the same
                // call: with a wait of 400 ms, advancing by 1000 fires it at 400 and 800.
                if (entry && entry->active && entry->due <= target && (!next || entry->due < next->due))
                    next = entry;
            }
            if (!next)
                break;
            // An overdue moment fires late without turning the clock back.
            local = std::max(local, next->due);
            // Cleared before the call, so a callback may start its own timer again.
            next->active = false;
            next->fire();
            QCoreApplication::processEvents();
        }
        local = target;
        QCoreApplication::processEvents();
    }

    // The moment the next timer fires, or -1.
    qint64 nextDue() const
    {
        qint64 due = -1;
        for (const std::weak_ptr<Entry> &weak : m_entries) {
            const std::shared_ptr<Entry> entry = weak.lock();
            if (entry && entry->active && (due < 0 || entry->due < due))
                due = entry->due;
        }
        return due;
    }

private:
    struct Entry
    {
        bool active = false;
        qint64 due = 0;
        std::function<void()> fire;
    };

    class Timer : public qv::LiveTestTimer
    {
    public:
        Timer(ManualLiveClock &clock, std::shared_ptr<Entry> entry)
            : m_clock(clock), m_entry(std::move(entry))
        { }
        void start(std::chrono::milliseconds wait) override
        {
            m_entry->active = true;
            m_entry->due = m_clock.local + wait.count();
        }
        void stop() override { m_entry->active = false; }
        bool active() const override { return m_entry->active; }

    private:
        ManualLiveClock &m_clock;
        std::shared_ptr<Entry> m_entry;
    };

    // Weak, so the entry of a destroyed timer is skipped.
    std::vector<std::weak_ptr<Entry>> m_entries;
};

} // namespace qvtest
