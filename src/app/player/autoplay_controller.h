#pragma once

#include "session/key_value_store.h"

#include <QObject>

#include <QCoroTask>

namespace qv {

// autoplayProvider: whether the next lesson starts by itself when one ends.
// On at once; turned off when "lesson.autoplay" holds exactly "off". It
// belongs to the installation, so it outlives a change of coaching.
class AutoplayController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool on READ on NOTIFY changed)

public:
    // `store` must outlive the controller; the stored choice is read at once.
    explicit AutoplayController(KeyValueStore &store, QObject *parent = nullptr);

    bool on() const { return m_on; }
    // Switches at once, then stores "on" or "off"; throws what the store
    // throws.
    QCoro::Task<> set(bool on);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> load();

    KeyValueStore *m_store;
    bool m_on = true;
    // A choice made before the stored one was read wins over it.
    bool m_chosen = false;
};

} // namespace qv
