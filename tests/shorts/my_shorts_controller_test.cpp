/*
 * Checks how MyShortsController extends the page of shorts that a query in DataProviders holds,
 * against a scripted backend. The fixture's constructor loads ten of 14 shorts, 6 of them
 * unwatched, so every test starts with request 0 already sent. A test scripts the next answer
 * first, because loadMore() starts running as soon as it is called. Results are read back from the
 * same query, which holds the items as well as the counts.
 */
#include "data/data_providers.h"
#include "features/shorts/my_shorts_controller.h"

#include "../services/services_fixture.h"
#include "shorts_fixture.h"

using namespace qv;
using namespace Qt::StringLiterals;
using namespace shortsfixture;
using qvtest::awaitTask;

namespace {

class MyShortsControllerTest : public ServicesTest
{
protected:
    MyShortsControllerTest()
    {
        answer(field, pageJson(numberedIds(1, 10), 14, 6));
        awaitTask(shorts.state().get());
    }

    QStringList heldIds() const
    {
        QStringList ids;
        for (const MyShort &item : shortsQuery().value()->value().items)
            ids.append(item.id);
        return ids;
    }
    QueryOf<std::optional<ShortsPage>> &shortsQuery() const { return data.myShorts(); }
    qint64 skipOf(int request) const
    {
        return sent(field).at(request).json().value(u"variables").toObject().value(u"skip").toInteger();
    }

    const QString field = QStringLiteral("Quorvel_tutorMyShorts");
    std::shared_ptr<StudyApi> active = api();
    // Mutable so that the const helpers can hand out its query by non-const reference. It is
    // declared before `shorts`, which is built from it and must be destroyed first.
    mutable DataProviders data{[this] { return active; }};
    MyShortsController shorts{data, [this] { return active; }};
};

} // namespace

TEST_F(MyShortsControllerTest, AFurtherPageAsksFromTheHeldCountOneAtATimeAndNoneOnceAllAreHeld)
{
    // The next page repeats one held id and brings the newest counts.
    QStringList next = numberedIds(10, 5);
    // Ids 10 to 14 join the held 1 to 10. That is 15 entries, but the repeated one is kept once,
    // so 14 of 14 are held.
    answer(field, pageJson(next, 14, 4));
    QCoro::Task<> first = shorts.loadMore();
    EXPECT_TRUE(shorts.busy());
    awaitTask(shorts.loadMore()); // while the first is on its way: nothing
    awaitTask(std::move(first));
    ASSERT_EQ(sent(field).size(), 2);
    EXPECT_EQ(skipOf(1), 10);
    EXPECT_FALSE(shorts.busy());
    EXPECT_EQ(heldIds(), numberedIds(1, 14));
    EXPECT_EQ(shortsQuery().value()->value().unwatched, 4);

    awaitTask(shorts.loadMore()); // 14 of 14
    EXPECT_EQ(sent(field).size(), 2);
}

TEST_F(MyShortsControllerTest, AFailedPageIsDroppedAndTheNextCallTriesAgain)
{
    answers.insert(field, Answer::close());
    awaitTask(shorts.loadMore());
    EXPECT_FALSE(shorts.busy());
    EXPECT_FALSE(shortsQuery().failed());
    EXPECT_EQ(heldIds(), numberedIds(1, 10));

    answer(field, pageJson(numberedIds(11, 4), 14, 6));
    awaitTask(shorts.loadMore());
    EXPECT_EQ(heldIds().size(), 14);
}

TEST_F(MyShortsControllerTest, AShortChangedWhileAPageIsOnItsWaySurvivesIt)
{
    answer(field, pageJson(numberedIds(11, 4), 14, 6));
    QCoro::Task<> loading = shorts.loadMore();
    // The change takes the unwatched count from 6 to 5 while the page is pending. That page must
    // add its four items without restoring the older copy of the first one.
    MyShort watched = shortsQuery().value()->value().items.at(0).copyWith({.watched = true});
    shorts.changed(watched);
    EXPECT_EQ(shortsQuery().value()->value().unwatched, 5);
    awaitTask(std::move(loading));
    EXPECT_TRUE(shortsQuery().value()->value().items.at(0).watched);
    EXPECT_EQ(heldIds().size(), 14);
}

TEST_F(MyShortsControllerTest, ABackendWithoutShortsHoldsNoneAndAsksNoFurtherPage)
{
    answers.insert(field, Answer::graphqlError(QStringLiteral("Field Quorvel_tutorMyShorts does not exist")));
    shortsQuery().refresh();
    awaitTask(shortsQuery().get());
    ASSERT_TRUE(shortsQuery().value().has_value());
    // The outer optional says that an answer was taken; the empty inner one says that the backend
    // has no shorts. Neither loadMore() nor changed() may fill it, and the two requests counted
    // below are the constructor's and the refresh.
    EXPECT_FALSE(shortsQuery().value()->has_value());
    awaitTask(shorts.loadMore());
    MyShort unknown;
    unknown.id = QStringLiteral("s1");
    shorts.changed(unknown);
    EXPECT_EQ(sent(field).size(), 2);
    EXPECT_FALSE(shortsQuery().value()->has_value());
}
