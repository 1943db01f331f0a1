#pragma once

#include <QtGlobal>

// Where the live-class page puts its pieces and how wide they are, worked
// out from the window and the room; the page's views only draw these.
namespace qv {

enum class LiveArrangement {
    // The room cannot be had: header, video and details, nothing else.
    Plain,
    // The video fills a black page, the chat slides in from the right.
    Full,
    // Header and video beside the side panel.
    Row,
    // Header, video and the panel under them.
    Column,
};

// An unavailable room always gets the plain column; else full screen when
// on; else a row when the window is wider than high or counts as wide;
// else a column.
LiveArrangement liveArrangement(bool unavailable, bool fullScreen, double width, double height, bool wide);

// The side panel beside the video: 37 % of the window, 280 to 440 points.
double liveSidePanelWidth(double windowWidth);
// The chat of full screen: 40 % of the window, 280 to 400 points.
double liveFullChatWidth(double windowWidth);
// The floating messages: half the window, 240 to 460 points.
double liveFloatingWidth(double windowWidth);

// The messages of others not yet seen: the room's incoming count past the
// mark of the last look, 0 to 999.
int liveUnread(int incoming, int seenMark);

// What a key press on the page does.
enum class LiveRoomKeyAction { Pass, LeaveFull, ToggleFull };
// Escape leaves full screen wherever the focus is; F (with any modifiers)
// toggles it unless the focus is in a text field, where it is a letter.
// Every other key passes on.
LiveRoomKeyAction liveRoomKeyAction(int key, bool fullScreen, bool inTextField);

// A new message of others makes the messages float: only in full screen,
// with the side chat closed and the student's choice on.
bool liveFloatsOnIncoming(bool fullScreen, bool chatOpen, bool choice);
// How long floating messages stay up after the latest one.
constexpr qint64 liveFloatingMs = 6000;

} // namespace qv
