/*
 * Checks the pure rules behind the course pages, from filters and progress to routes and card
 * texts, without a window or a server. Small builders make courses, materials, units and
 * assignments with only the fields a rule reads, and ids() and keys() reduce results to ordered
 * lists that can be compared in one step. Most rules are run over tables of cases, chosen at the
 * edges: null against blank, a total of 0, rounding, and ids that need escaping. The Hindi checks
 * need qvtest::installHindiTexts() to run first.
 */
#include "features/courses/corner_rules.h"
#include "features/courses/course_rules.h"

#include "../ui/hindi_texts.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::courses;
using namespace Qt::StringLiterals;

namespace {

// The subject is optional so that a course without one can be told from a course whose subject is
// blank.
MyCourse course(const QString &id, const QString &title, std::optional<QString> subject)
{
    MyCourse result;
    result.id = id;
    result.title = title;
    result.subject = std::move(subject);
    return result;
}

QStringList ids(const QList<MyCourse> &courses)
{
    QStringList result;
    for (const MyCourse &one : courses)
        result.append(one.id);
    return result;
}

// The kind doubles as the id, so two videos share an id; the route cases set their own. Without
// watched, the material carries no watched percentage.
MyMaterial material(const QString &kind, std::optional<qint64> watched = std::nullopt)
{
    MyMaterial result;
    result.id = kind;
    result.kind = kind;
    result.watchedPercent = watched;
    return result;
}

Progress progress(qint64 done, qint64 total)
{
    Progress result;
    result.done = done;
    result.total = total;
    return result;
}

TEST(CourseRules, SubjectsAndFilters)
{
    // " Physics" must fall together with "Physics", while the missing subject of e and the blank
    // one of f must not become subjects of their own.
    const QList<MyCourse> courses = {
        course(u"a"_s, u"JEE Physics"_s, u"Physics"_s),
        course(u"b"_s, u"Waves"_s, u" Physics"_s),
        course(u"c"_s, u"Algebra"_s, u"maths"_s),
        course(u"d"_s, u"Biology basics"_s, u"Biology"_s),
        course(u"e"_s, u"Open hour"_s, std::nullopt),
        course(u"f"_s, u"Blank"_s, u"  "_s),
    };
    // Trimmed, once each, upper case before lower case.
    EXPECT_EQ(distinctSubjects(courses), (QStringList{u"Biology"_s, u"Physics"_s, u"maths"_s}));
    EXPECT_EQ(distinctSubjects(courses.mid(0, 2)), QStringList{u"Physics"_s});

    struct Case
    {
        std::optional<QString> subject;
        QString typed;
        QStringList expected;
    };
    // A nullopt subject lets each course through, but an empty one matches none, not even e
    // without a subject or f with a blank one. "PHYS" finds b, titled "Waves", by its subject, so
    // the search covers both fields. Subject and search must both match: maths with "physics"
    // leaves nothing.
    const Case cases[] = {
        {std::nullopt, u""_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s}},
        {u"Physics"_s, u""_s, {u"a"_s, u"b"_s}},
        {std::nullopt, u"  PHYS "_s, {u"a"_s, u"b"_s}},
        {std::nullopt, u"open"_s, {u"e"_s}},
        {u"Physics"_s, u"waves"_s, {u"b"_s}},
        {u"maths"_s, u"physics"_s, {}},
        {u""_s, u""_s, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ids(filterCourses(courses, c.subject, searchQuery(c.typed))), c.expected)
            << c.typed.toStdString();
}

TEST(CourseRules, KindAndProgressFilters)
{
    struct KindCase
    {
        QString kind;
        QStringList passes;
    };
    const KindCase kinds[] = {
        {u"LIVE"_s, {u"ALL"_s}},
        {u"LINK"_s, {u"ALL"_s, u"LINK"_s}},
        {u"PDF"_s, {u"ALL"_s, u"NOTES"_s}},
        {u"NOTE"_s, {u"ALL"_s, u"NOTES"_s}},
        {u"IMAGE"_s, {u"ALL"_s, u"NOTES"_s}},
        {u"VIDEO"_s, {u"ALL"_s, u"VIDEOS"_s}},
        {u"YOUTUBE"_s, {u"ALL"_s, u"VIDEOS"_s}},
    };
    for (const KindCase &c : kinds) {
        QStringList passes;
        // The filters are tried in the order in which the passes are written above; the lists are
        // compared with their order.
        for (const QString &filter : {u"ALL"_s, u"NOTES"_s, u"VIDEOS"_s, u"LINK"_s}) {
            if (matchesKind(material(c.kind), filter))
                passes.append(filter);
        }
        EXPECT_EQ(passes, c.passes) << c.kind.toStdString();
    }

    struct ProgressCase
    {
        qint64 done;
        qint64 total;
        QString only;
    };
    const ProgressCase cases[] = {
        {0, 0, u"TODO"_s},
        {0, 5, u"TODO"_s},
        {3, 0, u"DOING"_s},
        {3, 5, u"DOING"_s},
        {5, 5, u"DONE"_s},
        {6, 5, u"DONE"_s},
    };
    for (const ProgressCase &c : cases) {
        // Each pair passes exactly one of the three filters, so no course falls into two groups or
        // none.
        for (const QString &filter : {u"TODO"_s, u"DOING"_s, u"DONE"_s})
            EXPECT_EQ(matchesProgress(progress(c.done, c.total), filter), filter == c.only)
                << c.done << "/" << c.total << " " << filter.toStdString();
        EXPECT_TRUE(matchesProgress(progress(c.done, c.total), u"ALL"_s));
    }
}

TEST(CourseRules, CountersLengthsAndNumbers)
{
    // The average is (33 + 33 + 34) / 3 = 33.3, shown as 33. Seven materials give 3 videos and 2
    // notes, because a link and a live class count as neither.
    const CourseCounters three
        = courseCounters({material(u"VIDEO"_s, 33), material(u"YOUTUBE"_s, 33), material(u"VIDEO"_s, 34),
            material(u"PDF"_s), material(u"NOTE"_s), material(u"LINK"_s), material(u"LIVE"_s)});
    EXPECT_EQ(three.videos, 3);
    EXPECT_EQ(three.notes, 2);
    EXPECT_EQ(three.watched, 33);
    EXPECT_EQ(courseCounters({material(u"VIDEO"_s)}).watched, 0);
    // 50.5 becomes 51: the average is rounded, not cut off.
    EXPECT_EQ(courseCounters({material(u"VIDEO"_s, 50), material(u"VIDEO"_s, 51)}).watched, 51);
    EXPECT_EQ(courseCounters({}).watched, 0);

    // Rounding comes before the split into minutes: 59.6 becomes 60 seconds and so "1:00", not
    // "0:60". 3725 is 3600 + 2 * 60 + 5, and hours appear only when there are some.
    EXPECT_EQ(studyLength(59.6), u"1:00"_s);
    EXPECT_EQ(studyLength(3725), u"1:02:05"_s);
    EXPECT_EQ(studyLength(0), QString());
    EXPECT_EQ(studyLength(-3), QString());

    EXPECT_EQ(paddedNumber(u"7"_s), u"07"_s);
    EXPECT_EQ(paddedNumber(u"12"_s), u"12"_s);
    EXPECT_EQ(paddedNumber(QString()), u"00"_s);
}

MyTopic topic(const QString &id, qint64 done, qint64 total)
{
    MyTopic result;
    result.id = id;
    result.progress = progress(done, total);
    return result;
}

// The unit's progress is given by hand and not added up from its topics, so a case can set the two
// apart.
MyUnit unit(const QString &id, qint64 done, qint64 total, QList<MyTopic> topics)
{
    MyUnit result;
    result.id = id;
    result.progress = progress(done, total);
    result.topics = std::move(topics);
    return result;
}

TEST(CourseRules, FirstOpenUnitAndTopic)
{
    MySubject subject;
    EXPECT_TRUE(firstOpen(subject).isEmpty());

    // u1 is complete and passed over, u2 has 1 of 5. Inside u2, t2 is complete, so t3 with 0 of 0
    // is the first open topic, ahead of t4.
    subject.units = {unit(u"u1"_s, 4, 4, {topic(u"t1"_s, 4, 4)}),
        unit(u"u2"_s, 1, 5, {topic(u"t2"_s, 2, 2), topic(u"t3"_s, 0, 0), topic(u"t4"_s, 0, 3)})};
    // A total of 0 is never complete.
    EXPECT_EQ(firstOpen(subject), (QStringList{u"u2"_s, u"t3"_s}));

    subject.units = {unit(u"u1"_s, 4, 4, {topic(u"t1"_s, 4, 4)}), unit(u"u2"_s, 2, 2, {})};
    // All complete: the first unit, and no topic.
    EXPECT_EQ(firstOpen(subject), QStringList{u"u1"_s});
}

TEST(CourseRules, SubTopicRoutes)
{
    MyMaterial live = material(u"LIVE"_s);
    live.id = u"live 1"_s;
    // The id is escaped for the path, so the space becomes %20.
    EXPECT_EQ(subTopicRoute(live, u"c1"_s), u"/live/live%201"_s);
    // A recording wins over the live page, even while the stage still says LIVE. The slash in its
    // id becomes %2F, or it would split the path.
    live.recordingMaterialId = u"rec/1"_s;
    live.liveStage = u"LIVE"_s;
    EXPECT_EQ(subTopicRoute(live, u"c1"_s), u"/material/rec%2F1?course=c1"_s);
    MyMaterial pdf = material(u"PDF"_s);
    pdf.id = u"m1"_s;
    // Without a course the parameter stays, with an empty value.
    EXPECT_EQ(subTopicRoute(pdf, QString()), u"/material/m1?course="_s);
    // An unescaped & would end the course value at "c" and start another parameter.
    EXPECT_EQ(subTopicRoute(pdf, u"c&1"_s), u"/material/m1?course=c%261"_s);
}

TEST(CourseRules, CountTexts)
{
    qvtest::installHindiTexts();
    EXPECT_EQ(subTopicCount(1, Language::English), u"1 sub-topic"_s);
    EXPECT_EQ(subTopicCount(0, Language::English), u"0 sub-topics"_s);
    EXPECT_EQ(subTopicCount(0, Language::Hindi), u"0 सब-टॉपिक"_s);
    EXPECT_EQ(percentComplete(40, Language::Hindi), u"40% पूरा"_s);
}

MyAssignment assignment(const QString &courseId, SubmissionState state, bool canSubmit)
{
    MyAssignment result;
    result.courseId = courseId;
    result.state = state;
    result.canSubmit = canSubmit;
    return result;
}

QStringList keys(const QList<corner::CornerCard> &cards)
{
    QStringList result;
    for (const corner::CornerCard &card : cards)
        result.append(card.key);
    return result;
}

TEST(CornerRules, CardsByWhatTheCourseHas)
{
    // A corner with nothing in it still gets the tests and notes cards; the other cards need
    // something to show.
    CourseCorner bare;
    const QList<corner::CornerCard> least
        = corner::cornerCards(u"c1"_s, bare, std::nullopt, {}, Language::English);
    EXPECT_EQ(keys(least), (QStringList{u"corner-tests"_s, u"corner-notes"_s}));
    EXPECT_EQ(least[0].subtitle, u"0 tests for this course"_s);
    EXPECT_EQ(least[0].route, u"/course/c1/tests"_s);
    EXPECT_EQ(least[1].subtitle, u"Your notes from every lesson, by topic."_s);

    CourseCorner full;
    full.tests = 1;
    full.notes = 1;
    full.resources = {material(u"PDF"_s)};
    full.batchName = u"Morning"_s;
    full.attendance = AttendanceSummary{};
    full.attendance->percent = 88;
    MyTimetable plan;
    // One empty entry is enough for the plan card. Its "0 of 0 covered" comes from the plan's own
    // figures, not from counting entries.
    plan.entries = {PlanEntry{}};
    // None of these is to hand in for c1: one is submitted, one cannot be submitted, and one
    // belongs to c2.
    const QList<MyAssignment> handed = {assignment(u"c1"_s, SubmissionState::Submitted, true),
        assignment(u"c1"_s, SubmissionState::Pending, false),
        assignment(u"c2"_s, SubmissionState::Pending, true)};
    // An assignment sent back for redoing counts as one to hand in. The course id holds a slash to
    // show that the routes escape it.
    const QList<corner::CornerCard> all = corner::cornerCards(u"c/1"_s, full, plan,
        QList<MyAssignment>{assignment(u"c/1"_s, SubmissionState::Redo, true)}, Language::English);
    EXPECT_EQ(keys(all),
        (QStringList{u"corner-tests"_s, u"corner-plan"_s, u"corner-assignments"_s, u"corner-notes"_s,
            u"corner-resources"_s, u"corner-timetable"_s, u"corner-attendance"_s}));
    EXPECT_EQ(all[0].subtitle, u"1 test for this course"_s);
    EXPECT_EQ(all[1].subtitle, u"0 of 0 covered"_s);
    EXPECT_EQ(all[1].route, u"/course/c%2F1/timetable"_s);
    EXPECT_EQ(all[2].subtitle, u"1 to hand in"_s);
    EXPECT_EQ(all[2].route, u"/assignments?course=c%2F1"_s);
    EXPECT_EQ(all[3].subtitle, u"1 note"_s);
    EXPECT_EQ(all[5].subtitle, u"Morning"_s);
    EXPECT_EQ(all[6].subtitle, u"88% present"_s);

    EXPECT_EQ(corner::toHandIn(handed, u"c1"_s), 0);
    const QList<corner::CornerCard> nothing
        = corner::cornerCards(u"c1"_s, bare, std::nullopt, handed, Language::English);
    // The assignments card appears as soon as the course has assignments, even with none due, and
    // stands between tests and notes.
    EXPECT_EQ(nothing[1].subtitle, u"Nothing to hand in"_s);

    qvtest::installHindiTexts();
    full.tests = 0;
    const QList<corner::CornerCard> hindi = corner::cornerCards(u"c1"_s, full, plan, {}, Language::Hindi);
    EXPECT_EQ(hindi[0].subtitle, u"इस कोर्स के 0 टेस्ट"_s);
    EXPECT_EQ(hindi[1].subtitle, u"0 में से 0 पढ़ाए गए"_s);
}

TEST(CornerRules, NoteRoutes)
{
    Note note;
    note.materialId = u"m/1"_s;
    EXPECT_EQ(corner::noteRoute(note, u"c1"_s), u"/material/m%2F1?course=c1"_s);
    // The position is added only once the note has one.
    note.atSeconds = 412;
    EXPECT_EQ(corner::noteRoute(note, u"c1"_s), u"/material/m%2F1?course=c1&at=412"_s);
}

} // namespace
