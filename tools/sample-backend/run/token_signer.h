#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace qv::sample {

// Access tokens shaped like JSON Web Tokens (header.payload.signature, each
// base64url without padding), signed with HMAC-SHA256. The key lives only in
// memory: tokens of one run mean nothing to the next.
class TokenSigner
{
public:
    // A signer with a fresh 256-bit key from the system's secure random source.
    TokenSigner();
    explicit TokenSigner(QByteArray key);

    QString sign(const QJsonObject &claims) const;
    // The claims of a token this signer made; none for anything else
    // (malformed, another key, altered). Expiry is the caller's to check.
    std::optional<QJsonObject> verify(const QString &token) const;

private:
    QByteArray signature(const QByteArray &signingInput) const;

    QByteArray m_key;
};

} // namespace qv::sample
