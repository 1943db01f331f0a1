/*
 * Keeps the values in a map; writing none removes the key and raises the write count even when the
 * key was absent.
 */
#include "session/memory_key_value_store.h"

namespace qv {

QCoro::Task<std::optional<QString>> MemoryKeyValueStore::readItem(QString key)
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        co_return std::nullopt;
    co_return *found;
}

QCoro::Task<> MemoryKeyValueStore::writeItem(QString key, std::optional<QString> value)
{
    ++m_writeCount;
    if (value)
        m_values.insert(key, *value);
    else
        m_values.remove(key);
    co_return;
}

} // namespace qv
