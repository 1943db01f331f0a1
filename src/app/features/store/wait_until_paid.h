#pragma once

#include "api/store_models.h"

#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>

namespace qv {

// Where an order settled while the checkout waited for it.
enum class OrderSettled {
    Paid,
    // The backend says the payment failed.
    Failed,
    // Still not settled after the last poll.
    NotConfirmed,
};

struct OrderPolling
{
    // Asks the backend for the order.
    std::function<QCoro::Task<Order>(QString orderId)> order;
    // The pause between polls; a timer when unset.
    std::function<QCoro::Task<>(std::chrono::milliseconds)> wait;
    int polls = 30;
    std::chrono::milliseconds interval{2000};
};

// Polls the order until it is "PAID" or "FAILED", pausing after every other
// answer (also the last), at most `polls` times. A failed request is not
// caught: it ends the wait and reaches the caller.
QCoro::Task<OrderSettled> waitUntilPaid(OrderPolling polling, QString orderId);

} // namespace qv
