/*
 * Checks the plain calculations behind the progress ring, bar and chart and behind the splitting
 * of mixed-direction text. Nothing here needs a window: each function is called with small inputs
 * and its result compared with numbers worked out by hand. The text cases cover both forms,
 * separate paragraphs with a direction each and one joined line.
 */
#include "widgets/bidi_paragraphs.h"
#include "widgets/progress_geometry.h"

#include "print_qstring.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

TEST(ProgressGeometry, RingFillsItsSquareAndSweepsTheLimitedShare)
{
    // The stroke is centred on the circle, so a ring 10 thick in a square of 100 is inset by 5 on
    // each side and leaves 100 - 10 = 90.
    const RingArc ring = ringArc(100, 10, 0.72);
    EXPECT_EQ(ring.circle, QRectF(5, 5, 90, 90));
    EXPECT_DOUBLE_EQ(ring.sweepDegrees, 0.72 * 360);
    EXPECT_DOUBLE_EQ(ringArc(100, 10, 1.4).sweepDegrees, 360);
    EXPECT_DOUBLE_EQ(ringArc(100, 10, -0.3).sweepDegrees, 0);
    // NaN needs its own case, as every ordering comparison with it is false and a plain clamp
    // would let it through.
    EXPECT_DOUBLE_EQ(ringArc(100, 10, std::numeric_limits<double>::quiet_NaN()).sweepDegrees, 0);
    EXPECT_DOUBLE_EQ(barFillWidth(300, 0.5), 150);
    EXPECT_DOUBLE_EQ(barFillWidth(300, 2), 300);
    EXPECT_DOUBLE_EQ(barFillWidth(300, 0), 0);
}

TEST(ProgressGeometry, ChartPlacesValuesAcrossTheWidthAndLimitsThem)
{
    struct Case
    {
        QList<double> values;
        QList<QPointF> points;
    };
    // Values run from 0 at the bottom to 100 at the top: 25 gives y = 150 * (1 - 0.25) = 112.5.
    // Three points are 200 / 2 = 100 apart in x, and a single one sits in the middle.
    const Case cases[] = {
        {{}, {}},
        {{50}, {{100, 75}}},
        {{120, -5}, {{0, 0}, {200, 150}}},
        {{0, 25, 100}, {{0, 150}, {100, 112.5}, {200, 0}}},
    };
    for (const Case &c : cases) {
        const ChartCurve curve = chartCurve(c.values, 200, 150);
        EXPECT_EQ(curve.points, c.points) << c.values.size();
        // The size is signed, so an empty list gives -1 here and needs the lower limit of 0.
        EXPECT_EQ(curve.segments.size(), std::max<qsizetype>(0, c.values.size() - 1));
    }
    const ChartCurve curve = chartCurve({0, 25, 100}, 200, 150);
    // A smooth step: flat at both ends, both control points at the middle x.
    EXPECT_EQ(curve.segments[1].from, QPointF(100, 112.5));
    EXPECT_EQ(curve.segments[1].control1, QPointF(150, 112.5));
    EXPECT_EQ(curve.segments[1].control2, QPointF(150, 0));
    EXPECT_EQ(curve.segments[1].to, QPointF(200, 0));
    EXPECT_EQ(chartGridLines(150), (QList<double>{0, 37.5, 75, 112.5, 150}));
}

TEST(ProgressGeometry, DotsAppearOnceTheRevealHasPassedThem)
{
    EXPECT_TRUE(chartDotShown({0, 10}, 200, 0));
    EXPECT_TRUE(chartDotShown({101, 10}, 200, 0.5));
    // Half of 200 puts the reveal at x = 100. A dot at 101 already shows and one at 101.5 does
    // not, so the allowance is at least 1 and under 1.5.
    EXPECT_FALSE(chartDotShown({101.5, 10}, 200, 0.5));
    EXPECT_TRUE(chartDotShown({200, 10}, 200, 1));
}

TEST(BidiParagraphs, EachParagraphTakesTheDirectionOfItsOwnWords)
{
    struct Case
    {
        QString text;
        QList<BidiParagraph> paragraphs;
    };
    const QString urdu = u"یہ کل کی کلاس کی تصویر ہے"_s;
    const Case cases[] = {
        {urdu + u"\nPhoto from yesterday's class"_s,
            {{urdu, true}, {u"Photo from yesterday's class"_s, false}}},
        // The break may be CR LF; blank lines stay as empty paragraphs, blank
        // lines at either end go with the trimming.
        {u"\n\n  First\r\n\r\n   \nसेकंड पैराग्राफ़  \n\n"_s,
            {{u"First"_s, false}, {u""_s, false}, {u"   "_s, false}, {u"सेकंड पैराग्राफ़"_s, false}}},
        {u"12:30 — 45%"_s, {{u"12:30 — 45%"_s, false}}},
        // Mostly Arabic with an English word first still reads right to left.
        {u"Quiz غدا في الساعة العاشرة"_s, {{u"Quiz غدا في الساعة العاشرة"_s, true}}},
        // One right-to-left word among many left-to-right ones does not turn it.
        {u"The word سلام means peace in Urdu"_s, {{u"The word سلام means peace in Urdu"_s, false}}},
        {u""_s, {{u""_s, false}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(bidiParagraphs(c.text), c.paragraphs) << c.text.toStdString();
}

TEST(BidiParagraphs, TheLineLimitedFormJoinsLinesWithOneSpace)
{
    EXPECT_EQ(joinedParagraphs(u"  One \n\n  two\r\nthree  \n"_s), u"One two three"_s);
    EXPECT_EQ(joinedParagraphs(u"single"_s), u"single"_s);
    EXPECT_EQ(textDirectionOf(u"کل ملتے ہیں"), Qt::RightToLeft);
    // Digits and dashes have no direction of their own, so the text falls back to left to right.
    EXPECT_EQ(textDirectionOf(u"2024-05-01"), Qt::LeftToRight);
}

} // namespace
