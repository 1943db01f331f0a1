/*
 * Reads the server's course answers into records and works out which lesson follows or precedes
 * another. The readers nest as the content does: a subject reads its units, a unit its topics, a
 * topic its sub-topics, and each sub-topic its one material. Some keys are read and their result
 * dropped, because the records have no field for them. The kind of a material stays text, and the
 * helpers here sort it into video, notes or neither.
 */
#include "api/course_models.h"

#include "api/model_reading.h"

#include <algorithm>

namespace qv {

namespace {

// A part's "progress": zeros when absent or null, an object read, anything
// else fails.
Progress progressOf(const QJsonObject &json)
{
    // An absent or null value gives an empty optional, which becomes a Progress of zeros here, so
    // callers need no check of their own.
    return read::record<Progress>(json, u"progress").value_or(Progress{});
}

} // namespace

bool isVideoKind(const QString &kind)
{
    // The match is exact and case-sensitive; "video" in small letters is not a video kind and
    // would count as notes.
    return kind == QLatin1String("YOUTUBE") || kind == QLatin1String("VIDEO");
}

bool isNotesKind(const QString &kind)
{
    // Defined by exclusion, so a new kind from the backend is treated as notes until it is named
    // here or in isVideoKind.
    return !isVideoKind(kind) && kind != QLatin1String("LINK") && kind != QLatin1String("LIVE");
}

std::optional<QString> courseThumbnail(const QJsonValue &value)
{
    // The bare value is wrapped in a one-key object so that it passes through the same reader as
    // the thumbnails in the records, and one rule decides for both.
    return read::secureAddress(QJsonObject{{QStringLiteral("thumbnailUrl"), value}}, u"thumbnailUrl");
}

MyCourse MyCourse::fromJson(const QJsonObject &json)
{
    MyCourse course;
    course.id = read::requiredText(json, u"id");
    course.title = read::text(json, u"title");
    course.subject = read::optText(json, u"subject");
    course.description = read::optText(json, u"description");
    course.thumbnailUrl = read::secureAddress(json, u"thumbnailUrl");
    return course;
}

Progress Progress::fromJson(const QJsonObject &json)
{
    Progress progress;
    progress.done = read::count(json, u"done");
    progress.total = read::count(json, u"total");
    // The percentage is the server's own figure; it is not worked out from done and total, so the
    // three need not agree.
    progress.percent = read::count(json, u"percent");
    progress.seconds = read::strictAmount(json, u"seconds");
    return progress;
}

MySubjectSummary MySubjectSummary::fromJson(const QJsonObject &json)
{
    MySubjectSummary subject;
    subject.id = read::requiredText(json, u"id");
    subject.number = read::text(json, u"number");
    subject.title = read::text(json, u"title");
    subject.description = read::optText(json, u"description");
    subject.progress = progressOf(json);
    return subject;
}

TimetableSlot TimetableSlot::fromJson(const QJsonObject &json)
{
    TimetableSlot slot;
    // A slot without a day lands on Monday rather than being left without one.
    slot.day = read::text(json, u"day", QStringLiteral("MONDAY"));
    slot.startTime = read::text(json, u"startTime");
    slot.endTime = read::text(json, u"endTime");
    slot.subject = read::optText(json, u"subject");
    return slot;
}

MyMaterial MyMaterial::fromJson(const QJsonObject &json)
{
    MyMaterial material;
    material.id = read::requiredText(json, u"id");
    material.title = read::text(json, u"title");
    // The fallback makes a material without a kind count as notes, neither video nor live.
    material.kind = read::text(json, u"kind", QStringLiteral("PDF"));
    material.pageCount = read::count(json, u"pageCount");
    // Not kept in the list record; the video id used for showing comes with OpenedMaterial.
    read::optText(json, u"youtubeVideoId");
    material.watchedPercent = read::optCount(json, u"watchedPercent");
    material.durationSeconds = read::optStrictAmount(json, u"durationSeconds");
    read::optText(json, u"posterUrl");
    material.liveStartsAt = read::moment(json, u"liveStartsAt");
    material.liveMinutes = read::optCount(json, u"liveMinutes");
    // Independent of the kind: onAir() looks at this text alone, while isLive() looks at the kind
    // alone.
    material.liveStage = read::optText(json, u"liveStage");
    material.recordingMaterialId = read::optText(json, u"recordingMaterialId");
    read::optText(json, u"recordingOfId");
    material.downloadAllowed = read::flag(json, u"downloadAllowed");
    return material;
}

CourseCorner CourseCorner::fromJson(const QJsonObject &json)
{
    CourseCorner corner;
    corner.tests = read::count(json, u"tests");
    corner.notes = read::count(json, u"notes");
    corner.resources = read::recordList<MyMaterial>(json, u"resources");
    corner.batchName = read::optText(json, u"batchName");
    corner.timetable = read::recordList<TimetableSlot>(json, u"timetable");
    // Stays empty when there is no attendance, which differs from a summary full of zeros.
    corner.attendance = read::record<AttendanceSummary>(json, u"attendance");
    return corner;
}

MyCourseContent MyCourseContent::fromJson(const QJsonObject &json)
{
    read::requiredText(json, u"courseId");
    read::optText(json, u"title");
    read::optText(json, u"description");
    MyCourseContent content;
    content.thumbnailUrl = read::secureAddress(json, u"thumbnailUrl");
    // The course's own progress is not stored, but the call still matters: a "progress" that is
    // neither null nor an object fails the whole content.
    progressOf(json);
    content.subjects = read::recordList<MySubjectSummary>(json, u"subjects");
    content.corner = read::record<CourseCorner>(json, u"corner");
    return content;
}

MySubTopic MySubTopic::fromJson(const QJsonObject &json)
{
    MySubTopic sub;
    sub.number = read::text(json, u"number");
    sub.done = read::flag(json, u"done");
    // An entry cannot exist without its material; MyLesson relies on this when it compares
    // material ids.
    sub.material = MyMaterial::fromJson(read::requiredObject(json, u"material"));
    return sub;
}

MyTopic MyTopic::fromJson(const QJsonObject &json)
{
    MyTopic topic;
    topic.id = read::requiredText(json, u"id");
    topic.number = read::text(json, u"number");
    topic.title = read::text(json, u"title");
    topic.progress = progressOf(json);
    topic.subTopics = read::recordList<MySubTopic>(json, u"subTopics");
    return topic;
}

MyUnit MyUnit::fromJson(const QJsonObject &json)
{
    MyUnit unit;
    unit.id = read::requiredText(json, u"id");
    unit.number = read::text(json, u"number");
    unit.title = read::text(json, u"title");
    unit.progress = progressOf(json);
    unit.topics = read::recordList<MyTopic>(json, u"topics");
    return unit;
}

MySubject MySubject::fromJson(const QJsonObject &json)
{
    // Demanded but not kept. Units and topics do store their ids; the subject record holds the
    // course's id instead.
    read::requiredText(json, u"id");
    MySubject subject;
    subject.courseId = read::text(json, u"courseId");
    subject.courseTitle = read::text(json, u"courseTitle");
    subject.number = read::text(json, u"number");
    subject.title = read::text(json, u"title");
    subject.description = read::optText(json, u"description");
    subject.progress = progressOf(json);
    subject.units = read::recordList<MyUnit>(json, u"units");
    return subject;
}

// Walks from this lesson's entry in the given direction to the first one that is not a live class.
// The direction must be +1 or -1, as zero would never move off a live entry. With entries A, live
// L, B and this lesson A, +1 goes from index 0 past 1 and returns B at 2; -1 goes to index -1 and
// returns none.
std::optional<MySubTopic> MyLesson::step(int direction) const
{
    qsizetype at = 0;
    // Finds the first entry with this lesson's material; a later duplicate of the id is ignored.
    while (at < subTopics.size() && subTopics[at].material.id != materialId)
        ++at;
    if (at == subTopics.size())
        return std::nullopt;
    // The index is moved before the first test, so the lesson never returns its own entry. It may
    // reach -1, which needs the signed qsizetype.
    for (at += direction; at >= 0 && at < subTopics.size(); at += direction) {
        if (!subTopics[at].material.isLive())
            return subTopics[at];
    }
    return std::nullopt;
}

// Picks the next material from two sources. When the lesson is among its entries, the entries
// decide and nextMaterialId is ignored, because nextSub() passes over live classes; after the last
// usable entry the next topic follows. May be none when that is missing too.
std::optional<QString> MyLesson::upNext() const
{
    const bool listed = std::any_of(subTopics.begin(), subTopics.end(),
        [this](const MySubTopic &sub) { return sub.material.id == materialId; });
    // With no place in the list there is nothing to step from, so the server's own next material
    // is used, then the next topic's.
    if (!listed)
        return nextMaterialId ? nextMaterialId : nextTopicMaterialId;
    if (const std::optional<MySubTopic> next = nextSub())
        return next->material.id;
    return nextTopicMaterialId;
}

MyLesson MyLesson::fromJson(const QJsonObject &json)
{
    MyLesson lesson;
    // This id ties the lesson to its entry in subTopics; step() and upNext() both search by it.
    lesson.materialId = read::requiredText(json, u"materialId");
    lesson.number = read::text(json, u"number");
    read::optText(json, u"courseId");
    lesson.courseTitle = read::text(json, u"courseTitle");
    read::optText(json, u"subjectId");
    lesson.subjectTitle = read::text(json, u"subjectTitle");
    read::optText(json, u"unitTitle");
    read::optText(json, u"topicId");
    read::optText(json, u"topicNumber");
    lesson.topicTitle = read::text(json, u"topicTitle");
    lesson.subTopics = read::recordList<MySubTopic>(json, u"subTopics");
    lesson.nextMaterialId = read::optText(json, u"nextMaterialId");
    lesson.nextTopicMaterialId = read::optText(json, u"nextTopicMaterialId");
    lesson.nextTopicTitle = read::optText(json, u"nextTopicTitle");
    lesson.resumeSeconds = read::count(json, u"resumeSeconds");
    lesson.reaction = read::optText(json, u"reaction");
    lesson.notes = read::recordList<Note>(json, u"notes");
    return lesson;
}

MyChapter MyChapter::fromJson(const QJsonObject &json)
{
    read::requiredText(json, u"id");
    read::optText(json, u"title");
    // The chapter's id and title are read above but not kept, so a chapter can be told apart only
    // by its position in the list.
    return MyChapter{read::recordList<MyMaterial>(json, u"materials")};
}

MyCourseMaterials MyCourseMaterials::fromJson(const QJsonObject &json)
{
    read::requiredText(json, u"courseId");
    MyCourseMaterials materials;
    materials.title = read::text(json, u"title");
    materials.chapters = read::recordList<MyChapter>(json, u"chapters");
    return materials;
}

OpenedMaterial OpenedMaterial::fromJson(const QJsonObject &json)
{
    OpenedMaterial opened;
    // The addresses below are each optional and are stored as sent, without the https filter that
    // course thumbnails go through.
    opened.materialId = read::requiredText(json, u"materialId");
    opened.title = read::text(json, u"title");
    opened.kind = read::text(json, u"kind", QStringLiteral("PDF"));
    opened.pageCount = read::count(json, u"pageCount");
    opened.pageUrl = read::optText(json, u"pageUrl");
    opened.expiresAt = read::moment(json, u"expiresAt");
    opened.youtubeVideoId = read::optText(json, u"youtubeVideoId");
    opened.url = read::optText(json, u"url");
    opened.downloadUrl = read::optText(json, u"downloadUrl");
    opened.watermark = read::text(json, u"watermark");
    opened.videoUrl = read::optText(json, u"videoUrl");
    opened.posterUrl = read::optText(json, u"posterUrl");
    // Dropped here; a duration is kept in MyMaterial instead.
    read::optStrictAmount(json, u"durationSeconds");
    opened.body = read::optText(json, u"body");
    return opened;
}

} // namespace qv
