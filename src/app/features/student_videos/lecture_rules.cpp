/*
 * Decides the order, cancel offer, routes and limit line of lecture requests, and what the sheet
 * for a new one may send. The functions keep no state of their own; only the limit line depends on
 * the language. LecturesController calls the first five while it builds its cards.
 */
#include "features/student_videos/lecture_rules.h"

#include "features/lesson/lesson_rules.h"
#include "features/student_videos/student_video_texts.h"
#include "routing/route_table.h"
#include "ui/kit_format.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The context here has to match the one in the callers' QT_TRANSLATE_NOOP marks, or their
// translations are not found.
QString lectureText(Language language, const char *source)
{
    return textIn(language, "qv::Lectures", source);
}

} // namespace

QList<MyLectureRequest> lecturesNewestFirst(QList<MyLectureRequest> requests)
{
    std::stable_sort(
        requests.begin(), requests.end(), [](const MyLectureRequest &a, const MyLectureRequest &b) {
            // Two requests without a date compare false both ways, so they tie and the stable sort
            // leaves them in place, after the dated ones.
            if (!b.createdAt)
                return a.createdAt.has_value();
            return a.createdAt && *a.createdAt > *b.createdAt;
        });
    return requests;
}

bool lectureCancelOffered(const MyLectureRequest &request, bool uploadRunning)
{
    if (uploadRunning)
        return false;
    return request.status == LectureStatus::Pending
        || (request.status == LectureStatus::Approved && !request.video.has_value());
}

std::optional<QString> lectureLessonRoute(const MyLectureRequest &request)
{
    if (request.status != LectureStatus::Added || !request.materialId || request.materialId->isEmpty())
        return std::nullopt;
    return materialRoute(*request.materialId, request.courseId, false);
}

QString lectureRecordRoute(const QString &requestId)
{
    return pathFor(u"/lectures/:id/record"_s, {{u"id"_s, requestId}});
}

QString lectureLimitLine(const MyLectureRequest &request, Language language)
{
    const QString limit = lengthLimit(int(request.maxSeconds), language);
    if (!request.expiresAt)
        return lectureText(language, QT_TRANSLATE_NOOP("qv::Lectures", "Up to %1")).arg(limit);
    return lectureText(language, QT_TRANSLATE_NOOP("qv::Lectures", "Up to %1, by %2"))
        .arg(limit, formatDateTime(*request.expiresAt, language));
}

bool lectureTopicReady(const QString &topic)
{
    // Counts UTF-16 units after trimming: "  ab " has 2 and is not ready.
    return topic.trimmed().size() >= 3;
}

std::optional<QString> lecturePitchToSend(const QString &pitch)
{
    const QString trimmed = pitch.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QString lectureCourseChosen(const QString &chosen, const QList<MyCourse> &courses)
{
    // An explicit choice wins even while the course list is still empty.
    if (!chosen.isEmpty())
        return chosen;
    return courses.size() == 1 ? courses.first().id : QString();
}

} // namespace qv
