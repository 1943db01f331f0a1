#pragma once

#include "api/game_models.h"
#include "features/games/game_round_layouts.h"

#include <QList>

#include <optional>

namespace qv {

// The engine of the Schulte table: the numbers are tapped from 1 upward; a
// tap on another number is a mistake. A second tap within 120 ms of the
// last recorded one is a double tap and counts for nothing.
class SchulteGame
{
public:
    SchulteGame(SchulteRound round, GameLevel level);

    // A tap on the cell at `index` of the cells; true when it holds the
    // number wanted. A double tap is true on the cell just found, false on
    // any other, and records nothing.
    bool tap(qint64 index, qint64 t);
    // Before the end, up to 400 for the numbers found; at the end 2000
    // within the level's par time (8, 15 or 25 s), less as it takes longer;
    // 25 off for each mistake, never below 0.
    qint64 score() const;

    const SchulteRound &round() const { return m_round; }
    const QList<GameEvent> &events() const { return m_events; }
    // The number to find next.
    qint64 next() const { return m_next; }
    qint64 mistakes() const { return m_mistakes; }
    std::optional<qint64> doneAt() const { return m_doneAt; }
    bool complete() const { return m_doneAt.has_value(); }

private:
    SchulteRound m_round;
    GameLevel m_level;
    QList<GameEvent> m_events;
    qint64 m_next = 1;
    qint64 m_mistakes = 0;
    std::optional<qint64> m_doneAt;
};

} // namespace qv
