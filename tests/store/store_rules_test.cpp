/*
 * Pins the functions behind the store's list: the price, discount and access texts, which courses
 * count as owned, the order and filter of the list, and what a search finds. They are called
 * directly on values built here, with no query or server. ownedInStore() gives a set of ids, the
 * form in which storeListing() takes the owned courses, and storeQueryOf() prepares typed text for
 * storeCourseMatches().
 */
#include "print_qstring.h"

#include "features/store/store_rules.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

StoreCourse storeRulesCourse(
    const QString &id, const QString &title = {}, std::optional<QString> subject = {})
{
    StoreCourse course;
    course.id = id;
    course.title = title;
    course.subject = std::move(subject);
    return course;
}

QStringList storeRulesIds(const QList<StoreCourse> &courses)
{
    QStringList ids;
    for (const StoreCourse &course : courses)
        ids.append(course.id);
    return ids;
}

} // namespace

TEST(StoreRulesTest, PriceDiscountAndAccessTexts)
{
    struct Case
    {
        double price;
        std::optional<double> mrp;
        bool free;
        std::optional<qint64> accessDays;
        QString price_;
        QString off;
        QString access;
    };
    // The discount is taken from the list price: (1000 - 750) / 1000 is 25%. A list price equal to
    // the price or below it shows none. The free flag changes the price text but not the discount,
    // and a price of 0 reads "Free" without the flag. No access days means lifetime, while 0 is a
    // real count; only 1 takes the singular.
    const Case cases[] = {
        {750, 1000, false, std::nullopt, u"₹750"_s, u"25% off"_s, u"Lifetime access"_s},
        {750, 750, false, 1, u"₹750"_s, QString(), u"1 day of access"_s},
        {750, 500, false, 30, u"₹750"_s, QString(), u"30 days of access"_s},
        {750, 1000, true, 0, u"Free"_s, u"25% off"_s, u"0 days of access"_s},
        {0, std::nullopt, false, 2, u"Free"_s, QString(), u"2 days of access"_s},
    };
    for (const Case &c : cases) {
        StoreCourse course = storeRulesCourse(u"c"_s);
        course.price = c.price;
        course.mrp = c.mrp;
        course.free = c.free;
        course.accessDays = c.accessDays;
        EXPECT_EQ(priceLabel(Language::English, course), c.price_) << c.price;
        EXPECT_EQ(percentOffText(Language::English, course), c.off) << c.price;
        EXPECT_EQ(accessText(Language::English, course), c.access) << c.price;
    }
}

TEST(StoreRulesTest, OwnershipCountsOnlyInTheActiveCoachingsStore)
{
    MyCourse mine;
    mine.id = u"c2"_s;
    const QList<MyCourse> courses{mine};
    EXPECT_EQ(ownedInStore(u"alpha"_s, u"alpha"_s, courses), QSet<QString>{u"c2"_s});
    // The student's courses are those of the active coaching, so in another store, or with no
    // coaching active, the same id proves nothing.
    EXPECT_TRUE(ownedInStore(u"beta"_s, u"alpha"_s, courses).isEmpty());
    EXPECT_TRUE(ownedInStore(std::nullopt, u"alpha"_s, courses).isEmpty());
    // Courses not at hand (loading or failed) own nothing.
    EXPECT_TRUE(ownedInStore(u"alpha"_s, u"alpha"_s, std::nullopt).isEmpty());
}

TEST(StoreRulesTest, ListingPutsOwnedCoursesLastInTheStoresOrder)
{
    const QList<StoreCourse> courses{storeRulesCourse(u"a"_s), storeRulesCourse(u"b"_s),
        storeRulesCourse(u"c"_s), storeRulesCourse(u"d"_s)};
    const QSet<QString> owned{u"a"_s, u"c"_s};
    // Bought courses move to the end, but each group keeps the store's order: b and d first, then
    // a and c. A sort used for this has to be stable.
    EXPECT_EQ(storeRulesIds(storeListing(courses, owned, StoreFilter::All)),
        (QStringList{u"b"_s, u"d"_s, u"a"_s, u"c"_s}));
    EXPECT_EQ(
        storeRulesIds(storeListing(courses, owned, StoreFilter::NotBought)), (QStringList{u"b"_s, u"d"_s}));
    EXPECT_EQ(
        storeRulesIds(storeListing(courses, owned, StoreFilter::Bought)), (QStringList{u"a"_s, u"c"_s}));
    EXPECT_EQ(storeRulesIds(storeListing(courses, {}, StoreFilter::All)),
        (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
}

TEST(StoreRulesTest, SearchByTitleOrSubjectIgnoringCaseAndBlanks)
{
    // The typed text is trimmed and its case ignored, then looked for as one phrase in the title
    // or in the subject. "basics maths" has one word from each and so finds nothing.
    const StoreCourse course = storeRulesCourse(u"c"_s, u"Algebra Basics"_s, u"Maths"_s);
    const std::pair<const char *, bool> cases[]
        = {{"", true}, {"  ALGEBRA ", true}, {"maths", true}, {"physics", false}, {"basics maths", false}};
    for (const auto &[typed, matches] : cases)
        EXPECT_EQ(storeCourseMatches(course, storeQueryOf(QString::fromUtf8(typed))), matches) << typed;
    // An empty search matches even a course without a subject; with text typed, a missing subject
    // is simply no match.
    EXPECT_TRUE(storeCourseMatches(storeRulesCourse(u"d"_s, u"Essay"_s), u""_s));
    EXPECT_FALSE(storeCourseMatches(storeRulesCourse(u"d"_s, u"Essay"_s), u"maths"_s));
}
