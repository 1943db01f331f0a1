/*
 * Puts a Schulte game on screen for QML. Each read goes through the player to its engine and
 * yields 0 or an empty list when there is no player or it runs another game. A tap is judged by
 * the engine, answered with a click or a heavy haptic and a flash, and then announced to the view
 * and the player.
 */
#include "features/games/schulte_board_model.h"

#include "features/games/game_board_geometry.h"
#include "features/games/game_feedback.h"
#include "features/games/game_player_controller.h"
#include "live_test/live_test_clock.h"

namespace qv {

namespace {

const SchulteGame *schulteOf(GamePlayerController *player)
{
    return player ? std::get_if<SchulteGame>(&player->engine()) : nullptr;
}

} // namespace

SchulteBoardModel::~SchulteBoardModel() = default;

void SchulteBoardModel::attached()
{
    m_flashTimer = timer([this] {
        // -1 matches no cell, so the flash goes out once the view reads it again.
        m_flash = -1;
        Q_EMIT changed();
    });
}

int SchulteBoardModel::size() const
{
    const SchulteGame *game = schulteOf(player());
    return game ? int(game->round().size) : 0;
}

QList<int> SchulteBoardModel::cells() const
{
    QList<int> numbers;
    if (const SchulteGame *game = schulteOf(player())) {
        for (const qint64 number : game->round().cells)
            numbers.append(int(number));
    }
    return numbers;
}

int SchulteBoardModel::next() const
{
    const SchulteGame *game = schulteOf(player());
    if (!game)
        return 0;
    // After the last find the engine's number is one past the end: with 25 cells it is 26, and 25
    // is reported.
    return int(game->complete() ? game->round().cells.size() : game->next());
}

void SchulteBoardModel::tap(int position)
{
    auto *game = player() ? std::get_if<SchulteGame>(&player()->engine()) : nullptr;
    if (!game || player()->ended())
        return;
    if (game->tap(position, clockNow())) {
        if (GameFeedback *sound = feedback())
            sound->tap();
    } else {
        if (GameFeedback *sound = feedback())
            sound->haptic(Haptic::Heavy);
        m_flash = position;
        m_flashTimer->start(std::chrono::milliseconds(flashMs));
    }
    Q_EMIT changed();
    tellPlayer();
}

double SchulteBoardModel::cellSide(double width, double height) const
{
    return schulteCellSide(width, height, size());
}

} // namespace qv
