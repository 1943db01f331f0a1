#pragma once

#include "api/challenge_models.h"
#include "config.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <exception>
#include <optional>

// The brain-break play screen's rules: which pictures of a round are fetched
// before it shows, where a picture path leads, and the unscored round played
// on the device when the backend cannot be reached.
namespace qv::brainbreak {

// The values of every "image" member anywhere in the round's layout, as the
// decoded JSON holds them (so "\/" is already "/"), non-empty, each once, in
// order of first appearance. A layout that is not JSON has none.
QStringList picturePaths(const QString &layoutText);

// Where a round's picture is fetched from: a path beginning with "/" on the
// backend, any other text as an address of its own. Only http and https
// addresses with a host are taken; none for anything else.
std::optional<QUrl> pictureAddress(const AppConfig &config, const QString &path);

// The pictures to fetch for a round: its picture paths that lead somewhere,
// each address once.
QList<QUrl> pictureAddresses(const AppConfig &config, const QString &layoutText);

// The round played on the device when none could be started: no play id (so
// nothing is ever sent), unscored, 64 s of breathing or 90 s of bubble pop.
GameRound localRound(GameKind game, GameLevel level, qint64 seed);

// Whether a failed start of `game` plays the local round instead of showing
// the failure: only a relax game, only when the backend could not be reached
// or answered something unreadable (not when it refused), never inside a
// blackout of the last known state, and never when that state has the games
// off. `known` is none before the first successful load.
bool playsLocalRound(GameKind game, const std::optional<BrainBreak> &known, const std::exception_ptr &failure,
    const QDateTime &now);

} // namespace qv::brainbreak
