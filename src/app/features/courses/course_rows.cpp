/*
 * Converts API models into the flat rows that QML reads, replacing absent or out-of-range values
 * on the way.
 */
#include "features/courses/course_rows.h"

#include "features/courses/course_rules.h"

#include <algorithm>
#include <cmath>

namespace qv {

MaterialRow MaterialRow::of(const MyMaterial &material)
{
    MaterialRow row;
    row.materialId = material.id;
    row.title = material.title;
    row.kind = material.kind;
    row.pageCount = double(material.pageCount);
    // An absent value leaves the QVariant invalid, which QML sees as undefined rather than 0.
    if (material.watchedPercent)
        row.watchedPercent = double(*material.watchedPercent);
    // A NaN or infinite duration is treated like an absent one.
    if (material.durationSeconds && std::isfinite(*material.durationSeconds))
        row.durationSeconds = *material.durationSeconds;
    return row;
}

SubjectRow SubjectRow::of(const MySubjectSummary &subject)
{
    SubjectRow row;
    row.subjectId = subject.id;
    row.number = courses::paddedNumber(subject.number);
    row.title = subject.title;
    row.description = subject.description.value_or(QString());
    row.done = double(subject.progress.done);
    row.total = double(subject.progress.total);
    // Clamped while still 64-bit, so the narrowing to int cannot change the value.
    row.percent = int(std::clamp<qint64>(subject.progress.percent, -1000000, 1000000));
    row.length = courses::studyLength(subject.progress.seconds);
    return row;
}

} // namespace qv
