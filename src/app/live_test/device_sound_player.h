#pragma once

#include "live_test/live_test_sounds.h"

#include <QUrl>

#include <memory>

class QSoundEffect;

namespace qv {

// Plays a WAV through Qt's sound effect on the default audio output, which
// starts at once and from the beginning at every play. Without an audio
// output the sound still loads, and each play fails with that reason.
class DeviceSoundPlayer : public SoundPlayer
{
public:
    explicit DeviceSoundPlayer(QUrl source);
    ~DeviceSoundPlayer() override;

    // The player of an app asset ("assets/sounds/ding.wav"), from the app's
    // resources.
    static std::unique_ptr<SoundPlayer> forAsset(const QString &asset);

    QCoro::Task<> initialise() override;
    QCoro::Task<> playFromStart() override;
    void pause() override;
    QCoro::Task<> release() override;

    // Whether the sound is loaded and can play.
    bool ready() const;

private:
    QUrl m_source;
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace qv
