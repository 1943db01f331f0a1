#include "features/news/my_news_controller.h"

#include "data/data_providers.h"
#include "features/news/news_feed_rules.h"

#include <QPointer>

namespace qv {

MyNewsController::MyNewsController(DataProviders &data, StudyApiSource api, QObject *parent)
    : QObject(parent), m_data(&data), m_api(std::move(api))
{ }

QueryOf<std::optional<NewsPage>> &MyNewsController::state()
{
    return m_data->myNews();
}

std::optional<NewsPost> MyNewsController::postById(const QString &postId) const
{
    const std::optional<std::optional<NewsPage>> &feed = m_data->myNews().value();
    if (!feed || !*feed)
        return std::nullopt;
    for (const NewsPost &post : (*feed)->items) {
        if (post.id == postId)
            return post;
    }
    return std::nullopt;
}

QCoro::Task<> MyNewsController::loadMore()
{
    const QPointer<MyNewsController> self = this;
    const std::optional<std::optional<NewsPage>> feed = state().value();
    if (m_busy || !feed || !*feed || !news::hasMore(**feed))
        co_return;
    setBusy(true);
    std::optional<NewsPage> next;
    try {
        QCoro::Task<std::optional<NewsPage>> pending = m_api()->myNews((*feed)->items.size());
        next = co_await std::move(pending);
    } catch (...) {
        if (self)
            setBusy(false);
        throw;
    }
    if (!self)
        co_return;
    // Joined with what is held now: a post changed meanwhile keeps its
    // change. A reload under way brings a fresh first page instead.
    const std::optional<std::optional<NewsPage>> &held = state().value();
    if (next && held && *held && !state().loading())
        state().setValue(news::appendPage(**held, *next));
    setBusy(false);
}

void MyNewsController::changed(const NewsPost &post)
{
    // A reload under way brings the server's copy of the post; putting a
    // value in now would drop it.
    const std::optional<std::optional<NewsPage>> &held = state().value();
    if (!held || !*held || state().loading())
        return;
    state().setValue(news::withChanged(**held, post));
}

void MyNewsController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

} // namespace qv
