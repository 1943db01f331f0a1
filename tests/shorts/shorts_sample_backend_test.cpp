/*
 * Opens shorts through the API client against the sample backend and then fetches the returned
 * media paths over plain HTTP. This ties each opened address to playlists and segments that the
 * backend really serves.
 */
#include "../sample_backend/study_api_fixture.h"
#include "eventually.h"

#include "eventually.h"

#include <QNetworkReply>

using namespace sampletest;

namespace {

class ShortsSampleBackendTest : public StudyApiFixture
{
protected:
    int statusOf(const QString &path)
    {
        // The caller owns a reply from QNetworkAccessManager::get, so the unique_ptr frees it on
        // return.
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(backend->baseUrl() + path))));
        EXPECT_TRUE(qvtest::eventually([&] { return reply->isFinished(); }));
        // Without an HTTP answer the attribute is invalid and reads as 0, which matches none of
        // the expected codes.
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }
};

TEST_F(ShortsSampleBackendTest, ShortsOpenAsHlsRenditionsADemoOrNoVideo)
{
    const auto api = signedIn();
    const struct
    {
        const char *shortId;
        const char *videoUrl; // "" for none
        // 0 marks a short with no files to fetch, and the loop then stops after checking the
        // address.
        int status720p;
    } cases[] = {
        {"short-newtons-cradle", "/media/shorts/short-newtons-cradle/master.m3u8", 200},
        {"short-mitosis", "/media/shorts-sd/short-mitosis/master.m3u8", 404},
        {"short-ratio", "demo:short", 0},
        {"short-memory", "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shortId);
        const OpenedMaterial opened = run(api->openShort(QLatin1String(c.shortId)));
        EXPECT_EQ(opened.videoUrl.value_or(QString()), QLatin1String(c.videoUrl));
        if (c.status720p == 0)
            continue;
        // Cutting off the playlist's name leaves the folder with its final slash, such as
        // "/media/shorts/short-mitosis/", ready for the other names to be added.
        const QString folder = opened.videoUrl->chopped(QStringLiteral("master.m3u8").size());
        EXPECT_EQ(statusOf(*opened.videoUrl), 200);
        // Only this rendition differs between the two kinds of short; the lower ones have to exist
        // for both.
        EXPECT_EQ(statusOf(folder + QStringLiteral("720p.m3u8")), c.status720p);
        EXPECT_EQ(statusOf(folder + QStringLiteral("540p.m3u8")), 200);
        EXPECT_EQ(statusOf(folder + QStringLiteral("360p.m3u8")), 200);
        EXPECT_EQ(statusOf(folder + QStringLiteral("360p/s0.ts")), 200);
    }

    // The last short has no date and no author of its own.
    const MyShort undated = run(api->myShort(QStringLiteral("short-exam-day")));
    // A missing date reads as second 0 of the epoch, while a missing author stays an empty
    // optional.
    EXPECT_EQ(undated.publishedAt.toSecsSinceEpoch(), 0);
    EXPECT_FALSE(undated.byName.has_value());
}

} // namespace
