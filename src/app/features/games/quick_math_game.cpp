#include "features/games/quick_math_game.h"

#include <algorithm>
#include <utility>

namespace qv {

QuickMathGame::QuickMathGame(MathRound round) : m_round(std::move(round)) { }

MathProblem QuickMathGame::current() const
{
    if (m_round.problems.isEmpty())
        return {};
    return m_round.problems[std::min<qint64>(m_index, m_round.problems.size() - 1)];
}

std::optional<bool> QuickMathGame::type(int digit, qint64 t)
{
    if (complete() || digit < 0 || digit > 9)
        return std::nullopt;
    m_typed.append(QChar(u'0' + digit));
    if (m_typed.size() < QString::number(current().answer).size())
        return std::nullopt;
    // Leading zeros read as written ("07" is 7). Digits past what a whole
    // number holds cannot be the server's answer: they read as 0 and miss.
    return submit(m_typed.toLongLong(), t);
}

bool QuickMathGame::typeMinus()
{
    if (complete() || !m_typed.isEmpty())
        return false;
    m_typed = QStringLiteral("-");
    return true;
}

void QuickMathGame::backspace()
{
    m_typed.chop(1);
}

bool QuickMathGame::submit(qint64 number, qint64 t)
{
    const MathProblem problem = current();
    QString digits = QString::number(problem.answer);
    digits.remove(u'-');
    // Longer answers take longer to type: the recorded time keeps a pace a
    // student's fingers can reach.
    const qint64 spacing = (digits.size() - 1) * 80 + 200;
    const qint64 previous = m_events.isEmpty() ? 0 : m_events.constLast().t;
    const qint64 recorded = t - previous < spacing + 10 ? previous + spacing + 10 : t;
    m_events.append({recorded, m_index, number});
    const bool right = number == problem.answer;
    if (right) {
        m_score += 10 + 2 * std::min<qint64>(m_streak, 5);
        ++m_streak;
        ++m_correct;
    } else {
        m_streak = 0;
    }
    ++m_index;
    m_typed.clear();
    return right;
}

} // namespace qv
