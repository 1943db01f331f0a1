// The reader's geometry: the printed area of a page image, the fold of a page
// turn, the turner's tap zones and release rule, and the demo page's wave.
#include "features/material/page_geometry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qv;

namespace {

struct Pixel
{
    int x, y;
    std::uint8_t r, g, b, a;
};

std::vector<std::uint8_t> page(int width, int height, std::initializer_list<Pixel> pixels,
    std::uint8_t fill = 255, std::uint8_t alpha = 255)
{
    std::vector<std::uint8_t> bytes(std::size_t(width) * height * 4, fill);
    for (std::size_t i = 3; i < bytes.size(); i += 4)
        bytes[i] = alpha;
    for (const Pixel &p : pixels) {
        std::uint8_t *at = bytes.data() + (std::size_t(p.y) * width + p.x) * 4;
        at[0] = p.r;
        at[1] = p.g;
        at[2] = p.b;
        at[3] = p.a;
    }
    return bytes;
}

TEST(PageGeometry, ContentBounds)
{
    const struct
    {
        const char *name;
        int width, height;
        std::vector<std::uint8_t> bytes;
        std::optional<QRectF> bounds;
    } cases[] = {
        {"white page", 100, 200, page(100, 200, {}), std::nullopt},
        {"transparent page", 100, 200, page(100, 200, {}, 0, 0), std::nullopt},
        {"top-left pixel", 100, 200, page(100, 200, {{0, 0, 0, 0, 0, 255}}),
            QRectF(QPointF(0, 0), QPointF(0.04, 0.03))},
        {"near-white and faint pixels", 100, 200,
            page(100, 200, {{10, 10, 200, 200, 200, 255}, {20, 20, 0, 0, 0, 40}}), std::nullopt},
        {"alpha 41, red 199", 100, 200, page(100, 200, {{50, 100, 199, 255, 255, 41}}),
            QRectF(QPointF(0.48, 0.48), QPointF(0.54, 0.53))},
        {"odd pixels are not looked at", 100, 200, page(100, 200, {{51, 101, 0, 0, 0, 255}}), std::nullopt},
        // Content over more than 90 % once the margins are added.
        {"nearly full", 100, 100, page(100, 100, {{2, 2, 0, 0, 0, 255}, {94, 94, 0, 0, 0, 255}}),
            std::nullopt},
        {"black page", 10, 10, page(10, 10, {}, 0), std::nullopt},
    };
    for (const auto &row : cases) {
        const std::optional<QRectF> bounds
            = contentBounds(row.bytes.data(), qsizetype(row.bytes.size()), row.width, row.height);
        ASSERT_EQ(bounds.has_value(), row.bounds.has_value()) << row.name;
        if (bounds) {
            EXPECT_NEAR(bounds->left(), row.bounds->left(), 1e-9) << row.name;
            EXPECT_NEAR(bounds->top(), row.bounds->top(), 1e-9) << row.name;
            EXPECT_NEAR(bounds->right(), row.bounds->right(), 1e-9) << row.name;
            EXPECT_NEAR(bounds->bottom(), row.bounds->bottom(), 1e-9) << row.name;
        }
    }
    const auto short_ = page(10, 10, {{0, 0, 0, 0, 0, 255}});
    EXPECT_FALSE(contentBounds(short_.data(), qsizetype(short_.size()) - 1, 10, 10));
}

TEST(PageGeometry, FoldTable)
{
    const QSizeF size(400, 600);
    const struct
    {
        double t, grab;
        QPointF corner, point;
        int visiblePoints, flapPoints;
    } cases[] = {
        // Flat: the whole page stays, nothing is folded.
        {0, 1, {400, 600}, {400, 600}, 4, 0},
        // Held at the bottom edge, halfway: the fold runs upright through x = 300.
        {0.5, 1, {400, 600}, {0, 600}, 4, 4},
        // Held at the top quarter: the corner is the top one and sinks.
        {0.5, 0.25, {400, 0}, {0, 75}, 4, 4},
        // Held in the middle of the lower half: the corner rises by a quarter.
        {0.5, 0.5, {400, 600}, {0, 450}, 4, 4},
    };
    for (const auto &row : cases) {
        const Fold fold = Fold::at(size, row.t, row.grab);
        EXPECT_NEAR(fold.corner.x(), row.corner.x(), 1e-9);
        EXPECT_NEAR(fold.corner.y(), row.corner.y(), 1e-9);
        EXPECT_NEAR(fold.point.x(), row.point.x(), 1e-9) << row.t << " " << row.grab;
        EXPECT_NEAR(fold.point.y(), row.point.y(), 1e-9) << row.t << " " << row.grab;
        EXPECT_EQ(fold.visible.size(), row.visiblePoints);
        EXPECT_EQ(fold.flap.size(), row.flapPoints);
        // The corner is mirrored onto where it is now.
        if (!fold.flap.isEmpty()) {
            const QPointF mirrored = fold.reflection.map(fold.corner);
            EXPECT_NEAR(mirrored.x(), fold.point.x(), 1e-9);
            EXPECT_NEAR(mirrored.y(), fold.point.y(), 1e-9);
        }
    }

    const Fold half = Fold::at(size, 0.5, 1);
    EXPECT_EQ(half.middle(), QPointF(200, 600));
    EXPECT_EQ(half.normal(), QPointF(1, 0));
    EXPECT_EQ(half.visible, (QList<QPointF>{{0, 0}, {200, 0}, {200, 600}, {0, 600}}));
    // At the end the fold is the left edge: nothing of the page stays flat.
    const Fold done = Fold::at(size, 1, 1);
    for (const QPointF &p : done.visible)
        EXPECT_NEAR(p.x(), 0, 1e-9);
    for (const QPointF &p : done.flap)
        EXPECT_LE(p.x(), 1e-9);
    // A corner and point together: the normal falls back to (1, 0).
    EXPECT_EQ(Fold::at(size, 0, 1).normal(), QPointF(1, 0));
}

TEST(PageGeometry, TurnerRules)
{
    EXPECT_EQ(tapZoneOf(99, 400), TapZone::Previous);
    EXPECT_EQ(tapZoneOf(100, 400), TapZone::Middle);
    EXPECT_EQ(tapZoneOf(300, 400), TapZone::Middle);
    EXPECT_EQ(tapZoneOf(301, 400), TapZone::Next);

    const struct
    {
        int direction;
        double value, velocity;
        bool completes;
    } releases[] = {
        {-1, 0.3, 0, false},
        {-1, 0.34, 0, true},
        {-1, 0.1, -701, true},
        {-1, 0.1, 701, false},
        {+1, 0.7, 0, false}, // a back turn has come 0.3 of the way
        {+1, 0.66, 0, true},
        {+1, 0.9, 701, true},
        {+1, 0.9, -701, false},
    };
    for (const auto &row : releases)
        EXPECT_EQ(releaseCompletes(row.direction, row.value, row.velocity), row.completes)
            << row.direction << " " << row.value << " " << row.velocity;

    EXPECT_EQ(settleDuration(0.3, 0), std::chrono::milliseconds(156));
    EXPECT_EQ(settleDuration(0.1, 0), std::chrono::milliseconds(156));
    EXPECT_EQ(settleDuration(0, 1), std::chrono::milliseconds(520));
    EXPECT_EQ(settleDuration(0.5, 1), std::chrono::milliseconds(260));
}

TEST(PageGeometry, DemoPagesWave)
{
    const int expected[] = {3, 4, 2, 3};
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(waveHalfWaves(page), expected[page - 1]);
        // Each half-wave has one peak or trough.
        const QList<QPointF> points = wavePoints(QSizeF(420, 200), page);
        int extremes = 0;
        for (qsizetype i = 1; i + 1 < points.size(); ++i) {
            const double before = points[i].y() - points[i - 1].y();
            const double after = points[i + 1].y() - points[i].y();
            if ((before > 0 && after <= 0) || (before < 0 && after >= 0))
                ++extremes;
        }
        EXPECT_EQ(extremes, expected[page - 1]) << page;
        EXPECT_EQ(points.first(), QPointF(10, 100));
        EXPECT_NEAR(points.last().x(), 410, 1e-9);
    }
    EXPECT_EQ(waveHalfWaves(-1), 4);
    EXPECT_TRUE(wavePoints(QSizeF(19, 100), 1).isEmpty());
}

} // namespace
