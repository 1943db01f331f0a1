/*
 * Supplies the backend's time and QTimer-based timers behind the interfaces that timed tests use.
 */
#include "features/exams/attempt_clock.h"

#include "api/graphql_client.h"

#include <QTimer>

namespace qv {

namespace {

class QtClockTimer : public ClockTimer
{
public:
    explicit QtClockTimer(std::function<void()> fire)
    {
        // The timer is its own context object, so the connection ends with it and `fire` is not
        // called after this object is destroyed.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(fire));
    }
    void start(std::chrono::milliseconds interval, bool repeating) override
    {
        m_timer.setSingleShot(!repeating);
        // Starting a running QTimer begins its interval anew.
        m_timer.start(interval);
    }
    void stop() override { m_timer.stop(); }
    bool active() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

QDateTime BackendClock::serverNow() const
{
    return GraphqlClient::serverNow();
}

std::unique_ptr<ClockTimer> BackendClock::makeTimer(std::function<void()> fire)
{
    return std::make_unique<QtClockTimer>(std::move(fire));
}

BackendClock &BackendClock::shared()
{
    // Built on first use and kept until the program ends.
    static BackendClock clock;
    return clock;
}

} // namespace qv
