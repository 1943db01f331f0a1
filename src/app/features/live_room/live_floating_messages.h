#pragma once

#include "session/key_value_store.h"

#include <QObject>

#include <QCoroTask>

namespace qv {

// The student's choice to see new chat messages float over the full-screen
// class video. Off at once; on when "live.floatingMessages" holds exactly
// "on", as soon as that has been read. It belongs to the installation, so it
// outlives a change of coaching.
class LiveFloatingMessages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool on READ on NOTIFY changed)

public:
    // `store` must outlive the choice; the stored value is read at once.
    explicit LiveFloatingMessages(KeyValueStore &store, QObject *parent = nullptr);

    bool on() const { return m_on; }
    // Sets the choice at once, then stores "on" or "off". A store that
    // refuses is logged: the choice holds for this run.
    QCoro::Task<> set(bool on);
    // The same, for QML: starts the work and returns at once.
    Q_INVOKABLE void choose(bool on);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> load();

    KeyValueStore *m_store;
    bool m_on = false;
    // A choice made before the stored one was read wins over it.
    bool m_chosen = false;
};

} // namespace qv
