// The notifications page from the app's window against the sample backend
// program: "Mark all read" clears the notifications badge beside the page.
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "router.h"

#include "../app/sample_app_run.h"
#include "eventually.h"
#include "print_qstring.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

constexpr int inboxE2eLimitMs = 60'000;

} // namespace

TEST(InboxEndToEnd, MarkAllReadClearsTheNotificationsBadge)
{
    qvtest::SampleAppRun run({.size = {1280, 800}});
    DataProviders &data = run.app->services().data();

    // The badge as the home screen's sidebar shows it, then the page.
    ASSERT_TRUE(qvtest::eventually(
        [&] { return run.shown(u"nav-badge-4"_s) != nullptr && data.notificationsBadge() > 0; },
        inboxE2eLimitMs))
        << data.notificationsBadge();
    run.app->router()->push(u"/notifications"_s);
    QQuickItem *readAll = nullptr;
    ASSERT_TRUE(
        qvtest::eventually([&] { return (readAll = run.shown(u"read-all"_s)) != nullptr; }, inboxE2eLimitMs));
    ASSERT_TRUE(qvtest::eventually(
        [&] { return run.shown(u"inbox-unread-inb-live-now"_s) != nullptr; }, inboxE2eLimitMs));

    QMetaObject::invokeMethod(readAll, "clicked");
    ASSERT_TRUE(qvtest::eventually(
        [&] { return data.notificationsBadge() == 0 && run.shown(u"nav-badge-4"_s) == nullptr; },
        inboxE2eLimitMs));
    EXPECT_EQ(run.shown(u"read-all"_s), nullptr);
    EXPECT_EQ(run.shown(u"inbox-unread-inb-live-now"_s), nullptr);
}
