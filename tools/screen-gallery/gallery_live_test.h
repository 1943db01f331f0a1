#pragma once

#include "screen_walk.h"

#include "live_test/live_test_clock.h"

#include <QList>

// The walk's live test: a clock whose timers can be held (so that a picture
// can catch the drum roll, which otherwise gives way to the badge within
// seconds), and the shots of one test played through the sample backend's
// teacher control.
class HeldLiveTestClock : public qv::LiveTestClock
{
public:
    qint64 nowMs() const override;
    std::unique_ptr<qv::LiveTestTimer> makeTimer(std::function<void()> fire) override;

    // Timers that come due while held fire at the release, in order.
    void hold();
    void release();

private:
    friend class HeldLiveTestTimer;

    qv::SystemLiveTestClock m_system;
    bool m_held = false;
    std::vector<std::weak_ptr<std::function<void()>>> m_due;
};

// The one clock of the walk's apps.
HeldLiveTestClock &galleryLiveTestClock();

// The tests tab's banner, the invitation, the panel over the class (desk and
// dock) and as a page over another route, a wrong and a right reveal, a
// numeric question, the drum roll, the badge and a cancelled test.
QList<ScreenShot> liveTestShots();
