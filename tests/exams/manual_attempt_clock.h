#pragma once

#include "api/server_clock.h"
#include "features/exams/attempt_clock.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <memory>
#include <vector>

namespace qvtest {

// A clock the test moves by hand: the machine's time (`local`), the
// backend's clock as a GraphqlClient notes it (`server`, to be given to the
// client), and timers that fire only when `advance` passes their moment.
class ManualAttemptClock : public qv::AttemptClock
{
public:
    explicit ManualAttemptClock(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc()))
        : local(std::move(start)), server([this] { return local; })
    { }

    QDateTime local;
    qv::ServerClock server;

    QDateTime serverNow() const override { return server.now(); }

    std::unique_ptr<qv::ClockTimer> makeTimer(std::function<void()> fire) override
    {
        auto entry = std::make_shared<Entry>();
        entry->fire = std::move(fire);
        m_entries.push_back(entry);
        return std::make_unique<Timer>(*this, entry);
    }

    // Moves the machine's time on by `by`, firing every timer whose moment
    // comes on the way, in order, and letting the event loop run after each.
    void advance(std::chrono::milliseconds by)
    {
        const QDateTime target = local.addMSecs(by.count());
        for (;;) {
            std::shared_ptr<Entry> next;
            for (const std::weak_ptr<Entry> &weak : m_entries) {
                const std::shared_ptr<Entry> entry = weak.lock();
                if (entry && entry->active && entry->due <= target && (!next || entry->due < next->due))
                    next = entry;
            }
            if (!next)
                break;
            local = next->due;
            if (next->repeating)
                next->due = next->due.addMSecs(next->interval.count());
            else
                next->active = false;
            next->fire();
            QCoreApplication::processEvents();
        }
        local = target;
        QCoreApplication::processEvents();
    }

    // `local` plus `skew`, as an HTTP "date" header.
    QByteArray dateHeader(std::chrono::seconds skew = {}) const
    {
        return QLocale::c()
            .toString(local.addSecs(skew.count()).toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
            .toLatin1();
    }

private:
    struct Entry
    {
        bool active = false;
        bool repeating = false;
        std::chrono::milliseconds interval{0};
        QDateTime due;
        std::function<void()> fire;
    };

    class Timer : public qv::ClockTimer
    {
    public:
        Timer(ManualAttemptClock &clock, std::shared_ptr<Entry> entry)
            : m_clock(clock), m_entry(std::move(entry))
        { }
        void start(std::chrono::milliseconds interval, bool repeating) override
        {
            m_entry->active = true;
            m_entry->repeating = repeating;
            m_entry->interval = interval;
            m_entry->due = m_clock.local.addMSecs(interval.count());
        }
        void stop() override { m_entry->active = false; }
        bool active() const override { return m_entry->active; }

    private:
        ManualAttemptClock &m_clock;
        std::shared_ptr<Entry> m_entry;
    };

    std::vector<std::weak_ptr<Entry>> m_entries;
};

} // namespace qvtest
