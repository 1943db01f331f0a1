#pragma once

#include <QObject>
#include <QString>

namespace qv {

// One chat as a row of the chats list shows it, every text made already.
struct ChatRowItem
{
    Q_GADGET
    Q_PROPERTY(QString chatId MEMBER chatId CONSTANT)
    // "doubt", "direct" or "group".
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl CONSTANT)
    // The second line: the last line, the typing line or the row's own.
    Q_PROPERTY(QString line MEMBER line CONSTANT)
    Q_PROPERTY(bool typing MEMBER typing CONSTANT)
    // The last message's time, "" without one.
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(int unread MEMBER unread CONSTANT)
    // The badge's text ("3", "99+").
    Q_PROPERTY(QString badge MEMBER badge CONSTANT)
    Q_PROPERTY(bool muted MEMBER muted CONSTANT)
    Q_PROPERTY(bool pinned MEMBER pinned CONSTANT)
    Q_PROPERTY(bool online MEMBER online CONSTANT)
    // "sent", "seen" or "".
    Q_PROPERTY(QString ticks MEMBER ticks CONSTANT)
    // "photo", "file" or "".
    Q_PROPERTY(QString attachment MEMBER attachment CONSTANT)
    // The status pill's text, "" for none, and its look: "requested",
    // "ended" or "timeLeft".
    Q_PROPERTY(QString pill MEMBER pill CONSTANT)
    Q_PROPERTY(QString pillTone MEMBER pillTone CONSTANT)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT)

public:
    QString chatId;
    QString kind;
    QString title;
    QString photoUrl;
    QString line;
    bool typing = false;
    QString time;
    int unread = 0;
    QString badge;
    bool muted = false;
    bool pinned = false;
    bool online = false;
    QString ticks;
    QString attachment;
    QString pill;
    QString pillTone;
    bool busy = false;

    bool operator==(const ChatRowItem &) const = default;
};

// A chat request waiting for the student's answer, as its card shows it.
struct ChatRequestItem
{
    Q_GADGET
    Q_PROPERTY(QString chatId MEMBER chatId CONSTANT)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl CONSTANT)
    // The requester's course, "" when unknown.
    Q_PROPERTY(QString course MEMBER course CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString reason MEMBER reason CONSTANT)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT)

public:
    QString chatId;
    QString kind;
    QString title;
    QString photoUrl;
    QString course;
    QString time;
    QString reason;
    bool busy = false;

    bool operator==(const ChatRequestItem &) const = default;
};

} // namespace qv
