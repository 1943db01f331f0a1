#pragma once

#include "session/key_value_store.h"

#include <QObject>

#include <QCoroTask>

#include <functional>

namespace qv {

// liveTestMutedProvider: the switch that silences the live test's sounds.
// Off at once; on when "liveTest.muted" holds exactly "on", as soon as that
// has been read. It belongs to the installation, so it outlives a change of
// coaching.
class LiveTestMuted : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool muted READ muted NOTIFY changed)

public:
    // `store` must outlive the switch; the stored choice is read at once.
    // `silence` stops a sound that is playing when the switch turns on.
    LiveTestMuted(KeyValueStore &store, std::function<void()> silence, QObject *parent = nullptr);

    bool muted() const { return m_muted; }
    // Flips the switch at once (silencing what plays when it turns on), then
    // stores "on" or "off". A store that refuses is logged: the switch
    // holds for this run.
    QCoro::Task<> toggle();
    // The same, for QML: starts the work and returns at once.
    Q_INVOKABLE void flip();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> load();

    KeyValueStore *m_store;
    std::function<void()> m_silence;
    bool m_muted = false;
    // A choice made before the stored one was read wins over it.
    bool m_chosen = false;
};

} // namespace qv
