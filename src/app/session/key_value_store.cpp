/*
 * Guards the subclass's storage calls: a failed read marks its key, and writes to a marked key
 * throw until a later read succeeds.
 */
#include "session/key_value_store.h"

#include "session/session_logging.h"

namespace qv {

QCoro::Task<std::optional<QString>> KeyValueStore::read(QString key)
{
    try {
        QCoro::Task<std::optional<QString>> reading = readItem(key);
        std::optional<QString> value = co_await std::move(reading);
        // A missing key clears the mark too, since readItem returned without throwing.
        m_unread.remove(key);
        co_return value;
    } catch (const StoreReadException &error) {
        qCDebug(lcSession).noquote() << QString::fromUtf8(error.what());
    }
    m_unread.insert(key);
    co_return std::nullopt;
}

QCoro::Task<> KeyValueStore::write(QString key, std::optional<QString> value)
{
    // Deletions are refused as well.
    if (m_unread.contains(key))
        throw StoreUnreadKeyException(key + QStringLiteral(" could not be read; it is not overwritten"));
    QCoro::Task<> writing = writeItem(std::move(key), std::move(value));
    co_await std::move(writing);
}

} // namespace qv
