#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace qv {

// The enums below are read by exact upper-case names; anything else reads as
// the first value (request for the kind). Screens pick labels by position.
enum class StudentVideoKind { Lecture, Request };
enum class StudentVideoState { Uploading, Processing, Ready, TooLong, Failed, Deleted };
enum class StudentVideoReview { Pending, Approved, Declined };
enum class LectureStatus { Pending, Approved, Declined, Cancelled, Expired, Submitted, Added, Rejected };

// One video that the student recorded.
struct MyStudentVideo
{
    QString id;
    StudentVideoKind kind = StudentVideoKind::Request;
    StudentVideoState state = StudentVideoState::Uploading;
    StudentVideoReview review = StudentVideoReview::Pending;
    std::optional<QString> reviewNote;
    std::optional<QString> note;
    std::optional<double> durationSeconds;
    // The coaching may use the video publicly.
    bool publicUse = false;
    bool consentWithdrawn = false;
    std::optional<QDateTime> submittedAt;

    static MyStudentVideo fromJson(const QJsonObject &json);
};

// A teacher's request for a video answer.
struct MyVideoRequest
{
    QString id;
    QString title;
    std::optional<QString> prompt;
    // The epoch when the server gave none.
    QDateTime deadline;
    qint64 maxSeconds = 120;
    // Record inside the coaching's frame.
    bool frame = false;
    bool open = false;
    bool canSend = false;
    qint64 triesLeft = 0;
    // The student's answer.
    std::optional<MyStudentVideo> mine;
    std::optional<QDateTime> createdAt;

    static MyVideoRequest fromJson(const QJsonObject &json);
};

// One lecture that the student asked to record.
struct MyLectureRequest
{
    QString id;
    QString courseId;
    std::optional<QString> courseTitle;
    QString topic;
    std::optional<QString> pitch;
    LectureStatus status = LectureStatus::Pending;
    std::optional<QString> reviewNote;
    qint64 maxSeconds = 900;
    bool frame = false;
    std::optional<QDateTime> expiresAt;
    bool canRecord = false;
    std::optional<MyStudentVideo> video;
    // The course material the lecture became.
    std::optional<QString> materialId;
    std::optional<QDateTime> createdAt;

    static MyLectureRequest fromJson(const QJsonObject &json);
};

// Whether student lectures are on, and the student's lecture requests.
struct MyLectures
{
    bool lecturesOn = false;
    bool canRequest = false;
    // In server order.
    QList<MyLectureRequest> items;

    static MyLectures fromJson(const QJsonObject &json);
};

// Time-limited upload addresses for parts of a student video.
struct StudentVideoUpload
{
    MyStudentVideo video;
    // Bytes per part.
    qint64 partSize = 0;
    qint64 partCount = 0;
    // Part number to upload address; a later entry for a number wins.
    QMap<qint64, QString> parts;
    // When the addresses stop working; none when the server did not say.
    std::optional<QDateTime> expiresAt;

    static StudentVideoUpload fromJson(const QJsonObject &json);
};

} // namespace qv
