# The chat screens: the chats list, the chat rules gate, the new-chat page,
# and the desktop chats page that holds the list beside the open chat.
target_sources(App PRIVATE
    chat/chat_qml.h
    features/chat/chats_qml.h
    features/chat/chat_row_item.h
    features/chat/chats_look.h
    features/chat/chats_list_rules.h features/chat/chats_list_rules.cpp
    features/chat/chats_controller.h features/chat/chats_controller.cpp
    features/chat/chat_gate_controller.h features/chat/chat_gate_controller.cpp
    features/chat/new_chat_controller.h features/chat/new_chat_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/chat/DeskChats.qml
    features/chat/ChatsScreen.qml
    features/chat/ChatsList.qml
    features/chat/ChatRow.qml
    features/chat/ChatRequestCard.qml
    features/chat/ChatFilterChip.qml
    features/chat/ChatRulesGate.qml
    features/chat/ChatRulesScreen.qml
    features/chat/ChatUnavailableScreen.qml
    features/chat/NewChatScreen.qml
    features/chat/ChatRoomBottom.qml
    features/chat/ChatPinnedBar.qml
    features/chat/ChatSearchBar.qml
    features/chat/ChatPill.qml
    features/chat/ChatInfoScreen.qml
    features/chat/ChatMediaScreen.qml
    features/chat/ChatInfoHead.qml
    features/chat/ChatInfoCard.qml
    features/chat/ChatInfoRow.qml
    features/chat/ChatInfoRoundAction.qml
    features/chat/ChatInfoTabs.qml
    features/chat/ChatInfoPersonRow.qml
    features/chat/ChatInfoMembers.qml
    features/chat/ChatInfoMemberSearch.qml
    features/chat/ChatInfoSettings.qml
    features/chat/ChatInfoNotifications.qml
    features/chat/ChatInfoActionRows.qml
    features/chat/ChatInfoMediaCard.qml
    features/chat/ChatMediaView.qml)
# The chat room's screen: the route's page, the room with its header, list
# and the sheets and pages it opens.
qt_target_qml_sources(App QML_FILES
    features/chat/ChatScreen.qml
    features/chat/ChatRoom.qml
    features/chat/ChatRoomBar.qml
    features/chat/ChatBarPill.qml
    features/chat/ChatRoomList.qml
    features/chat/ChatFaceView.qml
    features/chat/ChatMessageSheet.qml
    features/chat/ChatQuestions.qml
    features/chat/ChatPagePopup.qml)
# The chat room's message list: its rows for the room's list view.
target_sources(App PRIVATE
    features/chat/chat_message_list.h features/chat/chat_message_list.cpp)
# The chat room's controller: loading, live updates, the composer and the
# chat's and messages' actions, with their rules and texts.
target_sources(App PRIVATE
    features/chat/chat_room_controller.h features/chat/chat_room_controller.cpp
    features/chat/chat_room_qml.h
    features/chat/chat_room_rules.h features/chat/chat_room_rules.cpp
    features/chat/chat_menu_rules.h features/chat/chat_menu_rules.cpp
    features/chat/chat_composer_rules.h features/chat/chat_composer_rules.cpp
    features/chat/chat_room_texts.h features/chat/chat_room_texts.cpp)
# The chat room's bars: the composer with its strips and attach sheet, the
# request and cannot-post panels, and their rules.
target_sources(App PRIVATE
    features/chat/chat_bar_rules.h features/chat/chat_bar_rules.cpp
    features/chat/chat_bar_helpers.h features/chat/chat_bar_helpers.cpp)
qt_target_qml_sources(App QML_FILES
    features/chat/ChatStrip.qml
    features/chat/ChatReplyStrip.qml
    features/chat/ChatFileStrip.qml
    features/chat/ChatPanel.qml
    features/chat/ChatComposer.qml
    features/chat/ChatAttachSheet.qml
    features/chat/ChatRequestPanel.qml
    features/chat/ChatCannotPost.qml)
# Chat info and the media view: who is listed, the files, the action rows
# and the member search, with their rules and texts.
target_sources(App PRIVATE
    features/chat/chat_info_rules.h features/chat/chat_info_rules.cpp
    features/chat/chat_info_texts.h features/chat/chat_info_texts.cpp
    features/chat/chat_info_controller.h features/chat/chat_info_controller.cpp
    features/chat/chat_media_controller.h features/chat/chat_media_controller.cpp
    features/chat/chat_info_qml.h
    features/chat/chat_info_look.h)
