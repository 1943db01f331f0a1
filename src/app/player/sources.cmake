# The video player that lessons, downloads and the live room share (its
# GStreamer engine and pure decisions are media/video/).

# Autoplay: a switch that outlives a change of coaching.
target_sources(AppCore PRIVATE
    player/autoplay_controller.h player/autoplay_controller.cpp)
# The app-wide player volume and the keep-awake holders (the desktop's
# screen saver inhibit over D-Bus).
target_link_libraries(AppCore PUBLIC Qt6::DBus QCoro6::DBus)
target_sources(AppCore PRIVATE
    player/player_volume.h player/player_volume.cpp
    player/screen_awake.h player/screen_awake.cpp
    player/desktop_wake_lock.h player/desktop_wake_lock.cpp)
# The HLS player: its controller (opening, variants, recovery, live edge).
target_sources(App PRIVATE
    player/hls_player_controller.h player/hls_player_controller.cpp
    player/hls_player_live.cpp)
target_sources(AppCore PRIVATE player/fullscreen_step.h)
target_sources(App PRIVATE
    player/video_kit.h player/video_kit.cpp
    player/video_surface_state.h player/video_surface_state.cpp)
qt_target_qml_sources(App QML_FILES
    player/HlsPlayer.qml
    player/VideoSurface.qml
    player/VideoControls.qml
    player/VideoControlBar.qml
    player/VideoButton.qml
    player/VideoSettingsButton.qml
    player/VideoMenuRow.qml
    player/SeekBar.qml
    player/HoverVolume.qml
    player/LiveBadge.qml
    player/MovingMark.qml
    player/VideoMessage.qml
    player/VideoRipple.qml
    player/FullscreenPlayer.qml)
