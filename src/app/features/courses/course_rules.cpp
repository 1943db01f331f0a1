/*
 * Pure functions that filter and summarise courses and materials, and choose the texts and routes
 * shown for them. They keep no state: the current time and the language are passed in where
 * needed. Progress is judged from done and total counts, and an item with a total of 0 never
 * counts as complete. For live classes, the order of the checks settles which state wins when
 * several apply.
 */
#include "features/courses/course_rules.h"

#include "features/courses/material_rules.h"
#include "features/live_room/live_texts.h"
#include "media/video/video_clock.h"
#include "routing/route_table.h"

#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qv::courses {

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP calls below, or the lookup would not
// find the extracted texts.
QString coursesText(Language language, const char *source)
{
    return textIn(language, "qv::Courses", source);
}

} // namespace

QString searchQuery(const QString &text)
{
    return text.trimmed().toLower();
}

QStringList distinctSubjects(const QList<MyCourse> &courses)
{
    QSet<QString> seen;
    QStringList subjects;
    for (const MyCourse &course : courses) {
        // Trimming comes before the duplicate check, so "Physics" and " Physics " give one entry;
        // the comparison stays case-sensitive.
        const QString subject = course.subjectText().trimmed();
        if (subject.isEmpty() || seen.contains(subject))
            continue;
        seen.insert(subject);
        subjects.append(subject);
    }
    std::sort(subjects.begin(), subjects.end());
    return subjects;
}

QList<MyCourse> filterCourses(
    const QList<MyCourse> &courses, const std::optional<QString> &subject, const QString &query)
{
    QList<MyCourse> passing;
    for (const MyCourse &course : courses) {
        const QString own = course.subjectText().trimmed();
        // No subject means no restriction. A given one must equal the trimmed text exactly, in the
        // form distinctSubjects returns, and a course without a subject never matches.
        if (subject && (own.isEmpty() || own != *subject))
            continue;
        // Only the course side is lowered here, so the query must already have been through
        // searchQuery; "Alg" would match nothing, while "alg" finds "Algebra".
        if (!query.isEmpty() && !course.title.toLower().contains(query)
            && !course.subjectText().toLower().contains(query))
            continue;
        passing.append(course);
    }
    return passing;
}

bool matchesKind(const MyMaterial &material, const QString &filter)
{
    if (filter == u"ALL"_s)
        return true;
    if (filter == u"NOTES"_s)
        return isNotesKind(material.kind);
    if (filter == u"VIDEOS"_s)
        return isVideoKind(material.kind);
    // Any other filter is taken as a literal kind and must match exactly, case included.
    return material.kind == filter;
}

bool matchesProgress(const Progress &progress, const QString &filter)
{
    if (filter == u"TODO"_s)
        return progress.done <= 0;
    if (filter == u"DOING"_s)
        return progress.done >= 1 && (progress.total <= 0 || progress.done < progress.total);
    if (filter == u"DONE"_s)
        return progress.total >= 1 && progress.done >= progress.total;
    return true;
}

CourseCounters courseCounters(const QList<MyMaterial> &materials)
{
    CourseCounters counters;
    double watchedSum = 0;
    for (const MyMaterial &material : materials) {
        if (isVideoKind(material.kind)) {
            ++counters.videos;
            // A video without a watched percent counts as 0 and still enlarges the divisor: 100,
            // 50 and none average to 50.
            watchedSum += double(material.watchedPercent.value_or(0));
        }
        if (isNotesKind(material.kind))
            ++counters.notes;
    }
    if (counters.videos > 0)
        counters.watched = qint64(std::round(watchedSum / double(counters.videos)));
    return counters;
}

QList<MyMaterial> allMaterials(const MyCourseMaterials &materials)
{
    QList<MyMaterial> all;
    for (const MyChapter &chapter : materials.chapters)
        all.append(chapter.materials);
    return all;
}

QString studyLength(double seconds)
{
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(seconds > 0))
        return {};
    // The cap keeps the conversion to qint64 and the multiplication by 1000 in range, also for
    // infinity.
    const double whole = std::round(std::min(seconds, 1e12));
    return clock(std::chrono::milliseconds(qint64(whole) * 1000));
}

QString paddedNumber(const QString &number)
{
    // "3" becomes "03"; "12" and longer numbers are unchanged, because rightJustified does not
    // truncate by default.
    return number.rightJustified(2, u'0');
}

bool complete(const Progress &progress)
{
    return progress.total >= 1 && progress.done >= progress.total;
}

QStringList firstOpen(const MySubject &subject)
{
    if (subject.units.isEmpty())
        return {};
    const auto unit = std::find_if(subject.units.cbegin(), subject.units.cend(),
        [](const MyUnit &candidate) { return !complete(candidate.progress); });
    // When every unit is complete, the first one is opened instead.
    const MyUnit &opened = unit != subject.units.cend() ? *unit : subject.units.first();
    QStringList open{opened.id};
    const auto topic = std::find_if(opened.topics.cbegin(), opened.topics.cend(),
        [](const MyTopic &candidate) { return !complete(candidate.progress); });
    // The unit id comes first, and a topic id follows only if that unit has an incomplete topic.
    if (topic != opened.topics.cend())
        open.append(topic->id);
    return open;
}

QString subTopicRoute(const MyMaterial &material, const QString &courseId)
{
    const auto withCourse = [&courseId](const QString &materialId) {
        return pathFor(u"/material/:materialId"_s, {{u"materialId"_s, materialId}}) + u"?course="_s
            + QString::fromLatin1(QUrl::toPercentEncoding(courseId));
    };
    // Checked before isLive so that a live class with a recording opens the recording.
    // hasRecording also guards the dereference of recordingMaterialId.
    if (material.hasRecording())
        return withCourse(*material.recordingMaterialId);
    if (material.isLive())
        return pathFor(u"/live/:materialId"_s, {{u"materialId"_s, material.id}});
    return withCourse(material.id);
}

LiveLine liveLine(const MyMaterial &material, const QDateTime &now, Language language)
{
    // The first match wins: being on air outranks a recording, and a recording outranks the ended
    // notice.
    if (material.onAir())
        return {LiveState::OnAir, u"● "_s + coursesText(language, QT_TRANSLATE_NOOP("qv::Courses", "LIVE"))};
    if (material.hasRecording())
        return {
            LiveState::Recording, coursesText(language, QT_TRANSLATE_NOOP("qv::Courses", "Watch recording"))};
    if (material.liveStage == u"ENDED"_s)
        return {LiveState::Ended,
            coursesText(language, QT_TRANSLATE_NOOP("qv::Courses", "This class has ended"))};
    // Either part may be missing, so the line can be the start, the minutes, both joined by a dot,
    // or empty.
    QStringList parts;
    if (material.liveStartsAt) {
        parts.append(coursesText(language, QT_TRANSLATE_NOOP("qv::Courses", "Starts %1"))
                         .arg(liveWhen(*material.liveStartsAt, now, language)));
    }
    if (material.liveMinutes)
        parts.append(
            coursesText(language, QT_TRANSLATE_NOOP("qv::Courses", "%1 min")).arg(*material.liveMinutes));
    return {LiveState::Plain, parts.join(u" · "_s)};
}

QString subTopicTrailing(const MyMaterial &material, Language language)
{
    // A duration settles the text even when it is 0: studyLength then returns an empty string and
    // the page count is not tried.
    if (material.durationSeconds)
        return studyLength(*material.durationSeconds);
    if (material.kind == u"LINK"_s)
        return coursesText(language, QT_TRANSLATE_NOOP("qv::Courses", "Link"));
    if (material.pageCount < 1)
        return {};
    return pageCountText(material.pageCount, language);
}

QString percentComplete(qint64 percent, Language language)
{
    // Only the "%1" is replaced, and the second percent sign stays: 40 gives "40% complete".
    return coursesText(language, QT_TRANSLATE_NOOP("qv::Courses", "%1% complete")).arg(percent);
}

QString subTopicCount(qint64 count, Language language)
{
    if (count == 1)
        return coursesText(language, QT_TRANSLATE_NOOP("qv::Courses", "1 sub-topic"));
    return coursesText(language, QT_TRANSLATE_NOOP("qv::Courses", "%1 sub-topics")).arg(count);
}

} // namespace qv::courses
