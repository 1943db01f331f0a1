#include "data/pull_to_refresh.h"

#include "data/next_signal.h"
#include "data/query.h"

namespace qv {

bool PullToRefresh::start(const QList<Query *> &queries)
{
    return start(
        [&queries] {
            for (Query *query : queries)
                query->refresh();
        },
        queries);
}

bool PullToRefresh::start(const std::function<void()> &ask, const QList<Query *> &awaited)
{
    if (m_refreshing)
        return false;
    m_refreshing = true;
    Q_EMIT refreshingChanged();
    // Guarded before the asks: a query that answers at once must not end the
    // refresh before the others were asked.
    QList<QPointer<Query>> queries;
    for (Query *query : awaited)
        queries.append(query);
    ask();
    waitFor(std::move(queries));
    return true;
}

QCoro::Task<> PullToRefresh::waitFor(QList<QPointer<Query>> queries)
{
    const QPointer<PullToRefresh> self = this;
    for (const QPointer<Query> &query : queries) {
        while (query && query->loading())
            co_await nextSignal(query.data(), &Query::changed);
    }
    if (!self)
        co_return;
    m_refreshing = false;
    Q_EMIT refreshingChanged();
}

} // namespace qv
