/*
 * Shows one news post and carries out the actions on it. The post can come from three sources, and
 * `shown` settles which one counts; the getters for its parts read through it, so setting a source
 * and signalling `changed` is enough to update the page. `follow` starts a post: it drops the last
 * one's state, takes a query and builds a comment thread. Likes and comment counts go through
 * `apply`, which also hands them to the feed. Liking and sharing run under a `GuardedRun` and go
 * no further once its `end` returns false.
 */
#include "features/news/news_post_controller.h"

#include "api/model_reading.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/news/my_news_controller.h"
#include "features/news/news_comment_thread.h"
#include "features/news/news_post_rules.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "router.h"
#include "ui/guarded_run.h"
#include "ui/kit_format.h"
#include "ui/kit_helpers.h"

#include <QLoggingCategory>
#include <QTimer>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcNewsPost, "qv.news", QtInfoMsg)

// The read mark goes out without anyone waiting: a failure changes nothing
// the student sees, since the feed already shows the post read.
QCoro::Task<> newsPostSendReadMark(std::shared_ptr<StudyApi> api, QString postId)
{
    // Both parameters are taken by value, so the coroutine keeps the api and the id alive even
    // when the page closes during the request.
    try {
        co_await api->readNews(postId);
    } catch (const std::exception &error) {
        qCDebug(lcNewsPost) << "The read mark failed:" << error.what();
    }
}

} // namespace

NewsPostController::NewsPostController(QObject *parent) : QObject(parent)
{
    // The getters build their texts on each read and keep none, so signalling is enough for a new
    // language.
    followLanguage(this, [this] { Q_EMIT changed(); });
}

NewsPostController::~NewsPostController() = default;

void NewsPostController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // `follow` needs both the dependencies and an id, so `use` and `setPostId` may come in either
    // order: the second one starts the work.
    follow();
}

NewsPostController::Dependencies NewsPostController::dependenciesFrom(StudentApp &app)
{
    DataProviders *data = &app.services().data();
    MyNewsController *feed = &app.services().myNews();
    Router *router = app.router();
    AppScope *scope = &app.scope();
    // The api and the resolved addresses are looked up through the scope at each call, while the
    // link opener is taken once, here. The captured pointers must stay valid as long as these
    // functions can be called.
    return {
        .api = [scope] { return scope->studyApi(); },
        .post = [data](const QString &postId) { return data->newsPost(postId); },
        .feedCopy = [feed](const QString &postId) { return feed->postById(postId); },
        .handBack = [feed](const NewsPost &post) { feed->changed(post); },
        .push = [router](const QString &route) { router->push(route); },
        .openLink = scope->linkOpener(),
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
        .resolve = [scope](const QString &path) { return scope->config().resolve(path); },
    };
}

void NewsPostController::setPostId(const QString &postId)
{
    if (postId == m_postId)
        return;
    m_postId = postId;
    follow();
}

void NewsPostController::follow()
{
    if (!m_deps.post || m_postId.isEmpty())
        return;
    // The query is shared and may live on elsewhere. Still connected, it would go on calling
    // `read` for a post this page has left.
    if (m_query)
        disconnect(m_query.get(), nullptr, this, nullptr);
    // Deleted later, not at once, so the old thread lasts until control is back in the event loop
    // and views have been told of the new one.
    if (m_thread)
        m_thread->deleteLater();
    // Both belong to the last post. A kept local change would make `shown` return the old post
    // under the new id, and a kept mark would leave the new one unread.
    m_local.reset();
    m_readMarked = false;
    m_query = m_deps.post(m_postId);
    connect(m_query.get(), &Query::changed, this, &NewsPostController::read);
    m_thread = new NewsCommentThread(newsCommentBackend(m_deps.api, m_postId), this);
    connect(m_thread, &NewsCommentThread::ownCountChanged, this, [this](int delta) {
        // Counts from the post as shown, so a like made before is kept: 4 comments and a delta of
        // 1 give 5, 0 and -1 stay at 0. `read` is set because the fetched post may still say
        // unread, and the feed would take that back.
        if (const std::optional<NewsPost> post = shown())
            apply(post->copyWith({.comments = std::max<qint64>(0, post->comments + delta), .read = true}));
    });
    Q_EMIT postIdChanged();
    m_thread->load();
    // A query that already holds the post may not signal again, so its value is taken here.
    read();
}

void NewsPostController::read()
{
    // Only a fetched post counts as read; showing the feed's copy sends no mark.
    if (m_query && m_query->value())
        markRead(*m_query->value());
    Q_EMIT changed();
}

void NewsPostController::markRead(const NewsPost &fetched)
{
    if (m_readMarked)
        return;
    // Set before the check for an already read post, so the first fetched value settles it. Later
    // changes of the query send nothing until `follow` starts another post.
    m_readMarked = true;
    if (fetched.read)
        return;
    // After the frame that shows the fetched post, and only while the page
    // is still there.
    QTimer::singleShot(0, this, [this, fetched] {
        if (m_deps.api)
            newsPostSendReadMark(m_deps.api(), fetched.id);
        // `m_local` is left alone here, so the page goes on following the query.
        if (m_deps.handBack)
            m_deps.handBack(fetched.copyWith({.read = true}));
    });
}

void NewsPostController::apply(const NewsPost &post)
{
    // Stored before the signal, because views answer `changed` by reading getters that go through
    // `shown`.
    m_local = post;
    Q_EMIT changed();
    if (m_deps.handBack)
        m_deps.handBack(post);
}

std::optional<NewsPost> NewsPostController::shown() const
{
    // The local change comes first, so a query value from before a like does not undo it on
    // screen. `follow` and `refreshNow` clear it.
    if (m_local)
        return m_local;
    if (m_query && m_query->value())
        return *m_query->value();
    // Lets the page show something while the fetch is under way, or after it failed.
    if (m_deps.feedCopy && !m_postId.isEmpty())
        return m_deps.feedCopy(m_postId);
    return std::nullopt;
}

bool NewsPostController::loading() const
{
    // Having no query yet counts as loading, which covers the time before both the id and the
    // dependencies are set.
    return !hasPost() && (!m_query || m_query->loading());
}

ErrorInfo NewsPostController::error() const
{
    // A failed fetch stays hidden as long as a local change or the feed's copy can be shown.
    if (hasPost() || !m_query || m_query->loading() || !m_query->failed())
        return {};
    return ErrorInfo::from(m_query->error());
}

QString NewsPostController::title() const
{
    const std::optional<NewsPost> post = shown();
    return post ? post->title : QString();
}

QString NewsPostController::body() const
{
    const std::optional<NewsPost> post = shown();
    return post ? post->body.value_or(QString()) : QString();
}

bool NewsPostController::pinned() const
{
    const std::optional<NewsPost> post = shown();
    return post && post->pinned;
}

QString NewsPostController::dateLine() const
{
    const std::optional<NewsPost> post = shown();
    if (!post || !isGivenMoment(post->publishedAt))
        return {};
    return formatDateTime(post->publishedAt, currentLanguage());
}

QVariantList NewsPostController::photos() const
{
    QVariantList photos;
    if (const std::optional<NewsPost> post = shown()) {
        for (const NewsAttachment &photo : post->photos()) {
            const QString path = photo.imageUrl.value_or(QString());
            const QUrl address = m_deps.resolve ? m_deps.resolve(path) : QUrl(path);
            photos.append(QVariantMap{{QStringLiteral("url"), address.toString()},
                {QStringLiteral("caption"), photo.title.value_or(QString())}});
        }
    }
    return photos;
}

int NewsPostController::photoColumns() const
{
    const std::optional<NewsPost> post = shown();
    return post ? newsPost::photoColumns(post->photos().size()) : 3;
}

QList<NewsAttachmentRow> NewsPostController::attachments() const
{
    QList<NewsAttachmentRow> rows;
    const std::optional<NewsPost> post = shown();
    if (!post)
        return rows;
    const Language language = currentLanguage();
    for (const NewsAttachment &attachment : post->attachments) {
        // Photos are left to `photos`; the others keep the post's order.
        if (attachment.kind == MediaKind::Photo)
            continue;
        rows.append({.id = attachment.id,
            .title = newsPost::attachmentTitle(attachment, language),
            .subtitle = newsPost::attachmentSubtitle(attachment, language),
            .picture
            = newsPost::picturedTile(attachment) ? attachment.picture().value_or(QString()) : QString(),
            .icon = newsPost::kindIcon(attachment.kind),
            .color = QColor::fromRgba(newsPost::kindColour(attachment)),
            .available = attachment.available,
            .outside = newsPost::opensOutside(attachment.kind)});
    }
    return rows;
}

bool NewsPostController::liked() const
{
    const std::optional<NewsPost> post = shown();
    return post && post->liked;
}

int NewsPostController::likes() const
{
    const std::optional<NewsPost> post = shown();
    return post ? int(post->likes) : 0;
}

int NewsPostController::comments() const
{
    const std::optional<NewsPost> post = shown();
    return post ? int(post->comments) : 0;
}

bool NewsPostController::commentsOn() const
{
    const std::optional<NewsPost> post = shown();
    // Only a post that says so turns comments off. Without a post this is true, where `pinned` and
    // `liked` give false.
    return !post || post->commentsOn;
}

QCoro::Task<> NewsPostController::likeNow()
{
    const std::optional<NewsPost> before = shown();
    // `m_liking` is held for the whole request, so a second tap meanwhile is dropped instead of
    // crossing the first answer.
    if (m_liking || !before || !m_deps.api)
        co_return;
    GuardedRun run(this, &NewsPostController::m_liking);
    const NewsPost atOnce = newsPost::likedAtOnce(*before);
    // A post with 4 likes shows 5 at once. If the server then answers 7, 7 stands; if the request
    // fails, 4 comes back.
    apply(atOnce);
    LikeAnswer answer;
    const std::shared_ptr<StudyApi> api = m_deps.api();
    const std::exception_ptr failure = co_await run.attempt(
        [&]() -> QCoro::Task<> { answer = co_await api->likeNews(atOnce.id, atOnce.liked); });
    if (!run.end())
        co_return;
    if (failure) {
        // The post from before the tap returns, but marked read: a failed like does not make it
        // unread again.
        apply(before->copyWith({.read = true}));
        say(ErrorInfo::from(failure).text(currentLanguage()));
        co_return;
    }
    // Starts from the post as shown now, not from `atOnce`, so a comment counted during the
    // request is not lost.
    const NewsPost base = shown().value_or(atOnce);
    apply(base.copyWith({.liked = answer.liked, .likes = answer.likes, .read = true}));
}

QCoro::Task<> NewsPostController::shareNow()
{
    const std::optional<NewsPost> post = shown();
    if (m_sharing || !post || !m_deps.api)
        co_return;
    // Given `changed` as well, since `sharing` is a property views bind to; the liking flag is not
    // one.
    GuardedRun run(this, &NewsPostController::m_sharing, &NewsPostController::changed);
    ShareAnswer answer;
    const std::shared_ptr<StudyApi> api = m_deps.api();
    const std::exception_ptr failure
        = co_await run.attempt([&]() -> QCoro::Task<> { answer = co_await api->shareNews(post->id); });
    if (!run.end())
        co_return;
    if (failure) {
        say(ErrorInfo::from(failure).text(currentLanguage()));
        co_return;
    }
    Q_EMIT shareReady(newsPost::shareMessage(answer), post->title);
}

std::optional<NewsAttachment> NewsPostController::attachment(const QString &attachmentId) const
{
    if (const std::optional<NewsPost> post = shown()) {
        for (const NewsAttachment &attachment : post->attachments) {
            if (attachment.id == attachmentId)
                return attachment;
        }
    }
    return std::nullopt;
}

QCoro::Task<> NewsPostController::openAttachmentNow(QString attachmentId)
{
    const std::optional<NewsAttachment> found = attachment(attachmentId);
    if (!found)
        co_return;
    // The rules choose the step and this method only carries it out, so a new way of opening needs
    // a case in both.
    const newsPost::Opening opening = newsPost::openingOf(m_postId, *found);
    using Action = newsPost::Opening::Action;
    switch (opening.action) {
    case Action::Say:
        say(newsPost::openingText(opening.message, currentLanguage()));
        break;
    case Action::Push:
        if (m_deps.push)
            m_deps.push(opening.route);
        break;
    case Action::OpenOutside: {
        if (!m_deps.openLink)
            co_return;
        GuardedRun run(this);
        const std::exception_ptr failure = co_await run.attempt([&]() -> QCoro::Task<> {
            QCoro::Task<bool> opening_ = m_deps.openLink(opening.address);
            co_await std::move(opening_);
        });
        // `end` is asked before `failure`, so the run is closed on success too.
        if (run.end() && failure)
            say(ErrorInfo::from(failure).text(currentLanguage()));
        break;
    }
    case Action::Nothing:
        break;
    }
}

void NewsPostController::retry()
{
    // Unlike `refreshNow`, this leaves the comments and the local change as they are.
    if (m_query)
        m_query->refresh();
}

QCoro::Task<> NewsPostController::refreshNow()
{
    if (m_refreshing || !m_query || !m_thread)
        co_return;
    GuardedRun run(this, &NewsPostController::m_refreshing, &NewsPostController::changed);
    // Otherwise the reloaded post would stay hidden, since `shown` prefers the local change.
    m_local.reset();
    // A new post id during the wait replaces `m_query`; this copy keeps the awaited query alive.
    const std::shared_ptr<QueryOf<NewsPost>> query = m_query;
    query->refresh();
    // Started before the post is awaited, so both requests run side by side. Awaiting it last
    // keeps `refreshing` on until both are done.
    QCoro::Task<> comments = m_thread->loadNow(false);
    try {
        co_await query->get();
    } catch (const std::exception &) {
        // The page shows the failure through the query.
    }
    co_await std::move(comments);
}

void NewsPostController::say(const QString &text)
{
    // An empty text is a valid way to say nothing: `openingText` returns one for a message it has
    // no words for.
    if (m_deps.showMessage && !text.isEmpty())
        m_deps.showMessage(text);
}

} // namespace qv
