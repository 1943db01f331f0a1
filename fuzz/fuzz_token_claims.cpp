// Hostile access tokens through the claims the token refresh reads: the
// input as a whole token, and as the middle part of one (base64url), so that
// the fuzzer reaches the JSON of the claims.
#include "session/token_claims.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace qv;

namespace {

void readClaims(const QString &token)
{
    using namespace std::chrono;
    const std::optional<TokenClaims> claims = tokenClaims(token);
    // Now, and the day the renewal age ends for a token issued then.
    const Moment now(sys_days(2025y / 3 / 1) + 10h);
    (void)tokenWantsRefresh(claims, now);
    if (claims && claims->iat)
        (void)tokenWantsRefresh(claims, *claims->iat + tokenRenewAge);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    readClaims(QString::fromUtf8(input));
    const QByteArray payload = input.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    readClaims(
        QStringLiteral("eyJhbGciOiJIUzI1NiJ9.") + QString::fromLatin1(payload) + QStringLiteral(".c2ln"));
    return 0;
}
