#pragma once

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

protected:
    QCoro::Task<std::optional<QString>> readItem(QString key) override
    {
        if (held)
            co_await qCoro(&m_gate, &QTimer::timeout);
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
};

inline QDateTime local(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

} // namespace qvtest
