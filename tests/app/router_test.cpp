#include "config.h"
#include "routing/redirect_rules.h"
#include "routing/route_table.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace qv;

TEST(RouteTable, HoldsEveryRouteOnce)
{
    const auto table = routeTable();
    EXPECT_EQ(table.size(), 59);
    QStringList patterns;
    for (const RouteSpec &route : table)
        patterns.append(route.pattern);
    patterns.removeDuplicates();
    EXPECT_EQ(patterns.size(), 59);
}

TEST(RouteTable, MatchesPathsAndReadsParameters)
{
    struct Case
    {
        const char *location;
        const char *page;
        const char *param;
        const char *value;
    };
    const Case cases[] = {
        {"/", "HomeScreen", nullptr, nullptr},
        {"/course/c1", "CourseScreen", "courseId", "c1"},
        {"/course/c1/tests", "CourseTestsScreen", "courseId", "c1"},
        {"/course/a%2Fb", "CourseScreen", "courseId", "a/b"},
        {"/news/p1/open/a9", "MaterialScreen", "attachmentId", "a9"},
        {"/brain-break/play?game=quick_math", "BrainBreakPlayScreen", nullptr, nullptr},
        {"/learn/ABC123", "LoginScreen", "code", "ABC123"},
        {"/gallery/g1/video/v2", "MaterialScreen", "itemId", "v2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location);
        const auto match = matchRoute(QString::fromLatin1(c.location));
        ASSERT_TRUE(match);
        EXPECT_EQ(match->route.page, QLatin1String(c.page));
        if (c.param) {
            EXPECT_EQ(match->param(QLatin1String(c.param)), QLatin1String(c.value));
        }
    }
    for (const char *unknown :
        {"/nowhere", "/course", "/course/c1/extra/more", "course/c1", "/course//tests"})
        EXPECT_FALSE(matchRoute(QString::fromLatin1(unknown))) << unknown;
}

TEST(RouteTable, QueryValues)
{
    const auto home3 = matchRoute(QStringLiteral("/?tab=3"));
    ASSERT_TRUE(home3);
    EXPECT_EQ(home3->queryNumber(QStringLiteral("tab")), 3);
    EXPECT_EQ(matchRoute(QStringLiteral("/?tab=x"))->queryNumber(QStringLiteral("tab")), std::nullopt);

    const auto material = matchRoute(QStringLiteral("/material/m1?at=90&autoplay=1&course=c1"));
    ASSERT_TRUE(material);
    EXPECT_EQ(material->queryNumber(QStringLiteral("at")), 90);
    EXPECT_EQ(material->queryValue(QStringLiteral("autoplay")), QStringLiteral("1"));
    EXPECT_EQ(material->queryValue(QStringLiteral("course")), QStringLiteral("c1"));
    EXPECT_EQ(material->queryValue(QStringLiteral("missing")), std::nullopt);
}

TEST(RouteTable, PathsEncodeEachIdAsOneSegment)
{
    EXPECT_EQ(pathFor(QStringLiteral("/course/:courseId/notes"),
                  {{QStringLiteral("courseId"), QStringLiteral("c1")}}),
        QStringLiteral("/course/c1/notes"));
    const QString sneaky = pathFor(QStringLiteral("/course/:courseId"),
        {{QStringLiteral("courseId"), QStringLiteral("../store/x?tab=1")}});
    EXPECT_EQ(sneaky, QStringLiteral("/course/..%2Fstore%2Fx%3Ftab%3D1"));
    const auto match = matchRoute(sneaky);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->route.page, QStringLiteral("CourseScreen"));
    EXPECT_EQ(match->param(QStringLiteral("courseId")), QStringLiteral("../store/x?tab=1"));
}

TEST(RouteTable, DesktopChatsFillTheWidth)
{
    const bool before = desktopBuild();
    setDesktopBuild(true);
    const auto restore = qScopeGuard([before] { setDesktopBuild(before); });
    const auto chat = matchRoute(QStringLiteral("/chat/c7"));
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->route.page, QStringLiteral("DeskChats"));
    EXPECT_EQ(chat->route.wrapper, PageWrapper::WideFull);
    EXPECT_EQ(chat->param(QStringLiteral("chatId")), QStringLiteral("c7"));
}

TEST(RedirectRules, InTheirOrder)
{
    const QStringList stored{QStringLiteral("ABC123"), QStringLiteral("XY9")};
    const QString home = QStringLiteral("/");
    const QString welcome = QStringLiteral("/welcome");
    struct Case
    {
        const char *location;
        bool signedIn;
        Redirect expected;
    };
    const QList<Case> cases{
        {"/course/abc", false, {welcome, std::nullopt}},
        {"/", false, {welcome, std::nullopt}},
        {"/learn/ABC123", false, {}},
        {"/welcome", false, {}},
        {"/welcome", true, {home, std::nullopt}},
        {"/learn/abc123", true, {home, QStringLiteral("ABC123")}},
        {"/learn/NEW1", true, {}},
        {"/learn/abc-123", true, {}},
        {"/learn/xy9-z", true, {home, QStringLiteral("XY9")}},
        {"/course/abc", true, {}},
        {"/store", true, {home, std::nullopt}},
        {"/store/ABC", false, {welcome, std::nullopt}},
        {"/store/ABC/course/c1", true, {home, std::nullopt}},
        {"/storefront", true, {home, std::nullopt}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(redirectFor(QString::fromLatin1(c.location), c.signedIn, stored), c.expected);
    }
}
