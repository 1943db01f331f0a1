/*
 * Passes keypad presses to the quick-maths engine and shows its state as text. The engine decides
 * when an answer is complete; only then does digit() get a verdict, which is kept in m_flash until
 * the timer clears it. Sum, typed text and streak are read from the engine each time.
 */
#include "features/games/quick_math_board_model.h"

#include "features/games/game_feedback.h"
#include "features/games/game_player_controller.h"
#include "live_test/live_test_clock.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QuickMathGame *quickMathOf(GamePlayerController *player)
{
    return player ? std::get_if<QuickMathGame>(&player->engine()) : nullptr;
}

} // namespace

QuickMathBoardModel::~QuickMathBoardModel() = default;

void QuickMathBoardModel::attached()
{
    m_flashTimer = timer([this] {
        m_flash.reset();
        Q_EMIT changed();
    });
}

QString QuickMathBoardModel::line() const
{
    const QuickMathGame *game = quickMathOf(player());
    if (!game)
        return {};
    const QString typed = game->typed();
    // Once a digit submits an answer, the engine has moved on and cleared the typed text, so this
    // shows the next sum with "?" while the flash still judges the previous one.
    return game->current().text() + u" = "_s + (typed.isEmpty() ? u"?"_s : typed);
}

int QuickMathBoardModel::streak() const
{
    const QuickMathGame *game = quickMathOf(player());
    return game ? int(game->streak()) : 0;
}

QString QuickMathBoardModel::flash() const
{
    // Tests whether there is a verdict, not what it is: a wrong answer is a present false.
    if (!m_flash)
        return {};
    return *m_flash ? u"right"_s : u"wrong"_s;
}

void QuickMathBoardModel::digit(int digit)
{
    QuickMathGame *game = quickMathOf(player());
    if (!game || player()->ended())
        return;
    const std::optional<bool> result = game->type(digit, clockNow());
    if (GameFeedback *sound = feedback()) {
        if (!result)
            sound->tap();
        else if (*result)
            sound->right();
        else
            sound->haptic(Haptic::Heavy);
    }
    // A digit that leaves the answer incomplete gives no verdict and lets a running flash go on.
    if (result) {
        m_flash = result;
        m_flashTimer->start(std::chrono::milliseconds(flashMs));
    }
    Q_EMIT changed();
    // Only digits can submit an answer and so move the round on; minus() and back() just redraw.
    tellPlayer();
}

void QuickMathBoardModel::minus()
{
    QuickMathGame *game = quickMathOf(player());
    if (!game || player()->ended())
        return;
    if (game->typeMinus()) {
        if (GameFeedback *sound = feedback())
            sound->tap();
        Q_EMIT changed();
    }
}

void QuickMathBoardModel::back()
{
    QuickMathGame *game = quickMathOf(player());
    if (!game || player()->ended())
        return;
    game->backspace();
    Q_EMIT changed();
}

} // namespace qv
