/*
 * Judges taps against the next number wanted and turns the record into a score. The taps recorded,
 * the mistakes and the finishing time all come from `tap`, and `score` only reads them, so it can
 * be asked at any moment.
 */
#include "features/games/schulte_game.h"

#include "api/model_reading.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

double schulteParSeconds(GameLevel level)
{
    switch (level) {
    case GameLevel::Medium:
        return 15;
    case GameLevel::Hard:
        return 25;
    case GameLevel::Easy:
        break;
    }
    return 8;
}

} // namespace

SchulteGame::SchulteGame(SchulteRound round, GameLevel level) : m_round(std::move(round)), m_level(level) { }

bool SchulteGame::tap(qint64 index, qint64 t)
{
    const qint64 cells = m_round.cells.size();
    if (m_doneAt || index < 0 || index >= cells)
        return false;
    // Finding 5 at 1000 makes 6 the number wanted, so a repeat at 1080 on the same cell matches 6
    // - 1 and is true. Ignored taps are not recorded, so they do not prolong the 120 ms.
    if (!m_events.isEmpty() && t - m_events.constLast().t < 120)
        return m_round.cells[index] == m_next - 1;
    m_events.append({t, index, std::nullopt});
    if (m_round.cells[index] == m_next) {
        ++m_next;
        if (m_next > cells)
            m_doneAt = t;
        return true;
    }
    ++m_mistakes;
    return false;
}

qint64 SchulteGame::score() const
{
    const qint64 cells = m_round.cells.size();
    qint64 value = 0;
    if (m_doneAt) {
        // The floor of 0.1 s keeps the division below from meeting zero.
        const double taken = std::max(0.1, double(*m_doneAt) / 1000.0);
        // Medium in 20 s gives 2000 × 15 / 20 = 1500; two mistakes leave 1450.
        value = roundHalfAway(2000.0 * std::min(1.0, schulteParSeconds(m_level) / taken));
    } else if (cells > 0) {
        value = roundHalfAway(double(m_next - 1) * 400.0 / double(cells));
    }
    return std::max<qint64>(0, value - 25 * m_mistakes);
}

} // namespace qv
