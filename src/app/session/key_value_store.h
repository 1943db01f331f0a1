#pragma once

#include <QSet>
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

// A store would not write a key because it could not read it: what it holds
// is unknown, and a value made without it must not replace it.
class StoreUnreadKeyException : public StoreWriteException
{
public:
    using StoreWriteException::StoreWriteException;
};

// A store could not read its storage (as opposed to finding a key missing).
class StoreReadException : public std::runtime_error
{
public:
    explicit StoreReadException(const QString &message) : std::runtime_error(message.toStdString()) { }
};

// The app's persisted settings: text values by text key. Every key the app
// keeps, and who owns it, is listed in session/store_keys.h.
//
// A key whose storage cannot be read counts as missing, and is remembered as
// unread until a later read of it succeeds. Meanwhile `write` refuses it: a
// sign-in list or device id that could not be seen (a keyring still locked,
// a Secret Service busy at log-in) is never overwritten by one made without
// it.
class KeyValueStore
{
public:
    virtual ~KeyValueStore() = default;

    // The value, or none when the key is missing or could not be read (the
    // failure is logged).
    QCoro::Task<std::optional<QString>> read(QString key);
    // Stores `value`; none deletes the key. Throws StoreUnreadKeyException
    // for a key whose last read failed, StoreWriteException when the storage
    // refuses.
    QCoro::Task<> write(QString key, std::optional<QString> value);

protected:
    // One read of the storage: the value, or none when the key is missing.
    // Throws StoreReadException when the storage cannot be read.
    virtual QCoro::Task<std::optional<QString>> readItem(QString key) = 0;
    // One write of the storage. Throws StoreWriteException when it refuses.
    virtual QCoro::Task<> writeItem(QString key, std::optional<QString> value) = 0;

private:
    QSet<QString> m_unread;
};

} // namespace qv
