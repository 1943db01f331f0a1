#include "features/chat/chat_bar_rules.h"

#include "features/live_room/live_chat_text.h"

namespace qv {

QString clippedChatInput(const QString &text)
{
    // Counting characters is slow on long texts; a text that has no more
    // UTF-16 units than the limit cannot have more characters either.
    if (text.size() <= chatInputLimit)
        return text;
    return liveChatLength(text) > chatInputLimit ? liveChatHead(text, chatInputLimit) : text;
}

ComposerEnd composerEnd(const QString &input, bool filePending, bool sending)
{
    if (!sending && !filePending && input.trimmed().isEmpty())
        return ComposerEnd::Camera;
    return ComposerEnd::Send;
}

} // namespace qv
