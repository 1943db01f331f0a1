#pragma once

// The live chat service's maps and the chat availability (built without
// QML) named for QML; the app has one of each, reached through StudentApp.

#include "chat/chat_availability.h"
#include "chat/chat_presence_state.h"
#include "chat/chat_typing.h"

#include <QQmlEngine>

namespace qv {

struct ChatTypingForeign
{
    Q_GADGET
    QML_FOREIGN(qv::ChatTyping)
    QML_NAMED_ELEMENT(ChatTyping)
    QML_UNCREATABLE("The app has one: StudentApp.chatTyping")
};

struct ChatPresenceStateForeign
{
    Q_GADGET
    QML_FOREIGN(qv::ChatPresenceState)
    QML_NAMED_ELEMENT(ChatPresenceState)
    QML_UNCREATABLE("The app has one: StudentApp.chatPresence")
};

struct ChatAvailabilityForeign
{
    Q_GADGET
    QML_FOREIGN(qv::ChatAvailability)
    QML_NAMED_ELEMENT(ChatAvailability)
    QML_UNCREATABLE("The app has one: StudentApp.chatAvailability")
};

} // namespace qv
