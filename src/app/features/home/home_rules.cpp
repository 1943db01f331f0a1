/*
 * Keeps tab numbers in range and picks the consent, if there is one, that covers the home screen.
 */
#include "features/home/home_rules.h"

#include "session/dismissed_policies.h"

#include <algorithm>

namespace qv::home {

int clampTab(int tab)
{
    return std::clamp(tab, 0, tabCount - 1);
}

std::optional<ConsentGateChoice> consentGate(const QList<MyConsent> &consents, const QSet<QString> &dismissed)
{
    // Two passes, so that a blocking consent further down the list wins over a pending TERMS one
    // before it.
    for (const MyConsent &consent : consents) {
        if (consent.blocks())
            return ConsentGateChoice{consent, false};
    }
    for (const MyConsent &consent : consents) {
        if (consent.kind == QLatin1String("TERMS") && consent.status == QLatin1String("PENDING")
            && !dismissed.contains(DismissedPolicies::keyOf(consent)))
            return ConsentGateChoice{consent, true};
    }
    return std::nullopt;
}

} // namespace qv::home
