#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>
#include <stdexcept>

namespace qv {

// A store refused to keep or delete a value.
class StoreWriteException : public std::runtime_error
{
public:
    explicit StoreWriteException(const QString &message) : std::runtime_error(message.toStdString()) { }
};

// The app's persisted settings: text values by text key. Every key the app
// keeps, and who owns it, is listed in session/store_keys.h.
class KeyValueStore
{
public:
    virtual ~KeyValueStore() = default;

    // The value, or none when the key is missing. An implementation that
    // cannot read its storage reports the key as missing.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // Stores `value`; none deletes the key. Throws when the storage refuses.
    virtual QCoro::Task<> write(QString key, std::optional<QString> value) = 0;
};

} // namespace qv
