/*
 * Shows the upload card and the student's own video card in a small QML scene and checks which
 * parts are visible and enabled. Items are built in C++ by the same functions the looks tests use
 * or their like, set as properties on the scene's root, and passed on to the cards by aliases. The
 * tests then find the parts by name and read them without waiting, so the bindings must follow
 * each change at once.
 */
#include "../ui/quick_scene.h"
#include "features/student_videos/student_video_items.h"
#include "features/student_videos/upload_card.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The aliases let a test reach both cards through the root. takeBackOffered is bound to
// withdrawOffered, so setting "offered" switches both offers together. With no router, the video
// card has nowhere to navigate.
const QByteArray videoCardsScene = R"(
import QtQuick
import Quorvel

Column {
    width: 420
    property alias upload: uploadCard.upload
    property alias video: videoCard.video
    property alias offered: videoCard.withdrawOffered
    property alias busy: videoCard.busy
    UploadProgressCard {
        id: uploadCard
        width: 400
    }
    MyVideoCard {
        id: videoCard
        width: 400
        router: null
        takeBackOffered: withdrawOffered
    }
}
)";

// Of 1000 bytes, 300 sent is 30%, and 999 must still read 99%.
UploadStatus videoViewStatus(UploadPhase phase, qint64 sent, std::optional<QString> error)
{
    UploadStatus status;
    status.upload.videoId = u"sv-7"_s;
    status.upload.targetId = u"vr-7"_s;
    status.upload.sizeBytes = 1000;
    status.phase = phase;
    status.sent = sent;
    status.error = std::move(error);
    return status;
}

// An item that does not exist counts as not shown, and so does one inside a hidden parent, because
// isVisible takes the parents into account.
bool videoViewShown(QQuickItem *root, const QString &name)
{
    QQuickItem *item = qvtest::findItem(root, name);
    return item && item->isVisible();
}

TEST(StudentVideoViews, UploadCardShowsTheActionsItsPhaseAllows)
{
    auto view = qvtest::showScene(videoCardsScene, QSize(420, 900));
    QQuickItem *root = view->rootObject();
    ASSERT_TRUE(root);
    struct Case
    {
        UploadStatus status;
        bool retry;
        bool stop;
        QString headline;
    };
    const Case cases[] = {
        {videoViewStatus(UploadPhase::Waiting, 300, u"session"_s), false, true,
            u"Sign in to this coaching again to finish sending."_s},
        {videoViewStatus(UploadPhase::Waiting, 300, u"network"_s), true, true,
            u"Waiting for the network · 30% sent"_s},
        {videoViewStatus(UploadPhase::Waiting, 0, std::nullopt), true, true,
            u"Waiting for the network · 0% sent"_s},
        {videoViewStatus(UploadPhase::Completing, 1000, std::nullopt), false, false, u"Finishing…"_s},
        {videoViewStatus(UploadPhase::Sending, 999, std::nullopt), false, true,
            u"Sending your video · 99%"_s},
    };
    for (const Case &c : cases) {
        // One card is reused for all rows, so every row after the first also checks that nothing
        // is left over from the row before.
        root->setProperty("upload", QVariant::fromValue(uploadCardItem(c.status, Language::English)));
        const std::string label = c.headline.toStdString();
        ASSERT_TRUE(qvtest::findItem(root, u"upload-sv-7"_s)) << label;
        EXPECT_EQ(videoViewShown(root, u"upload-retry"_s), c.retry) << label;
        QQuickItem *stop = qvtest::findItem(root, u"upload-cancel"_s);
        ASSERT_TRUE(stop && stop->isVisible()) << label;
        // Retry disappears when it makes no sense, but the stop button stays visible in every row
        // and is merely disabled while finishing.
        EXPECT_EQ(stop->isEnabled(), c.stop) << label;
        EXPECT_EQ(qvtest::findItem(root, u"upload-headline"_s)->property("text").toString(), c.headline);
        ASSERT_TRUE(qvtest::findItem(root, u"upload-progress"_s)) << label;
    }
}

TEST(StudentVideoViews, OwnVideoCardOffersOnlyWhatTheVideoAllows)
{
    auto view = qvtest::showScene(videoCardsScene, QSize(420, 900));
    QQuickItem *root = view->rootObject();
    ASSERT_TRUE(root);
    MyStudentVideo video;
    video.id = u"sv-1"_s;
    video.state = StudentVideoState::Ready;
    video.review = StudentVideoReview::Pending;
    video.publicUse = true;
    video.submittedAt = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    // Shown as 1:24 in the info line, as the fraction is dropped: 84 s is 60 + 24. What follows
    // "Sent" is left unchecked there.
    video.durationSeconds = 84.4;

    // The card gets an item made from the video at this moment. Later changes to the video reach
    // it only when a new item is built and set.
    root->setProperty("video", QVariant::fromValue(myVideoItem(video, Language::English)));
    root->setProperty("offered", true);
    ASSERT_TRUE(qvtest::findItem(root, u"my-video-sv-1"_s));
    EXPECT_TRUE(videoViewShown(root, u"my-video-withdraw"_s));
    EXPECT_TRUE(videoViewShown(root, u"my-video-withdraw-consent"_s));
    EXPECT_TRUE(videoViewShown(root, u"my-video-watch"_s));
    EXPECT_TRUE(videoViewShown(root, u"my-video-consent"_s));
    // The review says what the state says: one chip.
    EXPECT_TRUE(videoViewShown(root, u"my-video-state"_s));
    // Ready with a pending review gives the same words for both, so the second chip would only
    // repeat the first.
    EXPECT_FALSE(videoViewShown(root, u"my-video-review"_s));
    EXPECT_TRUE(qvtest::findItem(root, u"my-video-info"_s)
                    ->property("text")
                    .toString()
                    .startsWith(u"1:24 · Sent "_s));

    root->setProperty("busy", true);
    // Busy disables the action, so it cannot be started a second time while one is running.
    EXPECT_FALSE(qvtest::findItem(root, u"my-video-withdraw"_s)->isEnabled());

    // A lecture video never offers the request video's actions or line.
    video.kind = StudentVideoKind::Lecture;
    video.state = StudentVideoState::Processing;
    video.review = StudentVideoReview::Declined;
    root->setProperty("video", QVariant::fromValue(myVideoItem(video, Language::English)));
    // "offered" is still true from above, so the actions are hidden because of the video and not
    // because the offer was withdrawn.
    EXPECT_FALSE(videoViewShown(root, u"my-video-withdraw"_s));
    EXPECT_FALSE(videoViewShown(root, u"my-video-withdraw-consent"_s));
    EXPECT_FALSE(videoViewShown(root, u"my-video-consent"_s));
    EXPECT_FALSE(videoViewShown(root, u"my-video-watch"_s));
    // State and review now say different things, being prepared and not accepted, so the review
    // gets its own chip again.
    EXPECT_TRUE(videoViewShown(root, u"my-video-review"_s));
}

} // namespace
