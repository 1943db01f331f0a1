#pragma once

// Chat info's records named for QML, so the QML tools check every key a view
// reads.

#include "features/chat/chat_info_controller.h"
#include "features/chat/chat_info_rules.h"
#include "features/chat/chat_media_controller.h"

#include <QQmlEngine>

namespace qv {

struct ChatPeerForeign
{
    Q_GADGET
    QML_FOREIGN(qv::ChatPeer)
    QML_VALUE_TYPE(chatPeer)
};

struct MemberSearchRowForeign
{
    Q_GADGET
    QML_FOREIGN(qv::MemberSearchRow)
    QML_VALUE_TYPE(memberSearchRow)
};

struct ChatInfoRowForeign
{
    Q_GADGET
    QML_FOREIGN(qv::ChatInfoRow)
    QML_VALUE_TYPE(chatInfoRow)
};

struct ChatMediaDocumentForeign
{
    Q_GADGET
    QML_FOREIGN(qv::ChatMediaDocument)
    QML_VALUE_TYPE(chatMediaDocument)
};

} // namespace qv
