# The desktop chats page: the chats beside the open chat, behind the chat
# gate.
target_sources(App PRIVATE
    features/chats/desk_chats_controller.h features/chats/desk_chats_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/chats/DeskChats.qml
    features/chats/DeskChatList.qml
    features/chats/DeskChatGate.qml)
