#pragma once

#include "session/key_value_store.h"

#include <QMap>

namespace qv {

// A KeyValueStore held in memory, for tests and previews. Never persisted.
class MemoryKeyValueStore : public KeyValueStore
{
public:
    MemoryKeyValueStore() = default;
    explicit MemoryKeyValueStore(QMap<QString, QString> values) : m_values(std::move(values)) { }

    // What the store holds now.
    const QMap<QString, QString> &values() const { return m_values; }
    // How many writes (deletions included) were made.
    int writeCount() const { return m_writeCount; }

protected:
    QCoro::Task<std::optional<QString>> readItem(QString key) override;
    QCoro::Task<> writeItem(QString key, std::optional<QString> value) override;

private:
    QMap<QString, QString> m_values;
    int m_writeCount = 0;
};

} // namespace qv
