/*
 * Tests the loop that polls an order until it is paid, failed or given up on, and the desktop
 * result of the payment gateway. The order lookup and the pause are passed in as coroutines, so
 * the tests script the statuses and record the pauses instead of sleeping. Each table row gives
 * the statuses, the expected result and the exact number of polls.
 */
#include "features/store/checkout_gateway.h"
#include "features/store/wait_until_paid.h"

#include "await_task.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct PollCase
{
    const char *name;
    // The statuses the backend answers in turn; the last one repeats.
    QStringList statuses;
    OrderSettled settled;
    int polls;
};

class WaitUntilPaidTest : public ::testing::TestWithParam<PollCase>
{ };

} // namespace

TEST_P(WaitUntilPaidTest, PollsTwoSecondsApartUntilTheOrderSettles)
{
    const PollCase &c = GetParam();
    int asked = 0;
    QList<std::chrono::milliseconds> waits;
    OrderPolling polling{
        .order = [&](QString orderId) -> QCoro::Task<Order> {
            EXPECT_EQ(orderId, u"order-7"_s);
            // Past the end of the list, value() falls back to the last status. With only CREATED
            // listed, all 30 polls therefore get CREATED.
            const QString status = c.statuses.value(asked, c.statuses.last());
            ++asked;
            co_return Order{.status = status};
        },
        .wait = [&](std::chrono::milliseconds pause) -> QCoro::Task<> {
            // Returns at once, so the rows that poll 30 times, a minute of pauses in all, finish
            // immediately.
            waits.append(pause);
            co_return;
        },
    };
    EXPECT_EQ(qvtest::awaitTask(waitUntilPaid(polling, u"order-7"_s)), c.settled);
    EXPECT_EQ(asked, c.polls);
    // A pause follows every unsettled answer, the last one too.
    const int unsettled = c.settled == OrderSettled::NotConfirmed ? c.polls : c.polls - 1;
    // Builds a list of equal pauses to compare with. PAID on the third poll expects two of them;
    // an order never confirmed expects 30.
    EXPECT_EQ(waits, QList<std::chrono::milliseconds>(unsettled, 2000ms));
}

INSTANTIATE_TEST_SUITE_P(Orders, WaitUntilPaidTest,
    ::testing::Values(PollCase{"PaidAtOnce", {u"PAID"_s}, OrderSettled::Paid, 1},
        PollCase{"PaidAfterTwoPolls", {u"CREATED"_s, u"CREATED"_s, u"PAID"_s}, OrderSettled::Paid, 3},
        // A failed payment is told as failed, not as "not confirmed yet".
        PollCase{"FailedStopsAtOnce", {u"CREATED"_s, u"FAILED"_s}, OrderSettled::Failed, 2},
        PollCase{"CreatedThroughout", {u"CREATED"_s}, OrderSettled::NotConfirmed, 30},
        PollCase{"UnknownStatusKeepsWaiting", {u"ATTEMPTED"_s}, OrderSettled::NotConfirmed, 30}),
    [](const ::testing::TestParamInfo<PollCase> &info) { return info.param.name; });

TEST(WaitUntilPaid, AFailedPollReachesTheCaller)
{
    OrderPolling polling{
        .order = [](QString) -> QCoro::Task<Order> {
            throw std::runtime_error("offline");
            // Never reached, but a co_return is what makes this lambda a coroutine. The exception
            // is then stored in the task and rethrown when the task is awaited, as with a real
            // failed request.
            co_return Order{};
        },
        .wait = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; },
    };
    EXPECT_THROW(qvtest::awaitTask(waitUntilPaid(polling, u"order-7"_s)), std::runtime_error);
}

TEST(RazorpayGateway, FailsWithoutAMessageOnTheDesktop)
{
    RazorpayGateway gateway;
    Purchase purchase;
    purchase.orderId = u"o1"_s;
    const CheckoutOutcome outcome = qvtest::awaitTask(gateway.pay(purchase));
    EXPECT_EQ(outcome.kind, CheckoutOutcome::Kind::Failed);
    EXPECT_FALSE(outcome.message.has_value());
}
