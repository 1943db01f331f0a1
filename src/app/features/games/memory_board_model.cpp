/*
 * Connects the memory engine held by the player to the cards on screen. A tap goes to the engine
 * with the clock's time, the Flip it returns chooses the feedback, and changed() has cards() read
 * again. Faces are built once on attaching, while up and matched are asked of the engine at each
 * read.
 */
#include "features/games/memory_board_model.h"

#include "features/games/game_board_geometry.h"
#include "features/games/game_feedback.h"
#include "features/games/game_player_controller.h"
#include "live_test/live_test_clock.h"

namespace qv {

namespace {

// Null without a player and also when the player's engine is for another kind of game, so callers
// check the result.
MemoryGame *memoryOf(GamePlayerController *player)
{
    return player ? std::get_if<MemoryGame>(&player->engine()) : nullptr;
}

} // namespace

// Defined here because the header only forward-declares LiveTestTimer, and unique_ptr needs the
// whole type to delete it.
MemoryBoardModel::~MemoryBoardModel() = default;

void MemoryBoardModel::attached()
{
    m_hideTimer = timer([this] {
        // Looked up when the timer fires, not captured, so no pointer into the engine variant is
        // kept across the wait.
        if (MemoryGame *game = memoryOf(player()))
            game->hideMismatch();
        Q_EMIT changed();
    });
    // The faces never change: made once.
    if (const MemoryGame *game = memoryOf(player())) {
        const MemoryRound &round = game->round();
        for (const MemoryCard &card : round.cards) {
            // The layout check has made sure that the pair exists. Faces are appended in card
            // order, so one index serves both m_faces and the engine.
            const MemoryPair &pair = round.pairs.at(card.pair);
            m_faces.append(GameFaceItem::from(card.side == 0 ? pair.a : pair.b, player()->resolveImage()));
        }
    }
}

QList<MemoryCardItem> MemoryBoardModel::cards() const
{
    QList<MemoryCardItem> cards;
    const MemoryGame *game = memoryOf(player());
    if (!game)
        return cards;
    for (qsizetype index = 0; index < m_faces.size(); ++index) {
        MemoryCardItem card;
        card.up = game->isUp(index);
        card.matched = game->matched().contains(index);
        card.face = m_faces.at(index);
        cards.append(card);
    }
    return cards;
}

void MemoryBoardModel::tap(int index)
{
    MemoryGame *game = memoryOf(player());
    if (!game || player()->ended())
        return;
    const Flip flip = game->flip(index, clockNow());
    GameFeedback *sound = feedback();
    switch (flip) {
    case Flip::Ignored:
        // Leaves before changed() and tellPlayer(): a tap that did not count has no effect at all.
        return;
    case Flip::Opened:
        if (sound)
            sound->tap();
        break;
    case Flip::Matched:
        if (sound)
            sound->right();
        break;
    case Flip::Mismatched:
        if (sound)
            sound->haptic(Haptic::Heavy);
        m_hideTimer->start(std::chrono::milliseconds(mismatchMs));
        break;
    }
    Q_EMIT changed();
    tellPlayer();
}

double MemoryBoardModel::cardSide(double width, double height) const
{
    const MemoryGame *game = memoryOf(player());
    return game ? memoryCardSide(width, height, game->round().cols, game->round().cards.size()) : 0;
}

int MemoryBoardModel::perRow(double width, double side) const
{
    return memoryCardsPerRow(width, side);
}

} // namespace qv
