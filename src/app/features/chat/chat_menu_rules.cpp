/*
 * Decides which actions a chat or a message offers and translates actions to and from their text
 * names. The rules are pure: the student, the blocked ids and the current time are passed in, and
 * each list is built by appending in display order, so the order of the `if` statements is the
 * order of the menu. `roomMenu` puts its three fixed entries before `chatActions`, and each pair
 * of name functions shares one table.
 */
#include "features/chat/chat_menu_rules.h"

#include "chat/chat_message_item.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Both directions read this table, so a new action needs a row here; without one its name is empty
// and its text is not recognised.
constexpr std::array chatActionNames{
    std::pair{ChatAction::Info, "info"},
    std::pair{ChatAction::Search, "search"},
    std::pair{ChatAction::Media, "media"},
    std::pair{ChatAction::Mute, "mute"},
    std::pair{ChatAction::Block, "block"},
    std::pair{ChatAction::Unblock, "unblock"},
    std::pair{ChatAction::Report, "report"},
    std::pair{ChatAction::Close, "close"},
    std::pair{ChatAction::Leave, "leave"},
};

// Kept apart from the chat actions because "report" is in both tables and stands for a different
// enum in each.
constexpr std::array messageActionNames{
    std::pair{MessageAction::Reply, "reply"},
    std::pair{MessageAction::Copy, "copy"},
    std::pair{MessageAction::Pin, "pin"},
    std::pair{MessageAction::Delete, "delete"},
    std::pair{MessageAction::Report, "report"},
};

template<typename Action, std::size_t N>
QString actionNameIn(const std::array<std::pair<Action, const char *>, N> &names, Action action)
{
    for (const auto &[each, name] : names) {
        if (each == action)
            return QString::fromLatin1(name);
    }
    return {};
}

template<typename Action, std::size_t N>
std::optional<Action> actionNamedIn(
    const std::array<std::pair<Action, const char *>, N> &names, const QString &text)
{
    // The match is exact and case-sensitive: "Mute" finds nothing.
    for (const auto &[each, name] : names) {
        if (text == QLatin1String(name))
            return each;
    }
    return std::nullopt;
}

} // namespace

QString chatActionName(ChatAction action)
{
    return actionNameIn(chatActionNames, action);
}

std::optional<ChatAction> chatActionNamed(const QString &name)
{
    return actionNamedIn(chatActionNames, name);
}

QList<ChatAction> chatActions(const ChatSummary &chat, const QString &me, const QSet<QString> &blockedIds)
{
    const std::optional<ChatMember> other = chat.other(me);
    const bool direct = chat.kind == ChatKind::Direct;
    QList<ChatAction> actions;
    // A direct chat that is only requested or already closed gets no mute; other kinds get it
    // whatever their status.
    if (chat.status == ChatStatus::Open || chat.kind != ChatKind::Direct)
        actions.append(ChatAction::Mute);
    // Block and unblock need different statuses, so they never appear together. An open direct
    // chat with a known other member starts mute, block, report, close.
    if (direct && other && (chat.status == ChatStatus::Open || chat.status == ChatStatus::Requested))
        actions.append(ChatAction::Block);
    // By id: a namesake who closed the chat is no one the student blocked,
    // and a blocked student who was renamed still is.
    if (direct && other && chat.status == ChatStatus::Closed && blockedIds.contains(other->id))
        actions.append(ChatAction::Unblock);
    actions.append(ChatAction::Report);
    if (direct && chat.status == ChatStatus::Open)
        actions.append(ChatAction::Close);
    if (chat.canLeave())
        actions.append(ChatAction::Leave);
    return actions;
}

QList<ChatAction> roomMenu(const ChatSummary &chat, const QString &me, const QSet<QString> &blockedIds)
{
    return QList<ChatAction>{ChatAction::Info, ChatAction::Search, ChatAction::Media}
    + chatActions(chat, me, blockedIds);
}

QString messageActionName(MessageAction action)
{
    return actionNameIn(messageActionNames, action);
}

std::optional<MessageAction> messageActionNamed(const QString &name)
{
    return actionNamedIn(messageActionNames, name);
}

QList<MessageAction> messageActions(const ChatSummary &chat, const ChatMessage &message, const QDateTime &now)
{
    if (isSystemMessage(message))
        return {};
    const bool groupAdmin = chat.kind == ChatKind::Group && chat.isAdmin;
    // Strictly under an hour: a message of 10:00:00 is fresh at 10:59:59.999 and no longer at
    // 11:00:00. A message stamped later than `now` gives a negative age and counts as fresh.
    const bool fresh = message.at.msecsTo(now) < ownDeleteSeconds * 1000;
    QList<MessageAction> actions;
    if (chat.canPost && !message.deleted)
        actions.append(MessageAction::Reply);
    if (!message.deleted && !message.body.value_or(QString()).trimmed().isEmpty())
        actions.append(MessageAction::Copy);
    if (groupAdmin && !message.deleted)
        actions.append(MessageAction::Pin);
    if (!message.deleted && ((message.mine && fresh) || groupAdmin))
        actions.append(MessageAction::Delete);
    // Does not look at `deleted`: another's deleted message still offers report, while the
    // student's own deleted message offers nothing.
    if (!message.mine)
        actions.append(MessageAction::Report);
    return actions;
}

QList<MuteChoice> muteChoices(bool muted, const QDateTime &now)
{
    // Local time matters for the "always" line, whose year is taken from the local date: any
    // moment in 2025 gives 1 January 2125, 00:00. The other two lines add elapsed seconds.
    const QDateTime local = now.toLocalTime();
    QList<MuteChoice> choices{
        {u"mute-8h"_s, local.addSecs(8 * 3600)},
        {u"mute-week"_s, local.addSecs(7 * 24 * 3600)},
        {u"mute-always"_s, QDateTime(QDate(local.date().year() + 100, 1, 1), QTime(0, 0))},
    };
    if (muted)
        choices.append({u"mute-off"_s, std::nullopt});
    return choices;
}

} // namespace qv
