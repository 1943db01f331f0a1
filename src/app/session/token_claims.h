#pragma once

#include "session/sign_in.h"

#include <optional>

namespace qv {

// What the token refresh reads from an access token. The signature is not
// checked: the claims only steer when a token is renewed.
struct TokenClaims
{
    // The device the token was issued to ("did").
    std::optional<QString> did;
    // When it was issued ("iat"), whole seconds.
    std::optional<Moment> iat;

    bool operator==(const TokenClaims &) const = default;
};

// The claims of a JSON Web Token, or none when it is not three dot-separated
// parts whose middle one is base64url JSON of an object with a text or null
// "did" and a representable "iat" (an "iat" that is not a number counts as
// missing).
std::optional<TokenClaims> tokenClaims(const QString &token);

// How old a token with a device claim may get before it is renewed.
inline constexpr std::chrono::seconds tokenRenewAge{7 * 24 * 3600};

// Whether a token with these claims should be renewed at `now`: a token
// without a device claim always, one with a device claim when it was issued
// more than seven days ago, an unreadable one or one without "iat" never.
bool tokenWantsRefresh(const std::optional<TokenClaims> &claims, Moment now);

} // namespace qv
