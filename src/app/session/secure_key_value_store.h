#pragma once

#include "session/key_value_store.h"

namespace qv {

// The app's KeyValueStore: every item lives in the desktop's Secret Service
// (gnome-keyring, KWallet) through qtkeychain, under one service name. There is
// no plain-file fall-back: where no Secret Service answers, reads give none
// and writes throw.
class SecureKeyValueStore : public KeyValueStore
{
public:
    // The service name the app's items are filed under.
    static QString defaultService();

    explicit SecureKeyValueStore(QString service = defaultService());

protected:
    // Throws StoreReadException ("Secure store: <key> unreadable: <error>")
    // when the item cannot be read.
    QCoro::Task<std::optional<QString>> readItem(QString key) override;
    // Throws StoreWriteException when the item cannot be written or deleted.
    // Deleting a missing item succeeds.
    QCoro::Task<> writeItem(QString key, std::optional<QString> value) override;

private:
    QString m_service;
};

} // namespace qv
