/*
 * Layout and key rules as pure functions: they keep no state, so equal arguments give equal
 * answers.
 */
#include "features/live_room/live_room_layout_rules.h"

#include <Qt>

#include <algorithm>

namespace qv {

LiveArrangement liveArrangement(bool unavailable, bool fullScreen, double width, double height, bool wide)
{
    if (unavailable)
        return LiveArrangement::Plain;
    if (fullScreen)
        return LiveArrangement::Full;
    // A square window that isn't wide falls through to the column: 700 by 700 fails the strict
    // comparison.
    if (width > height || wide)
        return LiveArrangement::Row;
    return LiveArrangement::Column;
}

double liveSidePanelWidth(double windowWidth)
{
    // A window of 1000 gives 370; 600 gives 222, raised to 280; 1300 gives 481, cut to 440.
    return std::clamp(windowWidth * 0.37, 280.0, 440.0);
}

double liveFullChatWidth(double windowWidth)
{
    return std::clamp(windowWidth * 0.4, 280.0, 400.0);
}

double liveFloatingWidth(double windowWidth)
{
    return std::clamp(windowWidth / 2, 240.0, 460.0);
}

int liveUnread(int incoming, int seenMark)
{
    // A mark ahead of the count, such as 5 incoming against 8 seen, gives 0 instead of -3.
    return std::clamp(incoming - seenMark, 0, 999);
}

LiveRoomKeyAction liveRoomKeyAction(int key, bool fullScreen, bool inTextField)
{
    if (key == Qt::Key_Escape)
        return fullScreen ? LiveRoomKeyAction::LeaveFull : LiveRoomKeyAction::Pass;
    if (key == Qt::Key_F)
        return inTextField ? LiveRoomKeyAction::Pass : LiveRoomKeyAction::ToggleFull;
    return LiveRoomKeyAction::Pass;
}

bool liveFloatsOnIncoming(bool fullScreen, bool chatOpen, bool choice)
{
    return fullScreen && !chatOpen && choice;
}

} // namespace qv
