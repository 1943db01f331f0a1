/*
 * Maps lecture, video and review states to a translated word and a tone, and a tone to its ARGB
 * colour. A ready video's look depends on the teacher's review, while the other states ignore it.
 * The review can also be asked for alone and then uses the same words, so a caller can compare the
 * two texts to find a duplicate. The switches have no default; a value outside the enumerators
 * falls through to the return that follows.
 */
#include "features/student_videos/student_video_looks.h"

namespace qv {

namespace {

// The context here must be the one used in the `QT_TRANSLATE_NOOP` marks, because Qt files a
// translation under its context and source text together.
StatusLook studentVideoLookIn(Language language, const char *source, LookTone tone)
{
    return {textIn(language, "qv::StudentVideoLooks", source), tone};
}

} // namespace

// Each value is 0xAARRGGBB with alpha FF, so the colours are opaque: 0xFFF4B740 is red F4, green
// B7 and blue 40.
quint32 toneArgb(LookTone tone)
{
    switch (tone) {
    case LookTone::Amber:
        return 0xFFF4B740;
    case LookTone::Violet:
        return 0xFF6A5ACD;
    case LookTone::Sky:
        return 0xFF1B9BC0;
    case LookTone::Green:
        return 0xFF17795C;
    case LookTone::Red:
        return 0xFFC4342A;
    case LookTone::Grey:
        return 0xFF6D6A7B;
    case LookTone::Coral:
        return 0xFFFF7E6B;
    }
    // Reached only by a value outside the enumerators, which gets the same colour as `Grey`.
    return 0xFF6D6A7B;
}

StatusLook lectureStatusLook(LectureStatus status, Language language)
{
    switch (status) {
    case LectureStatus::Pending:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Waiting"), LookTone::Amber);
    case LectureStatus::Approved:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Allowed"), LookTone::Green);
    case LectureStatus::Declined:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Declined"), LookTone::Red);
    case LectureStatus::Cancelled:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Cancelled"), LookTone::Grey);
    case LectureStatus::Expired:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Expired"), LookTone::Grey);
    case LectureStatus::Submitted:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Sent"), LookTone::Sky);
    case LectureStatus::Added:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "In the course"), LookTone::Green);
    case LectureStatus::Rejected:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Not added"), LookTone::Red);
    }
    // A status outside the enumerators reads like a pending one.
    return studentVideoLookIn(
        language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Waiting"), LookTone::Amber);
}

StatusLook videoStateLook(const MyStudentVideo &video, Language language)
{
    switch (video.state) {
    case StudentVideoState::Uploading:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Sending"), LookTone::Amber);
    case StudentVideoState::Processing:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Being prepared"), LookTone::Sky);
    case StudentVideoState::Ready:
        // The review counts only in this state: a video still in processing reads "Being prepared"
        // even when its review is already approved.
        switch (video.review) {
        case StudentVideoReview::Approved:
            return studentVideoLookIn(
                language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Approved"), LookTone::Green);
        case StudentVideoReview::Declined:
            return studentVideoLookIn(
                language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Not accepted"), LookTone::Red);
        case StudentVideoReview::Pending:
            // Leaves the inner switch only, so a pending review goes on to the waiting look below
            // and not to the next state.
            break;
        }
        return studentVideoLookIn(language,
            QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Waiting for your coaching"), LookTone::Violet);
    case StudentVideoState::TooLong:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Too long"), LookTone::Red);
    case StudentVideoState::Failed:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Could not be prepared"), LookTone::Red);
    case StudentVideoState::Deleted:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Removed"), LookTone::Grey);
    }
    // A state outside the enumerators reads as a video still being sent.
    return studentVideoLookIn(
        language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Sending"), LookTone::Amber);
}

std::optional<StatusLook> videoReviewLook(const MyStudentVideo &video, Language language)
{
    switch (video.review) {
    case StudentVideoReview::Declined:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Not accepted"), LookTone::Red);
    case StudentVideoReview::Approved:
        return studentVideoLookIn(
            language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Approved"), LookTone::Green);
    case StudentVideoReview::Pending:
        break;
    }
    // Only a pending review gets this far, so a declined or approved video has a look even without
    // `submittedAt`.
    if (!video.submittedAt)
        return std::nullopt;
    return studentVideoLookIn(
        language, QT_TRANSLATE_NOOP("qv::StudentVideoLooks", "Waiting for your coaching"), LookTone::Violet);
}

} // namespace qv
