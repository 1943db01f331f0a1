#pragma once

#include "session/key_value_store.h"
#include "session/sign_in.h"

#include <functional>

namespace qv {

// Loads and saves the sign-ins in a KeyValueStore ("qv.student.signIns" and
// "qv.student.active").
class SessionStore
{
public:
    using Clock = std::function<QDateTime()>;

    // `store` must outlive this object. `clock` gives the present moment.
    explicit SessionStore(KeyValueStore &store, Clock clock = &QDateTime::currentDateTimeUtc);

    KeyValueStore &keyValueStore() const { return *m_store; }

    // The stored sign-ins that are still live, in stored order, and the
    // stored active code as it is. Never fails: unreadable data gives an
    // empty list, and a broken element is skipped (and logged) without
    // costing the others. Writes nothing.
    QCoro::Task<Sessions> load() const;
    // Writes the whole list and the active sign-in's code (deleted when there
    // is none). Throws what the store throws.
    QCoro::Task<> save(Sessions sessions) const;

    // The stored text of a list of sign-ins.
    static QByteArray encode(const QList<SignIn> &signIns);

private:
    KeyValueStore *m_store;
    Clock m_clock;
};

} // namespace qv
