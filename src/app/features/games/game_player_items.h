#pragma once

#include "api/game_models.h"

#include <QList>
#include <QQmlEngine>

#include <optional>

// The game records a host hands to the player through QML, and the events
// the player hands back.
namespace qv {

// A round for the player to play; empty until the host has one.
class GameRoundItem
{
    Q_GADGET
    QML_VALUE_TYPE(gameRound)
    Q_PROPERTY(bool present READ present CONSTANT)

public:
    GameRoundItem() = default;
    explicit GameRoundItem(GameRound round) : m_round(std::move(round)) { }

    bool present() const { return m_round.has_value(); }
    const std::optional<GameRound> &round() const { return m_round; }

private:
    std::optional<GameRound> m_round;
};

// The events of a played round, in the order played; a copy that nothing
// changes after it was handed over.
class GameEventList
{
    Q_GADGET
    QML_VALUE_TYPE(gameEvents)
    Q_PROPERTY(int count READ count CONSTANT)

public:
    GameEventList() = default;
    explicit GameEventList(QList<GameEvent> events) : m_events(std::move(events)) { }

    int count() const { return int(m_events.size()); }
    const QList<GameEvent> &events() const { return m_events; }

private:
    QList<GameEvent> m_events;
};

} // namespace qv
