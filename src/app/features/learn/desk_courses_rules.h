#pragma once

#include "api/course_models.h"
#include "usage/study_log.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv::deskcourses {

// The subjects of the chips: trimmed, blanks skipped, each once, sorted in
// plain text order (upper case before lower case). Chips show from two on.
QStringList distinctSubjects(const QList<MyCourse> &courses);

// The courses that pass the subject (exact, trimmed; a course without one
// never passes a selection) and then the query (lower-cased title or
// subject holds it), in list order. `query` is already trimmed and
// lower-cased.
QList<MyCourse> filter(
    const QList<MyCourse> &courses, const std::optional<QString> &subject, const QString &query);

// The newest recent item of the course, if any.
std::optional<RecentItem> lastOpened(const QList<RecentItem> &recent, const QString &courseId);

} // namespace qv::deskcourses
