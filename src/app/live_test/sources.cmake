# Live tests: their records, the live-test hub, the video lag meter and the
# controller, with its timing rules and clock. None of it needs QML; the
# views bind to the controller.
target_sources(AppCore PRIVATE
    live_test/live_test_logging.h live_test/live_test_logging.cpp
    live_test/live_test_models.h live_test/live_test_models.cpp
    live_test/live_test_events.h live_test/live_test_events.cpp
    live_test/live_test_hub.h
    live_test/signalr_live_test_hub.h live_test/signalr_live_test_hub.cpp
    live_test/live_lag_meter.h live_test/live_lag_meter.cpp
    live_test/live_hold_queue.h
    live_test/live_test_clock.h live_test/live_test_clock.cpp
    live_test/live_test_rules.h live_test/live_test_rules.cpp
    live_test/live_test_state.h
    live_test/live_test_controller.h live_test/live_test_controller.cpp
    live_test/live_test_muted.h live_test/live_test_muted.cpp
    live_test/live_test_panel_rules.h live_test/live_test_panel_rules.cpp
    live_test/live_test_panel_texts.h live_test/live_test_panel_texts.cpp
    live_test/live_test_layer_rules.h live_test/live_test_layer_rules.cpp
    live_test/live_test_layer_texts.h live_test/live_test_layer_texts.cpp
    live_test/live_test_sounds.h live_test/live_test_sounds.cpp
    live_test/live_test_texts.h live_test/live_test_texts.cpp
    live_test/live_now_card.h live_test/live_now_card.cpp)
# Only the hub wrappers (this one and the chat hub) speak to the hub client;
# everything else reaches the hubs through their interfaces, so the client's
# headers are on the include path of the wrappers alone.
target_link_libraries(AppCore PRIVATE $<LINK_ONLY:QvSignalR>)
set_source_files_properties(live_test/signalr_live_test_hub.cpp
    PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src)
# The controller and records named for QML, and the views over them.
target_sources(App PRIVATE
    live_test/live_test_qml.h live_test/live_test_look.h
    live_test/live_test_view_model.h live_test/live_test_view_model.cpp
    live_test/live_test_layer_helpers.h live_test/live_test_layer_helpers.cpp
    live_test/live_test_keys.h live_test/live_test_keys.cpp
    live_test/live_test_beat.h live_test/live_test_beat.cpp
    live_test/device_sound_player.h live_test/device_sound_player.cpp
    live_test/live_now_tests_controller.h live_test/live_now_tests_controller.cpp)
# The sounds, made by ffmpeg in the build folder and served from the app's
# resources at "qrc:/assets/sounds/…".
set(QV_LIVE_TEST_SOUNDS "${CMAKE_CURRENT_BINARY_DIR}/assets/sounds/ding.wav"
    "${CMAKE_CURRENT_BINARY_DIR}/assets/sounds/drumroll.wav"
    "${CMAKE_CURRENT_BINARY_DIR}/assets/sounds/applause.wav")
add_custom_command(
    OUTPUT ${QV_LIVE_TEST_SOUNDS}
    COMMAND bash "${PROJECT_SOURCE_DIR}/assets/sounds/make-sounds.sh" "${CMAKE_CURRENT_BINARY_DIR}"
    DEPENDS "${PROJECT_SOURCE_DIR}/assets/sounds/make-sounds.sh"
    COMMENT "Making the live test's sounds")
qt_add_resources(App "live_test_sounds"
    PREFIX "/"
    BASE "${CMAKE_CURRENT_BINARY_DIR}"
    FILES ${QV_LIVE_TEST_SOUNDS})
qt_target_qml_sources(App QML_FILES
    live_test/LiveMuteButton.qml
    live_test/LiveTimerBar.qml
    live_test/LiveOptionTile.qml
    live_test/LiveNumericAnswer.qml
    live_test/LiveStatusLine.qml
    live_test/LiveQuestionPanel.qml
    live_test/LiveWaiting.qml
    live_test/LiveResultView.qml
    live_test/LiveTag.qml
    live_test/LiveConnectionLine.qml
    live_test/LiveJoinPopup.qml
    live_test/LiveTestPill.qml
    live_test/LiveTestBand.qml
    live_test/LiveTestPage.qml
    live_test/LiveTestLayer.qml
    live_test/LiveNowTests.qml)
