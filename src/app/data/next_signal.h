#pragma once

#include <QObject>
#include <QPointer>

#include <coroutine>
#include <memory>

namespace qv {

// Awaits the next emission of `signal` by `object`, resuming from the event
// loop (never inside the emission). Unlike QCoro's signal awaiter, an object
// that emits twice before the loop runs resumes the coroutine once: the
// second emission's queued call finds the wait over and leaves alone the
// awaiter, whose coroutine may be gone by then. An object already gone
// resumes at once.
template<typename T, typename Signal>
class NextSignal
{
public:
    NextSignal(T *object, Signal signal) : m_object(object), m_signal(signal) { }

    bool await_ready() const noexcept { return !m_object; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        auto over = std::make_shared<bool>(false);
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            m_object.data(), m_signal, m_object.data(),
            [waiting, over, connection](auto &&...) {
                if (*over)
                    return;
                *over = true;
                QObject::disconnect(*connection);
                waiting.resume();
            },
            Qt::QueuedConnection);
    }
    void await_resume() const noexcept { }

private:
    QPointer<T> m_object;
    Signal m_signal;
};

template<typename T, typename Signal>
NextSignal<T, Signal> nextSignal(T *object, Signal signal)
{
    return NextSignal<T, Signal>(object, signal);
}

} // namespace qv
