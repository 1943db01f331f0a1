/*
 * Serves a student's videos and lecture requests as GraphQL fields, mixing fixed coaching data
 * with a per-student copy that the mutations change. Teachers' requests, lecture settings and
 * courses are read from the world on each call, while the student's own videos, tries and lectures
 * live in StudentVideos. Queries join the two into client records and work out flags such as
 * canSend and canRecord from the run clock. Mutations change the per-student copy, so the next
 * query by the same student shows the result. The registered fields share one StudentVideosFields
 * object, which is what makes that work.
 */
#include "areas/student_videos_fields.h"

#include "graphql/schema.h"
#include "media/media_addresses.h"
#include "run/area_records.h"
#include "run/course_catalog.h"
#include "run/run_times.h"
#include "run/world.h"

#include <QJsonArray>

#include <algorithm>
#include <memory>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// Counts requests in PENDING only. The limit is used both for canRequest and in the error text, so
// the two stay in step.
constexpr int kOpenLectureRequests = 2;

// A student's own videos and lecture requests: "mine" by video request id,
// and the lecture requests, newest first.
struct StudentVideos
{
    // Keyed by the request's id, not the video's own id, so finding a video by its id means
    // searching the values.
    QHash<QString, QJsonObject> mine;
    // Same keys as "mine". Kept apart because the video object goes to the client as it is, while
    // the count only feeds triesLeft.
    QHash<QString, qint64> triesUsed;
    QList<QJsonObject> lectures;
};

// Builds the records the client sees and applies the student's changes. Stored objects stay raw:
// computed fields such as open, canSend or courseTitle go into a copy for each answer, so they
// can't grow stale as the clock moves on.
class StudentVideosFields
{
public:
    // The builder passed to m_videos captures this, so the object must stay where it was made; a
    // copy would carry a builder that points at the old one. Holding it by shared_ptr keeps that
    // true.
    explicit StudentVideosFields(World &world)
        : m_world(world), m_videos([this](const Caller &caller) {
              StudentVideos videos;
              // The seed is looked up by student id inside the coaching. If a level is missing,
              // toObject gives an empty object, so a student without seed data starts with no
              // videos and no lectures instead of an error.
              const QJsonObject seeded = coaching(caller)
                                             .value(QStringLiteral("studentVideos"))
                                             .toObject()
                                             .value(caller.studentId)
                                             .toObject();
              const QJsonObject mine = seeded.value(QStringLiteral("requests")).toObject();
              for (auto it = mine.begin(); it != mine.end(); ++it) {
                  videos.mine.insert(
                      it.key(), it.value().toObject().value(QStringLiteral("video")).toObject());
                  // A seeded entry means something was sent, so a missing count stands for one
                  // try. A request with no entry at all reads as 0 later, through the hash's
                  // default value.
                  videos.triesUsed.insert(
                      it.key(), it.value().toObject().value(QStringLiteral("triesUsed")).toInt(1));
              }
              // Seed order is kept as it is, so the data must list lectures newest first to agree
              // with the prepend in requestLecture.
              for (const QJsonValue &lecture : seeded.value(QStringLiteral("lectures")).toArray())
                  videos.lectures.append(lecture.toObject());
              return videos;
          })
    { }

    QJsonArray requests(const Caller &caller)
    {
        QJsonArray list;
        for (const QJsonValue &request : coaching(caller).value(QStringLiteral("videoRequests")).toArray())
            list.append(requestRecord(caller, request.toObject()));
        return list;
    }

    // Looks the request up in the caller's own coaching only, so an id from another coaching ends
    // in the same "not found" as an unknown one.
    QJsonObject request(const Caller &caller, const QString &requestId)
    {
        const std::optional<QJsonObject> request
            = recordById(coaching(caller).value(QStringLiteral("videoRequests")).toArray(), requestId);
        if (!request)
            notFound(QStringLiteral("The video request"));
        return requestRecord(caller, *request);
    }

    // Also the source of the canRequest rule that requestLecture enforces, so the button the
    // client shows and the check on the server can't disagree. With lectures on, one PENDING
    // request still allows another; two do not.
    QJsonObject lectures(const Caller &caller)
    {
        const QJsonObject settings = coaching(caller).value(QStringLiteral("lectureSettings")).toObject();
        QJsonArray items;
        for (const QJsonObject &lecture : m_videos.of(caller).lectures)
            items.append(lectureRecord(caller, lecture));
        return {{QStringLiteral("lecturesOn"), settings.value(QStringLiteral("on")).toBool()},
            {QStringLiteral("canRequest"),
                settings.value(QStringLiteral("on")).toBool() && openRequests(caller) < kOpenLectureRequests},
            {QStringLiteral("items"), items}};
    }

    // Checks run from the general to the particular: the allowance, then the course, then the
    // topic. Nothing is stored until all have passed, so a refused call leaves the list as it was.
    QJsonObject requestLecture(const Caller &caller, const FieldCall &input)
    {
        if (!lectures(caller).value(QStringLiteral("canRequest")).toBool())
            throw FieldError(QStringLiteral("You can have %1 lecture requests waiting at a time.")
                                 .arg(kOpenLectureRequests));
        const QString courseId = input.requiredText(QStringLiteral("courseId"));
        const std::optional<QJsonObject> course = CourseCatalog(coaching(caller)).course(courseId);
        // A course the student isn't enrolled in gets the same answer as one that doesn't exist.
        if (!course || !CourseCatalog::enrolled(*course, caller.studentId))
            notFound(QStringLiteral("The course"));
        // Trimmed before it is measured, so spaces can't pad a short topic: "  ab  " counts as 2
        // characters and is refused. A missing topic becomes empty and fails the same check.
        const QString topic = input.text(QStringLiteral("topic")).value_or(QString()).trimmed();
        if (topic.size() < 3 || topic.size() > 120)
            throw FieldError(QStringLiteral("Name the topic in 3 to 120 characters."));
        const QString pitch = input.text(QStringLiteral("pitch")).value_or(QString()).trimmed();
        // A blank pitch is stored as null rather than as empty text. The status must start as
        // PENDING, since that is what openRequests counts against the limit.
        QJsonObject lecture{{QStringLiteral("id"), newRecordId(QStringLiteral("lec"))},
            {QStringLiteral("courseId"), courseId}, {QStringLiteral("topic"), topic},
            {QStringLiteral("pitch"), pitch.isEmpty() ? QJsonValue() : QJsonValue(pitch)},
            {QStringLiteral("status"), QStringLiteral("PENDING")},
            {QStringLiteral("createdAt"), isoMoment(m_world.now())}};
        // Goes to the front to keep the list newest first.
        m_videos.of(caller).lectures.prepend(lecture);
        return lectureRecord(caller, lecture);
    }

    // Marks the request instead of removing it, so it stays in the student's list. Cancelling a
    // PENDING one frees a place under the limit at once; an APPROVED one was no longer counted.
    bool cancelLecture(const Caller &caller, const QString &requestId)
    {
        // Iterates by non-const reference so that the insert below changes the stored lecture and
        // not a copy.
        for (QJsonObject &lecture : m_videos.of(caller).lectures) {
            if (text(lecture, "id") != requestId)
                continue;
            const QString status = text(lecture, "status");
            // CANCELLED is not among the allowed states, so cancelling the same request twice
            // raises this error the second time.
            if (status != QLatin1String("PENDING") && status != QLatin1String("APPROVED"))
                throw FieldError(
                    QStringLiteral("Only a request that waits or is not yet recorded can be cancelled."));
            lecture.insert(QStringLiteral("status"), QStringLiteral("CANCELLED"));
            return true;
        }
        // Reached only when no id matched. The function has no value to return after this, so it
        // relies on notFound throwing.
        notFound(QStringLiteral("The lecture request"));
    }

    // Opens a video from either a teacher's request or a lecture. Only the state counts here, not
    // the review, so a student can watch a video that is still waiting for approval. A withdrawn
    // one has state DELETED and is refused.
    QJsonObject watch(const Caller &caller, const QString &videoId)
    {
        const QJsonObject video = ownVideo(caller, videoId);
        if (text(video, "state") != QLatin1String("READY"))
            throw FieldError(QStringLiteral("This video is not ready to watch yet."));
        // Shaped like an opened course material, with the video's id as the material id and its
        // note as the title. The watermark is the student's display name, and expiresAt lies 3600
        // seconds after the run clock's present.
        return {{QStringLiteral("materialId"), videoId},
            {QStringLiteral("title"), video.value(QStringLiteral("note"))},
            {QStringLiteral("kind"), QStringLiteral("VIDEO")}, {QStringLiteral("pageCount"), 0},
            {QStringLiteral("videoUrl"), hlsAddress(QStringLiteral("student-videos"), videoId)},
            {QStringLiteral("posterUrl"), video.value(QStringLiteral("posterUrl"))},
            {QStringLiteral("durationSeconds"), video.value(QStringLiteral("durationSeconds"))},
            {QStringLiteral("watermark"), m_world.student(caller).value(QStringLiteral("displayName"))},
            {QStringLiteral("expiresAt"), isoMoment(m_world.now().addSecs(3600))}};
    }

    // Keeps the record and sets its state to DELETED. requestRecord then stops treating the video
    // as approved, so the student may send another if the request is open and has tries left. The
    // used try is not given back.
    bool withdraw(const Caller &caller, const QString &videoId)
    {
        // ownVideo returns a copy, so the change takes effect only through the store call below.
        QJsonObject video = ownVideo(caller, videoId);
        video.insert(QStringLiteral("state"), QStringLiteral("DELETED"));
        store(caller, video);
        return true;
    }

    // Changes the two consent flags only. State and review stay as they were, so the video can
    // still be watched and still counts as approved.
    QJsonObject withdrawConsent(const Caller &caller, const QString &videoId)
    {
        QJsonObject video = ownVideo(caller, videoId);
        video.insert(QStringLiteral("publicUse"), false);
        video.insert(QStringLiteral("consentWithdrawn"), true);
        store(caller, video);
        return video;
    }

private:
    QJsonObject coaching(const Caller &caller) const { return m_world.coaching(caller.coachingCode); }

    // Only PENDING requests take up a place; approved, cancelled and other states do not.
    qint64 openRequests(const Caller &caller)
    {
        const QList<QJsonObject> &lectures = m_videos.of(caller).lectures;
        return std::count_if(lectures.cbegin(), lectures.cend(),
            [](const QJsonObject &lecture) { return text(lecture, "status") == QLatin1String("PENDING"); });
    }

    // Joins a teacher's request with what this student has sent for it. The request itself is
    // shared coaching data, so the result is built on a copy.
    QJsonObject requestRecord(const Caller &caller, const QJsonObject &request)
    {
        const QString id = text(request, "id");
        StudentVideos &videos = m_videos.of(caller);
        const QJsonObject mine = videos.mine.value(id);
        // A request without a deadline stays open; the client gets no date.
        const bool open = !request.contains(QStringLiteral("deadline"))
            || QDateTime::fromString(text(request, "deadline"), Qt::ISODate) > m_world.now();
        // Both defaults matter. With tries 3 and 1 used, 2 are left; with no "tries" and 1 used, 1
        // - 1 leaves 0. The floor of 0 covers data with more tries used than allowed.
        const qint64 triesLeft = std::max<qint64>(
            0, request.value(QStringLiteral("tries")).toInt(1) - videos.triesUsed.value(id));
        // An approved video closes the request to further sending, unless the student has
        // withdrawn it.
        const bool approved = text(mine, "review") == QLatin1String("APPROVED")
            && text(mine, "state") != QLatin1String("DELETED");
        QJsonObject record = request;
        // The client gets triesLeft in place of the raw allowance, which MyVideoRequest does not
        // declare.
        record.remove(QStringLiteral("tries"));
        record.insert(QStringLiteral("open"), open);
        record.insert(QStringLiteral("triesLeft"), triesLeft);
        record.insert(QStringLiteral("canSend"), open && triesLeft > 0 && !approved);
        // An empty object would fail the non-null fields of MyStudentVideo, so "no video yet" is
        // sent as null.
        record.insert(
            QStringLiteral("mine"), mine.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(mine));
        return record;
    }

    // Adds what depends on the catalog or the clock. The title is looked up afresh for each answer
    // and is null when the course is no longer in the catalog.
    QJsonObject lectureRecord(const Caller &caller, const QJsonObject &lecture) const
    {
        QJsonObject record = lecture;
        const std::optional<QJsonObject> course
            = CourseCatalog(coaching(caller)).course(text(lecture, "courseId"));
        record.insert(
            QStringLiteral("courseTitle"), course ? course->value(QStringLiteral("title")) : QJsonValue());
        // Gives requests without their own limit, such as those made by requestLecture, the 900
        // seconds that the non-null maxSeconds field needs.
        if (!record.contains(QStringLiteral("maxSeconds")))
            record.insert(QStringLiteral("maxSeconds"), 900);
        // Approval alone is not enough: the recording window must still be open, so the flag turns
        // false by itself once expiresAt has passed.
        record.insert(QStringLiteral("canRecord"),
            text(lecture, "status") == QLatin1String("APPROVED")
                && QDateTime::fromString(text(lecture, "expiresAt"), Qt::ISODate) > m_world.now());
        return record;
    }

    // Finds a video among the caller's request videos first, then among those attached to
    // lectures. Searching only the caller's own data is what keeps one student from reaching
    // another's video by id.
    QJsonObject ownVideo(const Caller &caller, const QString &videoId)
    {
        StudentVideos &videos = m_videos.of(caller);
        for (const QJsonObject &video : videos.mine) {
            if (text(video, "id") == videoId)
                return video;
        }
        for (const QJsonObject &lecture : videos.lectures) {
            if (text(lecture.value(QStringLiteral("video")).toObject(), "id") == videoId)
                return lecture.value(QStringLiteral("video")).toObject();
        }
        notFound(QStringLiteral("The video"));
    }

    // Writes a changed video back to wherever its id occurs, in request videos and lectures alike.
    // It must search the same two places as ownVideo, or a change to a video found there would be
    // lost.
    void store(const Caller &caller, const QJsonObject &video)
    {
        StudentVideos &videos = m_videos.of(caller);
        for (auto it = videos.mine.begin(); it != videos.mine.end(); ++it) {
            if (text(*it, "id") == text(video, "id"))
                *it = video;
        }
        for (QJsonObject &lecture : videos.lectures) {
            if (text(lecture.value(QStringLiteral("video")).toObject(), "id") == text(video, "id"))
                lecture.insert(QStringLiteral("video"), video);
        }
    }

    World &m_world;
    PerStudent<StudentVideos> m_videos;
};

// The record builders above must supply the non-null fields declared here. MyStudentVideo is
// passed through as stored, so the seed data has to carry its non-null fields itself.
void addStudentVideoTypes(Schema &schema)
{
    schema.addType(QStringLiteral("MyStudentVideo"),
        QStringLiteral(
            "id: ID!, kind: String!, state: String!, review: String!, reviewNote: String, note: String, "
            "durationSeconds: Float, posterUrl: String, publicUse: Boolean!, consentWithdrawn: Boolean!, "
            "submittedAt: DateTime"));
    schema.addType(QStringLiteral("MyVideoRequest"),
        QStringLiteral("id: ID!, title: String!, prompt: String, deadline: DateTime, maxSeconds: Int!, "
                       "frame: Boolean!, "
                       "askPublicConsent: Boolean!, open: Boolean!, canSend: Boolean!, triesLeft: Int!, "
                       "mine: MyStudentVideo, createdAt: DateTime"));
    schema.addType(QStringLiteral("MyLectureRequest"),
        QStringLiteral(
            "id: ID!, courseId: ID!, courseTitle: String, topic: String!, pitch: String, status: String!, "
            "reviewNote: String, maxSeconds: Int!, frame: Boolean, expiresAt: DateTime, canRecord: Boolean!, "
            "video: MyStudentVideo, materialId: String, createdAt: DateTime"));
    schema.addType(QStringLiteral("MyLectures"),
        QStringLiteral("lecturesOn: Boolean!, canRequest: Boolean!, items: [MyLectureRequest!]!"));
    schema.addInputType(QStringLiteral("LectureRequestInput"),
        QStringLiteral("courseId: String!, topic: String, pitch: String"));
}

} // namespace

void addStudentVideosFields(Schema &schema, World &world)
{
    addStudentVideoTypes(schema);
    // The lambdas below each hold this pointer, so the object lives as long as any of them. It
    // keeps a reference to the world, which must outlive them.
    const auto fields = std::make_shared<StudentVideosFields>(world);
    schema.addQuery(QStringLiteral("Quorvel_tutorMyVideoRequests: [MyVideoRequest!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->requests(call.signedIn()); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyVideoRequest(requestId: String!): MyVideoRequest!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->request(call.signedIn(), call.requiredText(QStringLiteral("requestId")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyLectures: MyLectures!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->lectures(call.signedIn()); });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorRequestLecture(input: LectureRequestInput!): MyLectureRequest!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            // Wraps the nested input object in a FieldCall of its own, so requestLecture reads
            // courseId, topic and pitch directly while the caller stays the same.
            return fields->requestLecture(
                call.signedIn(), FieldCall{call.requiredObject(QStringLiteral("input")), call.caller});
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorCancelLectureRequest(requestId: String!): Boolean!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->cancelLecture(call.signedIn(), call.requiredText(QStringLiteral("requestId")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorWatchMyVideo(videoId: String!): OpenedMaterial!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->watch(call.signedIn(), call.requiredText(QStringLiteral("videoId")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorWithdrawMyVideo(videoId: String!): Boolean!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->withdraw(call.signedIn(), call.requiredText(QStringLiteral("videoId")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorWithdrawVideoConsent(videoId: String!): MyStudentVideo!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->withdrawConsent(call.signedIn(), call.requiredText(QStringLiteral("videoId")));
        });
}

} // namespace qv::sample
