#pragma once

#include "api/inbox_models.h"
#include "api/note_models.h"

#include <QList>
#include <QString>

#include <optional>

// The notifications page: how an update looks, which comment threads become
// reply notices and in which order, the unread counts and what "Mark all
// read" asks of the backend.
namespace qv::inbox {

// An update card's icon (a Material icon name) and colour, by its kind.
struct InboxLook
{
    QString icon;
    quint32 colour = 0;

    friend bool operator==(const InboxLook &, const InboxLook &) = default;
};

// Compared exactly with the item's kind; any other kind is a campaign.
InboxLook lookOf(const QString &kind);

// The threads a tutor answered: unread first, then by latest activity,
// newest first (ties keep the backend's order).
QList<LessonComment> replyNotices(const QList<LessonComment> &comments);
qint64 unreadReplies(const QList<LessonComment> &notices);
// Unread updates (none without an inbox) plus unread reply notices.
qint64 unreadTotal(const std::optional<MyInbox> &inbox, const QList<LessonComment> &notices);

// What "Mark all read" asks: the inbox only when the backend counts unread
// items (reply items included), the comments only when replies are unread.
struct ReadAllCalls
{
    bool inbox = false;
    bool comments = false;

    friend bool operator==(const ReadAllCalls &, const ReadAllCalls &) = default;
};
ReadAllCalls readAllCalls(const std::optional<MyInbox> &inbox, qint64 unreadReplies);

// Only an https picture is shown across the card.
bool showsPicture(const std::optional<QString> &imageUrl);

// The lesson a reply notice opens, with its course when it names one.
QString replyRoute(const LessonComment &comment);

} // namespace qv::inbox
