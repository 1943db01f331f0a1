#include "router.h"
#include "routing/route_arguments.h"
#include "session/session_controller.h"
#include "session/session_store.h"

#include "../session/session_test_support.h"
#include "await_task.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// A router over sign-ins kept in memory.
struct RouterFixture
{
    explicit RouterFixture(QList<SignIn> signIns = {}, const QString &start = QStringLiteral("/"))
        : sessionStore(store), sessions(Sessions{signIns, {}}, &sessionStore, &store, notices),
          router(sessions, start)
    { }

    QStringList locations() const
    {
        QStringList result;
        for (const RoutedPage &page : router.pages())
            result.append(page.location);
        return result;
    }

    MemoryKeyValueStore store;
    SessionStore sessionStore;
    SignedOutNotices notices;
    SessionController sessions;
    Router router;
};

QVariantMap argumentsFor(const QString &location, bool signedIn = true, const QVariant &extra = {})
{
    return pageArguments(*matchRoute(location), signedIn, extra);
}

} // namespace

TEST(Router, StartsOnTheSignInScreenOrHomeBySignIns)
{
    RouterFixture nobody;
    EXPECT_EQ(nobody.locations(), QStringList{QStringLiteral("/welcome")});
    EXPECT_EQ(nobody.router.pages().last().match->route.page, QStringLiteral("LoginScreen"));

    RouterFixture someone({qvtest::signIn(QStringLiteral("ABC123"))});
    EXPECT_EQ(someone.locations(), QStringList{QStringLiteral("/")});
    EXPECT_EQ(someone.router.pages().last().match->route.page, QStringLiteral("HomeScreen"));
}

// The redirect judges the path the routes match on, so no encoding of a
// path slips past it.
TEST(Router, EncodedPathsAreRedirectedLikeTheirPlainForms)
{
    const struct
    {
        const char *location;
        bool signedIn;
        const char *lands;
    } cases[] = {
        {"/%73tore", true, "/"},
        {"/%73tore", false, "/welcome"},
        {"/st%6Fre/ABC/course/c1", true, "/"},
        {"/%77elcome", true, "/"},
        {"/%6Cearn/ABC123", false, "/%6Cearn/ABC123"},
        {"/cours%65/c1", false, "/welcome"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.location);
        RouterFixture app(
            c.signedIn ? QList<SignIn>{qvtest::signIn(QStringLiteral("ABC123"))} : QList<SignIn>{});
        app.router.push(QString::fromLatin1(c.location));
        EXPECT_EQ(app.router.location(), QString::fromLatin1(c.lands));
        ASSERT_TRUE(app.router.pages().last().match);
        EXPECT_NE(app.router.pages().last().match->route.page, QStringLiteral("StoreScreen"));
        EXPECT_NE(app.router.pages().last().match->route.page, QStringLiteral("StoreCourseScreen"));
    }
}

TEST(Router, PushPopAndGoKeepTheStack)
{
    RouterFixture app({qvtest::signIn(QStringLiteral("ABC123"))});
    app.router.push(QStringLiteral("/course/c1"));
    app.router.push(QStringLiteral("/material/m1?at=90"));
    EXPECT_EQ(app.locations(), (QStringList{u"/"_s, u"/course/c1"_s, u"/material/m1?at=90"_s}));
    EXPECT_TRUE(app.router.canPop());

    app.router.pop();
    EXPECT_EQ(app.router.location(), QStringLiteral("/course/c1"));
    app.router.go(QStringLiteral("/news"));
    EXPECT_EQ(app.locations(), QStringList{QStringLiteral("/news")});
    app.router.pop();
    EXPECT_EQ(app.locations(), QStringList{QStringLiteral("/news")}) << "the only page stays";
}

TEST(Router, PagesKeepTheirKeysAndUnknownLocationsGetNoRoute)
{
    RouterFixture app({qvtest::signIn(QStringLiteral("ABC123"))});
    const int home = app.router.pages().first().key;
    app.router.push(QStringLiteral("/no/such/page"));
    EXPECT_EQ(app.router.pages().first().key, home);
    EXPECT_NE(app.router.pages().last().key, home);
    EXPECT_FALSE(app.router.pages().last().match.has_value());
    EXPECT_EQ(app.router.pageList().last().toMap().value(QStringLiteral("page")).toString(), QString());
}

TEST(Router, StorePathsAreNeverShown)
{
    for (const bool signedIn : {true, false}) {
        RouterFixture app(
            signedIn ? QList<SignIn>{qvtest::signIn(QStringLiteral("ABC123"))} : QList<SignIn>{});
        for (const QString &store : {u"/store"_s, u"/store/ABC"_s, u"/store/ABC/course/c1"_s}) {
            app.router.go(store);
            EXPECT_EQ(app.router.location(), signedIn ? QStringLiteral("/") : QStringLiteral("/welcome"))
                << store.toStdString();
        }
    }
}

TEST(Router, LearnLinksOpenAStoredCoachingOrTheSignInScreen)
{
    RouterFixture app({qvtest::signIn(QStringLiteral("XY9")), qvtest::signIn(QStringLiteral("ABC123"))});
    app.router.go(QStringLiteral("/learn/abc123"));
    EXPECT_EQ(app.router.location(), QStringLiteral("/"));
    EXPECT_EQ(app.sessions.active()->coachingCode, QStringLiteral("ABC123"));

    app.router.push(QStringLiteral("/learn/NEW1"));
    EXPECT_EQ(app.router.location(), QStringLiteral("/learn/NEW1"));
    const QVariantMap arguments = app.router.pages().last().arguments;
    EXPECT_TRUE(arguments.value(QStringLiteral("adding")).toBool());
    EXPECT_EQ(arguments.value(QStringLiteral("code")).toString(), QStringLiteral("NEW1"));

    RouterFixture nobody;
    nobody.router.go(QStringLiteral("/learn/ABC123"));
    EXPECT_EQ(nobody.router.location(), QStringLiteral("/learn/ABC123"));
    EXPECT_FALSE(nobody.router.pages().last().arguments.value(QStringLiteral("adding")).toBool());
    nobody.router.go(QStringLiteral("/course/abc"));
    EXPECT_EQ(nobody.router.location(), QStringLiteral("/welcome"));
}

TEST(Router, SigningInAndOutMovesThePage)
{
    RouterFixture app;
    int changes = 0;
    QObject::connect(&app.router, &Router::signedInChanged, [&] { ++changes; });

    qvtest::awaitTask(app.sessions.add(qvtest::signIn(QStringLiteral("ABC123"))));
    EXPECT_EQ(app.locations(), QStringList{QStringLiteral("/")});
    app.router.push(QStringLiteral("/news"));
    qvtest::awaitTask(app.sessions.add(qvtest::signIn(QStringLiteral("XY9"))));
    EXPECT_EQ(app.router.location(), QStringLiteral("/news")) << "a second sign-in changes nothing";

    qvtest::awaitTask(app.sessions.signOut(QStringLiteral("ABC123")));
    EXPECT_EQ(app.router.location(), QStringLiteral("/news"));
    qvtest::awaitTask(app.sessions.signOut(QStringLiteral("XY9")));
    EXPECT_EQ(app.locations(), QStringList{QStringLiteral("/welcome")});
    EXPECT_EQ(changes, 2);
}

TEST(Router, AddingALinkedCoachingLeavesItsSignInScreenForHome)
{
    RouterFixture app({}, QStringLiteral("/learn/NEW1"));
    EXPECT_EQ(app.router.location(), QStringLiteral("/learn/NEW1"));
    qvtest::awaitTask(app.sessions.add(qvtest::signIn(QStringLiteral("NEW1"))));
    EXPECT_EQ(app.locations(), QStringList{QStringLiteral("/")});
}

// The sign-in screen over a signed-in student, as the coaching picker opens
// it: pushed with its own values, past the redirect that would send
// "/welcome" home; adding the coaching closes it by popping.
TEST(Router, AScreenPushedWithItsOwnValuesSkipsTheRedirect)
{
    RouterFixture app({qvtest::signIn(QStringLiteral("ABC123"))});
    const QVariantMap adding{{QStringLiteral("adding"), true}, {QStringLiteral("code"), QString()},
        {QStringLiteral("signUp"), false}};
    app.router.pushScreen(QStringLiteral("/welcome"), adding);
    EXPECT_EQ(app.locations(), (QStringList{QStringLiteral("/"), QStringLiteral("/welcome")}));
    EXPECT_EQ(app.router.pages().last().match->route.page, QStringLiteral("LoginScreen"));
    EXPECT_EQ(app.router.pages().last().arguments, adding);

    qvtest::awaitTask(app.sessions.add(qvtest::signIn(QStringLiteral("XY9"))));
    EXPECT_EQ(app.locations(), (QStringList{QStringLiteral("/"), QStringLiteral("/welcome")}));
    app.router.pop();
    EXPECT_EQ(app.locations(), QStringList{QStringLiteral("/")});

    app.router.pushScreen(QStringLiteral("/no/such/screen"), {});
    EXPECT_EQ(app.locations(), QStringList{QStringLiteral("/")});
}

TEST(PageArguments, WhatEachRouteReads)
{
    EXPECT_EQ(argumentsFor(u"/?tab=3"_s).value(u"tab"_s), 3);
    EXPECT_EQ(argumentsFor(u"/?tab=x"_s).value(u"tab"_s), 0);
    EXPECT_EQ(argumentsFor(u"/"_s).value(u"tab"_s), 0);

    const QVariantMap material = argumentsFor(u"/material/m1?at=90&autoplay=1&course=c1"_s);
    EXPECT_EQ(material.value(u"materialId"_s), u"m1"_s);
    EXPECT_EQ(material.value(u"at"_s), 90);
    EXPECT_EQ(material.value(u"autoplay"_s), true);
    EXPECT_EQ(material.value(u"course"_s), u"c1"_s);
    const QVariantMap plain = argumentsFor(u"/material/m1?autoplay=true&at=soon"_s);
    EXPECT_EQ(plain.value(u"autoplay"_s), false);
    EXPECT_FALSE(plain.contains(u"at"_s));

    const QVariantMap game = argumentsFor(u"/brain-break/play?game=quick_math&level=hard&set=s2"_s);
    EXPECT_EQ(game.value(u"game"_s), u"QUICK_MATH"_s);
    EXPECT_EQ(game.value(u"level"_s), u"HARD"_s);
    EXPECT_EQ(game.value(u"set"_s), u"s2"_s);
    const QVariantMap unknownGame = argumentsFor(u"/brain-break/play?game=chess&level=expert"_s);
    EXPECT_EQ(unknownGame.value(u"game"_s), u"BREATHING"_s);
    EXPECT_EQ(unknownGame.value(u"level"_s), u"EASY"_s);

    const QVariantMap news = argumentsFor(u"/news/p1/open/a%2F2"_s);
    EXPECT_EQ(news.value(u"materialId"_s), u"a/2"_s);
    EXPECT_EQ(news.value(u"opener"_s).toMap().value(u"kind"_s), u"newsAttachment"_s);
    EXPECT_EQ(news.value(u"opener"_s).toMap().value(u"postId"_s), u"p1"_s);

    EXPECT_EQ(argumentsFor(u"/certificates?id=a+b&open=1"_s).value(u"open"_s), true);
    EXPECT_EQ(argumentsFor(u"/certificates?id=c1"_s).value(u"open"_s), false);
    EXPECT_EQ(argumentsFor(u"/video-requests/v1/record"_s).value(u"kind"_s), u"request"_s);
    EXPECT_EQ(argumentsFor(u"/welcome"_s, true).value(u"adding"_s), false);
    EXPECT_FALSE(argumentsFor(u"/chats/new"_s, true, QStringLiteral("not a person")).contains(u"person"_s));
}
