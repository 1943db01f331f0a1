#pragma once

#include "api/chat_models.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// Which actions the chat room offers: on the chat (its menu, and chat
// info's buttons) and on one message (the message menu), and the choices of
// how long to mute.
namespace qv {

enum class ChatAction { Info, Search, Media, Mute, Block, Unblock, Report, Close, Leave };

// "info", "search", "media", "mute", "block", "unblock", "report", "close",
// "leave"; and back (none for another text).
QString chatActionName(ChatAction action);
std::optional<ChatAction> chatActionNamed(const QString &name);

// The optional actions `chat` offers the student `me`, in menu order: mute
// (an open chat, a group or the doubts chat), block (a direct chat with
// another member, open or requested), unblock (a closed direct chat whose
// other member is on the student's blocked list, `blockedIds`), report
// (always), close (an open direct chat), leave (a group that can be left).
QList<ChatAction> chatActions(const ChatSummary &chat, const QString &me, const QSet<QString> &blockedIds);

// The room menu: info, search and media, then `chatActions`.
QList<ChatAction> roomMenu(const ChatSummary &chat, const QString &me, const QSet<QString> &blockedIds);

enum class MessageAction { Reply, Copy, Pin, Delete, Report };

// "reply", "copy", "pin", "delete", "report"; and back.
QString messageActionName(MessageAction action);
std::optional<MessageAction> messageActionNamed(const QString &name);

// How young an own message must be for its sender to delete it.
inline constexpr qint64 ownDeleteSeconds = 3600;

// The message menu of `message` at `now`, in order: reply (the chat takes
// posts, message not deleted), copy (a body, not deleted), pin (a group the
// student administers, not deleted), delete (not deleted, and the student's
// own under an hour old, or a group the student administers), report
// (another's message). Nothing for a system line.
QList<MessageAction> messageActions(
    const ChatSummary &chat, const ChatMessage &message, const QDateTime &now);

// One line of the mute sheet: its key ("mute-8h", "mute-week",
// "mute-always", "mute-off") and when the mute ends (none: it ends now).
struct MuteChoice
{
    QString key;
    std::optional<QDateTime> until;

    bool operator==(const MuteChoice &) const = default;
};

// The mute sheet's lines at `now` (local time): 8 hours, a week, always (1
// January, 00:00 local time, a hundred years after this year) and, for a
// muted chat, unmute.
QList<MuteChoice> muteChoices(bool muted, const QDateTime &now);

} // namespace qv
