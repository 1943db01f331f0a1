#pragma once

#include <QTest>

#include <functional>

namespace qvtest {

// Runs the event loop until `condition` holds; false when it does not within
// `timeoutMs`. Use it as ASSERT_TRUE(eventually(...)): Qt's QTRY_ macros
// report to QTest, which GoogleTest never hears of.
inline bool eventually(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

} // namespace qvtest
