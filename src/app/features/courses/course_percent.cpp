/*
 * Computes the completion of a course from the item counts of its subjects.
 */
#include "features/courses/course_percent.h"

#include <cmath>

namespace qv::home {

std::optional<int> coursePercent(const std::optional<MyCourseContent> &content)
{
    if (!content || content->subjects.isEmpty())
        return std::nullopt;
    qint64 done = 0;
    qint64 total = 0;
    // Summing first weights subjects by size: 3 of 8 and 1 of 4 give 4 of 12, so 33.
    for (const MySubjectSummary &subject : content->subjects) {
        done += subject.progress.done;
        total += subject.progress.total;
    }
    if (total == 0)
        return 0;
    return int(std::round(double(done) * 100.0 / double(total)));
}

} // namespace qv::home
