#pragma once

#include "api/study_api.h"
#include "data/query.h"

#include <QObject>

#include <optional>

namespace qv {

class DataProviders;

// myNewsProvider: the coaching's news feed, held for the run (asked again
// when another coaching becomes active). Further pages of 20 are appended
// one at a time; a post changed elsewhere (read, liked, commented) is put in
// place through `changed`, so every view of the feed follows at once.
class MyNewsController : public QObject
{
    Q_OBJECT

public:
    // `data` must outlive the controller.
    MyNewsController(DataProviders &data, StudyApiSource api, QObject *parent = nullptr);

    // The feed: none when the backend has no news.
    QueryOf<std::optional<NewsPage>> &state();
    // The feed's copy of a post; none when it holds no such post.
    std::optional<NewsPost> postById(const QString &postId) const;

    // True while a further page is asked for.
    bool busy() const { return m_busy; }

    // Asks for the page after the held posts and appends the posts not held
    // yet. Does nothing without a feed, with every post held, or while a page
    // is asked for. A failure reaches the caller and keeps the feed.
    QCoro::Task<> loadMore();
    // `post` takes the place of the held post with its id.
    void changed(const NewsPost &post);

Q_SIGNALS:
    void busyChanged();

private:
    void setBusy(bool busy);

    DataProviders *m_data;
    StudyApiSource m_api;
    bool m_busy = false;
};

} // namespace qv
