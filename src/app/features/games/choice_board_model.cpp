/*
 * Shows one item of an odd-one-out or pattern round at a time and passes picks to the ChoiceGame
 * held by the player. The engine scores a pick and moves on at once, while m_item stays behind so
 * that the answered item remains on screen. When the reveal timer fires, m_item catches up with
 * the engine, the board redraws and the player is told. Tiles are rebuilt from the player's layout
 * at each read.
 */
#include "features/games/choice_board_model.h"

#include "features/games/game_feedback.h"
#include "features/games/game_player_controller.h"
#include "live_test/live_test_clock.h"

namespace qv {

namespace {

ChoiceTileItem choiceNumberTile(qint64 number)
{
    ChoiceTileItem tile;
    tile.isNumber = true;
    tile.number = QString::number(number);
    return tile;
}

ChoiceTileItem choiceShapeTile(const GameFace &face)
{
    ChoiceTileItem tile;
    tile.face = GameFaceItem::shapeOf(face);
    return tile;
}

} // namespace

ChoiceBoardModel::~ChoiceBoardModel() = default;

void ChoiceBoardModel::attached()
{
    m_revealTimer = timer([this] { endReveal(); });
    // Starting from the engine's index lets a board attached in mid-round show the item that is
    // due.
    if (auto *game = std::get_if<ChoiceGame>(&player()->engine()))
        m_item = int(game->index());
}

// The engine is complete as soon as the last answer is in, yet that answer still has to be shown,
// so the end waits until m_revealed is back at -1. No player, or an engine of another kind, also
// counts as finished.
bool ChoiceBoardModel::finished() const
{
    if (!player())
        return true;
    const auto *game = std::get_if<ChoiceGame>(&player()->engine());
    return !game || (m_revealed < 0 && game->complete());
}

QList<ChoiceTileItem> ChoiceBoardModel::options() const
{
    QList<ChoiceTileItem> tiles;
    if (!player())
        return tiles;
    const GameLayout &layout = player()->layout();
    // After the last item m_item equals the item count; the bound check then gives an empty list
    // instead of a read past the end.
    if (const OddRound *odd = layout.odd(); odd && m_item < odd->items.size()) {
        for (const GameFace &card : odd->items.at(m_item).cards) {
            ChoiceTileItem tile;
            tile.face = GameFaceItem::from(card, player()->resolveImage());
            tiles.append(tile);
        }
    } else if (const PatternRound *pattern = layout.pattern(); pattern && m_item < pattern->items.size()) {
        const PatternItem &item = pattern->items.at(m_item);
        if (item.isNumber) {
            for (const qint64 number : item.numberOptions)
                tiles.append(choiceNumberTile(number));
        } else {
            for (const GameFace &face : item.shapeOptions)
                tiles.append(choiceShapeTile(face));
        }
    }
    return tiles;
}

QList<ChoiceTileItem> ChoiceBoardModel::sequence() const
{
    QList<ChoiceTileItem> tiles;
    const PatternRound *pattern = player() ? player()->layout().pattern() : nullptr;
    if (!pattern || m_item >= pattern->items.size())
        return tiles;
    const PatternItem &item = pattern->items.at(m_item);
    if (item.isNumber) {
        for (const qint64 number : item.numbers)
            tiles.append(choiceNumberTile(number));
    } else {
        for (const GameFace &face : item.shapes)
            tiles.append(choiceShapeTile(face));
    }
    return tiles;
}

QString ChoiceBoardModel::oddGroup() const
{
    const OddRound *odd = player() ? player()->layout().odd() : nullptr;
    if (m_revealed < 0 || !odd || m_item >= odd->items.size())
        return {};
    return odd->items.at(m_item).oddGroup.value_or(QString());
}

void ChoiceBoardModel::pick(int option)
{
    auto *game = player() ? std::get_if<ChoiceGame>(&player()->engine()) : nullptr;
    // During a reveal the engine already stands on the next item, so a double tap let through here
    // would answer an item the student has not seen.
    if (!game || m_revealed >= 0 || player()->ended() || game->complete())
        return;
    const bool right = game->answer(option, clockNow());
    if (GameFeedback *sound = feedback()) {
        if (right)
            sound->right();
        else
            sound->haptic(Haptic::Heavy);
    }
    m_revealed = option;
    m_right = right;
    m_revealTimer->start(std::chrono::milliseconds(right ? rightRevealMs : wrongRevealMs));
    Q_EMIT changed();
}

void ChoiceBoardModel::endReveal()
{
    m_revealed = -1;
    if (auto *game = std::get_if<ChoiceGame>(&player()->engine()))
        m_item = int(game->index());
    // The reveal is cleared and m_item moved before this signal, because QML reads the getters
    // again on it. The player hears last, once the answer has had its time on screen.
    Q_EMIT changed();
    tellPlayer();
}

} // namespace qv
