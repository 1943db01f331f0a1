#pragma once

#include "screen_walk.h"

// The chat screens of the sample student: the rules she has not accepted
// yet, then her chats with Arjun's request and the unread badges, and the
// new-chat page searching a classmate and asking one for a chat.
QList<ScreenShot> chatsShots();

// Accepts the chat rules through the chat gate shown (the chats page's, the
// desktop chats page's or a chat room's) and waits until it opens; nothing
// when they are accepted already.
void acceptChatRules(QQuickItem *content);
