#include "data/next_signal.h"
#include "data/query.h"

#include <QCoreApplication>
#include <QCoroTask>

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Waits for one change of `query` and counts the wake.
QCoro::Task<> waitOnce(Query *query, int &woken)
{
    co_await nextSignal(query, &Query::changed);
    ++woken;
}

} // namespace

// Two changes before the event loop runs wake the waiting coroutine once;
// the second change's queued call must not reach the coroutine, which ended
// at the first (QCoro's own signal awaiter calls into it again).
TEST(NextSignal, TwoEmissionsBeforeTheLoopRunsWakeOnce)
{
    QueryOf<int> query([]() -> QCoro::Task<int> { co_return 0; });
    QCoreApplication::processEvents();
    int woken = 0;
    waitOnce(&query, woken);
    query.setValue(1);
    query.setValue(2);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(woken, 1);
}

TEST(NextSignal, AGoneObjectWakesAtOnce)
{
    int woken = 0;
    waitOnce(nullptr, woken);
    EXPECT_EQ(woken, 1);
}
