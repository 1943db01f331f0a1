#pragma once

#include "api/challenge_models.h"
#include "ui/kit_language.h"

#include <QList>
#include <QString>

#include <optional>

// The challenges list and detail: a prize in one line, a challenge's status
// line, the leaderboard's podium and rows, and the texts the result of a
// play and the rewards share with them.
namespace qv::challenge {

// "🥇", "🥈" or "🥉" for a prize of rank 1, 2 or 3 alone, else the ranks
// ("#4–10").
QString prizeRankPart(const Prize &prize);
// "Prize money", "Trophy", "Badge", "Discount coupon", "1:1 call",
// "Certificate", else "Prize".
QString prizeKindLabel(const QString &kind, Language language);
// A money prize with an amount: the rank part and the amount. Any other: the
// rank part, the icon and the label, then " · " and the value when there is
// one.
QString prizeLine(const Prize &prize, Language language);
// "Win: " and the lines of the first three prizes, joined by ", "; empty
// without prizes.
QString winLine(const QList<Prize> &prizes, Language language);

// A challenge's status line: days left while running, "Starts in N days"
// when scheduled, else "Over".
QString statusLine(const MyChallenge &challenge, Language language);
// "N days left".
QString daysLeftText(qint64 days, Language language);
// "🏆 You won #N!".
QString wonText(qint64 position, Language language);
// "N pts".
QString pointsText(qint64 points, Language language);
// "You" (the student's own name on the board).
QString youText(Language language);
// The name, with " (You)" after it when it is the student's.
QString nameWithYou(const QString &name, bool isMe, Language language);

// A game's weight in the result: whole numbers bare (2), others with two
// decimals less one trailing zero (1.5, 1.25).
QString weightText(double weight);
// A rank against the one before the play: "↑4" up, "↓4" down, empty when
// unchanged or without an earlier rank.
QString rankChange(qint64 rank, std::optional<qint64> previousRank);

// The leaderboard as shown: the podium of the first three rows (as sent),
// the rows from the fourth on, and the student's own row appended when the
// board has one and no row sent is the student's.
struct BoardLayout
{
    QList<LeaderboardRow> podium;
    QList<LeaderboardRow> rows;
    std::optional<LeaderboardRow> appendedMe;
};
BoardLayout boardLayout(const Leaderboard &board);

} // namespace qv::challenge
