/*
 * Remembers dismissed consents as text keys and emits changed only when a key is new, so repeated
 * dismissals stay silent.
 */
#include "session/dismissed_policies.h"

namespace qv {

QString DismissedPolicies::keyOf(const MyConsent &consent)
{
    return consent.id + QLatin1Char(':') + QString::number(consent.revision);
}

void DismissedPolicies::dismiss(const MyConsent &consent)
{
    const QString key = keyOf(consent);
    if (m_keys.contains(key))
        return;
    m_keys.insert(key);
    Q_EMIT changed();
}

} // namespace qv
