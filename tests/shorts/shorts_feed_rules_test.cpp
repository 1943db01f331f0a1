/*
 * Checks the feed's pure rules on plain values: joining pages, applying a changed short, ordering
 * the shown list, choosing the first page, deciding when to load more and naming the author. No
 * backend or event loop is involved. The small builders make shorts and pages with just the fields
 * a rule reads, and rulesIds reduces a list to its ids so that order and duplicates can be
 * compared in one step.
 */
#include "features/shorts/shorts_feed_rules.h"

#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Other fields keep their defaults; the changed-short test relies on likes starting at 0.
MyShort rulesShort(const QString &id, bool watched = false)
{
    MyShort item;
    item.id = id;
    item.watched = watched;
    return item;
}

QStringList rulesIds(const QList<MyShort> &items)
{
    QStringList ids;
    for (const MyShort &item : items)
        ids.append(item.id);
    return ids;
}

// The counts are passed in and need not match the items, since a held page is usually just part of
// the whole feed.
ShortsPage rulesPage(QList<MyShort> items, qint64 total, qint64 unwatched)
{
    ShortsPage page;
    page.items = std::move(items);
    page.total = total;
    page.unwatched = unwatched;
    page.coachingName = QStringLiteral("Apex");
    return page;
}

} // namespace

TEST(ShortsFeedRules, AFurtherPageAddsOnlyNewIdsAndBringsTheNewestCounts)
{
    const ShortsPage held = rulesPage({rulesShort(u"a"_s), rulesShort(u"b"_s)}, 14, 5);
    // "b" is already held and "c" comes twice, so joining has to drop repeats both against the
    // held items and within the new page.
    const ShortsPage next
        = rulesPage({rulesShort(u"b"_s, true), rulesShort(u"c"_s), rulesShort(u"c"_s)}, 13, 4);
    const ShortsPage joined = appendedShorts(held, next);
    EXPECT_EQ(rulesIds(joined.items), QStringList({u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_FALSE(joined.items.at(1).watched); // the held copy stays
    EXPECT_EQ(joined.total, 13);
    EXPECT_EQ(joined.unwatched, 4);
    EXPECT_EQ(joined.coachingName, QStringLiteral("Apex"));
}

TEST(ShortsFeedRules, AChangedShortLowersUnwatchedOnlyWhenAHeldUnwatchedOneTurnsWatched)
{
    const struct
    {
        const char *name;
        bool heldWatched;
        const char *changedId;
        bool changedWatched;
        qint64 unwatched;
        // The count falls by one only on a change from unwatched to watched: 3 becomes 2. A count
        // already at 0 stays there, even though the held short still reads unwatched.
        qint64 expected;
    } cases[] = {
        {"turns watched", false, "a", true, 3, 2},
        {"already watched", true, "a", true, 3, 3},
        {"still unwatched (a like)", false, "a", false, 3, 3},
        {"never below zero", false, "a", true, 0, 0},
        {"a lead not held", false, "lead", true, 3, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // "a" is held twice on purpose: both copies have to take the change, yet the count may
        // fall only once.
        const ShortsPage held = rulesPage(
            {rulesShort(u"a"_s, c.heldWatched), rulesShort(u"b"_s), rulesShort(u"a"_s, c.heldWatched)}, 9,
            c.unwatched);
        MyShort changed = rulesShort(QLatin1String(c.changedId), c.changedWatched);
        changed.likes = 7;
        const ShortsPage after = withChangedShort(held, changed);
        EXPECT_EQ(after.unwatched, c.expected);
        EXPECT_EQ(after.total, 9);
        EXPECT_EQ(rulesIds(after.items), QStringList({u"a"_s, u"b"_s, u"a"_s}));
        // A changed "lead" matches no held short, so the likes stay 0 and nothing is added to the
        // list.
        const qint64 likes = QLatin1String(c.changedId) == QLatin1String("a") ? 7 : 0;
        EXPECT_EQ(after.items.at(0).likes, likes);
        EXPECT_EQ(after.items.at(2).likes, likes);
    }
}

TEST(ShortsFeedRules, TheLeadComesFirstOnceAndLocalChangesShowInPlace)
{
    const QList<MyShort> held{rulesShort(u"a"_s), rulesShort(u"lead"_s), rulesShort(u"b"_s)};
    MyShort changedB = rulesShort(u"b"_s, true);
    const QHash<QString, MyShort> overrides{{QStringLiteral("b"), changedB}};

    // The lead is taken out of its held place at index 1 and put first, so "b" ends at index 2,
    // where its local change replaces the held copy.
    const QList<MyShort> withLead = shownShorts(rulesShort(u"lead"_s), held, overrides);
    EXPECT_EQ(rulesIds(withLead), QStringList({u"lead"_s, u"a"_s, u"b"_s}));
    EXPECT_TRUE(withLead.at(2).watched);
    EXPECT_EQ(rulesIds(shownShorts(std::nullopt, held, {})), QStringList({u"a"_s, u"lead"_s, u"b"_s}));

    EXPECT_EQ(firstShortPage(withLead, QStringLiteral("b")), 2);
    // An id that is not shown falls back to the first page, as an empty id does.
    EXPECT_EQ(firstShortPage(withLead, QStringLiteral("missing")), 0);
    EXPECT_EQ(firstShortPage(withLead, QString()), 0);
}

TEST(ShortsFeedRules, TheNextPageIsAskedFromTheThirdPageFromTheEnd)
{
    // The limit is the count less three: with 10 pages, index 7 asks and 6 does not. With 2 pages
    // the limit is below zero, so index 0 already asks.
    EXPECT_FALSE(loadsMoreShortsAt(6, 10));
    EXPECT_TRUE(loadsMoreShortsAt(7, 10));
    EXPECT_TRUE(loadsMoreShortsAt(9, 10));
    EXPECT_TRUE(loadsMoreShortsAt(0, 2));
}

TEST(ShortsFeedRules, TheAuthorIsTheShortsOwnElseTheFeedsCoachingElseTheActiveOne)
{
    MyShort byTeacher = rulesShort(u"a"_s);
    byTeacher.byName = QStringLiteral("Ms Rao");
    const MyShort anonymous = rulesShort(u"b"_s);
    const QString active = QStringLiteral("Active coaching");
    EXPECT_EQ(shortAuthor(byTeacher, QStringLiteral("Apex"), active), QStringLiteral("Ms Rao"));
    EXPECT_EQ(shortAuthor(anonymous, QStringLiteral("Apex"), active), QStringLiteral("Apex"));
    // An empty coaching name is treated like an absent one, so the author line does not end up
    // blank.
    EXPECT_EQ(shortAuthor(anonymous, QString(), active), active);
    EXPECT_EQ(shortAuthor(anonymous, std::nullopt, active), active);
}
