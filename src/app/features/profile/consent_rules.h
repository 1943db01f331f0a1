#pragma once

#include "api/consent_models.h"

namespace qv {

// What the card says of a consent's answer.
enum class ConsentAnswerState {
    // Not answered yet: no state row.
    Pending,
    Agreed,
    DidNotAgree,
    Withdrew,
    // A status this app does not know.
    NotAnswered,
};

ConsentAnswerState consentAnswerStateOf(const QString &status);

// Which pieces one consent's card shows.
struct ConsentCardParts
{
    ConsentAnswerState state = ConsentAnswerState::Pending;
    // A required consent the student declined: the app stays closed until
    // they agree.
    bool requiredNote = false;
    // The under-18 block, for a policy not yet accepted.
    bool guardianBlock = false;
    bool declineButton = false;
    bool acceptButton = false;
    bool withdrawButton = false;

    friend bool operator==(const ConsentCardParts &, const ConsentCardParts &) = default;
};

// "I don't agree" only while pending; "I agree" until accepted; "Withdraw
// consent" on an accepted consent that allows it.
ConsentCardParts consentCardParts(const MyConsent &consent);

} // namespace qv
