/*
 * Keeps the state of a memory round: open cards wait in m_open and move to m_matched when they
 * pair up. Each accepted flip is recorded as an event, whose time also sets the shortest gap to
 * the next. Finding the last pair sets m_doneAt, which stops further flips and fixes the time
 * bonus.
 */
#include "features/games/memory_game.h"

#include "api/model_reading.h"

#include <algorithm>
#include <utility>

namespace qv {

MemoryGame::MemoryGame(MemoryRound round, qint64 seconds) : m_round(std::move(round)), m_seconds(seconds) { }

Flip MemoryGame::flip(qint64 index, qint64 t)
{
    if (m_doneAt || index < 0 || index >= m_round.cards.size() || isUp(index) || m_open.size() >= 2
        || (!m_events.isEmpty() && t - m_events.constLast().t < 120))
        return Flip::Ignored;
    m_events.append({t, index, std::nullopt});
    m_open.append(index);
    if (m_open.size() == 1)
        return Flip::Opened;
    // Counted before the comparison, so a move is any second card, pair or not.
    ++m_moves;
    if (m_round.cards[m_open[0]].pair != m_round.cards[m_open[1]].pair)
        return Flip::Mismatched;
    m_matched.append(m_open);
    m_open.clear();
    ++m_found;
    if (m_found == m_round.pairs.size())
        m_doneAt = t;
    return Flip::Matched;
}

void MemoryGame::hideMismatch()
{
    if (m_open.size() == 2)
        m_open.clear();
}

bool MemoryGame::isUp(qint64 index) const
{
    return m_matched.contains(index) || m_open.contains(index);
}

qint64 MemoryGame::score() const
{
    const qint64 timeBonus
        = m_doneAt ? roundHalfAway(std::max(0.0, double(m_seconds) - double(*m_doneAt) / 1000.0) * 5) : 0;
    const qint64 extraMoves = std::max<qint64>(0, m_moves - 2 * m_round.pairs.size());
    // With 6 pairs found in 14 moves and 20 seconds left: 600 + 100 - 10 * 2 = 680.
    return std::max<qint64>(0, m_found * 100 + timeBonus - 10 * extraMoves);
}

} // namespace qv
