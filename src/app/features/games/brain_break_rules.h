#pragma once

#include "api/challenge_models.h"
#include "ui/kit_language.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The brain-break hub's rules: which games it lists in which group, when a
// tile opens, the card sets a game offers, the route that plays a game, and
// the hub's texts, made when read.
namespace qv::brainbreak {

// The five scored "mind training" games and the two "mind relax" games, in
// the order the hub lists them.
QList<GameKind> trainingGames();
QList<GameKind> relaxGames();
// Breathing and bubble pop: never scored, and playable offline.
bool isRelax(GameKind game);

// The coaching has closed the games now (a reason is given, whatever the
// reopening time says).
bool isBlocked(const BrainBreak &state);
// A training tile opens while the games are open and plays are left; a
// relax tile while the games are open.
bool tileEnabled(const BrainBreak &state, GameKind game);
// The card sets offered for `game`, in the coaching's order.
QList<GameSetBrief> setsOf(const BrainBreak &state, GameKind game);

// "/brain-break/play?game=<API name>&level=<API name>", then "&set=" and the
// set id as a query value when a set is chosen.
QString playRoute(GameKind game, GameLevel level, const std::optional<QString> &setId);

// The look of a game's tile: a Material icon name and the accent as ARGB.
QString iconOf(GameKind game);
quint32 accentOf(GameKind game);

// "No scored games left today", "1 scored game left today", "3 scored games
// left today".
QString playsLeftLine(qint64 playsLeft, Language language);
// "Games are closed now (class hours)", followed by " · Back at 1:00 PM"
// when the reopening time is known.
QString closedLine(const QString &reason, const std::optional<QDateTime> &until, Language language);
// A scored tile's third line: "No best yet", or "🏅 Best 640".
QString bestLine(const std::optional<qint64> &best, Language language);

} // namespace qv::brainbreak
