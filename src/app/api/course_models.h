#pragma once

#include "api/attendance_models.h"
#include "api/note_models.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace qv {

// "YOUTUBE" or "VIDEO".
bool isVideoKind(const QString &kind);
// Every kind that is neither a video nor "LINK" nor "LIVE": "PDF", "NOTE",
// "IMAGE" and any kind this client does not know.
bool isNotesKind(const QString &kind);
// A course picture's address: trimmed and kept only when it is https; none
// for null; a value that is no text fails the record.
std::optional<QString> courseThumbnail(const QJsonValue &value);

// One enrolled course. QML reads the texts that may be absent as "".
struct MyCourse
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subject READ subjectText CONSTANT)
    Q_PROPERTY(QString description READ descriptionText CONSTANT)
    Q_PROPERTY(QString thumbnailUrl READ thumbnailText CONSTANT)

public:
    QString id;
    QString title;
    std::optional<QString> subject;
    std::optional<QString> description;
    std::optional<QString> thumbnailUrl;

    QString subjectText() const { return subject.value_or(QString()); }
    QString descriptionText() const { return description.value_or(QString()); }
    QString thumbnailText() const { return thumbnailUrl.value_or(QString()); }

    static MyCourse fromJson(const QJsonObject &json);
};

// Counters of a course part; all zero when the answer has none.
struct Progress
{
    qint64 done = 0;
    qint64 total = 0;
    qint64 percent = 0;
    double seconds = 0;

    static Progress fromJson(const QJsonObject &json);
};

// A subject inside a course's content.
struct MySubjectSummary
{
    QString id;
    QString number;
    QString title;
    std::optional<QString> description;
    Progress progress;

    static MySubjectSummary fromJson(const QJsonObject &json);
};

// One weekly class slot of the course corner.
struct TimetableSlot
{
    QString day = QStringLiteral("MONDAY");
    QString startTime;
    QString endTime;
    std::optional<QString> subject;

    static TimetableSlot fromJson(const QJsonObject &json);
};

// One material of any kind. Kinds are the backend's upper-case texts: "PDF",
// "VIDEO", "YOUTUBE", "LINK", "NOTE", "IMAGE", "LIVE" (a live class).
struct MyMaterial
{
    QString id;
    QString title;
    QString kind = QStringLiteral("PDF");
    qint64 pageCount = 0;
    // False also when the backend was not asked.
    bool downloadAllowed = false;
    std::optional<qint64> watchedPercent;
    std::optional<double> durationSeconds;
    std::optional<QDateTime> liveStartsAt;
    std::optional<qint64> liveMinutes;
    // "LIVE" while the class is on air.
    std::optional<QString> liveStage;
    // The recording of a past live class.
    std::optional<QString> recordingMaterialId;

    bool isLive() const { return kind == QLatin1String("LIVE"); }
    bool isVideo() const { return isVideoKind(kind); }
    bool isNotes() const { return isNotesKind(kind); }
    bool onAir() const { return liveStage == QLatin1String("LIVE"); }
    bool hasRecording() const { return isLive() && recordingMaterialId.has_value(); }

    static MyMaterial fromJson(const QJsonObject &json);
};

// The course corner of a course's content.
struct CourseCorner
{
    // How many tests and notes the course has.
    qint64 tests = 0;
    qint64 notes = 0;
    QList<MyMaterial> resources;
    std::optional<QString> batchName;
    QList<TimetableSlot> timetable;
    std::optional<AttendanceSummary> attendance;

    static CourseCorner fromJson(const QJsonObject &json);
};

// A course's content tree.
struct MyCourseContent
{
    std::optional<QString> thumbnailUrl;
    QList<MySubjectSummary> subjects;
    std::optional<CourseCorner> corner;

    static MyCourseContent fromJson(const QJsonObject &json);
};

// One entry of a topic or lesson, holding one material.
struct MySubTopic
{
    QString number;
    bool done = false;
    MyMaterial material;

    static MySubTopic fromJson(const QJsonObject &json);
};

// A topic of a unit.
struct MyTopic
{
    QString id;
    QString number;
    QString title;
    Progress progress;
    QList<MySubTopic> subTopics;

    static MyTopic fromJson(const QJsonObject &json);
};

// A unit of a subject.
struct MyUnit
{
    QString id;
    QString number;
    QString title;
    Progress progress;
    QList<MyTopic> topics;

    static MyUnit fromJson(const QJsonObject &json);
};

// A subject with its units, topics and sub-topics.
struct MySubject
{
    QString courseId;
    QString courseTitle;
    QString number;
    QString title;
    std::optional<QString> description;
    Progress progress;
    QList<MyUnit> units;

    static MySubject fromJson(const QJsonObject &json);
};

// One lesson with its neighbours and the student's notes.
struct MyLesson
{
    QString materialId;
    QString number;
    QString courseTitle;
    QString subjectTitle;
    QString topicTitle;
    QList<MySubTopic> subTopics;
    std::optional<QString> nextMaterialId;
    std::optional<QString> nextTopicMaterialId;
    std::optional<QString> nextTopicTitle;
    qint64 resumeSeconds = 0;
    // "LIKE", "DISLIKE" or none.
    std::optional<QString> reaction;
    QList<Note> notes;

    // The nearest entry after (before) this lesson's own that is not a live
    // class; none when this lesson is not among the entries.
    std::optional<MySubTopic> nextSub() const { return step(+1); }
    std::optional<MySubTopic> previousSub() const { return step(-1); }
    // The material to open after this lesson.
    std::optional<QString> upNext() const;

    static MyLesson fromJson(const QJsonObject &json);

private:
    std::optional<MySubTopic> step(int direction) const;
};

// One chapter of a course's materials; it keeps its materials only.
struct MyChapter
{
    QList<MyMaterial> materials;

    static MyChapter fromJson(const QJsonObject &json);
};

// A course's materials by chapter.
struct MyCourseMaterials
{
    QString title;
    QList<MyChapter> chapters;

    static MyCourseMaterials fromJson(const QJsonObject &json);
};

// Where and how to show one material.
struct OpenedMaterial
{
    QString materialId;
    QString title;
    QString kind = QStringLiteral("PDF");
    qint64 pageCount = 0;
    std::optional<QString> pageUrl;
    // When the addresses stop working.
    std::optional<QDateTime> expiresAt;
    std::optional<QString> youtubeVideoId;
    std::optional<QString> url;
    std::optional<QString> downloadUrl;
    QString watermark;
    std::optional<QString> videoUrl;
    std::optional<QString> posterUrl;
    // Absent when the backend was asked without it.
    std::optional<QString> body;

    static OpenedMaterial fromJson(const QJsonObject &json);
};

} // namespace qv
