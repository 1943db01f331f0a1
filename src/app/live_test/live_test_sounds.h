#pragma once

#include "live_test/live_test_controller.h"

#include <QString>

#include <QCoroTask>

#include <functional>
#include <map>
#include <memory>

namespace qv {

// The sound's file among the app's assets ("ding.wav") and its name for the
// debug log ("ding").
QString liveTestSoundFile(LiveTestSound sound);
QString liveTestSoundName(LiveTestSound sound);

// liveTestSoundsProvider: plays the live test's sounds. Nothing it does fails
// towards its caller; a sound that cannot play is logged and skipped.
class LiveTestSounds
{
public:
    virtual ~LiveTestSounds() = default;

    // Completes once the sound has started, from its beginning even when it
    // is still playing.
    virtual QCoro::Task<> play(LiveTestSound sound) = 0;
    // Silences every sound that plays.
    virtual QCoro::Task<> stop() = 0;
    // Lets go of every player.
    virtual QCoro::Task<> dispose() = 0;
};

// One sound's player, as the platform gives it.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;

    // Loads the sound; throws what went wrong.
    virtual QCoro::Task<> initialise() = 0;
    // Plays from position zero, also when it plays already; throws what went
    // wrong.
    virtual QCoro::Task<> playFromStart() = 0;
    virtual void pause() = 0;
    virtual QCoro::Task<> release() = 0;
};

// Makes the player of the app asset at `asset` ("assets/sounds/ding.wav").
using SoundPlayerFactory = std::function<std::unique_ptr<SoundPlayer>(const QString &asset)>;

// The sounds of the app's assets under "assets/sounds/": one player a sound,
// made at its first play and kept. A player whose loading failed is kept
// too, and asked to play again the next time.
class AssetLiveTestSounds : public LiveTestSounds
{
public:
    explicit AssetLiveTestSounds(SoundPlayerFactory makePlayer);

    QCoro::Task<> play(LiveTestSound sound) override;
    QCoro::Task<> stop() override;
    QCoro::Task<> dispose() override;

    // How many players are held.
    std::size_t players() const { return m_players.size(); }

private:
    SoundPlayerFactory m_makePlayer;
    // Shared with a play under way, which may outlive its place here.
    std::map<LiveTestSound, std::shared_ptr<SoundPlayer>> m_players;
};

} // namespace qv
