/*
 * Keeps the flags the page sets and derives everything else from them on read: arrangement, widths
 * and unread count come from the layout rules and are not stored. A setter ignores an unchanged
 * value, stores a new one and emits changed, the signal that nearly all the properties share. The
 * room's own changes come in through roomChanged, which decides whether messages float. Where a
 * step can bring the chat into sight, markSeen runs before the signal, so views that reread unread
 * get the new count.
 */
#include "features/live_room/live_room_layout_state.h"

#include "app.h"
#include "app_services.h"
#include "features/live_room/live_floating_messages.h"
#include "features/live_room/live_room_layout_rules.h"
#include "live_test/live_test_clock.h"
#include "providers.h"

#include <chrono>

namespace qv {

LiveRoomLayoutState::~LiveRoomLayoutState() = default;

LiveRoomLayoutState::Dependencies LiveRoomLayoutState::dependenciesFrom(StudentApp &app)
{
    Dependencies dependencies;
    dependencies.clock = &app.scope().liveTestClock();
    dependencies.floating = &app.services().liveFloatingMessages();
    return dependencies;
}

void LiveRoomLayoutState::use(Dependencies dependencies)
{
    m_deps = dependencies;
    // Without a clock there is no timer, and roomChanged then never shows floating messages, as
    // nothing could hide them again.
    if (m_deps.clock)
        m_floatingTimer = m_deps.clock->makeTimer([this] { hideFloating(); });
}

void LiveRoomLayoutState::setController(LiveRoomController *controller)
{
    if (controller == m_controller)
        return;
    // Drops the old room's signal first; otherwise its changes would still reach roomChanged and
    // be measured against the new room's count.
    QObject::disconnect(m_watch);
    m_controller = controller;
    // Messages the room has already counted are the baseline: with 5 at this point, only a sixth
    // counts as growth and may float.
    m_lastIncoming = controller ? controller->incoming() : 0;
    if (controller)
        m_watch = connect(controller, &LiveRoomController::changed, this, &LiveRoomLayoutState::roomChanged);
    markSeen();
    Q_EMIT controllerChanged();
    Q_EMIT changed();
}

bool LiveRoomLayoutState::unavailable() const
{
    return m_controller && m_controller->state().phase == LiveRoomPhase::Unavailable;
}

int LiveRoomLayoutState::unread() const
{
    return m_controller ? liveUnread(m_controller->incoming(), m_seen) : 0;
}

void LiveRoomLayoutState::setWindowWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    Q_EMIT changed();
}

void LiveRoomLayoutState::setWindowHeight(double height)
{
    if (height == m_height)
        return;
    m_height = height;
    Q_EMIT changed();
}

void LiveRoomLayoutState::setWide(bool wide)
{
    if (wide == m_wide)
        return;
    m_wide = wide;
    Q_EMIT changed();
}

LiveRoomLayoutState::Arrangement LiveRoomLayoutState::arrangement() const
{
    // Maps the rules' enum by name to the one QML knows, so the two need not share an order.
    // Column leaves the switch and doubles as the final return.
    switch (liveArrangement(unavailable(), m_full, m_width, m_height, m_wide)) {
    case LiveArrangement::Plain:
        return Arrangement::Plain;
    case LiveArrangement::Full:
        return Arrangement::Full;
    case LiveArrangement::Row:
        return Arrangement::Row;
    case LiveArrangement::Column:
        break;
    }
    return Arrangement::Column;
}

double LiveRoomLayoutState::sidePanelWidth() const
{
    return liveSidePanelWidth(m_width);
}

double LiveRoomLayoutState::fullChatWidth() const
{
    return liveFullChatWidth(m_width);
}

double LiveRoomLayoutState::floatingWidth() const
{
    return liveFloatingWidth(m_width);
}

void LiveRoomLayoutState::setFull(bool on)
{
    // Only entering is refused. Leaving must still work in an unavailable room, because
    // roomChanged relies on setFull(false) there.
    if (on && unavailable())
        return;
    if (on == m_full)
        return;
    m_full = on;
    m_chatOpen = false;
    m_floatingShown = false;
    if (m_floatingTimer)
        m_floatingTimer->stop();
    // Must follow the flag changes, since markSeen reads them: entering full screen closes the
    // side chat and freezes the mark, while leaving it with the details hidden moves the mark up.
    markSeen();
    Q_EMIT changed();
}

void LiveRoomLayoutState::toggleFull()
{
    setFull(!m_full);
}

void LiveRoomLayoutState::setChatOpen(bool open)
{
    // The side chat exists only in full screen, so opening it elsewhere does nothing; closing is
    // accepted in either mode.
    if (open == m_chatOpen || (open && !m_full))
        return;
    m_chatOpen = open;
    if (open) {
        m_floatingShown = false;
        if (m_floatingTimer)
            m_floatingTimer->stop();
    }
    markSeen();
    Q_EMIT changed();
}

void LiveRoomLayoutState::toggleDetails()
{
    m_detailsShown = !m_detailsShown;
    // Outside full screen the chat and the details share the panel, so hiding the details brings
    // the chat back into sight.
    markSeen();
    Q_EMIT changed();
}

bool LiveRoomLayoutState::key(int key, bool inTextField)
{
    if (unavailable())
        return false;
    switch (liveRoomKeyAction(key, m_full, inTextField)) {
    case LiveRoomKeyAction::LeaveFull:
        setFull(false);
        return true;
    case LiveRoomKeyAction::ToggleFull:
        toggleFull();
        return true;
    case LiveRoomKeyAction::Pass:
        break;
    }
    return false;
}

bool LiveRoomLayoutState::editsText(QObject *item) const
{
    // Matching by class name avoids Qt's private Quick headers and also accepts derived types,
    // such as the text fields and areas of Qt Quick Controls.
    if (!item || !(item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")))
        return false;
    return !item->property("readOnly").toBool();
}

void LiveRoomLayoutState::roomChanged()
{
    const int incoming = m_controller->incoming();
    const bool grew = incoming > m_lastIncoming;
    // Stored on a fall too, since the count drops when a message proves to be the student's own:
    // after 4, 3, 4 the last step is growth again.
    m_lastIncoming = incoming;
    const bool choice = m_deps.floating && m_deps.floating->on();
    if (grew && liveFloatsOnIncoming(m_full, m_chatOpen, choice) && m_floatingTimer) {
        m_floatingShown = true;
        m_floatingTimer->start(std::chrono::milliseconds(liveFloatingMs));
    }
    markSeen();
    if (m_full && unavailable()) {
        // The plain column shows at once (the arrangement puts an
        // unavailable room first); full screen goes once it is drawn.
        QMetaObject::invokeMethod(
            this,
            [self = QPointer<LiveRoomLayoutState>(this)] {
                // Checked again because the call is queued and the room may have recovered
                // meanwhile. If several changes queued it, the later calls find full screen off
                // and return.
                if (self && self->unavailable())
                    self->setFull(false);
            },
            Qt::QueuedConnection);
    }
    Q_EMIT changed();
}

void LiveRoomLayoutState::markSeen()
{
    if (!m_controller || unavailable())
        return;
    // In full screen only the side chat shows messages; otherwise the panel does, unless it shows
    // the details. With m_seen at 3 and 5 incoming, opening the side chat moves the mark to 5.
    const bool chatInSight = m_full ? m_chatOpen : !m_detailsShown;
    if (chatInSight)
        m_seen = m_controller->incoming();
}

void LiveRoomLayoutState::hideFloating()
{
    if (!m_floatingShown)
        return;
    m_floatingShown = false;
    Q_EMIT changed();
}

} // namespace qv
