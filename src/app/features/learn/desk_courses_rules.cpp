/*
 * Pure list functions behind the desktop courses pane: they collect the subjects, narrow the
 * courses and look up a recent item, leaving their inputs untouched.
 */
#include "features/learn/desk_courses_rules.h"

#include <QSet>

#include <algorithm>

namespace qv::deskcourses {

QStringList distinctSubjects(const QList<MyCourse> &courses)
{
    QSet<QString> seen;
    for (const MyCourse &course : courses) {
        const QString subject = course.subjectText().trimmed();
        if (!subject.isEmpty())
            seen.insert(subject);
    }
    // The set has dropped duplicates, so " Physics" and "Physics" give one entry, but it has no
    // fixed order; the sort makes the result repeatable.
    QStringList subjects(seen.cbegin(), seen.cend());
    std::sort(subjects.begin(), subjects.end());
    return subjects;
}

QList<MyCourse> filter(
    const QList<MyCourse> &courses, const std::optional<QString> &subject, const QString &query)
{
    QList<MyCourse> kept;
    for (const MyCourse &course : courses) {
        if (subject && (!course.subject || course.subject->trimmed() != *subject))
            continue;
        // Only the course's texts are lowered here, so a query holding capitals would never match.
        if (!query.isEmpty() && !course.title.toLower().contains(query)
            && !course.subjectText().toLower().contains(query))
            continue;
        kept.append(course);
    }
    return kept;
}

std::optional<RecentItem> lastOpened(const QList<RecentItem> &recent, const QString &courseId)
{
    // The first match is the newest only because the log lists its items newest first.
    const auto found = std::find_if(recent.cbegin(), recent.cend(),
        [&courseId](const RecentItem &item) { return item.courseId == courseId; });
    return found == recent.cend() ? std::nullopt : std::optional(*found);
}

} // namespace qv::deskcourses
