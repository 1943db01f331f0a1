#include "chat/chat_entries.h"

#include "chat/chat_message_item.h"
#include "chat/chat_texts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Photos sent closer together than this make one album.
constexpr qint64 albumGapMs = 60'000;
// The fewest photos an album holds.
constexpr qsizetype albumLeast = 4;

// Days are the student's calendar days, as the day pills name them.
bool sameDay(const QDateTime &a, const QDateTime &b)
{
    return a.toLocalTime().date() == b.toLocalTime().date();
}

// Two neighbouring messages belong to one run: no system line between
// them, one sender, one day.
bool sameRun(const ChatMessage &before, const ChatMessage &after)
{
    return !isSystemMessage(before) && !isSystemMessage(after)
        && chatSenderKey(before) == chatSenderKey(after) && sameDay(before.at, after.at);
}

ChatEntry headEntry(const ChatListInput &input)
{
    ChatEntry entry;
    entry.kind = input.moreEarlier ? ChatEntryKind::Earlier : ChatEntryKind::Banner;
    entry.loading = input.moreEarlier && input.loadingEarlier;
    return entry;
}

ChatNote emptyNote(const ChatListInput &input)
{
    if (input.searching)
        return ChatNote::NoMatch;
    return input.chat.kind == ChatKind::Doubt ? ChatNote::FirstDoubt : ChatNote::SayHello;
}

} // namespace

QString chatSenderKey(const ChatMessage &message)
{
    if (message.mine)
        return u"~me"_s;
    const QString who = message.senderId.value_or(message.senderName);
    switch (message.senderKind) {
    case ChatSenderKind::Staff:
        return u"staff:"_s + who;
    case ChatSenderKind::System:
        return u"system:"_s + who;
    case ChatSenderKind::Student:
        break;
    }
    return u"student:"_s + who;
}

bool chatAlbumable(const ChatMessage &message)
{
    return !isSystemMessage(message) && !message.replyTo && isPhotoOnly(message);
}

QList<QList<ChatMessage>> chatMessageGroups(const QList<ChatMessage> &messages, bool albums)
{
    QList<QList<ChatMessage>> groups;
    qsizetype i = 0;
    while (i < messages.size()) {
        qsizetype end = i + 1;
        if (albums && chatAlbumable(messages[i])) {
            const QString sender = chatSenderKey(messages[i]);
            // A message that reads as earlier than the one before still joins.
            while (end < messages.size() && chatAlbumable(messages[end])
                && chatSenderKey(messages[end]) == sender
                && messages[end - 1].at.msecsTo(messages[end].at) < albumGapMs)
                ++end;
        }
        if (end - i >= albumLeast) {
            groups.append(messages.mid(i, end - i));
        } else {
            for (qsizetype k = i; k < end; ++k)
                groups.append({messages[k]});
        }
        i = end;
    }
    return groups;
}

ChatFace chatFace(const ChatListInput &input, const QString &senderId, const QString &name, bool staff,
    const QString &photoUrl)
{
    if (input.chat.kind != ChatKind::Group)
        return {};
    ChatFace face{.shown = true, .staff = staff, .name = name};
    if (staff)
        return face;
    face.photoUrl = photoUrl;
    if (face.photoUrl.isEmpty() && !senderId.isEmpty()) {
        const auto memberPhoto = [&](const QList<ChatMember> &members) -> std::optional<QString> {
            const auto member = std::find_if(members.cbegin(), members.cend(),
                [&](const ChatMember &candidate) { return candidate.id == senderId; });
            if (member == members.cend())
                return std::nullopt;
            return member->photoUrl.value_or(QString());
        };
        // The first member found decides, even without a photo.
        std::optional<QString> found = memberPhoto(input.members);
        if (!found)
            found = memberPhoto(input.chat.members);
        face.photoUrl = found.value_or(QString());
    }
    if (face.photoUrl.isEmpty() && !senderId.isEmpty()) {
        const auto newest
            = std::find_if(input.messages.crbegin(), input.messages.crend(), [&](const ChatMessage &m) {
                  return m.senderId == senderId && !m.senderPhotoUrl.value_or(QString()).isEmpty();
              });
        if (newest != input.messages.crend())
            face.photoUrl = *newest->senderPhotoUrl;
    }
    return face;
}

QList<ChatEntry> chatEntries(const ChatListInput &input)
{
    QList<ChatEntry> entries;
    if (input.messages.isEmpty()) {
        ChatEntry note;
        note.kind = ChatEntryKind::Note;
        note.note = emptyNote(input);
        if (!input.searching) {
            ChatEntry banner;
            banner.kind = ChatEntryKind::Banner;
            entries.append(banner);
        }
        entries.append(note);
        return entries;
    }
    if (!input.searching)
        entries.append(headEntry(input));
    const QList<QList<ChatMessage>> groups = chatMessageGroups(input.messages, !input.searching);
    const bool group = input.chat.kind == ChatKind::Group;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QList<ChatMessage> &messages = groups[i];
        const ChatMessage &first = messages.first();
        const ChatMessage &last = messages.last();
        const ChatMessage *prev = i > 0 ? &groups[i - 1].last() : nullptr;
        const ChatMessage *next = i + 1 < groups.size() ? &groups[i + 1].first() : nullptr;
        if (!prev || !sameDay(prev->at, first.at)) {
            ChatEntry day;
            day.kind = ChatEntryKind::Day;
            day.messages = {first};
            entries.append(day);
        }
        ChatEntry entry;
        entry.messages = messages;
        if (isSystemMessage(first)) {
            entry.kind = ChatEntryKind::System;
            entries.append(entry);
            continue;
        }
        entry.kind = messages.size() > 1 ? ChatEntryKind::Album : ChatEntryKind::Bubble;
        entry.firstInRun = !prev || !sameRun(*prev, first);
        entry.lastInRun = !next || !sameRun(last, *next);
        entry.avatarSlot = group && !first.mine;
        if (entry.avatarSlot && entry.lastInRun)
            entry.face = chatFace(input, last.senderId.value_or(QString()), last.senderName,
                last.senderKind == ChatSenderKind::Staff, last.senderPhotoUrl.value_or(QString()));
        entries.append(entry);
    }
    return entries;
}

QString chatEntryText(const ChatEntry &entry, const QDateTime &now, Language language)
{
    switch (entry.kind) {
    case ChatEntryKind::Day:
        return chatDay(entry.messages.first().at, now, language);
    case ChatEntryKind::System:
        return systemText(entry.messages.first(), language);
    case ChatEntryKind::Earlier:
        return textIn(language, "qv::Chat", QT_TRANSLATE_NOOP("qv::Chat", "Load earlier messages"));
    case ChatEntryKind::Note:
        switch (entry.note) {
        case ChatNote::NoMatch:
            return textIn(language, "qv::Chat", QT_TRANSLATE_NOOP("qv::Chat", "No messages match."));
        case ChatNote::FirstDoubt:
            return textIn(language, "qv::Chat",
                QT_TRANSLATE_NOOP(
                    "qv::Chat", "Ask your first doubt. Add a photo of the question if it helps."));
        case ChatNote::SayHello:
            return textIn(language, "qv::Chat", QT_TRANSLATE_NOOP("qv::Chat", "No messages yet. Say hello!"));
        case ChatNote::None:
            break;
        }
        break;
    case ChatEntryKind::Bubble:
    case ChatEntryKind::Album:
    case ChatEntryKind::Banner:
        break;
    }
    return {};
}

} // namespace qv
