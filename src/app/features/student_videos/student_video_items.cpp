/*
 * Turns a student-video record into plain values for a card, with each text already made in the
 * given language. `myVideoItem` takes the state and review looks, converts their tones to colours,
 * and works out the allowed actions from kind, state, review and consent. Nothing is kept between
 * calls, so a changed record or language needs a new item.
 */
#include "features/student_videos/student_video_items.h"

#include "features/student_videos/student_video_texts.h"
#include "routing/route_table.h"
#include "ui/kit_format.h"

#include <chrono>
#include <cmath>

namespace qv {

namespace {

QString videoItemText(Language language, const char *source)
{
    return textIn(language, "qv::MyVideoCard", source);
}

QString consentLineOf(const MyStudentVideo &video, Language language)
{
    if (video.kind != StudentVideoKind::Request)
        return {};
    // Tested before `publicUse`, so a record with both flags set reads as taken back.
    if (video.consentWithdrawn)
        return videoItemText(language,
            QT_TRANSLATE_NOOP("qv::MyVideoCard", "You took back your permission to use this video."));
    if (video.publicUse)
        return videoItemText(
            language, QT_TRANSLATE_NOOP("qv::MyVideoCard", "You allowed your coaching to use this video."));
    return videoItemText(
        language, QT_TRANSLATE_NOOP("qv::MyVideoCard", "This video stays with your coaching's staff only."));
}

} // namespace

StatusLookValue statusLookValue(const StatusLook &look)
{
    return {look.text, QColor::fromRgba(toneArgb(look.tone))};
}

MyVideoItem myVideoItem(const MyStudentVideo &video, Language language)
{
    MyVideoItem item;
    item.videoId = video.id;
    item.stateLook = statusLookValue(videoStateLook(video, language));
    if (const std::optional<StatusLook> review = videoReviewLook(video, language)) {
        item.reviewLook = statusLookValue(*review);
        // A ready, approved video has "Approved" in both looks, so the second is hidden; a sent
        // one still being prepared shows both.
        item.reviewShown = item.reviewLook.text != item.stateLook.text;
    }
    QStringList info;
    // Seconds are rounded to whole milliseconds: 12.3456 becomes 12346.
    if (video.durationSeconds)
        info.append(formatClock(std::chrono::milliseconds(std::llround(*video.durationSeconds * 1000))));
    if (video.submittedAt)
        info.append(videoItemText(language, QT_TRANSLATE_NOOP("qv::MyVideoCard", "Sent %1"))
                        .arg(formatDateTime(*video.submittedAt, language)));
    item.infoLine = info.join(QStringLiteral(" · "));
    item.reviewNote = video.reviewNote.value_or(QString());
    item.note = video.note.value_or(QString());
    item.consentLine = consentLineOf(video, language);
    const bool request = video.kind == StudentVideoKind::Request;
    const bool deleted = video.state == StudentVideoState::Deleted;
    item.canTakeBack = request && video.publicUse && !video.consentWithdrawn && !deleted;
    // A teacher's decision ends the chance to withdraw, as does a video that was never sent.
    item.canWithdraw
        = request && video.submittedAt && video.review == StudentVideoReview::Pending && !deleted;
    item.canWatch = video.state == StudentVideoState::Ready;
    item.watchRoute = pathFor(QStringLiteral("/my-videos/:videoId"), {{QStringLiteral("videoId"), video.id}});
    return item;
}

} // namespace qv
