/*
 * Checks the inbox rules on plain values, with no app window, backend or event loop. Two helpers
 * build an inbox item and a comment thread, and the tests pass them to the rules for looks, reply
 * notices, unread totals, pictures and routes. Comment times count back from the fake clock's
 * start, so the order of the notices is the same in each run.
 */
#include "../support/fake_clock.h"
#include "print_qstring.h"

#include "features/profile/inbox_rules.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The id joins the kind and the read state, so an unread NEWS becomes "NEWS-new"; two items with
// the same kind and state would share an id.
InboxItem inboxRulesItem(const QString &kind, bool read)
{
    InboxItem item;
    item.id = kind + (read ? u"-read"_s : u"-new"_s);
    item.kind = kind;
    item.read = read;
    return item;
}

LessonComment inboxRulesComment(const QString &id, bool unread, qint64 minutesAgo, bool tutor = true)
{
    LessonComment comment;
    comment.id = id;
    comment.materialId = u"mat/"_s + id;
    comment.unread = unread;
    // A larger minutesAgo gives an older thread: 60 takes 3600 seconds off the start, 5 takes 300.
    comment.lastAt = QDateTime::fromSecsSinceEpoch(qvtest::fakeClockStart.count() - minutesAgo * 60);
    CommentReply reply;
    reply.author = tutor ? u"STAFF"_s : u"STUDENT"_s;
    comment.replies = {reply};
    return comment;
}

} // namespace

TEST(InboxRules, KindsLookAsTheirTableSaysAndAnyOtherIsACampaign)
{
    struct Case
    {
        QString kind;
        QString icon;
        quint32 colour;
    };
    const QList<Case> cases{
        {u"NEW_COURSE"_s, u"school"_s, 0xFF6A5ACD},
        {u"LIVE_NOW"_s, u"sensors"_s, 0xFFFF7E6B},
        {u"FEE_DUE"_s, u"account_balance_wallet"_s, 0xFFF4B740},
        {u"NEWS"_s, u"newspaper"_s, 0xFF1B9BC0},
        {u"LECTURE"_s, u"co_present"_s, 0xFF6A5ACD},
        {u"new_course"_s, u"campaign"_s, 0xFFF4B740},
        {QString(), u"campaign"_s, 0xFFF4B740},
    };
    for (const Case &c : cases) {
        // Kinds match by exact case: "new_course" gets the fallback look, not the one of
        // "NEW_COURSE".
        const inbox::InboxLook look = inbox::lookOf(c.kind);
        EXPECT_EQ(look.icon, c.icon) << c.kind.toStdString();
        EXPECT_EQ(look.colour, c.colour) << c.kind.toStdString();
    }
}

TEST(InboxRules, OnlyTutorAnsweredThreadsBecomeNoticesUnreadFirstThenNewest)
{
    // The students-only thread is unread and the newest, so it would come first if the tutor rule
    // failed. The read thread is newer than both unread ones, so sorting by time alone would put
    // it ahead of them.
    const QList<LessonComment> notices = inbox::replyNotices({
        inboxRulesComment(u"read-newer"_s, false, 5),
        inboxRulesComment(u"students-only"_s, true, 1, false),
        inboxRulesComment(u"unread-older"_s, true, 60),
        inboxRulesComment(u"unread-newer"_s, true, 10),
    });
    QStringList ids;
    for (const LessonComment &notice : notices)
        ids << notice.id;
    EXPECT_EQ(ids, (QStringList{u"unread-newer"_s, u"unread-older"_s, u"read-newer"_s}));
    EXPECT_EQ(inbox::unreadReplies(notices), 2);
}

TEST(InboxRules, UnreadTotalAndMarkAllReadCalls)
{
    MyInbox repliesOnly;
    repliesOnly.items = {inboxRulesItem(u"COMMENT_REPLY"_s, false), inboxRulesItem(u"NEWS"_s, true)};
    repliesOnly.unread = 1;
    MyInbox updates = repliesOnly;
    // Two items are now unread, the COMMENT_REPLY and this NEWS. With no notices the expected
    // total is 1, because the reply item is left out: 2 - 1 + 0.
    updates.items.append(inboxRulesItem(u"NEWS"_s, false));
    updates.unread = 2;
    MyInbox none;

    const QList<LessonComment> oneUnread{inboxRulesComment(u"c"_s, true, 1)};
    struct Case
    {
        const char *name;
        std::optional<MyInbox> inbox;
        QList<LessonComment> notices;
        qint64 total;
        inbox::ReadAllCalls calls;
    };
    const QList<Case> cases{
        // The reply item counts with the comments, so only the comment is unread.
        {"reply item and an unread reply", repliesOnly, oneUnread, 1, {.inbox = true, .comments = true}},
        {"replies only", none, oneUnread, 1, {.inbox = false, .comments = true}},
        {"an update", updates, {}, 1, {.inbox = true, .comments = false}},
        {"no inbox yet", std::nullopt, oneUnread, 1, {.inbox = false, .comments = true}},
        {"nothing unread", none, {}, 0, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(inbox::unreadTotal(c.inbox, c.notices), c.total) << c.name;
        EXPECT_EQ(inbox::readAllCalls(c.inbox, inbox::unreadReplies(c.notices)), c.calls) << c.name;
    }
}

TEST(InboxRules, PicturesOnlyOverHttpsAndRepliesOpenTheirLessonEncoded)
{
    EXPECT_TRUE(inbox::showsPicture(u"https://cdn.example/a.jpg"_s));
    EXPECT_FALSE(inbox::showsPicture(u"http://cdn.example/a.jpg"_s));
    EXPECT_FALSE(inbox::showsPicture(u"/media/a.jpg"_s));
    EXPECT_FALSE(inbox::showsPicture(std::nullopt));

    LessonComment comment = inboxRulesComment(u"c1"_s, true, 1);
    comment.materialId = u"mat 1/2"_s;
    comment.courseId = u"course&x"_s;
    // The space becomes %20 and the slash %2F, so the id stays one path segment; the & becomes
    // %26, so it cannot start another query parameter.
    EXPECT_EQ(inbox::replyRoute(comment), u"/material/mat%201%2F2?course=course%26x"_s);
    comment.courseId.clear();
    EXPECT_EQ(inbox::replyRoute(comment), u"/material/mat%201%2F2"_s);
}
