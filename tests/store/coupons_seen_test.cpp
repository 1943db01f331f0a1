#include "../services/services_fixture.h"
#include "../support/fake_clock.h"
#include "../support/held_key_value_store.h"

#include "data/data_providers.h"
#include "features/store/coupons_seen.h"
#include "session/store_keys.h"

using namespace qv;
using qvtest::awaitTask;
using qvtest::eventually;
using namespace Qt::StringLiterals;

namespace {

QJsonObject seenTestCoupon(const QString &code, const QString &source, const QDateTime &createdAt)
{
    return {{u"id"_s, code}, {u"code"_s, code}, {u"type"_s, u"FLAT"_s}, {u"value"_s, 100},
        {u"courses"_s, QJsonArray()}, {u"usesLeft"_s, 1}, {u"newStudentsOnly"_s, false},
        {u"source"_s, source}, {u"state"_s, u"AVAILABLE"_s},
        {u"createdAt"_s, createdAt.toUTC().toString(Qt::ISODate)}};
}

} // namespace

class CouponsSeenTest : public ServicesTest
{
protected:
    static inline const QString kField = u"Quorvel_tutorMyCoupons"_s;

    // The badge once the list and the seen time are in.
    int settledCount()
    {
        (void)seen.newCount();
        awaitTask(data.myCoupons().get());
        EXPECT_TRUE(eventually([this] { return !seen.loading(); }));
        return seen.newCount();
    }

    const QDateTime start = qvtest::fakeDateStart();
    std::shared_ptr<StudyApi> active = api();
    DataProviders data{[this] { return active; }};
    qvtest::HeldKeyValueStore store;
    CouponsSeen seen{store, data};
};

TEST_F(CouponsSeenTest, OpeningTheCouponsStoresTheNewestTimeAndClearsTheBadgeUntilANewerCoupon)
{
    answer(kField,
        QJsonArray{seenTestCoupon(u"OFFER"_s, u"PUBLIC"_s, start.addDays(1)),
            seenTestCoupon(u"MINE"_s, u"PERSONAL"_s, start), seenTestCoupon(u"WON"_s, u"REWARD"_s, start)});
    seen.setCoaching(u"DEMO"_s);
    // Never opened: every available coupon that is not public is new.
    EXPECT_EQ(settledCount(), 2);

    awaitTask(seen.markSeen(*data.myCoupons().value()));
    // The public offer is the newest: its time is stored, in UTC.
    EXPECT_EQ(store.values.value(StoreKeys::couponsSeen(u"DEMO"_s)), u"2001-09-10T01:46:40.000Z"_s);
    EXPECT_EQ(settledCount(), 0);

    // Created exactly at the seen time: not new; a moment later: new.
    answer(kField,
        QJsonArray{seenTestCoupon(u"SAME"_s, u"PERSONAL"_s, start.addDays(1)),
            seenTestCoupon(u"LATER"_s, u"REFERRAL"_s, start.addDays(1).addSecs(1))});
    data.myCoupons().refresh();
    EXPECT_EQ(settledCount(), 1);
}

TEST_F(CouponsSeenTest, EachCoachingKeepsItsOwnSeenTime)
{
    store.values.insert(StoreKeys::couponsSeen(u"DEMO"_s), u"2001-09-10T00:00:00.000Z"_s);
    store.values.insert(StoreKeys::couponsSeen(u"OTHER"_s), u"not a time"_s);
    answer(kField, QJsonArray{seenTestCoupon(u"MINE"_s, u"PERSONAL"_s, start)});
    seen.setCoaching(u"DEMO"_s);
    EXPECT_EQ(settledCount(), 0);
    // A stored time that does not parse counts as none.
    seen.setCoaching(u"OTHER"_s);
    EXPECT_EQ(settledCount(), 1);
    // While the seen time is read, the count is 0.
    store.held = true;
    seen.setCoaching(u"THIRD"_s);
    EXPECT_EQ(seen.newCount(), 0);
    store.release();
    EXPECT_EQ(settledCount(), 1);
}

TEST_F(CouponsSeenTest, NothingIsStoredWithoutACoachingOrACreationTimeOrWhenTheStoreRefuses)
{
    answer(kField, QJsonArray{seenTestCoupon(u"MINE"_s, u"PERSONAL"_s, start)});
    (void)settledCount();
    const QList<MyCoupon> list = *data.myCoupons().value();

    awaitTask(seen.markSeen(list)); // nobody signed in
    MyCoupon undated = list.first();
    undated.createdAt.reset();
    seen.setCoaching(u"DEMO"_s);
    awaitTask(seen.markSeen({undated}));
    EXPECT_TRUE(store.values.isEmpty());

    store.refuses = true;
    awaitTask(seen.markSeen(list));
    EXPECT_TRUE(store.values.isEmpty());
    EXPECT_EQ(settledCount(), 1);
}
