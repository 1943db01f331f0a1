/*
 * Checks how a length limit in seconds and a duration in milliseconds are turned into the short
 * texts a student reads.
 */
#include "../ui/hindi_texts.h"
#include "features/student_videos/student_video_texts.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

TEST(StudentVideoTexts, LengthLimitNamesMinutesAndSeconds)
{
    qvtest::installHindiTexts();
    struct Case
    {
        int seconds;
        QString english;
        QString hindi;
    };
    // A unit that is zero is left out, so 900 gives "15 min" without seconds, but 0 alone still
    // gives "0 s". 150 is 2 × 60 + 30.
    const Case cases[] = {
        {900, u"15 min"_s, u"15 मिनट"_s},
        {45, u"45 s"_s, u"45 से."_s},
        {150, u"2 min 30 s"_s, u"2 मिनट 30 से."_s},
        {0, u"0 s"_s, u"0 से."_s},
        {90, u"1 min 30 s"_s, u"1 मिनट 30 से."_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(lengthLimit(c.seconds, Language::English), c.english) << c.seconds;
        EXPECT_EQ(lengthLimit(c.seconds, Language::Hindi), c.hindi) << c.seconds;
    }
}

TEST(StudentVideoTexts, FormatClockReadsMinutesThenHours)
{
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    struct Case
    {
        milliseconds duration;
        QString clock;
    };
    // Negative durations read as zero, and 59,999 ms stays at 0:59 because fractions are dropped.
    // Minutes get a leading zero only behind hours: 3725 s is 1:02:05.
    const Case cases[] = {
        {seconds(-5), u"0:00"_s},
        {seconds(0), u"0:00"_s},
        {seconds(59), u"0:59"_s},
        {milliseconds(59'999), u"0:59"_s},
        {seconds(60), u"1:00"_s},
        {seconds(125), u"2:05"_s},
        {seconds(3599), u"59:59"_s},
        {seconds(3600), u"1:00:00"_s},
        {seconds(3725), u"1:02:05"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatClock(c.duration), c.clock) << c.duration.count();
}

} // namespace
