# The live-class page: joining, waiting, the heartbeat and its texts.
target_sources(AppCore PRIVATE
    features/live_room/live_texts.h features/live_room/live_texts.cpp
    features/live_room/talk_voice_rules.h features/live_room/talk_voice_rules.cpp)
target_sources(App PRIVATE
    features/live_room/live_screen_controller.h features/live_room/live_screen_controller.cpp
    features/live_room/webrtc_link.h features/live_room/webrtc_link.cpp
    features/live_room/webrtc_talk_voice.h features/live_room/webrtc_talk_voice.cpp)
# The voice link: webrtcbin with libnice, Opus both ways.
pkg_check_modules(QV_WEBRTC REQUIRED IMPORTED_TARGET gstreamer-webrtc-1.0 gstreamer-sdp-1.0)
target_link_libraries(App PRIVATE PkgConfig::QV_WEBRTC)
qt_target_qml_sources(App QML_FILES
    features/live_room/LiveScreen.qml
    features/live_room/LiveNotice.qml
    features/live_room/LiveDetails.qml)
