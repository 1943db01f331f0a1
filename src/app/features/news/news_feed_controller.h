#pragma once

#include "features/news/news_rows.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include <functional>

namespace qv {

class MyNewsController;
class PullToRefresh;
class Router;
class StudentApp;

// What the news views show of the feed: the feed screen all of it with its
// further pages, the Today section and the desktop pane's card its first
// posts (`limit`). A reload that fails shows its error in the feed screen;
// the sections keep the last posts and show no error.
//
// Made by the news views, it takes its dependencies from the app when
// completed; tests call `use`.
class NewsFeedController : public QObject, public UsesApp<NewsFeedController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // How many posts `posts` holds at most; 0 for all.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY changed)
    // Said only when a card changes: a view builds its cards again on it.
    Q_PROPERTY(QList<qv::NewsCardRow> posts READ posts NOTIFY postsChanged)
    // A feed is at hand (also while it is asked again), or it failed
    // without one.
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    // No posts (also a backend without news).
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    // The server has posts not held yet: "Load more" shows.
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(int unread READ unread NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        MyNewsController *news = nullptr;
        Router *router = nullptr;
        Clock clock = &QDateTime::currentDateTime;
    };

    explicit NewsFeedController(QObject *parent = nullptr);
    ~NewsFeedController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    int limit() const { return m_limit; }
    void setLimit(int limit);
    QList<NewsCardRow> posts() const { return m_posts; }
    bool hasValue() const;
    ErrorInfo error() const;
    bool empty() const { return m_posts.isEmpty(); }
    bool hasMore() const { return m_hasMore; }
    int unread() const { return m_unread; }
    bool refreshing() const;

    // The error view's retry: the feed is asked again.
    Q_INVOKABLE void retry();
    // A pull: the feed is asked again and the pull lasts until it answered.
    Q_INVOKABLE void refresh();
    // "Load more", or a scroll near the end: the next page, when there is
    // one and none is asked for. A failure shows nothing; the next trigger
    // asks again.
    Q_INVOKABLE void loadMore();
    // A card's tap: the post's page.
    Q_INVOKABLE void open(const QString &postId);
    // "See all": the whole feed.
    Q_INVOKABLE void openAll();

Q_SIGNALS:
    void changed();
    void postsChanged();
    void refreshingChanged();

private:
    void rebuild();

    Dependencies m_deps;
    int m_limit = 0;
    QList<NewsCardRow> m_posts;
    bool m_hasMore = false;
    int m_unread = 0;
    PullToRefresh *m_pull;
};

} // namespace qv
