#pragma once

#include "api/game_models.h"
#include "features/games/game_round_layouts.h"

#include <QList>

namespace qv {

// The engine of odd one out and pattern logic: one answer per item, each
// recorded no sooner than a minimum spacing after the one before, right
// answers worth a base plus a speed bonus, wrong ones a penalty. Times are
// the player's clock in milliseconds; the engine reads no clock itself.
class ChoiceGame
{
public:
    // Answers spaced at least 310 ms, 30 points and a bonus that falls by 4 a
    // second.
    static ChoiceGame odd(const OddRound &round);
    // Answers spaced at least 410 ms, 40 points and a bonus that falls by 2 a
    // second.
    static ChoiceGame pattern(const PatternRound &round);

    // Records and scores one answer to the current item (`value`: the
    // picked option's position); true when right. After the last item it
    // records nothing and is false.
    bool answer(qint64 value, qint64 t);

    const QList<GameEvent> &events() const { return m_events; }
    qint64 index() const { return m_index; }
    qint64 correct() const { return m_correct; }
    // The running score; below 0 after wrong answers.
    qint64 score() const { return m_score; }
    // The score as the player shows it: never below 0.
    qint64 shownScore() const { return qMax<qint64>(0, m_score); }
    bool complete() const { return m_index >= m_answers.size(); }

private:
    ChoiceGame(qint64 gap, QList<qint64> answers, qint64 base, qint64 rate);

    qint64 m_gap;
    QList<qint64> m_answers;
    qint64 m_base;
    qint64 m_rate;
    QList<GameEvent> m_events;
    qint64 m_index = 0;
    qint64 m_correct = 0;
    qint64 m_score = 0;
    qint64 m_lastAt = 0;
};

} // namespace qv
