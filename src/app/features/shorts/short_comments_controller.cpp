/*
 * Joins one short's comment thread to the feed that shows the short. Setting the feed or the id
 * reads a copy of the short; use then builds the thread for the id held at that moment and loads
 * it, so the id has to be set before. Changes to the student's own comment count come back from
 * the thread, are applied to the copy and handed to the feed.
 */
#include "features/shorts/short_comments_controller.h"

#include "app.h"
#include "features/news/news_comment_backend.h"
#include "features/news/news_comment_thread.h"
#include "features/shorts/short_feed_link.h"
#include "providers.h"

#include <QLoggingCategory>

#include <algorithm>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcShortComments, "qv.shorts.comments")

} // namespace

ShortCommentsController::ShortCommentsController(QObject *parent) : QObject(parent) { }

ShortCommentsController::~ShortCommentsController() = default;

ShortCommentsController::Dependencies ShortCommentsController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    return {.api = [scope] { return scope->studyApi(); }};
}

void ShortCommentsController::componentComplete()
{
    try {
        UsesApp::componentComplete();
    } catch (const std::logic_error &error) {
        qCWarning(lcShortComments) << "A short's comments have no app:" << error.what();
    }
}

void ShortCommentsController::use(Dependencies dependencies)
{
    readShort();
    m_thread
        = std::make_unique<NewsCommentThread>(shortCommentBackend(std::move(dependencies.api), m_shortId));
    connect(
        m_thread.get(), &NewsCommentThread::ownCountChanged, this, &ShortCommentsController::countChanged);
    Q_EMIT threadChanged();
    m_thread->load();
}

void ShortCommentsController::setFeed(ShortFeedLink *feed)
{
    if (m_feed == feed)
        return;
    m_feed = feed;
    Q_EMIT inputsChanged();
    readShort();
}

void ShortCommentsController::setShortId(const QString &shortId)
{
    if (m_shortId == shortId)
        return;
    m_shortId = shortId;
    Q_EMIT inputsChanged();
    readShort();
}

void ShortCommentsController::readShort()
{
    if (!m_feed || m_shortId.isEmpty())
        return;
    // None when the feed no longer holds the short: commentsOn then reads true and countChanged
    // does nothing.
    m_short = m_feed->shortById(m_shortId);
    Q_EMIT changed();
}

void ShortCommentsController::countChanged(int delta)
{
    if (!m_short)
        return;
    // Held at zero: a count of 0 with a delta of -1 stays 0.
    m_short = m_short->copyWith({.comments = std::max<qint64>(0, m_short->comments + delta)});
    Q_EMIT changed();
    if (m_feed)
        m_feed->changed(*m_short);
}

} // namespace qv
