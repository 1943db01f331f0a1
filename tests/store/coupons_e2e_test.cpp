// Coupons and Refer & earn from the app's window against the sample backend
// program: the new-coupons badge of a first-time student clears once the
// coupons screen has shown the list, and a classmate's code entered on the
// Refer & earn screen adds the welcome coupon.
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/store/coupons_seen.h"
#include "providers.h"
#include "router.h"

#include "../app/sample_app_run.h"
#include "../ui/quick_scene.h"
#include "await_task.h"
#include "eventually.h"
#include "print_qstring.h"
#include "sample_backend_process.h"
#include "shown_item.h"
#include "type_keys.h"

#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

constexpr int couponsE2eLimitMs = 60'000;

} // namespace

TEST(CouponsEndToEnd, OpeningCouponsClearsTheBadgeAndAFriendsCodeAddsACoupon)
{
    qvtest::SampleAppRun run({.size = {1280, 800}, .initialLocation = u"/refer"_s});
    StudentApp &app = *run.app;
    const std::unique_ptr<QQuickView> &view = run.view;
    const auto shown = [&](const QString &name) { return qvtest::shownItem(view->contentItem(), name); };
    CouponsSeen &seen = app.services().couponsSeen();
    DataProviders &data = app.services().data();

    // Never opened: the personal coupon and the challenge prize are new.
    ASSERT_TRUE(qvtest::eventually(
        [&] { return seen.newCount() > 0 && data.myCoupons().hasValue(); }, couponsE2eLimitMs));
    EXPECT_EQ(seen.newCount(), 2);
    const qsizetype before = data.myCoupons().value()->size();

    // Rohan's code on Refer & earn.
    QQuickItem *field = nullptr;
    ASSERT_TRUE(qvtest::eventually(
        [&] { return (field = shown(u"friend-code-field"_s)) != nullptr; }, couponsE2eLimitMs));
    field->forceActiveFocus();
    qvtest::typeKeys(view.get(), u"ROHAN7"_s);
    QQuickItem *apply = shown(u"use-friend-code"_s);
    ASSERT_TRUE(apply);
    QMetaObject::invokeMethod(apply, "clicked");
    ASSERT_TRUE(
        qvtest::eventually([&] { return shown(u"refer-joined-with"_s) != nullptr; }, couponsE2eLimitMs));
    EXPECT_EQ(shown(u"friend-code-card"_s), nullptr);
    ASSERT_TRUE(qvtest::eventually(
        [&] { return !data.myCoupons().loading() && data.myCoupons().value()->size() == before + 1; }));
    EXPECT_EQ(data.myCoupons().value()->last().source, CouponSource::Referral);
    ASSERT_TRUE(qvtest::eventually([&] { return !seen.loading() && seen.newCount() == 3; }));

    // The coupons screen lists it, and once shown the badge clears.
    app.router()->push(u"/coupons"_s);
    const QString gift = u"coupon-"_s + data.myCoupons().value()->last().code;
    ASSERT_TRUE(qvtest::eventually([&] { return shown(gift) != nullptr; }, couponsE2eLimitMs));
    ASSERT_TRUE(qvtest::eventually([&] { return !seen.loading() && seen.newCount() == 0; }));
}
