/*
 * Ties a board to its player and forwards clock, feedback and timer requests to it. The first
 * player that is not null stays; later calls to setPlayer() are ignored.
 */
#include "features/games/game_board_model.h"

#include "features/games/game_player_controller.h"
#include "live_test/live_test_clock.h"

namespace qv {

GameBoardModel::~GameBoardModel() = default;

void GameBoardModel::setPlayer(GamePlayerController *player)
{
    if (m_player || !player)
        return;
    m_player = player;
    Q_EMIT playerChanged();
    // Runs after m_player is set, since timer() uses it unchecked, and before changed(), so that
    // QML reads a board that is set up.
    attached();
    Q_EMIT changed();
}

GameFeedback *GameBoardModel::feedback() const
{
    return m_player ? m_player->feedback() : nullptr;
}

qint64 GameBoardModel::clockNow() const
{
    return m_player ? m_player->nowMs() : 0;
}

std::unique_ptr<LiveTestTimer> GameBoardModel::timer(std::function<void()> fire)
{
    return m_player->makeTimer(std::move(fire));
}

void GameBoardModel::tellPlayer()
{
    if (m_player)
        m_player->boardChanged();
}

} // namespace qv
