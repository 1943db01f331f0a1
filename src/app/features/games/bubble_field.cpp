/*
 * Ages a list of bubbles kept in spawn order. Each tick first clears out popped and expired ones,
 * which frees room under the cap, then adds at most one, while pop() only sets a flag that the
 * next tick acts on.
 */
#include "features/games/bubble_field.h"

namespace qv {

namespace {

constexpr qint64 kBubbleSpawnGap = 650;
constexpr qsizetype kBubbleMaxLive = 12;

} // namespace

BubbleField::BubbleField(qint64 seed) : m_random(static_cast<std::uint64_t>(seed)) { }

const QList<Bubble> &BubbleField::tick(qint64 now)
{
    m_bubbles.removeIf([now](const Bubble &bubble) {
        return bubble.popped || double(now - bubble.born) / double(bubble.life) >= 1.0;
    });
    if (now - m_lastSpawn < kBubbleSpawnGap || m_bubbles.size() >= kBubbleMaxLive)
        return m_bubbles;
    // The gap runs from the real spawn time, so a late tick never catches up: after a 2000 ms
    // pause one bubble spawns, not three.
    m_lastSpawn = now;
    Bubble bubble;
    bubble.id = m_nextId++;
    // Each draw takes the generator's next value, so reordering these lines changes the field a
    // seed gives.
    bubble.x = 0.08 + 0.84 * m_random.next();
    bubble.life = 5000 + static_cast<qint64>(m_random.next() * 3500);
    bubble.size = 30 + 22 * m_random.next();
    bubble.color = static_cast<int>(m_random.next() * 6);
    bubble.born = now;
    m_bubbles.append(bubble);
    return m_bubbles;
}

bool BubbleField::pop(qint64 id)
{
    for (Bubble &bubble : m_bubbles) {
        if (bubble.id == id && !bubble.popped) {
            bubble.popped = true;
            ++m_popped;
            return true;
        }
    }
    return false;
}

} // namespace qv
