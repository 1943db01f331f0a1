/*
 * Pure rules for the poll card, working on the poll, the pending choice (chosen) and the recorded
 * vote (mine) without keeping state. livePollChanged is the shared test behind both the button's
 * kind and whether it can send.
 */
#include "features/live_room/live_poll_card_rules.h"

#include <algorithm>

namespace qv {

bool livePollShowsResults(const LivePoll &poll)
{
    return !poll.open && poll.showResults && poll.hasResults();
}

int livePollPercent(std::optional<qint64> percent)
{
    // Clamped before narrowing, so a value too large for int becomes 100 and does not wrap.
    return int(std::clamp<qint64>(percent.value_or(0), 0, 100));
}

bool livePollChanged(const QStringList &chosen, const QStringList &mine)
{
    if (chosen.size() != mine.size())
        return true;
    // Order does not count: chosen [b, a] against mine [a, b] is unchanged. With equal sizes one
    // direction is enough, as long as no id repeats.
    return std::any_of(mine.begin(), mine.end(), [&](const QString &id) { return !chosen.contains(id); });
}

QStringList livePollToggle(const QStringList &chosen, const QString &optionId, bool multiple)
{
    if (!multiple)
        return {optionId};
    QStringList next = chosen;
    if (next.contains(optionId))
        next.removeAll(optionId);
    else
        next.append(optionId);
    return next;
}

QStringList livePollVoteIds(const LivePoll &poll, const QStringList &chosen)
{
    // Ids that the poll does not list are dropped.
    QStringList ids;
    for (const LivePollOption &option : poll.options) {
        if (chosen.contains(option.id))
            ids.append(option.id);
    }
    return ids;
}

QStringList livePollChosenAfter(
    const QStringList &chosen, const QStringList &oldMine, const QStringList &newMine)
{
    const QString separator = QStringLiteral(",");
    // Order counts here, unlike in livePollChanged.
    return oldMine.join(separator) == newMine.join(separator) ? chosen : newMine;
}

LivePollAction livePollAction(const QStringList &chosen, const QStringList &mine)
{
    if (mine.isEmpty())
        return LivePollAction::Vote;
    // Clearing the choice after voting gives ChangeVote, while livePollCanVote still refuses the
    // empty choice.
    return livePollChanged(chosen, mine) ? LivePollAction::ChangeVote : LivePollAction::Voted;
}

bool livePollCanVote(const QStringList &chosen, const QStringList &mine, bool voting)
{
    return !chosen.isEmpty() && !voting && livePollChanged(chosen, mine);
}

QString livePollVotes(qint64 voters, Language language)
{
    if (voters == 1)
        return textIn(language, "qv::LivePoll", QT_TRANSLATE_NOOP("qv::LivePoll", "1 vote"));
    return textIn(language, "qv::LivePoll", QT_TRANSLATE_NOOP("qv::LivePoll", "%1 votes")).arg(voters);
}

} // namespace qv
