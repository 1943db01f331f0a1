/*
 * Pins down the pure rules behind the player: reading variants, shortening errors, staying near a
 * live edge, recovering from errors, and the figures on the controls. Each rule is a plain
 * function of its arguments, so times are passed in and no engine, server or timer takes part.
 * Many cases sit right on a limit or one microsecond past it, to fix which side the limit itself
 * belongs to.
 */
#include "media/video/hls_variants.h"
#include "media/video/live_edge.h"
#include "media/video/recovery_ladder.h"
#include "media/video/video_clock.h"
#include "media/video/video_controls_rules.h"
#include "media/video/video_error_code.h"

#include "../ui/hindi_texts.h"
#include "fake_clock.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Relative addresses resolve against the folder /v/42/, and the master's query is not passed on to
// them.
const QUrl master(u"https://cdn.example/v/42/master.m3u8?sig=abc"_s);

QList<int> heights(const QList<Variant> &variants)
{
    QList<int> list;
    for (const Variant &variant : variants)
        list.append(variant.height);
    return list;
}

} // namespace

TEST(ParseVariants, OnePerHeightHighestFirstResolvedAgainstTheMaster)
{
    // Line ends are mixed on purpose, CRLF and LF. The order in the text is 720, 480, 1080, 720,
    // so the result has to be sorted and the last entry dropped as a repeat. 1080 and 480 have no
    // RESOLUTION and take their height from the address.
    const QString text = u"#EXTM3U\r\n"
                         "#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=1280x720\r\n"
                         "720p.m3u8\r\n"
                         "#EXT-X-STREAM-INF:BANDWIDTH=400000\n"
                         "480p/index.m3u8\n"
                         "#EXT-X-STREAM-INF:BANDWIDTH=3000000\n"
                         "https://other.example/1080p.m3u8\n"
                         "#EXT-X-STREAM-INF:BANDWIDTH=900000,RESOLUTION=1280x720\n"
                         "alt/720p.m3u8\n"_s;
    const QList<Variant> variants = parseVariants(text, master);
    EXPECT_EQ(heights(variants), (QList<int>{1080, 720, 480}));
    EXPECT_EQ(variants.at(0).address, QUrl(u"https://other.example/1080p.m3u8"_s));
    EXPECT_EQ(variants.at(1).address, QUrl(u"https://cdn.example/v/42/720p.m3u8"_s)) << "the first 720 wins";
    EXPECT_EQ(variants.at(2).address, QUrl(u"https://cdn.example/v/42/480p/index.m3u8"_s));
}

TEST(ParseVariants, HeightFromTheTagOrLeftOut)
{
    struct Case
    {
        const char *name;
        QString text;
        QList<int> heights;
    };
    // An entry counts if its tag is followed by an address line and a height can be found. A
    // comment, a blank line or the end of the text in the address's place drops that entry alone:
    // in the third case 360 stays. A folder name such as 720p gives a height when the file in it
    // is the index, not for video.m3u8.
    const QList<Case> cases{
        {"resolution in the tag", u"#EXT-X-STREAM-INF:RESOLUTION=1280x720\nhigh.m3u8\n"_s, {720}},
        {"no height anywhere", u"#EXT-X-STREAM-INF:BANDWIDTH=1\nhigh.m3u8\n"_s, {}},
        {"tag on the last line",
            u"#EXT-X-STREAM-INF:RESOLUTION=1x360\n360p.m3u8\n#EXT-X-STREAM-INF:RESOLUTION=1x720"_s, {360}},
        {"address is a comment", u"#EXT-X-STREAM-INF:RESOLUTION=1x720\n#EXT-X-OTHER\n"_s, {}},
        {"address is blank", u"#EXT-X-STREAM-INF:RESOLUTION=1x720\n   \n"_s, {}},
        {"a media playlist", u"#EXTM3U\n#EXTINF:2.0,\ns0.ts\n"_s, {}},
        {"p in a folder without index", u"#EXT-X-STREAM-INF:BANDWIDTH=1\n720p/video.m3u8\n"_s, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(heights(parseVariants(c.text, master)), c.heights) << c.name;
}

TEST(VideoErrorCode, FoldsStripsQueriesAndCuts)
{
    EXPECT_EQ(videoErrorCode(std::optional<VideoError>()), std::nullopt);
    // Title and message are joined with a colon, and the cut at the question mark takes the whole
    // query with it. Without a title, or without a message, the colon is left out as well.
    EXPECT_EQ(videoErrorCode(VideoError{
                  u"Resource error"_s, u"Forbidden (403), URL: https://x.example/a.m3u8?sig=1&t=2"_s}),
        u"Resource error: Forbidden (403), URL: https://x.example/a.m3u8"_s);
    EXPECT_EQ(videoErrorCode(VideoError{QString(), u"  lost \n\t connection "_s}), u"lost connection"_s);
    EXPECT_EQ(videoErrorCode(VideoError{u"Stream error"_s, QString()}), u"Stream error"_s);
    // Nothing is left once the query is gone, so there is no code at all rather than an empty one.
    EXPECT_EQ(videoErrorCode(u" ?only=query "_s), std::nullopt);
    const QString long200(200, u'x');
    // The limit of 160 includes the ellipsis: 200 characters become 159 and the ellipsis, while a
    // text of exactly 160 stays whole.
    const QString cut = *videoErrorCode(long200);
    EXPECT_EQ(cut.size(), 160);
    EXPECT_EQ(cut, QString(159, u'x') + QChar(0x2026));
    EXPECT_EQ(videoErrorCode(QString(160, u'y')), QString(160, u'y'));
}

TEST(LiveEdge, EstimateAndItsLimits)
{
    // The edge is the duration plus the time passed since. The limit of 24 h applies to the
    // duration alone, so the sum may go beyond it. A zero, negative or longer duration gives no
    // edge.
    EXPECT_EQ(liveEdge(24h, 5s), LiveTime(24h + 5s));
    EXPECT_EQ(liveEdge(24h + 1us, 5s), std::nullopt);
    EXPECT_EQ(liveEdge(0us, 5s), std::nullopt);
    EXPECT_EQ(liveEdge(-1s, 5s), std::nullopt);
    EXPECT_EQ(liveEdge(30s, 0us), LiveTime(30s));
}

TEST(LiveEdge, JumpDecisions)
{
    const auto none = std::optional<LiveJump>();
    const auto to = [](LiveTime target) { return std::optional(LiveJump::to(target)); };
    const auto reopen = std::optional(LiveJump::reopen());
    struct Case
    {
        const char *name;
        LiveTime edge, known;
        LiveMoment moment;
        LiveTime position;
        std::optional<LiveJump> jump;
    };
    // The target is 6 s before the nearer of edge and known end: edge 200 s and known 195 s give
    // 189 s. A tick puts up with a lag of 60 s, the other moments with 10 s. With known 92 s the
    // target is 86 s, a gain of 2 s over position 84 s and not worth a jump. With known 120 s the
    // target of 114 s lies behind position 130 s, and at 70 s of lag that asks for a reopen.
    const QList<Case> cases{
        {"start 20 s behind", 100s, 100s, LiveMoment::start, 80s, to(94s)},
        {"resumed 20 s behind", 100s, 100s, LiveMoment::resumed, 80s, to(94s)},
        {"rebuffered 20 s behind", 100s, 100s, LiveMoment::rebuffered, 80s, to(94s)},
        {"tick 20 s behind", 100s, 100s, LiveMoment::tick, 80s, none},
        {"gain under 3 s", 100s, 92s, LiveMoment::resumed, 84s, none},
        {"target too far from the edge", 200s, 100s, LiveMoment::start, 90s, reopen},
        {"lag exactly 10 s at resumed", 100s, 100s, LiveMoment::resumed, 90s, none},
        {"lag 10 s and 1 us at resumed", 100s, 100s, LiveMoment::resumed, 90s - 1us, to(94s)},
        {"lag exactly 60 s at a tick", 200s, 200s, LiveMoment::tick, 140s, none},
        {"tick 70 s behind", 200s, 195s, LiveMoment::tick, 130s, to(189s)},
        {"tick 70 s behind, target behind us", 200s, 120s, LiveMoment::tick, 130s, reopen},
        {"no edge", 0us, 100s, LiveMoment::start, 0us, none},
        {"go live 8 s behind", 100s, 100s, LiveMoment::start, 92s, none},
        {"go live 30 s behind, 2 s loaded", 100s, 72s, LiveMoment::start, 70s, none},
    };
    for (const Case &c : cases) {
        const auto jump = liveJump(c.edge, c.known, c.moment, c.position);
        // The text is printed with the case's name, so a failing row tells which jump was chosen.
        EXPECT_EQ(jump, c.jump) << c.name << ": " << (jump ? jump->text() : u"none"_s).toStdString();
    }
    EXPECT_EQ(LiveJump::reopen().text(), u"LiveJump.reopen"_s);
    EXPECT_EQ(LiveJump::to(94s).text(), u"LiveJump.to(94000000us)"_s);
    EXPECT_EQ(qHash(LiveJump::to(1s)), qHash(LiveJump::to(1s)));
    EXPECT_EQ(liveMomentText(LiveMoment::rebuffered), u"LiveMoment.rebuffered"_s);
}

TEST(LiveEdge, SeekTargetAndTheEdgeBand)
{
    // The target is held to 6 s before the known end and never goes below zero: 52 - 6 = 46 s, and
    // 4 - 6 becomes 0 s. A target already below that, such as 30 s, is kept.
    EXPECT_EQ(liveSeekTarget(50s, 52s), LiveTime(46s));
    EXPECT_EQ(liveSeekTarget(10s, 4s), LiveTime(0s));
    EXPECT_EQ(liveSeekTarget(30s, 52s), LiveTime(30s));
    EXPECT_EQ(liveSeekTarget(-3s, 52s), LiveTime(0s));
    // The band is 10 s wide with its limit included. Without an edge the viewer counts as being
    // there.
    EXPECT_TRUE(liveAtTheEdge(90s, LiveTime(100s)));
    EXPECT_FALSE(liveAtTheEdge(90s - 1us, LiveTime(100s)));
    EXPECT_TRUE(liveAtTheEdge(0s, std::nullopt));
}

TEST(RecoveryLadder, RenewThenLowestOnceThenFail)
{
    using recovery::AfterError;
    const auto t0 = qvtest::fakeSteadyStart();
    // With no earlier renewal, or one 60 s or more ago, the answer is to renew. Within the window
    // it is to give up on renewing, and the fall-back height is the next thing to ask.
    EXPECT_EQ(recovery::afterError(std::nullopt, t0), AfterError::renew);
    EXPECT_EQ(recovery::afterError(t0, t0 + 30s), AfterError::giveUp);
    EXPECT_EQ(recovery::afterError(t0, t0 + 60s), AfterError::renew);

    const QList<Variant> three{{1080, {}}, {720, {}}, {480, {}}};
    // The arguments are whether the fall-back was used, whether the stream is live, the variants
    // and the chosen height. No chosen height means Auto, from which the lowest is still a step
    // down.
    EXPECT_EQ(recovery::fallBackHeight(false, false, three, std::nullopt), 480);
    EXPECT_EQ(recovery::fallBackHeight(false, false, three, 720), 480);
    EXPECT_EQ(recovery::fallBackHeight(false, false, three, 480), std::nullopt) << "lowest already chosen";
    EXPECT_EQ(recovery::fallBackHeight(true, false, three, std::nullopt), std::nullopt) << "only once";
    EXPECT_EQ(recovery::fallBackHeight(false, true, three, std::nullopt), std::nullopt) << "never live";
    EXPECT_EQ(recovery::fallBackHeight(false, false, {{720, {}}}, std::nullopt), std::nullopt)
        << "one variant";

    // A new signature changes the query alone and leaves the stream the same. A different path is
    // another stream.
    EXPECT_FALSE(recovery::anotherStream(
        u"https://a.example/v/1.m3u8?sig=1"_s, u"https://a.example/v/1.m3u8?sig=2"_s));
    EXPECT_TRUE(recovery::anotherStream(u"https://a.example/v/1.m3u8"_s, u"https://a.example/v/2.m3u8"_s));
}

// Parts of a second are cut and not rounded, so 1999 ms still reads 0:01. From one hour on, the
// minutes get two digits.
TEST(VideoClock, MinutesAndHours)
{
    EXPECT_EQ(clock(0ms), u"0:00"_s);
    EXPECT_EQ(clock(65s), u"1:05"_s);
    EXPECT_EQ(clock(59min + 59s), u"59:59"_s);
    EXPECT_EQ(clock(3600s), u"1:00:00"_s);
    EXPECT_EQ(clock(3725s), u"1:02:05"_s);
    EXPECT_EQ(clock(10h), u"10:00:00"_s);
    EXPECT_EQ(clock(1999ms), u"0:01"_s);
}

TEST(VideoControlsRules, LabelsAndBarArithmetic)
{
    EXPECT_EQ(video::speedLabel(1.0), u"1×"_s);
    EXPECT_EQ(video::speedLabel(2.0), u"2×"_s);
    EXPECT_EQ(video::speedLabel(0.75), u"0.75×"_s);
    EXPECT_EQ(video::speedLabel(1.25), u"1.25×"_s);
    // The title is trimmed first, so one made of spaces counts as missing and gives the general
    // label.
    EXPECT_EQ(video::stepTip(u"  Algebra 2 "_s, true, Language::English), u"Next: Algebra 2"_s);
    EXPECT_EQ(video::stepTip(u" "_s, false, Language::English), u"Previous video"_s);
    // The Hindi texts have to be in place before the first Hindi label is asked for.
    qvtest::installHindiTexts();
    EXPECT_EQ(video::stepTip(u"Algebra 2"_s, false, Language::Hindi), u"पिछला: Algebra 2"_s);
    EXPECT_EQ(video::stepTip(QString(), true, Language::Hindi), u"अगला वीडियो"_s);

    // A duration of zero gives 0 instead of a division by zero, and a position past the end is
    // held at 1.
    EXPECT_EQ(video::fraction(5s, 0s), 0.0);
    EXPECT_EQ(video::fraction(5s, 10s), 0.5);
    EXPECT_EQ(video::fraction(15s, 10s), 1.0);
    // 50 of 200 pixels is a quarter, so 25 s of 100 s. A press left of the bar counts as its
    // start, and without a duration there is nothing to aim at.
    EXPECT_EQ(video::seekTargetAt(50, 200, 100s), std::optional(video::Millis(25s)));
    EXPECT_EQ(video::seekTargetAt(-5, 200, 100s), std::optional(video::Millis(0s)));
    EXPECT_EQ(video::seekTargetAt(50, 200, 0s), std::nullopt);

    EXPECT_EQ(video::skipTarget(4s, -10s, 100s), video::Millis(0s));
    EXPECT_EQ(video::skipTarget(95s, 10s, 100s), video::Millis(100s));
    EXPECT_EQ(video::skipTarget(95s, 10s, 0s), video::Millis(105s)) << "no duration, no limit";

    // What counts is how far playback can run on from 10 s. The gap from 20 s to 30 s ends it at
    // 20 s, while a range that starts at 11 s, inside the first, carries it on to 50 s. If the one
    // range starts at 12 s, nothing covers 10 s and the answer is 0.
    EXPECT_EQ(video::bufferedEnd({{0s, 20s}, {30s, 50s}}, 10s), video::Millis(20s));
    EXPECT_EQ(video::bufferedEnd({{0s, 20s}, {11s, 50s}}, 10s), video::Millis(50s));
    EXPECT_EQ(video::bufferedEnd({{12s, 20s}}, 10s), video::Millis(0s));

    // There are seven places, 0 to 6, and index 7 starts again at the first.
    EXPECT_EQ(video::markAlignment(0), QPointF(-0.8, -0.8));
    EXPECT_EQ(video::markAlignment(6), QPointF(0.65, 0.05));
    EXPECT_EQ(video::markAlignment(7), QPointF(-0.8, -0.8));

    EXPECT_EQ(video::volumeIcon(0), u"volume_off"_s);
    EXPECT_EQ(video::volumeIcon(0.3), u"volume_down"_s);
    // 0.5 already counts as loud, which is also the volume that unmuting from 0 gives.
    EXPECT_EQ(video::volumeIcon(0.5), u"volume_up"_s);
}
