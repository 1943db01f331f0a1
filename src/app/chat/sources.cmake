# The hub side of chat: the chat hub's events, the hub itself and the
# service that keeps it connected. The chat screens live in features/chat/.
target_sources(AppCore PRIVATE
    chat/chat_logging.h chat/chat_logging.cpp
    chat/chat_events.h chat/chat_events.cpp
    chat/chat_hub.h
    chat/signalr_chat_hub.h chat/signalr_chat_hub.cpp
    chat/chat_typing.h chat/chat_typing.cpp
    chat/chat_presence_state.h chat/chat_presence_state.cpp
    chat/chat_live.h chat/chat_live.cpp
    chat/chat_availability.h chat/chat_availability.cpp
    chat/chat_texts.h chat/chat_texts.cpp
    chat/chat_message_item.h chat/chat_message_item.cpp
    chat/chat_entries.h chat/chat_entries.cpp)
# The hub client's headers for the wrapper alone (see live_test/).
target_link_libraries(AppCore PRIVATE $<LINK_ONLY:QvSignalR>)
set_source_files_properties(chat/signalr_chat_hub.cpp
    PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src)
# The chat texts read dates in the locale's own shapes and emoji by their
# Unicode properties, both from ICU.
pkg_check_modules(QV_ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
target_link_libraries(AppCore PRIVATE PkgConfig::QV_ICU)
# The live service's maps and the availability named for QML.
target_sources(App PRIVATE chat/chat_live_qml.h)
