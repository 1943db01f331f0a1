/*
 * Plays sounds through players that the injected factory makes on demand and that m_players keeps
 * by sound. A play finds or makes the player, loads it if new and starts it; stop pauses the kept
 * players, and dispose empties the map and releases them. Exceptions derived from std::exception
 * are caught and logged per player, so one that fails does not keep the others from being paused
 * or released.
 */
#include "live_test/live_test_sounds.h"

#include "live_test/live_test_hub.h"
#include "live_test/live_test_logging.h"

using namespace Qt::StringLiterals;

namespace qv {

QString liveTestSoundFile(LiveTestSound sound)
{
    switch (sound) {
    case LiveTestSound::Ding:
        return u"ding.wav"_s;
    case LiveTestSound::DrumRoll:
        return u"drumroll.wav"_s;
    case LiveTestSound::Applause:
        return u"applause.wav"_s;
    }
    // Reached only by a value outside the enumerators. With no default label, the compiler can
    // warn when a new sound is left out.
    return {};
}

QString liveTestSoundName(LiveTestSound sound)
{
    switch (sound) {
    case LiveTestSound::Ding:
        return u"ding"_s;
    case LiveTestSound::DrumRoll:
        return u"drumRoll"_s;
    case LiveTestSound::Applause:
        return u"applause"_s;
    }
    return {};
}

AssetLiveTestSounds::AssetLiveTestSounds(SoundPlayerFactory makePlayer) : m_makePlayer(std::move(makePlayer))
{ }

QCoro::Task<> AssetLiveTestSounds::play(LiveTestSound sound)
{
    // Nothing of `this` is touched after a wait: the sounds may be disposed
    // of (or gone) by then, and the player held here plays or fails alone.
    const QString name = liveTestSoundName(sound);
    try {
        std::shared_ptr<SoundPlayer> player;
        if (const auto found = m_players.find(sound); found != m_players.end()) {
            player = found->second;
        } else {
            player = m_makePlayer(u"assets/sounds/"_s + liveTestSoundFile(sound));
            // Stored before the load, so a second play during the wait finds this player instead
            // of making another. Later plays skip initialise and go straight to playFromStart.
            m_players.emplace(sound, player);
            QCoro::Task<> loading = player->initialise();
            co_await std::move(loading);
        }
        QCoro::Task<> starting = player->playFromStart();
        co_await std::move(starting);
    } catch (const std::exception &error) {
        qCDebug(lcLiveTest).noquote() << u"Live test sound "_s + name + u": "_s + failureText(error);
    }
}

QCoro::Task<> AssetLiveTestSounds::stop()
{
    // The loop has no co_await, so it does not suspend while it walks the member map; dispose does
    // wait, and walks a local one.
    for (const auto &[sound, player] : m_players) {
        try {
            player->pause();
        } catch (const std::exception &error) {
            qCDebug(lcLiveTest).noquote()
                << u"Live test sound "_s + liveTestSoundName(sound) + u": "_s + failureText(error);
        }
    }
    // Makes this function a coroutine, as its body waits for nothing.
    co_return;
}

QCoro::Task<> AssetLiveTestSounds::dispose()
{
    // Taken out first, so a play that starts meanwhile makes a new player
    // rather than one being released.
    std::map<LiveTestSound, std::shared_ptr<SoundPlayer>> players;
    players.swap(m_players);
    for (const auto &[sound, player] : players) {
        try {
            QCoro::Task<> releasing = player->release();
            co_await std::move(releasing);
        } catch (const std::exception &error) {
            qCDebug(lcLiveTest).noquote()
                << u"Live test sound "_s + liveTestSoundName(sound) + u": "_s + failureText(error);
        }
    }
}

} // namespace qv
