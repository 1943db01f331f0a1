#pragma once

#include "api/chat_models.h"
#include "features/chat/chat_menu_rules.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// What chat info shows of a chat: who is listed as a member (and how the
// member search sorts and sections them), which files and photos it shows,
// the group's creation line and which action rows it offers. Pure functions
// of the chat, the room's messages and members and the signed-in student.
namespace qv {

// One person listed as a member. `studentId` is the member's id, or for
// people found only through their messages the sender key ("staff:<name>"
// for staff). Optional texts are "" when absent.
struct ChatPeer
{
    Q_GADGET
    Q_PROPERTY(QString studentId MEMBER studentId CONSTANT)
    // As given, untrimmed.
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl CONSTANT)
    Q_PROPERTY(QString courseTitle MEMBER courseTitle CONSTANT)
    // Shows the admin mark: an admin of the group, or staff.
    Q_PROPERTY(bool isAdmin MEMBER isAdmin CONSTANT)
    // The signed-in student.
    Q_PROPERTY(bool isMe MEMBER isMe CONSTANT)

public:
    QString studentId;
    QString name;
    QString photoUrl;
    QString courseTitle;
    bool isAdmin = false;
    bool isMe = false;

    bool operator==(const ChatPeer &) const = default;
};

struct ChatPeople
{
    QList<ChatPeer> people;
    // Guessed from the loaded messages: not everyone may be listed.
    bool partial = false;
};

// Who chat info lists for `chat`:
// - the room's loaded members when there are any, in the server's order
//   (staff count as admins);
// - else the chat's own members, the student first, then by name ignoring
//   case (only admins count as admins);
// - else a guess: the student (`me`, `myName`), then every other sender of
//   `messages` (chronological) from the newest back, once per sender key
//   (staff by name, others by id, else by name), skipping system lines, own
//   messages and blank sender names. Partial.
ChatPeople chatPeople(const ChatSummary &chat, const QList<ChatMessage> &messages, const QString &me,
    const std::optional<QList<ChatMember>> &loadedMembers, const QString &myName);

// The members heading's count: the chat's member count, or the number of
// people listed while that is below 1.
qint64 memberHeadingCount(const ChatSummary &chat, qsizetype listed);

// One row of the member search: a person, the section (an initial letter
// A to Z, or "#") and whether the row starts or ends its section.
struct MemberSearchRow
{
    Q_GADGET
    Q_PROPERTY(qv::ChatPeer peer MEMBER peer CONSTANT)
    Q_PROPERTY(QString section MEMBER section CONSTANT)
    Q_PROPERTY(bool sectionStart MEMBER sectionStart CONSTANT)
    Q_PROPERTY(bool sectionEnd MEMBER sectionEnd CONSTANT)

public:
    ChatPeer peer;
    QString section;
    bool sectionStart = false;
    bool sectionEnd = false;

    bool operator==(const MemberSearchRow &) const = default;
};

// The section of a name: the upper-cased first character of the trimmed
// name when it is a letter A to Z, else "#".
QString memberSection(const QString &name);

// The member search of `typed` (trimmed, lower-cased): the people whose
// lower-cased name holds it anywhere (everyone for an empty query), sorted
// by lower-cased name, in sections by initial letter, "#" last.
QList<MemberSearchRow> memberSearch(const QList<ChatPeer> &people, const QString &typed);

// The file messages chat info shows: the backend's answer (`answered`)
// once it came, with a file, not deleted, reversed; until then (and after
// it failed) the opening messages with a file, not deleted, in order.
QList<ChatMessage> infoFiles(
    const std::optional<QList<ChatMessage>> &answered, const QList<ChatMessage> &opening);

// The media view's two lists of `files`, each newest first.
struct ChatMedia
{
    QList<ChatMessage> photos;
    QList<ChatMessage> documents;
};
ChatMedia splitMedia(const QList<ChatMessage> &files);

// The media card's thumbnails: up to `count` photos taken from the end of
// `files`, the last first.
QList<ChatMessage> latestPhotos(const QList<ChatMessage> &files, int count);

// When and by whom a group was made: the chat's `createdAt`, else the time
// of the first opening message whose system event is "created"; the
// creator is the chat's trimmed `createdByName` ("" for none).
struct ChatCreation
{
    std::optional<QDateTime> at;
    QString creator;
};
ChatCreation chatCreation(const ChatSummary &chat, const QList<ChatMessage> &opening);

// The safety rows of a direct or doubts chat, in order: block and unblock
// (when offered and the other member is known), close (when offered) and
// report (always).
QList<ChatAction> safetyRows(const QList<ChatAction> &offered, bool otherKnown);

// The danger rows of a group's settings: leave (when offered), report.
QList<ChatAction> groupSettingsRows(const QList<ChatAction> &offered);

} // namespace qv
