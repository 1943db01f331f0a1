#include "chat/chat_texts.h"

// Stand-ins until the texts are written.
namespace qv {

QString systemText(const ChatMessage &, Language)
{
    return {};
}
QString cannotPostText(const ChatSummary &, const QString &, const QString &, Language)
{
    return {};
}
QString messagePreview(const ChatMessage &, Language)
{
    return {};
}
QString fileSize(qint64)
{
    return {};
}
quint32 senderColor(const QString &)
{
    return 0xFF000000;
}
QString clockTime(int, Language)
{
    return {};
}
QString chatDay(const QDateTime &, const QDateTime &, Language)
{
    return {};
}
QString firstName(const QString &name)
{
    return name;
}
QString chatTime(const QDateTime &, const QDateTime &, Language)
{
    return {};
}
QString clockOf(const QDateTime &, Language)
{
    return {};
}
QString lastLine(const ChatSummary &, Language)
{
    return {};
}
QString timeLeft(std::chrono::milliseconds, Language)
{
    return {};
}
int emojiOnlyCount(const QString &)
{
    return 0;
}

} // namespace qv
