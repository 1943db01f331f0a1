// Courses, subjects, lessons and materials against the fixture server. The
// picture, recording and download switches live for the whole process:
// CTest runs every case in a process of its own, and a case run by hand after
// another that turned a switch off is skipped.
#include "study_api_fixture.h"

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The builders below are compared with sent documents as exact text, so the order of fields and
// each blank count. Changing a field in the backend's documents means changing it here too.
const QString kProgress = u"progress { done total percent seconds }"_s;

// The recording switch governs two fields that come and go together, and the download field
// follows them. Both parts start with a blank, so leaving one out leaves no doubled blank behind.
QString material(bool recordings, bool download)
{
    return u"id title kind pageCount youtubeVideoId watchedPercent durationSeconds posterUrl liveStartsAt"
           u" liveMinutes liveStage"_s
        + (recordings ? u" recordingMaterialId recordingOfId"_s : QString())
        + (download ? u" downloadAllowed"_s : QString());
}

// The switches reach the document through the nested material alone; the lesson's own fields are
// the same in the four combinations.
QString lessonDocument(bool recordings, bool download)
{
    return u"query ($materialId: String!) { Quorvel_tutorMyLesson(materialId: $materialId) {"
           u" materialId number courseId courseTitle subjectId subjectTitle unitTitle topicId topicNumber"
           u" topicTitle subTopics { number done material { "_s
        + material(recordings, download)
        + u" } } nextMaterialId nextTopicMaterialId nextTopicTitle resumeSeconds reaction"
          u" notes { id materialId materialTitle number atSeconds title body } } }"_s;
}

// Depends on all three switches: the picture belongs to the course itself, the other two to the
// materials in its corner.
QString courseDocument(bool thumbnails, bool recordings, bool download)
{
    return u"query ($courseId: String!) { Quorvel_tutorMyCourse(courseId: $courseId) { courseId title description"_s
        + (thumbnails ? u" thumbnailUrl"_s : QString()) + u" "_s + kProgress
        + u" subjects { id number title description "_s + kProgress
        + u" } corner { tests notes batchName resources { "_s + material(recordings, download)
        + u" } timetable { day startTime endTime subject } attendance { classes present late absent percent }"
          u" } } }"_s;
}

QString coursesDocument(bool thumbnails)
{
    return u"{ Quorvel_tutorMyCourses { id title subject description"_s
        + (thumbnails ? u" thumbnailUrl"_s : QString()) + u" } }"_s;
}

// The body is an argument of its own because no process-wide switch stands behind it; opening a
// material finds out anew on each call.
QString openDocument(bool body)
{
    return u"mutation ($materialId: String!) { Quorvel_tutorOpenMaterial(materialId: $materialId) {"
           u" materialId title kind pageCount pageUrl expiresAt youtubeVideoId url downloadUrl watermark"
           u" videoUrl posterUrl durationSeconds"_s
        + (body ? u" body"_s : QString()) + u" } }"_s;
}

// True while no field has been given up in this process. The switches are static, so a new
// StudyApi or a new fixture does not turn them back on.
bool freshSwitches()
{
    return StudyApi::thumbnailsOn() && StudyApi::recordingsOn() && StudyApi::downloadAllowedOn();
}

// The least an answer must hold to be read: the id alone, with the rest left to defaults. Tests
// that look at requests need no more.
const QJsonObject kLesson{{u"materialId"_s, u"m1"_s}};
const QJsonObject kCourse{{u"courseId"_s, u"c1"_s}};

class CourseOperations : public StudyApiTest
{
protected:
    // Skipping here keeps the test body from running. With a switch already off, the first
    // document would lack a field and the comparisons would fail for no fault of the code under
    // test.
    void SetUp() override
    {
        if (!freshSwitches())
            GTEST_SKIP() << "a switch is already off in this process";
    }
};

// Sends each operation once with all switches on and compares documents and variables in bulk.
// Answers are used up in the order they are queued, so the queue, the calls and the expected table
// must keep the same order.
TEST_F(CourseOperations, DocumentsAndVariablesOfTheContentTree)
{
    server.enqueue(rootAnswer(u"Quorvel_tutorMyCourses"_s, QJsonArray{}));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyCourse"_s, kCourse));
    server.enqueue(rootAnswer(u"Quorvel_tutorMySubject"_s, QJsonObject{{u"id"_s, u"s1"_s}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyLesson"_s, kLesson));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyCourseMaterials"_s, kCourse));
    server.enqueue(rootAnswer(u"Quorvel_tutorOpenMaterial"_s, QJsonObject{{u"materialId"_s, u"m1"_s}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorSaveWatchProgress"_s, true));

    EXPECT_TRUE(qvtest::awaitTask(api->myCourses()).isEmpty());
    qvtest::awaitTask(api->myCourse(u"c1"_s));
    qvtest::awaitTask(api->mySubject(u"s1"_s));
    qvtest::awaitTask(api->lesson(u"m1"_s));
    qvtest::awaitTask(api->myCourseMaterials(u"c1"_s));
    // The answer holds no body, which reads as none rather than as an empty text.
    EXPECT_EQ(qvtest::awaitTask(api->openMaterial(u"m1"_s)).body, std::nullopt);
    // The three numbers are watched, duration and position. They differ from one another so that a
    // swapped pair would show in the variables.
    qvtest::awaitTask(api->saveWatchProgress(u"m1"_s, 120, 600, 95));

    const QString full = material(true, true);
    const struct
    {
        QString document;
        QJsonObject variables;
    } expected[] = {
        {coursesDocument(true), {}},
        {courseDocument(true, true, true), {{u"courseId"_s, u"c1"_s}}},
        {u"query ($subjectId: String!) { Quorvel_tutorMySubject(subjectId: $subjectId) {"
         u" id courseId courseTitle number title description "_s
                + kProgress + u" units { id number title "_s + kProgress + u" topics { id number title "_s
                + kProgress + u" subTopics { number done material { "_s + full + u" } } } } } }"_s,
            {{u"subjectId"_s, u"s1"_s}}},
        {lessonDocument(true, true), {{u"materialId"_s, u"m1"_s}}},
        {u"query ($courseId: String!) { Quorvel_tutorMyCourseMaterials(courseId: $courseId) {"
         u" courseId title chapters { id title materials { "_s
                + full + u" } } } }"_s,
            {{u"courseId"_s, u"c1"_s}}},
        {openDocument(true), {{u"materialId"_s, u"m1"_s}}},
        {u"mutation ($materialId: String!, $watched: Int!, $duration: Int!, $position: Int) {"
         u" Quorvel_tutorSaveWatchProgress(materialId: $materialId, watchedSeconds: $watched,"
         u" durationSeconds: $duration, positionSeconds: $position) }"_s,
            {{u"materialId"_s, u"m1"_s}, {u"watched"_s, 120}, {u"duration"_s, 600}, {u"position"_s, 95}}},
    };
    // Stops the test on a wrong count, since the loop below indexes the expected table by request
    // number.
    ASSERT_EQ(server.requests().size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < server.requests().size(); ++i) {
        EXPECT_EQ(sentDocument(i), expected[i].document) << i;
        EXPECT_EQ(sentVariables(i), expected[i].variables) << i;
    }
}

// A null in place of the list is an error, not an empty list, and one stray 5 fails the whole list
// of courses. That is stricter than the nested lists inside a record, where a stray entry may be
// dropped.
TEST_F(CourseOperations, ListAndObjectShapes)
{
    const QString root = u"Quorvel_tutorMyCourses"_s;
    server.enqueue(rootAnswer(root, QJsonValue::Null));
    server.enqueue(rootAnswer(root, QJsonArray{QJsonObject{{u"id"_s, u"c1"_s}}, 5}));
    server.enqueue(
        rootAnswer(root, QJsonArray{QJsonObject{{u"id"_s, u"c1"_s}}, QJsonObject{{u"id"_s, u"c2"_s}}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyLesson"_s, QJsonArray{}));
    failureOf<ModelReadException>(api->myCourses());
    failureOf<ModelReadException>(api->myCourses());
    EXPECT_EQ(qvtest::awaitTask(api->myCourses()).size(), 2);
    failureOf<ModelReadException>(api->lesson(u"m1"_s));
    // One request for each of the four calls: an answer of the wrong shape is not asked for again.
    EXPECT_EQ(server.requests().size(), 4);
}

TEST_F(CourseOperations, AMissingPictureIsLearnedOnceForTheRun)
{
    // Without the schema phrase, or from an ended session, it is no older
    // backend: passed on after one request, the switch untouched.
    server.enqueue(Answer::graphqlError(u"thumbnailUrl is being rebuilt"_s));
    // The message has the right phrase, but the code says the session has ended, and the code
    // wins.
    server.enqueue(
        Answer::graphqlError(missing("thumbnailUrl", "Course"), {{u"code"_s, u"AUTH_NOT_AUTHENTICATED"_s}}));
    failureOf<GraphqlException>(api->myCourses());
    failureOf<SessionExpiredException>(api->myCourses());
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(StudyApi::thumbnailsOn());

    // Starts the numbering of requests over, so that index 0 below is the first send of the next
    // call.
    server.clearRequests();
    server.enqueue(Answer::graphqlError(missing("thumbnailUrl", "Course")));
    // The answer holds a picture although the second document did not ask for one. It is read and
    // trimmed all the same, which shows that the switch shapes the request and not the reader.
    server.enqueue(rootAnswer(u"Quorvel_tutorMyCourses"_s,
        QJsonArray{QJsonObject{{u"id"_s, u"c1"_s}, {u"thumbnailUrl"_s, u" https://cdn/c1.png "_s}}}));
    const QList<MyCourse> courses = qvtest::awaitTask(api->myCourses());
    ASSERT_EQ(courses.size(), 1);
    EXPECT_EQ(courses[0].thumbnailUrl, u"https://cdn/c1.png"_s);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(0), coursesDocument(true));
    EXPECT_EQ(sentDocument(1), coursesDocument(false));
    EXPECT_FALSE(StudyApi::thumbnailsOn());

    // Every later course document, of any facade, goes without it at once.
    server.clearRequests();
    server.enqueue(rootAnswer(u"Quorvel_tutorMyCourse"_s, kCourse));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyCourses"_s, QJsonArray{}));
    qvtest::awaitTask(api->myCourse(u"c1"_s));
    // A second StudyApi has seen no complaint itself, yet sends the short document first, because
    // the switch is shared.
    qvtest::awaitTask(freshApi(u"another"_s)->myCourses());
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(0), courseDocument(false, true, true));
    EXPECT_EQ(sentDocument(1), coursesDocument(false));
}

// Each complaint removes just the field it names, so the three sends go from full, to no picture,
// to neither picture nor download permission. The recording fields were not complained about and
// stay.
TEST_F(CourseOperations, ACourseLearnsItsPictureAndMaterialFieldsInOneCall)
{
    // The picture complaint passes the material retry untouched; the rebuilt
    // request may then still lose the download permission.
    server.enqueue(Answer::graphqlError(missing("thumbnailUrl", "Course")));
    server.enqueue(Answer::graphqlError(missing("downloadAllowed", "Material")));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyCourse"_s, kCourse));
    qvtest::awaitTask(api->myCourse(u"c1"_s));
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(sentDocument(0), courseDocument(true, true, true));
    EXPECT_EQ(sentDocument(1), courseDocument(false, true, true));
    EXPECT_EQ(sentDocument(2), courseDocument(false, true, false));
    EXPECT_FALSE(StudyApi::thumbnailsOn());
    EXPECT_FALSE(StudyApi::downloadAllowedOn());
    EXPECT_TRUE(StudyApi::recordingsOn());
}

// When the download field is named first, the recording complaint that follows is still handled
// within the same call. The third send has lost both and succeeds.
TEST_F(CourseOperations, DownloadNamedFirstTakesThreeSendsInOneCall)
{
    server.enqueue(Answer::graphqlError(missing("downloadAllowed", "Material")));
    server.enqueue(Answer::graphqlError(missing("recordingMaterialId", "Material")));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyLesson"_s, kLesson));
    EXPECT_EQ(qvtest::awaitTask(api->lesson(u"m1"_s)).materialId, u"m1"_s);
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(sentDocument(0), lessonDocument(true, true));
    EXPECT_EQ(sentDocument(1), lessonDocument(true, false));
    EXPECT_EQ(sentDocument(2), lessonDocument(false, false));
    EXPECT_FALSE(StudyApi::downloadAllowedOn());
    EXPECT_FALSE(StudyApi::recordingsOn());
}

// The opposite order does not finish in one call: after the recording retry, a complaint about the
// download field is passed on to the caller as an error. That field's switch stays on, so the next
// call still asks for it.
TEST_F(CourseOperations, RecordingNamedFirstTakesTwoCalls)
{
    // This names recordingOfId where the test before named recordingMaterialId. Either one drops
    // both fields.
    server.enqueue(Answer::graphqlError(missing("recordingOfId", "Material")));
    server.enqueue(Answer::graphqlError(missing("downloadAllowed", "Material")));
    EXPECT_TRUE(failureOf<GraphqlException>(api->lesson(u"m1"_s)).message().contains(u"downloadAllowed"_s));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(1), lessonDocument(false, true));
    EXPECT_FALSE(StudyApi::recordingsOn());
    EXPECT_TRUE(StudyApi::downloadAllowedOn());

    // The next call, of another material request, learns the rest.
    server.clearRequests();
    // One complaint is enough now, as the recording switch from the first call is already off for
    // this other operation too.
    server.enqueue(Answer::graphqlError(missing("downloadAllowed", "Material")));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyCourseMaterials"_s, kCourse));
    qvtest::awaitTask(api->myCourseMaterials(u"c1"_s));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_FALSE(sentDocument(1).contains(u"downloadAllowed"_s));
    EXPECT_FALSE(sentDocument(1).contains(u"recording"_s));
    EXPECT_FALSE(StudyApi::downloadAllowedOn());
}

// The complaint has the wording that would turn the switch off, but it comes with an ended
// session. It surfaces after one request, and a later signed-in call still asks for the field.
TEST_F(CourseOperations, AnEndedSessionNeverSwitchesAMaterialField)
{
    server.enqueue(Answer::graphqlError(
        missing("downloadAllowed", "Material"), {{u"code"_s, u"AUTH_NOT_AUTHENTICATED"_s}}));
    failureOf<SessionExpiredException>(api->mySubject(u"s1"_s));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(freshSwitches());
}

// Unlike the switches, a missing body is not remembered: two calls make four requests, each asking
// with the body first and then without it.
TEST_F(CourseOperations, OpeningAsksForTheBodyOnEveryCall)
{
    // The handler answers by what the document asks for and not by turn, so the number of sends is
    // decided by the code under test alone.
    server.setHandler([](const FixtureServer::Request &request) {
        if (request.json().value(u"query"_s).toString().contains(u" body"_s))
            return Answer::graphqlError(missing("body", "OpenedMaterial"));
        return Answer::data(QJsonObject{{u"Quorvel_tutorOpenMaterial"_s,
            QJsonObject{{u"materialId"_s, u"m1"_s}, {u"kind"_s, u"NOTE"_s}}}});
    });
    EXPECT_EQ(qvtest::awaitTask(api->openMaterial(u"m1"_s)).kind, u"NOTE"_s);
    qvtest::awaitTask(api->openMaterial(u"m1"_s));
    ASSERT_EQ(server.requests().size(), 4);
    // Even requests open a call and odd ones are its retry.
    for (qsizetype i : {0, 2})
        EXPECT_EQ(sentDocument(i), openDocument(true)) << i;
    for (qsizetype i : {1, 3})
        EXPECT_EQ(sentDocument(i), openDocument(false)) << i;

    // A business error passes through unretried.
    server.clearRequests();
    // Takes the handler away so that the queued answer is used for the next request.
    server.setHandler({});
    server.enqueue(Answer::businessError(u"The material does not exist"_s, u"Quorvel_tutorOpenMaterial"_s));
    failureOf<GraphqlException>(api->openMaterial(u"m2"_s));
    // A second request here would mean that an ordinary refusal had been mistaken for a missing
    // field.
    EXPECT_EQ(server.requests().size(), 1);
}

} // namespace
