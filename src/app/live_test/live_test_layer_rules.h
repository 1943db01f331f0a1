#pragma once

#include "live_test/live_test_state.h"

#include <QString>

// What the live-test layer decides: where the running test stands, and which
// key presses answer the question on screen.
namespace qv {

// Where a running test is laid out: over the whole window away from a live
// class; over a live class as a floating card on a wide window, a strip
// along the bottom of a landscape one, or a panel under the video.
enum class LiveTestMode { Page, Dock, Band, Desk };

// True when `location` (path and query) is a live class: its path begins
// with "/live/".
bool onLiveClassRoute(const QString &location);

// The mode for a window of `width` x `height` logical pixels: desk from 1000
// wide, band when wider than high, dock otherwise (a square window too).
LiveTestMode liveTestMode(bool onLiveClass, double width, double height);

// "page", "dock", "band" or "desk".
QString liveTestModeName(LiveTestMode mode);

// The option (0 to 3) that a key picks: 1-4 (on the keypad too) and A-D;
// -1 for any other key.
int optionIndexForKey(int key);

// What a key press does to the test.
struct LiveKeyAction
{
    enum class Kind {
        // Not the test's: the key goes on to the focused element.
        Pass,
        // Sends the one option `optionId`.
        Answer,
        // Ticks or unticks `optionId` of a multi-choice question.
        Toggle,
        // Sends the ticked options.
        SendSelection,
    };
    Kind kind = Kind::Pass;
    QString optionId;

    bool operator==(const LiveKeyAction &) const = default;
};

// A key acts only on a press that is not a repeat, while the question is
// open, unsent and not numeric, and no editable text field has the focus
// (`editingText`). Enter sends a multi-choice selection that is not empty;
// an option key answers (or, on a multi-choice question, ticks) that option
// when the question has it. Everything else passes.
LiveKeyAction liveTestKeyAction(const LiveTestState &state, int key, bool autoRepeat, bool editingText);

} // namespace qv
