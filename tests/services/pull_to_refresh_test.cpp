/*
 * Checks the pull-to-refresh state with queries that answer on command. A pull starts its queries,
 * or runs a given function, and counts as refreshing until the awaited queries have stopped
 * loading. The tests drive this by answering in a chosen order and running the event loop in
 * between.
 */
#include "data/pull_to_refresh.h"
#include "data/query.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace qv;

namespace {

// A query that answers when the test says so.
class HeldQuery : public Query
{
public:
    int asked = 0;

    bool hasValue() const override { return true; }
    // Counts the request and stays loading until answer() is called; the signal tells a waiting
    // refresh to look again.
    void refresh() override
    {
        ++asked;
        m_loading = true;
        Q_EMIT changed();
    }
    void answer()
    {
        m_loading = false;
        Q_EMIT changed();
    }
    // Answers and lets the waiting refresh, resumed through the event loop,
    // see it.
    void answerAndSettle()
    {
        answer();
        QCoreApplication::processEvents();
    }
};

TEST(PullToRefresh, AsksEveryQueryAndLastsUntilAllHaveAnswered)
{
    HeldQuery first;
    HeldQuery second;
    PullToRefresh pull;
    QSignalSpy changed(&pull, &PullToRefresh::refreshingChanged);

    EXPECT_TRUE(pull.start({&first, &second}));
    EXPECT_TRUE(pull.refreshing());
    EXPECT_EQ(first.asked, 1);
    EXPECT_EQ(second.asked, 1);

    // A second pull meanwhile asks nothing.
    EXPECT_FALSE(pull.start({&first, &second}));
    EXPECT_EQ(first.asked, 1);

    // The second query answers first on purpose: one answer out of two must not end the refresh.
    second.answerAndSettle();
    EXPECT_TRUE(pull.refreshing());
    first.answerAndSettle();
    EXPECT_FALSE(pull.refreshing());
    // One signal for the start and one for the end; the refused second pull adds none.
    EXPECT_EQ(changed.size(), 2);

    // Once it ended, the next pull asks again.
    EXPECT_TRUE(pull.start({&first}));
    EXPECT_EQ(first.asked, 2);
}

TEST(PullToRefresh, WaitsOnlyForTheAwaitedQueries)
{
    HeldQuery awaited;
    HeldQuery extra;
    PullToRefresh pull;
    EXPECT_TRUE(pull.start(
        [&] {
            awaited.refresh();
            extra.refresh();
        },
        {&awaited}));
    EXPECT_EQ(extra.asked, 1);
    awaited.answerAndSettle();
    EXPECT_FALSE(pull.refreshing());
    // The extra query was asked but not awaited, so it may still be loading after the pull has
    // ended.
    EXPECT_TRUE(extra.loading());
}

TEST(PullToRefresh, AnAnswerAtOnceEndsTheRefreshAtOnce)
{
    HeldQuery query;
    PullToRefresh pull;
    QSignalSpy changed(&pull, &PullToRefresh::refreshingChanged);
    // The query has answered before the function returns, so no event loop is needed, and both
    // signals are still sent.
    EXPECT_TRUE(pull.start([&] { query.answer(); }, {&query}));
    EXPECT_FALSE(pull.refreshing());
    EXPECT_EQ(changed.size(), 2);
}

TEST(PullToRefresh, AnswersAfterItWasReleasedAreHarmless)
{
    HeldQuery query;
    auto pull = std::make_unique<PullToRefresh>();
    pull->start({&query});
    // Destroyed while its refresh still waits; the late answer must not reach the released object.
    pull.reset();
    query.answerAndSettle();
    EXPECT_FALSE(query.loading());
}

} // namespace
