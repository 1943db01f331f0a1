/*
 * Checks readUpdateFeed, which turns an HTTP status, a feed body and the app's own build number
 * into a verdict and a download address. A table of replies runs through one loop that compares
 * the verdicts, and a last check looks at the address itself. No network is involved, as status
 * and body are passed in directly.
 */
#include "features/profile/update_feed.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

TEST(UpdateFeed, ComparesTheWholeBuildAndNeedsAnHttpsAddress)
{
    // A missing or null build reads as 0, so it is never newer, while a build given as a string
    // makes the feed unusable. The address is judged before the builds are compared: build 3 with
    // an ftp address is Unavailable for app build 57, not UpToDate.
    const struct
    {
        int status;
        QByteArray body;
        int ourBuild;
        UpdateCheck check;
    } cases[] = {
        {200, R"({"build": 57, "url": "https://dl.example/q-57.tar.gz"})", 57, UpdateCheck::UpToDate},
        {200, R"({"build": 58, "url": "https://dl.example/q-58.tar.gz"})", 57, UpdateCheck::Available},
        // A fraction is cut off: 57.9 is build 57.
        {200, R"({"build": 57.9, "url": "https://dl.example/q.tar.gz"})", 57, UpdateCheck::UpToDate},
        {200, R"({"url": "https://dl.example/q.tar.gz"})", 0, UpdateCheck::UpToDate},
        {200, R"({"build": null, "url": "https://dl.example/q.tar.gz", "notes": 3})", 1,
            UpdateCheck::UpToDate},
        // An app build that is no whole number counts as 0.
        {200, R"({"build": 1, "url": "https://dl.example/q.tar.gz"})", 0, UpdateCheck::Available},
        // Unusable: plain http even when newer, a bad address before an older build.
        {200, R"({"build": 99, "url": "http://dl.example/q.tar.gz"})", 57, UpdateCheck::Unavailable},
        {200, R"({"build": 3, "url": "ftp://dl.example/q.tar.gz"})", 57, UpdateCheck::Unavailable},
        {200, R"({"build": 99})", 57, UpdateCheck::Unavailable},
        {200, R"({"build": "58", "url": "https://dl.example/q.tar.gz"})", 57, UpdateCheck::Unavailable},
        {200, R"({"build": 58, "url": 7})", 57, UpdateCheck::Unavailable},
        {200, R"([{"build": 58, "url": "https://dl.example/q.tar.gz"}])", 57, UpdateCheck::Unavailable},
        {200, "not json", 57, UpdateCheck::Unavailable},
        {200, "", 57, UpdateCheck::Unavailable},
        {404, R"({"build": 58, "url": "https://dl.example/q.tar.gz"})", 57, UpdateCheck::Unavailable},
        {500, R"({"build": 58, "url": "https://dl.example/q.tar.gz"})", 57, UpdateCheck::Unavailable},
    };
    for (const auto &c : cases) {
        const UpdateFeedReading reading = readUpdateFeed(c.status, c.body, c.ourBuild);
        EXPECT_EQ(reading.check, c.check) << c.status << " " << c.body.constData() << " ours " << c.ourBuild;
        // An address may only come with Available, so the http address of build 99 must not be
        // passed on.
        if (reading.check != UpdateCheck::Available) {
            EXPECT_TRUE(reading.download.isEmpty()) << c.body.constData();
        }
    }
    EXPECT_EQ(readUpdateFeed(200, R"({"build": 58, "url": "https://dl.example/q-58.tar.gz"})", 57).download,
        QUrl(u"https://dl.example/q-58.tar.gz"_s));
}
