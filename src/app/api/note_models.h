#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// A student's timed note on a lesson.
struct Note
{
    QString id;
    QString materialId;
    QString materialTitle;
    QString number;
    // The video second the note is pinned to.
    std::optional<qint64> atSeconds;
    QString title;
    std::optional<QString> body;

    static Note fromJson(const QJsonObject &json);
};

// The selection of a note's fields that every note operation asks for.
inline const QString kNoteFields = QStringLiteral("id materialId materialTitle number atSeconds title body");

// One message in a comment thread.
struct CommentReply
{
    QString id;
    // "STUDENT", or "STAFF" for the coaching's tutors.
    QString author;
    QString authorName;
    QString body;
    QDateTime at;
    std::optional<QDateTime> editedAt;
    bool mine = false;

    bool byTutor() const { return author == QLatin1String("STAFF"); }

    static CommentReply fromJson(const QJsonObject &json);
};

// A comment thread a student opened on a lesson, with its replies.
struct LessonComment
{
    QString id;
    QString courseId;
    QString materialId;
    QString materialTitle;
    QString studentId;
    QString studentName;
    // The video second the comment refers to.
    std::optional<qint64> atSeconds;
    QString body;
    QDateTime at;
    std::optional<QDateTime> editedAt;
    // The latest activity; `at` when the answer names none.
    QDateTime lastAt;
    // Hidden by the tutor.
    bool hidden = false;
    bool unread = false;
    bool mine = false;
    // In the order received.
    QList<CommentReply> replies;
    // The state of the comment's copy on the video service: "POSTED",
    // "DISABLED", "NOT_CONNECTED" or another text.
    std::optional<QString> youtube;

    bool hasTutorReply() const;
    // The last reply in list order written by a tutor.
    std::optional<CommentReply> lastTutorReply() const;

    static LessonComment fromJson(const QJsonObject &json);
};

// The rating state of one lesson for this student.
struct MyLessonRating
{
    // "LIVE" for a live class.
    std::optional<QString> source;
    bool enabled = false;
    bool eligible = false;
    bool declined = false;
    std::optional<qint64> stars;
    QStringList tags;
    std::optional<QString> comment;
    QStringList tagOptions;
    // How much of the lesson is watched before the prompt shows.
    qint64 promptPercent = 70;
    std::optional<double> average;
    qint64 count = 0;

    bool isLive() const { return source == QLatin1String("LIVE"); }

    static MyLessonRating fromJson(const QJsonObject &json);
};

// A request for feedback about one teacher that the student still has to
// answer. `round` identifies it and goes back unchanged.
struct FeedbackDue
{
    QString courseId;
    QString courseTitle;
    QString teacherId;
    QString teacherName;
    QString round;
    QStringList criteria;

    static FeedbackDue fromJson(const QJsonObject &json);
};

} // namespace qv
