/*
 * Requests videos and pictures from the running sample backend over HTTP and checks the status and
 * the bytes that come back. The tests share get(), which waits for the reply and returns both. Two
 * tests cover the video addresses, including paths that try to climb out of the media folder. The
 * last one reads the news data, gathers its picture addresses with a recursive walk and fetches
 * them one by one.
 */
#include "backend_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <QCoroNetworkReply>

using namespace Qt::StringLiterals;

namespace sampletest {

class SampleMediaTest : public BackendFixture
{
protected:
    // The status and body of a plain GET of `path` (sent as it is written).
    std::pair<int, QByteArray> get(const QString &path)
    {
        // StrictMode makes QUrl reject an invalid address instead of correcting it, so a mistyped
        // path is not quietly turned into another one.
        QNetworkRequest request(QUrl(backend->baseUrl() + path, QUrl::StrictMode));
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        // The reply is passed as a parameter, which is copied into the coroutine's frame. The wait
        // has to end before the status and body are read below.
        qvtest::awaitTask(
            [](QNetworkReply *r) -> QCoro::Task<> { co_await qCoro(r).waitForFinished(); }(reply.get()));
        // A reply that never got an HTTP status yields 0 here, because an invalid QVariant
        // converts to 0.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }
};

TEST_F(SampleMediaTest, ServesTheLessonVideoAndNothingOutsideItsFolder)
{
    const auto [status, master] = get(u"/media/lesson/master.m3u8"_s);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(master.contains("720p/index.m3u8")) << master.toStdString();
    EXPECT_TRUE(master.contains("360p/index.m3u8"));
    const auto [segmentStatus, segment] = get(u"/media/lesson/360p/s0.ts"_s);
    EXPECT_EQ(segmentStatus, 200);
    // The size tells real video data from an empty or very short body.
    EXPECT_GT(segment.size(), 1000);

    // %2e%2e is the encoded form of "..", so the two requests after this one climb towards a
    // CMakeCache.txt above the media folder.
    EXPECT_EQ(get(u"/media/lesson/none.m3u8"_s).first, 404);
    EXPECT_EQ(get(u"/media/%2e%2e/%2e%2e/CMakeCache.txt"_s).first, 404);
    EXPECT_EQ(get(u"/media/lesson/%2e%2e/%2e%2e/%2e%2e/tools/sample-backend/CMakeCache.txt"_s).first, 404);
}

TEST_F(SampleMediaTest, EveryLessonAddressPlaysTheSampleRenditions)
{
    const auto [status, master] = get(u"/media/lessons/mat-phy-kin-graphs/master.m3u8"_s);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(master.contains("360p/index.m3u8")) << master.toStdString();
    // The renditions and segments beside the master, as the player asks.
    EXPECT_EQ(get(u"/media/lessons/mat-phy-kin-graphs/360p/index.m3u8"_s).first, 200);
    EXPECT_GT(get(u"/media/lessons/mat-phy-kin-intro/720p/s0.ts"_s).second.size(), 1000);

    // A lesson's address without a file name after it is not served.
    EXPECT_EQ(get(u"/media/lessons/mat-phy-kin-graphs"_s).first, 404);
    EXPECT_EQ(get(u"/media/lessons/x/%2e%2e/%2e%2e/%2e%2e/CMakeCache.txt"_s).first, 404);
    // The offline copy's key stays behind the download.
    EXPECT_EQ(get(u"/media/lessons/x/%2e%2e/offline/key"_s).first, 404);

    // A news post's or an album's video plays the same set, beside the
    // pictures of its folder.
    EXPECT_EQ(get(u"/media/news/att-note02-walkthrough/master.m3u8"_s).first, 200);
    EXPECT_EQ(get(u"/media/gallery/annual-video/360p/index.m3u8"_s).first, 200);
    EXPECT_EQ(get(u"/media/news/x/%2e%2e/%2e%2e/%2e%2e/CMakeCache.txt"_s).first, 404);
}

// Every picture address of a JSON value (posts' photos and posters, shorts'
// posters, album covers and photos), gathered depth first.
static void sampleMediaPicturesOf(const QJsonValue &value, QStringList &into)
{
    if (value.isArray()) {
        for (const QJsonValue &each : value.toArray())
            sampleMediaPicturesOf(each, into);
        return;
    }
    // A text, number or null becomes an empty object here, which ends the recursion.
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const bool picture
            = it.key() == u"imageUrl"_s || it.key() == u"posterUrl"_s || it.key() == u"coverUrl"_s;
        // A picture key whose value is not a string, such as null, is walked like any other value
        // and adds nothing. Repeated addresses are kept and fetched again.
        if (picture && it.value().isString())
            into.append(it.value().toString());
        else
            sampleMediaPicturesOf(it.value(), into);
    }
}

TEST_F(SampleMediaTest, EveryPictureTheNewsShortsAndAlbumsNameIsServed)
{
    QFile file(QFileInfo(QStringLiteral(QV_SAMPLE_DATA)).dir().filePath(u"areas/news.json"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList pictures;
    sampleMediaPicturesOf(QJsonDocument::fromJson(file.readAll()).object(), pictures);
    // With an empty list the loop below would pass without having checked anything.
    ASSERT_FALSE(pictures.isEmpty());
    for (const QString &address : std::as_const(pictures)) {
        const auto [status, body] = get(address);
        EXPECT_EQ(status, 200) << address.toStdString();
        EXPECT_TRUE(body.startsWith("\xFF\xD8\xFF")) << address.toStdString() << " is not a JPEG";
    }
}

} // namespace sampletest
