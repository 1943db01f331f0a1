#pragma once

#include "eventually.h"
#include "print_qstring.h"
#include "session/memory_key_value_store.h"

#include <QDateTime>
#include <QTimer>

#include <QCoroSignal>
#include <QCoroTimer>

#include <chrono>

#include <ostream>

namespace qvtest {

// A store whose reads, while `held`, wait until `release` is called: the time
// a real store takes to answer, under the test's control.
class HeldStore : public qv::MemoryKeyValueStore
{
public:
    using MemoryKeyValueStore::MemoryKeyValueStore;

    bool held = false;
    bool failWrites = false;
    // Writes take a moment, as a real store's do.
    bool slowWrites = false;

    void release()
    {
        held = false;
        m_gate.setSingleShot(true);
        m_gate.start(0);
    }

    // Reads still waiting at the gate: a test that releases the store lets
    // them end before it does.
    int waitingReads() const { return m_waiting; }

protected:
    QCoro::Task<std::optional<QString>> readItem(QString key) override
    {
        if (held) {
            // The gate stays shut (a timeout far away) until `release`
            // brings its timeout forward.
            m_gate.setSingleShot(true);
            if (!m_gate.isActive())
                m_gate.start(std::chrono::hours(24));
            ++m_waiting;
            co_await qCoro(m_gate).waitForTimeout();
            --m_waiting;
        }
        co_return co_await MemoryKeyValueStore::readItem(key);
    }
    QCoro::Task<> writeItem(QString key, std::optional<QString> value) override
    {
        if (failWrites)
            throw qv::StoreWriteException(QStringLiteral("refused"));
        if (slowWrites)
            co_await QCoro::sleepFor(std::chrono::milliseconds(20));
        co_await MemoryKeyValueStore::writeItem(key, value);
    }

private:
    QTimer m_gate;
    int m_waiting = 0;
};

inline QDateTime local(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

} // namespace qvtest
