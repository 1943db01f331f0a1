/*
 * Checks the rules behind the learn pages and the desktop course list as plain functions, without
 * a window or a server. Small builders make courses and materials. For search, counts and live
 * classes, learn::flatten turns the courses into one list of course and material pairs that the
 * rules then work on, while shelves and subject filters take the courses themselves. Results are
 * mostly reduced to ids, so one comparison covers both what is included and its order.
 */
#include "features/learn/desk_courses_rules.h"
#include "features/learn/learn_rules.h"

#include "../ui/hindi_texts.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// A fixed present, handed to the rules as an argument, keeps the minute limits below exact
// whenever the tests run.
const QDateTime kLearnNow(QDate(2025, 3, 5), QTime(18, 0));

MyMaterial material(const QString &id, const QString &title, const QString &kind = u"PDF"_s)
{
    MyMaterial result;
    result.id = id;
    result.title = title;
    result.kind = kind;
    return result;
}

// Builds a live class relative to kLearnNow. Positive minutes lie in the past and negative ones
// ahead: 120 starts at 16:00, -30 at 18:30. Without minutes the class has no start at all, which
// the rules treat differently from starting now.
MyMaterial live(const QString &id, std::optional<qint64> minutesAgo, std::optional<qint64> length = {},
    std::optional<QString> stage = {})
{
    MyMaterial result = material(id, u"Live "_s + id, u"LIVE"_s);
    if (minutesAgo)
        result.liveStartsAt = kLearnNow.addSecs(-*minutesAgo * 60);
    result.liveMinutes = length;
    result.liveStage = stage;
    return result;
}

MyCourse course(const QString &id, const QString &title, std::optional<QString> subject = {})
{
    MyCourse result;
    result.id = id;
    result.title = title;
    result.subject = subject;
    return result;
}

// Each inner list becomes one chapter, in the order given.
CourseWithMaterials withChapters(const MyCourse &course, QList<QList<MyMaterial>> chapters)
{
    CourseWithMaterials result{course, {}};
    for (const QList<MyMaterial> &materials : chapters)
        result.materials.chapters.append(MyChapter{materials});
    return result;
}

QStringList idsOf(const QList<learn::Pair> &pairs)
{
    QStringList ids;
    for (const learn::Pair &pair : pairs)
        ids.append(pair.material.id);
    return ids;
}

QStringList idsOf(const QList<LiveRow> &rows)
{
    QStringList ids;
    for (const LiveRow &row : rows)
        ids.append(row.materialId);
    return ids;
}

} // namespace

TEST(LearnSearch, MatchesTitlesIgnoringCaseInCourseOrder)
{
    // Chapters are joined within their course before the next course begins, hence a, b, c. The
    // searches below keep this order.
    const QList<learn::Pair> pairs = learn::flatten({
        withChapters(course(u"phy"_s, u"Kinematics course"_s),
            {{material(u"a"_s, u"Kinematics notes"_s)}, {material(u"b"_s, u"Vectors"_s, u"VIDEO"_s)}}),
        withChapters(
            course(u"math"_s, u"Maths"_s), {{material(u"c"_s, u"Graphs of KINEMATICS"_s, u"NOTE"_s)}}),
    });
    ASSERT_EQ(idsOf(pairs), (QStringList{u"a"_s, u"b"_s, u"c"_s}));

    struct Case
    {
        QString text;
        QStringList found;
    };
    const QList<Case> cases{
        // Spaces alone are the hub.
        {u"   "_s, {}},
        {u""_s, {}},
        {u"  KINEMATICS "_s, {u"a"_s, u"c"_s}},
        // Course titles and kinds are not searched.
        {u"course"_s, {}},
        {u"video"_s, {}},
        {u"vec"_s, {u"b"_s}},
    };
    // The query goes through searchQuery first, which drops the outer spaces, so "  KINEMATICS "
    // finds both "Kinematics notes" and "Graphs of KINEMATICS".
    for (const Case &c : cases)
        EXPECT_EQ(idsOf(learn::matches(pairs, learn::searchQuery(c.text))), c.found) << c.text.toStdString();
}

TEST(LearnSearch, CountsDocumentsAndVideos)
{
    // One material of each kind but two of each countable sort: PDF and NOTE are documents,
    // YOUTUBE and VIDEO are videos, and LINK and LIVE count as neither.
    const QList<learn::Pair> pairs = learn::flatten({withChapters(course(u"c"_s, u"C"_s),
        {{material(u"1"_s, u"a"_s), material(u"2"_s, u"b"_s, u"NOTE"_s),
            material(u"3"_s, u"c"_s, u"YOUTUBE"_s), material(u"4"_s, u"d"_s, u"VIDEO"_s),
            material(u"5"_s, u"e"_s, u"LINK"_s), material(u"6"_s, u"f"_s, u"LIVE"_s)}})});
    EXPECT_EQ(learn::documentsCount(pairs), 2);
    EXPECT_EQ(learn::videosCount(pairs), 2);
}

// A class is past once its length plus 30 minutes have gone by, and the limit itself is not yet
// past: 90 + 30 = 120, so 120 minutes ago is false and 121 is true. The default length gives 60 +
// 30 = 90, between the 89 and 91 rows. The stage overrides the clock both ways: ENDED is past even
// without a start, and LIVE is not past even after 6000 minutes.
TEST(LearnLiveClasses, PastRule)
{
    struct Case
    {
        MyMaterial material;
        bool past;
    };
    const QList<Case> cases{
        // Planned for 90 minutes: past once start + 120 minutes lies before now.
        {live(u"a"_s, 120, 90), false},
        {live(u"b"_s, 121, 90), true},
        // No length counts as 60 minutes.
        {live(u"c"_s, 89), false},
        {live(u"d"_s, 91), true},
        {live(u"e"_s, {}, {}, u"ENDED"_s), true},
        {live(u"f"_s, {}), false},
        {live(u"g"_s, 6000, 60, u"LIVE"_s), false},
        {live(u"h"_s, -30, 60, u"IDLE"_s), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(learn::isPast(c.material, kLearnNow), c.past) << c.material.id.toStdString();
}

TEST(LearnLiveClasses, SectionsAndTheirOrder)
{
    MyMaterial recorded = live(u"rec"_s, 3000, 60, u"ENDED"_s);
    recorded.recordingMaterialId = u"rec-video"_s;
    // The input is deliberately out of order across two courses, so sorting has to work over the
    // whole list and not per course. "old" has neither stage nor length and is past by the clock
    // alone, as 200 exceeds 90. The PDF must turn up in no section.
    const QList<learn::Pair> pairs = learn::flatten({
        withChapters(course(u"phy"_s, u"Physics"_s),
            {{live(u"soon"_s, -60), live(u"on-2"_s, 500, 60, u"LIVE"_s), recorded,
                material(u"notes"_s, u"Notes"_s)}}),
        withChapters(course(u"math"_s, u"Maths"_s),
            {{live(u"later"_s, -600), live(u"on-1"_s, 5, 60, u"LIVE"_s),
                live(u"ended-now"_s, {}, {}, u"ENDED"_s), live(u"no-start"_s, {}), live(u"old"_s, 200)}}),
    });
    const learn::LiveSections sections = learn::liveSections(pairs, kLearnNow);
    EXPECT_EQ(idsOf(sections.onAir), (QStringList{u"on-2"_s, u"on-1"_s}));
    // Earliest first; a class without a start counts as starting now.
    EXPECT_EQ(idsOf(sections.comingUp), (QStringList{u"no-start"_s, u"soon"_s, u"later"_s}));
    // Latest first; ended without a start sorts as now.
    EXPECT_EQ(idsOf(sections.past), (QStringList{u"ended-now"_s, u"old"_s, u"rec"_s}));
    // The last past row is "rec", which shows that a row carries over its recording and its
    // course.
    EXPECT_EQ(sections.past.last().recordingId, u"rec-video"_s);
    EXPECT_EQ(sections.past.last().courseId, u"phy"_s);
    EXPECT_TRUE(sections.onAir.first().onAir);
}

// A course with nothing for a shelf gets no group there, so "web" is absent and each shelf has one
// group. Chapters are merged within the group: v1 and y1 come from different chapters.
TEST(LearnLibrary, ShelvesKeepTheirKindsByCourse)
{
    const QList<CourseWithMaterials> courses{
        withChapters(course(u"phy"_s, u"Physics"_s),
            {{material(u"v1"_s, u"V1"_s, u"VIDEO"_s), material(u"n1"_s, u"N1"_s, u"NOTE"_s)},
                {material(u"y1"_s, u"Y1"_s, u"YOUTUBE"_s), material(u"p1"_s, u"P1"_s)}}),
        // Links and live classes only: on neither shelf.
        withChapters(course(u"web"_s, u"Web"_s),
            {{material(u"l1"_s, u"L1"_s, u"LINK"_s), material(u"lv"_s, u"LV"_s, u"LIVE"_s)}}),
    };
    const auto ids = [](const learn::ShelfGroup &group) {
        QStringList result;
        for (const LearnMaterial &item : group.materials)
            result.append(item.materialId);
        return result;
    };
    const QList<learn::ShelfGroup> videos = learn::shelf(courses, learn::isVideoShelf(u"videos"_s));
    ASSERT_EQ(videos.size(), 1);
    EXPECT_EQ(ids(videos[0]), (QStringList{u"v1"_s, u"y1"_s}));
    EXPECT_EQ(videos[0].materials[0].courseId, u"phy"_s);
    // Only the exact name "videos" picks the video shelf. Any other name, even "Videos", gives the
    // notes shelf.
    for (const QString &name : {u"notes"_s, u"anything"_s, u"Videos"_s}) {
        const QList<learn::ShelfGroup> notes = learn::shelf(courses, learn::isVideoShelf(name));
        ASSERT_EQ(notes.size(), 1) << name.toStdString();
        EXPECT_EQ(ids(notes[0]), (QStringList{u"n1"_s, u"p1"_s})) << name.toStdString();
    }
}

// Reserved characters in ids are percent-encoded so that they cannot add a path segment or a query
// parameter: "a/b?c" becomes a%2Fb%3Fc. Dots stay as they are, but with its slash encoded "../x"
// is still a single segment. An empty course id leaves out the whole query.
TEST(LearnRoutes, IdsAreOneSegmentEach)
{
    EXPECT_EQ(learn::materialRoute(u"m1"_s, u"c1"_s), u"/material/m1?course=c1"_s);
    EXPECT_EQ(learn::materialRoute(u"m1"_s, QString()), u"/material/m1"_s);
    EXPECT_EQ(learn::materialRoute(u"a/b?c"_s, u"x&y=z"_s), u"/material/a%2Fb%3Fc?course=x%26y%3Dz"_s);
    EXPECT_EQ(learn::liveRoute(u"../x"_s), u"/live/..%2Fx"_s);
}

TEST(LearnTexts, CountsInBothLanguages)
{
    // The Hindi rows need these texts installed before any of the functions run.
    qvtest::installHindiTexts();
    struct Case
    {
        QString (*text)(qsizetype, Language);
        qsizetype count;
        Language language;
        QString expected;
    };
    // Zero is a real count for search results, while documents and videos show a descriptive line
    // instead. English has a separate singular: "1 result" but "35 results".
    const QList<Case> cases{
        {learn::resultsText, 1, Language::English, u"1 result"_s},
        {learn::resultsText, 35, Language::English, u"35 results"_s},
        {learn::resultsText, 0, Language::English, u"0 results"_s},
        {learn::resultsText, 1, Language::Hindi, u"1 परिणाम"_s},
        {learn::documentsText, 0, Language::English, u"Notes, modules, worksheets"_s},
        {learn::documentsText, 1, Language::English, u"1 document"_s},
        {learn::documentsText, 7, Language::English, u"7 documents"_s},
        {learn::documentsText, 0, Language::Hindi, u"नोट्स, मॉड्यूल, वर्कशीट"_s},
        {learn::documentsText, 1, Language::Hindi, u"1 दस्तावेज़"_s},
        {learn::videosText, 0, Language::English, u"Continue where you stopped"_s},
        {learn::videosText, 1, Language::English, u"1 video"_s},
        {learn::videosText, 12, Language::Hindi, u"12 वीडियो"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.text(c.count, c.language), c.expected) << c.count;
}

TEST(DeskCoursesRules, SubjectsAreTrimmedOnceAndSorted)
{
    const QList<MyCourse> courses{course(u"1"_s, u"A"_s, u"physics"_s), course(u"2"_s, u"B"_s, u" Maths"_s),
        course(u"3"_s, u"C"_s, u"Maths "_s), course(u"4"_s, u"D"_s, u"  "_s), course(u"5"_s, u"E"_s),
        course(u"6"_s, u"F"_s, u"Zoology"_s)};
    // " Maths" and "Maths " collapse into one, and the blank and missing subjects are dropped. The
    // order is case-sensitive, which puts "physics" after "Zoology".
    EXPECT_EQ(deskcourses::distinctSubjects(courses), (QStringList{u"Maths"_s, u"Zoology"_s, u"physics"_s}));
    // One distinct subject: a single chip would be no choice.
    EXPECT_EQ(deskcourses::distinctSubjects(
                  {course(u"1"_s, u"A"_s, u"Maths"_s), course(u"2"_s, u"B"_s, u" Maths"_s)}),
        QStringList{u"Maths"_s});
}

TEST(DeskCoursesRules, FiltersBySubjectThenQuery)
{
    // Course 3 has no subject, so only its title can match. The subject of course 2 has a leading
    // space, which the filter must ignore.
    const QList<MyCourse> courses{course(u"1"_s, u"JEE Physics"_s, u"Physics"_s),
        course(u"2"_s, u"Maths Basics"_s, u" Maths"_s), course(u"3"_s, u"Physics revision"_s),
        course(u"4"_s, u"Algebra"_s, u"Maths"_s)};
    const auto ids = [](const QList<MyCourse> &list) {
        QStringList result;
        for (const MyCourse &item : list)
            result.append(item.id);
        return result;
    };
    EXPECT_EQ(ids(deskcourses::filter(courses, std::nullopt, QString())),
        (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(ids(deskcourses::filter(courses, u"Maths"_s, QString())), (QStringList{u"2"_s, u"4"_s}));
    EXPECT_EQ(ids(deskcourses::filter(courses, std::nullopt, learn::searchQuery(u" PHYSICS "_s))),
        (QStringList{u"1"_s, u"3"_s}));
    // Both conditions must hold: two courses have the subject Maths, but only "Algebra" contains
    // "alg".
    EXPECT_EQ(ids(deskcourses::filter(courses, u"Maths"_s, u"alg"_s)), QStringList{u"4"_s});
    // Matching the subject text too.
    EXPECT_EQ(ids(deskcourses::filter(courses, std::nullopt, u"maths"_s)), (QStringList{u"2"_s, u"4"_s}));
    EXPECT_TRUE(deskcourses::filter(courses, u"Chemistry"_s, QString()).isEmpty());
}

// The items carry no time here, so their place in the list decides: the first one of the wanted
// course is taken. "other" stands ahead of it and must be skipped, and a course without items
// gives no value.
TEST(DeskCoursesRules, LastOpenedIsTheNewestOfTheCourse)
{
    RecentItem newer;
    newer.id = u"new"_s;
    newer.courseId = u"phy"_s;
    RecentItem older = newer;
    older.id = u"old"_s;
    RecentItem other = newer;
    other.id = u"other"_s;
    other.courseId = u"math"_s;
    const QList<RecentItem> recent{other, newer, older};
    EXPECT_EQ(deskcourses::lastOpened(recent, u"phy"_s)->id, u"new"_s);
    EXPECT_FALSE(deskcourses::lastOpened(recent, u"bio"_s).has_value());
}
