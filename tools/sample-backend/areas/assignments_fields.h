#pragma once

namespace qv::sample {

class AssignmentFiles;
class Schema;
class World;

// Assignments of the student's courses (data/areas/assignments.json) in
// every state: pending (one due within a day), handed in, checked with marks
// or IELTS bands, sent back to redo, missing, and open past the due date;
// handing in adds a version for the run, its files as `files` uploaded them.
void addAssignmentsFields(Schema &schema, World &world, const AssignmentFiles &files);

} // namespace qv::sample
