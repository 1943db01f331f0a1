// A short's playlist address per rendition, the probe that picks one against a
// scripted loopback server, and the page's small rules: the caption's "more",
// the like count's range and the share's message.
#include "features/shorts/short_page_rules.h"
#include "features/shorts/short_playlist.h"

#include "await_task.h"
#include "fixture_server.h"
#include "print_qstring.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

// The match is on the whole last segment of the path. The query and fragment are carried over
// untouched, so `sig=a%2Fb` must keep its escape. A prefix, a suffix, a trailing slash or the name
// inside the query is no match, and an address without a path or an empty one comes back
// unchanged.
TEST(ShortPlaylist, OnlyAMasterPlaylistsLastSegmentIsReplaced)
{
    const struct
    {
        QString url;
        QString expected;
    } cases[] = {
        {u"https://cdn.example.com/s/1/master.m3u8"_s, u"https://cdn.example.com/s/1/720p.m3u8"_s},
        {u"http://127.0.0.1:8787/media/shorts/s1/master.m3u8?sig=a%2Fb&e=9#t=3"_s,
            u"http://127.0.0.1:8787/media/shorts/s1/720p.m3u8?sig=a%2Fb&e=9#t=3"_s},
        {u"https://cdn.example.com/master.m3u8"_s, u"https://cdn.example.com/720p.m3u8"_s},
        // Anything else stays as it is.
        {u"https://cdn.example.com/s/1/video.m3u8"_s, u"https://cdn.example.com/s/1/video.m3u8"_s},
        {u"https://cdn.example.com/s/1/old-master.m3u8"_s, u"https://cdn.example.com/s/1/old-master.m3u8"_s},
        {u"https://cdn.example.com/s/1/master.m3u8.bak"_s, u"https://cdn.example.com/s/1/master.m3u8.bak"_s},
        {u"https://cdn.example.com/s/master.m3u8/"_s, u"https://cdn.example.com/s/master.m3u8/"_s},
        {u"https://cdn.example.com/s/1?file=master.m3u8"_s,
            u"https://cdn.example.com/s/1?file=master.m3u8"_s},
        {u"https://cdn.example.com"_s, u"https://cdn.example.com"_s},
        {u"demo:lecture"_s, u"demo:lecture"_s},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shortPlaylist(c.url, u"720p"_s), c.expected) << c.url.toStdString();
}

// Runs shortPlayable() against a loopback server that gives its queued answers in order, one per
// request. A test therefore queues them in the order the renditions are tried, 720p and then 540p.
class ShortProbeTest : public ::testing::Test
{
protected:
    // A proxy set in the environment could otherwise take the requests meant for the loopback
    // server.
    ShortProbeTest() { qunsetenv("http_proxy"); }

    // The query is there so that each expected rendition also proves that it is kept.
    QString master() const { return server.baseUrl() + u"/media/shorts/s1/master.m3u8?k=1"_s; }
    QString rendition(const QString &quality) const
    {
        return server.baseUrl() + u"/media/shorts/s1/"_s + quality + u".m3u8?k=1"_s;
    }
    // Keeps only the file name of each request, in order of arrival, which shows both what was
    // probed and where the probe stopped.
    QStringList asked() const
    {
        QStringList paths;
        for (const FixtureServer::Request &request : server.requests())
            paths.append(request.path.section(u'/', -1));
        return paths;
    }
    QString probe(const QString &url, std::chrono::milliseconds limit = std::chrono::seconds(5))
    {
        return qvtest::awaitTask(shortPlayable(network, url, limit));
    }

    FixtureServer server;
    QNetworkAccessManager network;
};

TEST_F(ShortProbeTest, TheFirstRenditionThatAnswers200Plays)
{
    server.enqueue(FixtureServer::Answer::raw(200, "#EXTM3U\n"));
    EXPECT_EQ(probe(master()), rendition(u"720p"_s));
    EXPECT_EQ(asked(), QStringList{u"720p.m3u8"_s});

    // Forgets the earlier requests, so that asked() lists this round alone.
    server.clearRequests();
    server.enqueue(FixtureServer::Answer::raw(404, "gone"));
    server.enqueue(FixtureServer::Answer::raw(200, "#EXTM3U\n"));
    EXPECT_EQ(probe(master()), rendition(u"540p"_s));
    EXPECT_EQ(asked(), (QStringList{u"720p.m3u8"_s, u"540p.m3u8"_s}));
    for (const FixtureServer::Request &request : server.requests())
        EXPECT_FALSE(request.hasHeader("Authorization")) << "a media host never sees the token";

    // Any status other than 200 moves the probe on. With 403 for 720p and 500 for 540p, the result
    // falls back to 360p.
    server.clearRequests();
    server.enqueue(FixtureServer::Answer::raw(403, {}));
    server.enqueue(FixtureServer::Answer::raw(500, {}));
    EXPECT_EQ(probe(master()), rendition(u"360p"_s)) << "neither answered 200";
}

TEST_F(ShortProbeTest, ASilentOrBrokenRenditionEndsTheProbeWith360p)
{
    // Silent past the limit (shortened here): 540p is not asked.
    server.enqueue(FixtureServer::Answer::stall());
    // Silence is treated differently from a refusal: a 404 leads on to 540p, while a timeout ends
    // the probe at once, so a dead host costs one wait and not one per rendition. The 150 ms
    // replace the helper's five seconds to keep the test short.
    EXPECT_EQ(probe(master(), std::chrono::milliseconds(150)), rendition(u"360p"_s));
    EXPECT_EQ(asked(), QStringList{u"720p.m3u8"_s});

    // A 200 whose playlist never finishes is no answer either.
    server.clearRequests();
    server.enqueue(FixtureServer::Answer::raw(404, {}));
    // The status line and part of the body arrive, then nothing more. The probe must wait for the
    // whole reply, since judging by the status alone would pick 540p here.
    server.enqueue(FixtureServer::Answer::stallMidBody("#EXTM3U\n#EXT-X-VERSION:3\n"));
    EXPECT_EQ(probe(master(), std::chrono::milliseconds(150)), rendition(u"360p"_s));
    EXPECT_EQ(asked(), (QStringList{u"720p.m3u8"_s, u"540p.m3u8"_s}));
}

// One address already names a rendition and the other only ends in the master's name. No answer is
// queued, and the empty request list proves that neither was probed.
TEST_F(ShortProbeTest, AnAddressThatIsNoMasterPlaysAsItIsWithoutARequest)
{
    for (const QString &url : {server.baseUrl() + u"/media/shorts/s1/540p.m3u8"_s,
             server.baseUrl() + u"/media/shorts/s1/my-master.m3u8"_s})
        EXPECT_EQ(probe(url), url);
    EXPECT_TRUE(server.requests().isEmpty());
}

// The limit is inclusive: 90 characters still fit, and the 91st brings the "more". A missing
// caption counts as short.
TEST(ShortPageRules, TheCaptionOffersMoreOnlyPast90Characters)
{
    EXPECT_FALSE(shortCaptionHasMore(std::nullopt));
    EXPECT_FALSE(shortCaptionHasMore(QString(90, u'a')));
    EXPECT_TRUE(shortCaptionHasMore(QString(91, u'a')));
}

// The count moves by one and stops at both ends: an unlike at 0 stays 0, and a like at
// shortLikesMost stays there.
TEST(ShortPageRules, ALocalLikeKeepsTheCountInRange)
{
    EXPECT_EQ(shortLikesAfter(0, true), 1);
    EXPECT_EQ(shortLikesAfter(0, false), 0);
    EXPECT_EQ(shortLikesAfter(7, false), 6);
    EXPECT_EQ(shortLikesAfter(shortLikesMost, true), shortLikesMost);
}

// The parts are joined by blank lines, and the link is left out when the text already contains it.
// White space at the end is cut, so with neither text nor link the lead also loses its two line
// breaks.
TEST(ShortPageRules, TheShareMessageNamesTheAuthorAndCarriesTheLinkOnce)
{
    const QString lead = u"🎬 A short from Asha Sir — watch it in our app:\n\n"_s;
    const struct
    {
        QString text;
        std::optional<QString> link;
        QString expected;
    } cases[] = {
        {u"Newton's laws"_s, u"https://q.example/s/1"_s, lead + u"Newton's laws\n\nhttps://q.example/s/1"_s},
        {u"Watch https://q.example/s/1 now"_s, u"https://q.example/s/1"_s,
            lead + u"Watch https://q.example/s/1 now"_s},
        {u"Newton's laws  \n"_s, std::nullopt, lead + u"Newton's laws"_s},
        {QString(), std::nullopt, lead.trimmed()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shortShareMessage(c.text, c.link, u"Asha Sir"_s, Language::English), c.expected)
            << c.text.toStdString();
    EXPECT_EQ(shortShareSubject(Language::English), u"Shorts"_s);
}
