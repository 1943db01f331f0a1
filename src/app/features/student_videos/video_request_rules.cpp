/*
 * Decides which requests still need a video, in what order they are listed, and which words, chip
 * and ending go with each state. The functions are pure: they work on the values passed in, so the
 * controllers call them again on every change. The order of the checks matters in the chip and
 * ending functions, because several conditions can hold at once and the first match wins.
 */
#include "features/student_videos/video_request_rules.h"

#include "api/model_reading.h"
#include "features/student_videos/student_video_texts.h"
#include "features/student_videos/upload_card.h"
#include "ui/kit_format.h"

#include <QSet>

#include <algorithm>
#include <chrono>

namespace qv {

namespace {

QString videoRequestRuleText(Language language, const char *source)
{
    return textIn(language, "qv::VideoRequests", source);
}

// When a request was made as the list orders it; none for neither date.
std::optional<QDateTime> requestMadeAt(const MyVideoRequest &request)
{
    if (request.createdAt)
        return request.createdAt;
    // The deadline stands in for a missing creation date, so such a request is sorted among the
    // others by its deadline.
    if (isGivenMoment(request.deadline))
        return request.deadline;
    return std::nullopt;
}

} // namespace

QList<MyVideoRequest> requestsToSend(
    const QList<MyVideoRequest> &requests, const QMap<QString, UploadStatus> &uploads)
{
    // Upload targets are gathered by id first, so each request needs one lookup and several
    // uploads for the same request count once. Uploads in an inactive phase leave their request in
    // the waiting list.
    QSet<QString> sending;
    for (const UploadStatus &status : uploads) {
        if (isActiveUpload(status.phase))
            sending.insert(status.upload.targetId);
    }
    QList<MyVideoRequest> waiting;
    for (const MyVideoRequest &request : requests) {
        if (request.canSend && !sending.contains(request.id))
            waiting.append(request);
    }
    // The stable sort keeps the incoming order for requests whose deadlines compare equal.
    std::stable_sort(waiting.begin(), waiting.end(), [](const MyVideoRequest &a, const MyVideoRequest &b) {
        return soonerGivenFirst(a.deadline, b.deadline);
    });
    return waiting;
}

QList<MyVideoRequest> requestsNewestFirst(QList<MyVideoRequest> requests)
{
    std::stable_sort(requests.begin(), requests.end(), [](const MyVideoRequest &a, const MyVideoRequest &b) {
        const std::optional<QDateTime> atA = requestMadeAt(a);
        const std::optional<QDateTime> atB = requestMadeAt(b);
        if (atA && atB)
            return *atA > *atB;
        // Reached when at least one date is missing: the dated request goes first. With neither
        // dated the answer is false both ways, so the two count as equal and keep their order, as
        // the sort's strict ordering demands.
        return atA.has_value() && !atB.has_value();
    });
    return requests;
}

QString requestWhen(const MyVideoRequest &request, Language language)
{
    // Tested before the deadline, so a closed request never shows "Send by", even with a date
    // given.
    if (!request.open)
        return videoRequestRuleText(language, QT_TRANSLATE_NOOP("qv::VideoRequests", "Closed"));
    if (!isGivenMoment(request.deadline))
        return {};
    return videoRequestRuleText(language, QT_TRANSLATE_NOOP("qv::VideoRequests", "Send by %1"))
        .arg(formatDateTime(request.deadline, language));
}

QString requestLength(qint64 maxSeconds, Language language)
{
    return videoRequestRuleText(language, QT_TRANSLATE_NOOP("qv::VideoRequests", "Up to %1"))
        .arg(formatClock(std::chrono::seconds(maxSeconds)));
}

QString triesLeftText(qint64 tries, Language language)
{
    // Negative counts read the same as zero.
    if (tries <= 0)
        return videoRequestRuleText(language, QT_TRANSLATE_NOOP("qv::VideoRequests", "No tries left"));
    if (tries == 1)
        return videoRequestRuleText(language, QT_TRANSLATE_NOOP("qv::VideoRequests", "1 try left"));
    return videoRequestRuleText(language, QT_TRANSLATE_NOOP("qv::VideoRequests", "%1 tries left")).arg(tries);
}

QString moreText(qint64 count, Language language)
{
    if (count == 1)
        return videoRequestRuleText(language, QT_TRANSLATE_NOOP("qv::VideoRequests", "1 more"));
    return videoRequestRuleText(language, QT_TRANSLATE_NOOP("qv::VideoRequests", "%1 more")).arg(count);
}

StatusLook requestTileLook(const MyVideoRequest &request, bool uploading, Language language)
{
    // An upload under way wins over `canSend`, which can still be true for the same request.
    if (uploading)
        return {videoRequestRuleText(language, QT_TRANSLATE_NOOP("qv::VideoRequests", "Sending")),
            LookTone::Amber};
    if (request.canSend)
        return {videoRequestRuleText(language, QT_TRANSLATE_NOOP("qv::VideoRequests", "To send")),
            LookTone::Coral};
    if (!request.mine)
        return {
            videoRequestRuleText(language, QT_TRANSLATE_NOOP("qv::VideoRequests", "Closed")), LookTone::Grey};
    return videoStateLook(*request.mine, language);
}

RequestEnding requestEnding(const MyVideoRequest &request, bool uploading)
{
    // While an upload runs this is skipped, so an open request falls through to Nothing, but a
    // closed one still gets Closed.
    if (request.canSend && !uploading)
        return RequestEnding::Record;
    if (!request.open)
        return RequestEnding::Closed;
    // With no tries left, an own video whose review is not Declined gives Nothing: the student has
    // a video in place and needs no notice about tries.
    if (request.triesLeft == 0 && !uploading
        && (!request.mine || request.mine->review == StudentVideoReview::Declined))
        return RequestEnding::NoTries;
    return RequestEnding::Nothing;
}

} // namespace qv
