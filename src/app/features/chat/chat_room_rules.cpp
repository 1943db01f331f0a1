/*
 * Works out what a chat room shows from the messages it has loaded, without keeping any state:
 * each function takes its lists by const reference and hands back a new value. Message lists run
 * oldest first, and the merges, the pin and the group line rely on that order. Older pages, pushes
 * and a fresh latest page are merged here by id or by time. Search hits, files, the pin, the
 * attention count and the group line are then derived from the result.
 */
#include "features/chat/chat_room_rules.h"

#include "chat/chat_message_item.h"
#include "chat/chat_texts.h"

#include <QSet>

#include <algorithm>

namespace qv {

namespace {

QSet<QString> messageIdsOf(const QList<ChatMessage> &messages)
{
    QSet<QString> ids;
    for (const ChatMessage &message : messages)
        ids.insert(message.id);
    return ids;
}

} // namespace

QList<ChatMessage> withOlderPage(const QList<ChatMessage> &loaded, const QList<ChatMessage> &page)
{
    // Where the page overlaps the loaded messages, the loaded copy wins: page a, b, c before
    // loaded c, d gives a, b, c, d. Nothing is sorted, so the page must be the older one.
    const QSet<QString> known = messageIdsOf(loaded);
    QList<ChatMessage> merged;
    for (const ChatMessage &message : page) {
        if (!known.contains(message.id))
            merged.append(message);
    }
    merged.append(loaded);
    return merged;
}

std::optional<QList<ChatMessage>> withPushed(const QList<ChatMessage> &loaded, const ChatMessage &message)
{
    const bool known = std::any_of(
        loaded.begin(), loaded.end(), [&](const ChatMessage &each) { return each.id == message.id; });
    // No value means nothing changed; the loaded copy stays even if the pushed one differs.
    if (known)
        return std::nullopt;
    QList<ChatMessage> merged = loaded;
    merged.append(message);
    // A push that arrives late moves to its place by time; at equal times it stays behind those
    // already loaded.
    std::stable_sort(
        merged.begin(), merged.end(), [](const ChatMessage &a, const ChatMessage &b) { return a.at < b.at; });
    return merged;
}

QList<ChatMessage> seenUpTo(const QList<ChatMessage> &loaded, const QDateTime &at)
{
    QList<ChatMessage> marked;
    marked.reserve(loaded.size());
    for (const ChatMessage &message : loaded) {
        if (message.mine && !message.seen && message.at <= at)
            marked.append(message.copyWith({}, {}, true));
        else
            marked.append(message);
    }
    return marked;
}

SplicedPage splicedLatest(const QList<ChatMessage> &loaded, const QList<ChatMessage> &page)
{
    SplicedPage spliced;
    if (!page.isEmpty()) {
        // The page replaces everything from its first message on. With 10:00, 10:05 and 10:10
        // loaded and a page starting at 10:05, only 10:00 is kept.
        const QDateTime cut = page.first().at;
        for (const ChatMessage &message : loaded) {
            if (message.at < cut)
                spliced.messages.append(message);
        }
    }
    // Must be read before the page is appended. An empty page keeps nothing either, so the result
    // is empty.
    spliced.keptNone = spliced.messages.isEmpty();
    spliced.messages.append(page);
    return spliced;
}

QList<ChatMessage> replacedMessage(const QList<ChatMessage> &loaded, const ChatMessage &message)
{
    QList<ChatMessage> replaced = loaded;
    for (ChatMessage &each : replaced) {
        if (each.id == message.id)
            each = message;
    }
    return replaced;
}

QString searchQuery(const QString &typed)
{
    return typed.trimmed().toLower();
}

bool searchFinds(const ChatMessage &message, const QString &query)
{
    if (isSystemMessage(message) || message.deleted)
        return false;
    // The space stops a match running from the body's end into the file name. Only this text is
    // lowered, so the query must already be lower case.
    const QString text = message.body.value_or(QString()) + QLatin1Char(' ')
        + (message.attachment ? message.attachment->fileName : QString());
    return text.toLower().contains(query);
}

QList<ChatMessage> searchHits(const QList<ChatMessage> &loaded, const QString &query)
{
    // Without a query, system and deleted messages stay in too.
    if (query.isEmpty())
        return loaded;
    QList<ChatMessage> hits;
    for (const ChatMessage &message : loaded) {
        if (searchFinds(message, query))
            hits.append(message);
    }
    return hits;
}

std::optional<ChatMessage> pinnedMessage(const ChatSummary &chat, const QList<ChatMessage> &loaded)
{
    if (chat.kind != ChatKind::Group)
        return std::nullopt;
    for (auto it = loaded.crbegin(); it != loaded.crend(); ++it) {
        if (it->pinned && !it->deleted)
            return *it;
    }
    return std::nullopt;
}

QList<ChatMessage> fileMessages(const QList<ChatMessage> &loaded)
{
    QList<ChatMessage> files;
    for (const ChatMessage &message : loaded) {
        if (message.attachment && !message.deleted)
            files.append(message);
    }
    return files;
}

int attentionCount(const QList<ChatSummary> &chats, const QString &chatId, const QString &me)
{
    return int(std::count_if(chats.begin(), chats.end(), [&](const ChatSummary &chat) {
        // A chat counts once however many messages are unread, and a muted one not even for a
        // request.
        return chat.id != chatId && !chat.muted && (chat.unread >= 1 || chat.incomingRequest(me));
    }));
}

GroupLine groupLineOf(const ChatSummary &chat, const std::optional<QList<ChatMember>> &members,
    const QList<ChatMessage> &loaded, const QString &me)
{
    GroupLine line;
    line.memberCount = chat.memberCount;
    for (const ChatMember &member : members.value_or(chat.members)) {
        if (member.id != me && !member.isStaff)
            line.names.append(firstName(member.name));
    }
    // With no names from the members, up to eight distinct first names come from the senders,
    // newest first.
    if (line.names.isEmpty()) {
        for (auto it = loaded.crbegin(); it != loaded.crend() && line.names.size() < 8; ++it) {
            if (isSystemMessage(*it) || it->mine || it->senderName.trimmed().isEmpty())
                continue;
            const QString name = firstName(it->senderName);
            if (!line.names.contains(name))
                line.names.append(name);
        }
    }
    if (line.names.isEmpty() && chat.memberCount < 1)
        line.description = chat.description.value_or(QString());
    return line;
}

} // namespace qv
