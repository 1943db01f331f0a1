# The live-class page: joining, waiting, the heartbeat and its texts.
target_sources(AppCore PRIVATE
    features/live_room/live_texts.h features/live_room/live_texts.cpp)
target_sources(App PRIVATE
    features/live_room/live_screen_controller.h features/live_room/live_screen_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/live_room/LiveScreen.qml
    features/live_room/LiveNotice.qml
    features/live_room/LiveDetails.qml)
