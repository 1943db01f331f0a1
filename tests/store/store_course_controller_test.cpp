/*
 * Drives the course page's controller with two queries answered in memory: a store of three
 * courses, and the student's own courses, which hold c3. open() hands over the queries, sets the
 * store and the course, and waits for loading to end. From there a new course id picks another
 * entry of the store already loaded, while retry() runs the store query again.
 */
#include "api/course_models.h"
#include "data/query.h"
#include "features/store/store_course_controller.h"
#include "print_qstring.h"

#include "eventually.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

StoreCourse storePageCourse(const QString &id, double price, std::optional<double> mrp, bool free = false)
{
    StoreCourse course;
    course.id = id;
    course.title = u"Course "_s + id;
    course.price = price;
    course.mrp = mrp;
    course.free = free;
    return course;
}

// The page of a course in store "JEE1", with the store and the student's
// courses answered at once.
class StoreCourseControllerTest : public ::testing::Test
{
protected:
    void open(const QString &courseId)
    {
        // The code asked for is ignored: the same store answers whichever one the page wants.
        page.use({.store = [this](const QString &) -> QueryOf<Store> & { return store; },
            .myCourses = &myCourses,
            .activeCoaching = [this] { return active; }});
        page.setCode(u"JEE1"_s);
        page.setCourseId(courseId);
        // A failed ASSERT leaves only this helper, and the test that called it runs on.
        ASSERT_TRUE(qvtest::eventually([this] { return !page.loading(); }));
    }

    bool failStore = false;
    // failStore is read on each run, so a test can flip it between two fetches. The exception ends
    // the coroutine and reaches the page as the query's failure.
    QueryOf<Store> store{[this]() -> QCoro::Task<Store> {
        if (failStore)
            throw std::runtime_error("offline");
        Store answer;
        answer.code = u"JEE1"_s;
        answer.coachingName = u"Sunrise Academy"_s;
        answer.canPay = true;
        answer.courses = {storePageCourse(u"c1"_s, 750, 1000), storePageCourse(u"c2"_s, 0, 500, true),
            storePageCourse(u"c3"_s, 900, std::nullopt)};
        co_return answer;
    }};
    QueryOf<QList<MyCourse>> myCourses{[]() -> QCoro::Task<QList<MyCourse>> {
        MyCourse own;
        own.id = u"c3"_s;
        co_return QList<MyCourse>{own};
    }};
    std::optional<QString> active = u"JEE1"_s;
    // Declared last and so destroyed first, before the queries it refers to.
    StoreCourseController page;
};

} // namespace

TEST_F(StoreCourseControllerTest, ShowsTheCourseAsTheStoreListsIt)
{
    struct PageCase
    {
        QString id;
        QString percentOff;
        QString price;
        QString mrp;
        bool free;
        bool owned;
    };
    // 750 of 1,000 is 25% off, and 0 of 500 is 100% off. c3 has no list price, so both the
    // discount and the struck price are empty texts.
    const QList<PageCase> cases{
        {u"c1"_s, u"25% off"_s, u"₹750"_s, u"₹1,000"_s, false, false},
        // Marked free with a list price: the pill stays, the bar says "Free".
        {u"c2"_s, u"100% off"_s, u"Free"_s, u"₹500"_s, true, false},
        {u"c3"_s, u""_s, u"₹900"_s, u""_s, false, true},
    };
    open(u"c1"_s);
    for (const PageCase &c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        // No wait follows: the store is loaded, so the new course must be found at once.
        page.setCourseId(c.id);
        ASSERT_TRUE(page.found());
        EXPECT_EQ(page.percentOffText(), c.percentOff);
        EXPECT_EQ(page.priceText(), c.price);
        EXPECT_EQ(page.mrpText(), c.mrp);
        EXPECT_EQ(page.free(), c.free);
        EXPECT_EQ(page.owned(), c.owned);
    }
    EXPECT_EQ(page.coachingName(), u"Sunrise Academy"_s);
    EXPECT_TRUE(page.canPay());
}

TEST_F(StoreCourseControllerTest, TellsACourseNotOnSaleAndAFailedStoreApart)
{
    open(u"gone"_s);
    // The store did load, it just has no such course. That is not found without an error, so the
    // page can tell it from a failure.
    EXPECT_FALSE(page.found());
    EXPECT_FALSE(page.error().failed());

    failStore = true;
    page.retry();
    ASSERT_TRUE(qvtest::eventually([this] { return page.error().failed(); }));
    failStore = false;
    page.retry();
    ASSERT_TRUE(qvtest::eventually([this] { return !page.loading() && !page.error().failed(); }));
}

TEST_F(StoreCourseControllerTest, ACourseOfAnotherCoachingIsNotOwnedHere)
{
    // c3 is among the student's courses, but those belong to the active coaching, now NEET1, while
    // the page shows store JEE1.
    active = u"NEET1"_s;
    open(u"c3"_s);
    EXPECT_FALSE(page.owned());
}
