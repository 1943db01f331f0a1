/*
 * Keeps a timer while the controller's run is open, so that having a timer is itself the beating
 * state. `follow` compares the two at each `changed` of the controller.
 */
#include "live_test/live_test_beat.h"

#include "live_test/live_test_clock.h"
#include "live_test/live_test_controller.h"

namespace qv {

LiveTestBeat::LiveTestBeat(QObject *parent) : QObject(parent) { }

LiveTestBeat::~LiveTestBeat() = default;

void LiveTestBeat::setController(LiveTestController *controller)
{
    if (m_controller == controller)
        return;
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    // This timer came from the former controller's clock; `follow` makes another from the new
    // one's.
    m_timer.reset();
    m_controller = controller;
    if (m_controller)
        connect(m_controller, &LiveTestController::changed, this, &LiveTestBeat::follow);
    follow();
    Q_EMIT controllerChanged();
}

void LiveTestBeat::follow()
{
    const bool on = m_controller && m_controller->runOpen();
    // `changed` comes with every state change; without this check each would restart the wait.
    if (on == beating())
        return;
    m_timer.reset();
    if (on) {
        // A periodic beat: each report starts the wait for the next.
        m_timer = m_controller->clock().makeTimer([this] {
            m_timer->start(std::chrono::milliseconds(intervalMs));
            if (m_controller)
                m_controller->reportLag();
        });
        m_timer->start(std::chrono::milliseconds(intervalMs));
    }
    Q_EMIT beatingChanged();
}

} // namespace qv
