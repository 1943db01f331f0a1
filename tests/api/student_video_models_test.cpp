/*
 * Checks how student video records are built from JSON literals. Optional fields fall back to a
 * default or none, while a missing id or a value of the wrong kind throws ModelReadException. Enum
 * fields are the exception: unknown names and wrong kinds take a default. Nested records are read
 * along with their parent, so a failure inside one fails the whole record.
 */
#include "api/model_reading.h"
#include "api/student_video_models.h"
#include "json_literal.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Names must match to the letter. "ready", " READY" and the number 1 do not, and they fall back to
// Uploading for the state and Request for the kind, the same values a missing field gets.
TEST(StudentVideoModels, ExactEnums)
{
    struct Case
    {
        const char *json;
        StudentVideoKind kind;
        StudentVideoState state;
        StudentVideoReview review;
    };
    const Case cases[] = {
        {R"({"id": "v", "kind": "LECTURE", "state": "READY", "review": "APPROVED"})",
            StudentVideoKind::Lecture, StudentVideoState::Ready, StudentVideoReview::Approved},
        {R"({"id": "v", "kind": "REQUEST", "state": "ready", "review": "approved"})",
            StudentVideoKind::Request, StudentVideoState::Uploading, StudentVideoReview::Pending},
        {R"({"id": "v", "kind": 1, "state": "TOO_LONG", "review": "DECLINED"})", StudentVideoKind::Request,
            StudentVideoState::TooLong, StudentVideoReview::Declined},
        {R"({"id": "v", "state": " READY"})", StudentVideoKind::Request, StudentVideoState::Uploading,
            StudentVideoReview::Pending},
    };
    for (const Case &c : cases) {
        const MyStudentVideo video = MyStudentVideo::fromJson(qvtest::jsonObject(c.json));
        EXPECT_EQ(video.kind, c.kind) << c.json;
        EXPECT_EQ(video.state, c.state) << c.json;
        EXPECT_EQ(video.review, c.review) << c.json;
    }

    // A missing status and an unknown one both read as Pending, so a new server status does not
    // break the record.
    EXPECT_EQ(MyLectureRequest::fromJson(qvtest::jsonObject(R"({"id": "l", "status": "ADDED"})")).status,
        LectureStatus::Added);
    EXPECT_EQ(
        MyLectureRequest::fromJson(qvtest::jsonObject(R"({"id": "l"})")).status, LectureStatus::Pending);
    EXPECT_EQ(MyLectureRequest::fromJson(qvtest::jsonObject(R"({"id": "l", "status": "WAITING"})")).status,
        LectureStatus::Pending);
}

TEST(StudentVideoModels, DefaultsTrimmingAndStrictMoments)
{
    const MyVideoRequest request = MyVideoRequest::fromJson(qvtest::jsonObject(R"({"id": "r", "prompt": "   ",
        "mine": {"id": "v", "note": "  ok  ", "submittedAt": "not a date"}})"));
    // A missing deadline is the epoch, the value that `isGivenMoment` treats as not given, so code
    // that shows deadlines has to test for it.
    EXPECT_EQ(request.deadline, epochMoment());
    // Requests default to 120 seconds and the lectures below to 900, so the two defaults must not
    // be merged.
    EXPECT_EQ(request.maxSeconds, 120);
    EXPECT_FALSE(request.prompt);
    ASSERT_TRUE(request.mine);
    EXPECT_EQ(request.mine->note, QStringLiteral("ok"));
    // Text that is no date reads as none, in contrast to the number and the boolean given as
    // moments below, which throw.
    EXPECT_FALSE(request.mine->submittedAt);

    const MyLectureRequest lecture
        = MyLectureRequest::fromJson(qvtest::jsonObject(R"({"id": "l", "pitch": "  ",
        "video": "no", "expiresAt": "2024-05-01T10:00:00Z"})"));
    EXPECT_EQ(lecture.maxSeconds, 900);
    EXPECT_FALSE(lecture.pitch);
    // The text "no" is not an object. The nested video is then treated as missing, and the lecture
    // stays readable.
    EXPECT_FALSE(lecture.video);
    EXPECT_TRUE(lecture.expiresAt);

    // One fault per record: a wrong kind at the top level, a wrong kind inside "mine", and no id
    // at all. The nested faults show that a bad video is not quietly dropped from its request.
    for (const char *bad : {R"({"id": "r", "deadline": 5})", R"({"id": "r", "createdAt": true})",
             R"({"id": "r", "askPublicConsent": "yes"})",
             R"({"id": "r", "mine": {"id": "v", "posterUrl": 1}})",
             R"({"id": "r", "mine": {"id": "v", "durationSeconds": "12"}})", R"({"title": "no id"})"})
        EXPECT_THROW(MyVideoRequest::fromJson(qvtest::jsonObject(bad)), ModelReadException) << bad;
    EXPECT_THROW(MyLectures::fromJson(qvtest::jsonObject(R"({"items": [1]})")), ModelReadException);
}

// Parts are stored by their number, so the order in the answer does not matter. Number 2 comes
// twice and the later address replaces the first, which leaves two parts out of three entries.
TEST(StudentVideoModels, UploadParts)
{
    const StudentVideoUpload upload
        = StudentVideoUpload::fromJson(qvtest::jsonObject(R"({"video": {"id": "v"},
        "partSize": 5242880, "partCount": 3,
        "parts": [{"number": 2, "url": "https://s/2a"}, {"number": 1, "url": "https://s/1"},
                  {"number": 2, "url": "https://s/2b"}]})"));
    EXPECT_EQ(upload.partSize, 5242880);
    ASSERT_EQ(upload.parts.size(), 2);
    EXPECT_EQ(upload.parts.value(2), QStringLiteral("https://s/2b"));
    EXPECT_FALSE(upload.expiresAt);

    // A part without an address fails the upload, as does an upload without its video.
    EXPECT_THROW(StudentVideoUpload::fromJson(
                     qvtest::jsonObject(R"({"video": {"id": "v"}, "parts": [{"number": 1}]})")),
        ModelReadException);
    EXPECT_THROW(StudentVideoUpload::fromJson(qvtest::jsonObject(R"({"parts": []})")), ModelReadException);
}

} // namespace
