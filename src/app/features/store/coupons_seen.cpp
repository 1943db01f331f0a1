/*
 * Holds the seen time of one coaching in memory and counts the coupon list against it. A change of
 * coaching and a finished mark both go through the same reload, which starts an asynchronous read,
 * and only the latest read may store its result.
 */
#include "features/store/coupons_seen.h"

#include "data/data_providers.h"
#include "features/store/coupon_rules.h"
#include "session/key_value_store.h"
#include "session/store_keys.h"

#include <QPointer>

namespace qv {

CouponsSeen::CouponsSeen(KeyValueStore &store, DataProviders &data, QObject *parent)
    : QObject(parent), m_store(store), m_data(data)
{ }

void CouponsSeen::setCoaching(const std::optional<QString> &coachingCode)
{
    m_coaching = coachingCode;
    reload();
}

int CouponsSeen::newCount()
{
    QueryOf<QList<MyCoupon>> &coupons = m_data.myCoupons();
    // Connected on the first call only; a second connection would emit the signal twice for one
    // change.
    if (!m_watching) {
        m_watching = true;
        connect(&coupons, &Query::changed, this, &CouponsSeen::changed);
    }
    if (m_loading)
        return 0;
    return coupons::newCouponCount(coupons.value().value_or(QList<MyCoupon>()), m_seenAt);
}

void CouponsSeen::reload()
{
    // Raised before the read starts, so that an older read still waiting finds another number and
    // drops its result.
    const quint64 generation = ++m_generation;
    m_loading = true;
    Q_EMIT changed();
    auto reading = read(generation, m_coaching);
}

QCoro::Task<> CouponsSeen::read(quint64 generation, std::optional<QString> coachingCode)
{
    // The object may be destroyed during the wait, so this pointer is tested before any member is
    // touched.
    const QPointer<CouponsSeen> self = this;
    std::optional<QDateTime> seenAt;
    if (coachingCode) {
        try {
            QCoro::Task<std::optional<QString>> reading = m_store.read(StoreKeys::couponsSeen(*coachingCode));
            const std::optional<QString> stored = co_await std::move(reading);
            seenAt = coupons::parseSeenTime(stored);
        } catch (const std::exception &) {
            // Read as nothing seen yet: every new coupon counts.
        }
    }
    // A later read (another coaching, a newer mark) has taken over.
    if (!self || generation != m_generation)
        co_return;
    m_seenAt = seenAt;
    m_loading = false;
    Q_EMIT changed();
}

QCoro::Task<> CouponsSeen::markSeen(QList<MyCoupon> coupons)
{
    const QPointer<CouponsSeen> self = this;
    const std::optional<QString> coaching = m_coaching;
    const std::optional<QDateTime> latest = coupons::latestCreatedAt(coupons);
    if (!coaching || !latest)
        co_return;
    try {
        QCoro::Task<> writing
            = m_store.write(StoreKeys::couponsSeen(*coaching), coupons::seenTimeText(*latest));
        co_await std::move(writing);
    } catch (const std::exception &) {
        co_return;
    }
    // Read back instead of set directly: the coaching may have changed during the write, and the
    // reload asks for the current one.
    if (self)
        reload();
}

} // namespace qv
