// A short's page over scripted engines and a loopback backend, on a clock
// moved by hand: opening (a plain address, a master probed on its media host,
// the sample notice, no address), the playing rule and the keep-awake hold,
// the view report per activation, the renew rule, like and share.
#include "short_page_fixture.h"

#include <QSignalSpy>

using namespace sptest;

namespace {

void spFail(qvtest::FakeVideoEngine &engine)
{
    engine.change([](VideoValue &value) { value.error = VideoError{u"NETWORK"_s, u"lost"_s}; });
}

} // namespace

TEST_F(ShortPageTest, OpeningPicksWhatPlaysAndOnlyAWebAddressGetsAPlayer)
{
    auto shown = page();
    ASSERT_TRUE(shown->prepared());
    EXPECT_EQ(engines.last()->address, QUrl(u"https://cdn.example.com/s1/video.m3u8"_s));
    EXPECT_EQ(shown->watermark(), u"Riya · 98xxxxxx10"_s);
    EXPECT_EQ(shown->poster(), QUrl(u"https://cdn.example.com/p.jpg"_s));
    EXPECT_EQ(engines.last()->volumes, QList<double>{0.0}) << "the feed is muted";

    // A master playlist on its media host: 720p is missing, 540p plays.
    FixtureServer media;
    media.enqueue(FixtureServer::Answer::raw(404, {}));
    media.enqueue(FixtureServer::Answer::raw(200, "#EXTM3U\n"));
    answer(spOpen, spOpened(media.baseUrl() + u"/media/shorts/s1/master.m3u8"_s));
    shown = page();
    EXPECT_EQ(engines.last()->address, QUrl(media.baseUrl() + u"/media/shorts/s1/540p.m3u8"_s));

    // A path of the backend's plays from the backend.
    answer(spOpen, spOpened(u"/media/shorts/s1/360p.m3u8"_s));
    shown = page();
    EXPECT_EQ(engines.last()->address, QUrl(server.baseUrl() + u"/media/shorts/s1/360p.m3u8"_s));

    const int made = engines.made.size();
    const struct
    {
        QJsonValue videoUrl;
        bool demo;
    } noPlayer[] = {{u"demo:lecture-1"_s, true}, {QJsonValue::Null, false}, {u"file:///etc/passwd"_s, false}};
    for (const auto &c : noPlayer) {
        answer(spOpen, spOpened(c.videoUrl));
        shown = page();
        EXPECT_EQ(shown->demo(), c.demo) << c.videoUrl.toString().toStdString();
        EXPECT_EQ(shown->failed(), !c.demo) << c.videoUrl.toString().toStdString();
        EXPECT_TRUE(shown->opened()) << "the watermark still shows";
    }
    EXPECT_EQ(engines.made.size(), made);
}

TEST_F(ShortPageTest, ItPlaysOnlyWhileActiveAndUncoveredAndKeepsTheDisplayAwakeOnlyThen)
{
    const auto shown = page(u"s1"_s, false);
    EXPECT_FALSE(shown->playing()) << "a neighbouring page is built but silent";
    EXPECT_FALSE(awake.held());

    shown->setActive(true);
    ASSERT_TRUE(qvtest::eventually([&] { return shown->playing(); }));
    EXPECT_TRUE(awake.held());

    shown->setCovered(true);
    EXPECT_FALSE(shown->playing());
    EXPECT_FALSE(awake.held());
    EXPECT_TRUE(reports().isEmpty()) << "being covered only pauses";

    shown->setCovered(false);
    ASSERT_TRUE(qvtest::eventually([&] { return shown->playing(); }));
    EXPECT_TRUE(engines.last()->seeks.isEmpty()) << "a paused short resumes where it stopped";

    feed.toggleSound();
    EXPECT_EQ(engines.last()->volumes.last(), 1.0);
}

TEST_F(ShortPageTest, EachActivationReportsTheViewOnce)
{
    using Sent = QList<std::pair<bool, double>>;
    {
        // Watched to its last 0.4 s: completed with the whole duration; the
        // loops after it send nothing.
        const auto shown = page();
        playTo(5);
        playTo(19.65);
        ASSERT_EQ(reports(1), (Sent{{true, 20.0}}));
        playTo(0.2);
        playTo(19.8);
        shown->setActive(false);
        ASSERT_TRUE(qvtest::eventually([&] { return feed.shorts.value(u"s1"_s).watched; }));
    }
    {
        // Looped without an update near the end: the restart completes it.
        const auto shown = page();
        playTo(17);
        playTo(0.3);
        EXPECT_EQ(reports(2), (Sent{{true, 20.0}, {true, 20.0}}));
    }
    {
        // Scrolled past after a while: the furthest second, once per
        // activation, and again on a later one; going also reports.
        const auto shown = page();
        playTo(3.04);
        playTo(2.5);
        shown->setActive(false);
        shown->setActive(false);
        // It resumes where it stopped.
        shown->setActive(true);
        playTo(2.83);
    }
    {
        const auto inactive = page(u"s1"_s, false);
        playTo(4);
    }
    const auto last = page(u"s1"_s, false);
    last->setActive(true);
    last->setActive(false);
    EXPECT_EQ(reports(5), (Sent{{false, 0.0}, {false, 2.8}, {false, 3.0}, {true, 20.0}, {true, 20.0}}))
        << "a page never activated reports nothing";
}

TEST_F(ShortPageTest, APlayerErrorReopensOnceASecondWithinAMinuteFailsUntilTryAgain)
{
    const auto shown = page();
    spFail(*engines.last());
    ASSERT_TRUE(qvtest::eventually([&] { return engines.made.size() == 2 && shown->prepared(); }));
    EXPECT_EQ(asked.value(spOpen), 2) << "a fresh address from the backend";

    clock.advance(std::chrono::seconds(59));
    spFail(*engines.last());
    EXPECT_TRUE(shown->failed());
    EXPECT_EQ(engines.made.size(), 2);

    shown->tryAgain();
    ASSERT_TRUE(qvtest::eventually([&] { return shown->prepared(); }));
    EXPECT_FALSE(shown->failed());
    EXPECT_EQ(engines.made.size(), 3);
    clock.advance(std::chrono::seconds(1));
    spFail(*engines.last());
    ASSERT_TRUE(qvtest::eventually([&] { return engines.made.size() == 4; }))
        << "a new re-opening is allowed";

    // A minute after the last re-opening, another error re-opens again.
    ASSERT_TRUE(qvtest::eventually([&] { return shown->prepared(); }));
    clock.advance(std::chrono::seconds(61));
    spFail(*engines.last());
    ASSERT_TRUE(qvtest::eventually([&] { return engines.made.size() == 5; }));
    EXPECT_FALSE(shown->failed());
}

TEST_F(ShortPageTest, ALikeShowsAtOnceTakesTheServersCountAndIsUndoneOnFailure)
{
    const auto shown = page();
    answer(spLike, QJsonObject{{u"liked"_s, true}, {u"likes"_s, 7}});
    shown->like();
    EXPECT_TRUE(shown->liked());
    EXPECT_EQ(shown->likes(), 5);
    ASSERT_TRUE(qvtest::eventually([&] { return shown->likes() == 7; }));

    // A double tap on a liked short only shows the heart.
    QSignalSpy hearts(shown.get(), &ShortPageController::heartShown);
    QCoreApplication::processEvents();
    shown->doubleTap();
    EXPECT_EQ(hearts.size(), 1);
    EXPECT_EQ(asked.value(spLike), 1);

    // The button removes it; the server refuses: back as it was.
    answers.insert(spLike, FixtureServer::Answer::graphqlError(u"Likes are closed"_s));
    shown->like();
    EXPECT_FALSE(shown->liked());
    EXPECT_EQ(shown->likes(), 6);
    ASSERT_TRUE(qvtest::eventually([&] { return shown->liked(); }));
    EXPECT_EQ(shown->likes(), 7);
    EXPECT_EQ(messages, QStringList{u"Likes are closed"_s});

    MyShort none = spShort(u"s2"_s);
    none.likes = 0;
    feed.shorts.insert(u"s2"_s, none);
    const auto other = page(u"s2"_s);
    other->doubleTap();
    other->doubleTap();
    EXPECT_TRUE(other->liked());
    EXPECT_EQ(other->likes(), 1);
    ASSERT_TRUE(qvtest::eventually([&] { return !other->liked(); }));
    EXPECT_EQ(other->likes(), 0);
    EXPECT_EQ(asked.value(spLike), 3) << "one call per like in flight";
}

TEST_F(ShortPageTest, ShareHandsOnTheMessageWithTheAuthorAndTheLinkOnce)
{
    const auto shown = page();
    QSignalSpy ready(shown.get(), &ShortPageController::shareReady);
    answer(
        spShare, QJsonObject{{u"text"_s, u"Third law in 30 s"_s}, {u"link"_s, u" https://q.example/s/1 "_s}});
    shown->share();
    EXPECT_TRUE(shown->sharing());
    ASSERT_TRUE(qvtest::eventually([&] { return !ready.isEmpty(); }));
    EXPECT_FALSE(shown->sharing());
    EXPECT_EQ(ready.first().at(0).toString(),
        u"🎬 A short from Asha Sir — watch it in our app:\n\nThird law in 30 s\n\nhttps://q.example/s/1"_s);
    EXPECT_EQ(ready.first().at(1).toString(), u"Shorts"_s);

    answers.insert(spShare, FixtureServer::Answer::graphqlError(u"Sharing is off"_s));
    shown->share();
    ASSERT_TRUE(qvtest::eventually([&] { return !shown->sharing(); }));
    EXPECT_EQ(messages, QStringList{u"Sharing is off"_s});
    EXPECT_EQ(ready.size(), 1);
}

TEST_F(ShortPageTest, TheWatermarkMovesEveryEightSecondsRoundTheSevenPlaces)
{
    const auto shown = page(u"s1"_s, false);
    clock.advance(std::chrono::milliseconds(7999));
    EXPECT_EQ(shown->markIndex(), 0);
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(shown->markIndex(), 1);
    clock.advance(std::chrono::seconds(8 * 6));
    EXPECT_EQ(shown->markIndex(), 0);
}
