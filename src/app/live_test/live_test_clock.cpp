/*
 * Supplies the system time and one-shot timers built on QTimer.
 */
#include "live_test/live_test_clock.h"

#include <QDateTime>
#include <QTimer>

namespace qv {

namespace {

class QtLiveTestTimer : public LiveTestTimer
{
public:
    explicit QtLiveTestTimer(std::function<void()> fire)
    {
        // Fires once for each `start`; whoever wants a beat starts it again from the action.
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        // With m_timer as the context, the connection ends with the timer.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(fire));
    }
    void start(std::chrono::milliseconds wait) override { m_timer.start(wait); }
    void stop() override { m_timer.stop(); }
    bool active() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

qint64 SystemLiveTestClock::nowMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

std::unique_ptr<LiveTestTimer> SystemLiveTestClock::makeTimer(std::function<void()> fire)
{
    return std::make_unique<QtLiveTestTimer>(std::move(fire));
}

} // namespace qv
