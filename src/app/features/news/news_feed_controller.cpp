/*
 * Turns the news feed's query into card rows a view can bind to, and passes the view's actions on
 * to that query, the news controller or the router. A change of the query, the language or the
 * limit leads to `rebuild`, which derives the rows, the unread count and the further-page flag
 * afresh from the held page. `hasValue` and `error` are read straight from the query when asked.
 * Without a news controller the rows stay empty and the news actions do nothing.
 */
#include "features/news/news_feed_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/pull_to_refresh.h"
#include "features/news/my_news_controller.h"
#include "features/news/news_feed_rules.h"
#include "l10n/language_notifier.h"
#include "router.h"
#include "routing/route_table.h"
#include "ui/kit_format.h"

#include <QPointer>

#include <utility>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// `rebuild` does not pass Photo, since `attachmentKinds` leaves photos out.
QString newsKindIcon(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Video:
        return u"play_circle_outline_rounded"_s;
    case MediaKind::Document:
        return u"description_outlined"_s;
    case MediaKind::Youtube:
        return u"ondemand_video_rounded"_s;
    case MediaKind::Link:
        return u"link_rounded"_s;
    case MediaKind::Photo:
    case MediaKind::Other:
        break;
    }
    return u"attach_file_rounded"_s;
}

// The feed's callers do not wait for a further page: a failed one shows
// nothing, and the next scroll or tap asks again.
QCoro::Task<> newsLoadMoreQuietly(QPointer<MyNewsController> news)
{
    if (!news)
        co_return;
    try {
        QCoro::Task<> loading = news->loadMore();
        co_await std::move(loading);
    } catch (...) { }
}

} // namespace

NewsFeedController::NewsFeedController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &NewsFeedController::refreshingChanged))
{
    // The rows hold ages as finished text, so a new language needs new rows.
    followLanguage(this, &NewsFeedController::rebuild);
}

NewsFeedController::~NewsFeedController() = default;

void NewsFeedController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.news)
        connect(&m_deps.news->state(), &Query::changed, this, &NewsFeedController::rebuild);
    // The query may already hold a feed, and no signal would come for that one.
    rebuild();
}

NewsFeedController::Dependencies NewsFeedController::dependenciesFrom(StudentApp &app)
{
    return {.news = &app.services().myNews(), .router = app.router(), .clock = &QDateTime::currentDateTime};
}

void NewsFeedController::setLimit(int limit)
{
    if (m_limit == limit)
        return;
    m_limit = limit;
    rebuild();
}

void NewsFeedController::rebuild()
{
    // The old rows are moved out, so without a feed the list ends up empty, and the comparison
    // below still has something to compare with.
    const QList<NewsCardRow> before = std::exchange(m_posts, {});
    m_hasMore = false;
    m_unread = 0;
    // The outer optional is empty without a controller or a value, the inner one when the value
    // holds no page. Both give an empty list.
    const std::optional<std::optional<NewsPage>> feed
        = m_deps.news ? m_deps.news->state().value() : std::nullopt;
    if (feed && *feed) {
        const NewsPage &page = **feed;
        const Language language = currentLanguage();
        const QDateTime now = m_deps.clock();
        for (const NewsPost &post : page.items) {
            // With a limit of 3 and 10 posts held, the loop stops before the fourth. The unread
            // count and `m_hasMore` below still speak of the whole page.
            if (m_limit > 0 && m_posts.size() == m_limit)
                break;
            QStringList icons;
            for (const MediaKind kind : news::attachmentKinds(post))
                icons.append(newsKindIcon(kind));
            m_posts.append({
                .postId = post.id,
                .title = post.title,
                .body = post.body.value_or(QString()),
                .cover = post.cover().value_or(QString()),
                .unread = !post.read,
                .pinned = post.pinned,
                .when = timeAgo(post.publishedAt, now, language),
                .kindIcons = icons,
                .liked = post.liked,
                .likes = int(post.likes),
                .comments = int(post.comments),
            });
        }
        m_hasMore = news::hasMore(page);
        m_unread = int(page.unread);
    }
    if (m_posts != before)
        Q_EMIT postsChanged();
    // Sent even when no card changed, as the error, the value flag and the counts can move on
    // their own.
    Q_EMIT changed();
}

bool NewsFeedController::hasValue() const
{
    return m_deps.news && m_deps.news->state().hasValue();
}

ErrorInfo NewsFeedController::error() const
{
    // A failed reload shows its error in place of the feed it kept.
    if (!m_deps.news || !m_deps.news->state().failed())
        return {};
    return ErrorInfo::from(m_deps.news->state().error());
}

bool NewsFeedController::refreshing() const
{
    return m_pull->refreshing();
}

void NewsFeedController::retry()
{
    if (m_deps.news)
        m_deps.news->state().refresh();
}

void NewsFeedController::refresh()
{
    if (m_deps.news)
        m_pull->start({&m_deps.news->state()});
}

void NewsFeedController::loadMore()
{
    // Dropping the task does not stop it: a QCoro task starts at once and runs on without its
    // handle.
    auto loading = newsLoadMoreQuietly(m_deps.news);
}

void NewsFeedController::open(const QString &postId)
{
    if (m_deps.router)
        m_deps.router->push(pathFor(u"/news/:postId"_s, {{u"postId"_s, postId}}));
}

void NewsFeedController::openAll()
{
    if (m_deps.router)
        m_deps.router->push(u"/news"_s);
}

} // namespace qv
