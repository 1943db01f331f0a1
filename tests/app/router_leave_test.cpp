#include "router.h"
#include "session/session_controller.h"
#include "session/session_store.h"

#include "../session/session_test_support.h"
#include "await_task.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// A signed-in router and what it asked of a page holding leaving.
struct LeaveRouterFixture
{
    LeaveRouterFixture()
    {
        QObject::connect(&router, &Router::leaveAsked, [this](QObject *page, const QString &location) {
            asked.append({page, location});
        });
    }

    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    SignedOutNotices notices;
    SessionController sessions{Sessions{{qvtest::signIn(u"ABC123"_s)}, {}}, &sessionStore, &store, notices};
    Router router{sessions, u"/"_s};
    QList<std::pair<QObject *, QString>> asked;
};

TEST(RouterLeaving, APageHoldingWorkIsAskedBeforeGoDropsIt)
{
    LeaveRouterFixture fixture;
    fixture.router.push(u"/assignments/a1"_s);
    auto page = std::make_unique<QObject>();
    fixture.router.holdLeaving(page.get());

    fixture.router.go(u"/chats"_s);
    EXPECT_EQ(fixture.router.location(), u"/assignments/a1"_s);
    ASSERT_EQ(fixture.asked.size(), 1);
    EXPECT_EQ(fixture.asked.at(0), std::make_pair(page.get(), u"/chats"_s));

    // A push leaves the page where it is.
    fixture.router.push(u"/downloads"_s);
    EXPECT_EQ(fixture.router.location(), u"/downloads"_s);
    fixture.router.pop();

    fixture.router.releaseLeaving(page.get());
    fixture.router.go(u"/chats"_s);
    EXPECT_EQ(fixture.router.location(), u"/chats"_s);
    EXPECT_EQ(fixture.asked.size(), 1);
}

TEST(RouterLeaving, AGonePageOrAnEndedSignInHoldsNothing)
{
    LeaveRouterFixture gone;
    auto page = std::make_unique<QObject>();
    gone.router.holdLeaving(page.get());
    page.reset();
    gone.router.go(u"/chats"_s);
    EXPECT_EQ(gone.router.location(), u"/chats"_s);
    EXPECT_TRUE(gone.asked.isEmpty());

    LeaveRouterFixture signedOut;
    signedOut.router.push(u"/assignments/a1"_s);
    QObject holder;
    signedOut.router.holdLeaving(&holder);
    qvtest::awaitTask(signedOut.sessions.signOut(u"ABC123"_s));
    EXPECT_EQ(signedOut.router.location(), u"/welcome"_s);
    EXPECT_TRUE(signedOut.asked.isEmpty());
}

} // namespace
