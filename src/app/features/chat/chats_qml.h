#pragma once

// The chat screens' records named for QML, so the QML tools check every key
// a view reads.

#include "features/chat/chat_row_item.h"
#include "features/chat/new_chat_controller.h"

#include <QQmlEngine>

namespace qv {

struct ChatPersonItemForeign
{
    Q_GADGET
    QML_FOREIGN(qv::ChatPersonItem)
    QML_VALUE_TYPE(chatPersonItem)
};

struct ChatRowItemForeign
{
    Q_GADGET
    QML_FOREIGN(qv::ChatRowItem)
    QML_VALUE_TYPE(chatRowItem)
};

} // namespace qv
