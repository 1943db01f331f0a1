#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QTimer>

namespace qv {

class HlsPlayerController;

// What one view of a player keeps for itself: whether its controls show
// (shown on any activity, hidden 3 s after the last while the video plays)
// and the ripple that confirms a keyboard seek (10, 20, 30 … s while the
// presses come less than 700 ms apart). The inline view and the full-screen
// view each have their own. It also reads the player's keys.
class VideoSurfaceState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("player/hls_player_controller.h")
    Q_PROPERTY(qv::HlsPlayerController *player READ player WRITE setPlayer NOTIFY playerChanged)
    // Whether this view is the full-screen one (Escape leaves it).
    Q_PROPERTY(bool fullscreen READ fullscreen WRITE setFullscreen NOTIFY changed)
    Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY changed)
    Q_PROPERTY(bool rippleShowing READ rippleShowing NOTIFY changed)
    Q_PROPERTY(bool rippleForward READ rippleForward NOTIFY changed)
    Q_PROPERTY(int rippleSeconds READ rippleSeconds NOTIFY changed)
    // Milliseconds; shorter in tests.
    Q_PROPERTY(int hideAfter READ hideAfter WRITE setHideAfter NOTIFY changed)
    Q_PROPERTY(int rippleAfter READ rippleAfter WRITE setRippleAfter NOTIFY changed)

public:
    explicit VideoSurfaceState(QObject *parent = nullptr);

    HlsPlayerController *player() const { return m_player; }
    void setPlayer(HlsPlayerController *player);
    bool fullscreen() const { return m_fullscreen; }
    void setFullscreen(bool fullscreen);
    // Shown, or the video is not playing: a paused video keeps its controls.
    bool controlsVisible() const;
    bool rippleShowing() const { return m_direction != Direction::None; }
    bool rippleForward() const { return m_direction != Direction::Back; }
    int rippleSeconds() const { return m_rippleSeconds; }
    int hideAfter() const { return m_hideTimer.interval(); }
    void setHideAfter(int ms);
    int rippleAfter() const { return m_rippleTimer.interval(); }
    void setRippleAfter(int ms);

    // Any activity: show the controls and start the hide delay again.
    Q_INVOKABLE void touch();
    // Play or pause, and touch.
    Q_INVOKABLE void playPause();
    // A key press (or its repeat) on the player: Space/K play or pause, the
    // arrows seek 10 s (not live), F toggles full screen, Escape leaves it,
    // M mutes. Every key touches. True when the key was used.
    Q_INVOKABLE bool key(int key, bool repeat);

Q_SIGNALS:
    void playerChanged();
    void changed();
    // F, a double click, or Escape in full screen.
    void fullscreenToggled();

private:
    enum class Direction { None, Forward, Back };

    void seek(bool forward);
    void hideIfPlaying();

    HlsPlayerController *m_player = nullptr;
    bool m_fullscreen = false;
    bool m_shown = true;
    QTimer m_hideTimer;
    Direction m_direction = Direction::None;
    int m_rippleSeconds = 0;
    QTimer m_rippleTimer;
};

} // namespace qv
