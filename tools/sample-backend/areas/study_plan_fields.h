#pragma once

#include <memory>

namespace qv::sample {

class CourseRun;
class Schema;

// The courses' day-by-day study plans ("studyPlans" of the courses file, each
// naming its course and, per student, the entries done) and today's plan
// across the caller's courses. "Today" is the run clock's local day.
void addStudyPlanFields(Schema &schema, const std::shared_ptr<CourseRun> &run);

} // namespace qv::sample
