/*
 * Keeps a list of open screens whose last entry is the current area. The hook runs before the list
 * is touched, so that current() still names the old area while the elapsed time is counted.
 */
#include "usage/screen_areas.h"

#include <algorithm>

namespace qv {

void ScreenAreas::commit() const
{
    // A copy: the commit may run arbitrary code.
    const std::function<void()> hook = m_hook;
    if (hook)
        hook();
}

void ScreenAreas::enter(Holder holder, ScreenArea area)
{
    commit();
    // A holder entering again moves to the end instead of being listed twice.
    m_holders.removeIf([holder](const auto &pair) { return pair.first == holder; });
    m_holders.append({holder, area});
}

void ScreenAreas::leave(Holder holder)
{
    if (std::none_of(
            m_holders.begin(), m_holders.end(), [holder](const auto &pair) { return pair.first == holder; }))
        return;
    commit();
    m_holders.removeIf([holder](const auto &pair) { return pair.first == holder; });
}

ScreenArea ScreenAreas::current() const
{
    return m_holders.isEmpty() ? ScreenArea::Other : m_holders.last().second;
}

} // namespace qv
