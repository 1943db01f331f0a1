#pragma once

#include <QString>

#include <functional>

namespace qv::sample {

class Schema;
class World;

// Courses and what a student does in them (data/areas/courses.json): the
// student's courses with their subjects, units, topics and materials of
// every kind, progress by what the run has watched and read, opening
// materials, watch progress, live classes (their stage follows the run's
// clock), and through the fields it adds beside these, lesson notes,
// comments, reactions and ratings and the courses' study plans. What a run
// changes lives only as long as it. Downloads name their segments by
// absolute addresses on `baseUrl`.
void addCoursesFields(Schema &schema, World &world, std::function<QString()> baseUrl);

} // namespace qv::sample
