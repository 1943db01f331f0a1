#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace qv {

// A timer made by a `AttemptClock`: calls its action once or every interval
// until stopped or destroyed.
class ClockTimer
{
public:
    virtual ~ClockTimer() = default;
    // (Re)starts the timer from now.
    virtual void start(std::chrono::milliseconds interval, bool repeating) = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
};

// Where a timed test reads the time and gets its timers: the backend's clock
// and Qt's timers in the app, a clock moved by hand in tests.
class AttemptClock
{
public:
    virtual ~AttemptClock() = default;
    // The present moment on the backend's clock.
    virtual QDateTime serverNow() const = 0;
    // A stopped timer that calls `fire` on the UI thread.
    virtual std::unique_ptr<ClockTimer> makeTimer(std::function<void()> fire) = 0;
};

// The app's clock: `GraphqlClient::serverNow` and QTimer.
class BackendClock : public AttemptClock
{
public:
    QDateTime serverNow() const override;
    std::unique_ptr<ClockTimer> makeTimer(std::function<void()> fire) override;

    // The one the app's screens share.
    static BackendClock &shared();
};

} // namespace qv
