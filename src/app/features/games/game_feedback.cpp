/*
 * Sends the games' feedback to two callbacks, one for touch and one for the click, and keeps the
 * mute switch in the key-value store. The switch silences the click alone. Store access and
 * playback run as coroutines that log standard exceptions, so a failure there does not reach the
 * game. load() and toggle() may overlap, and m_chosen decides which of them sets the switch.
 */
#include "features/games/game_feedback.h"

#include "app.h"
#include "live_test/device_sound_player.h"
#include "providers.h"
#include "session/key_value_store.h"
#include "session/store_keys.h"

#include <QLoggingCategory>
#include <QPointer>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcGameFeedback, "qv.games.feedback", QtInfoMsg)

namespace qv {

namespace {

// The app's click: the asset loads at the first click and is kept; a sound
// that cannot play (no audio output) is logged and skipped.
class GameClickSound
{
public:
    void play()
    {
        if (!m_player)
            m_player = DeviceSoundPlayer::forAsset(u"assets/sounds/game-click.wav"_s);
        // Dropping a QCoro task does not cancel it; the sound plays on after this returns.
        auto playing = playOnce(m_player, !m_loaded);
        // Set once loading has begun, not when it ends, so a second click during the load does not
        // start another. A failed load is not tried again either.
        m_loaded = true;
    }

private:
    // Static, with the player passed by value: the coroutine holds its own share and can finish
    // even if the GameClickSound is gone.
    static QCoro::Task<> playOnce(std::shared_ptr<SoundPlayer> player, bool load)
    {
        try {
            if (load) {
                QCoro::Task<> loading = player->initialise();
                co_await std::move(loading);
            }
            QCoro::Task<> playing = player->playFromStart();
            co_await std::move(playing);
        } catch (const std::exception &error) {
            qCDebug(lcGameFeedback) << "The click did not play:" << error.what();
        }
    }

    std::shared_ptr<SoundPlayer> m_player;
    bool m_loaded = false;
};

} // namespace

GameFeedback::GameFeedback(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_deps(std::move(dependencies))
{ }

GameFeedback &GameFeedback::of(StudentApp &app)
{
    // The app is both owner and registry: the new object becomes its direct child, which this
    // search finds on later calls.
    if (auto *made = app.findChild<GameFeedback *>(QString(), Qt::FindDirectChildrenOnly))
        return *made;
    Dependencies deps;
    deps.store = &app.scope().keyValueStore();
    // The shared pointer lets copies of this callback use one sound, so the asset is not loaded
    // per copy. The haptic callback stays empty, and haptic() then does nothing.
    deps.click = [sound = std::make_shared<GameClickSound>()] { sound->play(); };
    return *new GameFeedback(std::move(deps), &app);
}

QCoro::Task<> GameFeedback::load()
{
    if (m_loaded || !m_deps.store)
        co_return;
    // Set before the first wait, so a second call made during the read returns at once.
    m_loaded = true;
    const QPointer<GameFeedback> self = this;
    std::optional<QString> stored;
    try {
        QCoro::Task<std::optional<QString>> reading = m_deps.store->read(StoreKeys::gamesMuted());
        std::optional<QString> got = co_await std::move(reading);
        stored = std::move(got);
    } catch (const std::exception &error) {
        qCDebug(lcGameFeedback) << "Reading the sound switch:" << error.what();
    }
    // The feedback may have been destroyed during the read, so `self` is tested before any member
    // is touched.
    if (!self || m_chosen)
        co_return;
    // Nothing stored, a failed read or any value other than "1" means sound on.
    const bool muted = stored == u"1"_s;
    if (muted != m_muted) {
        m_muted = muted;
        Q_EMIT mutedChanged();
    }
}

QCoro::Task<> GameFeedback::toggle()
{
    // Set before the write starts, so a load() still waiting for its read drops the stored value
    // instead of undoing this flip.
    m_chosen = true;
    m_muted = !m_muted;
    Q_EMIT mutedChanged();
    if (!m_deps.store)
        co_return;
    try {
        // The value is taken before the wait, and no member is used after it, so the feedback may
        // go away while the write runs.
        QCoro::Task<> writing = m_deps.store->write(StoreKeys::gamesMuted(), m_muted ? u"1"_s : u"0"_s);
        co_await std::move(writing);
    } catch (const std::exception &error) {
        qCDebug(lcGameFeedback) << "Keeping the sound switch:" << error.what();
    }
}

void GameFeedback::flip()
{
    auto flipping = toggle();
}

void GameFeedback::tap()
{
    haptic(Haptic::Selection);
    click();
}

void GameFeedback::right()
{
    haptic(Haptic::Medium);
    click();
}

void GameFeedback::tick()
{
    haptic(Haptic::Light);
    click();
}

void GameFeedback::haptic(Haptic kind)
{
    if (m_deps.haptic)
        m_deps.haptic(kind);
}

void GameFeedback::click()
{
    if (!m_muted && m_deps.click)
        m_deps.click();
}

} // namespace qv
