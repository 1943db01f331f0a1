#include "backend_fixture.h"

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
        QNetworkRequest request(QUrl(backend->baseUrl() + path, QUrl::StrictMode));
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        qvtest::awaitTask(
            [](QNetworkReply *r) -> QCoro::Task<> { co_await qCoro(r).waitForFinished(); }(reply.get()));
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
    EXPECT_GT(segment.size(), 1000);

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

    EXPECT_EQ(get(u"/media/lessons/mat-phy-kin-graphs"_s).first, 404);
    EXPECT_EQ(get(u"/media/lessons/x/%2e%2e/%2e%2e/%2e%2e/CMakeCache.txt"_s).first, 404);
    // The offline copy's key stays behind the download.
    EXPECT_EQ(get(u"/media/lessons/x/%2e%2e/offline/key"_s).first, 404);
}

} // namespace sampletest
