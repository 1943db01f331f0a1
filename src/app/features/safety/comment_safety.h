#pragma once

#include "api/study_api.h"

#include <QObject>

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>

namespace qv {

class DataProviders;

// Where a reported comment belongs.
enum class CommentKind { Lesson, News, Short };

// The backend's CommentReportKind name: "LESSON", "NEWS" or "SHORT".
QString commentKindValue(CommentKind kind);

// The reason field of the report dialog.
namespace reportReason {
inline constexpr int maxLength = 200;
// "Report" is enabled only for a reason that is not blank.
bool canSend(const QString &text);
// What is sent: the text trimmed.
QString toSend(const QString &text);
} // namespace reportReason

// Reporting a comment and blocking its author, for the comment lists of
// lessons, news posts and short videos. The caller asks for the reason (or
// the confirmation) first; these send and tell the outcome. A message for the
// student goes out through `messageRequested`; a failure becomes the text
// that `errorText` gives for it. `caller`, when given, is the screen that
// asked: once it is gone no message goes out, and the result still tells
// what happened.
class CommentSafety : public QObject
{
    Q_OBJECT

public:
    using ErrorText = std::function<QString(const std::exception_ptr &)>;

    // `data` must outlive this object.
    CommentSafety(StudyApiSource api, DataProviders &data, ErrorText errorText, QObject *parent = nullptr);

    // Sends the report with `reason` trimmed; true when it was sent. A blank
    // reason sends nothing.
    QCoro::Task<bool> reportComment(CommentKind kind, QString commentId, QString reason,
        std::optional<QString> replyId = std::nullopt, const QObject *caller = nullptr);
    // Blocks the author (after the student confirmed); true when blocked. The
    // blocked-students list is asked again.
    QCoro::Task<bool> blockCommentAuthor(QString studentId, QString name, const QObject *caller = nullptr);
    // Unblocks a student from the blocked-students screen; the list is asked
    // again. No message on success.
    QCoro::Task<bool> unblock(QString studentId, const QObject *caller = nullptr);

    // The messages after a report and a block, in the language of the
    // moment.
    static QString reportedText();
    static QString blockedText(const QString &name);

Q_SIGNALS:
    // A short message for the student (a snack bar).
    void messageRequested(const QString &text);

private:
    // Blocks or unblocks; `done` is the message shown after it worked.
    QCoro::Task<bool> setBlocked(
        QString studentId, bool blocked, std::optional<QString> done, const QObject *caller);
    StudyApiSource m_api;
    DataProviders *m_data;
    ErrorText m_errorText;
};

} // namespace qv
