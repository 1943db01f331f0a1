#pragma once

#include "api/chat_models.h"
#include "ui/kit_language.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

// What a chat room's message list is made of: the rows between the oldest
// and the newest message, and the decisions that depend on neighbouring
// messages (photo albums, runs of one sender, day separators, faces).
namespace qv {

// The face beside a bubble in a group chat: the coaching's badge for staff,
// else the sender's photo, or their initials when no photo is known.
struct ChatFace
{
    Q_GADGET
    // False outside group chats and beside bubbles in the middle of a run.
    Q_PROPERTY(bool shown MEMBER shown CONSTANT)
    Q_PROPERTY(bool staff MEMBER staff CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    // Relative to the backend, as the server sent it; "" shows initials.
    Q_PROPERTY(QString photoUrl MEMBER photoUrl CONSTANT)

public:
    bool shown = false;
    bool staff = false;
    QString name{};
    QString photoUrl{};

    bool operator==(const ChatFace &) const = default;
};

enum class ChatEntryKind {
    // The date pill before the first message of a day.
    Day,
    // A system line ("Chat closed").
    System,
    // One message in a bubble.
    Bubble,
    // A run of four or more photos of one sender.
    Album,
    // "Load earlier messages" (or its spinner) above the oldest message.
    Earlier,
    // The note on who can read the chat, above the oldest message.
    Banner,
    // The note of an empty list.
    Note,
};

// Which note an empty list shows.
enum class ChatNote { None, NoMatch, FirstDoubt, SayHello };

// One row of the message list.
struct ChatEntry
{
    ChatEntryKind kind = ChatEntryKind::Bubble;
    // The bubble's or the system line's message, the album's photos (oldest
    // first), the first message of the day for a day pill; none otherwise.
    QList<ChatMessage> messages{};
    // The entry starts, or ends, a run of one sender on one day.
    bool firstInRun = true;
    bool lastInRun = true;
    // A group chat and not the student's own: a column for faces.
    bool avatarSlot = false;
    ChatFace face{};
    // Earlier messages are being loaded (the Earlier row).
    bool loading = false;
    ChatNote note = ChatNote::None;
};

// Everything the message list is built from.
struct ChatListInput
{
    ChatSummary chat{};
    // The room's loaded members, looked through before the chat's own.
    QList<ChatMember> members{};
    // Oldest first: the history, or the matches of a search.
    QList<ChatMessage> messages{};
    // A search text is typed: no albums, no head rows.
    bool searching = false;
    // Older pages remain on the server, and one is loading.
    bool moreEarlier = false;
    bool loadingEarlier = false;
};

// Who sent a message, as runs and albums compare senders: "~me" for the
// student's own, else the sender kind, ":" and the sender's id (or name).
QString chatSenderKey(const ChatMessage &message);

// A photo with no text, no quote, not deleted and not a system line.
bool chatAlbumable(const ChatMessage &message);

// The messages grouped into entries, oldest first: each message alone,
// except (when `albums`) runs of four or more albumable messages of one
// sender, each less than a minute after the one before.
QList<QList<ChatMessage>> chatMessageGroups(const QList<ChatMessage> &messages, bool albums);

// The face for a sender in `input`'s chat: shown only in group chats.
// `photoUrl` wins; else a member's photo (loaded members first), else the
// photo of the sender's newest message that carries one.
ChatFace chatFace(const ChatListInput &input, const QString &senderId, const QString &name, bool staff,
    const QString &photoUrl = {});

// The list's rows, oldest first: the head (earlier / banner), then per
// group of messages a day pill where the day changes and the entry; or the
// note and banner of an empty list.
QList<ChatEntry> chatEntries(const ChatListInput &input);

// The text an entry shows, made now in `language` ("" for bubbles, albums
// and the banner, whose views have their own).
QString chatEntryText(const ChatEntry &entry, const QDateTime &now, Language language);

} // namespace qv
