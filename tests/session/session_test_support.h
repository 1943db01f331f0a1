#pragma once

#include "print_qstring.h"

#include "session/key_value_store.h"
#include "session/memory_key_value_store.h"
#include "session/sign_in.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <ostream>

// Readable QString values in GoogleTest's failure messages.
namespace qvtest {

// A JSON Web Token whose middle part is `claims`; header and signature are
// placeholders, as the app never checks them.
inline QString jwt(const QJsonObject &claims)
{
    const QByteArray payload = QJsonDocument(claims)
                                   .toJson(QJsonDocument::Compact)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QStringLiteral("eyJhbGciOiJIUzI1NiJ9.") + QString::fromLatin1(payload) + QStringLiteral(".c2ln");
}

inline qv::Moment at(const char *iso)
{
    return *qv::parseIsoMoment(QString::fromLatin1(iso));
}

inline qv::SignIn signIn(const QString &code, const QString &token = QStringLiteral("t"),
    const char *expiresAt = "2099-01-01T00:00:00Z")
{
    qv::SignIn result;
    result.coachingCode = code;
    result.studentId = QStringLiteral("s-") + code;
    result.name = QStringLiteral("Asha");
    result.phone = QStringLiteral("+919800000000");
    result.token = token;
    result.expiresAt = at(expiresAt);
    return result;
}

// A store whose reads or writes fail, for the failure paths.
class FailingStore : public qv::MemoryKeyValueStore
{
public:
    using MemoryKeyValueStore::MemoryKeyValueStore;

    bool failWrites = true;
    // Keys whose reads fail, as with a keyring that is locked or busy.
    QSet<QString> unreadable;

protected:
    QCoro::Task<std::optional<QString>> readItem(QString key) override
    {
        if (unreadable.contains(key))
            throw qv::StoreReadException(QStringLiteral("busy ") + key);
        QCoro::Task<std::optional<QString>> reading = qv::MemoryKeyValueStore::readItem(key);
        co_return co_await std::move(reading);
    }
    QCoro::Task<> writeItem(QString key, std::optional<QString> value) override
    {
        if (failWrites)
            throw qv::StoreWriteException(QStringLiteral("refused ") + key);
        co_await qv::MemoryKeyValueStore::writeItem(key, value);
    }
};

} // namespace qvtest
