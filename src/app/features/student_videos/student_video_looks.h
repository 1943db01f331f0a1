#pragma once

#include "api/student_video_models.h"
#include "ui/kit_language.h"

#include <QString>

#include <optional>

// How a state of the student-video screens looks: a word and a colour.
namespace qv {

// The colours that carry a state on these screens.
enum class LookTone {
    // Waiting, or being sent.
    Amber,
    // With the coaching for review; an upload that moves.
    Violet,
    // In progress on the backend, or sent.
    Sky,
    // Allowed, approved or added.
    Green,
    // Declined, refused or broken.
    Red,
    // Closed: cancelled, expired, removed.
    Grey,
    // Still to send.
    Coral,
};

// The tone as ARGB.
quint32 toneArgb(LookTone tone);

// A state's word in one language and its tone. Made when asked for, so a
// view that asks again after a language switch shows the new language.
struct StatusLook
{
    QString text;
    LookTone tone = LookTone::Grey;

    bool operator==(const StatusLook &) const = default;
};

StatusLook lectureStatusLook(LectureStatus status, Language language);
// By the video's state, and for a ready one by the teacher's review.
StatusLook videoStateLook(const MyStudentVideo &video, Language language);
// The teacher's review alone, whatever the state; none while the review is
// pending for a video that was never handed in.
std::optional<StatusLook> videoReviewLook(const MyStudentVideo &video, Language language);

} // namespace qv
