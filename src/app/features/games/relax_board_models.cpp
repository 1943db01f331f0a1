/*
 * Drives the two calm views from the player's frameChanged signal. Breathing keeps only the last
 * phase, to notice a change, and works out everything else from the clock when read. Bubbles keep
 * a field that each frame ages to the current time, and draw it as of that frame.
 */
#include "features/games/relax_board_models.h"

#include "features/games/box_breathing.h"
#include "features/games/game_faces.h"
#include "features/games/game_feedback.h"
#include "features/games/game_player_controller.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

double breathEase(double t)
{
    // Ease in and out: slow at both ends of a breath.
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}

} // namespace

void BreathingModel::attached()
{
    connect(player(), &GamePlayerController::frameChanged, this, &BreathingModel::frame);
    // Noted before any frame arrives, so the phase already running gives no tick.
    m_phase = int(BoxBreathing::at(clockNow()).phase);
}

void BreathingModel::frame()
{
    const int phase = int(BoxBreathing::at(clockNow()).phase);
    if (m_phase && *m_phase != phase) {
        if (GameFeedback *sound = feedback())
            sound->tick();
    }
    m_phase = phase;
    Q_EMIT changed();
}

QString BreathingModel::phase() const
{
    switch (BoxBreathing::at(clockNow()).phase) {
    case BreathPhase::Inhale:
        return u"inhale"_s;
    case BreathPhase::HoldIn:
        return u"holdIn"_s;
    case BreathPhase::Exhale:
        return u"exhale"_s;
    case BreathPhase::HoldOut:
        break;
    }
    return u"holdOut"_s;
}

int BreathingModel::secondsLeft() const
{
    const double fraction = BoxBreathing::at(clockNow()).fraction;
    // Counts whole seconds gone, so a phase starts at its full length: with 4 seconds, a fraction
    // of 0.3 is 1.2 seconds in and shows 3.
    return int(BoxBreathing::phaseSeconds - std::floor(fraction * double(BoxBreathing::phaseSeconds)));
}

double BreathingModel::scale() const
{
    return 0.45 + 0.55 * breathEase(std::clamp(BoxBreathing::scale(clockNow()), 0.0, 1.0));
}

BubbleModel::~BubbleModel() = default;

void BubbleModel::attached()
{
    m_field.emplace(player()->round().round()->seed);
    connect(player(), &GamePlayerController::frameChanged, this, &BubbleModel::frame);
    // Run once by hand so that the field is filled without waiting for the next signal.
    frame();
}

void BubbleModel::frame()
{
    // The clock stands still once the round is over: nothing new rises.
    if (player()->ended())
        return;
    // Kept so that bubbles() measures rise at the time the field was aged to; a pop between frames
    // then redraws without shifting the other bubbles.
    m_shownAt = clockNow();
    m_field->tick(m_shownAt);
    Q_EMIT changed();
}

QList<BubbleItem> BubbleModel::bubbles() const
{
    QList<BubbleItem> items;
    if (!m_field)
        return items;
    for (const Bubble &bubble : m_field->bubbles()) {
        if (bubble.popped)
            continue;
        BubbleItem item;
        item.id = int(bubble.id);
        item.x = bubble.x;
        // Born at 2000 with a life of 8000 and shown at 4000, a bubble has risen 0.25. A life of 0
        // counts as fully risen, which avoids dividing by zero.
        item.rise = bubble.life > 0 ? double(m_shownAt - bubble.born) / double(bubble.life) : 1;
        item.size = bubble.size;
        item.colour = gamePaletteColour(bubble.color);
        items.append(item);
    }
    return items;
}

void BubbleModel::pop(int id)
{
    if (!m_field || player()->ended())
        return;
    if (m_field->pop(id)) {
        if (GameFeedback *sound = feedback())
            sound->tick();
        Q_EMIT changed();
    }
}

} // namespace qv
