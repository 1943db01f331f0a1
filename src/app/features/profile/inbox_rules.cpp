/*
 * Decides how the notifications page looks and counts, as functions that keep no state apart from
 * one constant table. replyNotices() picks and orders the answered threads; its result is meant
 * for unreadReplies() and unreadTotal(), and the reply count in turn feeds readAllCalls().
 */
#include "features/profile/inbox_rules.h"

#include "features/courses/material_rules.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv::inbox {

namespace {

constexpr quint32 kInboxViolet = 0xFF6A5ACD;
constexpr quint32 kInboxTeal = 0xFF1B9BC0;
constexpr quint32 kInboxCoral = 0xFFFF7E6B;
constexpr quint32 kInboxAmber = 0xFFF4B740;

} // namespace

InboxLook lookOf(const QString &kind)
{
    // Built once, on the first call. The lookup is case-sensitive, so "news" misses "NEWS" and
    // gets the fallback below.
    static const QHash<QString, InboxLook> looks{
        {u"NEW_COURSE"_s, {u"school"_s, kInboxViolet}},
        {u"NEW_CONTENT"_s, {u"play_lesson"_s, kInboxTeal}},
        {u"LIVE_SOON"_s, {u"sensors"_s, kInboxCoral}},
        {u"LIVE_NOW"_s, {u"sensors"_s, kInboxCoral}},
        {u"RESULT"_s, {u"emoji_events"_s, kInboxViolet}},
        {u"ABSENT"_s, {u"event_busy"_s, kInboxCoral}},
        {u"FEE_DUE"_s, {u"account_balance_wallet"_s, kInboxAmber}},
        {u"CONSENT"_s, {u"verified_user"_s, kInboxTeal}},
        {u"COMMENT_REPLY"_s, {u"forum"_s, kInboxViolet}},
        {u"CHAT"_s, {u"chat"_s, kInboxTeal}},
        {u"CHALLENGE"_s, {u"bolt"_s, kInboxAmber}},
        {u"STREAK"_s, {u"local_fire_department"_s, kInboxCoral}},
        {u"EXAM"_s, {u"event"_s, kInboxViolet}},
        {u"CERTIFICATE"_s, {u"workspace_premium"_s, kInboxAmber}},
        {u"NEWS"_s, {u"newspaper"_s, kInboxTeal}},
        {u"SHORT"_s, {u"slow_motion_video"_s, kInboxCoral}},
        {u"VIDEO_REQUEST"_s, {u"videocam"_s, kInboxCoral}},
        {u"LECTURE"_s, {u"co_present"_s, kInboxViolet}},
    };
    return looks.value(kind, {u"campaign"_s, kInboxAmber});
}

QList<LessonComment> replyNotices(const QList<LessonComment> &comments)
{
    QList<LessonComment> notices;
    for (const LessonComment &comment : comments) {
        if (comment.hasTutorReply())
            notices.append(comment);
    }
    std::stable_sort(notices.begin(), notices.end(), [](const LessonComment &a, const LessonComment &b) {
        // Unread state outranks time. Read at 11:00, unread at 9:00 and unread at 10:00 come out
        // as unread 10:00, unread 9:00, read 11:00.
        if (a.unread != b.unread)
            return a.unread;
        return a.lastAt > b.lastAt;
    });
    return notices;
}

qint64 unreadReplies(const QList<LessonComment> &notices)
{
    return std::count_if(notices.begin(), notices.end(), [](const LessonComment &c) { return c.unread; });
}

qint64 unreadTotal(const std::optional<MyInbox> &inbox, const QList<LessonComment> &notices)
{
    // Without an inbox the replies still count: no inbox and two unread notices give 2.
    return (inbox ? inbox->unreadUpdates() : 0) + unreadReplies(notices);
}

ReadAllCalls readAllCalls(const std::optional<MyInbox> &inbox, qint64 unreadReplies)
{
    // This reads the backend's own `unread` count, not the unreadUpdates() that the total uses, so
    // the inbox may need the call even when no update is unread.
    return {.inbox = inbox && inbox->unread > 0, .comments = unreadReplies > 0};
}

bool showsPicture(const std::optional<QString> &imageUrl)
{
    return imageUrl && imageUrl->startsWith(u"https://"_s);
}

QString replyRoute(const LessonComment &comment)
{
    return courses::materialRoute(comment.materialId, comment.courseId);
}

} // namespace qv::inbox
