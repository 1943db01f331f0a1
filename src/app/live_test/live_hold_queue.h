#pragma once

#include <QList>

#include <algorithm>
#include <optional>

namespace qv {

// Items held back until a local time (ms since the epoch), first in first
// out. Dues never fall from front to back: an item is never due before the
// one queued ahead of it, so held events keep their order.
template<typename T>
class LiveHoldQueue
{
public:
    // Queues `item` for `nowMs` + the lag (at least 0), but not before the
    // last queued item; gives its due.
    qint64 add(T item, qint64 lagMs, qint64 nowMs)
    {
        const qint64 floor = m_items.isEmpty() ? nowMs : m_items.last().due;
        const qint64 due = std::max(nowMs + std::max<qint64>(lagMs, 0), floor);
        m_items.append({due, std::move(item)});
        return due;
    }

    // Removes and gives, front first, every item due at `nowMs`.
    QList<T> takeDue(qint64 nowMs)
    {
        QList<T> due;
        while (!m_items.isEmpty() && m_items.first().due <= nowMs)
            due.append(std::move(m_items.takeFirst().item));
        return due;
    }

    std::optional<qint64> nextDue() const
    {
        return m_items.isEmpty() ? std::nullopt : std::optional(m_items.first().due);
    }
    bool isEmpty() const { return m_items.isEmpty(); }
    void clear() { m_items.clear(); }

private:
    struct Held
    {
        qint64 due = 0;
        T item;
    };
    QList<Held> m_items;
};

} // namespace qv
