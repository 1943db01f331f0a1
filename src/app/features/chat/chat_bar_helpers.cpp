/*
 * Gives QML the composer's rules in forms it can use directly, with the button choice as a plain
 * string.
 */
#include "features/chat/chat_bar_helpers.h"

#include "features/chat/chat_bar_rules.h"

using namespace Qt::StringLiterals;

namespace qv {

QString ChatBarHelpers::composerEnd(const QString &input, bool filePending, bool sending)
{
    // The `qv::` is needed: inside the class the plain name finds this member, not the free
    // function.
    return qv::composerEnd(input, filePending, sending) == ComposerEnd::Camera ? u"camera"_s : u"send"_s;
}

QString ChatBarHelpers::clip(const QString &text)
{
    return clippedChatInput(text);
}

} // namespace qv
