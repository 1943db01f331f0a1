#pragma once

#include "api/chat_models.h"
#include "ui/kit_language.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

// What the chats list shows of the student's chats: which chats stand in
// which section under a filter and a search, the Unread chip's count, and
// what one row shows beside its texts (online dot, ticks, pill, badge).
namespace qv::chats {

// The chips, in the order they appear.
enum class Filter { All, Unread, Groups, Doubts };

// "all", "unread", "groups", "doubts"; anything else is All.
Filter filterNamed(const QString &name);
QString filterName(Filter filter);

// The doubts chat's title ("Doubts"), also a word the search finds it by.
QString doubtsWord(Language language);

// The chat's shown title and its last message's preview hold `query`
// (trimmed and lower-cased already); an empty query matches every chat.
bool matches(const ChatSummary &chat, const QString &query, Language language);

// What stands under the rows when they leave the list bare.
enum class Closing {
    None,
    // "No chats yet" with its invitation: nothing at all, no filter, no search.
    NoChats,
    // "No chats match your search."
    NoMatch,
    // "Nothing here yet."
    NothingHere,
};

struct ListContent
{
    // The student's doubts chat, if one exists.
    std::optional<ChatSummary> doubt;
    bool doubtsRowShown = false;
    // Requests waiting for the student's answer, in the server's order;
    // shown only when `requestsShown`.
    QList<ChatSummary> requests;
    bool requestsShown = false;
    // Every other chat under the filter, newest first.
    QList<ChatSummary> others;
    Closing closing = Closing::None;
};

// The sections of the list. `settings` are the last loaded ones (none before
// the first load); `query` is the search text trimmed and lower-cased.
ListContent listContent(const QList<ChatSummary> &chats, const std::optional<MyChatSettings> &settings,
    const QString &me, const QString &query, Filter filter, Language language);

// The Unread chip's count: chats with something unread or waiting for the
// student's answer, whatever the search.
int unreadChipCount(const QList<ChatSummary> &chats, const QString &me);

// The new-chat button shows unless loaded settings turned student chat off.
bool newChatShown(const std::optional<MyChatSettings> &settings);

// A direct chat's other member is online (as the live presence says, else
// as the member record says) while the chat is open; never for the others.
bool rowOnline(const ChatSummary &chat, const QString &me, const std::optional<bool> &presence);

enum class PillKind { None, Requested, Closed, Expired, Declined, TimeLeft };
struct StatusPill
{
    PillKind kind = PillKind::None;
    // For TimeLeft: what is left of the student's time to reply.
    std::chrono::milliseconds left{0};
};
StatusPill statusPill(const ChatSummary &chat, const QString &me, const QDateTime &now);
// "Requested", "Closed", "Expired", "Declined" or the time left; "" for none.
QString pillText(const StatusPill &pill, Language language);

enum class Ticks { None, Sent, Seen };
// The ticks of an own last message, shown while nobody types and the row
// has no subtitle of its own; never in a group.
Ticks rowTicks(const ChatSummary &chat, bool typing, bool ownSubtitle);

// The last message's attachment as an icon: "photo", "file" or "".
QString attachmentKind(const ChatSummary &chat, bool typing, bool ownSubtitle);

// The unread count as its badge reads it: the count, or "99+" from 100 on.
QString badgeText(qint64 unread);

// The row's line while someone types: "typing…", or in a group the typer's
// first name and " is typing…".
QString typingLine(const ChatSummary &chat, const QString &typerName, Language language);

// The stand-in doubts chat shown before the student has one.
ChatSummary placeholderDoubt(const QDateTime &now, Language language);

} // namespace qv::chats
