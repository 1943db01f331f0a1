/*
 * Tests the free functions behind the lecture screens: sorting, when cancelling is offered, the
 * routes, the limit line in two languages, and what the request sheet may send. They take plain
 * values and return plain values, so no backend or window is needed. The helpers build a minimal
 * request and reduce a list to its ids, which keeps the expected orders readable.
 */
#include "../ui/hindi_texts.h"
#include "features/student_videos/lecture_rules.h"
#include "print_qstring.h"
#include "ui/kit_format.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Fills in what the rules read and leaves the video, lesson, dates and time limit at their
// defaults, so a test sets only what its case depends on.
MyLectureRequest lectureRulesRequest(const QString &id, LectureStatus status = LectureStatus::Pending)
{
    MyLectureRequest request;
    request.id = id;
    request.courseId = u"course-1"_s;
    request.topic = u"Ratios"_s;
    request.status = status;
    return request;
}

QStringList lectureRulesIds(const QList<MyLectureRequest> &requests)
{
    QStringList ids;
    for (const MyLectureRequest &request : requests)
        ids.append(request.id);
    return ids;
}

TEST(LectureRules, NewestFirstWithUndatedRequestsLast)
{
    const QDateTime base = QDateTime::fromSecsSinceEpoch(1'000'000'000, QTimeZone::utc());
    // Leaves createdAt unset when no day is given. The larger the number of days, the newer the
    // request.
    const auto made = [&](const QString &id, std::optional<qint64> daysAfter) {
        MyLectureRequest request = lectureRulesRequest(id);
        if (daysAfter)
            request.createdAt = base.addDays(*daysAfter);
        return request;
    };
    // The backend's order: an undated one first, two undated ones that must
    // keep their order, and dates out of order.
    const QList<MyLectureRequest> requests{made(u"undated-a"_s, std::nullopt), made(u"old"_s, 1),
        made(u"new"_s, 9), made(u"undated-b"_s, std::nullopt), made(u"mid"_s, 5)};
    // Days 9, 5 and 1 come first in that order. The undated pair follows with a still before b, so
    // the sort has to be stable for requests without a date.
    EXPECT_EQ(lectureRulesIds(lecturesNewestFirst(requests)),
        (QStringList{u"new"_s, u"mid"_s, u"old"_s, u"undated-a"_s, u"undated-b"_s}));
}

TEST(LectureRules, CancelIsOfferedWhileNothingWasRecordedAndNoUploadRuns)
{
    MyLectureRequest approvedWithVideo = lectureRulesRequest(u"a"_s, LectureStatus::Approved);
    // An empty video record is enough: the rule looks at whether there is one, not at what it
    // contains.
    approvedWithVideo.video = MyStudentVideo{};
    struct Case
    {
        const char *what;
        MyLectureRequest request;
        bool uploading;
        bool offered;
    };
    // Only pending and approved can be cancelled, and each of them loses the offer while its
    // upload runs. Approved loses it as well once a video exists; the remaining statuses never
    // have it.
    const Case cases[] = {
        {"pending", lectureRulesRequest(u"p"_s), false, true},
        {"pending while its upload runs", lectureRulesRequest(u"p"_s), true, false},
        {"approved, not recorded", lectureRulesRequest(u"a"_s, LectureStatus::Approved), false, true},
        {"approved, its upload running", lectureRulesRequest(u"a"_s, LectureStatus::Approved), true, false},
        {"approved with a video", approvedWithVideo, false, false},
        {"declined", lectureRulesRequest(u"d"_s, LectureStatus::Declined), false, false},
        {"submitted", lectureRulesRequest(u"s"_s, LectureStatus::Submitted), false, false},
        {"added", lectureRulesRequest(u"x"_s, LectureStatus::Added), false, false},
        {"cancelled", lectureRulesRequest(u"c"_s, LectureStatus::Cancelled), false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lectureCancelOffered(c.request, c.uploading), c.offered) << c.what;
}

TEST(LectureRules, OnlyAnAddedLectureWithItsLessonOpensIt)
{
    MyLectureRequest added = lectureRulesRequest(u"x"_s, LectureStatus::Added);
    EXPECT_EQ(lectureLessonRoute(added), std::nullopt) << "added, but the backend named no lesson";
    // The id has a space and a slash on purpose. They must be encoded as %20 and %2F, or the slash
    // would split the id into two path segments.
    added.materialId = u"mat 1/2"_s;
    EXPECT_EQ(lectureLessonRoute(added), u"/material/mat%201%2F2?course=course-1"_s);
    MyLectureRequest approved = lectureRulesRequest(u"a"_s, LectureStatus::Approved);
    // A lesson id alone opens nothing: the status must be Added too.
    approved.materialId = u"mat-1"_s;
    EXPECT_EQ(lectureLessonRoute(approved), std::nullopt);
    EXPECT_EQ(lectureRecordRoute(u"lec/1"_s), u"/lectures/lec%2F1/record"_s);
}

TEST(LectureRules, LimitLineWithAndWithoutItsLastDay)
{
    // Needed before the Hindi lines are asked for.
    qvtest::installHindiTexts();
    MyLectureRequest request = lectureRulesRequest(u"a"_s, LectureStatus::Approved);
    // 150 seconds is 2 minutes and 30 seconds, and with no expiry the line ends there. The 900
    // used further down is exactly 15 minutes, so the seconds are left out.
    request.maxSeconds = 150;
    EXPECT_EQ(lectureLimitLine(request, Language::English), u"Up to 2 min 30 s"_s);
    EXPECT_EQ(lectureLimitLine(request, Language::Hindi), u"2 मिनट 30 से. तक"_s);
    request.maxSeconds = 900;
    request.expiresAt = QDateTime::fromSecsSinceEpoch(1'000'000'000, QTimeZone::utc());
    // The expected date comes from the app's own formatter, so the test checks how the line is put
    // together without fixing the date's format or the machine's time zone.
    const QString english = formatDateTime(*request.expiresAt, Language::English);
    const QString hindi = formatDateTime(*request.expiresAt, Language::Hindi);
    EXPECT_EQ(lectureLimitLine(request, Language::English), u"Up to 15 min, by "_s + english);
    EXPECT_EQ(lectureLimitLine(request, Language::Hindi), u"15 मिनट तक, "_s + hindi + u" से पहले"_s);
}

TEST(LectureRules, SheetSendsATopicOfThreeCharactersAndAPitchOrNone)
{
    struct Case
    {
        QString topic;
        bool ready;
    };
    // Blanks around the topic do not count towards the three characters: the third row is eight
    // characters long but holds only two once trimmed.
    const Case topics[] = {
        {u""_s, false},
        {u"ab"_s, false},
        {u"  ab \n\t "_s, false},
        {u"abc"_s, true},
        {u"  abc  "_s, true},
    };
    for (const Case &c : topics)
        EXPECT_EQ(lectureTopicReady(c.topic), c.ready) << c.topic.toStdString();
    // A blank pitch becomes no pitch at all, while a real one is sent without its outer blanks and
    // line breaks.
    EXPECT_EQ(lecturePitchToSend(u""_s), std::nullopt);
    EXPECT_EQ(lecturePitchToSend(u"   \n "_s), std::nullopt);
    EXPECT_EQ(lecturePitchToSend(u"  I can.\n"_s), u"I can."_s);
}

TEST(LectureRules, TheOnlyCourseIsChosenForTheStudent)
{
    MyCourse physics;
    physics.id = u"phy"_s;
    MyCourse maths;
    maths.id = u"maths"_s;
    // With no earlier choice, only a list of exactly one course is decided for the student. No
    // courses or several give an empty id, and a choice already made is kept.
    EXPECT_EQ(lectureCourseChosen({}, {}), QString());
    EXPECT_EQ(lectureCourseChosen({}, {physics}), u"phy"_s);
    EXPECT_EQ(lectureCourseChosen({}, {physics, maths}), QString());
    EXPECT_EQ(lectureCourseChosen(u"maths"_s, {physics, maths}), u"maths"_s);
}

} // namespace
