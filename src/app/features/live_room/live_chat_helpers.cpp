/*
 * Forwards calls from QML to the live chat rules and keeps no chat state, so each result depends
 * only on the arguments. Putting in an emoji takes two calls with the same arguments, one for the
 * new text and one for the caret.
 */
#include "features/live_room/live_chat_helpers.h"

#include "features/live_room/live_chat_rules.h"
#include "features/live_room/live_chat_text.h"

using namespace Qt::StringLiterals;

namespace qv {

LiveChatHelpers::LiveChatHelpers(QObject *parent) : QObject(parent) { }

QStringList LiveChatHelpers::emoji()
{
    static const QStringList all = {u"👍"_s, u"👏"_s, u"🙏"_s, u"🙌"_s, u"🔥"_s, u"💯"_s, u"😀"_s, u"😂"_s, u"😊"_s,
        u"😍"_s, u"🤔"_s, u"😮"_s, u"😅"_s, u"😢"_s, u"😎"_s, u"🤩"_s, u"\u2764\uFE0F"_s, u"✅"_s, u"❌"_s,
        u"❓"_s, u"⭐"_s, u"🎉"_s, u"💡"_s, u"📚"_s, u"\u270D\uFE0F"_s, u"👌"_s, u"🙂"_s, u"😇"_s, u"🥳"_s,
        u"🤯"_s, u"👀"_s, u"🎯"_s};
    return all;
}

QString LiveChatHelpers::initials(const QString &name)
{
    return liveInitials(name);
}

QColor LiveChatHelpers::nameColor(const QString &name)
{
    // `fromRgba` keeps the alpha byte of the value, which the plain QColor constructor would
    // ignore.
    return QColor::fromRgba(liveNameColor(name));
}

double LiveChatHelpers::pollRoom(double panelMaxHeight, double windowHeight)
{
    return livePollRoom(panelMaxHeight, windowHeight);
}

QString LiveChatHelpers::insertEmoji(const QString &text, int start, int end, const QString &emoji)
{
    const std::optional<LiveChatEdit> edit = liveChatInsert(text, start, end, emoji);
    return edit ? edit->text : QString();
}

int LiveChatHelpers::caretAfterEmoji(const QString &text, int start, int end, const QString &emoji)
{
    // The caret does not depend on the limit: measure without one.
    const std::optional<LiveChatEdit> edit
        = liveChatInsert(text, start, end, emoji, text.size() + emoji.size());
    // A character takes at least one UTF-16 unit, so the raised limit cannot be passed.
    return edit ? edit->caret : int(text.size());
}

QString LiveChatHelpers::clip(const QString &text)
{
    // With a limit of 300, a text of 301 characters loses its last one.
    return liveChatLength(text) > liveChatLimit ? liveChatHead(text) : text;
}

} // namespace qv
