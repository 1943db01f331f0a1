/*
 * Lets QML report comments and block authors by passing plain strings to CommentSafety and getting
 * a bool back through a callback. The service pointer is set in componentComplete, so a call
 * before that is refused with false at once. An accepted call does not wait for the backend:
 * answer invokes the callback when the task ends, provided this object still lives.
 */
#include "features/safety/comment_safety_client.h"

#include "app.h"
#include "app_services.h"
#include "features/safety/comment_safety.h"

#include <QPointer>

namespace qv {

namespace {

std::optional<CommentKind> kindOf(const QString &name)
{
    if (name == QLatin1String("lesson"))
        return CommentKind::Lesson;
    if (name == QLatin1String("news"))
        return CommentKind::News;
    if (name == QLatin1String("short"))
        return CommentKind::Short;
    // The match is exact and case-sensitive: "Lesson" gives none, and report then refuses the
    // call.
    return std::nullopt;
}

// Hands the outcome to QML's callback once the task ends, while `owner`
// lives.
QCoro::Task<> answer(QPointer<QObject> owner, QCoro::Task<bool> pending, QJSValue done)
{
    const bool result = co_await std::move(pending);
    if (owner && done.isCallable())
        done.call({QJSValue(result)});
}

} // namespace

int CommentSafetyClient::maxReasonLength()
{
    return reportReason::maxLength;
}

bool CommentSafetyClient::canSend(const QString &reason)
{
    return reportReason::canSend(reason);
}

QString CommentSafetyClient::clampReason(const QString &reason)
{
    return reason.left(reportReason::maxLength);
}

void CommentSafetyClient::componentComplete()
{
    m_safety = &StudentApp::of(this).services().commentSafety();
}

void CommentSafetyClient::report(const QString &kind, const QString &commentId, const QString &reason,
    const QString &replyId, const QJSValue &done)
{
    const std::optional<CommentKind> commentKind = kindOf(kind);
    if (!m_safety || !commentKind) {
        qWarning() << "CommentSafetyClient.report: no app or an unknown kind" << kind;
        if (done.isCallable())
            done.call({QJSValue(false)});
        return;
    }
    // The reason is cut to 200 characters here and trimmed later by reportComment, so leading
    // blanks count towards the limit. An empty replyId means the comment itself is reported.
    answer(this,
        m_safety->reportComment(*commentKind, commentId, clampReason(reason),
            replyId.isEmpty() ? std::nullopt : std::optional(replyId), this),
        done);
}

void CommentSafetyClient::block(const QString &studentId, const QString &name, const QJSValue &done)
{
    if (!m_safety) {
        if (done.isCallable())
            done.call({QJSValue(false)});
        return;
    }
    answer(this, m_safety->blockCommentAuthor(studentId, name, this), done);
}

} // namespace qv
