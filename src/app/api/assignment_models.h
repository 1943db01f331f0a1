#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace qv {

// Where a hand-in stands. Read from the server's names; anything unknown is
// still pending.
enum class SubmissionState { Pending, Missing, Submitted, Checked, Redo };

// The tab of the assignments page an assignment belongs in; the page picks
// tabs by this order.
enum class AssignmentTab { Pending, Submitted, Checked };

// A teacher's attachment, an answer file or a corrected file. `url` is
// relative to the backend.
struct AssignmentFile
{
    QString id;
    bool isImage = false;
    bool isPdf = false;
    bool isAudio = false;
    // A safe base name (see safeFileName).
    QString fileName = QStringLiteral("file");
    QString url;

    static AssignmentFile fromJson(const QJsonObject &json);
};

// The band for one IELTS criterion.
struct CriterionBand
{
    QString code;
    QString name;
    double band = 0;
    std::optional<QString> comment;

    static CriterionBand fromJson(const QJsonObject &json);
};

// One earlier hand-in.
struct SubmissionVersion
{
    qint64 number = 0;
    QDateTime submittedAt;
    bool late = false;
    QList<AssignmentFile> files;
    std::optional<double> marks;
    std::optional<QString> comment;
    bool redo = false;
    std::optional<double> overallBand;

    static SubmissionVersion fromJson(const QJsonObject &json);
};

// The student's current hand-in and its result.
struct MySubmission
{
    QDateTime submittedAt;
    std::optional<QString> text;
    QList<AssignmentFile> files;
    std::optional<double> marks;
    std::optional<QString> comment;
    std::optional<AssignmentFile> correction;
    QList<SubmissionVersion> history;
    QList<CriterionBand> bands;
    std::optional<double> overallBand;
    std::optional<qint64> wordCount;

    static MySubmission fromJson(const QJsonObject &json);
};

// The IELTS task behind an assignment.
struct IeltsTaskInfo
{
    // The task code, such as "WRITING_TASK_1" or "SPEAKING_PART_2".
    QString task;
    qint64 minWords = 0;
    bool speaking = false;
    qint64 prepSeconds = 0;
    qint64 speakSeconds = 0;

    static IeltsTaskInfo fromJson(const QJsonObject &json);

    // The number at the end of the task code; 1 when there is none.
    int part() const;
    bool isTask1() const;
};

// One assignment in the student's list.
struct MyAssignment
{
    QString id;
    QString courseId;
    QString courseTitle;
    QString title;
    // The epoch when the server gave no date.
    QDateTime dueAt;
    std::optional<qint64> maxMarks;
    SubmissionState state = SubmissionState::Pending;
    bool late = false;
    std::optional<double> marks;
    bool canSubmit = false;

    static MyAssignment fromJson(const QJsonObject &json);

    AssignmentTab tab() const;
    // Still to hand in and due within 48 hours from `now` (48 hours included).
    bool dueSoon(const QDateTime &now) const;
};

// One assignment with everything the assignment page shows.
struct MyAssignmentDetail
{
    QString id;
    QString courseTitle;
    QString title;
    // The teacher's instructions in the small markup of assignments.
    std::optional<QString> instructions;
    QList<AssignmentFile> attachments;
    QDateTime dueAt;
    std::optional<qint64> maxMarks;
    bool allowLate = false;
    bool allowFiles = true;
    bool allowText = false;
    SubmissionState state = SubmissionState::Pending;
    bool late = false;
    bool canSubmit = false;
    std::optional<MySubmission> submission;
    std::optional<IeltsTaskInfo> ielts;

    static MyAssignmentDetail fromJson(const QJsonObject &json);
};

// The answer of the assignment file upload.
struct AssignmentUpload
{
    QString fileId;

    static AssignmentUpload fromJson(const QJsonObject &json);
};

// Words of an answer: pieces between runs of white space that hold at least
// one letter or digit, so a lone dash or emoji is no word.
qint64 countWords(const QString &text);

// A band with exactly one decimal: 7 gives "7.0".
QString bandLabel(double band);

// Marks as the assignment pages write them: whole marks without decimals,
// others with at most two ("7.5", "8.25"), then " / " and the maximum when
// there is one ("9 / 10"). None without marks.
std::optional<QString> marksLabel(std::optional<double> marks, std::optional<qint64> max);

} // namespace qv
