# The desktop chats page: the chats beside the open chat, behind the chat
# gate.
target_sources(App PRIVATE
    chat/chat_qml.h
    features/chat/desk_chats_controller.h features/chat/desk_chats_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/chat/DeskChats.qml
    features/chat/DeskChatList.qml
    features/chat/DeskChatGate.qml)
# The chat room's message list: its rows for the room's list view.
target_sources(App PRIVATE
    features/chat/chat_message_list.h features/chat/chat_message_list.cpp)
