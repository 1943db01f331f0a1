#pragma once

#include "session/pending_saves.h"

#include <QObject>

namespace qv {

// Whether the app is in front of the student. The app root drives it from the
// main window (shown and not minimised = resumed; minimised or hidden =
// hidden); tests drive it directly.
//
// A hide may be the last thing before the program ends (closing the window
// runs one): what a `hidden` handler starts saving goes to `saves()`, which
// the end of the program waits for.
class AppLifecycle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum class State { Resumed, Hidden };
    Q_ENUM(State)

    explicit AppLifecycle(State initial = State::Resumed, QObject *parent = nullptr);

    State state() const { return m_state; }
    // Fires `resumed` or `hidden` when the state really changes.
    void setState(State state);
    // The saves that hides started and that have not ended yet.
    PendingSaves &saves() { return m_saves; }

Q_SIGNALS:
    void stateChanged();
    void resumed();
    void hidden();

private:
    State m_state;
    PendingSaves m_saves;
};

} // namespace qv
