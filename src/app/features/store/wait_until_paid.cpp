/*
 * Asks for one order repeatedly, a single request at a time, until its status settles the matter
 * or the polls run out.
 */
#include "wait_until_paid.h"

#include <QCoroTimer>

using namespace Qt::StringLiterals;

namespace qv {

QCoro::Task<OrderSettled> waitUntilPaid(OrderPolling polling, QString orderId)
{
    if (!polling.wait)
        polling.wait = [](std::chrono::milliseconds pause) { return QCoro::sleepFor(pause); };
    // By default an unsettled order takes 30 pauses of 2000 ms, 60 seconds plus the requests; 0
    // polls give `NotConfirmed` without asking.
    for (int poll = 0; poll < polling.polls; ++poll) {
        // Named tasks: g++ 12 destroys an awaited temporary twice when it throws.
        QCoro::Task<Order> asking = polling.order(orderId);
        const Order order = co_await std::move(asking);
        if (order.status == u"PAID"_s)
            co_return OrderSettled::Paid;
        if (order.status == u"FAILED"_s)
            co_return OrderSettled::Failed;
        QCoro::Task<> pausing = polling.wait(polling.interval);
        co_await std::move(pausing);
    }
    co_return OrderSettled::NotConfirmed;
}

} // namespace qv
