/*
 * Keeps one thread's comments and total and changes them around the backend's calls. Loading,
 * writing and deleting each await the backend inside a GuardedRun and ask it whether to go on
 * before touching members, as the thread may be gone by then. A failed load stays in the error
 * property, while a failed writing or deleting is signalled once.
 */
#include "features/news/news_comment_thread.h"

#include "api/model_reading.h"
#include "features/news/news_comment_rules.h"
#include "ui/guarded_run.h"

namespace qv {

NewsCommentRow NewsCommentRow::of(const NewsComment &comment)
{
    const newsComments::Actions actions = newsComments::actionsFor(comment);
    return {.id = comment.id,
        .name = comment.name,
        .byCoaching = newsComments::byCoaching(comment),
        .byStaff = comment.byStaff,
        .studentId = comment.studentId.value_or(QString()),
        .body = comment.body,
        .at = comment.at,
        .dated = isGivenMoment(comment.at),
        .canDelete = actions.remove,
        .canReport = actions.report,
        .canBlock = actions.block};
}

NewsCommentThread::NewsCommentThread(std::unique_ptr<CommentBackend> backend, QObject *parent)
    : QObject(parent), m_backend(std::move(backend))
{ }

NewsCommentThread::~NewsCommentThread() = default;

QList<NewsCommentRow> NewsCommentThread::rows() const
{
    QList<NewsCommentRow> rows;
    rows.reserve(m_comments.size());
    for (const NewsComment &comment : m_comments)
        rows.append(NewsCommentRow::of(comment));
    return rows;
}

QString NewsCommentThread::kind() const
{
    return m_backend->kind() == CommentKind::Short ? QStringLiteral("short") : QStringLiteral("news");
}

QCoro::Task<> NewsCommentThread::loadNow(bool more)
{
    // A counter rather than a flag: with two loads overlapping, loading stays true until both have
    // ended.
    GuardedRun<NewsCommentThread, int> run(this, &NewsCommentThread::m_loading);
    m_error = {};
    Q_EMIT changed();
    // With 30 comments held, the next page is asked for from 30 on.
    const qint64 skip = more ? m_comments.size() : 0;
    NewsCommentPage page;
    const std::exception_ptr failure
        = co_await run.attempt([&]() -> QCoro::Task<> { page = co_await m_backend->page(skip); });
    if (!run.alive())
        co_return;
    if (failure) {
        m_error = ErrorInfo::from(failure);
    } else {
        // Joined with the list as it is now, not as it was at the start, so a comment written
        // during a "Load more" is kept and not doubled. A failure leaves list and total as they
        // were.
        m_comments = newsComments::withPage(m_comments, page.items, more);
        m_total = page.total;
    }
    // Ended before the signal, so that its listeners read the lowered load count, on which
    // moreShown depends too.
    run.end();
    Q_EMIT changed();
}

QCoro::Task<> NewsCommentThread::sendNow(QString text)
{
    const QString body = text.trimmed();
    if (body.isEmpty() || m_sending)
        co_return;
    // The run is given the changed signal along with the flag, which is why this method never
    // emits it itself.
    GuardedRun run(this, &NewsCommentThread::m_sending, &NewsCommentThread::changed);
    NewsComment written;
    const std::exception_ptr failure
        = co_await run.attempt([&]() -> QCoro::Task<> { written = co_await m_backend->send(body); });
    if (!run.alive())
        co_return;
    if (failure) {
        run.end();
        Q_EMIT failed(ErrorInfo::from(failure));
        co_return;
    }
    // List and total are altered before the run ends, so they are in place when the end of sending
    // is announced.
    m_comments.prepend(written);
    ++m_total;
    run.end();
    Q_EMIT sent();
    Q_EMIT ownCountChanged(1);
}

QCoro::Task<> NewsCommentThread::removeNow(QString commentId)
{
    // No flag is passed, so one deletion does not hold back another.
    GuardedRun run(this);
    const std::exception_ptr failure
        = co_await run.attempt([&]() -> QCoro::Task<> { co_await m_backend->remove(commentId); });
    if (!run.end())
        co_return;
    if (failure) {
        Q_EMIT failed(ErrorInfo::from(failure));
        co_return;
    }
    m_comments.removeIf([&commentId](const NewsComment &comment) { return comment.id == commentId; });
    m_total = newsComments::lowered(m_total);
    Q_EMIT changed();
    Q_EMIT ownCountChanged(-1);
}

void NewsCommentThread::dropReported(const QString &commentId)
{
    m_comments.removeIf([&commentId](const NewsComment &comment) { return comment.id == commentId; });
    m_total = newsComments::lowered(m_total);
    Q_EMIT changed();
}

void NewsCommentThread::dropBlocked(const QString &studentId)
{
    const qint64 removed = newsComments::dropBlocked(m_comments, studentId);
    // Lowered by the number taken out of the list: a total of 40 with three removed becomes 37.
    m_total = newsComments::lowered(m_total, removed);
    Q_EMIT changed();
}

} // namespace qv
