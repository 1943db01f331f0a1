#pragma once

#include <QJsonObject>

#include <memory>

namespace qv::sample {

class CourseRun;
class Schema;
struct Caller;

// What a student adds to a lesson: timed notes, a like or dislike, comment
// threads with the tutors (seeded from "lessonComments"; other students'
// threads show beside the caller's own) and lesson ratings ("lessonRatings").
// Only the caller's own notes, threads and replies can be changed.
void addLessonNotesFields(Schema &schema, const std::shared_ptr<CourseRun> &run);

// A stored note as the note documents answer it, with its material's title
// and number.
QJsonObject noteRecord(CourseRun &run, const Caller &caller, const QJsonObject &note);

} // namespace qv::sample
