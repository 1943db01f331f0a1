#pragma once

#include "api/coupon_models.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace qv {

class DataProviders;
class KeyValueStore;

// couponsSeenProvider and newCouponsBadgeProvider: the creation time of the
// newest coupon the student has seen in the active coaching, kept in the
// store under `StoreKeys::couponsSeen` (one per coaching, across restarts),
// and the number of coupons created after it. The count follows the coupon
// list and the seen time at once; while the seen time is read it is 0.
class CouponsSeen : public QObject
{
    Q_OBJECT

public:
    // `store` and `data` must outlive this object. The coupon list is asked
    // for when the count is first read.
    CouponsSeen(KeyValueStore &store, DataProviders &data, QObject *parent = nullptr);

    // The active coaching (none: nobody signed in); its seen time is read.
    void setCoaching(const std::optional<QString> &coachingCode);

    bool loading() const { return m_loading; }
    std::optional<QDateTime> seenAt() const { return m_seenAt; }
    // newCouponsBadgeProvider: new coupons of the list held now (none held
    // counts as an empty list).
    int newCount();

    // The coupons screen showed `coupons`: their newest creation time becomes
    // the coaching's seen time once written, and is then read again. Without
    // a coaching or a creation time nothing is written; a failed write
    // leaves the seen time as it was, silently.
    QCoro::Task<> markSeen(QList<MyCoupon> coupons);

Q_SIGNALS:
    // The seen time or the count may have changed.
    void changed();

private:
    QCoro::Task<> read(quint64 generation, std::optional<QString> coachingCode);
    void reload();

    KeyValueStore &m_store;
    DataProviders &m_data;
    bool m_watching = false;
    std::optional<QString> m_coaching;
    std::optional<QDateTime> m_seenAt;
    bool m_loading = false;
    quint64 m_generation = 0;
};

} // namespace qv
