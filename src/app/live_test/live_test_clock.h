#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>

// Where live tests read the time and get their timers: the machine's clock
// and Qt's timers in the app, a clock moved by hand in tests.
namespace qv {

// A one-shot timer made by a LiveTestClock: calls its action once when its
// wait is over, unless stopped or destroyed first.
class LiveTestTimer
{
public:
    virtual ~LiveTestTimer() = default;
    // (Re)starts the wait from now.
    virtual void start(std::chrono::milliseconds wait) = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
};

class LiveTestClock
{
public:
    virtual ~LiveTestClock() = default;
    // The local clock in milliseconds since the Unix epoch.
    virtual qint64 nowMs() const = 0;
    // A stopped timer that calls `fire` on the UI thread.
    virtual std::unique_ptr<LiveTestTimer> makeTimer(std::function<void()> fire) = 0;
};

// The machine's clock and QTimer.
class SystemLiveTestClock : public LiveTestClock
{
public:
    qint64 nowMs() const override;
    std::unique_ptr<LiveTestTimer> makeTimer(std::function<void()> fire) override;
};

} // namespace qv
