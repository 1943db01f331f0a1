# The live-class page: joining, waiting, the heartbeat and its texts.
# The room beside it: its records, its GraphQL operations, its hub and the
# controller that runs the room and its talks. None of it needs QML.
target_sources(AppCore PRIVATE
    features/live_room/live_texts.h features/live_room/live_texts.cpp
    features/live_room/live_room_logging.h features/live_room/live_room_logging.cpp
    features/live_room/live_room_models.h features/live_room/live_room_models.cpp
    features/live_room/live_room_events.h features/live_room/live_room_events.cpp
    features/live_room/live_room_api.h features/live_room/live_room_api.cpp
    features/live_room/live_room_hub.h
    features/live_room/live_room_state.h
    features/live_room/live_chat_text.h features/live_room/live_chat_text.cpp
    features/live_room/live_chat_rules.h features/live_room/live_chat_rules.cpp
    features/live_room/talk_voice.h features/live_room/talk_voice.cpp
    features/live_room/talk_voice_rules.h features/live_room/talk_voice_rules.cpp
    features/live_room/live_room_controller.h features/live_room/live_room_controller.cpp
    features/live_room/live_room_talk.cpp
    features/live_room/live_talk_overlay_rules.h features/live_room/live_talk_overlay_rules.cpp
    features/live_room/live_poll_card_rules.h features/live_room/live_poll_card_rules.cpp
    features/live_room/live_floating_messages.h features/live_room/live_floating_messages.cpp
    features/live_room/live_room_layout_rules.h features/live_room/live_room_layout_rules.cpp
    features/live_room/signalr_live_room_hub.h features/live_room/signalr_live_room_hub.cpp)
# Only the hub wrapper speaks to the hub client.
set_source_files_properties(features/live_room/signalr_live_room_hub.cpp
    PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src)
target_sources(App PRIVATE
    features/live_room/live_room_qml.h
    features/live_room/live_room_card_helpers.h features/live_room/live_room_card_helpers.cpp
    features/live_room/live_chat_helpers.h features/live_room/live_chat_helpers.cpp
    features/live_room/live_chat_model.h features/live_room/live_chat_model.cpp
    features/live_room/live_chat_view_model.h features/live_room/live_chat_view_model.cpp
    features/live_room/live_room_providers.h features/live_room/live_room_providers.cpp
    features/live_room/live_screen_controller.h features/live_room/live_screen_controller.cpp
    features/live_room/live_room_layout_state.h features/live_room/live_room_layout_state.cpp
    features/live_room/webrtc_link.h features/live_room/webrtc_link.cpp
    features/live_room/webrtc_talk_voice.h features/live_room/webrtc_talk_voice.cpp)
# The voice link: webrtcbin with libnice, Opus both ways.
pkg_check_modules(QV_WEBRTC REQUIRED IMPORTED_TARGET gstreamer-webrtc-1.0 gstreamer-sdp-1.0)
target_link_libraries(App PRIVATE PkgConfig::QV_WEBRTC)
qt_target_qml_sources(App QML_FILES
    features/live_room/LiveScreen.qml
    features/live_room/LiveNotice.qml
    features/live_room/LiveDetails.qml
    features/live_room/LiveTalkOverlay.qml
    features/live_room/LiveTalkInviteCard.qml
    features/live_room/LiveTalkBar.qml
    features/live_room/LivePollCard.qml
    features/live_room/LivePollResultBar.qml
    features/live_room/LiveChatPanel.qml
    features/live_room/LiveMessageTile.qml
    features/live_room/LiveChip.qml
    features/live_room/LiveRoomLayout.qml)
