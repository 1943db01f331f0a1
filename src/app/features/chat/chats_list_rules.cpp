/*
 * Decides what the chats list shows, as free functions over chat summaries that keep no state
 * between calls. listContent does the main work: it splits the chats into the doubts chat,
 * incoming requests and the others, applies filter and search to each part, then picks the closing
 * line from what is left. The row functions each read one summary and can be called in any order.
 * The query must come in already lower-cased, because the matching lowers only the chat's own
 * text.
 */
#include "features/chat/chats_list_rules.h"

#include "chat/chat_texts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv::chats {

namespace {

// The context here must equal the one in the QT_TRANSLATE_NOOP marks below: those only mark a text
// for extraction, and the lookup happens here.
QString listText(Language language, const char *source)
{
    return textIn(language, "qv::ChatsList", source);
}

bool hasUnread(const ChatSummary &chat)
{
    return chat.unread > 0;
}

} // namespace

// The comparison is exact and case-sensitive, so "Unread" gives All.
Filter filterNamed(const QString &name)
{
    if (name == u"unread"_s)
        return Filter::Unread;
    if (name == u"groups"_s)
        return Filter::Groups;
    if (name == u"doubts"_s)
        return Filter::Doubts;
    return Filter::All;
}

QString filterName(Filter filter)
{
    // Without a default label, compilers can warn when a new Filter value is not handled here.
    switch (filter) {
    case Filter::Unread:
        return u"unread"_s;
    case Filter::Groups:
        return u"groups"_s;
    case Filter::Doubts:
        return u"doubts"_s;
    case Filter::All:
        break;
    }
    return u"all"_s;
}

QString doubtsWord(Language language)
{
    return listText(language, QT_TRANSLATE_NOOP("qv::ChatsList", "Doubts"));
}

bool matches(const ChatSummary &chat, const QString &query, Language language)
{
    if (query.isEmpty())
        return true;
    // The doubts chat is searched by its translated word, not by its stored title, so the search
    // follows the language on screen.
    const QString title = chat.kind == ChatKind::Doubt ? doubtsWord(language) : chat.title;
    const QString preview = chat.lastMessage ? messagePreview(*chat.lastMessage, language) : QString();
    // The space keeps the two texts apart: "Anna" with "Hello" is searched as "anna hello", so "a
    // h" matches and "ahe" does not.
    return (title + u' ' + preview).toLower().contains(query);
}

ListContent listContent(const QList<ChatSummary> &chats, const std::optional<MyChatSettings> &settings,
    const QString &me, const QString &query, Filter filter, Language language)
{
    ListContent content;
    for (const ChatSummary &chat : chats) {
        // The doubts chat is set aside before the search is applied, since its row follows its own
        // rules below. Only the first one is kept.
        if (chat.kind == ChatKind::Doubt) {
            if (!content.doubt)
                content.doubt = chat;
            continue;
        }
        if (!matches(chat, query, language))
            continue;
        // A request goes into one section only, so it cannot show a second time among the others.
        if (chat.incomingRequest(me))
            content.requests.append(chat);
        else
            content.others.append(chat);
    }
    // The stable sort keeps the incoming order of chats with equal times.
    std::stable_sort(content.others.begin(), content.others.end(),
        [](const ChatSummary &a, const ChatSummary &b) { return a.lastAt > b.lastAt; });

    // The doubts row: a doubts chat that exists always may show; the
    // placeholder only while doubts are not turned off.
    bool doubts = content.doubt || !settings || settings->doubtsOn;
    if (filter == Filter::Groups)
        doubts = false;
    // The placeholder has nothing unread, so under Unread the row needs an existing doubts chat
    // with a count above zero.
    if (filter == Filter::Unread)
        doubts = doubts && content.doubt && hasUnread(*content.doubt);
    // The word is tried first so that the search finds the placeholder too: "dou" is in "doubts"
    // and keeps the row even without a chat. Failing that, only an existing chat can match,
    // through its preview.
    if (doubts && !query.isEmpty() && !doubtsWord(language).toLower().contains(query))
        doubts = content.doubt && matches(*content.doubt, query, language);
    content.doubtsRowShown = doubts;

    // A request passes the Unread filter even with a count of zero, just as unreadChipCount counts
    // it. The list stays filled when hidden, so readers must check the flag.
    content.requestsShown
        = !content.requests.isEmpty() && (filter == Filter::All || filter == Filter::Unread);

    const auto drop
        = [&](auto keep) { content.others.removeIf([&](const ChatSummary &chat) { return !keep(chat); }); };
    switch (filter) {
    case Filter::Unread:
        drop(hasUnread);
        break;
    case Filter::Groups:
        drop([](const ChatSummary &chat) { return chat.kind == ChatKind::Group; });
        break;
    case Filter::Doubts:
        content.others.clear();
        break;
    case Filter::All:
        break;
    }

    // This case comes first and does not look at the doubts row, so the invitation can stand under
    // a lone doubts row. With Groups chosen and no group left, the second case gives NothingHere
    // for an empty query and NoMatch for "zz".
    if (filter == Filter::All && query.isEmpty() && content.others.isEmpty() && !content.requestsShown)
        content.closing = Closing::NoChats;
    else if (!content.doubtsRowShown && !content.requestsShown && content.others.isEmpty())
        content.closing = query.isEmpty() ? Closing::NothingHere : Closing::NoMatch;
    return content;
}

int unreadChipCount(const QList<ChatSummary> &chats, const QString &me)
{
    // One test per chat counts a request with unread messages once. Chats are counted, not
    // messages: two chats with 5 and 3 unread give 2.
    return int(std::count_if(chats.cbegin(), chats.cend(),
        [&](const ChatSummary &chat) { return hasUnread(chat) || chat.incomingRequest(me); }));
}

bool newChatShown(const std::optional<MyChatSettings> &settings)
{
    return !settings || settings->studentChatOn;
}

bool rowOnline(const ChatSummary &chat, const QString &me, const std::optional<bool> &presence)
{
    if (chat.kind != ChatKind::Direct || chat.status != ChatStatus::Open)
        return false;
    const std::optional<ChatMember> other = chat.other(me);
    // A known presence wins over the member record, even when it says offline; the record counts
    // only while presence is empty.
    return other && presence.value_or(other->online);
}

StatusPill statusPill(const ChatSummary &chat, const QString &me, const QDateTime &now)
{
    switch (chat.status) {
    case ChatStatus::Requested:
        return {PillKind::Requested};
    case ChatStatus::Closed:
        return {PillKind::Closed};
    case ChatStatus::Expired:
        return {PillKind::Expired};
    case ChatStatus::Declined:
        return {PillKind::Declined};
    case ChatStatus::Open:
        break;
    }
    // Only an open chat gets this far, so a time left never replaces an ended or requested status.
    // Exactly zero still gives a pill; a negative rest gives none.
    const std::optional<std::chrono::milliseconds> left = chat.myTimeLeft(me, now);
    if (left && left->count() >= 0)
        return {PillKind::TimeLeft, *left};
    return {};
}

QString pillText(const StatusPill &pill, Language language)
{
    switch (pill.kind) {
    case PillKind::Requested:
        return listText(language, QT_TRANSLATE_NOOP("qv::ChatsList", "Requested"));
    case PillKind::Closed:
        return listText(language, QT_TRANSLATE_NOOP("qv::ChatsList", "Closed"));
    case PillKind::Expired:
        return listText(language, QT_TRANSLATE_NOOP("qv::ChatsList", "Expired"));
    case PillKind::Declined:
        return listText(language, QT_TRANSLATE_NOOP("qv::ChatsList", "Declined"));
    case PillKind::TimeLeft:
        return timeLeft(pill.left, language);
    case PillKind::None:
        break;
    }
    return {};
}

Ticks rowTicks(const ChatSummary &chat, bool typing, bool ownSubtitle)
{
    // These cases come first because the ticks belong to the last message, which the row does not
    // show while someone types or a subtitle of its own stands there.
    if (typing || ownSubtitle || !chat.lastMessage || chat.kind == ChatKind::Group)
        return Ticks::None;
    const ChatMessage &last = *chat.lastMessage;
    if (!last.mine || last.deleted || last.senderKind == ChatSenderKind::System || last.systemEvent)
        return Ticks::None;
    return last.seen ? Ticks::Seen : Ticks::Sent;
}

QString attachmentKind(const ChatSummary &chat, bool typing, bool ownSubtitle)
{
    // Unlike the ticks, the icon also shows in groups.
    if (typing || ownSubtitle || !chat.lastMessage || !chat.lastMessage->attachment)
        return {};
    return chat.lastMessage->attachment->isImage ? u"photo"_s : u"file"_s;
}

QString badgeText(qint64 unread)
{
    return unread >= 100 ? u"99+"_s : QString::number(unread);
}

QString typingLine(const ChatSummary &chat, const QString &typerName, Language language)
{
    if (chat.kind != ChatKind::Group)
        return listText(language, QT_TRANSLATE_NOOP("qv::ChatsList", "typing…"));
    // The name is filled in after the translation, so each translated text must keep its %1.
    return listText(language, QT_TRANSLATE_NOOP("qv::ChatsList", "%1 is typing…")).arg(firstName(typerName));
}

ChatSummary placeholderDoubt(const QDateTime &now, Language language)
{
    ChatSummary doubt;
    doubt.kind = ChatKind::Doubt;
    doubt.status = ChatStatus::Open;
    doubt.title = doubtsWord(language);
    // The current time stands in for a last message, which this chat lacks.
    doubt.lastAt = now;
    return doubt;
}

} // namespace qv::chats
