// A downloaded AES-128 lesson plays from the loopback server after the
// server it came from has gone; without its key it says to download again.
#include "print_qstring.h"
#include "signed_in_downloads.h"

#include "await_task.h"
#include "downloads/offline_player.h"
#include "eventually.h"
#include "hls_fixtures.h"
#include "media/video/gst_video_engine.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// SignedInDownloads supplies the downloads, the key store and the canned API answers. SetUp leaves
// one finished download of "lesson/1" behind, which each test then opens with a player of its own.
class OfflinePlaybackTest : public ::testing::Test, protected SignedInDownloads
{
protected:
    // Runs once for the suite, so both tests share the prepared HLS files.
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(HlsFixtures::ensure(&error)) << error.toStdString();
    }

    void SetUp() override
    {
        fixtures = std::make_unique<HlsFixtureServer>();
        QFile playlist(HlsFixtures::folder() + u"/aes/index.m3u8"_s);
        QFile key(HlsFixtures::folder() + u"/aes/key"_s);
        ASSERT_TRUE(playlist.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(playlist.readAll()).split(u'\n');
        // Segment lines become absolute addresses on the fixture server, as the downloader gets
        // the playlist as text with no base address. Tag lines, the key's among them, stay as they
        // are.
        for (QString &line : lines) {
            if (!line.isEmpty() && !line.startsWith(u'#'))
                line = fixtures->url(u"/aes/"_s + line);
        }
        // Has to be in place before the download starts, since starting asks for it. The key
        // travels as base64 inside the JSON.
        answer(u"Quorvel_tutorDownloadVideo"_s,
            QJsonObject{{u"materialId"_s, u"lesson/1"_s}, {u"title"_s, u"Test picture"_s},
                {u"rendition"_s, u"240p"_s}, {u"playlist"_s, lines.join(u'\n')}, {u"keyUri"_s, u"key"_s},
                {u"key"_s, QString::fromLatin1(key.readAll().toBase64())}, {u"watermark"_s, u"Asha"_s}});

        awaitTask(downloads.start(u"lesson/1"_s, u"240p"_s));
        // The end of start() is not taken as the end of the download; the record tells when the
        // segments are there.
        ASSERT_TRUE(eventually([&] {
            const auto record = downloads.record(u"lesson/1"_s);
            return record && record->ready();
        }));
    }
    std::unique_ptr<HlsFixtureServer> fixtures;
};

TEST_F(OfflinePlaybackTest, PlaysFromTheLoopbackServerWithTheWebServerGone)
{
    // The web server stops listening: nothing more can come from it.
    for (QTcpServer *listening : fixtures->server().servers())
        listening->close();
    // Taken after the download and compared after playback. The server object stays alive with its
    // listeners closed, so its request list can still be read.
    const qsizetype fetched = fixtures->server().requests().size();
    OfflinePlayer player;
    player.setMaterialId(u"lesson/1"_s);
    player.use(downloads);
    // Opening is the state before a result is known, so any other outcome ends the wait.
    ASSERT_TRUE(eventually([&] { return player.outcome() != OfflinePlayer::Outcome::Opening; }));
    ASSERT_EQ(player.outcome(), OfflinePlayer::Outcome::Playing);
    EXPECT_TRUE(player.url().startsWith(u"http://127.0.0.1:"_s));
    // The slash in the id is encoded, which keeps the id a single part of the path.
    EXPECT_TRUE(player.url().endsWith(u"/lesson%2F1/240p.m3u8"_s)) << player.url().toStdString();
    EXPECT_EQ(player.watermark(), u"Asha"_s);

    // fakesink needs no display, and sync=true makes it keep to the clock, so reaching 3 s takes
    // about 3 s of real time.
    GstVideoEngine engine(QUrl(player.url()), {u"fakesink sync=true"_s});
    awaitTask(engine.initialise(30s));
    awaitTask(engine.play());
    // An error ends the wait as well, so a broken stream is reported at once and not after the
    // full 30 seconds.
    ASSERT_TRUE(eventually([&] { return engine.value().position >= 3s || engine.value().error; }, 30000));
    ASSERT_FALSE(engine.value().error) << engine.value().error->message.toStdString();
    // An unchanged count shows that segments and key came from the local copy.
    EXPECT_EQ(fixtures->server().requests().size(), fetched);
}

TEST_F(OfflinePlaybackTest, AMissingKeyAsksToDownloadAgain)
{
    // Writing nullopt removes the key while the record and the segments stay, so the download
    // still looks ready.
    awaitTask(
        keys.write(OfflineStore::keyName(downloads.currentStore()->owner(), u"lesson/1"_s), std::nullopt));
    OfflinePlayer player;
    player.setMaterialId(u"lesson/1"_s);
    player.use(downloads);
    ASSERT_TRUE(eventually([&] { return player.outcome() != OfflinePlayer::Outcome::Opening; }));
    EXPECT_EQ(player.outcome(), OfflinePlayer::Outcome::KeyLost);
    // Without a key no address is given out, so nothing can try to play undecryptable segments.
    EXPECT_TRUE(player.url().isEmpty());

    // An id that was never downloaded must give a different outcome from a lost key.
    OfflinePlayer unknown;
    unknown.setMaterialId(u"nothing"_s);
    unknown.use(downloads);
    ASSERT_TRUE(eventually([&] { return unknown.outcome() != OfflinePlayer::Outcome::Opening; }));
    EXPECT_EQ(unknown.outcome(), OfflinePlayer::Outcome::Unavailable);
}

} // namespace
