/*
 * Checks the lesson's rules by calling them directly, with no app, window or backend.
 * WatchProgress is the one piece here that keeps state between calls: record() takes a position
 * and says whether a send is due, then takeSend() or takeFlush() hands out what to send, so the
 * order of calls matters, and the time is passed in rather than read from a clock. The rules for
 * routes, texts, the timeline, the download and the rating are asked with plain values. Tests that
 * expect Hindi install its texts first.
 */
#include "features/lesson/lesson_rules.h"

#include "../ui/hindi_texts.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// A fixed UTC moment. Times below are offsets from it, so neither the machine's clock nor its time
// zone can change a result.
const QDateTime start(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

// A rating record that passes the basic checks: feature on, prompt at 70 %, not rated, not
// declined. The source is left at its default, so a live lesson has to be set by the test that
// wants one.
MyLessonRating recorded(bool eligible = false)
{
    MyLessonRating rating;
    rating.enabled = true;
    rating.eligible = eligible;
    rating.promptPercent = 70;
    return rating;
}

} // namespace

TEST(LessonWatchProgress, FirstKnownReportSendsThenAtMostEveryTenSeconds)
{
    WatchProgress progress;
    // No length yet: the position moves, nothing goes out.
    EXPECT_FALSE(progress.record(3, 0, start));
    EXPECT_EQ(progress.position(), 3);
    EXPECT_EQ(progress.fraction(), 0);
    // Without a length even a flush has nothing to give, although position 3 is already known.
    EXPECT_FALSE(progress.takeSend(start));
    EXPECT_FALSE(progress.takeFlush(start));

    // The first report with a length, at second 0, sends at once.
    WatchProgress fresh;
    ASSERT_TRUE(fresh.record(0, 600, start));
    // The fields are watched, duration and position, in that order. Second 0 counts as new here
    // because nothing was sent before it.
    EXPECT_EQ(fresh.takeSend(start), (ProgressSend{0, 600, 0}));

    // Reports every 250 ms with a growing position: one send per 10 s.
    int sends = 0;
    // 120 ticks of 250 ms make 30 s, and tick / 4 drops the fraction, so the position is in whole
    // seconds. Sends fall due at ticks 40, 80 and 120. The tenth second itself counts: waiting for
    // more than 10 s would send at 10.25 s and 20.5 s, and the total would be 2.
    for (int tick = 1; tick <= 120; ++tick) {
        const QDateTime at = start.addMSecs(250 * tick);
        if (fresh.record(tick / 4, 600, at)) {
            ASSERT_TRUE(fresh.takeSend(at));
            ++sends;
        }
    }
    EXPECT_EQ(sends, 3);

    // A standing position sends nothing, even long after.
    const qint64 standing = fresh.position();
    // The result is ignored on purpose: this empties whatever could still be waiting, so the
    // checks below see only the standing position, second 30.
    fresh.takeSend(start.addSecs(40));
    EXPECT_FALSE(fresh.record(standing, 600, start.addSecs(100)));
    EXPECT_FALSE(fresh.takeSend(start.addSecs(100)));
    // A flush sends anyway.
    EXPECT_EQ(fresh.takeFlush(start.addSecs(100)), (ProgressSend{standing, 600, standing}));
}

TEST(LessonWatchProgress, SeekingBackKeepsTheMaximumAndWatchedNeverPassesTheLength)
{
    WatchProgress progress;
    progress.record(300, 600, start);
    progress.takeSend(start);
    progress.record(100, 600, start.addSecs(1));
    EXPECT_EQ(progress.watched(), 300);
    // Only one second has passed since the last send, yet takeSend() gives the new position. The
    // ten-second wait lies in what record() returns, so a caller that skips that answer also skips
    // the wait.
    EXPECT_EQ(progress.takeSend(start.addSecs(1)), (ProgressSend{300, 600, 100}));
    EXPECT_DOUBLE_EQ(progress.fraction(), 0.5);

    // The player reports past its length at the end: watched is capped.
    progress.record(605, 600, start.addSecs(20));
    // Only watched is cut to the length, 605 to 600. The position goes out as the player reported
    // it.
    EXPECT_EQ(progress.takeSend(start.addSecs(20)), (ProgressSend{600, 600, 605}));
    EXPECT_DOUBLE_EQ(progress.fraction(), 1.0);
    // A report without a length keeps the last one.
    progress.record(10, 0, start.addSecs(21));
    EXPECT_EQ(progress.duration(), 600);
    // Reading the player directly raises the maximum too.
    progress.sync(700);
    // watched() itself is not cut: it reads 700 against a length of 600. The cut is seen in what a
    // send carries.
    EXPECT_EQ(progress.watched(), 700);
}

// Course and autoplay are each optional, and whichever comes first takes the "?". Ids are escaped:
// a raw "a/b?c" would add a path segment and start the query too early.
TEST(LessonRoutes, MaterialRoutesAndTheWatchPage)
{
    EXPECT_EQ(materialRoute(u"m2"_s, u"c1"_s, true), u"/material/m2?course=c1&autoplay=1"_s);
    EXPECT_EQ(materialRoute(u"m2"_s, QString(), true), u"/material/m2?autoplay=1"_s);
    EXPECT_EQ(materialRoute(u"m2"_s, u"c1"_s, false), u"/material/m2?course=c1"_s);
    EXPECT_EQ(materialRoute(u"m2"_s, QString(), false), u"/material/m2"_s);
    // Ids are one path segment and one query value.
    EXPECT_EQ(materialRoute(u"a/b?c"_s, u"x&y"_s, false), u"/material/a%2Fb%3Fc?course=x%26y"_s);

    // The start second goes into "t" with its unit; at second 0 the parameter is left out.
    EXPECT_EQ(youtubeWatchUrl(u"w3BhzYI6zXU"_s, 125).toString(),
        u"https://www.youtube.com/watch?v=w3BhzYI6zXU&t=125s"_s);
    EXPECT_EQ(
        youtubeWatchUrl(u"w3BhzYI6zXU"_s, 0).toString(), u"https://www.youtube.com/watch?v=w3BhzYI6zXU"_s);
}

TEST(LessonRules, ReactionsTitlesAndTheTimeline)
{
    // Arguments are the present reaction and the one tapped. Tapping the same one again clears it,
    // tapping the other replaces it.
    EXPECT_EQ(reactionAfter(std::nullopt, u"LIKE"_s), u"LIKE"_s);
    EXPECT_EQ(reactionAfter(u"LIKE"_s, u"LIKE"_s), std::nullopt);
    EXPECT_EQ(reactionAfter(u"LIKE"_s, u"DISLIKE"_s), u"DISLIKE"_s);

    EXPECT_EQ(lessonTitle(u"2.3"_s, u"Graphs"_s), u"2.3 · Graphs"_s);
    EXPECT_EQ(lessonTitle(QString(), u"Graphs"_s), u"Graphs"_s);
    // An empty middle name keeps the separators on both sides, while an empty number in the title
    // above takes its separator with it.
    EXPECT_EQ(lessonPlace(u"Physics"_s, QString(), u"Motion"_s), u"Physics  ›    ›  Motion"_s);

    // Duration 600, position 150, a strip 400 wide: the bar is 100 wide, the
    // mark of second 300 is tapped from 191 to 209, one past the end is
    // drawn at the end.
    EXPECT_DOUBLE_EQ(timelineX(150, 600, 400), 100);
    // 300 / 600 * 400 puts the mark at 200, and the tap area reaches 9 to each side.
    EXPECT_DOUBLE_EQ(timelineX(300, 600, 400) - 9, 191);
    EXPECT_DOUBLE_EQ(timelineX(300, 600, 400) + 9, 209);
    EXPECT_DOUBLE_EQ(timelineX(700, 600, 400), 400);
    // A length of zero gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(timelineX(300, 0, 400), 0);
}

TEST(LessonRules, ThreadsShownAndWhatTheSheetMaySend)
{
    QList<LessonComment> four(4);
    // Three threads show until the list is expanded. An unread one past the third, here at index
    // 3, brings out all four; an unread one already among the first three changes nothing.
    EXPECT_EQ(shownThreadCount(four, false), 3);
    EXPECT_EQ(shownThreadCount(four, true), 4);
    four[3].unread = true;
    EXPECT_EQ(shownThreadCount(four, false), 4);
    QList<LessonComment> firstUnread(4);
    firstUnread[0].unread = true;
    EXPECT_EQ(shownThreadCount(firstUnread, false), 3);
    EXPECT_EQ(shownThreadCount({}, false), 0);

    EXPECT_FALSE(canSendComment(u"   "_s, QString()));
    EXPECT_TRUE(canSendComment(u" Why? "_s, QString()));
    // The second argument is the text before editing, empty for a new comment. The comparison
    // ignores outer spaces, so adding only those does not count as a change.
    EXPECT_FALSE(canSendComment(u" Same text "_s, u"Same text"_s));
    EXPECT_TRUE(canSendComment(u"Same text!"_s, u"Same text"_s));
    EXPECT_FALSE(canSaveNote(u"  "_s));
    EXPECT_TRUE(canSaveNote(u"Inertia"_s));
}

TEST(LessonRules, TheDownloadIsOfferedForItsOwnKeepableVideoEntryOnly)
{
    // Sets just the three fields the rule is tested on. Every case below asks about "m1", so an
    // "m0" or "m2" entry must not decide the answer.
    const auto entry = [](const QString &id, const QString &kind, bool allowed) {
        MySubTopic sub;
        sub.material.id = id;
        sub.material.kind = kind;
        sub.material.downloadAllowed = allowed;
        return sub;
    };
    struct Case
    {
        QList<MySubTopic> entries;
        bool offered;
    };
    const Case cases[] = {
        {{entry(u"m0"_s, u"VIDEO"_s, true), entry(u"m1"_s, u"VIDEO"_s, true)}, true},
        // Another entry may be kept, this one not.
        {{entry(u"m0"_s, u"VIDEO"_s, true), entry(u"m1"_s, u"VIDEO"_s, false)}, false},
        // Kept, but not a video of ours.
        {{entry(u"m1"_s, u"YOUTUBE"_s, true)}, false},
        {{entry(u"m1"_s, u"LIVE"_s, true)}, false},
        // Not among the lesson's entries.
        {{entry(u"m2"_s, u"VIDEO"_s, true)}, false},
        {{}, false},
    };
    for (const Case &c : cases) {
        MyLesson lesson;
        lesson.subTopics = c.entries;
        EXPECT_EQ(lessonDownloadable(lesson, u"m1"_s), c.offered) << c.entries.size();
    }
    EXPECT_FALSE(lessonDownloadable(std::nullopt, u"m1"_s));
}

TEST(LessonRating, WhenThePromptIsOffered)
{
    struct Case
    {
        const char *name;
        // Applied to a fresh recorded() rating; an empty function leaves it as it is.
        std::function<void(MyLessonRating &)> change;
        bool mayOffer;
        double fraction;
        bool offered;
    };
    const std::vector<Case> cases{
        {"69 % of a recorded lesson", {}, true, 0.69, false},
        {"70 % of a recorded lesson", {}, true, 0.70, true},
        {"another material was offered", {}, false, 0.9, false},
        {"feature off", [](MyLessonRating &r) { r.enabled = false; }, true, 1, false},
        {"rated", [](MyLessonRating &r) { r.stars = 4; }, true, 1, false},
        {"declined", [](MyLessonRating &r) { r.declined = true; }, true, 1, false},
        {"eligible at 0 %", [](MyLessonRating &r) { r.eligible = true; }, true, 0, true},
        {"live, not eligible", [](MyLessonRating &r) { r.source = u"LIVE"_s; }, true, 1, false},
        {"live, eligible",
            [](MyLessonRating &r) {
                r.source = u"LIVE"_s;
                r.eligible = true;
            },
            true, 0, true},
    };
    for (const Case &c : cases) {
        MyLessonRating rating = recorded();
        if (c.change)
            c.change(rating);
        // The limit is inclusive, 0.70 passes and 0.69 does not. Being eligible replaces the
        // watched share altogether, while a live lesson that is not eligible stays without a
        // prompt even at 1.
        EXPECT_EQ(shouldOfferRating(rating, c.mayOffer, c.fraction), c.offered) << c.name;
    }
    EXPECT_FALSE(shouldOfferRating(std::nullopt, true, 1));
}

TEST(LessonRating, WhyTheFormDoesNotOpen)
{
    qvtest::installHindiTexts();
    EXPECT_EQ(ratingRefusal(std::nullopt, 1), RatingRefusal::NotRatable);
    MyLessonRating off = recorded();
    off.enabled = false;
    EXPECT_EQ(ratingRefusal(off, 1), RatingRefusal::NotRatable);
    EXPECT_EQ(ratingRefusal(recorded(), 0.5), RatingRefusal::WatchMore);
    EXPECT_EQ(ratingRefusal(recorded(), 0.7), RatingRefusal::None);
    MyLessonRating live = recorded();
    live.source = u"LIVE"_s;
    // A live class is refused for being live even when fully watched, so the student is not told
    // to watch more. Once eligible, it opens at a fraction of 0.
    EXPECT_EQ(ratingRefusal(live, 1), RatingRefusal::LiveClass);
    live.eligible = true;
    EXPECT_EQ(ratingRefusal(live, 0), RatingRefusal::None);

    EXPECT_EQ(ratingRefusalText(RatingRefusal::WatchMore, 70, Language::English),
        u"Watch at least 70% of the lesson to rate it."_s);
    EXPECT_EQ(ratingRefusalText(RatingRefusal::WatchMore, 70, Language::Hindi),
        u"रेट करने के लिए पाठ का कम से कम 70% देखें।"_s);
    EXPECT_EQ(ratingRefusalText(RatingRefusal::NotRatable, 70, Language::English),
        u"This lesson cannot be rated."_s);
}

TEST(LessonRating, OneFormsOnlyForExactlyOne)
{
    qvtest::installHindiTexts();
    struct Case
    {
        qint64 count;
        Language language;
        QString stars;
        QString average;
    };
    const std::vector<Case> cases{
        {0, Language::English, u"0 stars"_s, u"Class average 4.5 · 0 ratings"_s},
        {1, Language::English, u"1 star"_s, u"Class average 4.5 · 1 rating"_s},
        {2, Language::English, u"2 stars"_s, u"Class average 4.5 · 2 ratings"_s},
        // Hindi puts 0 in its "one" plural form; the one-form is for 1 only.
        {0, Language::Hindi, u"0 सितारे"_s, u"क्लास औसत 4.5 · 0 रेटिंग"_s},
        {1, Language::Hindi, u"1 सितारा"_s, u"क्लास औसत 4.5 · 1 रेटिंग"_s},
        {5, Language::Hindi, u"5 सितारे"_s, u"क्लास औसत 4.5 · 5 रेटिंग"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(starsText(c.count, c.language), c.stars);
        // 4.46 must round to 4.5; cutting off digits would show 4.4.
        EXPECT_EQ(classAverageText(4.46, c.count, c.language), c.average);
    }
}

TEST(LessonRating, TagsOfferedAndTheirLabels)
{
    qvtest::installHindiTexts();
    MyLessonRating rating = recorded();
    rating.tagOptions = {u"Clear explanation"_s, u"Too fast"_s};
    rating.tags = {u"Too fast"_s, u"Old tag"_s};
    // The offered options come first in their own order, then tags the student chose earlier that
    // are no longer among them, so an old choice can still be seen. "Too fast" is in both lists
    // and appears once.
    EXPECT_EQ(offeredRatingTags(rating), (QStringList{u"Clear explanation"_s, u"Too fast"_s, u"Old tag"_s}));
    EXPECT_EQ(ratingTagLabel(u"Audio issue"_s, Language::Hindi), u"आवाज़ की समस्या"_s);
    EXPECT_EQ(ratingTagLabel(u"Audio issue"_s, Language::English), u"Audio issue"_s);
    // A tag with no translation is shown as it was stored.
    EXPECT_EQ(ratingTagLabel(u"Old tag"_s, Language::Hindi), u"Old tag"_s);
}
