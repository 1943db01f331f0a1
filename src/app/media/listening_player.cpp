/*
 * Plays one audio address at a time through a QMediaPlayer with its own audio output. Opening
 * waits inside the coroutine until the media is playable, and only then are the player's signals
 * passed on as `changed`, so loading itself tells listeners nothing. Opening again, disposing and
 * destruction share one teardown, which may run while an earlier open is still waiting; that open
 * then fails.
 */
#include "listening_player.h"

#include "media_errors.h"

#include <QAudioOutput>
#include <QCoroSignal>
#include <QMediaPlayer>
#include <QPointer>

namespace qv {

namespace {

using namespace std::chrono_literals;

// Whether the wait in open() may end well. InvalidMedia is left out because the loop tests for it
// separately.
bool settled(QMediaPlayer::MediaStatus status)
{
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia
        || status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::EndOfMedia;
}

} // namespace

DeviceListeningPlayer::DeviceListeningPlayer(QObject *parent) : ListeningAudioPlayer(parent) { }

DeviceListeningPlayer::~DeviceListeningPlayer()
{
    release();
}

QCoro::Task<std::chrono::milliseconds> DeviceListeningPlayer::open(QUrl url)
{
    release();
    if (url.isEmpty())
        throw MediaDeviceFailure(QStringLiteral("There is no audio to open."));
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    // Turns null if release() deletes the player during the wait below.
    QPointer<QMediaPlayer> player = m_player.get();
    player->setSource(url);
    // Waits until the audio is ready to play, or cannot be.
    while (player && !settled(player->mediaStatus()) && player->mediaStatus() != QMediaPlayer::InvalidMedia) {
        // The 30 s count for each status change, not for the whole load: every change starts them
        // anew.
        const auto status = co_await qCoro(player.data(), &QMediaPlayer::mediaStatusChanged, 30s);
        if (!status && player)
            throw MediaDeviceFailure(QStringLiteral("The audio did not load in time."));
    }
    // The null test comes first: if this object was destroyed during the wait, its player went
    // too, and m_player is not touched.
    if (!player || player != m_player.get())
        throw MediaDeviceFailure(QStringLiteral("The player was released while it opened."));
    if (player->mediaStatus() == QMediaPlayer::InvalidMedia || player->error() != QMediaPlayer::NoError)
        throw MediaDeviceFailure(player->errorString());
    connect(player, &QMediaPlayer::positionChanged, this, &ListeningAudioPlayer::changed);
    connect(player, &QMediaPlayer::playbackStateChanged, this, &ListeningAudioPlayer::changed);
    connect(player, &QMediaPlayer::mediaStatusChanged, this, &ListeningAudioPlayer::changed);
    connect(player, &QMediaPlayer::durationChanged, this, &ListeningAudioPlayer::changed);
    co_return std::chrono::milliseconds(player->duration());
}

QCoro::Task<> DeviceListeningPlayer::playFrom(std::chrono::milliseconds position)
{
    if (!m_player)
        co_return;
    // The media player takes the new position at once and plays from it.
    m_player->setPosition(position.count());
    m_player->play();
}

bool DeviceListeningPlayer::playing() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

bool DeviceListeningPlayer::completed() const
{
    return m_player && m_player->mediaStatus() == QMediaPlayer::EndOfMedia;
}

std::chrono::milliseconds DeviceListeningPlayer::position() const
{
    return std::chrono::milliseconds(m_player ? m_player->position() : 0);
}

QCoro::Task<> DeviceListeningPlayer::dispose()
{
    release();
    co_return;
}

void DeviceListeningPlayer::release()
{
    if (!m_player)
        return;
    // Disconnected before stop(), whose state change would otherwise still reach listeners as
    // `changed`.
    m_player->disconnect(this);
    m_player->stop();
    // The player goes before the output it plays into.
    m_player.reset();
    m_output.reset();
}

} // namespace qv
