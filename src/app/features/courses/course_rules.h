#pragma once

#include "api/course_models.h"
#include "ui/kit_language.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv::courses {

// The search text as the Courses tab matches it: trimmed, lower case.
QString searchQuery(const QString &text);
// The subjects of the courses, each trimmed, blanks left out, once each, in
// plain text order (by code units: upper case before lower case).
QStringList distinctSubjects(const QList<MyCourse> &courses);
// The courses that pass the chosen subject (none: all) and the query, in
// their own order. A course passes a subject when its trimmed subject is
// exactly it; the query when the lower-cased title or subject contains it.
QList<MyCourse> filterCourses(
    const QList<MyCourse> &courses, const std::optional<QString> &subject, const QString &query);

// The material kind filter: "ALL", "NOTES" (notes kinds), "VIDEOS" (video
// kinds), or one exact kind ("LINK").
bool matchesKind(const MyMaterial &material, const QString &filter);
// The subject progress filter: "TODO" (nothing done), "DOING" (some done, not
// all or no total), "DONE" (a total, all done); anything else passes all.
bool matchesProgress(const Progress &progress, const QString &filter);

// The counters of a course's header.
struct CourseCounters
{
    qint64 notes = 0;
    qint64 videos = 0;
    // The average watched percent of the videos, rounded half away from
    // zero; 0 without videos.
    qint64 watched = 0;
};
CourseCounters courseCounters(const QList<MyMaterial> &materials);
// Every material of every chapter, in chapter order.
QList<MyMaterial> allMaterials(const MyCourseMaterials &materials);

// A study length: "" when not above 0, else the whole seconds (rounded) as
// "m:ss", from one hour on "h:mm:ss".
QString studyLength(double seconds);
// A subject, unit or topic number padded on the left with "0" to two
// characters ("7" is "07", "" is "00", "12" stays).
QString paddedNumber(const QString &number);

// A part is complete with a total of at least 1, all of it done.
bool complete(const Progress &progress);

// The units and topics a subject screen opens first: the first unit not
// complete (else the first), and in it the first topic not complete (none
// when all are). Empty without units.
QStringList firstOpen(const MySubject &subject);

// Where a tap on a sub-topic leads: a live class with a recording opens the
// recording, one without the live-class page, anything else its material.
// Ids are encoded one path segment each.
QString subTopicRoute(const MyMaterial &material, const QString &courseId);

// The line under a live class: on air, a recording to watch, ended, or
// "Starts <when> · <m> min" of what is known ("" when nothing is).
enum class LiveState { OnAir, Recording, Ended, Plain };
struct LiveLine
{
    LiveState state = LiveState::Plain;
    QString text;
};
LiveLine liveLine(const MyMaterial &material, const QDateTime &now, Language language);

// The desktop sub-topic row's end text: the length when the material has
// one, "Link" for a link, else the page count from one page on.
QString subTopicTrailing(const MyMaterial &material, Language language);

// Counts with a one-form: the English and Hindi one-form is for exactly 1.
QString percentComplete(qint64 percent, Language language);
QString subTopicCount(qint64 count, Language language);

} // namespace qv::courses
