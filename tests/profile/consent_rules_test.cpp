/*
 * Feeds consentCardParts a table of consents and compares each result, as a whole, with the parts
 * a card should show. A row supplies status, kind, mandatory and canWithdraw, and the loop copies
 * them into a fresh MyConsent. The rule is called directly, with no backend or window involved.
 */
#include "features/profile/consent_rules.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

struct ConsentPartsCase
{
    const char *name;
    QString status;
    QString kind;
    bool mandatory;
    bool canWithdraw;
    // Filled by position: the state, then flags that the rows show to be the required note, the
    // guardian block, decline, accept and withdraw. Reordering the bool fields of ConsentCardParts
    // would still compile but change what the rows mean.
    ConsentCardParts parts;
};

} // namespace

TEST(ConsentRules, EachStatusShowsItsStateAndOnlyTheAnswersItAllows)
{
    using S = ConsentAnswerState;
    // canWithdraw counts only with an accepted status: the EXPIRED row sets it and still expects
    // no withdraw button. The guardian block goes with a policy that can still be agreed to, so
    // TERMS has it while PENDING and not once ACCEPTED.
    const QList<ConsentPartsCase> cases{
        {"pending policy: both answers and the guardian block", u"PENDING"_s, u"TERMS"_s, true, false,
            {S::Pending, false, true, true, true, false}},
        {"pending question of the coaching: no guardian block", u"PENDING"_s, u"CUSTOM"_s, false, false,
            {S::Pending, false, false, true, true, false}},
        {"declined required consent: the note and I agree alone", u"DECLINED"_s, u"CUSTOM"_s, true, false,
            {S::DidNotAgree, true, false, false, true, false}},
        {"declined optional policy: no note", u"DECLINED"_s, u"PROMOTION"_s, false, false,
            {S::DidNotAgree, false, true, false, true, false}},
        {"withdrawn: I agree again", u"WITHDRAWN"_s, u"PROMOTION"_s, false, false,
            {S::Withdrew, false, true, false, true, false}},
        {"accepted, not withdrawable: nothing to press", u"ACCEPTED"_s, u"TERMS"_s, true, false,
            {S::Agreed, false, false, false, false, false}},
        {"accepted, withdrawable", u"ACCEPTED"_s, u"PROMOTION"_s, false, true,
            {S::Agreed, false, false, false, false, true}},
        {"unknown status: not answered, I agree alone", u"EXPIRED"_s, u"CUSTOM"_s, false, true,
            {S::NotAnswered, false, false, false, true, false}},
        // Statuses are the backend's names, compared exactly.
        {"lower-case status is not known", u"accepted"_s, u"CUSTOM"_s, false, true,
            {S::NotAnswered, false, false, false, true, false}},
    };
    for (const ConsentPartsCase &entry : cases) {
        MyConsent consent;
        consent.id = u"c1"_s;
        consent.status = entry.status;
        consent.kind = entry.kind;
        consent.mandatory = entry.mandatory;
        consent.canWithdraw = entry.canWithdraw;
        EXPECT_EQ(consentCardParts(consent), entry.parts) << entry.name;
    }
}
