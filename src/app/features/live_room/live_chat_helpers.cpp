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
    return QColor::fromRgba(liveNameColor(name));
}

double LiveChatHelpers::pollRoom(double panelMaxHeight, double windowHeight)
{
    return livePollRoom(panelMaxHeight, windowHeight);
}

QVariantMap LiveChatHelpers::insertEmoji(const QString &text, int start, int end, const QString &emoji)
{
    const std::optional<LiveChatEdit> edit = liveChatInsert(text, start, end, emoji);
    if (!edit)
        return {{u"accepted"_s, false}, {u"text"_s, text}, {u"caret"_s, end}};
    return {{u"accepted"_s, true}, {u"text"_s, edit->text}, {u"caret"_s, edit->caret}};
}

QString LiveChatHelpers::clip(const QString &text)
{
    return liveChatLength(text) > liveChatLimit ? liveChatHead(text) : text;
}

} // namespace qv
