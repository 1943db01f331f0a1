#include "brand.h"
#include "config.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;

TEST(AppConfig, GraphqlAddressFromTheBase)
{
    struct Case
    {
        const char *base;
        const char *graphql;
    };
    const Case cases[] = {
        {"https://api.example.org", "https://api.example.org/graphql"},
        {"https://api.example.org/", "https://api.example.org/graphql"},
        {"https://api.example.org//", "https://api.example.org//graphql"},
        {"https://api.example.org/v2/", "https://api.example.org/v2/graphql"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/graphql"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(
            AppConfig(QString::fromLatin1(c.base)).graphqlUri().toString(), QString::fromLatin1(c.graphql));
    }
}

TEST(AppConfig, ResolvesReferencesByRfc3986)
{
    struct Case
    {
        const char *base;
        const char *reference;
        const char *resolved;
    };
    const Case cases[] = {
        {"https://api.example.org/v2", "/hubs/study/chat", "https://api.example.org/hubs/study/chat"},
        {"https://api.example.org/v2/", "/study/v1/me/photo", "https://api.example.org/study/v1/me/photo"},
        {"https://api.example.org/v2", "media/a.m3u8", "https://api.example.org/v2/media/a.m3u8"},
        {"https://api.example.org", "media/a.m3u8?x=1", "https://api.example.org/media/a.m3u8?x=1"},
        {"https://api.example.org/v2", "https://cdn.example.net/x.png", "https://cdn.example.net/x.png"},
        {"https://api.example.org/v2", "../up", "https://api.example.org/up"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(AppConfig(QString::fromLatin1(c.base)).resolve(QString::fromLatin1(c.reference)).toString(),
            QString::fromLatin1(c.resolved));
    }
}

TEST(AppConfig, AcceptsHttpsOrLoopbackHttpOnly)
{
    for (const char *good :
        {"https://api.example.org", "http://127.0.0.1:9", "http://localhost:8080/", "http://[::1]:80"})
        EXPECT_NO_THROW(AppConfig(QString::fromLatin1(good))) << good;
    for (const char *bad :
        {"http://api.example.org", "http://10.0.0.1", "ftp://127.0.0.1", "not an address", ""})
        EXPECT_THROW(AppConfig(QString::fromLatin1(bad)), std::invalid_argument) << bad;
    EXPECT_TRUE(AppConfig::isAcceptableBaseUrl(AppConfig::builtIn().baseUrl()));
}

TEST(AppConfig, BackendAddressMeansSameSchemeHostAndPort)
{
    const AppConfig config(QStringLiteral("https://api.example.org/v2"));
    EXPECT_TRUE(config.isBackendAddress(QUrl(QStringLiteral("https://api.example.org/study/v1/x"))));
    EXPECT_TRUE(config.isBackendAddress(QUrl(QStringLiteral("https://api.example.org:443/y"))));
    EXPECT_FALSE(config.isBackendAddress(QUrl(QStringLiteral("https://uploads.example.org/y"))));
    EXPECT_FALSE(config.isBackendAddress(QUrl(QStringLiteral("http://api.example.org/y"))));
    EXPECT_FALSE(config.isBackendAddress(QUrl(QStringLiteral("https://api.example.org:8443/y"))));
}

TEST(Brand, BuiltInValues)
{
    const Brand &brand = Brand::builtIn();
    EXPECT_EQ(brand.displayName, QStringLiteral("Lumenpad - Quorvel"));
    EXPECT_EQ(brand.shortName(), QStringLiteral("Lumenpad"));
    EXPECT_EQ(brand.markAsset, QStringLiteral("assets/brand/mark.png"));
    EXPECT_TRUE(brand.termsUrl.endsWith(QStringLiteral("/terms")));
    EXPECT_TRUE(brand.privacyUrl.endsWith(QStringLiteral("/privacy")));
    EXPECT_FALSE(brand.signUpAllowed);
}
