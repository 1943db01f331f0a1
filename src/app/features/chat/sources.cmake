# The desktop chats page: the chats beside the open chat, behind the chat
# gate.
target_sources(App PRIVATE
    chat/chat_qml.h
    features/chat/desk_chats_controller.h features/chat/desk_chats_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/chat/DeskChats.qml
    features/chat/DeskChatList.qml
    features/chat/DeskChatGate.qml)

# The chat room's controller: loading, live updates, the composer and the
# chat's and messages' actions, with their rules and texts.
target_sources(App PRIVATE
    features/chat/chat_room_controller.h features/chat/chat_room_controller.cpp
    features/chat/chat_room_qml.h
    features/chat/chat_room_rules.h features/chat/chat_room_rules.cpp
    features/chat/chat_menu_rules.h features/chat/chat_menu_rules.cpp
    features/chat/chat_composer_rules.h features/chat/chat_composer_rules.cpp
    features/chat/chat_room_texts.h features/chat/chat_room_texts.cpp)
