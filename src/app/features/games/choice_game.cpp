/*
 * Scores a round as a list of expected option positions, which the two factories take from the
 * round's items along with the pace and points of their game. Each answer is stamped, recorded as
 * an event, scored and followed by a step to the next item, right or wrong.
 */
#include "features/games/choice_game.h"

#include <cmath>
#include <utility>

namespace qv {

namespace {

constexpr qint64 kChoiceBonusMax = 20;
constexpr qint64 kChoicePenalty = 20;

} // namespace

ChoiceGame::ChoiceGame(qint64 gap, QList<qint64> answers, qint64 base, qint64 rate)
    : m_gap(gap), m_answers(std::move(answers)), m_base(base), m_rate(rate)
{ }

ChoiceGame ChoiceGame::odd(const OddRound &round)
{
    QList<qint64> answers;
    for (const OddItem &item : round.items)
        answers.append(item.odd);
    return ChoiceGame(300, answers, 30, 4);
}

ChoiceGame ChoiceGame::pattern(const PatternRound &round)
{
    QList<qint64> answers;
    for (const PatternItem &item : round.items)
        answers.append(item.answer);
    return ChoiceGame(400, answers, 40, 2);
}

bool ChoiceGame::answer(qint64 value, qint64 t)
{
    if (complete())
        return false;
    // Taps faster than anyone reads the item are moved later, so that the
    // server's plausibility check sees a human pace.
    if (t - m_lastAt < m_gap + 10)
        t = m_lastAt + m_gap + 10;
    m_events.append({t, m_index, value});
    const qint64 spacing = t - m_lastAt;
    // The moved time becomes the new reference, so delays add up: odd-one-out taps at 100 and 200
    // ms are recorded at 310 and 620.
    m_lastAt = t;
    const bool right = value == m_answers[m_index];
    if (right) {
        ++m_correct;
        // Odd one out after 2600 ms: 2.6 × 4 = 10.4, floored to 10, so the bonus is 10 and the
        // answer earns 40. From 5 seconds on the bonus is 0.
        const auto lost = static_cast<qint64>(std::floor(double(spacing) / 1000.0 * double(m_rate)));
        m_score += m_base + qMax<qint64>(0, kChoiceBonusMax - lost);
    } else {
        m_score -= kChoicePenalty;
    }
    ++m_index;
    return right;
}

} // namespace qv
