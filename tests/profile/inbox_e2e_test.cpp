// The notifications page from the app's window against the sample backend
// program: "Mark all read" clears the notifications badge of the Me tab's
// menu and of the sidebar.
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

TEST(InboxEndToEnd, MarkAllReadClearsTheMenuAndSidebarBadges)
{
    qvtest::SampleAppRun run({.size = {1280, 800}, .initialLocation = u"/?tab=4"_s});
    DataProviders &data = run.app->services().data();

    // The badge as the Me tab's menu and the sidebar show it.
    QQuickItem *entry = nullptr;
    ASSERT_TRUE(qvtest::eventually(
        [&] {
            entry = run.shown(u"menu-notifications"_s);
            return entry && run.shown(u"menu-notifications-badge"_s) && run.shown(u"nav-badge-4"_s);
        },
        inboxE2eLimitMs))
        << data.notificationsBadge();
    QMetaObject::invokeMethod(entry, "tapped");
    QQuickItem *readAll = nullptr;
    ASSERT_TRUE(
        qvtest::eventually([&] { return (readAll = run.shown(u"read-all"_s)) != nullptr; }, inboxE2eLimitMs));
    ASSERT_TRUE(qvtest::eventually(
        [&] { return run.shown(u"inbox-unread-inb-live-now"_s) != nullptr; }, inboxE2eLimitMs));

    QMetaObject::invokeMethod(readAll, "clicked");
    ASSERT_TRUE(qvtest::eventually(
        [&] { return data.notificationsBadge() == 0 && run.shown(u"read-all"_s) == nullptr; },
        inboxE2eLimitMs));
    EXPECT_EQ(run.shown(u"inbox-unread-inb-live-now"_s), nullptr);

    run.app->router()->back();
    ASSERT_TRUE(qvtest::eventually(
        [&] {
            return run.shown(u"menu-notifications"_s) && !run.shown(u"menu-notifications-badge"_s)
                && !run.shown(u"nav-badge-4"_s);
        },
        inboxE2eLimitMs));
}
