/*
 * Reads a token's device and issue time and decides from them whether the token is due for
 * renewal. tokenClaims gives up with no result at the first step that fails, and tokenWantsRefresh
 * takes that missing result as a reason to leave the token alone.
 */
#include "session/token_claims.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <cmath>

namespace qv {

namespace {

// Moments as far as a millisecond clock reaches, about 273,000 years either
// side of 1970.
constexpr double kLargestSeconds = 8.64e12;

} // namespace

std::optional<TokenClaims> tokenClaims(const QString &token)
{
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;

    // Base64url text in a token comes without padding, so it is filled up to a multiple of four: 6
    // characters get "==".
    QByteArray payload = parts[1].toLatin1();
    while (payload.size() % 4 != 0)
        payload += '=';
    const auto decoded = QByteArray::fromBase64Encoding(
        payload, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(*decoded);
    if (utf8.hasError())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject claims = document.object();

    TokenClaims result;
    const QJsonValue iat = claims.value(QLatin1String("iat"));
    if (iat.isDouble()) {
        const double seconds = std::trunc(iat.toDouble());
        // Tested before the cast, since a double beyond qint64 has no defined conversion. The
        // limit also leaves room for microseconds: 8.64e12 seconds are 8.64e18, below the 9.22e18
        // a qint64 holds.
        if (!std::isfinite(seconds) || std::abs(seconds) > kLargestSeconds)
            return std::nullopt;
        result.iat = Moment(std::chrono::seconds(static_cast<qint64>(seconds)));
    }
    const QJsonValue did = claims.value(QLatin1String("did"));
    if (did.isString())
        result.did = did.toString();
    else if (!did.isUndefined() && !did.isNull())
        return std::nullopt;
    return result;
}

bool tokenWantsRefresh(const std::optional<TokenClaims> &claims, Moment now)
{
    if (!claims)
        return false;
    // Asked before "iat", so a token with neither claim is renewed.
    if (!claims->did)
        return true;
    if (!claims->iat)
        return false;
    return now - *claims->iat > tokenRenewAge;
}

} // namespace qv
