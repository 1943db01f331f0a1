/*
 * Checks the student video and lecture calls: what they send, how answers are decoded and which
 * failures are softened. The two list calls turn a refusal of an unknown field into nullopt, so a
 * caller can tell a backend without the feature from one with nothing to show; the call for a
 * single request lets the same refusal through as an exception. Most tests queue answers in call
 * order, while the one for the mutations picks its answer from the text of the document.
 */
#include "study_api_fixture.h"

using namespace qv;

namespace {

// Fields of a video without their braces, because the text is inserted into several larger
// selections. Documents are compared exactly, so a changed order or space here breaks all of those
// comparisons.
const QString kVideo = QStringLiteral(
    "id kind state review reviewNote note durationSeconds posterUrl publicUse consentWithdrawn submittedAt");

// Builds the refusal of a backend whose schema lacks the given field. It names the type `Query`,
// so it suits queries and not mutations.
QString missingRoot(const char *field)
{
    return QStringLiteral("The field `%1` does not exist on the type `Query`.").arg(QLatin1String(field));
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class StudentVideoOperations : public StudyApiTest
{ };

TEST_F(StudentVideoOperations, VideoRequestsOnAnOlderBackendGiveNoneNotAnEmptyList)
{
    server.enqueue(Answer::graphqlError(missingRoot("Quorvel_tutorMyVideoRequests")));
    const std::optional<QList<MyVideoRequest>> none = qvtest::awaitTask(api->myVideoRequests());
    EXPECT_FALSE(none);
    // The refusal is final: no second, smaller document is tried.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(sentDocument(0),
        QStringLiteral(
            "{ Quorvel_tutorMyVideoRequests { id title prompt deadline maxSeconds frame askPublicConsent"
            " open canSend triesLeft mine { ")
            + kVideo + QStringLiteral(" } createdAt } }"));

    // Here the backend knows the field and answers null. That gives an empty list inside a filled
    // optional, not nullopt.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyVideoRequests"), QJsonValue::Null));
    const std::optional<QList<MyVideoRequest>> empty = qvtest::awaitTask(api->myVideoRequests());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());

    // The number after the valid request fails the whole list; it is not skipped.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyVideoRequests"),
        QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("r1")}}, 2}));
    EXPECT_THROW(qvtest::awaitTask(api->myVideoRequests()), ModelReadException);

    // Only a refused document is an older backend; the rest reaches the caller.
    server.enqueue(expiredAnswer(missingRoot("Quorvel_tutorMyVideoRequests")));
    // The message is the same as in the first call, but it arrives as an expired session. The text
    // alone must not lead to nullopt, or the caller would never learn that the session has ended.
    failureOf<SessionExpiredException>(api->myVideoRequests());
    server.enqueue(Answer::businessError(
        QStringLiteral("Request does not exist"), QStringLiteral("Quorvel_tutorMyVideoRequests")));
    failureOf<GraphqlException>(api->myVideoRequests());
    // Five calls, five requests, so none of the failures caused a repeat.
    EXPECT_EQ(server.requests().size(), 5);
}

TEST_F(StudentVideoOperations, LecturesOnAnOlderBackendGiveNone)
{
    server.enqueue(Answer::graphqlError(missingRoot("Quorvel_tutorMyLectures")));
    EXPECT_FALSE(qvtest::awaitTask(api->myLectures()));
    EXPECT_EQ(sentDocument(0),
        QStringLiteral(
            "{ Quorvel_tutorMyLectures { lecturesOn canRequest items { id courseId courseTitle topic pitch"
            " status reviewNote maxSeconds frame expiresAt canRecord video { ")
            + kVideo + QStringLiteral(" } materialId createdAt } } }"));

    // Unlike the list of video requests, lectures are an object, and null in its place is an error
    // rather than an empty result.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyLectures"), QJsonValue::Null));
    EXPECT_THROW(qvtest::awaitTask(api->myLectures()), ModelReadException);

    // The ids are sent in descending order to show that the items keep the order of the server. An
    // id is enough for an item to be readable.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyLectures"),
        QJsonObject{{QStringLiteral("lecturesOn"), true},
            {QStringLiteral("items"),
                QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("l2")}},
                    QJsonObject{{QStringLiteral("id"), QStringLiteral("l1")}}}}}));
    const std::optional<MyLectures> lectures = qvtest::awaitTask(api->myLectures());
    ASSERT_TRUE(lectures);
    EXPECT_TRUE(lectures->lecturesOn);
    ASSERT_EQ(lectures->items.size(), 2);
    EXPECT_EQ(lectures->items[0].id, QStringLiteral("l2"));
}

TEST_F(StudentVideoOperations, UploadPartsAndCompletionInPartOrder)
{
    // The upload has three parts in all, but the answer covers just the two asked for, as when
    // part 1 needs no new address.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorStudentVideoUploadParts"),
        QJsonObject{{QStringLiteral("video"), QJsonObject{{QStringLiteral("id"), QStringLiteral("v1")}}},
            {QStringLiteral("partSize"), 5242880}, {QStringLiteral("partCount"), 3},
            {QStringLiteral("parts"),
                QJsonArray{QJsonObject{{QStringLiteral("number"), 2},
                               {QStringLiteral("url"), QStringLiteral("https://up/2")}},
                    QJsonObject{{QStringLiteral("number"), 3},
                        {QStringLiteral("url"), QStringLiteral("https://up/3")}}}}}));
    const StudentVideoUpload upload
        = qvtest::awaitTask(api->studentVideoUploadParts(QStringLiteral("v1"), {2, 3}));
    // Parts are looked up by their number, not by position: 3 is the second entry of the answer.
    EXPECT_EQ(upload.parts.value(3), QStringLiteral("https://up/3"));
    EXPECT_EQ(sentDocument(0),
        QStringLiteral(
            "mutation ($videoId: String!, $numbers: [Int!]!) {"
            " Quorvel_tutorStudentVideoUploadParts(videoId: $videoId, numbers: $numbers) { video { ")
            + kVideo + QStringLiteral(" } partSize partCount parts { number url } expiresAt } }"));
    EXPECT_EQ(sentVariables(0),
        (QJsonObject{{QStringLiteral("videoId"), QStringLiteral("v1")},
            {QStringLiteral("numbers"), QJsonArray{2, 3}}}));

    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorCompleteStudentVideoUpload"),
        QJsonObject{{QStringLiteral("id"), QStringLiteral("v1")},
            {QStringLiteral("state"), QStringLiteral("PROCESSING")}}));
    // Filled as 3, 1, 2 on purpose. QMap iterates by ascending key, so the parts are sent as 1, 2,
    // 3 whatever the order in which they were added.
    QMap<qint64, QString> eTags;
    // The quotation marks belong to the tag and have to be sent back unchanged.
    eTags.insert(3, QStringLiteral("\"c\""));
    eTags.insert(1, QStringLiteral("\"a\""));
    eTags.insert(2, QStringLiteral("\"b\""));
    const MyStudentVideo video
        = qvtest::awaitTask(api->completeStudentVideoUpload(QStringLiteral("v1"), eTags));
    EXPECT_EQ(video.state, StudentVideoState::Processing);
    EXPECT_EQ(sentDocument(1),
        QStringLiteral("mutation ($videoId: String!, $parts: [VideoPartInput!]!) {"
                       " Quorvel_tutorCompleteStudentVideoUpload(videoId: $videoId, parts: $parts) { ")
            + kVideo + QStringLiteral(" } }"));
    const auto part = [](qint64 number, const char *eTag) {
        return QJsonObject{
            {QStringLiteral("number"), number}, {QStringLiteral("eTag"), QString::fromUtf8(eTag)}};
    };
    // JSON arrays are equal only if their elements stand in the same order, so this checks the
    // order as well as the content.
    EXPECT_EQ(sentVariables(1).value(QStringLiteral("parts")),
        (QJsonArray{part(1, "\"a\""), part(2, "\"b\""), part(3, "\"c\"")}));

    // An answer part without its address fails the whole answer.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorStudentVideoUploadParts"),
        QJsonObject{{QStringLiteral("video"), QJsonObject{{QStringLiteral("id"), QStringLiteral("v1")}}},
            {QStringLiteral("parts"), QJsonArray{QJsonObject{{QStringLiteral("number"), 1}}}}}));
    EXPECT_THROW(
        qvtest::awaitTask(api->studentVideoUploadParts(QStringLiteral("v1"), {1})), ModelReadException);
}

TEST_F(StudentVideoOperations, LectureRequestAndVideoMutations)
{
    // The answer depends on the operation named in the document, so the calls below can be
    // reordered without touching this handler; the indexes in the table further down would still
    // have to follow.
    server.setHandler([](const FixtureServer::Request &request) {
        const QString document = request.json().value(QStringLiteral("query")).toString();
        const QJsonObject video{
            {QStringLiteral("id"), QStringLiteral("v1")}, {QStringLiteral("consentWithdrawn"), true}};
        if (document.contains(QStringLiteral("Quorvel_tutorRequestLecture")))
            return rootAnswer(QStringLiteral("Quorvel_tutorRequestLecture"),
                QJsonObject{{QStringLiteral("id"), QStringLiteral("l1")}});
        if (document.contains(QStringLiteral("Quorvel_tutorWithdrawVideoConsent")))
            return rootAnswer(QStringLiteral("Quorvel_tutorWithdrawVideoConsent"), video);
        if (document.contains(QStringLiteral("Quorvel_tutorWatchMyVideo")))
            return rootAnswer(QStringLiteral("Quorvel_tutorWatchMyVideo"),
                QJsonObject{{QStringLiteral("materialId"), QStringLiteral("v1")},
                    {QStringLiteral("kind"), QStringLiteral("VIDEO")},
                    {QStringLiteral("videoUrl"), QStringLiteral("https://cdn/v1.m3u8")}});
        // Reached by the cancel, abort and withdraw calls. Their documents select no fields, and
        // the calls have to succeed even though the answer has no value for them.
        return Answer::data(QJsonObject{});
    });

    const MyLectureRequest lecture = qvtest::awaitTask(
        api->requestLecture(QStringLiteral("c1"), std::nullopt, QStringLiteral("Vectors")));
    // The answer holds only an id, so the pending status and the 900 seconds are defaults.
    EXPECT_EQ(lecture.status, LectureStatus::Pending);
    EXPECT_EQ(lecture.maxSeconds, 900);
    qvtest::awaitTask(api->cancelLectureRequest(QStringLiteral("l1")));
    qvtest::awaitTask(api->abortStudentVideoUpload(QStringLiteral("v1")));
    qvtest::awaitTask(api->withdrawMyVideo(QStringLiteral("v1")));
    EXPECT_TRUE(qvtest::awaitTask(api->withdrawVideoConsent(QStringLiteral("v1"))).consentWithdrawn);
    const OpenedMaterial opened = qvtest::awaitTask(api->watchMyVideo(QStringLiteral("v1")));
    EXPECT_EQ(opened.videoUrl, QStringLiteral("https://cdn/v1.m3u8"));
    // The document for watching does not ask for a body, so none can be present.
    EXPECT_FALSE(opened.body);

    // Stops the test here if a request is missing, since the checks below read up to index 5.
    ASSERT_EQ(server.requests().size(), 6);
    // The arguments travel inside one input object. The pitch that was not given is sent as null
    // instead of being dropped.
    EXPECT_EQ(sentVariables(0),
        (QJsonObject{{QStringLiteral("input"),
            QJsonObject{{QStringLiteral("courseId"), QStringLiteral("c1")},
                {QStringLiteral("topic"), QStringLiteral("Vectors")},
                {QStringLiteral("pitch"), QJsonValue::Null}}}}));
    // Each index is the position of the call above. Position 0, the lecture request, has just been
    // checked on its own.
    const struct
    {
        qsizetype index;
        QString document;
        QJsonObject variables;
    } sent[] = {
        {1,
            QStringLiteral("mutation ($requestId: String!) { Quorvel_tutorCancelLectureRequest(requestId: "
                           "$requestId) }"),
            {{QStringLiteral("requestId"), QStringLiteral("l1")}}},
        {2,
            QStringLiteral(
                "mutation ($videoId: String!) { Quorvel_tutorAbortStudentVideoUpload(videoId: $videoId) }"),
            {{QStringLiteral("videoId"), QStringLiteral("v1")}}},
        {3,
            QStringLiteral(
                "mutation ($videoId: String!) { Quorvel_tutorWithdrawMyVideo(videoId: $videoId) }"),
            {{QStringLiteral("videoId"), QStringLiteral("v1")}}},
        {4,
            QStringLiteral(
                "mutation ($videoId: String!) { Quorvel_tutorWithdrawVideoConsent(videoId: $videoId) { ")
                + kVideo + QStringLiteral(" } }"),
            {{QStringLiteral("videoId"), QStringLiteral("v1")}}},
        {5,
            QStringLiteral(
                "mutation ($videoId: String!) { Quorvel_tutorWatchMyVideo(videoId: $videoId) { materialId "
                "title kind"
                " pageCount pageUrl expiresAt youtubeVideoId url downloadUrl watermark videoUrl posterUrl"
                " durationSeconds } }"),
            {{QStringLiteral("videoId"), QStringLiteral("v1")}}},
    };
    for (const auto &s : sent) {
        EXPECT_EQ(sentDocument(s.index), s.document);
        EXPECT_EQ(sentVariables(s.index), s.variables);
    }
}

TEST_F(StudentVideoOperations, OneVideoRequestHasNoFallBack)
{
    server.enqueue(Answer::graphqlError(missingRoot("Quorvel_tutorMyVideoRequest")));
    // The same kind of refusal gives nullopt for the list, but here the caller gets the exception.
    failureOf<GraphqlException>(api->myVideoRequest(QStringLiteral("r1")));
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyVideoRequest"),
        QJsonObject{{QStringLiteral("id"), QStringLiteral("r1")}}));
    const MyVideoRequest request = qvtest::awaitTask(api->myVideoRequest(QStringLiteral("r1")));
    // Both values are defaults, as the answer has only an id. The limit differs from the 900
    // seconds of a lecture, and a missing deadline becomes a fixed moment instead of an empty
    // value.
    EXPECT_EQ(request.maxSeconds, 120);
    EXPECT_EQ(request.deadline, epochMoment());
    ASSERT_EQ(server.requests().size(), 2);
    // Index 1, because the refused call was sent too and holds index 0.
    EXPECT_EQ(sentVariables(1), (QJsonObject{{QStringLiteral("requestId"), QStringLiteral("r1")}}));
}

} // namespace
