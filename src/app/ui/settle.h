#pragma once

#include <QCoroTask>

#include <vector>

namespace qv {

// Completes once every given task has completed; their results and failures
// are dropped. Used to wait for several refreshes at once.
template<typename... Ts>
QCoro::Task<> settle(QCoro::Task<Ts>... tasks)
{
    auto quietly = []<typename T>(QCoro::Task<T> task) -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (...) { }
    };
    (co_await quietly(std::move(tasks)), ...);
}

template<typename T>
QCoro::Task<> settle(std::vector<QCoro::Task<T>> tasks)
{
    for (auto &task : tasks) {
        try {
            co_await std::move(task);
        } catch (...) { }
    }
}

} // namespace qv
