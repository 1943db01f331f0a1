#pragma once

#include "session/key_value_store.h"

#include <QMap>
#include <QObject>

#include <QCoroSignal>

#include <optional>

namespace qvtest {

// A store that holds its reads back until `release`, like a keyring still
// unlocking, and refuses writes when told.
class HeldKeyValueStore : public QObject, public qv::KeyValueStore
{
    Q_OBJECT

public:
    void release()
    {
        held = false;
        Q_EMIT released();
    }

    QMap<QString, QString> values;
    bool held = false;
    bool refuses = false;

Q_SIGNALS:
    void released();

protected:
    QCoro::Task<std::optional<QString>> readItem(QString key) override
    {
        while (held)
            co_await qCoro(this, &HeldKeyValueStore::released);
        const auto found = values.constFind(key);
        co_return found == values.constEnd() ? std::nullopt : std::optional(*found);
    }
    QCoro::Task<> writeItem(QString key, std::optional<QString> value) override
    {
        if (refuses)
            throw qv::StoreWriteException(QStringLiteral("the store is full"));
        values.insert(key, value.value_or(QString()));
        co_return;
    }
};

} // namespace qvtest
