#include "quick_scene.h"
#include "ui/box_shadow.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

// The share of a Gaussian of standard deviation `sigma` below `x`.
double gaussianBelow(double x, double sigma)
{
    return 0.5 * std::erfc(-x / (sigma * std::sqrt(2.0)));
}

// The alpha (0 to 1) of the patch's pixel `x`, `y` counted from the box's
// top-left corner.
double shadowAlphaAt(const BoxShadowPatch &patch, int x, int y)
{
    return qAlpha(patch.image.pixel(patch.outset.left() + x, patch.outset.top() + y)) / 255.0;
}

TEST(BoxShadowPatch, IsTheBlurredBoxAsCssDrawsIt)
{
    struct Case
    {
        const char *what;
        BoxShadowLook look;
        // A pixel from the box's top-left corner; -1 in y means the middle
        // row of the patch (the straight left edge).
        QPoint pixel;
        double alpha;
    };
    const QColor black(Qt::black);
    const QColor halfBlack(0, 0, 0, 128);
    const Case cases[] = {
        {"sharp, just outside", {0, 0, 0, 0, 0, black, false}, {-1, -1}, 0},
        {"sharp, just inside", {0, 0, 0, 0, 0, black, false}, {0, -1}, 1},
        // The edge of a blurred box is half covered at the edge itself.
        {"blurred, inside the edge", {0, 10, 0, 0, 0, black, false}, {0, -1}, gaussianBelow(0.5, 5)},
        {"blurred, outside the edge", {0, 10, 0, 0, 0, black, false}, {-4, -1}, gaussianBelow(-3.5, 5)},
        {"moved right by 4", {0, 10, 0, 4, 0, black, false}, {0, -1}, gaussianBelow(-3.5, 5)},
        {"grown by 3", {0, 10, 3, 0, 0, black, false}, {-1, -1}, gaussianBelow(2.5, 5)},
        {"half the colour", {0, 10, 0, 0, 0, halfBlack, false}, {0, -1}, gaussianBelow(0.5, 5) * 128 / 255},
        // A rounded corner leaves the box's corner pixel out; a square one
        // has it.
        {"rounded corner", {10, 0, 0, 0, 0, black, false}, {1, 1}, 0},
        {"square corner", {0, 0, 0, 0, 0, black, false}, {1, 1}, 1},
        // Knocked out: nothing over the box, the shadow around it.
        {"knocked out, inside", {0, 10, 0, 0, 0, black, true}, {3, -1}, 0},
        {"knocked out, outside", {0, 10, 0, 0, 0, black, true}, {-4, -1}, gaussianBelow(-3.5, 5)},
    };
    for (const Case &c : cases) {
        const BoxShadowPatch patch = boxShadowPatch(c.look, 1);
        const int y = c.pixel.y() < 0 ? patch.inset.top() : c.pixel.y();
        EXPECT_NEAR(shadowAlphaAt(patch, c.pixel.x(), y), c.alpha, 0.02) << c.what;
    }
}

// The smoothstep of RectangularGlow's shader.
double glowStep(double edge, double x)
{
    const double t = std::clamp(x / edge, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

TEST(BoxShadowPatch, GlowsAsTheCardShadowsDid)
{
    // A glow radius of 12 and a corner radius of 8 + 12: the glow starts 32
    // outside the box and takes 52 to rise, on each axis; the two rises
    // multiplied, squared.
    struct Case
    {
        QPoint pixel;
        double alpha;
    };
    const BoxShadowLook look{8, 24, 0, 0, 0, Qt::black, false, true};
    const BoxShadowPatch patch = boxShadowPatch(look, 1);
    const int middle = patch.inset.top();
    const double straight = glowStep(52, 32 + middle + 0.5);
    const Case cases[] = {
        {{0, middle}, std::pow(glowStep(52, 32.5) * straight, 2)},
        {{-20, middle}, std::pow(glowStep(52, 12.5) * straight, 2)},
        {{-31, middle}, std::pow(glowStep(52, 1.5) * straight, 2)},
        {{-10, -10}, std::pow(glowStep(52, 22.5) * glowStep(52, 22.5), 2)},
        {{patch.inset.left(), middle}, 1},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(shadowAlphaAt(patch, c.pixel.x(), c.pixel.y()), c.alpha, 0.01)
            << c.pixel.x() << "," << c.pixel.y();
    EXPECT_EQ(patch.outset, QMargins(33, 33, 33, 33));
}

TEST(BoxShadowPatch, ReachesAsFarAsTheBlurAndTheOffsetAndScalesWithTheRatio)
{
    // Three standard deviations of blur, and one pixel for the smooth edge.
    const BoxShadowLook look{18, 10, 0, 0, 8, Qt::black, false};
    const BoxShadowPatch patch = boxShadowPatch(look, 1);
    EXPECT_EQ(patch.outset, QMargins(16, 8, 16, 24));
    // The corners reach past the radius by the blur, the bottom ones less
    // far (the shadow lies lower); the middle stretches.
    EXPECT_EQ(patch.inset, QMargins(34, 42, 34, 26));
    EXPECT_EQ(patch.image.size(), QSize(16 + 34 + 1 + 34 + 16, 8 + 42 + 1 + 26 + 24));
    // The middle is the colour in full.
    EXPECT_NEAR(shadowAlphaAt(patch, patch.inset.left(), patch.inset.top()), 1, 0.01);

    const BoxShadowPatch doubled = boxShadowPatch(look, 2);
    EXPECT_EQ(doubled.outset, QMargins(31, 15, 31, 47));
    EXPECT_EQ(doubled.image.width(), 2 * doubled.outset.left() + doubled.inset.left() * 2 + 1);
}

TEST(BoxShadowPicture, DrawsASmallBoxWhole)
{
    const BoxShadowLook look{4, 6, 0, 0, 2, Qt::black, true};
    const BoxShadowPatch picture = boxShadowPicture(look, 1, {12, 10});
    EXPECT_EQ(picture.inset, QMargins());
    EXPECT_EQ(picture.image.size(),
        QSize(picture.outset.left() + 12 + picture.outset.right(),
            picture.outset.top() + 10 + picture.outset.bottom()));
    EXPECT_EQ(shadowAlphaAt(picture, 6, 5), 0);
    EXPECT_GT(shadowAlphaAt(picture, 6, 11), 0.2);
}

// In a window: the shadow lies around the box and below it, and, knocked
// out, leaves the box as it was; a box too small for the nine-patch gets
// its shadow too.
TEST(BoxShadowItem, DrawsAroundTheBoxAndNotInsideIt)
{
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Rectangle {
            color: "white"
            BoxShadow {
                objectName: "large"
                x: 40; y: 40; width: 120; height: 60
                radius: 10; blur: 8; offsetY: 6; color: "black"; knockout: true
            }
            BoxShadow {
                objectName: "small"
                x: 40; y: 150; width: 12; height: 10
                radius: 4; blur: 8; offsetY: 2; color: "black"
            }
        })",
        {220, 200});
    QImage picture;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        picture = view->grabWindow();
        return !picture.isNull() && picture.pixelColor(100, 104).lightness() < 200;
    }));
    EXPECT_EQ(picture.pixelColor(100, 70), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_LT(picture.pixelColor(34, 70).lightness(), 250);
    EXPECT_LT(picture.pixelColor(46, 163).lightness(), 240);
}

// A shadow drawn whole while small, then grown past the nine-patch's
// corners, lies around the box in its new pieces.
TEST(BoxShadowItem, GrowsFromWholeToNinePatch)
{
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Rectangle {
            color: "white"
            BoxShadow {
                objectName: "shadow"
                x: 40; y: 40; width: 12; height: 10
                radius: 4; blur: 8; offsetY: 2; color: "black"
            }
        })",
        {220, 200});
    QQuickItem *shadow = findItem(view->rootObject(), u"shadow"_s);
    ASSERT_TRUE(shadow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->grabWindow().pixelColor(46, 53).lightness() < 240; }));
    shadow->setSize({120, 60});
    QImage picture;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        picture = view->grabWindow();
        return picture.pixelColor(100, 103).lightness() < 240;
    }));
    EXPECT_LT(picture.pixelColor(34, 70).lightness(), 250);
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::white));
}

} // namespace
