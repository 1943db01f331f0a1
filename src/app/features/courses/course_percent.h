#pragma once

#include "api/course_models.h"

#include <optional>

namespace qv::home {

// How much of a course is done, as a whole percent: the subjects' done
// counts over their totals, rounded half away from zero (0 when the course
// has no items). None while no content has loaded or when it has no
// subjects.
std::optional<int> coursePercent(const std::optional<MyCourseContent> &content);

} // namespace qv::home
