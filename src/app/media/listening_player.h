#pragma once

#include <QCoroTask>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace qv {

// Plays the audio of a test's listening section and tells its listeners of
// every change (`changed`): a new position, playing or pausing, the end.
class ListeningAudioPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Prepares the audio at `url`; answers its duration. Throws
    // MediaDeviceFailure when the audio cannot be opened.
    virtual QCoro::Task<std::chrono::milliseconds> open(QUrl url) = 0;
    // Jumps to `position` and plays; nothing before `open`.
    virtual QCoro::Task<> playFrom(std::chrono::milliseconds position) = 0;
    virtual bool playing() const = 0;
    virtual bool completed() const = 0;
    virtual std::chrono::milliseconds position() const = 0;
    // Releases the player; no change is told afterwards.
    virtual QCoro::Task<> dispose() = 0;

Q_SIGNALS:
    void changed();
};

// Makes a new player for each use.
using ListeningPlayerFactory = std::function<std::unique_ptr<ListeningAudioPlayer>()>;

// Plays through Qt Multimedia's media player on the default audio output.
class DeviceListeningPlayer : public ListeningAudioPlayer
{
    Q_OBJECT

public:
    explicit DeviceListeningPlayer(QObject *parent = nullptr);
    ~DeviceListeningPlayer() override;

    QCoro::Task<std::chrono::milliseconds> open(QUrl url) override;
    QCoro::Task<> playFrom(std::chrono::milliseconds position) override;
    bool playing() const override;
    bool completed() const override;
    std::chrono::milliseconds position() const override;
    QCoro::Task<> dispose() override;

private:
    void release();

    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
};

} // namespace qv
