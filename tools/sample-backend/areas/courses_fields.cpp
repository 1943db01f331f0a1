/*
 * Serves a student's courses from outline to lesson: course lists, subject trees, lesson pages,
 * opened materials, watching progress and live classes. CoursesFields looks records up through a
 * shared CourseRun, picks the fields each GraphQL type needs and adds the student's own state,
 * such as progress, notes and reactions. Opening a material or saving a position writes to that
 * state, and later answers read it. Joining a live class creates a session that heartbeats must
 * name. Lesson notes, downloads and the study plan are registered here too, on the same run.
 */
#include "areas/courses_fields.h"

#include "areas/download_fields.h"
#include "areas/lesson_notes_fields.h"
#include "areas/study_plan_fields.h"
#include "graphql/schema.h"
#include "media/media_addresses.h"
#include "media/page_documents.h"
#include "run/area_records.h"
#include "run/course_run.h"
#include "run/run_times.h"
#include "run/world.h"

#include <QJsonArray>

#include <algorithm>
#include <memory>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// A missing key or a value of another type gives an empty array, so loops over it simply do not
// run.
QJsonArray arrayOf(const QJsonObject &object, const QString &key)
{
    return object.value(key).toArray();
}

// A sub-topic's number: its topic's number and its place in the topic.
QString entryNumber(const QJsonObject &topic, qsizetype entry)
{
    // `entry` counts from 0 and the shown number from 1: entry 0 of topic "2.3" is "2.3.1".
    return topic.value(QStringLiteral("number")).toString() + u'.' + QString::number(entry + 1);
}

// A live class someone is watching: heartbeats name it by this session.
struct Viewing
{
    // Heartbeats compare both fields, so a session id works just for the student and the class it
    // was made for.
    QString studentKey;
    QString materialId;
};

// Holds the run, shared with the other course areas, and the live viewings, which are its own. The
// const on its methods covers the viewings alone: the run is reached through a pointer, so a const
// method could still change a student's state.
class CoursesFields
{
public:
    explicit CoursesFields(std::shared_ptr<CourseRun> run) : m_run(std::move(run)) { }

    QJsonArray myCourses(const Caller &caller) const
    {
        QJsonArray courses;
        for (const QJsonObject &course : m_run->catalog(caller).coursesOf(caller.studentId)) {
            // Copies the listed fields instead of the whole record, so the subject tree and other
            // parts stay out of the list. A field the record lacks is left out of the object, as
            // Qt drops undefined values.
            courses.append(QJsonObject{{QStringLiteral("id"), course.value(QStringLiteral("id"))},
                {QStringLiteral("title"), course.value(QStringLiteral("title"))},
                {QStringLiteral("subject"), course.value(QStringLiteral("subject"))},
                {QStringLiteral("description"), course.value(QStringLiteral("description"))},
                {QStringLiteral("thumbnailUrl"), course.value(QStringLiteral("thumbnailUrl"))}});
        }
        return courses;
    }

    // Gives the front page of one course: a summary line for each subject and the corner with
    // tests, notes, resources, timetable and attendance. Units and topics are left to mySubject().
    QJsonObject myCourse(const Caller &caller, const QString &courseId) const
    {
        const QJsonObject course = m_run->courseFor(caller, courseId);
        QJsonArray subjects;
        for (const QJsonValue &entry : arrayOf(course, QStringLiteral("subjects"))) {
            const QJsonObject subject = entry.toObject();
            subjects.append(QJsonObject{{QStringLiteral("id"), subject.value(QStringLiteral("id"))},
                {QStringLiteral("number"), subject.value(QStringLiteral("number"))},
                {QStringLiteral("title"), subject.value(QStringLiteral("title"))},
                {QStringLiteral("description"), subject.value(QStringLiteral("description"))},
                {QStringLiteral("progress"), m_run->progress(caller, subject)}});
        }
        QJsonArray resources;
        for (const QJsonValue &resource : arrayOf(course, QStringLiteral("resources")))
            resources.append(m_run->materialRecord(caller, resource.toObject()));
        // A note stores its material's id but is counted by course, so each one is looked up in
        // the catalog; a note whose material has no place there is not counted. The two iterators
        // come from separate calls to state(), which works only because it hands out the same
        // object each time. Were it changed to return a copy, they would no longer belong
        // together.
        const qsizetype notes = std::count_if(m_run->state(caller).notes.cbegin(),
            m_run->state(caller).notes.cend(), [&](const QJsonObject &note) {
                const auto place
                    = m_run->catalog(caller).place(note.value(QStringLiteral("materialId")).toString());
                return place && idOf(place->course) == courseId;
            });
        // Timetable and attendance are copied as the course record has them, without a default.
        const QJsonObject corner{{QStringLiteral("tests"), testsOf(caller, courseId)},
            {QStringLiteral("notes"), notes},
            {QStringLiteral("batchName"), course.value(QStringLiteral("batchName"))},
            {QStringLiteral("resources"), resources},
            {QStringLiteral("timetable"), course.value(QStringLiteral("timetable"))},
            {QStringLiteral("attendance"), course.value(QStringLiteral("attendance"))}};
        return {{QStringLiteral("courseId"), courseId},
            {QStringLiteral("title"), course.value(QStringLiteral("title"))},
            {QStringLiteral("description"), course.value(QStringLiteral("description"))},
            {QStringLiteral("thumbnailUrl"), course.value(QStringLiteral("thumbnailUrl"))},
            {QStringLiteral("progress"), m_run->progress(caller, course)},
            {QStringLiteral("subjects"), subjects}, {QStringLiteral("corner"), corner}};
    }

    // Builds the whole tree below one subject, with progress worked out separately for the
    // subject, each unit and each topic.
    QJsonObject mySubject(const Caller &caller, const QString &subjectId) const
    {
        const auto found = m_run->catalog(caller).subject(subjectId);
        // An unknown subject and one from a course the student is not enrolled in get the same
        // answer. notFound() must not return, because the next line dereferences `found`.
        if (!found || !CourseCatalog::enrolled(found->second, caller.studentId))
            notFound(QStringLiteral("The subject"));
        // Both names refer into `found`, which has to stay alive and unchanged until the answer is
        // built.
        const auto &[subject, course] = *found;
        QJsonArray units;
        for (const QJsonValue &unitEntry : arrayOf(subject, QStringLiteral("units"))) {
            const QJsonObject unit = unitEntry.toObject();
            QJsonArray topics;
            for (const QJsonValue &topicEntry : arrayOf(unit, QStringLiteral("topics"))) {
                const QJsonObject topic = topicEntry.toObject();
                topics.append(QJsonObject{{QStringLiteral("id"), topic.value(QStringLiteral("id"))},
                    {QStringLiteral("number"), topic.value(QStringLiteral("number"))},
                    {QStringLiteral("title"), topic.value(QStringLiteral("title"))},
                    {QStringLiteral("progress"), m_run->progress(caller, topic)},
                    {QStringLiteral("subTopics"), subTopics(caller, topic)}});
            }
            units.append(QJsonObject{{QStringLiteral("id"), unit.value(QStringLiteral("id"))},
                {QStringLiteral("number"), unit.value(QStringLiteral("number"))},
                {QStringLiteral("title"), unit.value(QStringLiteral("title"))},
                {QStringLiteral("progress"), m_run->progress(caller, unit)},
                {QStringLiteral("topics"), topics}});
        }
        return {{QStringLiteral("id"), subjectId},
            {QStringLiteral("courseId"), course.value(QStringLiteral("id"))},
            {QStringLiteral("courseTitle"), course.value(QStringLiteral("title"))},
            {QStringLiteral("number"), subject.value(QStringLiteral("number"))},
            {QStringLiteral("title"), subject.value(QStringLiteral("title"))},
            {QStringLiteral("description"), subject.value(QStringLiteral("description"))},
            {QStringLiteral("progress"), m_run->progress(caller, subject)}, {QStringLiteral("units"), units}};
    }

    // Collects what the lesson page shows around one material: where it stands, its sibling
    // entries, the student's position, reaction and notes, and where to go next. The number and
    // the "next" fields are added only when they exist.
    QJsonObject myLesson(const Caller &caller, const QString &materialId) const
    {
        const MaterialPlace place = m_run->placeFor(caller, materialId);
        const QJsonArray entries = place.entries();
        // value() reads without creating an entry, so looking at a lesson leaves the student's
        // state as it was. No reaction reads as an empty text and is sent as null.
        const QString reaction = m_run->state(caller).reactions.value(materialId);
        QJsonObject lesson{{QStringLiteral("materialId"), materialId},
            {QStringLiteral("courseId"), idOf(place.course)},
            {QStringLiteral("courseTitle"), place.course.value(QStringLiteral("title"))},
            {QStringLiteral("subjectId"), place.subject.value(QStringLiteral("id"))},
            {QStringLiteral("subjectTitle"), place.subject.value(QStringLiteral("title"))},
            {QStringLiteral("unitTitle"), place.unit.value(QStringLiteral("title"))},
            {QStringLiteral("topicId"), place.topic.value(QStringLiteral("id"))},
            {QStringLiteral("topicNumber"), place.topic.value(QStringLiteral("number"))},
            {QStringLiteral("topicTitle"), place.topic.value(QStringLiteral("title"))},
            {QStringLiteral("subTopics"), subTopics(caller, place.topic)},
            {QStringLiteral("resumeSeconds"), m_run->state(caller).watches.value(materialId).positionSeconds},
            {QStringLiteral("reaction"),
                reaction.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(reaction)},
            {QStringLiteral("notes"), notesOn(caller, materialId)}};
        // A material listed in its topic has an index from 0 up. In topic "1.2" with three
        // entries, index 1 gets the number "1.2.2" and index 2 as its next; index 2 is the last
        // and gets no next material.
        if (place.entry >= 0) {
            lesson.insert(QStringLiteral("number"), entryNumber(place.topic, place.entry));
            if (place.entry + 1 < entries.size())
                lesson.insert(QStringLiteral("nextMaterialId"), idOf(entries.at(place.entry + 1).toObject()));
        } else if (const QString recordingOf
                   = place.material.value(QStringLiteral("recordingOfId")).toString();
                   !recordingOf.isEmpty()) {
            // A recording goes on where its class stood in the topic.
            for (qsizetype i = 0; i + 1 < entries.size(); ++i) {
                // With the class at index 1 of four entries, the recording's next material is the
                // one at index 2. The loop stops one short of the end, so a class in last place
                // gives no next material and at(i + 1) stays in range.
                if (idOf(entries.at(i).toObject()) == recordingOf)
                    lesson.insert(QStringLiteral("nextMaterialId"), idOf(entries.at(i + 1).toObject()));
            }
        }
        // This is offered for every lesson, not just for the last one in a topic. first() needs a
        // list with something in it, and nextTopic() returns only topics that have materials.
        if (const std::optional<QJsonObject> next = nextTopic(place)) {
            lesson.insert(QStringLiteral("nextTopicTitle"), next->value(QStringLiteral("title")));
            lesson.insert(QStringLiteral("nextTopicMaterialId"),
                idOf(arrayOf(*next, QStringLiteral("materials")).first().toObject()));
        }
        return lesson;
    }

    // Flattens the outline: each unit becomes a chapter, in course order, with the materials of
    // its topics one after another. Subject and topic headings are dropped, and a unit without
    // materials still appears as an empty chapter.
    QJsonObject myCourseMaterials(const Caller &caller, const QString &courseId) const
    {
        const QJsonObject course = m_run->courseFor(caller, courseId);
        QJsonArray chapters;
        for (const QJsonValue &subject : arrayOf(course, QStringLiteral("subjects"))) {
            for (const QJsonValue &unitEntry : arrayOf(subject.toObject(), QStringLiteral("units"))) {
                const QJsonObject unit = unitEntry.toObject();
                QJsonArray materials;
                for (const QJsonValue &topic : arrayOf(unit, QStringLiteral("topics"))) {
                    for (const QJsonValue &material : arrayOf(topic.toObject(), QStringLiteral("materials")))
                        materials.append(m_run->materialRecord(caller, material.toObject()));
                }
                chapters.append(QJsonObject{{QStringLiteral("id"), unit.value(QStringLiteral("id"))},
                    {QStringLiteral("title"), unit.value(QStringLiteral("title"))},
                    {QStringLiteral("materials"), materials}});
            }
        }
        return {{QStringLiteral("courseId"), courseId},
            {QStringLiteral("title"), course.value(QStringLiteral("title"))},
            {QStringLiteral("chapters"), chapters}};
    }

    // Answers with what is needed to show the material and, unless it is a video, marks it done
    // for the student. That write is why this is a mutation.
    QJsonObject openMaterial(const Caller &caller, const QString &materialId)
    {
        const MaterialPlace place = m_run->placeFor(caller, materialId);
        const QJsonObject &material = place.material;
        const QString kind = kindOf(material);
        // Live classes go through joinLive(), which also creates the session that heartbeats need.
        if (kind == QLatin1String("LIVE"))
            throw FieldError(QStringLiteral("A live class opens from its own page."));
        // The page count is read with toInt() because the type requires a number: a material
        // without pages gets 0. The optional fields are copied as they are and left out when the
        // record lacks them.
        QJsonObject opened{{QStringLiteral("materialId"), materialId},
            {QStringLiteral("title"), material.value(QStringLiteral("title"))},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("pageCount"), material.value(QStringLiteral("pageCount")).toInt()},
            {QStringLiteral("watermark"), m_run->watermark(caller)},
            {QStringLiteral("durationSeconds"), material.value(QStringLiteral("durationSeconds"))},
            {QStringLiteral("posterUrl"), material.value(QStringLiteral("posterUrl"))},
            {QStringLiteral("youtubeVideoId"), material.value(QStringLiteral("youtubeVideoId"))},
            {QStringLiteral("url"), material.value(QStringLiteral("url"))},
            {QStringLiteral("body"), material.value(QStringLiteral("body"))}};
        // The order of the branches matters: a document with both `pageImages` and `pageCount`
        // takes the first of the two and gets its real pages. A material that fits no branch, such
        // as a plain link or text, gets neither an address nor an expiry here.
        if (kind == QLatin1String("VIDEO")) {
            opened.insert(QStringLiteral("videoUrl"), hlsAddress(QStringLiteral("lessons"), materialId));
            // Six hours from the run's clock, not the computer's.
            opened.insert(QStringLiteral("expiresAt"), isoMoment(m_run->now().addSecs(6 * 3600)));
        } else if (material.contains(QStringLiteral("pageImages"))) {
            // Pictures of real pages, at a signed address that expires (some
            // documents' within minutes, so the app's renewal shows).
            const QDateTime expiresAt
                = m_run->now().addSecs(material.value(QStringLiteral("pageLifetimeSeconds")).toInteger(3600));
            // The same moment goes into the address and into the answer, so the app is told
            // exactly when this address runs out. Without `pageLifetimeSeconds` it lasts 3600
            // seconds, one hour.
            opened.insert(QStringLiteral("pageUrl"),
                pageDocumentAddress(material.value(QStringLiteral("pageImages")).toString(), expiresAt));
            opened.insert(QStringLiteral("expiresAt"), isoMoment(expiresAt));
        } else if (material.contains(QStringLiteral("pageCount"))) {
            // Page documents of the sample data are drawn by the app itself.
            opened.insert(QStringLiteral("pageUrl"), QStringLiteral("demo:pages?material=") + materialId);
            opened.insert(QStringLiteral("expiresAt"), isoMoment(m_run->now().addSecs(3600)));
        }
        // Opening is all that can be seen of a document, so it counts as finished at once. A video
        // is left alone here; its progress comes through saveWatchProgress(). The [] creates the
        // entry when the student has none yet.
        if (!isVideoMaterial(material))
            m_run->state(caller).watches[materialId].done = true;
        return opened;
    }

    // Stores how much of a video was seen and where to resume. All checks come before the state is
    // touched, so a refused call leaves no entry behind.
    bool saveWatchProgress(const Caller &caller, const FieldCall &call)
    {
        const QString materialId = call.requiredText(QStringLiteral("materialId"));
        // A missing watched time or duration becomes -1 and is refused by the check below, while a
        // missing position means the start of the video.
        const qint64 watched = call.integer(QStringLiteral("watchedSeconds")).value_or(-1);
        const qint64 duration = call.integer(QStringLiteral("durationSeconds")).value_or(-1);
        const qint64 position = call.integer(QStringLiteral("positionSeconds")).value_or(0);
        // Watched time and position may be 0, as at the very start; the duration may not.
        if (watched < 0 || duration <= 0 || position < 0)
            throw FieldError(QStringLiteral("Watched seconds, duration and position must be positive."));
        const MaterialPlace place = m_run->placeFor(caller, materialId);
        // Other materials are marked done when opened and have no position to keep.
        if (!isVideoMaterial(place.material))
            throw FieldError(QStringLiteral("Only videos keep a watching position."));
        Watch &watch = m_run->state(caller).watches[materialId];
        // The watched time never goes down and never exceeds the duration sent: after 120 stored
        // seconds a report of 90 keeps 120, and a report of 700 for a 600-second video counts as
        // 600.
        watch.watchedSeconds = std::max(watch.watchedSeconds, std::min(watched, duration));
        // Unlike the watched time, the position may move back, so a student who rewinds resumes
        // from there.
        watch.positionSeconds = std::min(position, duration);
        return true;
    }

    // Goes through every material of the student's courses, keeps the live classes and sorts them
    // by stage and start time. Ended classes stay in the list.
    QJsonArray myLiveClasses(const Caller &caller) const
    {
        QList<QJsonObject> classes;
        for (const QJsonObject &course : m_run->catalog(caller).coursesOf(caller.studentId)) {
            CourseCatalog::forEachMaterial(course, [&](const MaterialPlace &place) {
                if (kindOf(place.material) == QLatin1String("LIVE"))
                    classes.append(liveClass(place));
            });
        }
        // On air first, then the next to start, then the latest to end.
        const auto rank = [](const QJsonObject &live) {
            // Any stage other than LIVE and ENDED ranks in the middle, as still to come.
            const QString stage = live.value(QStringLiteral("stage")).toString();
            return stage == QLatin1String("LIVE") ? 0 : stage == QLatin1String("ENDED") ? 2 : 1;
        };
        // Equal entries must compare as false both ways, which std::sort requires; the strict
        // signs below see to that. Classes with the same rank and start may come out in either
        // order.
        std::sort(classes.begin(), classes.end(), [&](const QJsonObject &a, const QJsonObject &b) {
            if (rank(a) != rank(b))
                return rank(a) < rank(b);
            // Times are compared as text. That matches their order in time only while all of them
            // use the same ISO format and the same time zone.
            const QString startA = a.value(QStringLiteral("startsAt")).toString();
            const QString startB = b.value(QStringLiteral("startsAt")).toString();
            // Two ended classes at 09:00 and 11:00 come out 11:00 first; two upcoming ones come
            // out 09:00 first.
            return rank(a) == 2 ? startA > startB : startA < startB;
        });
        QJsonArray list;
        for (const QJsonObject &live : classes)
            list.append(live);
        return list;
    }

    // Starts from the same record as the live list and adds the stream, the watermark and a new
    // session. Other kinds of material are refused.
    QJsonObject joinLive(const Caller &caller, const QString &materialId)
    {
        const MaterialPlace place = m_run->placeFor(caller, materialId);
        if (kindOf(place.material) != QLatin1String("LIVE"))
            throw FieldError(QStringLiteral("This material is not a live class."));
        QJsonObject join = liveClass(place);
        // An ended class answers without its stream: the page says it has
        // ended and offers its rating.
        if (join.value(QStringLiteral("stage")).toString() == QLatin1String("ENDED"))
            return join;
        // Every join makes its own session and none is removed, so a second window of the same
        // student does not end the first one's. A class that has not started yet gets this far
        // too.
        const QString sessionId = newRecordId(QStringLiteral("view"));
        m_viewings.insert(sessionId, Viewing{studentKey(caller), materialId});
        join.insert(QStringLiteral("playbackUrl"), hlsAddress(QStringLiteral("live"), materialId));
        join.insert(QStringLiteral("audioUrl"), hlsAddress(QStringLiteral("live-audio"), materialId));
        join.insert(QStringLiteral("watermark"), m_run->watermark(caller));
        // Four hours, again by the run's clock.
        join.insert(QStringLiteral("expiresAt"), isoMoment(m_run->now().addSecs(4 * 3600)));
        join.insert(QStringLiteral("sessionId"), sessionId);
        return join;
    }

    // Answers false, not an error, when the session is unknown, belongs to another student or
    // names another class, so a client can simply stop or join again.
    bool liveHeartbeat(const Caller &caller, const QString &materialId, const QString &sessionId) const
    {
        const auto viewing = m_viewings.constFind(sessionId);
        if (viewing == m_viewings.constEnd() || viewing->studentKey != studentKey(caller)
            || viewing->materialId != materialId)
            return false;
        // The stage is asked anew on every beat, so a valid session turns false once the class has
        // ended. The material is looked up only after the session has matched.
        return m_run->liveStage(m_run->placeFor(caller, materialId).material) != QLatin1String("ENDED");
    }

private:
    // Lists a topic's materials in stored order for both the subject tree and the lesson page, so
    // the two show the same numbers. The number comes from the position: moving a material in the
    // data renumbers the ones around it.
    QJsonArray subTopics(const Caller &caller, const QJsonObject &topic) const
    {
        QJsonArray entries;
        const QJsonArray materials = arrayOf(topic, QStringLiteral("materials"));
        for (qsizetype i = 0; i < materials.size(); ++i) {
            const QJsonObject material = materials.at(i).toObject();
            entries.append(QJsonObject{{QStringLiteral("number"), entryNumber(topic, i)},
                {QStringLiteral("done"), m_run->done(caller, material)},
                {QStringLiteral("material"), m_run->materialRecord(caller, material)}});
        }
        return entries;
    }

    // Walks through all of the student's notes and keeps those on this material, in the order they
    // are stored.
    QJsonArray notesOn(const Caller &caller, const QString &materialId) const
    {
        QJsonArray notes;
        for (const QJsonObject &note : m_run->state(caller).notes) {
            if (note.value(QStringLiteral("materialId")).toString() == materialId)
                notes.append(noteRecord(*m_run, caller, note));
        }
        return notes;
    }

    // The topic after this one in its course, across units and subjects.
    static std::optional<QJsonObject> nextTopic(const MaterialPlace &place)
    {
        // Turns true once the walk has met the lesson's own topic; the next topic with materials
        // after that is the answer. With topics A, B and C where B is empty, a lesson in A leads
        // to C.
        bool passed = false;
        for (const QJsonValue &subject : arrayOf(place.course, QStringLiteral("subjects"))) {
            for (const QJsonValue &unit : arrayOf(subject.toObject(), QStringLiteral("units"))) {
                for (const QJsonValue &topic : arrayOf(unit.toObject(), QStringLiteral("topics"))) {
                    // Tested before `passed` is updated, otherwise a topic would be returned as
                    // its own successor.
                    if (passed && !arrayOf(topic.toObject(), QStringLiteral("materials")).isEmpty())
                        return topic.toObject();
                    // A material outside any topic has an empty topic record. Without the
                    // isEmpty() test its empty id could match a topic that has no id, and the walk
                    // would start from there.
                    passed
                        = passed || (!place.topic.isEmpty() && idOf(topic.toObject()) == idOf(place.topic));
                }
            }
        }
        // Reached from the last topic with materials, and by a lesson that belongs to no topic.
        return std::nullopt;
    }

    // Builds the record used both by the list and by joining, so the two agree on stage, start and
    // length.
    QJsonObject liveClass(const MaterialPlace &place) const
    {
        const QJsonObject &material = place.material;
        const QString stage = m_run->liveStage(material);
        // The class's own course comes first, then the titles it is shared with; a class that is
        // not shared has just the one.
        QJsonArray courseTitles{place.course.value(QStringLiteral("title"))};
        for (const QJsonValue &title : arrayOf(material, QStringLiteral("sharedWith")))
            courseTitles.append(title);
        // A class without a stated length counts as 60 minutes.
        QJsonObject live{{QStringLiteral("materialId"), idOf(material)},
            {QStringLiteral("courseId"), idOf(place.course)},
            {QStringLiteral("courseTitle"), place.course.value(QStringLiteral("title"))},
            {QStringLiteral("title"), material.value(QStringLiteral("title"))},
            {QStringLiteral("stage"), stage},
            {QStringLiteral("startsAt"), material.value(QStringLiteral("liveStartsAt"))},
            {QStringLiteral("minutes"), material.value(QStringLiteral("liveMinutes")).toInt(60)},
            {QStringLiteral("courseTitles"), courseTitles},
            {QStringLiteral("liveGroupId"), material.value(QStringLiteral("liveGroupId"))}};
        // Sent only once the class has started. It repeats the planned start, since no separate
        // moment of going on air is read here.
        if (stage == QLatin1String("LIVE") || stage == QLatin1String("ENDED"))
            live.insert(QStringLiteral("onAirAt"), material.value(QStringLiteral("liveStartsAt")));
        return live;
    }

    // The tests of a course, as the tests file lists them.
    qsizetype testsOf(const Caller &caller, const QString &courseId) const
    {
        // Counts every test that names the course, whatever its state or date.
        const QJsonArray tests
            = m_run->world().coaching(caller.coachingCode).value(QStringLiteral("tests")).toArray();
        return std::count_if(tests.begin(), tests.end(), [&](const QJsonValue &test) {
            return test.toObject().value(QStringLiteral("courseId")).toString() == courseId;
        });
    }

    // Shared with the notes, downloads and study plan, so a material marked done here is done for
    // them as well.
    std::shared_ptr<CourseRun> m_run;
    QHash<QString, Viewing> m_viewings; // by viewing session id
};

// Declares the shapes the methods above fill. A field marked as required must be set in every
// record of its type, so adding one here means adding it to the method that builds the record, and
// to the data if it is copied from there.
void addCourseTypes(Schema &schema)
{
    schema.addType(QStringLiteral("MyCourse"),
        QStringLiteral(
            "id: ID!, title: String!, subject: String, description: String, thumbnailUrl: String"));
    schema.addType(QStringLiteral("Progress"),
        QStringLiteral("done: Int!, total: Int!, percent: Int!, seconds: Float!"));
    // Used in the course corner, in sub-topics and in chapters. All three take it from
    // CourseRun::materialRecord(), so a change to these fields has one counterpart.
    schema.addType(QStringLiteral("MyMaterial"),
        QStringLiteral(
            "id: ID!, title: String!, kind: String!, pageCount: Int, youtubeVideoId: String, "
            "watchedPercent: Int, durationSeconds: Float, posterUrl: String, liveStartsAt: DateTime, "
            "liveMinutes: Int, liveStage: String, recordingMaterialId: String, "
            "recordingOfId: String, downloadAllowed: Boolean!"));
    schema.addType(QStringLiteral("MySubjectSummary"),
        QStringLiteral("id: ID!, number: String, title: String!, description: String, progress: Progress!"));
    schema.addType(QStringLiteral("TimetableSlot"),
        QStringLiteral("day: String!, startTime: String!, endTime: String!, subject: String"));
    schema.addType(QStringLiteral("AttendanceSummary"),
        QStringLiteral("classes: Int!, present: Int!, late: Int!, absent: Int!, percent: Int!"));
    // The timetable is a required list, while myCourse() copies it without a default: every course
    // in the data needs one, even if it is empty. Attendance may be left out.
    schema.addType(QStringLiteral("CourseCorner"),
        QStringLiteral("tests: Int!, notes: Int!, batchName: String, resources: [MyMaterial!]!, "
                       "timetable: [TimetableSlot!]!, attendance: AttendanceSummary"));
    schema.addType(QStringLiteral("MyCourseContent"),
        QStringLiteral("courseId: ID!, title: String!, description: String, thumbnailUrl: String, "
                       "progress: Progress!, subjects: [MySubjectSummary!]!, corner: CourseCorner"));
    schema.addType(QStringLiteral("MySubTopic"),
        QStringLiteral("number: String!, done: Boolean!, material: MyMaterial!"));
    schema.addType(QStringLiteral("MyTopic"),
        QStringLiteral(
            "id: ID!, number: String, title: String!, progress: Progress!, subTopics: [MySubTopic!]!"));
    schema.addType(QStringLiteral("MyUnit"),
        QStringLiteral("id: ID!, number: String, title: String!, progress: Progress!, topics: [MyTopic!]!"));
    schema.addType(QStringLiteral("MySubject"),
        QStringLiteral("id: ID!, courseId: ID!, courseTitle: String!, number: String, title: String!, "
                       "description: String, progress: Progress!, units: [MyUnit!]!"));
    // The number and all "next" fields are nullable, because recordings have no number and the
    // last lesson leads nowhere.
    schema.addType(QStringLiteral("MyLesson"),
        QStringLiteral("materialId: ID!, number: String, courseId: ID!, courseTitle: String!, subjectId: ID, "
                       "subjectTitle: String, unitTitle: String, topicId: ID, topicNumber: String, "
                       "topicTitle: String, subTopics: [MySubTopic!]!, nextMaterialId: ID, "
                       "nextTopicMaterialId: ID, nextTopicTitle: String, resumeSeconds: Int!, "
                       "reaction: String, notes: [Note!]!"));
    schema.addType(
        QStringLiteral("MyChapter"), QStringLiteral("id: ID!, title: String!, materials: [MyMaterial!]!"));
    schema.addType(QStringLiteral("MyCourseMaterials"),
        QStringLiteral("courseId: ID!, title: String!, chapters: [MyChapter!]!"));
    // No address is required, since openMaterial() fills in the one that suits the kind and a text
    // or link may have none.
    schema.addType(QStringLiteral("OpenedMaterial"),
        QStringLiteral("materialId: ID!, title: String!, kind: String!, pageCount: Int!, pageUrl: String, "
                       "expiresAt: DateTime, youtubeVideoId: String, url: String, downloadUrl: String, "
                       "watermark: String!, videoUrl: String, posterUrl: String, durationSeconds: Float, "
                       "body: String"));
    schema.addType(QStringLiteral("MyLiveClass"),
        QStringLiteral(
            "materialId: ID!, courseId: ID!, courseTitle: String!, title: String!, stage: String!, "
            "startsAt: DateTime!, minutes: Int!, courseTitles: [String!]!, liveGroupId: String, "
            "onAirAt: DateTime"));
    // joinLive() extends the record made for MyLiveClass, so fields the two types share have to
    // keep the same names and meaning.
    schema.addType(QStringLiteral("LiveJoin"),
        QStringLiteral("materialId: ID!, courseId: ID!, title: String!, stage: String!, startsAt: DateTime!, "
                       "minutes: Int!, onAirAt: DateTime, playbackUrl: String, audioUrl: String, "
                       "watermark: String!, expiresAt: DateTime, sessionId: String"));
}

} // namespace

// Creates one CourseRun and gives it to every course area, so that they see one state for each
// student. The run is built on `world` by reference, so the world must outlive the schema's
// resolvers.
void addCoursesFields(Schema &schema, World &world, std::function<QString()> baseUrl)
{
    addCourseTypes(schema);
    const auto run = std::make_shared<CourseRun>(world);
    // The resolvers hold this object by shared pointer and keep it alive after this function
    // returns. It must be a single one: a heartbeat has to find the session that a join stored.
    const auto fields = std::make_shared<CoursesFields>(run);

    schema.addQuery(QStringLiteral("Quorvel_tutorMyCourses: [MyCourse!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->myCourses(call.signedIn()); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyCourse(courseId: String!): MyCourseContent!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->myCourse(call.signedIn(), call.requiredText(QStringLiteral("courseId")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMySubject(subjectId: String!): MySubject!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->mySubject(call.signedIn(), call.requiredText(QStringLiteral("subjectId")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyLesson(materialId: String!): MyLesson!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue {
            return fields->myLesson(call.signedIn(), call.requiredText(QStringLiteral("materialId")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyCourseMaterials(courseId: String!): MyCourseMaterials!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->myCourseMaterials(call.signedIn(), call.requiredText(QStringLiteral("courseId")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorOpenMaterial(materialId: String!): OpenedMaterial!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->openMaterial(call.signedIn(), call.requiredText(QStringLiteral("materialId")));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorSaveWatchProgress(materialId: String!, watchedSeconds: Int!, "
                       "durationSeconds: Int!, positionSeconds: Int): Boolean!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            // Takes the whole call, since the method reads and checks its four arguments together.
            return fields->saveWatchProgress(call.signedIn(), call);
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyLiveClasses: [MyLiveClass!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->myLiveClasses(call.signedIn()); });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorJoinLiveClass(materialId: String!, deviceId: String): LiveJoin!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            call.text(QStringLiteral("deviceId"));
            return fields->joinLive(call.signedIn(), call.requiredText(QStringLiteral("materialId")));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorLiveHeartbeat(materialId: String!, sessionId: String!): Boolean!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->liveHeartbeat(call.signedIn(), call.requiredText(QStringLiteral("materialId")),
                call.requiredText(QStringLiteral("sessionId")));
        });

    // These areas get `run` itself and not `fields`: they share the students' state but not the
    // live viewings.
    addLessonNotesFields(schema, run);
    // `baseUrl` is moved because this is its last use; it is empty or unspecified afterwards, so
    // any new use belongs above this line.
    addDownloadFields(schema, run, std::move(baseUrl));
    addStudyPlanFields(schema, run);
}

} // namespace qv::sample
