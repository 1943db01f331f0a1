/*
 * Signs claims into a compact token and checks such tokens again. sign() and verify() meet in
 * signature(), which works on the encoded "header.payload" text and not on the JSON, so a check
 * never depends on serializing the claims the same way twice. verify() narrows step by step, from
 * three parts through base64 and signature to algorithm and claims, and answers each failure with
 * the same empty result, so a caller cannot tell which step refused.
 */
#include "run/token_signer.h"

#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace qv::sample {

namespace {

constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray encodePart(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toBase64(kBase64Url);
}

// Compares in time that depends only on the length, so a forged signature
// cannot be found byte by byte.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // OR keeps every mismatch: 0x41 against 0x43 leaves 0x02, and equal bytes after it cannot
    // clear that bit.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

TokenSigner::TokenSigner()
{
    m_key.resize(32);
    // The fill counts in 32-bit words, 32 / 4 = 8 of them, so the key must already have its size,
    // and that size must stay a multiple of 4 or the last bytes would not be random.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(m_key.data()), m_key.size() / 4);
}

// Signers built from equal keys accept each other's tokens, which two default-built signers do
// not.
TokenSigner::TokenSigner(QByteArray key) : m_key(std::move(key)) { }

QString TokenSigner::sign(const QJsonObject &claims) const
{
    const QJsonObject header{
        {QStringLiteral("alg"), QStringLiteral("HS256")}, {QStringLiteral("typ"), QStringLiteral("JWT")}};
    const QByteArray signingInput = encodePart(header) + '.' + encodePart(claims);
    return QString::fromLatin1(signingInput + '.' + signature(signingInput).toBase64(kBase64Url));
}

std::optional<QJsonObject> TokenSigner::verify(const QString &token) const
{
    const QByteArray bytes = token.toLatin1();
    const QList<QByteArray> parts = bytes.split('.');
    // split() keeps empty parts, so "a.b." still counts as three; its empty signature then fails
    // on length against the 32 bytes of SHA-256.
    if (parts.size() != 3)
        return std::nullopt;
    // Without the abort flag Qt skips characters outside the alphabet, and many different texts
    // would decode to the same token.
    const auto header
        = QByteArray::fromBase64Encoding(parts[0], kBase64Url | QByteArray::AbortOnBase64DecodingErrors);
    const auto payload
        = QByteArray::fromBase64Encoding(parts[1], kBase64Url | QByteArray::AbortOnBase64DecodingErrors);
    const auto given
        = QByteArray::fromBase64Encoding(parts[2], kBase64Url | QByteArray::AbortOnBase64DecodingErrors);
    if (!header || !payload || !given)
        return std::nullopt;
    // The signature is checked before any JSON is parsed, so the header and claims read below come
    // from text signed with this key.
    if (!sameBytes(*given, signature(parts[0] + '.' + parts[1])))
        return std::nullopt;
    const QJsonObject headerObject = QJsonDocument::fromJson(*header).object();
    if (headerObject.value(QStringLiteral("alg")).toString() != QLatin1String("HS256"))
        return std::nullopt;
    const QJsonDocument claims = QJsonDocument::fromJson(*payload);
    if (!claims.isObject())
        return std::nullopt;
    return claims.object();
}

QByteArray TokenSigner::signature(const QByteArray &signingInput) const
{
    return QMessageAuthenticationCode::hash(signingInput, m_key, QCryptographicHash::Sha256);
}

} // namespace qv::sample
