#pragma once

#include "api/consent_models.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace qv::home {

// The home screen's tabs: 0 Today, 1 Courses, 2 Tests, 3 Learn, 4 Me.
constexpr int tabCount = 5;

// A tab number from outside (route, request) within 0..4: below gives 0,
// above gives 4.
int clampTab(int tab);

// The consent that holds the home screen, and whether it may be put off.
struct ConsentGateChoice
{
    MyConsent consent;
    bool canPutOff = false;
};

// The first consent that blocks (mandatory, not accepted), which cannot be
// put off; else the first pending "TERMS" consent not put off in this run
// (`dismissed` holds DismissedPolicies keys), which can; else none.
std::optional<ConsentGateChoice> consentGate(
    const QList<MyConsent> &consents, const QSet<QString> &dismissed);

} // namespace qv::home
