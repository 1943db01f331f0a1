/*
 * Sends reports, blocks and unblocks to the backend as coroutines that yield true on success and
 * catch what the request throws. Blocking and unblocking share setBlocked, which invalidates the
 * blocked-students list after a success; a report leaves that list alone. An outcome becomes a
 * message only while this object and the asking screen both exist, so each task takes its guards
 * before the first wait and checks them after it.
 */
#include "features/safety/comment_safety.h"

#include "data/data_providers.h"

#include <QPointer>

namespace qv {

QString commentKindValue(CommentKind kind)
{
    switch (kind) {
    case CommentKind::Lesson:
        return QStringLiteral("LESSON");
    case CommentKind::News:
        return QStringLiteral("NEWS");
    case CommentKind::Short:
        return QStringLiteral("SHORT");
    }
    // Reached only by a value outside the enumerators; without a default label the compiler can
    // still warn about a new kind left out above.
    return QStringLiteral("LESSON");
}

bool reportReason::canSend(const QString &text)
{
    return !text.trimmed().isEmpty();
}

QString reportReason::toSend(const QString &text)
{
    return text.trimmed();
}

namespace {

// Whoever asked is still there to hear the outcome.
class Caller
{
public:
    // A null QPointer alone cannot tell a caller never given from one since destroyed; m_given
    // keeps the two apart, so a request without a caller still gets its message.
    explicit Caller(const QObject *caller) : m_given(caller != nullptr), m_caller(caller) { }
    bool present() const { return !m_given || m_caller; }

private:
    bool m_given;
    QPointer<const QObject> m_caller;
};

} // namespace

CommentSafety::CommentSafety(StudyApiSource api, DataProviders &data, ErrorText errorText, QObject *parent)
    : QObject(parent), m_api(std::move(api)), m_data(&data), m_errorText(std::move(errorText))
{ }

QCoro::Task<bool> CommentSafety::reportComment(CommentKind kind, QString commentId, QString reason,
    std::optional<QString> replyId, const QObject *caller)
{
    if (!reportReason::canSend(reason))
        co_return false;
    const QPointer<CommentSafety> self = this;
    const Caller asked(caller);
    // The language of the moment the action started.
    const QString done = reportedText();
    std::exception_ptr failure;
    try {
        const std::shared_ptr<StudyApi> api = m_api();
        QCoro::Task<> pending
            = api->reportComment(commentKindValue(kind), commentId, reportReason::toSend(reason), replyId);
        co_await std::move(pending);
    } catch (...) {
        failure = std::current_exception();
    }
    if (self && asked.present())
        Q_EMIT messageRequested(failure ? m_errorText(failure) : done);
    co_return !failure;
}

QCoro::Task<bool> CommentSafety::blockCommentAuthor(QString studentId, QString name, const QObject *caller)
{
    // The text is built before the request starts, so it keeps the language of the moment the
    // action started.
    QCoro::Task<bool> pending = setBlocked(std::move(studentId), true, blockedText(name), caller);
    co_return co_await std::move(pending);
}

QCoro::Task<bool> CommentSafety::unblock(QString studentId, const QObject *caller)
{
    QCoro::Task<bool> pending = setBlocked(std::move(studentId), false, std::nullopt, caller);
    co_return co_await std::move(pending);
}

QCoro::Task<bool> CommentSafety::setBlocked(
    QString studentId, bool blocked, std::optional<QString> done, const QObject *caller)
{
    const QPointer<CommentSafety> self = this;
    const Caller asked(caller);
    std::exception_ptr failure;
    try {
        const std::shared_ptr<StudyApi> api = m_api();
        QCoro::Task<> pending = api->blockChatStudent(studentId, blocked);
        co_await std::move(pending);
    } catch (...) {
        failure = std::current_exception();
    }
    // Past this point members are used, so a destroyed object leaves here with only the result,
    // read from the coroutine's own frame.
    if (!self)
        co_return !failure;
    if (failure) {
        if (asked.present())
            Q_EMIT messageRequested(m_errorText(failure));
        co_return false;
    }
    // Done even when the asking screen is gone, since the list changed all the same.
    m_data->invalidateBlockedStudents();
    if (done && asked.present())
        Q_EMIT messageRequested(*done);
    co_return true;
}

QString CommentSafety::reportedText()
{
    return tr("Reported. You won't see this comment again, and your coaching will look into it.");
}

QString CommentSafety::blockedText(const QString &name)
{
    return tr("%1 is blocked").arg(name);
}

} // namespace qv
