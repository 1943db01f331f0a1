#include "gallery_lectures.h"

using namespace Qt::StringLiterals;

QList<ScreenShot> lecturesShots()
{
    return {
        {u"/lectures/lec-asha-vectors/record"_s, u"lecture-recorder"_s, true, false},
    };
}
