// The live test's sounds from the app's resources through Qt's sound effect,
// on whatever audio output the machine has (none on a build machine).
#include "live_test/device_sound_player.h"

#include "await_task.h"
#include "live_test_log.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

TEST(DeviceSoundPlayer, TheBuiltSoundsLoadFromTheAppsResources)
{
    for (const LiveTestSound sound :
        {LiveTestSound::Ding, LiveTestSound::DrumRoll, LiveTestSound::Applause}) {
        DeviceSoundPlayer player(QUrl(u"qrc:/assets/sounds/"_s + liveTestSoundFile(sound)));
        EXPECT_NO_THROW(qvtest::awaitTask(player.initialise())) << liveTestSoundName(sound).toStdString();
        EXPECT_TRUE(player.ready());
        qvtest::awaitTask(player.release());
        EXPECT_FALSE(player.ready());
    }
}

TEST(DeviceSoundPlayer, APlayWithoutSoundIsOneLogLine)
{
    const bool output = !QMediaDevices::defaultAudioOutput().isNull();
    const struct
    {
        QString asset;
        // None: plays when the machine has an audio output.
        QString line;
    } cases[] = {
        {u"assets/sounds/ding.wav"_s,
            output ? QString() : u"Live test sound ding: There is no audio output."_s},
        {u"assets/sounds/missing.wav"_s,
            u"Live test sound ding: The sound could not be loaded: qrc:/assets/sounds/missing.wav"_s},
    };
    for (const auto &c : cases) {
        AssetLiveTestSounds sounds([&c](const QString &) { return DeviceSoundPlayer::forAsset(c.asset); });
        qvtest::LiveTestLog log;
        EXPECT_NO_THROW(qvtest::awaitTask(sounds.play(LiveTestSound::Ding)));
        EXPECT_EQ(log.lines(), c.line.isEmpty() ? QStringList() : QStringList{c.line});
        qvtest::awaitTask(sounds.dispose());
    }
}
