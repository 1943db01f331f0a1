// The kit's looping motion and the brand splash under reduced motion, and
// the aurora's lights.

#include "animation_clock.h"
#include "eventually.h"
#include "frame_counter.h"
#include "quick_scene.h"
#include "ui/aurora_lights.h"
#include "ui/reduced_motion.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

// Reduced motion on for one test, off again after it.
class ReducedMotionFor
{
public:
    ReducedMotionFor() { qv::ReducedMotion::instance().set(true); }
    ~ReducedMotionFor() { qv::ReducedMotion::instance().set(false); }
};

TEST(AuroraScene, SparklesKeepTheirPlacesAndTwinkleWhileGlowsDrift)
{
    const QSizeF size(500, 820);
    const qv::AuroraScene start = qv::auroraScene(size, 0, 0.6);
    const qv::AuroraScene later = qv::auroraScene(size, 0.3, 0.6);
    const qv::AuroraScene again = qv::auroraScene(size, 0.3, 0.6);
    bool twinkled = false;
    for (std::size_t i = 0; i < start.sparkles.size(); ++i) {
        EXPECT_EQ(start.sparkles[i].centre, later.sparkles[i].centre);
        EXPECT_EQ(later.sparkles[i].radius, again.sparkles[i].radius);
        EXPECT_GE(later.sparkles[i].radius, 0.6);
        EXPECT_LE(later.sparkles[i].radius, 1.5);
        EXPECT_GE(start.sparkles[i].centre.x(), 0);
        EXPECT_LE(start.sparkles[i].centre.y(), 0.8 * size.height());
        twinkled = twinkled || start.sparkles[i].radius != later.sparkles[i].radius;
    }
    EXPECT_TRUE(twinkled);
    for (std::size_t i = 0; i < start.glows.size(); ++i) {
        EXPECT_NE(start.glows[i].centre, later.glows[i].centre);
        EXPECT_EQ(later.glows[i].centre, again.glows[i].centre);
    }
    // Glows scale with the width; at intensity 0 nothing shows.
    EXPECT_DOUBLE_EQ(start.glows[1].radius, 0.6 * size.width());
    for (const qv::AuroraLight &light : qv::auroraScene(size, 0.3, 0).sparkles)
        EXPECT_EQ(light.alpha, 0);
    for (const qv::AuroraLight &light : qv::auroraScene(size, 0.3, 0).glows)
        EXPECT_EQ(light.alpha, 0);
}

// An aurora, a bobbing tile and a sheen in one window, with the clock of
// each one's loop.
class LoopingMotion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        driver.install();
        view = showScene(R"(
            import QtQuick
            import Quorvel
            Column {
                Aurora { objectName: "aurora"; width: 300; height: 200 }
                Float { objectName: "float"; width: 40; height: 40; amplitude: 5; Rectangle {} }
                Shimmer { objectName: "shimmer"; width: 100; height: 40; Rectangle {} }
            })",
            {400, 400});
        ASSERT_TRUE(lights() && findItem(root(), u"float"_s) && findItem(root(), u"shimmer"_s));
    }
    void TearDown() override { driver.uninstall(); }

    QQuickItem *root() const { return view->rootObject(); }
    QQuickItem *lights() const { return findItem(root(), u"auroraLights"_s); }

    std::map<std::string, double> clocks() const
    {
        return {{"float", findItem(root(), u"float"_s)->property("cycle").toDouble()},
            {"shimmer", findItem(root(), u"shimmer"_s)->property("sweep").toDouble()}};
    }

    // Which loops moved while the animation clock went on by `ms`; the
    // aurora steps on a timer of its own, so for it: whether that runs.
    std::map<std::string, bool> movedOver(qint64 ms)
    {
        const std::map<std::string, double> before = clocks();
        driver.play(ms);
        std::map<std::string, bool> moved{{"aurora", lights()->property("running").toBool()}};
        for (const auto &[name, value] : clocks())
            moved[name] = value != before.at(name);
        return moved;
    }

    ManualAnimationDriver driver;
    std::unique_ptr<QQuickView> view;
};

const std::map<std::string, bool> kAllMove = {{"aurora", true}, {"float", true}, {"shimmer", true}};
const std::map<std::string, bool> kNoneMoves = {{"aurora", false}, {"float", false}, {"shimmer", false}};

TEST_F(LoopingMotion, LoopsRunOnlyWhileTheirWindowIsOnScreen)
{
    EXPECT_EQ(movedOver(200), kAllMove);

    view->showMinimized();
    EXPECT_EQ(view->visibility(), QWindow::Minimized);
    EXPECT_EQ(movedOver(1000), kNoneMoves);

    // Back on screen they start again (a span other than the first, so that
    // a loop started afresh cannot land where it stood).
    view->showNormal();
    EXPECT_EQ(movedOver(300), kAllMove);

    view->hide();
    EXPECT_EQ(movedOver(1000), kNoneMoves);
}

TEST_F(LoopingMotion, ReducedMotionHoldsEveryLoopStill)
{
    {
        ReducedMotionFor reduced;
        EXPECT_EQ(movedOver(1000), kNoneMoves);
    }
    EXPECT_EQ(movedOver(300), kAllMove);
}

TEST_F(LoopingMotion, AFloatBobsAFewTimesEachTimeItComesIntoViewAndRests)
{
    // Three bobs of its 4 s; the skeleton's shimmer goes on while it shows
    // (only while loading), and the aurora steps.
    driver.play(3 * 4000 + 100);
    const std::map<std::string, bool> floatRests = {{"aurora", true}, {"float", false}, {"shimmer", true}};
    EXPECT_EQ(movedOver(1000), floatRests);
    EXPECT_EQ(findItem(root(), u"float"_s)->property("cycle").toDouble(), 1);

    view->hide();
    driver.play(100);
    view->show();
    EXPECT_EQ(movedOver(300), kAllMove);
    driver.play(3 * 4000);
    EXPECT_EQ(movedOver(1000), floatRests);
}

// What the screen walk counts (tools/screen-gallery): a page left alone draws
// no more than 12 frames in 3 s. A decoration that bobs for ever has its
// window draw a frame on every tick of the animation clock, far more, and
// fails it.
TEST(IdleFrames, AFloatThatLoopsForEverKeepsItsWindowDrawing)
{
    const std::unique_ptr<QQuickView> view = showScene(R"(
        import QtQuick
        import Quorvel
        Item {
            Float {
                loops: Animation.Infinite
                width: 40
                height: 40
                amplitude: 5
                Rectangle { color: "teal" }
            }
        })",
        {100, 100});
    const FrameCounter frames(*view);
    EXPECT_GT(frames.framesWhileAlone(kAloneFor, kIdleFrames), kIdleFrames);
}

TEST(AuroraStepping, TheLightsStepOnATimerOfTheirOwn)
{
    // Not on a Qt Quick animation, which has its window draw a frame on every
    // display refresh (bench/idle_cpu.sh measures that): at each of the
    // loop's 45 steps (18 s / 45 = 400 ms).
    const std::unique_ptr<QQuickView> view = showScene(R"(
        import QtQuick
        import Quorvel
        Aurora { width: 300; height: 200 }
        )",
        {300, 200});
    QQuickItem *lights = findItem(view->rootObject(), u"auroraLights"_s);
    ASSERT_TRUE(lights);
    EXPECT_TRUE(lights->property("running").toBool());

    QSignalSpy stepped(lights, SIGNAL(shownPhaseChanged()));
    ASSERT_TRUE(stepped.wait(2000));
    EXPECT_DOUBLE_EQ(lights->property("shownPhase").toDouble(), 1.0 / 45);
    EXPECT_DOUBLE_EQ(lights->property("phase").toDouble(), 1.0 / 45);

    // The last step goes back to the start of the loop.
    lights->setProperty("phase", 44.0 / 45);
    ASSERT_TRUE(stepped.wait(2000));
    EXPECT_EQ(lights->property("shownPhase").toDouble(), 0);
}

// The splash in a window, on the test's clock, once its artwork is in.
class SplashMotion : public ::testing::Test
{
protected:
    void show()
    {
        driver.install();
        view = showScene(R"(
            import QtQuick
            import Quorvel
            Item { BrandSplash { objectName: "splash" } }
            )",
            {800, 600});
        splash = findItem(view->rootObject(), u"splash"_s);
        ASSERT_TRUE(splash);
    }
    void TearDown() override { driver.uninstall(); }

    double elapsed() const { return splash->property("elapsed").toDouble(); }
    bool done() const { return splash->property("done").toBool(); }

    ManualAnimationDriver driver;
    std::unique_ptr<QQuickView> view;
    QQuickItem *splash = nullptr;
};

TEST_F(SplashMotion, ReducedMotionShowsTheWordmarkDrawnAndPlaysOnlyTheRest)
{
    ReducedMotionFor reduced;
    show();
    // Fully drawn from the start, before the artwork is in.
    EXPECT_EQ(elapsed(), 1500);
    ASSERT_TRUE(eventually([&] { return splash->property("started").toBool(); }));
    driver.play(700);
    EXPECT_FALSE(done());
    driver.play(150);
    EXPECT_TRUE(done());
}

TEST_F(SplashMotion, ReducedMotionReadLateSkipsToTheDrawnWordmark)
{
    show();
    ASSERT_TRUE(eventually([&] { return splash->property("started").toBool(); }));
    driver.play(300);
    ASSERT_LT(elapsed(), 1500);
    ReducedMotionFor reduced;
    EXPECT_EQ(elapsed(), 1500);
    driver.play(700);
    EXPECT_FALSE(done());
    driver.play(150);
    EXPECT_TRUE(done());
}

TEST_F(SplashMotion, ItsArtworkLeavesWithIt)
{
    show();
    const auto pictures = [&] {
        int count = 0;
        const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            count += item->inherits("QQuickImage") ? 1 : 0;
            for (QQuickItem *child : item->childItems())
                visit(child);
        };
        visit(splash);
        return count;
    };
    EXPECT_EQ(pictures(), 5);
    ASSERT_TRUE(eventually([&] { return splash->property("started").toBool(); }));
    driver.play(2400);
    ASSERT_TRUE(done());
    EXPECT_EQ(pictures(), 0);
}

} // namespace
