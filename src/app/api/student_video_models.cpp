/*
 * Turns the server's JSON answers about student videos, video requests and lecture requests into
 * plain records. Each reader fills a fresh record field by field, keeps no state and returns it by
 * value. The video reader is the shared piece: requests and lectures embed its result when the
 * answer holds one, and an upload cannot be read without it. Choices the server sends as text
 * become enum values through a table with a fallback.
 */
#include "api/student_video_models.h"

#include "api/model_reading.h"

namespace qv {

MyStudentVideo MyStudentVideo::fromJson(const QJsonObject &json)
{
    MyStudentVideo video;
    video.id = read::requiredText(json, u"id");
    // Only one name needs a row, because the fallback already covers the other kind: "LECTURE"
    // gives Lecture, while "REQUEST" or an unknown word gives Request.
    video.kind = read::exactEnum(
        json, u"kind", {{u"LECTURE", StudentVideoKind::Lecture}}, StudentVideoKind::Request);
    // Uploading has no row since it is the fallback, so a state this table does not know also
    // shows as Uploading. A new server state needs both an enum value and a row here.
    video.state = read::exactEnum(json, u"state",
        {{u"PROCESSING", StudentVideoState::Processing}, {u"READY", StudentVideoState::Ready},
            {u"TOO_LONG", StudentVideoState::TooLong}, {u"FAILED", StudentVideoState::Failed},
            {u"DELETED", StudentVideoState::Deleted}},
        StudentVideoState::Uploading);
    // Falling back to Pending means an unknown word is never taken for an approval or a refusal.
    video.review = read::exactEnum(json, u"review",
        {{u"APPROVED", StudentVideoReview::Approved}, {u"DECLINED", StudentVideoReview::Declined}},
        StudentVideoReview::Pending);
    video.reviewNote = read::trimmedText(json, u"reviewNote");
    video.note = read::trimmedText(json, u"note");
    video.durationSeconds = read::optStrictAmount(json, u"durationSeconds");
    // The result is dropped because the record has no field for it; the call can matter only
    // through what the reader itself does with the value.
    read::trimmedText(json, u"posterUrl");
    video.publicUse = read::flag(json, u"publicUse");
    video.consentWithdrawn = read::flag(json, u"consentWithdrawn");
    video.submittedAt = read::strictMoment(json, u"submittedAt");
    return video;
}

MyVideoRequest MyVideoRequest::fromJson(const QJsonObject &json)
{
    MyVideoRequest request;
    request.id = read::requiredText(json, u"id");
    request.title = read::text(json, u"title");
    request.prompt = read::trimmedText(json, u"prompt");
    // The field is not optional, so a missing deadline becomes the epoch, and callers must treat
    // that moment as "none given" rather than as long past.
    request.deadline = read::strictMoment(json, u"deadline").value_or(epochMoment());
    // Repeats the default in the struct; change both together, or a parsed request and a
    // default-built one will differ.
    request.maxSeconds = read::count(json, u"maxSeconds", 120);
    request.frame = read::flag(json, u"frame");
    read::optFlag(json, u"askPublicConsent");
    request.open = read::flag(json, u"open");
    request.canSend = read::flag(json, u"canSend");
    request.triesLeft = read::count(json, u"triesLeft");
    request.mine = read::recordIfObject<MyStudentVideo>(json, u"mine");
    request.createdAt = read::strictMoment(json, u"createdAt");
    return request;
}

MyLectureRequest MyLectureRequest::fromJson(const QJsonObject &json)
{
    MyLectureRequest lecture;
    lecture.id = read::requiredText(json, u"id");
    lecture.courseId = read::text(json, u"courseId");
    lecture.courseTitle = read::trimmedText(json, u"courseTitle");
    lecture.topic = read::text(json, u"topic");
    lecture.pitch = read::trimmedText(json, u"pitch");
    // Pending is the fallback here, so an unlisted status looks like a request still waiting for a
    // decision.
    lecture.status = read::exactEnum(json, u"status",
        {{u"APPROVED", LectureStatus::Approved}, {u"DECLINED", LectureStatus::Declined},
            {u"CANCELLED", LectureStatus::Cancelled}, {u"EXPIRED", LectureStatus::Expired},
            {u"SUBMITTED", LectureStatus::Submitted}, {u"ADDED", LectureStatus::Added},
            {u"REJECTED", LectureStatus::Rejected}},
        LectureStatus::Pending);
    lecture.reviewNote = read::trimmedText(json, u"reviewNote");
    lecture.maxSeconds = read::count(json, u"maxSeconds", 900);
    lecture.frame = read::flag(json, u"frame");
    lecture.expiresAt = read::strictMoment(json, u"expiresAt");
    lecture.canRecord = read::flag(json, u"canRecord");
    lecture.video = read::recordIfObject<MyStudentVideo>(json, u"video");
    lecture.materialId = read::trimmedText(json, u"materialId");
    lecture.createdAt = read::strictMoment(json, u"createdAt");
    return lecture;
}

MyLectures MyLectures::fromJson(const QJsonObject &json)
{
    MyLectures lectures;
    lectures.lecturesOn = read::flag(json, u"lecturesOn");
    lectures.canRequest = read::flag(json, u"canRequest");
    lectures.items = read::strictRecordList<MyLectureRequest>(json, u"items");
    return lectures;
}

StudentVideoUpload StudentVideoUpload::fromJson(const QJsonObject &json)
{
    StudentVideoUpload upload;
    // Unlike the optional video of a request or lecture, this one must be present, as an upload
    // means nothing without it.
    upload.video = MyStudentVideo::fromJson(read::requiredObject(json, u"video"));
    upload.partSize = read::count(json, u"partSize");
    upload.partCount = read::count(json, u"partCount");
    // Keying by part number makes the map run in part order whatever order the server lists them
    // in: entries 3, 1, 2 are walked as 1, 2, 3. The map's size is not compared with partCount.
    for (const QJsonObject &part : read::strictObjects(json.value(u"parts"), u"parts"))
        upload.parts.insert(read::count(part, u"number"), read::requiredText(part, u"url"));
    upload.expiresAt = read::strictMoment(json, u"expiresAt");
    return upload;
}

} // namespace qv
