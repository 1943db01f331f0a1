/*
 * Turns each invitation into one card, in the same order, with the facts line worded in the given
 * language; no invitations give no cards.
 */
#include "live_test/live_now_card.h"

#include "live_test/live_test_texts.h"

namespace qv {

QList<LiveNowCard> liveNowCards(const QList<LiveTestInvite> &invites, Language language)
{
    QList<LiveNowCard> cards;
    for (const LiveTestInvite &invite : invites) {
        cards.append({
            .sessionId = invite.sessionId,
            .title = invite.title,
            .facts = liveTestFacts(int(invite.questionCount), int(invite.secondsPerQuestion), language),
        });
    }
    return cards;
}

} // namespace qv
