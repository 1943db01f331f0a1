#pragma once

#include "api/course_models.h"
#include "api/student_video_models.h"
#include "ui/kit_language.h"

#include <QList>
#include <QString>

#include <optional>

// The rules of the lectures screen and of the sheet that asks to teach.
namespace qv {

// Newest first by `createdAt`; a request without one counts as the oldest.
// Requests that tie keep the backend's order.
QList<MyLectureRequest> lecturesNewestFirst(QList<MyLectureRequest> requests);

// Whether a request offers "Cancel request": it waits, or it is allowed
// and nothing was recorded for it yet; never while its upload runs.
bool lectureCancelOffered(const MyLectureRequest &request, bool uploadRunning);

// Where "Open the lesson" leads: the lesson the lecture became, for a
// request added to its course; none otherwise.
std::optional<QString> lectureLessonRoute(const MyLectureRequest &request);

// The recorder's route for a request.
QString lectureRecordRoute(const QString &requestId);

// The limit of a request that may be recorded: "Up to 15 min", or with its
// last day "Up to 15 min, by <date and time>".
QString lectureLimitLine(const MyLectureRequest &request, Language language);

// The sheet's send button: a topic of at least three characters besides
// the blanks around it.
bool lectureTopicReady(const QString &topic);
// The pitch as sent: trimmed, none when nothing is left.
std::optional<QString> lecturePitchToSend(const QString &pitch);
// The course the sheet has chosen: the student's choice, else the only
// course when there is exactly one, else none ("").
QString lectureCourseChosen(const QString &chosen, const QList<MyCourse> &courses);

} // namespace qv
