#pragma once

#include <QCoroTask>
#include <QPointer>

#include <exception>
#include <type_traits>
#include <utility>

namespace qv {

// What an attempted task ended with: its failure, null when it succeeded.
// (A task of QCoro cannot hand back a bare std::exception_ptr: it keeps its
// own failure as one.)
struct Attempted
{
    std::exception_ptr failure;
    operator std::exception_ptr() const { return failure; }
};

// The guard of a coroutine that works for a QObject (usually a controller):
// the object may be deleted while the coroutine waits, and the coroutine may
// hold the object's busy flag meanwhile. Made at the start of the coroutine,
// it raises the flag and emits the flag's change signal; after each co_await
// the coroutine asks `alive()` before it touches the object again, and
// `end()` lowers the flag and emits the signal once more, only while the
// object lives:
//
//     QCoro::Task<> SaveController::save()
//     {
//         GuardedRun run(this, &SaveController::m_saving, &SaveController::savingChanged);
//         QCoro::Task<> saving = m_deps.api()->save(m_text);
//         const std::exception_ptr failure = co_await run.attempt(std::move(saving));
//         if (!run.end())
//             co_return; // the controller is gone: touch nothing
//         if (failure)
//             Q_EMIT failed(ErrorInfo::from(failure));
//     }
//
// What the coroutine changes before `end()` is told by the same signal;
// what it emits after `end()` comes after the flag is down. A coroutine that
// leaves without `end()` (an early return, an exception) ends the run as it
// goes. The flag is a `bool` (raised, lowered) or a count of runs in flight
// (incremented, decremented); without one the run guards the object's life
// only.
template<typename Owner = QObject, typename Flag = bool>
class GuardedRun
{
public:
    using Signal = void (Owner::*)();

    // Guards `owner`'s life only.
    explicit GuardedRun(Owner *owner) : m_owner(owner) { }
    // Also raises `owner->*busy` and emits `owner->*changed`.
    GuardedRun(Owner *owner, Flag Owner::*busy, Signal changed)
        : m_owner(owner), m_busy(busy), m_changed(changed)
    {
        if constexpr (std::is_same_v<Flag, bool>)
            owner->*busy = true;
        else
            ++(owner->*busy);
        if (changed)
            Q_EMIT(owner->*changed)();
    }
    // Also raises `owner->*busy`, a flag that only `owner` reads (no signal).
    GuardedRun(Owner *owner, Flag Owner::*busy) : GuardedRun(owner, busy, nullptr) { }
    ~GuardedRun() { end(); }

    GuardedRun(const GuardedRun &) = delete;
    GuardedRun &operator=(const GuardedRun &) = delete;

    // Whether the owner still lives.
    bool alive() const { return !m_owner.isNull(); }

    // Lowers the busy flag and emits its signal, the first time only.
    // Returns `alive()`; when the owner is gone it touches nothing.
    bool end()
    {
        if (!alive())
            return false;
        if (m_busy) {
            Owner *owner = m_owner.data();
            if constexpr (std::is_same_v<Flag, bool>)
                owner->*m_busy = false;
            else
                --(owner->*m_busy);
            m_busy = nullptr;
            if (m_changed)
                Q_EMIT(owner->*m_changed)();
        }
        return true;
    }

    // Awaits `task` and hands back its failure (null when it succeeded)
    // instead of throwing it, so that the coroutine asks `alive()` before it
    // looks at the failure. Touches no object.
    static QCoro::Task<Attempted> attempt(QCoro::Task<> task)
    {
        try {
            co_await std::move(task);
        } catch (...) {
            co_return Attempted{std::current_exception()};
        }
        co_return Attempted{};
    }
    // The same for the task that `work()` starts; a failure to start it
    // counts too.
    template<typename Work>
    requires std::is_invocable_r_v<QCoro::Task<>, Work &> static QCoro::Task<Attempted> attempt(Work work)
    {
        try {
            QCoro::Task<> task = work();
            co_await std::move(task);
        } catch (...) {
            co_return Attempted{std::current_exception()};
        }
        co_return Attempted{};
    }

private:
    QPointer<Owner> m_owner;
    Flag Owner::*m_busy = nullptr;
    Signal m_changed = nullptr;
};

} // namespace qv
