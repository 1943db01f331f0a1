#pragma once

#include "features/live_room/live_room_models.h"
#include "ui/kit_language.h"

#include <QString>
#include <QStringList>

#include <optional>

// What a poll's card shows and does with the student's pending choice: the
// views only draw these.
namespace qv {

// What closes an open poll's card: a button to vote or to change the vote,
// or the line that the recorded vote stands.
enum class LivePollAction { Vote, ChangeVote, Voted };

// The card shows bars: closed, with results shown and at least one percent.
bool livePollShowsResults(const LivePoll &poll);
// A bar's percent: none as 0, held within 0..100.
int livePollPercent(std::optional<qint64> percent);
// The pending choice differs from the recorded vote: another size, or an id
// the choice lacks.
bool livePollChanged(const QStringList &chosen, const QStringList &mine);
// A tap on `optionId`: on a poll of many choices it comes or goes, on a poll
// of one it becomes the only choice (tapping it again keeps it).
QStringList livePollToggle(const QStringList &chosen, const QString &optionId, bool multiple);
// The chosen ids in the order of the poll's options.
QStringList livePollVoteIds(const LivePoll &poll, const QStringList &chosen);
// A newer copy of the poll resets the pending choice to its recorded vote
// only when that vote changed; otherwise the choice stays.
QStringList livePollChosenAfter(
    const QStringList &chosen, const QStringList &oldMine, const QStringList &newMine);
// "Vote" without a recorded vote, "Change vote" with one that the choice
// differs from, else the recorded vote stands.
LivePollAction livePollAction(const QStringList &chosen, const QStringList &mine);
// The button sends only a changed, non-empty choice while no vote runs.
bool livePollCanVote(const QStringList &chosen, const QStringList &mine, bool voting);

// "1 vote", "<n> votes".
QString livePollVotes(qint64 voters, Language language);

} // namespace qv
