/*
 * Checks the live room's layout rules as plain functions, from window size, flags and counts to a
 * choice or a number, with no window or controller. Every test walks a table with EXPECT, so one
 * wrong row does not hide the others, and the streamed inputs name the row that failed.
 */
#include "features/live_room/live_room_layout_rules.h"

#include <Qt>

#include <gtest/gtest.h>

using namespace qv;

// Order matters: an unavailable room is Plain even with full set, and full comes before the size.
// Otherwise 1000x999 is a Row but the square 999x999 a Column, and wide makes even 600x900 a Row.
TEST(LiveRoomLayoutRules, ArrangementFollowsTheRoomFullScreenAndWindow)
{
    const struct
    {
        bool unavailable;
        bool full;
        double width;
        double height;
        bool wide;
        LiveArrangement arrangement;
    } cases[] = {
        {true, true, 1400, 800, true, LiveArrangement::Plain},
        {true, false, 400, 800, false, LiveArrangement::Plain},
        {false, true, 400, 800, false, LiveArrangement::Full},
        {false, false, 999, 999, false, LiveArrangement::Column},
        {false, false, 1000, 999, false, LiveArrangement::Row},
        {false, false, 600, 900, true, LiveArrangement::Row},
        {false, false, 600, 900, false, LiveArrangement::Column},
    };
    for (const auto &c : cases)
        EXPECT_EQ(liveArrangement(c.unavailable, c.full, c.width, c.height, c.wide), c.arrangement)
            << c.unavailable << c.full << " " << c.width << "x" << c.height << " wide " << c.wide;
}

// The panel is 37% of the window, kept within 280 and 440: 1000 gives 370, while 1200 would give
// 444 and is cut. The floating width is half, within 240 and 460, so 400 gives 240 and not 200.
TEST(LiveRoomLayoutRules, WidthsAreShareOfTheWindowWithinBounds)
{
    const struct
    {
        double window;
        double panel;
        double fullChat;
        double floating;
    } cases[] = {
        {400, 280, 280, 240},
        {600, 280, 280, 300},
        {700, 280, 280, 350},
        {1000, 370, 400, 460},
        {1200, 440, 400, 460},
        {1400, 440, 400, 460},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(liveSidePanelWidth(c.window), c.panel) << c.window;
        EXPECT_DOUBLE_EQ(liveFullChatWidth(c.window), c.fullChat) << c.window;
        EXPECT_DOUBLE_EQ(liveFloatingWidth(c.window), c.floating) << c.window;
    }
}

// A mark ahead of the count gives 0, never a negative number, and 1200 - 1 = 1199 is cut to 999.
TEST(LiveRoomLayoutRules, UnreadIsIncomingPastTheMarkUpTo999)
{
    const struct
    {
        int incoming;
        int mark;
        int unread;
    } cases[] = {{0, 0, 0}, {5, 2, 3}, {2, 5, 0}, {150, 0, 150}, {1200, 1, 999}};
    for (const auto &c : cases)
        EXPECT_EQ(liveUnread(c.incoming, c.mark), c.unread) << c.incoming << " " << c.mark;
}

// Being in a text field holds back F but not Escape, which passes only outside full screen.
TEST(LiveRoomLayoutRules, EscapeLeavesAndFTogglesOutsideTextFields)
{
    const struct
    {
        int key;
        bool full;
        bool inField;
        LiveRoomKeyAction action;
    } cases[] = {
        {Qt::Key_Escape, true, false, LiveRoomKeyAction::LeaveFull},
        {Qt::Key_Escape, true, true, LiveRoomKeyAction::LeaveFull},
        {Qt::Key_Escape, false, false, LiveRoomKeyAction::Pass},
        {Qt::Key_F, false, false, LiveRoomKeyAction::ToggleFull},
        {Qt::Key_F, true, false, LiveRoomKeyAction::ToggleFull},
        {Qt::Key_F, true, true, LiveRoomKeyAction::Pass},
        {Qt::Key_G, true, false, LiveRoomKeyAction::Pass},
    };
    for (const auto &c : cases)
        EXPECT_EQ(liveRoomKeyAction(c.key, c.full, c.inField), c.action) << c.key << c.full << c.inField;
}

// Each row after the first flips one of the three conditions, so each is shown to be needed.
TEST(LiveRoomLayoutRules, MessagesFloatOnlyInFullScreenWithChatClosedAndChoiceOn)
{
    const struct
    {
        bool full;
        bool chatOpen;
        bool choice;
        bool floats;
    } cases[] = {
        {true, false, true, true},
        {false, false, true, false},
        {true, true, true, false},
        {true, false, false, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(liveFloatsOnIncoming(c.full, c.chatOpen, c.choice), c.floats)
            << c.full << c.chatOpen << c.choice;
}
