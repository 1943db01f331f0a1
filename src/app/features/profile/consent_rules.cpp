#include "features/profile/consent_rules.h"

using namespace Qt::StringLiterals;

namespace qv {

ConsentAnswerState consentAnswerStateOf(const QString &status)
{
    if (status == u"PENDING"_s)
        return ConsentAnswerState::Pending;
    if (status == u"ACCEPTED"_s)
        return ConsentAnswerState::Agreed;
    if (status == u"DECLINED"_s)
        return ConsentAnswerState::DidNotAgree;
    if (status == u"WITHDRAWN"_s)
        return ConsentAnswerState::Withdrew;
    return ConsentAnswerState::NotAnswered;
}

ConsentCardParts consentCardParts(const MyConsent &consent)
{
    const ConsentAnswerState state = consentAnswerStateOf(consent.status);
    const bool accepted = state == ConsentAnswerState::Agreed;
    return {.state = state,
        .requiredNote = consent.mandatory && state == ConsentAnswerState::DidNotAgree,
        .guardianBlock = consent.isPolicy() && !accepted,
        .declineButton = state == ConsentAnswerState::Pending,
        .acceptButton = !accepted,
        .withdrawButton = accepted && consent.canWithdraw};
}

} // namespace qv
