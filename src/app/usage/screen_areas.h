#pragma once

#include <QList>

#include <functional>
#include <utility>

namespace qv {

// Where the student spends time. The order gives each area's counter slot;
// the first four count as study time.
enum class ScreenArea { Video, Reading, Tests, Live, Other };
inline constexpr int screenAreaCount = 5;

// Which screen area the student is in: screens enter when they open and
// leave when they close; the last one entered is current. The app has one
// (the app services own it); every call runs on the UI thread.
class ScreenAreas
{
public:
    using Holder = const void *;

    // Commits the time so far to the area that was current, then makes
    // `area` the holder's (and the current) area.
    void enter(Holder holder, ScreenArea area);
    // Commits and forgets the holder; a holder that never entered changes
    // nothing.
    void leave(Holder holder);
    // The last entered area; `Other` when no screen is in the register.
    ScreenArea current() const;

    // The commit of the counting controller, called before the area changes.
    void setCommitHook(std::function<void()> commit) { m_hook = std::move(commit); }
    void clearCommitHook() { m_hook = nullptr; }

private:
    void commit() const;

    QList<std::pair<Holder, ScreenArea>> m_holders;
    std::function<void()> m_hook;
};

} // namespace qv
