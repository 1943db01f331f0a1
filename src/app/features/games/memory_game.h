#pragma once

#include "api/game_models.h"
#include "features/games/game_round_layouts.h"

#include <QList>

#include <optional>

namespace qv {

// What one flip of a memory card did.
enum class Flip {
    // It did not count and nothing changed.
    Ignored,
    // The first card of an attempt turned up.
    Opened,
    // The second card turned up and the two are a pair.
    Matched,
    // The second card turned up and the two are no pair: both stay up until
    // hideMismatch().
    Mismatched,
};

// The engine of memory match: cards turn up two at a time; two of one pair
// stay up, two of different pairs show until hideMismatch().
class MemoryGame
{
public:
    MemoryGame(MemoryRound round, qint64 seconds);

    // A tap on the card at `index` of the cards. Ignored when the round is
    // done, the card is up, a mismatch shows or the last recorded flip was
    // less than 120 ms before.
    Flip flip(qint64 index, qint64 t);
    // Turns a showing mismatch face down again.
    void hideMismatch();
    // The card shows its face: it is matched or open.
    bool isUp(qint64 index) const;
    // 100 a pair, 5 a second left at the end, 10 off for each attempt past
    // twice the pairs; never below 0.
    qint64 score() const;

    const MemoryRound &round() const { return m_round; }
    const QList<GameEvent> &events() const { return m_events; }
    // Cards of found pairs, in the order found.
    const QList<qint64> &matched() const { return m_matched; }
    // Cards turned up and not yet matched, in flip order (at most two).
    const QList<qint64> &open() const { return m_open; }
    qint64 moves() const { return m_moves; }
    qint64 found() const { return m_found; }
    std::optional<qint64> doneAt() const { return m_doneAt; }
    bool complete() const { return m_doneAt.has_value(); }

private:
    MemoryRound m_round;
    qint64 m_seconds;
    QList<qint64> m_matched;
    QList<qint64> m_open;
    QList<GameEvent> m_events;
    qint64 m_moves = 0;
    qint64 m_found = 0;
    std::optional<qint64> m_doneAt;
};

} // namespace qv
