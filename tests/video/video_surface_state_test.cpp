/*
 * Drives a video surface over a real player controller and volume, with only the engine faked.
 * Keys and touches go into the surface, and the tests read the outcome from the player, the
 * volume, the fake engine's list of seeks and the surface's own ripple and control flags. Each
 * test calls start() first, which leaves the player ready and paused. Delays are cut to a few
 * milliseconds, so timed changes are awaited by polling or a short wait.
 */
#include "player/hls_player_controller.h"
#include "player/player_volume.h"
#include "player/video_surface_state.h"

#include "eventually.h"
#include "fake_video_engine.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// A surface over a ready player of a fake engine, 100 s long, at 50 s.
class VideoSurfaceStateTest : public ::testing::Test
{
protected:
    void start(bool live = false)
    {
        HlsPlayerController::Dependencies deps;
        deps.volume = &volume;
        deps.makeEngine = engines.factory();
        deps.markStep = 10ms;
        // Set before the player starts, so that the engine it makes already has the length that
        // later limits forward seeks.
        engines.prepare = [](FakeVideoEngine &engine) { engine.duration = 100s; };
        player.use(deps);
        player.setUrl(u"http://127.0.0.1:1/v.m3u8"_s);
        player.setLive(live);
        player.start();
        // The engine is made through the factory, so engines.last() is used only once the player
        // is ready.
        ASSERT_TRUE(eventually([&] { return player.ready(); }));
        engines.last()->change([](VideoValue &value) { value.position = 50s; });
        surface.setHideAfter(30);
        surface.setRippleAfter(40);
        surface.setPlayer(&player);
    }
    FakeVideoEngine &engine() { return *engines.last(); }

    // Declaration order matters: members are destroyed in reverse, so the surface goes before the
    // player it points to, and the player before the volume and engines.
    PlayerVolume volume;
    FakeEngines engines;
    HlsPlayerController player;
    VideoSurfaceState surface;
};

} // namespace

TEST_F(VideoSurfaceStateTest, KeysPlayMuteAndToggleFullScreen)
{
    start();
    QSignalSpy toggles(&surface, &VideoSurfaceState::fullscreenToggled);
    EXPECT_TRUE(surface.key(Qt::Key_Space, false));
    EXPECT_TRUE(player.playing());
    EXPECT_FALSE(surface.key(Qt::Key_Space, true)) << "holding Space toggles once";
    EXPECT_TRUE(player.playing());
    EXPECT_TRUE(surface.key(Qt::Key_K, false));
    EXPECT_FALSE(player.playing());

    EXPECT_TRUE(surface.key(Qt::Key_M, false));
    EXPECT_EQ(volume.effective(), 0);
    EXPECT_TRUE(surface.key(Qt::Key_M, false));
    EXPECT_EQ(volume.effective(), 1);

    EXPECT_FALSE(surface.key(Qt::Key_Escape, false)) << "inline, Escape is left to others";
    EXPECT_TRUE(surface.key(Qt::Key_F, false));
    surface.setFullscreen(true);
    EXPECT_TRUE(surface.key(Qt::Key_Escape, false));
    // The two are F and the Escape in full screen; the inline Escape and setFullscreen() add none.
    EXPECT_EQ(toggles.count(), 2);
    EXPECT_FALSE(surface.key(Qt::Key_A, false));
}

TEST_F(VideoSurfaceStateTest, ArrowsSeekTenSecondsAndTheRippleCounts)
{
    start();
    // Unlike Space, a held arrow acts on every repeat: from 50 s the seeks are 60, 70 and 80, and
    // the ripple adds up to 30.
    surface.key(Qt::Key_Right, false);
    surface.key(Qt::Key_Right, true);
    surface.key(Qt::Key_Right, true);
    EXPECT_EQ(engine().seeks, (QList<MediaTime>{60s, 70s, 80s}));
    EXPECT_TRUE(surface.rippleShowing());
    EXPECT_TRUE(surface.rippleForward());
    EXPECT_EQ(surface.rippleSeconds(), 30);

    surface.key(Qt::Key_Left, false);
    EXPECT_EQ(surface.rippleSeconds(), 10) << "a change of direction starts again";
    EXPECT_FALSE(surface.rippleForward());
    ASSERT_TRUE(eventually([&] { return !surface.rippleShowing(); }));
    EXPECT_EQ(surface.rippleSeconds(), 10) << "the amount stays for the fade";
    surface.key(Qt::Key_Left, false);
    EXPECT_EQ(surface.rippleSeconds(), 10) << "after a pause, again from 10";

    // Seeks stay within the video: 4 - 10 gives 0, and 95 + 10 gives 100.
    engine().change([](VideoValue &value) { value.position = 4s; });
    surface.key(Qt::Key_Left, false);
    EXPECT_EQ(engine().seeks.last(), MediaTime(0s));
    engine().change([](VideoValue &value) { value.position = 95s; });
    surface.key(Qt::Key_Right, false);
    EXPECT_EQ(engine().seeks.last(), MediaTime(100s));
}

TEST_F(VideoSurfaceStateTest, ALiveStreamIgnoresTheArrows)
{
    start(true);
    const qsizetype seeks = engine().seeks.size();
    EXPECT_FALSE(surface.key(Qt::Key_Right, false));
    EXPECT_FALSE(surface.key(Qt::Key_Left, false));
    EXPECT_EQ(engine().seeks.size(), seeks);
    EXPECT_FALSE(surface.rippleShowing());
    EXPECT_TRUE(surface.key(Qt::Key_Space, false));
}

TEST_F(VideoSurfaceStateTest, ControlsHideAfterActivityOnlyWhilePlaying)
{
    start();
    EXPECT_TRUE(surface.controlsVisible());
    // Longer than the hide delay of 30, so controls that ignored the pause would be gone by now.
    QTest::qWait(60);
    EXPECT_TRUE(surface.controlsVisible()) << "a paused video keeps its controls";

    surface.playPause();
    ASSERT_TRUE(eventually([&] { return !surface.controlsVisible(); }));
    surface.key(Qt::Key_A, false);
    EXPECT_TRUE(surface.controlsVisible()) << "any key shows them";
    ASSERT_TRUE(eventually([&] { return !surface.controlsVisible(); }));
    surface.touch();
    EXPECT_TRUE(surface.controlsVisible());
    player.pause();
    QTest::qWait(60);
    EXPECT_TRUE(surface.controlsVisible());
}

TEST_F(VideoSurfaceStateTest, TheWatermarkMovesThroughItsSevenPlaces)
{
    start();
    QList<int> places{player.markIndex()};
    QObject::connect(
        &player, &HlsPlayerController::markIndexChanged, [&] { places.append(player.markIndex()); });
    // Nine entries are the starting place and eight moves, enough to pass through all seven places
    // and wrap round wherever it starts.
    ASSERT_TRUE(eventually([&] { return places.size() >= 9; }));
    for (qsizetype i = 1; i < places.size(); ++i)
        EXPECT_EQ(places.at(i), (places.at(i - 1) + 1) % 7) << "in order, after the seventh the first";
    EXPECT_TRUE(places.contains(6) && places.contains(0));
}
