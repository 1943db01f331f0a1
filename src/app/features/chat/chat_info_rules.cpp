/*
 * Holds the rules behind chat info as functions without state: who is listed, how the search
 * groups them, which files count and which action rows appear. File lists run from oldest to
 * newest between these functions; those that show files walk them from the back to put the latest
 * first. Member search works on the people that chatPeople() produced, whichever source they came
 * from.
 */
#include "features/chat/chat_info_rules.h"

#include "chat/chat_message_item.h"
#include "features/chat/chat_room_rules.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

ChatPeer infoPeerOf(const ChatMember &member, const QString &me, bool staffIsAdmin)
{
    return {.studentId = member.id,
        .name = member.name,
        .photoUrl = member.photoUrl.value_or(QString()),
        .courseTitle = member.courseTitle.value_or(QString()),
        .isAdmin = member.isAdmin || (staffIsAdmin && member.isStaff),
        .isMe = member.id == me};
}

// Tells senders apart when members are guessed from messages. Staff go by name with a prefix, so
// "Tutor" becomes "staff:Tutor" and cannot merge with a student of that name; two staff members
// with the same name do share one row. Others go by id, or by name when there is no id.
QString infoSenderKey(const ChatMessage &message)
{
    if (message.senderKind == ChatSenderKind::Staff)
        return u"staff:"_s + message.senderName;
    return message.senderId.value_or(message.senderName);
}

} // namespace

ChatPeople chatPeople(const ChatSummary &chat, const QList<ChatMessage> &messages, const QString &me,
    const std::optional<QList<ChatMember>> &loadedMembers, const QString &myName)
{
    ChatPeople found;
    // Three sources are tried in turn: the loaded members in their own order, then the members in
    // the chat record, then the senders of the messages. An empty loaded list counts as none. Only
    // the last source sets `partial`.
    if (loadedMembers && !loadedMembers->isEmpty()) {
        // Staff count as admins here, but not in the chat record's own list below, where only the
        // admin flag decides.
        for (const ChatMember &member : *loadedMembers)
            found.people.append(infoPeerOf(member, me, true));
        return found;
    }
    if (!chat.members.isEmpty()) {
        for (const ChatMember &member : chat.members)
            found.people.append(infoPeerOf(member, me, false));
        std::stable_sort(found.people.begin(), found.people.end(), [](const ChatPeer &a, const ChatPeer &b) {
            if (a.isMe != b.isMe)
                return a.isMe;
            return a.name.toLower() < b.name.toLower();
        });
        return found;
    }
    found.partial = true;
    found.people.append({.studentId = me,
        .name = myName,
        .photoUrl = {},
        .courseTitle = {},
        .isAdmin = chat.isAdmin,
        .isMe = true});
    // The student is listed already, so their id is marked as seen; a message under that id that
    // is not flagged as theirs adds no second row.
    QSet<QString> seen{me};
    // Walks from the newest message back, so a sender's latest name and photo are the ones kept.
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (isSystemMessage(*it) || it->mine || it->senderName.trimmed().isEmpty())
            continue;
        const QString key = infoSenderKey(*it);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        found.people.append({.studentId = key,
            .name = it->senderName,
            .photoUrl = it->senderPhotoUrl.value_or(QString()),
            .courseTitle = {},
            .isAdmin = it->senderKind == ChatSenderKind::Staff,
            .isMe = false});
    }
    return found;
}

qint64 memberHeadingCount(const ChatSummary &chat, qsizetype listed)
{
    // A count below 1 is treated as unknown and gives way to the number of people listed.
    return chat.memberCount >= 1 ? chat.memberCount : qint64(listed);
}

QString memberSection(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return u"#"_s;
    const QString first = trimmed.left(1).toUpper();
    const QChar letter = first.at(0);
    // Upper-casing can lengthen a letter: "ß" becomes "SS", which fails the size test and goes
    // under "#". So do digits and accented letters such as "É", while " anna" is trimmed first and
    // goes under "A".
    return first.size() == 1 && letter >= u'A' && letter <= u'Z' ? first : u"#"_s;
}

QList<MemberSearchRow> memberSearch(const QList<ChatPeer> &people, const QString &typed)
{
    const QString query = typed.trimmed().toLower();
    QList<ChatPeer> passing;
    for (const ChatPeer &peer : people) {
        // Matches anywhere in the name, ignoring case. A blank query passes everybody.
        if (peer.name.toLower().contains(query))
            passing.append(peer);
    }
    std::stable_sort(passing.begin(), passing.end(),
        [](const ChatPeer &a, const ChatPeer &b) { return a.name.toLower() < b.name.toLower(); });
    // "#" sorts before the letters in character order; it goes last.
    std::stable_sort(passing.begin(), passing.end(), [](const ChatPeer &a, const ChatPeer &b) {
        const QString first = memberSection(a.name);
        const QString second = memberSection(b.name);
        const bool firstOther = first == u"#"_s;
        const bool secondOther = second == u"#"_s;
        if (firstOther != secondOther)
            return secondOther;
        return first < second;
    });
    QList<MemberSearchRow> rows;
    for (qsizetype i = 0; i < passing.size(); ++i) {
        const QString section = memberSection(passing.at(i).name);
        // A section's edges are found by comparing neighbours, which works only because the rows
        // are sorted by section. For sections A, A, B the starts are true, false, true and the
        // ends false, true, true.
        rows.append({.peer = passing.at(i),
            .section = section,
            .sectionStart = i == 0 || memberSection(passing.at(i - 1).name) != section,
            .sectionEnd = i + 1 == passing.size() || memberSection(passing.at(i + 1).name) != section});
    }
    return rows;
}

QList<ChatMessage> infoFiles(
    const std::optional<QList<ChatMessage>> &answered, const QList<ChatMessage> &opening)
{
    if (!answered)
        return fileMessages(opening);
    QList<ChatMessage> files = fileMessages(*answered);
    // The backend's answer is turned round to match the opening messages, which run from oldest to
    // newest; splitMedia() and latestPhotos() rely on that order.
    std::reverse(files.begin(), files.end());
    return files;
}

ChatMedia splitMedia(const QList<ChatMessage> &files)
{
    ChatMedia media;
    for (auto it = files.crbegin(); it != files.crend(); ++it) {
        if (!it->attachment)
            continue;
        (it->attachment->isImage ? media.photos : media.documents).append(*it);
    }
    return media;
}

QList<ChatMessage> latestPhotos(const QList<ChatMessage> &files, int count)
{
    QList<ChatMessage> photos;
    for (auto it = files.crbegin(); it != files.crend() && photos.size() < count; ++it) {
        if (it->attachment && it->attachment->isImage)
            photos.append(*it);
    }
    return photos;
}

ChatCreation chatCreation(const ChatSummary &chat, const QList<ChatMessage> &opening)
{
    ChatCreation creation{chat.createdAt, chat.createdByName.value_or(QString()).trimmed()};
    // The chat's own date wins. Otherwise the first "created" system message gives the time, if
    // the opening messages hold one; the name is never taken from it.
    if (!creation.at) {
        const auto created = std::find_if(opening.begin(), opening.end(),
            [](const ChatMessage &message) { return message.systemEvent == u"created"_s; });
        if (created != opening.end())
            creation.at = created->at;
    }
    return creation;
}

QList<ChatAction> safetyRows(const QList<ChatAction> &offered, bool otherKnown)
{
    QList<ChatAction> rows;
    for (const ChatAction action : {ChatAction::Block, ChatAction::Unblock}) {
        // Blocking needs a known other member. With Block and Close offered, the rows are Block,
        // Close, Report; without a known member they are Close, Report.
        if (otherKnown && offered.contains(action))
            rows.append(action);
    }
    if (offered.contains(ChatAction::Close))
        rows.append(ChatAction::Close);
    // Report is added whether or not it was offered, so the list is never empty.
    rows.append(ChatAction::Report);
    return rows;
}

QList<ChatAction> groupSettingsRows(const QList<ChatAction> &offered)
{
    QList<ChatAction> rows;
    if (offered.contains(ChatAction::Leave))
        rows.append(ChatAction::Leave);
    rows.append(ChatAction::Report);
    return rows;
}

} // namespace qv
