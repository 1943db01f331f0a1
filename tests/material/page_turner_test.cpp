// The page turner without a window: its taps, drags and releases, the zoom
// that stops drags, and a frame of a half-turned page with its shading.
#include "features/material/page_turner.h"

#include "eventually.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;

namespace {

class PageTurnerTest : public ::testing::Test
{
protected:
    PageTurnerTest()
    {
        turner.setSize(QSizeF(400, 600));
        turner.setCount(3);
    }
    // A drag from the lower right moving the value by `value` (a full width
    // moves it by 0.625).
    void dragForward(double value)
    {
        turner.dragStart(QPointF(380, 560));
        turner.dragUpdate(-value * 400 * 1.6, 0);
    }
    bool settled()
    {
        return qvtest::eventually([&] { return !turner.busy() && turner.direction() == 0; });
    }

    PageTurner turner;
    QSignalSpy turned{&turner, &PageTurner::turned};
    QSignalSpy tapped{&turner, &PageTurner::tapped};
};

TEST_F(PageTurnerTest, TapsTurnAtTheEdgesAndTheMiddleSaysTapped)
{
    turner.tapAt(99); // first page: nothing before it
    EXPECT_FALSE(turner.busy());
    turner.tapAt(200);
    EXPECT_EQ(tapped.size(), 1);
    turner.tapAt(301);
    EXPECT_TRUE(turner.busy());
    EXPECT_EQ(turner.grab(), 1.0); // a tap turn slides along the bottom edge
    EXPECT_FALSE(turner.next()); // busy
    ASSERT_TRUE(settled());
    ASSERT_EQ(turned.size(), 1);
    EXPECT_EQ(turned.first().first().toInt(), 1);
    EXPECT_TRUE(turner.next());
    ASSERT_TRUE(settled());
    EXPECT_EQ(turner.index(), 2);
    EXPECT_FALSE(turner.next()); // the last page
    EXPECT_TRUE(turner.previous());
    ASSERT_TRUE(settled());
    EXPECT_EQ(turner.index(), 1);
}

TEST_F(PageTurnerTest, ReleasedDragsCompletePastAThirdOrWhenFast)
{
    const struct
    {
        double value;
        double velocity;
        bool completes;
    } cases[] = {{0.3, 0, false}, {0.34, 0, true}, {0.1, -701, true}, {0.1, 701, false}};
    for (const auto &row : cases) {
        turner.setCount(0);
        turner.setCount(3); // back to the first page
        turned.clear();
        dragForward(row.value);
        EXPECT_EQ(turner.direction(), -1);
        EXPECT_NEAR(turner.value(), row.value, 1e-9);
        turner.dragEnd(row.velocity);
        ASSERT_TRUE(settled());
        EXPECT_EQ(turned.size(), row.completes ? 1 : 0) << row.value << " " << row.velocity;
    }
}

TEST_F(PageTurnerTest, DragsNeedAPageTheirWayAndAHorizontalMove)
{
    turner.dragStart(QPointF(20, 300));
    turner.dragUpdate(60, 0); // back from the first page
    turner.dragUpdate(0, 40); // only down
    EXPECT_EQ(turner.direction(), 0);
    turner.dragUpdate(-10, 30);
    EXPECT_EQ(turner.direction(), -1);
    // Held in the upper half at first, then moved down.
    EXPECT_NEAR(turner.grab(), 0.5 + 30.0 / 600, 1e-9);

    PageTurner empty;
    empty.setSize(QSizeF(400, 600));
    QSignalSpy emptyTapped(&empty, &PageTurner::tapped);
    empty.tapAt(200);
    EXPECT_TRUE(emptyTapped.isEmpty());
    EXPECT_FALSE(empty.next());
}

TEST_F(PageTurnerTest, ATurnShowsTheZoomedPageWholeAgain)
{
    turner.zoomBy(2, 200, 300);
    EXPECT_DOUBLE_EQ(turner.zoom(), 2.0);
    turner.tapAt(390);
    ASSERT_TRUE(settled());
    EXPECT_EQ(turner.index(), 1);
    EXPECT_DOUBLE_EQ(turner.zoom(), 1.0);
}

TEST_F(PageTurnerTest, AHalfTurnedPageShowsThePaperVeilOnItsFlap)
{
    dragForward(0.5);
    QImage frame(400, 600, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    turner.paint(&painter);
    painter.end();
    // Left of the fold lies the flap under its light veil; right of it the
    // dark page beneath, darkest next to the fold.
    // (The fold crosses y = 300 near x = 214; the corner is lifted a little.)
    EXPECT_GT(qGray(frame.pixel(40, 300)), 190);
    EXPECT_LT(qGray(frame.pixel(390, 10)), 40);
    EXPECT_LT(qGray(frame.pixel(230, 300)), qGray(frame.pixel(390, 300)));
}

} // namespace
