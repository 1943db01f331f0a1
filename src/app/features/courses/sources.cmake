# Courses and lessons: the switches that outlive a change of coaching.
target_sources(AppCore PRIVATE
    features/courses/autoplay_controller.h features/courses/autoplay_controller.cpp
    features/courses/rating_prompt.h)
# The app-wide player volume and the keep-awake holders (the desktop's
# screen saver inhibit over D-Bus).
target_link_libraries(AppCore PUBLIC Qt6::DBus QCoro6::DBus)
target_sources(AppCore PRIVATE
    features/courses/player_volume.h features/courses/player_volume.cpp
    features/courses/screen_awake.h features/courses/screen_awake.cpp
    features/courses/desktop_wake_lock.h features/courses/desktop_wake_lock.cpp)
# The HLS player: its controller (opening, variants, recovery, live edge).
target_sources(App PRIVATE
    features/courses/hls_player_controller.h features/courses/hls_player_controller.cpp
    features/courses/hls_player_live.cpp)
target_sources(App PRIVATE
    features/courses/video_kit.h features/courses/video_kit.cpp
    features/courses/video_surface_state.h features/courses/video_surface_state.cpp)
qt_target_qml_sources(App QML_FILES
    features/courses/HlsPlayer.qml
    features/courses/VideoSurface.qml
    features/courses/VideoControls.qml
    features/courses/VideoControlBar.qml
    features/courses/VideoButton.qml
    features/courses/VideoSettingsButton.qml
    features/courses/VideoMenuRow.qml
    features/courses/SeekBar.qml
    features/courses/HoverVolume.qml
    features/courses/LiveBadge.qml
    features/courses/MovingMark.qml
    features/courses/VideoMessage.qml
    features/courses/VideoRipple.qml
    features/courses/FullscreenPlayer.qml)
# The live-class page: joining, waiting, the heartbeat and its texts.
target_sources(AppCore PRIVATE
    features/courses/live_texts.h features/courses/live_texts.cpp)
target_sources(App PRIVATE
    features/courses/live_screen_controller.h features/courses/live_screen_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/courses/LiveScreen.qml
    features/courses/LiveNotice.qml
    features/courses/LiveDetails.qml)
# Material tiles: the look and subtitle by kind, the tile itself.
target_sources(AppCore PRIVATE
    features/courses/material_rules.h features/courses/material_rules.cpp)
target_sources(App PRIVATE
    features/courses/material_tiles.h features/courses/material_tiles.cpp)
qt_target_qml_sources(App QML_FILES
    features/courses/MaterialTile.qml)
