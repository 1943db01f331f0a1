/*
 * Keeps the app's state and tells listeners when it changes.
 */
#include "session/app_lifecycle.h"

namespace qv {

AppLifecycle::AppLifecycle(State initial, QObject *parent) : QObject(parent), m_state(initial) { }

void AppLifecycle::setState(State state)
{
    if (state == m_state)
        return;
    const bool wasShown = shown();
    // Stored before the signals go out, so handlers already read the new state.
    m_state = state;
    Q_EMIT stateChanged();
    if (shown() && !wasShown)
        Q_EMIT resumed();
    else if (!shown() && wasShown)
        Q_EMIT hidden();
}

} // namespace qv
