#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <functional>

namespace qv {

class Query;

// A screen's pull to refresh: `refreshing` from the pull until every query
// it waits for has answered or failed (failures show through the queries
// themselves). A pull while one is under way is ignored. A controller owns
// one, shows `refreshing` as its own property and says `refreshingChanged`
// when this does.
class PullToRefresh : public QObject
{
    Q_OBJECT

public:
    // For `owner`, whose `refreshingChanged` follows this one's.
    template<typename Owner>
    PullToRefresh(Owner *owner, void (Owner::*ownerSignal)()) : QObject(owner)
    {
        connect(this, &PullToRefresh::refreshingChanged, owner, ownerSignal);
    }
    using QObject::QObject;

    bool refreshing() const { return m_refreshing; }

    // Asks each of `queries` again and refreshes until all have ended; false
    // (and nothing asked) while a refresh is under way.
    bool start(const QList<Query *> &queries);
    // `ask` asks again whatever the pull renews, which may be more than the
    // `awaited` queries that the refresh lasts for.
    bool start(const std::function<void()> &ask, const QList<Query *> &awaited);

Q_SIGNALS:
    void refreshingChanged();

private:
    QCoro::Task<> waitFor(QList<QPointer<Query>> queries);

    bool m_refreshing = false;
};

} // namespace qv
