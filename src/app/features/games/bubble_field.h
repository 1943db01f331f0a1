#pragma once

#include "ui/seeded_random.h"

#include <QList>

namespace qv {

struct Bubble
{
    qint64 id = 0;
    // Horizontal position of its centre, as a share of the field's width:
    // 0.08 to 0.92.
    double x = 0;
    // When it appeared, on the player's clock (ms).
    qint64 born = 0;
    // How long it takes to rise through the field: 5000 to 8499 ms.
    qint64 life = 0;
    // Its radius in logical pixels: 30 to 52.
    double size = 0;
    // Position in the six-colour game palette: 0 to 5.
    int color = 0;
    bool popped = false;
};

// The bubbles of bubble pop: one rises every 650 ms, at most 12 at a time,
// each drawn from a generator seeded with the round's seed. Nothing leaves
// the device, so only the order of the draws and their ranges are fixed.
class BubbleField
{
public:
    explicit BubbleField(qint64 seed);

    // Ages the field to `now` (ms): drops popped bubbles and those risen out,
    // then lets at most one new one rise. The live bubbles, oldest first.
    const QList<Bubble> &tick(qint64 now);
    // Pops the bubble `id`; false when it is popped already or gone. It
    // stays in the list until the next tick.
    bool pop(qint64 id);

    const QList<Bubble> &bubbles() const { return m_bubbles; }
    // Bubbles popped by the student.
    qint64 popped() const { return m_popped; }

private:
    SeededRandom m_random;
    QList<Bubble> m_bubbles;
    qint64 m_popped = 0;
    qint64 m_nextId = 0;
    // So far back that the first tick spawns at once.
    qint64 m_lastSpawn = -(qint64(1) << 30);
};

} // namespace qv
