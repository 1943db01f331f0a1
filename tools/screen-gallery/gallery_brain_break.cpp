#include "gallery_brain_break.h"

using namespace Qt::StringLiterals;

QList<ScreenShot> brainBreakShots()
{
    return {
        {u"/brain-break"_s, u"brain-break"_s, true, true},
        // The Learn tab with the tile beside (or under) the library's.
        {u"/?tab=3"_s, u"learn-brain-break"_s, true, false, {}, true},
    };
}
