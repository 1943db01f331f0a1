#pragma once

#include "session/pending_saves.h"

#include <QObject>

namespace qv {

// Whether the app is in front of the student. The app root drives it from the
// main window: shown, not minimised and holding the focus = resumed; shown
// while another window has the focus = inactive; minimised or hidden =
// hidden. Tests drive it directly.
//
// Most users care only whether the app is seen (`shown`, `resumed`,
// `hidden`); a screen that must notice the student switching to another
// window (a challenge in play) follows `stateChanged` too.
//
// A hide may be the last thing before the program ends (closing the window
// runs one): what a `hidden` handler starts saving goes to `saves()`, which
// the end of the program waits for.
class AppLifecycle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum class State { Resumed, Inactive, Hidden };
    Q_ENUM(State)

    explicit AppLifecycle(State initial = State::Resumed, QObject *parent = nullptr);

    State state() const { return m_state; }
    // Seen by the student: resumed or inactive.
    bool shown() const { return m_state != State::Hidden; }
    // Fires `stateChanged` when the state really changes, and `resumed` or
    // `hidden` when it goes from hidden to shown or back.
    void setState(State state);
    // The saves that hides started and that have not ended yet.
    PendingSaves &saves() { return m_saves; }

Q_SIGNALS:
    void stateChanged();
    // Shown again after being hidden (resumed or inactive); a change of
    // focus alone does not fire it.
    void resumed();
    void hidden();

private:
    State m_state;
    PendingSaves m_saves;
};

} // namespace qv
