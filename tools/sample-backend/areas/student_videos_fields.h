#pragma once

namespace qv::sample {

class Schema;
class World;

// Student videos (data/areas/student_videos.json): the teachers' video
// requests with the student's own video in each state (none yet, being
// prepared, approved, sent back), and the student's lecture requests;
// requesting and cancelling a lecture, watching one's own video and
// withdrawing it or its public-use consent change them for the run. The
// recorder's part-by-part upload is not here.
void addStudentVideosFields(Schema &schema, World &world);

} // namespace qv::sample
