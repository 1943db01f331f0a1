/*
 * Feeds small JSON literals to the fromJson readers of the test, analysis, course, note and live
 * records and checks what comes out, with no network in between. The cases pin three outcomes for
 * input that is absent or of the wrong kind: a default takes its place, a stray list entry is
 * dropped, or the whole read fails with ModelReadException. Which one applies differs from field
 * to field, so a case states the rule for its field and not for a whole type. Records that were
 * read are then asked for derived values such as labels, days left and the lesson that comes next.
 */
#include "api/analysis_models.h"
#include "api/course_models.h"
#include "api/live_models.h"
#include "api/model_reading.h"
#include "api/note_models.h"
#include "api/test_models.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// A parse error is recorded without ending the test, and the caller goes on with an empty object.
// Text whose top level is an array parses well but gives an empty object too.
QJsonObject obj(const char *json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    // An empty object may lack a required id, so without this check a typing error in a literal
    // meant to be broken could still throw and pass for the wrong reason.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

// Moves to UTC first so that the text ends in Z and reads back as the same instant in any local
// time zone. Fractions of a second are dropped, which the whole-second cases here do not notice.
QString iso(const QDateTime &moment)
{
    return moment.toUTC().toString(Qt::ISODate);
}

// The window end must lie after now and at most 24 hours ahead: 86400 seconds still counts, 86401
// does not, and an end at this very moment is already past.
TEST(TestRecords, ClosingSoonCountsTheLastDayInclusive)
{
    const QDateTime now = QDateTime::fromString(u"2026-03-01T10:00:00Z"_s, Qt::ISODate);
    const struct
    {
        // Empty stands for a test without an end date, which is not closing soon.
        std::optional<qint64> endsInSeconds;
        bool closingSoon;
    } cases[] = {
        {24 * 3600, true},
        {24 * 3600 + 1, false},
        {60, true},
        {0, false},
        {-1, false},
        {std::nullopt, false},
    };
    for (const auto &c : cases) {
        QJsonObject json{{u"testId"_s, u"t1"_s}};
        // The key is left out rather than written as null, so the last case covers an absent date.
        if (c.endsInSeconds)
            json.insert(u"windowEndAt"_s, iso(now.addSecs(*c.endsInSeconds)));
        // The -999 merely labels the case without an end in a failure message; it takes no part in
        // the comparison.
        EXPECT_EQ(MyTest::fromJson(json).closingSoon(now), c.closingSoon) << c.endsInSeconds.value_or(-999);
    }
}

TEST(TestRecords, DefaultsOfTestsAttemptsAndResults)
{
    const MyTest test = MyTest::fromJson(obj(R"({"testId":"t1"})"));
    EXPECT_EQ(test.mode, u"SELF_PACED"_s);
    EXPECT_EQ(test.attemptsAllowed, 1);
    EXPECT_FALSE(test.timeLimitMinutes);
    // The id has no default: a title alone is not enough to make a record.
    EXPECT_THROW(MyTest::fromJson(obj(R"({"title":"no id"})")), ModelReadException);

    // Taken before the read, because a missing start time falls back to the current time and can
    // then be bounded from below.
    const QDateTime before = QDateTime::currentDateTime();
    const AttemptSummary summary = AttemptSummary::fromJson(obj(R"({"attemptId":"a1","testId":"t1"})"));
    // The second of slack lets a default that is cut to whole seconds still pass.
    EXPECT_GE(summary.startedAt, before.addSecs(-1));
    // A summary that says nothing about its state counts as submitted.
    EXPECT_TRUE(summary.submitted());
    EXPECT_EQ(summary.attemptNumber, 1);
    EXPECT_FALSE(summary.score);

    const AttemptResult result = AttemptResult::fromJson(obj(R"({"attemptId":"a1","testId":"t1",
        "questions":[{"questionId":"q1","type":"FILL_BLANK","timeSpentSeconds":9.7}]})"));
    EXPECT_FALSE(result.passed);
    ASSERT_EQ(result.questions.size(), 1);
    EXPECT_TRUE(result.questions[0].isFillBlank());
    // Fractional seconds are cut, not rounded: 9.7 becomes 9.
    EXPECT_EQ(result.questions[0].timeSpentSeconds, 9);
    // A band given as text fails the read, although AttemptAnalysis below accepts its score as the
    // text "12.5".
    EXPECT_THROW(
        AttemptResult::fromJson(obj(R"({"attemptId":"a1","testId":"t1","band":"6.5"})")), ModelReadException);
}

TEST(TestRecords, SessionQuestionTimes)
{
    const AttemptSession session = AttemptSession::fromJson(obj(R"({
        "attemptId":"a1","testId":"t1",
        "questions":[{"id":"q1","type":"MCQ_MULTI","options":[{"id":"o1"},7]}],
        "questionTimes":[{"questionId":"q1","seconds":12.8},{"seconds":4},{"questionId":3,"seconds":1},5,
                         {"questionId":"q2","seconds":2},{"questionId":"q2","seconds":6}]})"));
    // Of six entries two ids survive. 12.8 is cut to 12; the entry without an id, the one with a
    // numeric id and the bare 5 are dropped; for q2 the later 6 replaces the earlier 2.
    EXPECT_EQ(session.questionTimes, (QuestionTimes{{u"q1"_s, 12}, {u"q2"_s, 6}}));
    EXPECT_EQ(session.secondsFor(u"q1"_s), 12);
    ASSERT_EQ(session.questions.size(), 1);
    EXPECT_TRUE(session.questions[0].isMulti());
    // The 7 among the options is no object and is dropped without failing the question.
    EXPECT_EQ(session.questions[0].options.size(), 1);

    // These fail where the strays above were tolerated: a question without an id, times that are
    // no list, seconds as text beside a usable id, and a missing testId.
    const char *broken[] = {
        R"({"attemptId":"a1","testId":"t1","questions":[{"type":"NUMERIC"}]})",
        R"({"attemptId":"a1","testId":"t1","questionTimes":{"q1":3}})",
        R"({"attemptId":"a1","testId":"t1","questionTimes":[{"questionId":"q1","seconds":"3"}]})",
        R"({"attemptId":"a1"})",
    };
    for (const char *json : broken)
        EXPECT_THROW(AttemptSession::fromJson(obj(json)), ModelReadException) << json;
}

// An empty text answer list leaves its key out, while a missing number is written as null and an
// empty option list stays as an empty array. The comparison is on whole objects, so an extra key
// would fail it.
TEST(TestRecords, AnswerInputLeavesOutEmptyTextAnswers)
{
    const AnswerInput plain{u"q1"_s, {u"o2"_s}, std::nullopt, {}};
    EXPECT_EQ(plain.toJson(), obj(R"({"questionId":"q1","selectedOptionIds":["o2"],"numericValue":null})"));
    const AnswerInput filled{u"q2"_s, {}, 2.5, {u"a"_s, u"b"_s}};
    EXPECT_EQ(filled.toJson(),
        obj(R"({"questionId":"q2","selectedOptionIds":[],"numericValue":2.5,"textAnswers":["a","b"]})"));
}

// A label joins the accepted texts with a slash, writes a range with a dash and puts a middle dot
// between the two parts. The range needs both ends, so min 1 without a max adds nothing. Whole
// numbers lose their decimals, 5.0 giving 5, and a bound may arrive as the text "6".
TEST(TestRecords, BlankLabels)
{
    const QList<QPair<const char *, QString>> cases{
        {R"({"accepted":["gravity","Gravity"]})", u"gravity / Gravity"_s},
        {R"({"min":2,"max":2.5})", u"2 – 2.5"_s},
        {R"({"accepted":["x"],"min":5.0,"max":"6"})", u"x · 5 – 6"_s},
        {R"({"accepted":["x"],"min":1})", u"x"_s},
        {R"({})", QString()},
    };
    for (const auto &[json, label] : cases)
        EXPECT_EQ(QuestionBlank::fromJson(obj(json)).label(), label) << json;
}

TEST(AnalysisRecords, StandingStrengthAndPoints)
{
    const AttemptAnalysis analysis = AttemptAnalysis::fromJson(obj(R"({"score":"12.5",
        "topics":[{"title":"Optics","strength":"strong","path":["Physics"]},{"strength":"NEEDS_WORK"}],
        "difficulties":[{"difficulty":"HARD","strength":"STRONG","correct":"x"}],
        "slowestQuestions":[{"number":3.9,"seconds":40}]})"));
    EXPECT_EQ(analysis.score, 12.5);
    // The JSON has no standing at all; it reads as zeros, whereas a standing of 5 fails further
    // down.
    EXPECT_EQ(analysis.standing.rank, 0);
    EXPECT_EQ(analysis.standing.of, 0);
    EXPECT_EQ(analysis.standing.topperScore, 0);
    // Strength names are matched by exact case: "strong" is not recognised and falls back to
    // average, while "STRONG" below is.
    EXPECT_EQ(analysis.topics[0].strength, TopicStrength::average);
    EXPECT_EQ(analysis.topics[0].path, QStringList{u"Physics"_s});
    EXPECT_EQ(analysis.topics[1].strength, TopicStrength::needsWork);
    EXPECT_EQ(analysis.difficulties[0].strength, TopicStrength::strong);
    // Text that is no number counts as 0 here instead of failing the read.
    EXPECT_EQ(analysis.difficulties[0].correct, 0);
    EXPECT_EQ(analysis.slowestQuestions[0].number, 3);

    const char *broken[] = {
        R"({"standing":5})",
        R"({"subjects":[{"path":"Physics"}]})",
        R"({"slowestQuestions":[{"seconds":"40"}]})",
    };
    for (const char *json : broken)
        EXPECT_THROW(AttemptAnalysis::fromJson(obj(json)), ModelReadException) << json;

    const SubjectTrend trend
        = SubjectTrend::fromJson(obj(R"({"points":[{"scorePercent":40},{"scorePercent":"55.5"},70]})"));
    // The numeric text "55.5" is converted and the bare 70 is dropped, as it is no object with a
    // scorePercent. The points keep their order.
    EXPECT_EQ(trend.points, (QList<double>{40, 55.5}));
    EXPECT_THROW(SubjectTrend::fromJson(obj(R"({"points":{"scorePercent":40}})")), ModelReadException);

    const CourseLink link
        = CourseLink::fromJson(obj(R"({"courseTitle":"JEE","subjectTitle":"","unitTitle":"Waves"})"));
    // The empty subject title is skipped together with its separator, so no doubled arrow appears.
    EXPECT_EQ(link.label(), u"JEE › Waves"_s);
}

TEST(AnalysisRecords, IeltsProgress)
{
    const IeltsProgress progress = IeltsProgress::fromJson(obj(R"({"examDate":"2026-05-10",
        "modules":[{"module":"READING","points":[{"band":6.5,"at":"2026-01-02T10:00:00Z"},{"band":"7"},3]},7]})"));
    ASSERT_EQ(progress.modules.size(), 1);
    // One point of three is left: the second has its band as text and no time, the third is no
    // object. The bare 7 in the module list went the same way.
    EXPECT_EQ(progress.modules[0].points.size(), 1);
    EXPECT_EQ(progress.modules[0].points[0].band, 6.5);

    // An evening hour, so that the cases show whether the time of day leaks into the day count.
    const QDateTime examDay(QDate(2026, 5, 10), QTime(18, 0));
    const struct
    {
        // Days are counted by calendar date. From 23:59 on 9 May to the exam on 10 May is 1 day
        // although midnight is a minute off, and the day after the exam gives -1 rather than
        // stopping at 0.
        QDateTime today;
        std::optional<qint64> left;
    } cases[] = {
        {examDay, 0},
        {examDay.addDays(-1), 1},
        {examDay.addDays(1), -1},
        {QDateTime(QDate(2026, 5, 9), QTime(23, 59)), 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(progress.daysLeft(c.today), c.left) << c.today.toString().toStdString();

    // An exam date that cannot be read does not throw. It still counts as something to show, but
    // yields no day count.
    const IeltsProgress unreadable = IeltsProgress::fromJson(obj(R"({"examDate":"soon"})"));
    EXPECT_EQ(unreadable.daysLeft(examDay), std::nullopt);
    EXPECT_TRUE(unreadable.hasAny());
    // A module without points is not enough to count as progress.
    EXPECT_FALSE(IeltsProgress::fromJson(obj(R"({"modules":[{"module":"WRITING"}]})")).hasAny());

    // Wrong kinds of value fail here, even deep inside: a numeric "at" in one point rejects the
    // whole record, while a point with a text band was merely dropped above.
    const char *broken[] = {
        R"({"targetBand":"7"})",
        R"({"modules":{}})",
        R"({"modules":[{"points":5}]})",
        R"({"modules":[{"points":[{"band":6,"at":5}]}]})",
    };
    for (const char *json : broken)
        EXPECT_THROW(IeltsProgress::fromJson(obj(json)), ModelReadException) << json;
}

// Builds a lesson whose sub-topics follow the order of the entries, which is the order that
// previous and next are judged by. The lesson's own id need not be among them; that is how the
// "not listed" cases arise.
MyLesson lessonOf(const QString &own, const QList<QPair<QString, QString>> &entries,
    std::optional<QString> nextMaterial, std::optional<QString> nextTopicMaterial)
{
    QJsonArray subTopics;
    for (const auto &[id, kind] : entries)
        subTopics.append(QJsonObject{{u"material"_s, QJsonObject{{u"id"_s, id}, {u"kind"_s, kind}}}});
    QJsonObject json{{u"materialId"_s, own}, {u"subTopics"_s, subTopics}};
    // An absent id leaves its key out, so the fallback is tested against a missing key and not a
    // null.
    if (nextMaterial)
        json.insert(u"nextMaterialId"_s, *nextMaterial);
    if (nextTopicMaterial)
        json.insert(u"nextTopicMaterialId"_s, *nextTopicMaterial);
    return MyLesson::fromJson(json);
}

// Neighbours are the nearest entries that are not live. Up next is that next neighbour; without
// one, a listed lesson goes on to the next topic, so "last" gives t and not x. A lesson missing
// from its own list takes the next material x first, and t if there is no x.
TEST(CourseRecords, UpNextSkipsLiveEntries)
{
    const QString video = u"VIDEO"_s, live = u"LIVE"_s, pdf = u"PDF"_s;
    const struct
    {
        const char *name;
        MyLesson lesson;
        std::optional<QString> previous;
        std::optional<QString> next;
        std::optional<QString> upNext;
    } cases[] = {
        {"middle", lessonOf(u"b"_s, {{u"a"_s, video}, {u"b"_s, video}, {u"c"_s, pdf}}, u"x"_s, u"t"_s),
            u"a"_s, u"c"_s, u"c"_s},
        {"live around",
            lessonOf(u"b"_s,
                {{u"a"_s, pdf}, {u"l1"_s, live}, {u"b"_s, video}, {u"l2"_s, live}, {u"c"_s, video}}, u"x"_s,
                u"t"_s),
            u"a"_s, u"c"_s, u"c"_s},
        {"last", lessonOf(u"b"_s, {{u"a"_s, video}, {u"b"_s, video}}, u"x"_s, u"t"_s), u"a"_s, std::nullopt,
            u"t"_s},
        {"only live after", lessonOf(u"b"_s, {{u"b"_s, video}, {u"l"_s, live}}, u"x"_s, u"t"_s), std::nullopt,
            std::nullopt, u"t"_s},
        {"not listed", lessonOf(u"z"_s, {{u"a"_s, video}}, u"x"_s, u"t"_s), std::nullopt, std::nullopt,
            u"x"_s},
        {"not listed, no next", lessonOf(u"z"_s, {{u"a"_s, video}}, std::nullopt, u"t"_s), std::nullopt,
            std::nullopt, u"t"_s},
    };
    for (const auto &c : cases) {
        // Reduces a neighbour to its material id, keeping "none" apart from an empty id.
        const auto id = [](const std::optional<MySubTopic> &sub) {
            return sub ? std::optional(sub->material.id) : std::nullopt;
        };
        EXPECT_EQ(id(c.lesson.previousSub()), c.previous) << c.name;
        EXPECT_EQ(id(c.lesson.nextSub()), c.next) << c.name;
        EXPECT_EQ(c.lesson.upNext(), c.upNext) << c.name;
    }
}

// Thumbnail addresses are trimmed and kept just when they use https; http, empty and absent all
// read as none. A number in the same place is an error, as checked near the end.
TEST(CourseRecords, ReadingRulesOfTheContentTree)
{
    const QList<QPair<const char *, std::optional<QString>>> thumbnails{
        {R"({"id":"c","thumbnailUrl":"  https://cdn/x.png "})", u"https://cdn/x.png"_s},
        {R"({"id":"c","thumbnailUrl":"http://cdn/x.png"})", std::nullopt},
        {R"({"id":"c","thumbnailUrl":""})", std::nullopt},
        {R"({"id":"c"})", std::nullopt},
    };
    for (const auto &[json, thumbnail] : thumbnails)
        EXPECT_EQ(MyCourse::fromJson(obj(json)).thumbnailUrl, thumbnail) << json;

    EXPECT_FALSE(MyCourseContent::fromJson(obj(R"({"courseId":"c"})")).corner);
    EXPECT_FALSE(MyCourseContent::fromJson(obj(R"({"courseId":"c","corner":null})")).corner);
    const MyCourseContent content = MyCourseContent::fromJson(obj(R"({"courseId":"c","progress":null,
        "subjects":[{"id":"s1","progress":{"done":3,"total":4,"percent":75.9,"seconds":12.5}},{"id":"s2"}],
        "corner":{"resources":[{"id":"m1"}],"timetable":[{}],"attendance":{"classes":4,"present":3}}})"));
    // The percentage is cut to a whole number, 75.9 to 75, but seconds keep their fraction.
    EXPECT_EQ(content.subjects[0].progress.percent, 75);
    EXPECT_EQ(content.subjects[0].progress.seconds, 12.5);
    EXPECT_EQ(content.subjects[1].progress.total, 0);
    ASSERT_TRUE(content.corner);
    // An empty timetable row is kept and gets Monday as its day.
    EXPECT_EQ(content.corner->timetable[0].day, u"MONDAY"_s);
    ASSERT_TRUE(content.corner->attendance);
    EXPECT_EQ(content.corner->attendance->present, 3);

    const MyMaterial material = MyMaterial::fromJson(obj(R"({"id":"m"})"));
    EXPECT_EQ(material.kind, u"PDF"_s);
    EXPECT_FALSE(material.watchedPercent);
    EXPECT_FALSE(material.downloadAllowed);
    const MyMaterial pastLive
        = MyMaterial::fromJson(obj(R"({"id":"m","kind":"LIVE","recordingMaterialId":"r"})"));
    EXPECT_TRUE(pastLive.hasRecording());
    EXPECT_FALSE(pastLive.isNotes());

    EXPECT_TRUE(isNotesKind(u"IMAGE"_s));
    // A kind that is not given counts as notes, in line with PDF being the default kind of a
    // material.
    EXPECT_TRUE(isNotesKind(QString()));
    EXPECT_FALSE(isNotesKind(u"LINK"_s));
    EXPECT_FALSE(isNotesKind(u"YOUTUBE"_s));

    const MyCourseMaterials materials = MyCourseMaterials::fromJson(
        obj(R"({"courseId":"c","chapters":[{"id":"ch","title":"One","materials":[{"id":"m1"},null]}]})"));
    // The null beside m1 is dropped from the list.
    EXPECT_EQ(materials.chapters[0].materials.size(), 1);

    // A corner or progress may be null or absent, as above, but any other non-object in its place
    // fails the whole course content, also when it sits inside a subject or a resource.
    const char *broken[] = {
        R"({"courseId":"c","thumbnailUrl":5})",
        R"({"courseId":"c","corner":5})",
        R"({"courseId":"c","progress":"x"})",
        R"({"courseId":"c","subjects":[{"id":"s","progress":"x"}]})",
        R"({"courseId":"c","corner":{"attendance":[]}})",
        R"({"courseId":"c","corner":{"resources":[{"id":"m","durationSeconds":"60"}]}})",
    };
    for (const char *json : broken)
        EXPECT_THROW(MyCourseContent::fromJson(obj(json)), ModelReadException) << json;
    EXPECT_THROW(MyCourse::fromJson(obj(R"({"id":"c","thumbnailUrl":5})")), ModelReadException);
    // A sub-topic without its material fails the whole subject.
    EXPECT_THROW(MySubject::fromJson(obj(R"({"id":"s","units":[{"id":"u","topics":[{"id":"t",
        "subTopics":[{"number":"1"}]}]}]})")),
        ModelReadException);
    EXPECT_THROW(MyCourseMaterials::fromJson(obj(R"({"courseId":"c","chapters":[{"title":"no id"}]})")),
        ModelReadException);
}

TEST(NoteRecords, CommentsRatingsAndFeedback)
{
    const QDateTime before = QDateTime::currentDateTime();
    const LessonComment bare = LessonComment::fromJson(obj(R"({"id":"c1","replies":[{"id":"r1"}]})"));
    EXPECT_GE(bare.at, before.addSecs(-1));
    EXPECT_GE(bare.lastAt, before.addSecs(-1));
    EXPECT_FALSE(bare.hasTutorReply());
    EXPECT_EQ(bare.replies[0].author, u"STUDENT"_s);

    const LessonComment thread = LessonComment::fromJson(obj(R"({"id":"c1","at":"2026-01-02T03:04:05Z",
        "replies":[{"id":"r1","author":"STAFF","at":"2026-01-09T00:00:00Z"},{"id":"r2"},
                   {"id":"r3","author":"STAFF","at":"2026-01-03T00:00:00Z"}]})"));
    // Without a lastAt the thread falls back to its own time, not to the newest reply of 9
    // January.
    EXPECT_EQ(thread.lastAt, thread.at);
    EXPECT_TRUE(thread.hasTutorReply());
    ASSERT_TRUE(thread.lastTutorReply());
    // The last tutor reply goes by position in the list: r3 wins although r1 carries a later date.
    EXPECT_EQ(thread.lastTutorReply()->id, u"r3"_s);

    const MyLessonRating rating
        = MyLessonRating::fromJson(obj(R"({"materialId":"m","tags":null,"source":"LIVE"})"));
    EXPECT_EQ(rating.promptPercent, 70);
    EXPECT_TRUE(rating.tags.isEmpty());
    EXPECT_TRUE(rating.isLive());
    // Null tags read as an empty list, but one tag of the wrong kind fails. An unreadable ratedAt
    // also throws, unlike the exam date of IeltsProgress.
    const char *brokenRatings[] = {
        R"({"materialId":"m","tags":["a",1]})",
        R"({"materialId":"m","ratedAt":"yesterday"})",
        R"({"materialId":"m","ratedAt":5})",
        R"({"materialId":"m","courseAverage":"4.5"})",
        R"({"tags":[]})",
    };
    for (const char *json : brokenRatings)
        EXPECT_THROW(MyLessonRating::fromJson(obj(json)), ModelReadException) << json;

    const char *due = R"({"courseId":"c","teacherId":"t","round":"2026-01"})";
    // Absent criteria mean OVERALL, while an empty list is taken at its word and stays empty.
    EXPECT_EQ(FeedbackDue::fromJson(obj(due)).criteria, QStringList{u"OVERALL"_s});
    EXPECT_TRUE(FeedbackDue::fromJson(obj(R"({"courseId":"c","teacherId":"t","round":"r","criteria":[]})"))
                    .criteria.isEmpty());
    EXPECT_THROW(FeedbackDue::fromJson(obj(R"({"courseId":"c","teacherId":"t"})")), ModelReadException);
}

TEST(LiveRecords, ClassesJoinsAndDownloads)
{
    const MyLiveClass single = MyLiveClass::fromJson(obj(R"({"materialId":"m","courseTitle":"JEE"})"));
    // The single title is used when no list of titles came; with a list, its entries are joined
    // and the single title is not added again.
    EXPECT_EQ(single.courses(), u"JEE"_s);
    EXPECT_EQ(single.stage, u"IDLE"_s);
    const MyLiveClass shared = MyLiveClass::fromJson(
        obj(R"({"materialId":"m","courseTitle":"JEE","courseTitles":["JEE","NEET"]})"));
    EXPECT_EQ(shared.courses(), u"JEE · NEET"_s);
    EXPECT_THROW(
        MyLiveClass::fromJson(obj(R"({"materialId":"m","courseTitles":["JEE",5]})")), ModelReadException);

    const LiveJoin join = LiveJoin::fromJson(obj(R"({"materialId":"m"})"));
    EXPECT_EQ(join.minutes, 60);
    // With no stage given the join is still waiting, and the stage LIVE ends that.
    EXPECT_TRUE(join.waiting());
    EXPECT_FALSE(LiveJoin::fromJson(obj(R"({"materialId":"m","stage":"LIVE"})")).waiting());

    EXPECT_TRUE(VideoDownloadOptions::fromJson(obj(R"({"materialId":"m"})")).options.isEmpty());
    EXPECT_THROW(VideoDownloadOptions::fromJson(obj(R"({"materialId":"m","options":[{"bytes":5}]})")),
        ModelReadException);
    const char *offline = R"({"materialId":"m","rendition":"720p","playlist":"#EXTM3U","keyUri":"k"})";
    EXPECT_THROW(OfflineVideo::fromJson(obj(offline)), ModelReadException);

    const LiveTestInvite invite = LiveTestInvite::fromJson(obj(R"({"sessionId":42,"status":"live"})"));
    EXPECT_EQ(invite.sessionId, u"42"_s);
    // The id is turned into text whatever its kind, so 42 becomes "42" and a missing id becomes
    // the word null. A test for an empty id would not notice that it is missing.
    EXPECT_EQ(LiveTestInvite::fromJson(obj(R"({})")).sessionId, u"null"_s);
    EXPECT_THROW(LiveTestInvite::fromJson(obj(R"({"status":1})")), ModelReadException);
}

} // namespace
