/*
 * Checks two small shared parts without a player: the volume with its mute and duck, and the set
 * of holders that keeps the display awake. Both act within the call, so the tests look at the
 * result straight after it.
 */
#include "player/player_volume.h"
#include "player/screen_awake.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;

TEST(PlayerVolume, MuteSetAndDuck)
{
    PlayerVolume volume;
    QSignalSpy changes(&volume, &PlayerVolume::changed);

    // At volume 0 the first toggle brings sound back instead of muting, since unmuting to silence
    // would look broken.
    volume.set(0);
    volume.toggleMute();
    EXPECT_FALSE(volume.muted());
    EXPECT_EQ(volume.volume(), 0.5) << "unmute at volume 0 gives 0.5";
    EXPECT_EQ(volume.effective(), 0.5);

    volume.set(0.3);
    volume.toggleMute();
    EXPECT_TRUE(volume.muted());
    EXPECT_EQ(volume.effective(), 0);
    volume.toggleMute();
    EXPECT_EQ(volume.volume(), 0.3);
    EXPECT_EQ(volume.effective(), 0.3);

    volume.toggleMute();
    volume.set(1.5);
    EXPECT_EQ(volume.volume(), 1.0);
    EXPECT_FALSE(volume.muted()) << "setting unmutes";
    volume.set(-0.2);
    EXPECT_EQ(volume.volume(), 0.0);
    // Three toggles at 0.3, one at 0 and four sets make eight, with the clamped values 1.5 and
    // -0.2 counted as well.
    EXPECT_EQ(changes.count(), 8) << "set and toggleMute always notify";

    volume.set(0.8);
    volume.toggleMute();
    changes.clear();
    volume.duck(true);
    volume.duck(true);
    EXPECT_EQ(changes.count(), 1) << "duck notifies on a change only";
    // Mute and duck are separate: either one silences, and the stored 0.8 survives both.
    EXPECT_EQ(volume.effective(), 0);
    volume.duck(false);
    EXPECT_EQ(volume.effective(), 0) << "still muted";
    volume.toggleMute();
    EXPECT_EQ(volume.effective(), 0.8);
}

TEST(ScreenAwake, SwitchesOnlyWhenEmptinessChanges)
{
    QList<bool> switches;
    bool failing = false;
    // The switch is noted before the throw, so the failed one is in the list too.
    ScreenAwake awake([&](bool on) -> QCoro::Task<> {
        switches.append(on);
        if (failing)
            throw std::runtime_error("no screen saver");
        co_return;
    });
    // Only the addresses serve as holders; the values are never read.
    int first = 0;
    int second = 0;

    awake.hold(&first, false);
    EXPECT_TRUE(switches.isEmpty()) << "releasing a holder that never held";

    awake.hold(&first, true);
    awake.hold(&first, true);
    awake.hold(&second, true);
    EXPECT_EQ(switches, QList<bool>{true}) << "two holders, one inhibit";
    awake.hold(&first, false);
    EXPECT_EQ(switches, QList<bool>{true});
    awake.hold(&second, false);
    EXPECT_EQ(switches, (QList<bool>{true, false})) << "one release when the last leaves";

    failing = true;
    awake.hold(&first, true);
    EXPECT_TRUE(awake.held()) << "a failing switch keeps the holder";
    failing = false;
    awake.hold(&first, false);
    EXPECT_EQ(switches, (QList<bool>{true, false, true, false}));
}
