/*
 * Loads one sound into a QSoundEffect and plays it, reporting failures as MediaDeviceFailure.
 * `initialise` makes the effect and waits until it has loaded; `playFromStart` needs that to have
 * succeeded. `release` drops the effect, after which a play throws and `pause` does nothing.
 */
#include "live_test/device_sound_player.h"

#include "media/media_errors.h"

#include <QAudioDevice>
#include <QCoroSignal>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

using namespace std::chrono_literals;

// A sound that has not loaded by then never will.
constexpr auto soundLoadLimit = 10s;

bool loading(const QSoundEffect &effect)
{
    // Null counts as loading too, so the wait does not end before the effect has taken up its
    // source.
    return effect.status() == QSoundEffect::Loading || effect.status() == QSoundEffect::Null;
}

} // namespace

DeviceSoundPlayer::DeviceSoundPlayer(QUrl source) : m_source(std::move(source)) { }

DeviceSoundPlayer::~DeviceSoundPlayer() = default;

std::unique_ptr<SoundPlayer> DeviceSoundPlayer::forAsset(const QString &asset)
{
    return std::make_unique<DeviceSoundPlayer>(QUrl(u"qrc:/"_s + asset));
}

QCoro::Task<> DeviceSoundPlayer::initialise()
{
    m_effect = std::make_unique<QSoundEffect>();
    // `release` may destroy the effect during the wait below; the QPointer then turns null where a
    // plain pointer would dangle.
    QPointer<QSoundEffect> effect = m_effect.get();
    effect->setSource(m_source);
    while (effect && loading(*effect)) {
        // The limit holds for each wait, so a status change starts it anew.
        const auto changed = co_await qCoro(effect.data(), &QSoundEffect::statusChanged, soundLoadLimit);
        if (!changed && effect && loading(*effect))
            throw MediaDeviceFailure(u"The sound did not load in time."_s);
    }
    // Comes before any use of m_source: the player itself may be gone together with its effect.
    if (!effect)
        throw MediaDeviceFailure(u"The player was released while it loaded."_s);
    if (effect->status() != QSoundEffect::Ready)
        throw MediaDeviceFailure(u"The sound could not be loaded: "_s + m_source.toString());
}

QCoro::Task<> DeviceSoundPlayer::playFromStart()
{
    if (!m_effect)
        throw MediaDeviceFailure(u"The sound was released."_s);
    if (m_effect->status() != QSoundEffect::Ready)
        throw MediaDeviceFailure(u"The sound could not be loaded: "_s + m_source.toString());
    // Asked at every play: headphones plugged in later count.
    if (QMediaDevices::defaultAudioOutput().isNull())
        throw MediaDeviceFailure(u"There is no audio output."_s);
    // The effect starts over at every play; stopping first also restarts
    // one that still plays.
    m_effect->stop();
    m_effect->play();
    co_return;
}

void DeviceSoundPlayer::pause()
{
    if (m_effect)
        m_effect->stop();
}

QCoro::Task<> DeviceSoundPlayer::release()
{
    m_effect.reset();
    co_return;
}

bool DeviceSoundPlayer::ready() const
{
    return m_effect && m_effect->status() == QSoundEffect::Ready;
}

} // namespace qv
