#pragma once

namespace qv::sample {

class Schema;
class World;

// Reporting comments and blocking students: the caller's blocked list (seeded
// from the coaching's "blockedStudents" by student id, data/areas/safety.json),
// blocking and
// unblocking, and comment reports, which are only counted. What a run changes
// lives only as long as it.
void addSafetyFields(Schema &schema, World &world);

} // namespace qv::sample
