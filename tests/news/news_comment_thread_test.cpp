/*
 * Drives a comment thread against a backend held in memory, through paging, sending, deleting,
 * reporting and blocking. A test changes the shared state, calls the thread and, where the outcome
 * may come later, waits with eventually for loading or sending to end or for a signal. The fake
 * notes each call before it waits or fails, so a test can see what was asked even then. Signal
 * spies check what the thread tells its listeners, above all the change in the user's own count.
 */
#include "api/remote_exceptions.h"
#include "features/news/news_comment_thread.h"
#include "print_qstring.h"

#include "eventually.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimeZone>

#include <QCoroSignal>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Holds a backend call until the test opens it.
class ThreadGate : public QObject
{
    Q_OBJECT

public:
    // Resumes the calls waiting at this moment and lets queued work run. The signal is not
    // remembered: a call that reaches the gate later waits for the next open.
    void open()
    {
        Q_EMIT opened();
        QCoreApplication::processEvents();
    }

Q_SIGNALS:
    void opened();
};

NewsComment threadComment(
    const QString &id, const QString &studentId = {}, bool staff = false, bool mine = false)
{
    NewsComment comment;
    comment.id = id;
    if (!studentId.isEmpty())
        comment.studentId = studentId;
    comment.byStaff = staff;
    comment.mine = mine;
    comment.body = u"Well done"_s;
    return comment;
}

// The thread's calls, answered from what the test put here; a call waits at
// the gate while `held` is set, and fails while `failing` is set.
struct ThreadBackendState
{
    QList<qint64> skips;
    QStringList sent;
    QStringList removed;
    QList<NewsComment> comments;
    // Kept apart from the length of `comments`, so a test can let the server's count lag behind or
    // run ahead of the list.
    qint64 total = 0;
    bool held = false;
    bool failing = false;
    ThreadGate gate;
};

class FakeCommentBackend : public CommentBackend
{
public:
    // Keeps a reference, so the state has to outlive the backend.
    explicit FakeCommentBackend(ThreadBackendState &state) : m_state(state) { }

    QCoro::Task<NewsCommentPage> page(qint64 skip) override
    {
        m_state.skips.append(skip);
        // The page is cut after the gate, so changes made to the state while the call is held show
        // up in the answer.
        co_await pass();
        NewsCommentPage page;
        // mid() gives a shorter list near the end and an empty one past it, so the last page needs
        // no special case.
        page.items = m_state.comments.mid(skip, 30);
        page.total = m_state.total;
        co_return page;
    }
    QCoro::Task<NewsComment> send(QString body) override
    {
        m_state.sent.append(body);
        co_await pass();
        // The id counts the sends so far, new1 and then new2, so that no two written comments
        // share one.
        NewsComment written
            = threadComment(u"new"_s + QString::number(m_state.sent.size()), u"me"_s, false, true);
        written.body = body;
        co_return written;
    }
    QCoro::Task<> remove(QString commentId) override
    {
        m_state.removed.append(commentId);
        co_await pass();
    }
    CommentKind kind() const override { return CommentKind::News; }

private:
    QCoro::Task<> pass()
    {
        // `held` is read once, on arrival: clearing it does not free a waiting call, open() does.
        // `failing` is read after the wait, so it can still be set while the call is held.
        if (m_state.held)
            co_await qCoro(&m_state.gate, &ThreadGate::opened);
        if (m_state.failing)
            throw NetworkException(u"down"_s);
    }

    ThreadBackendState &m_state;
};

class NewsCommentThreadTest : public ::testing::Test
{
protected:
    NewsCommentThreadTest()
    {
        // 45 comments make one full page of 30 and a rest of 15, with the students s0, s1 and s2
        // taking turns.
        for (int i = 0; i < 45; ++i)
            state.comments.append(threadComment(u"c%1"_s.arg(i), u"s%1"_s.arg(i % 3)));
        state.total = 45;
    }
    void loaded()
    {
        thread.load();
        ASSERT_TRUE(qvtest::eventually([this] { return !thread.loading(); }));
    }

    // Declared before the thread, whose backend refers to it, and therefore destroyed after it.
    ThreadBackendState state;
    NewsCommentThread thread{std::make_unique<FakeCommentBackend>(state)};
};

} // namespace

TEST_F(NewsCommentThreadTest, PagesBy30AskingMoreFromTheHeldCountUntilTheTotal)
{
    loaded();
    EXPECT_EQ(thread.count(), 30);
    EXPECT_EQ(thread.total(), 45);
    EXPECT_TRUE(thread.moreShown());

    // The next page repeats a held id: added once.
    state.comments.insert(30, threadComment(u"c29"_s));
    // The server now returns c29 and then c30 to c44, which is 16 comments. With c29 dropped as
    // already held, 30 + 15 gives 45.
    thread.loadMore();
    // While a page is loading, no further one is offered.
    EXPECT_FALSE(thread.moreShown());
    ASSERT_TRUE(qvtest::eventually([this] { return !thread.loading(); }));
    EXPECT_EQ(state.skips, (QList<qint64>{0, 30}));
    EXPECT_EQ(thread.count(), 45);
    EXPECT_FALSE(thread.moreShown());
}

TEST_F(NewsCommentThreadTest, AFailedLoadKeepsTheHeldCommentsAndTellsWhy)
{
    loaded();
    state.failing = true;
    thread.loadMore();
    ASSERT_TRUE(qvtest::eventually([this] { return !thread.loading(); }));
    EXPECT_TRUE(thread.error().offline());
    EXPECT_EQ(thread.count(), 30);
    state.failing = false;
    thread.loadMore();
    // Checked without a wait: the old error has to be gone by the time loadMore returns.
    EXPECT_FALSE(thread.error().failed());
}

TEST_F(NewsCommentThreadTest, SendingTrimsPutsFirstCountsOneAndRunsOneAtATime)
{
    loaded();
    QSignalSpy sent(&thread, &NewsCommentThread::sent);
    QSignalSpy own(&thread, &NewsCommentThread::ownCountChanged);
    thread.send(u"   "_s);
    // Trimming leaves nothing, so the backend is not called.
    EXPECT_TRUE(state.sent.isEmpty());

    // Holds the first send at the gate so that the second is made while it is still running. The
    // second is dropped, not queued, as the single entry in state.sent shows.
    state.held = true;
    thread.send(u"  Congratulations!  "_s);
    thread.send(u"Again"_s);
    EXPECT_TRUE(thread.sending());
    state.gate.open();
    ASSERT_TRUE(qvtest::eventually([this] { return !thread.sending(); }));
    EXPECT_EQ(state.sent, (QStringList{u"Congratulations!"_s}));
    EXPECT_EQ(thread.rows().first().body, u"Congratulations!"_s);
    EXPECT_TRUE(thread.rows().first().canDelete);
    EXPECT_EQ(thread.total(), 46);
    EXPECT_EQ(sent.size(), 1);
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own.first().first().toInt(), 1);

    // A failure keeps everything and tells why.
    state.held = false;
    state.failing = true;
    QSignalSpy failed(&thread, &NewsCommentThread::failed);
    thread.send(u"Third"_s);
    ASSERT_TRUE(qvtest::eventually([&failed] { return failed.size() == 1; }));
    EXPECT_EQ(thread.total(), 46);
    EXPECT_EQ(sent.size(), 1);
}

TEST_F(NewsCommentThreadTest, DeletingLowersBothCountsNeverBelowZero)
{
    state.comments = {threadComment(u"mine"_s, u"me"_s, false, true)};
    state.total = 0; // the server's count already lags
    loaded();
    QSignalSpy own(&thread, &NewsCommentThread::ownCountChanged);
    thread.remove(u"mine"_s);
    ASSERT_TRUE(qvtest::eventually([&own] { return own.size() == 1; }));
    EXPECT_EQ(state.removed, (QStringList{u"mine"_s}));
    EXPECT_EQ(thread.count(), 0);
    EXPECT_EQ(thread.total(), 0);
    // The own count still goes down by one although the total had nothing left to lose and stayed
    // at 0.
    EXPECT_EQ(own.first().first().toInt(), -1);
}

TEST_F(NewsCommentThreadTest, ReportAndBlockLowerOnlyTheThreadsCount)
{
    // Five comments, four of them by s1; of those, b is from staff and c is the user's own.
    state.comments = {threadComment(u"a"_s, u"s1"_s), threadComment(u"b"_s, u"s1"_s, true),
        threadComment(u"c"_s, u"s1"_s, false, true), threadComment(u"d"_s, u"s2"_s),
        threadComment(u"e"_s, u"s1"_s)};
    // More than the five held, so the total has to go down by the number of comments dropped and
    // cannot be a recount of the rows.
    state.total = 12;
    loaded();
    QSignalSpy own(&thread, &NewsCommentThread::ownCountChanged);
    // Takes out a and e and spares the staff comment and the user's own: five rows become three
    // and the total goes from 12 to 10.
    thread.dropBlocked(u"s1"_s);
    EXPECT_EQ(thread.count(), 3);
    EXPECT_EQ(thread.total(), 10);
    thread.dropReported(u"d"_s);
    EXPECT_EQ(thread.count(), 2);
    EXPECT_EQ(thread.total(), 9);
    // None of the dropped comments was the user's own, so the own count is not touched.
    EXPECT_TRUE(own.isEmpty());
}

TEST_F(NewsCommentThreadTest, ACommentWithoutADateShowsNoTime)
{
    NewsComment undated = threadComment(u"u"_s);
    // Second zero of the epoch stands for a missing date.
    undated.at = QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());
    NewsComment dated = threadComment(u"d"_s);
    dated.at = QDateTime::fromSecsSinceEpoch(1'000'000'000, QTimeZone::utc());
    state.comments = {undated, dated};
    state.total = 2;
    loaded();
    EXPECT_FALSE(thread.rows().at(0).dated);
    EXPECT_TRUE(thread.rows().at(1).dated);
}

#include "news_comment_thread_test.moc"
