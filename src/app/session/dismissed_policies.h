#pragma once

#include "api/consent_models.h"

#include <QObject>
#include <QSet>

namespace qv {

// dismissedPoliciesProvider: the policies the student put off ("Not now")
// during this run, each as its consent id, ":" and revision, so that a new
// revision asks again. Empty at start and never stored.
class DismissedPolicies : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A consent's key in the set: its id, ":" and its revision.
    static QString keyOf(const MyConsent &consent);

    const QSet<QString> &keys() const { return m_keys; }
    void dismiss(const MyConsent &consent);

Q_SIGNALS:
    void changed();

private:
    QSet<QString> m_keys;
};

} // namespace qv
