#include "chat/chat_availability.h"

namespace qv {

bool chatAvailable(const std::optional<MyChatSettings> &settings)
{
    return !settings || settings->available;
}

qint64 chatUnread(const QList<ChatSummary> &chats, const QString &studentId)
{
    qint64 count = 0;
    for (const ChatSummary &chat : chats) {
        if (!chat.muted)
            count += chat.unread;
        if (chat.incomingRequest(studentId))
            ++count;
    }
    return count;
}

} // namespace qv
