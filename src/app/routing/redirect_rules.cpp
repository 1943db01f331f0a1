/*
 * Decides from the path, the sign-in state and the stored codes alone whether a navigation must go
 * elsewhere; it changes nothing itself.
 */
#include "routing/redirect_rules.h"

#include "session/coaching_code.h"

namespace qv {

Redirect redirectFor(const QString &location, bool signedIn, const QStringList &storedCodes)
{
    const QString home = QStringLiteral("/");
    const QString welcome = QStringLiteral("/welcome");
    // The store stands ready but is never shown.
    if (location.startsWith(QLatin1String("/store")))
        return {signedIn ? home : welcome, std::nullopt};

    const bool learnLink = location.startsWith(QLatin1String("/learn/"));
    if (signedIn) {
        if (location == welcome)
            return {home, std::nullopt};
        // A link to a coaching that is not stored keeps its location, so its sign-in screen can
        // open.
        if (learnLink) {
            const QString code = coachingCodeFrom(location);
            if (storedCodes.contains(code))
                return {home, code};
        }
        return {};
    }
    // "/welcome" must stay put here, or the redirect below would repeat without end.
    if (location == welcome || learnLink)
        return {};
    return {welcome, std::nullopt};
}

} // namespace qv
