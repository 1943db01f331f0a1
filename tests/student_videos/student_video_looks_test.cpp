/*
 * Checks how the states of videos, lectures and uploads become the words, tones and buttons a
 * student sees, without building any screen. Plain values go in together with a language, and the
 * result is compared with table rows. The same upload status feeds both the card and the search
 * for the upload still running for a target. Hindi results need their texts installed first.
 */
#include "../ui/hindi_texts.h"
#include "features/student_videos/student_video_looks.h"
#include "features/student_videos/upload_card.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// A video that was never handed in has no submittedAt at all. The review look depends on this: a
// pending review is mentioned only when the time is set.
MyStudentVideo looksVideo(StudentVideoState state, StudentVideoReview review, bool submitted)
{
    MyStudentVideo video;
    video.id = u"sv-1"_s;
    video.state = state;
    video.review = review;
    if (submitted)
        video.submittedAt = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    return video;
}

TEST(StudentVideoLooks, StateAndReviewLooks)
{
    using S = StudentVideoState;
    using R = StudentVideoReview;
    struct Case
    {
        S state;
        R review;
        bool submitted;
        StatusLook stateLook;
        // Without a value, no review look may be returned at all, which is not the same as an
        // empty text.
        std::optional<StatusLook> reviewLook;
    };
    // These three serve both columns, because a ready video takes its state look from the review:
    // Ready with Approved gives "Approved" twice. In other states the two differ.
    const StatusLook waiting{u"Waiting for your coaching"_s, LookTone::Violet};
    const StatusLook approved{u"Approved"_s, LookTone::Green};
    const StatusLook declined{u"Not accepted"_s, LookTone::Red};
    const Case cases[] = {
        // Ready and pending but never handed in: nothing to say of a review.
        {S::Ready, R::Pending, false, waiting, std::nullopt},
        {S::Ready, R::Pending, true, waiting, waiting},
        {S::Ready, R::Approved, true, approved, approved},
        {S::Ready, R::Declined, true, declined, declined},
        {S::Uploading, R::Pending, false, {u"Sending"_s, LookTone::Amber}, std::nullopt},
        {S::Processing, R::Pending, true, {u"Being prepared"_s, LookTone::Sky}, waiting},
        // The review speaks whatever the state.
        {S::Processing, R::Declined, true, {u"Being prepared"_s, LookTone::Sky}, declined},
        {S::TooLong, R::Pending, false, {u"Too long"_s, LookTone::Red}, std::nullopt},
        {S::Failed, R::Pending, false, {u"Could not be prepared"_s, LookTone::Red}, std::nullopt},
        {S::Deleted, R::Approved, true, {u"Removed"_s, LookTone::Grey}, approved},
    };
    for (const Case &c : cases) {
        const MyStudentVideo video = looksVideo(c.state, c.review, c.submitted);
        // A failure prints the two numbers without a gap, the state first and the review after it.
        EXPECT_EQ(videoStateLook(video, Language::English), c.stateLook) << int(c.state) << int(c.review);
        EXPECT_EQ(videoReviewLook(video, Language::English), c.reviewLook) << int(c.state) << int(c.review);
    }
}

TEST(StudentVideoLooks, LectureStatusLooks)
{
    using L = LectureStatus;
    // Several statuses share a tone, such as green for Approved and Added or grey for Cancelled
    // and Expired, so the words alone tell them apart.
    const std::pair<L, StatusLook> cases[] = {
        {L::Pending, {u"Waiting"_s, LookTone::Amber}},
        {L::Approved, {u"Allowed"_s, LookTone::Green}},
        {L::Declined, {u"Declined"_s, LookTone::Red}},
        {L::Cancelled, {u"Cancelled"_s, LookTone::Grey}},
        {L::Expired, {u"Expired"_s, LookTone::Grey}},
        {L::Submitted, {u"Sent"_s, LookTone::Sky}},
        {L::Added, {u"In the course"_s, LookTone::Green}},
        {L::Rejected, {u"Not added"_s, LookTone::Red}},
    };
    for (const auto &[status, look] : cases)
        EXPECT_EQ(lectureStatusLook(status, Language::English), look) << int(status);
    // The tones are opaque: the top byte of the ARGB value is the alpha, here FF.
    EXPECT_EQ(toneArgb(LookTone::Violet), 0xFF6A5ACDu);
    EXPECT_EQ(toneArgb(LookTone::Coral), 0xFFFF7E6Bu);
}

// With a size of 1000 bytes, the sent count reads as thousandths: 400 is 40% and 999 is 99.9%.
UploadStatus looksCardStatus(UploadPhase phase, qint64 sent, std::optional<QString> error)
{
    UploadStatus status;
    status.upload.videoId = u"sv-9"_s;
    status.upload.targetId = u"vr-1"_s;
    status.upload.sizeBytes = 1000;
    status.phase = phase;
    status.sent = sent;
    status.error = std::move(error);
    return status;
}

TEST(UploadCard, HeadlineAndActionsFollowPhaseAndError)
{
    using P = UploadPhase;
    struct Case
    {
        UploadStatus status;
        QString headline;
        bool waiting;
        bool retry;
        bool stop;
    };
    // The three flags in each row are waiting, retry and stop. A lost session changes the headline
    // and takes retry away but leaves stop; while finishing, none of the three is set.
    const Case cases[] = {
        // A coaching to sign in again: no retry could help.
        {looksCardStatus(P::Waiting, 400, u"session"_s),
            u"Sign in to this coaching again to finish sending."_s, true, false, true},
        {looksCardStatus(P::Waiting, 400, u"network"_s), u"Waiting for the network · 40% sent"_s, true, true,
            true},
        // Found at start and not run yet.
        {looksCardStatus(P::Waiting, 0, std::nullopt), u"Waiting for the network · 0% sent"_s, true, true,
            true},
        {looksCardStatus(P::Completing, 1000, std::nullopt), u"Finishing…"_s, false, false, false},
        {looksCardStatus(P::Sending, 999, std::nullopt), u"Sending your video · 99%"_s, false, false, true},
    };
    for (const Case &c : cases) {
        const UploadCardItem item = uploadCardItem(c.status, Language::English);
        EXPECT_EQ(item.headline, c.headline);
        EXPECT_EQ(item.waiting, c.waiting) << c.headline.toStdString();
        EXPECT_EQ(item.retryShown, c.retry) << c.headline.toStdString();
        EXPECT_EQ(item.stopEnabled, c.stop) << c.headline.toStdString();
        EXPECT_EQ(item.videoId, u"sv-9"_s);
    }
    // The percentage is cut and not rounded, so 99.9% still reads 99 and 100 appears only when
    // everything is sent.
    EXPECT_EQ(uploadPercent(0.999), 99);
    EXPECT_EQ(uploadPercent(1), 100);
    // The progress value has to stay below its full mark as well: 999 of 1000 bytes is 0.999.
    EXPECT_LT(uploadCardItem(looksCardStatus(P::Sending, 999, std::nullopt), Language::English).progress, 1);
}

TEST(UploadCard, HindiTexts)
{
    // This has to come before the first Hindi lookup; the English checks in the other tests make
    // no use of it.
    qvtest::installHindiTexts();
    EXPECT_EQ(
        uploadCardItem(looksCardStatus(UploadPhase::Waiting, 400, u"network"_s), Language::Hindi).headline,
        u"नेटवर्क का इंतज़ार · 40% भेजा गया"_s);
    // The cut to 99% holds in Hindi too, as the number is worked out before it is put into the
    // text.
    EXPECT_EQ(
        uploadCardItem(looksCardStatus(UploadPhase::Sending, 999, std::nullopt), Language::Hindi).headline,
        u"आपका वीडियो भेजा जा रहा है · 99%"_s);
    EXPECT_EQ(lectureStatusLook(LectureStatus::Expired, Language::Hindi).text, u"समय समाप्त"_s);
    EXPECT_EQ(videoStateLook(
                  looksVideo(StudentVideoState::Ready, StudentVideoReview::Pending, false), Language::Hindi)
                  .text,
        u"कोचिंग के जवाब का इंतज़ार"_s);
}

TEST(UploadCard, ActiveUploadIsTheFirstUnderWayForItsTarget)
{
    // A QMap is ordered by key, so "a", finished for the same target, comes before "c". It has to
    // be passed over, as does "b", which is running for another target.
    QMap<QString, UploadStatus> statuses;
    UploadStatus done = looksCardStatus(UploadPhase::Done, 1000, std::nullopt);
    done.upload.videoId = u"a"_s;
    UploadStatus other = looksCardStatus(UploadPhase::Sending, 10, std::nullopt);
    other.upload.videoId = u"b"_s;
    other.upload.targetId = u"vr-2"_s;
    UploadStatus waiting = looksCardStatus(UploadPhase::Waiting, 10, std::nullopt);
    waiting.upload.videoId = u"c"_s;
    statuses.insert(u"a"_s, done);
    statuses.insert(u"b"_s, other);
    statuses.insert(u"c"_s, waiting);
    // The result is optional; this check has to hold before it is dereferenced.
    ASSERT_TRUE(activeUploadFor(u"vr-1"_s, statuses));
    EXPECT_EQ(activeUploadFor(u"vr-1"_s, statuses)->upload.videoId, u"c"_s);
    EXPECT_FALSE(activeUploadFor(u"vr-3"_s, statuses));
    statuses.remove(u"c"_s);
    // Only the finished upload is left for vr-1, and that does not count as under way.
    EXPECT_FALSE(activeUploadFor(u"vr-1"_s, statuses));
}

} // namespace
