#pragma once

#include "api/game_models.h"
#include "features/games/game_round_layouts.h"

#include <QList>
#include <QString>

#include <optional>

namespace qv {

// The engine of quick maths: the student types an answer key by key; it is
// submitted once it is as long as the server's answer written out (its
// minus sign counts), and scored against that answer. A run of right
// answers is worth 10, 12, 14, 16, 18, then 20 each; a wrong one costs
// nothing but ends the run.
class QuickMathGame
{
public:
    // The layout has at least one problem (the layout check sees to it).
    explicit QuickMathGame(MathRound round);

    // The problem being answered; the last one once all are answered.
    MathProblem current() const;
    // One digit key: none when ignored (not 0-9, or every problem answered)
    // or when the answer is not complete yet, else whether it was right.
    std::optional<bool> type(int digit, qint64 t);
    // The minus key: starts a negative answer. Taken only before the first
    // digit; it never submits by itself. False when ignored.
    bool typeMinus();
    // Removes the last typed key, if any.
    void backspace();

    const MathRound &round() const { return m_round; }
    const QList<GameEvent> &events() const { return m_events; }
    qint64 index() const { return m_index; }
    qint64 streak() const { return m_streak; }
    qint64 correct() const { return m_correct; }
    // Never below 0.
    qint64 score() const { return m_score; }
    // What has been typed for the current problem ("-", "4", "-12").
    const QString &typed() const { return m_typed; }
    bool complete() const { return m_index >= m_round.problems.size(); }

private:
    bool submit(qint64 number, qint64 t);

    MathRound m_round;
    QList<GameEvent> m_events;
    qint64 m_index = 0;
    qint64 m_streak = 0;
    qint64 m_correct = 0;
    qint64 m_score = 0;
    QString m_typed;
};

} // namespace qv
