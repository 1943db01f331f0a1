// The download of one video as the lesson's button and the download sheets
// see it, over the downloads controller against a loopback backend and a
// loopback segment server, its store in a temporary folder.
#include "print_qstring.h"
#include "signed_in_downloads.h"

#include "await_task.h"
#include "downloads/video_download_controller.h"
#include "eventually.h"
#include "fixture_server.h"
#include "ui/record_list_model.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using OptionsState = VideoDownloadController::OptionsState;

// The base is constructed first, so `downloads` is already signed in when this constructor hands
// it to `video`. GraphQL questions go to the base's backend and segment fetches to `segments`,
// which the playlist built in `offer` points at.
class VideoDownloadTest : public ::testing::Test, protected qvtest::SignedInDownloads
{
protected:
    VideoDownloadTest()
    {
        // Every path gets the same 1000 bytes, so the tests depend on how many segments arrive,
        // not on their content. The 30 ms delay keeps a download running long enough for its
        // intermediate states to be seen.
        segments.setHandler([](const FixtureServer::Request &) {
            FixtureServer::Answer answer = FixtureServer::Answer::raw(200, QByteArray(1000, 's'));
            answer.delay = 30ms;
            return answer;
        });
        video.setMaterialId(u"m1"_s);
        video.use({&downloads, api(), nullptr});
    }

    // The backend's offline copy of `materialId` in `count` segments.
    void offer(const QString &materialId, int count)
    {
        // The key line's URI must stay equal to the `keyUri` sent beside the playlist; both are
        // "k" here. Segment addresses are absolute because the segments live on another server
        // than the backend that hands out the playlist.
        QString playlist = u"#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"k\"\n"_s;
        for (int i = 0; i < count; ++i)
            playlist += u"#EXTINF:2,\n"_s + segments.baseUrl() + u"/s"_s + QString::number(i) + u".ts\n"_s;
        // `bytes` stays 5000 whatever `count` is, while `segmentCount` follows the playlist: four
        // segments deliver 4000 bytes, so the two figures do not have to agree.
        answer(u"Quorvel_tutorDownloadVideo"_s,
            QJsonObject{{u"materialId"_s, materialId}, {u"title"_s, u"Reading graphs"_s},
                {u"rendition"_s, u"360p"_s}, {u"playlist"_s, playlist}, {u"keyUri"_s, u"k"_s},
                {u"key"_s, u"AAECAwQFBgcICQoLDA0ODw=="_s}, {u"bytes"_s, 5000}, {u"segmentCount"_s, count}});
    }
    void offerRenditions(const QJsonArray &options)
    {
        answer(u"Quorvel_tutorVideoDownloadOptions"_s,
            QJsonObject{
                {u"materialId"_s, u"m1"_s}, {u"title"_s, u"Reading graphs"_s}, {u"options"_s, options}});
    }
    QStringList optionLabels() const
    {
        QStringList labels;
        for (int row = 0; row < video.options()->count(); ++row)
            labels << video.options()->get(row).value<DownloadOptionRow>().label;
        return labels;
    }

    FixtureServer segments;
    // Declared in the derived class, so it is destroyed before the base's `downloads`, to which it
    // holds a pointer, and before the base destructor waits for open replies to end.
    VideoDownloadController video;
};

TEST_F(VideoDownloadTest, TheRenditionsWaitThenComeInTheBackendsOrderOrNoneOrTheFailure)
{
    EXPECT_EQ(video.optionsState(), OptionsState::Idle);
    struct Case
    {
        FixtureServer::Answer answer;
        OptionsState state;
        QStringList labels;
    };
    // Sizes are read in binary units: 1610612736 / 1073741824 gives "1.5 GB", and 500 * 1048576
    // gives "500 MB". An empty list still counts as Answered; only the business error leads to
    // Failed.
    const Case cases[] = {
        {FixtureServer::Answer::data(QJsonObject{{u"Quorvel_tutorVideoDownloadOptions"_s,
             QJsonObject{{u"materialId"_s, u"m1"_s},
                 {u"options"_s,
                     QJsonArray{QJsonObject{{u"rendition"_s, u"720p"_s}, {u"bytes"_s, 1610612736}},
                         QJsonObject{{u"rendition"_s, u"360p"_s}, {u"bytes"_s, 500 * 1048576}}}}}}}),
            OptionsState::Answered, {u"720p · 1.5 GB"_s, u"360p · 500 MB"_s}},
        {FixtureServer::Answer::data(QJsonObject{{u"Quorvel_tutorVideoDownloadOptions"_s,
             QJsonObject{{u"materialId"_s, u"m1"_s}, {u"options"_s, QJsonArray{}}}}}),
            OptionsState::Answered, {}},
        {FixtureServer::Answer::businessError(
             u"Only videos can be downloaded."_s, u"Quorvel_tutorVideoDownloadOptions"_s),
            OptionsState::Failed, {}},
    };
    // One controller runs through all the cases, so each ask after the first starts from the
    // previous outcome.
    for (const Case &c : cases) {
        FixtureServer::Answer delayed = c.answer;
        delayed.delay = 100ms;
        // Inserted straight into `answers` rather than through `answer`, because a case needs its
        // own delay and may be an error.
        answers.insert(u"Quorvel_tutorVideoDownloadOptions"_s, delayed);
        video.askOptions();
        EXPECT_EQ(video.optionsState(), OptionsState::Waiting);
        // In the second case this proves that asking again drops the two rows left by the first.
        EXPECT_EQ(video.options()->count(), 0);
        ASSERT_TRUE(qvtest::eventually([&] { return video.optionsState() != OptionsState::Waiting; }));
        EXPECT_EQ(video.optionsState(), c.state);
        EXPECT_EQ(optionLabels(), c.labels);
        if (c.state == OptionsState::Failed) {
            EXPECT_EQ(video.optionsError().message(), u"Only videos can be downloaded."_s);
        }
    }
    const QJsonObject variables
        = sent(u"Quorvel_tutorVideoDownloadOptions"_s).last().json().value(u"variables"_s).toObject();
    EXPECT_EQ(variables.value(u"materialId"_s), u"m1"_s);
}

TEST_F(VideoDownloadTest, OnlyTheLastAskIsShown)
{
    FixtureServer::Answer slow
        = FixtureServer::Answer::data(QJsonObject{{u"Quorvel_tutorVideoDownloadOptions"_s,
            QJsonObject{{u"materialId"_s, u"m1"_s},
                {u"options"_s, QJsonArray{QJsonObject{{u"rendition"_s, u"old"_s}, {u"bytes"_s, 1}}}}}}});
    slow.delay = 300ms;
    answers.insert(u"Quorvel_tutorVideoDownloadOptions"_s, slow);
    video.askOptions();
    offerRenditions(QJsonArray{QJsonObject{{u"rendition"_s, u"360p"_s}, {u"bytes"_s, 1}}});
    video.askOptions();
    ASSERT_TRUE(qvtest::eventually([&] { return video.optionsState() == OptionsState::Answered; }));
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorVideoDownloadOptions"_s) == 2; }));
    // That nothing changes cannot be polled for, so a fixed wait, longer than the 300 ms delay
    // above, passes before the labels are read.
    QTest::qWait(400);
    // A rendition of a single byte is expected to show as 1 MB, not as 0 MB.
    EXPECT_EQ(optionLabels(), QStringList{u"360p · 1 MB"_s});
}

TEST_F(VideoDownloadTest, ADownloadStartedHereCountsUpToDownloadedAndOffersItsActions)
{
    EXPECT_FALSE(video.hasRecord());
    EXPECT_EQ(video.label(), u"Download"_s);
    EXPECT_EQ(video.iconName(), u"download"_s);
    EXPECT_TRUE(video.actions().isEmpty());

    QStringList labels;
    // `changed` may fire without a new label, so repeats in a row are folded and the list holds
    // only the transitions.
    QObject::connect(&video, &VideoDownloadController::changed, [&] {
        if (labels.isEmpty() || labels.last() != video.label())
            labels << video.label();
    });
    QSignalSpy started(&video, &VideoDownloadController::started);
    offer(u"m1"_s, 4);
    video.start(u"360p"_s);
    // `active()` is expected to turn true only when the download is complete: the label list
    // compared next must already end in "Downloaded".
    ASSERT_TRUE(qvtest::eventually([&] { return video.active(); }));
    EXPECT_EQ(started.count(), 1);
    // Progress follows segments, not bytes: one of four is 25%, whereas 1000 of the announced 5000
    // bytes would be 20%.
    EXPECT_EQ(labels,
        (QStringList{u"Downloading 0%"_s, u"Downloading 25%"_s, u"Downloading 50%"_s, u"Downloading 75%"_s,
            u"Downloading 100%"_s, u"Downloaded"_s}));
    EXPECT_EQ(video.iconName(), u"download_done"_s);
    EXPECT_EQ(video.title(), u"Reading graphs"_s);
    EXPECT_EQ(video.actions(), (QStringList{u"watch"_s, u"delete"_s}));

    // Another material's download changes nothing here.
    QSignalSpy changes(&video, &VideoDownloadController::changed);
    offer(u"m2"_s, 2);
    // Started on the shared controller, bypassing `video`. The start is awaited first because the
    // next line dereferences the record of m2, which must exist by then; its segments may still be
    // arriving.
    qvtest::awaitTask(downloads.start(u"m2"_s, u"360p"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return downloads.record(u"m2"_s)->ready(); }));
    EXPECT_EQ(changes.count(), 0);

    video.remove();
    ASSERT_TRUE(qvtest::eventually([&] { return !video.hasRecord(); }));
    EXPECT_EQ(video.label(), u"Download"_s);
    // Removing through `video` deletes m1 alone; the other material's record in the same store
    // stays.
    EXPECT_TRUE(downloads.record(u"m2"_s));
}

TEST_F(VideoDownloadTest, AStartTheBackendRefusesSaysWhyAndAddsNothing)
{
    answers.insert(u"Quorvel_tutorDownloadVideo"_s,
        FixtureServer::Answer::businessError(
            u"This video cannot be downloaded."_s, u"Quorvel_tutorDownloadVideo"_s));
    QSignalSpy failed(&video, &VideoDownloadController::failed);
    QSignalSpy started(&video, &VideoDownloadController::started);
    video.start(u"360p"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return failed.count() == 1; }));
    EXPECT_EQ(failed.at(0).at(0).value<ErrorInfo>().message(), u"This video cannot be downloaded."_s);
    EXPECT_EQ(started.count(), 0);
    EXPECT_FALSE(video.hasRecord());
    // Asks the downloads controller itself, so a leftover record cannot hide behind what `video`
    // reports.
    EXPECT_FALSE(downloads.record(u"m1"_s));
}

TEST_F(VideoDownloadTest, PauseAndResumeActOnThisDownload)
{
    // Twelve delayed segments, against four in the test above, leave room to pause before the last
    // one arrives.
    offer(u"m1"_s, 12);
    video.start(u"360p"_s);
    // The exact list marks the running state: "pause" gives way to "resume" when paused and to
    // "watch" when downloaded, while "delete" is offered in all three.
    ASSERT_TRUE(qvtest::eventually([&] { return video.actions() == QStringList{u"pause"_s, u"delete"_s}; }));
    video.pause();
    ASSERT_TRUE(qvtest::eventually([&] { return video.label() == u"Paused"_s; }));
    EXPECT_EQ(video.iconName(), u"pause_circle"_s);
    EXPECT_EQ(video.actions(), (QStringList{u"resume"_s, u"delete"_s}));
    video.resume();
    ASSERT_TRUE(qvtest::eventually([&] { return video.label() == u"Downloaded"_s; }));
}

} // namespace
