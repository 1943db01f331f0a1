#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>

#include <algorithm>

namespace qvtest {

// Drives every Qt Quick animation by a clock the test advances.
class ManualAnimationDriver : public QAnimationDriver
{
public:
    void advanceBy(qint64 ms)
    {
        m_elapsed += ms;
        advance();
    }
    qint64 elapsed() const override { return m_elapsed; }
    // Qt's animation timer counts the driver's time from each start, as its
    // own driver does; a clock that kept counting across an idle spell would
    // make the next animation jump to its end.
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }
    // Lets animations that were just started register, then moves the clock
    // on frame by frame.
    void play(qint64 ms)
    {
        for (qint64 played = 0; played < ms; played += 16) {
            QCoreApplication::processEvents();
            advanceBy(std::min<qint64>(16, ms - played));
        }
        QCoreApplication::processEvents();
    }

private:
    qint64 m_elapsed = 0;
};

} // namespace qvtest
