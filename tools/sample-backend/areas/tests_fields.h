#pragma once

namespace qv::sample {

class Schema;
class World;

// Tests and attempts (data/areas/tests.json): the tests of the caller's
// courses with why each can or cannot start, course test series, attempts
// that start, save answers with the seconds spent and hand in (by request or
// when their time runs out), marked results with question review, analysis
// against the class's scores, progress over every result, and IELTS bands
// and target. Attempts and the IELTS target live as long as the run.
void addTestsFields(Schema &schema, World &world);

} // namespace qv::sample
