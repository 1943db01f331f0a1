#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace qv::sample {

// The brain-break games as the server plays them: it deals a round's layout
// and judges the events a player sends back. Games are named by their API
// names (MEMORY_MATCH, SCHULTE, QUICK_MATH, PATTERN_LOGIC, ODD_ONE_OUT,
// BREATHING, BUBBLE_POP), levels EASY, MEDIUM or HARD.

bool isGameKind(const QString &game);
bool isGameLevel(const QString &level);
// Breathing and bubble pop report no events and count for nothing.
bool isScoredGame(const QString &game);

// The layout of one round, dealt from `seed`; `set` is a content set of the
// sample data ({"pairs": [[card, card], …]} for memory match, {"items":
// [{"cards": [cards], "odd", "oddGroup"}]} for odd one out, where a card is
// a word or a face object such as {"image": "/media/games/iron.png"}) or
// empty.
QJsonObject dealRound(const QString &game, const QString &level, quint32 seed, const QJsonObject &set);

// The verdict on a finished round: {score, valid, reason, completed,
// correct, mistakes, moves, seconds}. Events ({t, a, b}) must come in time
// order and within the round's seconds (with a little grace for the
// network), or the play is not valid and scores nothing.
QJsonObject judgeRound(
    const QString &game, const QJsonObject &layout, qint64 seconds, const QJsonArray &events);

} // namespace qv::sample
