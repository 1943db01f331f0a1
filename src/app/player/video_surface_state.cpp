/*
 * Turns activity, keys and two single-shot timers into what a player view shows. Activity goes
 * through touch(), which shows the controls and restarts the hide timer; keyboard seeks also feed
 * the ripple timer. The player's own changed signal is passed on as this object's, because
 * controlsVisible() depends on whether the video plays.
 */
#include "player/video_surface_state.h"

#include "player/hls_player_controller.h"

namespace qv {

VideoSurfaceState::VideoSurfaceState(QObject *parent) : QObject(parent)
{
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(3000);
    connect(&m_hideTimer, &QTimer::timeout, this, &VideoSurfaceState::hideIfPlaying);
    m_rippleTimer.setSingleShot(true);
    m_rippleTimer.setInterval(700);
    connect(&m_rippleTimer, &QTimer::timeout, this, [this] {
        // The amount stays for the fade.
        m_direction = Direction::None;
        Q_EMIT changed();
    });
}

void VideoSurfaceState::setPlayer(HlsPlayerController *player)
{
    if (player == m_player)
        return;
    // Without this, the old player would go on triggering updates of this view.
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player)
        connect(m_player, &HlsPlayerController::changed, this, &VideoSurfaceState::changed);
    // A new view starts with its controls shown.
    m_shown = true;
    m_hideTimer.start();
    Q_EMIT playerChanged();
    Q_EMIT changed();
}

void VideoSurfaceState::setFullscreen(bool fullscreen)
{
    if (fullscreen == m_fullscreen)
        return;
    m_fullscreen = fullscreen;
    Q_EMIT changed();
}

void VideoSurfaceState::setHideAfter(int ms)
{
    m_hideTimer.setInterval(ms);
    Q_EMIT changed();
}

void VideoSurfaceState::setRippleAfter(int ms)
{
    m_rippleTimer.setInterval(ms);
    Q_EMIT changed();
}

bool VideoSurfaceState::controlsVisible() const
{
    // m_shown alone does not decide: a missing or paused player shows the controls whatever its
    // value.
    return m_shown || !m_player || !m_player->playing();
}

void VideoSurfaceState::touch()
{
    if (!m_shown) {
        m_shown = true;
        Q_EMIT changed();
    }
    m_hideTimer.start();
}

void VideoSurfaceState::hideIfPlaying()
{
    // If the delay ends while the video is paused, m_shown stays true, and the timer does not run
    // again until touch() or setPlayer() starts it.
    if (m_player && m_player->playing() && m_shown) {
        m_shown = false;
        Q_EMIT changed();
    }
}

void VideoSurfaceState::playPause()
{
    if (m_player)
        m_player->playPause();
    touch();
}

bool VideoSurfaceState::key(int key, bool repeat)
{
    touch();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right;
    // Holding an arrow keeps seeking, but a held Space or F must not flip its state over and over.
    // The repeat still counts as activity.
    if (repeat && !arrow)
        return false;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_K:
        playPause();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Unused arrows return false, so the caller can treat the key as not handled.
        if (!m_player || m_player->isLive())
            return false;
        seek(key == Qt::Key_Right);
        return true;
    case Qt::Key_F:
        Q_EMIT fullscreenToggled();
        return true;
    case Qt::Key_Escape:
        if (!m_fullscreen)
            return false;
        Q_EMIT fullscreenToggled();
        return true;
    case Qt::Key_M:
        if (m_player)
            m_player->toggleMute();
        return true;
    default:
        return false;
    }
}

void VideoSurfaceState::seek(bool forward)
{
    // Needs a player; key() checks that before calling.
    m_player->skip(forward ? 10 : -10);
    touch();
    const Direction direction = forward ? Direction::Forward : Direction::Back;
    m_rippleTimer.stop();
    // Three quick presses of Right give 10, 20 and 30; a Left after them starts again at 10, as
    // does any press after the ripple timer has reset the direction.
    m_rippleSeconds = m_direction == direction ? m_rippleSeconds + 10 : 10;
    m_direction = direction;
    m_rippleTimer.start();
    Q_EMIT changed();
}

} // namespace qv
