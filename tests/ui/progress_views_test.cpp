/*
 * Draws the ring, bar and chart painters straight into pictures and checks single pixels, then
 * runs the QML views in a scene. The painter tests need no window: they set properties, call
 * drawn, and compare pixels through near at places worked out from the painter's size. The last
 * test instead loads a scene and reads item properties while a hand-driven animation clock moves.
 * That clock has to be installed before the scene is shown and uninstalled at the end, so that
 * animation time passes when the test plays it.
 */
#include "animation_clock.h"
#include "quick_scene.h"
#include "ui/palette.h"
#include "widgets/progress_painters.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

// What a painter draws, on a transparent picture of its size.
QImage drawn(QQuickPaintedItem &painter)
{
    QImage picture(painter.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the alpha checks need places the painter left alone
    // to read as 0.
    picture.fill(Qt::transparent);
    QPainter on(&picture);
    painter.paint(&on);
    return picture;
}

bool near(QColor a, QColor b, int slack = 40)
{
    // The slack is per channel, and alpha has its own bound: a pixel nobody painted never matches,
    // not even against black, and neither does a faint antialiased edge.
    return std::abs(a.red() - b.red()) <= slack && std::abs(a.green() - b.green()) <= slack
        && std::abs(a.blue() - b.blue()) <= slack && a.alpha() > 200;
}

// The point `share` of a turn clockwise from 12 o'clock on a ring of radius
// `radius` around `centre`.
QPoint onRing(QPointF centre, double radius, double share)
{
    const double angle = 2 * std::numbers::pi * share;
    // Screen y grows downwards, hence the minus before the cosine. A share of 0.25 around (50, 50)
    // with radius 45 has sine 1 and cosine 0, which gives (95, 50), 3 o'clock.
    return QPointF(centre.x() + radius * std::sin(angle), centre.y() - radius * std::cos(angle)).toPoint();
}

TEST(ProgressPainters, RingSweepsClockwiseFromTwelveAndFillsBeyondOne)
{
    RingPainter ring;
    ring.setSize({100, 100});
    ring.setStrokeWidth(10);
    ring.setColors({QColor(Qt::red)});
    ring.setTrackColor(Qt::blue);
    const QPointF centre(50, 50);
    struct Case
    {
        double progress;
        // Which of these shares of the turn show the arc (the rest the track).
        QList<std::pair<double, bool>> arc;
    };
    // The samples keep clear of the arc's ends, where the two colours may mix. 1.4 must fill the
    // whole turn: wrapped to 0.4, it would leave the track showing at 0.5. Negative progress draws
    // like 0.
    const Case cases[] = {
        {0.72, {{0.05, true}, {0.5, true}, {0.68, true}, {0.8, false}, {0.95, false}}},
        {1.4, {{0.05, true}, {0.5, true}, {0.8, true}, {0.95, true}}},
        {0, {{0.25, false}, {0.5, false}, {0.75, false}}},
        {-0.3, {{0.25, false}, {0.5, false}}},
    };
    for (const Case &c : cases) {
        ring.setProgress(c.progress);
        const QImage picture = drawn(ring);
        for (const auto &[share, onArc] : c.arc) {
            // A stroke of 10 inside a square of 100 has its middle line at radius 50 - 5 = 45.
            const QColor seen = picture.pixelColor(onRing(centre, 45, share));
            EXPECT_TRUE(near(seen, onArc ? Qt::red : Qt::blue))
                << c.progress << " at " << share << ": " << seen.name(QColor::HexArgb).toStdString();
        }
        // The stroke touches the square's edges and leaves its middle clear.
        EXPECT_GT(picture.pixelColor(50, 1).alpha(), 200);
        EXPECT_EQ(picture.pixelColor(50, 50).alpha(), 0);
    }
}

TEST(ProgressPainters, BarFillsItsShareOfTheTrack)
{
    BarPainter bar;
    bar.setSize({200, 10});
    bar.setColors({QColor(Qt::red)});
    bar.setTrackColor(Qt::blue);
    bar.setShare(0.5);
    QImage picture = drawn(bar);
    // Half of 200 ends at x 100, so 50 lies well inside the fill and 150 well inside the track.
    EXPECT_TRUE(near(picture.pixelColor(50, 5), Qt::red));
    EXPECT_TRUE(near(picture.pixelColor(150, 5), Qt::blue));
    bar.setShare(0);
    picture = drawn(bar);
    EXPECT_TRUE(near(picture.pixelColor(50, 5), Qt::blue));
}

class ChartPicture : public ::testing::Test
{
protected:
    // Values run from 0 at the bottom to 100 at the top of the 150 rows, so 60 lands on y = 150 *
    // 0.4 = 60. Two or more values spread from the left edge to the right one.
    QImage draw(QList<double> values, double reveal = 1)
    {
        chart.setSize({200, 150});
        chart.setValues(values);
        chart.setReveal(reveal);
        return drawn(chart);
    }
    // The places painted in the chart's violet, the dots' centres.
    static QList<QPoint> violetAt(const QImage &picture)
    {
        QList<QPoint> found;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (near(picture.pixelColor(x, y), QColor(palette::violet), 12))
                    found.append({x, y});
            }
        }
        return found;
    }

    ChartPainter chart;
};

TEST_F(ChartPicture, ValuesBeyondTheRangeSitOnTheTopAndBottomEdges)
{
    const QImage picture = draw({120, -5});
    EXPECT_TRUE(near(picture.pixelColor(1, 1), QColor(palette::violet), 12));
    EXPECT_TRUE(near(picture.pixelColor(198, 148), QColor(palette::violet), 12));

    // With room around the area, the dot on the top edge shows whole: its
    // white rim above the edge too.
    chart.setBleed(10);
    // The extra 20 is 10 above and 10 below, so the area stays 150 high and its top edge moves to
    // y 10.
    chart.setSize({200, 170});
    const QImage bled = drawn(chart);
    EXPECT_TRUE(near(bled.pixelColor(1, 10), QColor(palette::violet), 12));
    EXPECT_TRUE(near(bled.pixelColor(1, 5), Qt::white, 12));
}

TEST_F(ChartPicture, OneValueIsOneDotInTheMiddleWithoutALine)
{
    const QImage picture = draw({50});
    const QList<QPoint> violet = violetAt(picture);
    ASSERT_FALSE(violet.isEmpty());
    for (const QPoint &point : violet)
        EXPECT_LE((point - QPoint(100, 75)).manhattanLength(), 6) << point.x() << "," << point.y();
    // Between the grid lines nothing else is drawn.
    EXPECT_EQ(picture.pixelColor(40, 60).alpha(), 0);
}

TEST_F(ChartPicture, WithoutValuesOnlyTheGridShows)
{
    const QImage picture = draw({});
    // The grid lines lie at the quarters of 150, the last one on the bottom row, 149.
    for (const int y : {0, 37, 75, 112, 149})
        EXPECT_GT(picture.pixelColor(100, y).alpha(), 0) << y;
    EXPECT_EQ(picture.pixelColor(100, 20).alpha(), 0);
    EXPECT_TRUE(violetAt(picture).isEmpty());
}

TEST_F(ChartPicture, RevealingShowsOnlyWhatTheClipHasPassed)
{
    // Points at x 0, 100 and 200; half revealed, the middle dot shows (with
    // its slack) and the last does not, nor the line beyond the middle.
    const QImage picture = draw({60, 60, 60}, 0.5);
    EXPECT_TRUE(near(picture.pixelColor(99, 60), QColor(palette::violet), 12));
    EXPECT_FALSE(near(picture.pixelColor(199, 60), QColor(palette::violet), 12));
    // y 60 lies between the grid rows 37 and 75, so a clear pixel here means the line itself is
    // cut off.
    EXPECT_EQ(picture.pixelColor(150, 60).alpha(), 0);
    EXPECT_GT(picture.pixelColor(50, 60).alpha(), 200);
}

TEST(ProgressViews, RingBarAndCountUpSettleOnTheirValues)
{
    ManualAnimationDriver driver;
    driver.install();
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Column {
            ProgressRing { objectName: "full"; value: 1.4; size: 80; strokeWidth: 8 }
            ProgressRing { objectName: "ring"; value: 0.72; size: 80; strokeWidth: 8 }
            GradientBar { objectName: "bar"; value: 0.5; width: 200; height: 6 }
            CountUp { objectName: "count"; value: 72.6; suffix: "%" }
            ScoreChart { objectName: "chart"; width: 300; values: [40, 72]; labels: ["T1", "T2"] }
        })",
        {400, 600});
    QQuickItem *root = view->rootObject();
    // Each ring holds an item of this name, so the search has to start inside the wanted ring.
    QQuickItem *ring = findItem(findItem(root, u"ring"_s), u"ring-painter"_s);
    QQuickItem *count = findItem(root, u"count"_s);
    driver.play(16);
    // They start from nothing.
    EXPECT_LT(ring->property("progress").toDouble(), 0.2);
    EXPECT_NE(count->property("text").toString(), u"73%"_s);

    driver.play(1400);
    EXPECT_DOUBLE_EQ(
        findItem(findItem(root, u"full"_s), u"ring-painter"_s)->property("progress").toDouble(), 1);
    EXPECT_DOUBLE_EQ(ring->property("progress").toDouble(), 0.72);
    EXPECT_DOUBLE_EQ(findItem(root, u"bar"_s)->property("share").toDouble(), 0.5);
    EXPECT_EQ(count->property("text").toString(), u"73%"_s);
    EXPECT_DOUBLE_EQ(
        findItem(findItem(root, u"chart"_s), u"chart-painter"_s)->property("reveal").toDouble(), 1);

    // A later value moves on from where the ring stands.
    findItem(root, u"ring"_s)->setProperty("value", 0.3);
    driver.play(100);
    const double moving = ring->property("progress").toDouble();
    EXPECT_LT(moving, 0.72);
    // A restart from 0 towards 0.3 would still be below 0.3 here, and a jump would be exactly on
    // it.
    EXPECT_GT(moving, 0.3);
    driver.uninstall();
}

} // namespace
