#pragma once

// The chat records named for QML, so the QML tools check every key a view
// reads.

#include "chat/chat_message_item.h"

#include <QQmlEngine>

namespace qv {

struct ChatMessageItemForeign
{
    Q_GADGET
    QML_FOREIGN(qv::ChatMessageItem)
    QML_VALUE_TYPE(chatMessage)
};

} // namespace qv
