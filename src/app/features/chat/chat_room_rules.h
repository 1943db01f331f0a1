#pragma once

#include "api/chat_models.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How the chat room keeps its loaded messages (oldest first) as pages,
// pushes and refreshes arrive, and what it picks out of them: the search
// hits, the pinned message, the files and the count beside the back arrow.
// Every function gives a new list and leaves its input alone.
namespace qv {

// An older page in front of the loaded messages; a message the page repeats
// (its border moved on the server) is not added twice.
QList<ChatMessage> withOlderPage(const QList<ChatMessage> &loaded, const QList<ChatMessage> &page);

// A pushed message sorted into place by time; none when its id is loaded
// already (the loaded copy stays).
std::optional<QList<ChatMessage>> withPushed(const QList<ChatMessage> &loaded, const ChatMessage &message);

// The student's own messages up to and including `at` marked seen.
QList<ChatMessage> seenUpTo(const QList<ChatMessage> &loaded, const QDateTime &at);

// The newest page read again, spliced in at its oldest message's time: the
// loaded messages before that cut stay, everything from it on is the page's.
struct SplicedPage
{
    QList<ChatMessage> messages;
    // Nothing loaded was older than the page: the page's "more" flag holds.
    bool keptNone = true;
};
SplicedPage splicedLatest(const QList<ChatMessage> &loaded, const QList<ChatMessage> &page);

// Every message with `message`'s id replaced by it.
QList<ChatMessage> replacedMessage(const QList<ChatMessage> &loaded, const ChatMessage &message);

// The search query of a typed text: trimmed and lower-cased.
QString searchQuery(const QString &typed);
// A message the query finds: no system line, not deleted, and the body, a
// space and the file's name hold the query in any letter case.
bool searchFinds(const ChatMessage &message, const QString &query);
// The messages the query finds, in order; all of them for an empty query.
QList<ChatMessage> searchHits(const QList<ChatMessage> &loaded, const QString &query);

// A group's newest pinned message that is not deleted; none in other chats.
std::optional<ChatMessage> pinnedMessage(const ChatSummary &chat, const QList<ChatMessage> &loaded);

// The loaded messages with a file that are not deleted, in order.
QList<ChatMessage> fileMessages(const QList<ChatMessage> &loaded);

// The student's other chats that ask for attention: not `chatId`, not
// muted, with unread messages or a request waiting for `me`.
int attentionCount(const QList<ChatSummary> &chats, const QString &chatId, const QString &me);

// The line under a group's title: the first names of the other members who
// are not staff (of `members`, else the chat's), else of up to eight other
// senders of the loaded messages, newest first, followed by `you`; without
// names the description (no member count) or the member count.
struct GroupLine
{
    QStringList names;
    // Set when no names were found and the member count is below 1.
    std::optional<QString> description;
    qint64 memberCount = 0;
};
GroupLine groupLineOf(const ChatSummary &chat, const std::optional<QList<ChatMember>> &members,
    const QList<ChatMessage> &loaded, const QString &me);

} // namespace qv
