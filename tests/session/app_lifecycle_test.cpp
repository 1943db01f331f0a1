#include "session/app_lifecycle.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;

// Users that care only whether the app is seen hear `resumed` and `hidden`
// on the way between hidden and shown; a change of focus alone is a
// `stateChanged` for the screens that watch it.
TEST(AppLifecycleTest, FocusChangesAreStateChangesOnly)
{
    using S = AppLifecycle::State;
    struct Case
    {
        S from;
        S to;
        int changed;
        int resumed;
        int hidden;
    };
    const Case cases[] = {
        {S::Resumed, S::Inactive, 1, 0, 0},
        {S::Inactive, S::Resumed, 1, 0, 0},
        {S::Inactive, S::Hidden, 1, 0, 1},
        {S::Resumed, S::Hidden, 1, 0, 1},
        {S::Hidden, S::Inactive, 1, 1, 0},
        {S::Hidden, S::Resumed, 1, 1, 0},
        {S::Inactive, S::Inactive, 0, 0, 0},
    };
    for (const Case &c : cases) {
        AppLifecycle lifecycle(c.from);
        QSignalSpy changed(&lifecycle, &AppLifecycle::stateChanged);
        QSignalSpy resumed(&lifecycle, &AppLifecycle::resumed);
        QSignalSpy hidden(&lifecycle, &AppLifecycle::hidden);
        lifecycle.setState(c.to);
        SCOPED_TRACE(testing::Message() << int(c.from) << " -> " << int(c.to));
        EXPECT_EQ(lifecycle.state(), c.to);
        EXPECT_EQ(lifecycle.shown(), c.to != S::Hidden);
        EXPECT_EQ(changed.size(), c.changed);
        EXPECT_EQ(resumed.size(), c.resumed);
        EXPECT_EQ(hidden.size(), c.hidden);
    }
}
