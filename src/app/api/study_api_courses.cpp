// Courses, subjects, lessons and materials.
#include "api/api_logging.h"
#include "api/model_reading.h"
#include "api/study_api.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Selected for the course, each subject, each unit and each topic, so progress has the same shape
// at every level.
const QString kProgress = u"progress { done total percent seconds }"_s;
// The note body is missing here on purpose: openMaterial adds it for its first try and leaves it
// out for the second.
const QString kOpenedFields
    = u"materialId title kind pageCount pageUrl expiresAt youtubeVideoId url downloadUrl"
      u" watermark videoUrl posterUrl durationSeconds"_s;

// The picture switch holds for the whole run, and a course document may
// also lack material fields: only an error naming the picture turns it off.
SchemaGap thumbnailGap()
{
    return SchemaGap{SchemaGap::Phrases::DoesNotExist, {u"thumbnailUrl"_s}};
}

} // namespace

// Reads the switches at the moment of the call, so it has to be called from inside a builder. A
// string made once and kept would still name the refused fields on the retry.
QString StudyApi::materialSelection() const
{
    QString fields
        = u"id title kind pageCount youtubeVideoId watchedPercent durationSeconds posterUrl liveStartsAt"
          u" liveMinutes liveStage"_s;
    if (s_recordingsOn)
        fields += u" recordingMaterialId recordingOfId"_s;
    if (s_downloadAllowedOn)
        fields += u" downloadAllowed"_s;
    return fields;
}

// Runs a material document and steps back when the backend refuses the optional material fields.
// Take a backend that knows neither downloadAllowed nor the recording links and complains of the
// former first: try one asks for both, try two drops downloadAllowed, try three drops the links as
// well. The switches stay off afterwards, so later documents leave the fields out from the start.
QCoro::Task<QJsonObject> StudyApi::withRecordings(Attempt attempt)
{
    // Judged by what this try asked for, like the other remembered retries.
    const bool askedDownload = s_downloadAllowedOn;
    // Another call may turn the switch off while this one waits. Testing the live switch in the
    // handler would then rethrow an error that this try can still recover from.
    const bool askedRecordings = s_recordingsOn;
    // C++ forbids co_await inside a catch handler, so the handler only records what to do and the
    // retry runs after it. The initial value is never acted on by itself: success returns and an
    // unknown error is rethrown.
    enum class Next { Afresh, Once } next = Next::Once;
    try {
        // The co_await must stay inside the try; handing the task back without awaiting it would
        // let its exception pass this handler by.
        co_return co_await attempt();
    } catch (const GraphqlException &error) {
        const SchemaGap downloadGap{SchemaGap::Phrases::DoesNotExist, {u"downloadAllowed"_s}};
        const SchemaGap recordingGap{
            SchemaGap::Phrases::DoesNotExist, {u"recordingMaterialId"_s, u"recordingOfId"_s}};
        // Download is tested first because its branch goes through the whole function again and
        // can still handle the recording fields. The other branch sends one last try with nothing
        // around it to catch an error.
        if (askedDownload && lacks(error, downloadGap))
            next = Next::Afresh;
        else if (askedRecordings && lacks(error, recordingGap))
            next = Next::Once;
        else
            throw;
    }
    if (next == Next::Afresh) {
        // Must be cleared before the recursion. The next round then finds askedDownload false and
        // cannot take this branch again, which is what ends the recursion.
        s_downloadAllowedOn = false;
        qCInfo(lcApi) << "Older backend without downloadAllowed - asking again without it";
        co_return co_await withRecordings(std::move(attempt));
    }
    // Cleared before the attempt runs again, since its builder reads the switch through
    // materialSelection.
    s_recordingsOn = false;
    qCInfo(lcApi) << "Older backend without recording links - asking again without them";
    co_return co_await attempt();
}

QCoro::Task<QList<MyCourse>> StudyApi::myCourses()
{
    const auto keep = shared_from_this();
    // Captures nothing because the picture switch is static, yet still reads it on each run, so
    // the retry leaves thumbnailUrl out.
    const auto build = [] {
        return Request{u"{ Quorvel_tutorMyCourses { id title subject description"_s
                + (s_thumbnailsOn ? u" thumbnailUrl"_s : QString()) + u" } }"_s,
            QJsonObject()};
    };
    const SchemaGap gap = thumbnailGap();
    const QJsonObject data = co_await rememberedRetry(s_thumbnailsOn, gap, sending(build));
    const QString root = u"Quorvel_tutorMyCourses"_s;
    co_return read::strictRecordList<MyCourse>(QJsonValue(read::rootList(data, root)), root);
}

// Two retries are nested here, as the document holds both the picture and material fields. If the
// picture is refused, the outer one turns it off and runs the inner one afresh, which can then
// still drop downloadAllowed or the recording links.
QCoro::Task<MyCourseContent> StudyApi::myCourse(QString courseId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"courseId"_s, courseId}};
    const auto build = [this, variables] {
        return Request{u"query ($courseId: String!) { Quorvel_tutorMyCourse(courseId: $courseId) {"
                       u" courseId title description"_s
                + (s_thumbnailsOn ? u" thumbnailUrl"_s : QString()) + u" "_s + kProgress
                + u" subjects { id number title description "_s + kProgress
                + u" } corner { tests notes batchName resources { "_s + materialSelection()
                + u" } timetable { day startTime endTime subject }"
                  u" attendance { classes present late absent percent } } } }"_s,
            variables};
    };
    // The picture retry around the material retry: a complaint about the
    // picture passes the inner one untouched.
    const Attempt withMaterials = [this, attempt = sending(build)] { return withRecordings(attempt); };
    const SchemaGap gap = thumbnailGap();
    // The attempt passed in is the whole material retry, not the bare request. With sending(build)
    // here, a refused material field would go straight to the caller.
    const QJsonObject data = co_await rememberedRetry(s_thumbnailsOn, gap, withMaterials);
    co_return MyCourseContent::fromJson(read::rootObject(data, u"Quorvel_tutorMyCourse"));
}

QCoro::Task<MySubject> StudyApi::mySubject(QString subjectId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"subjectId"_s, subjectId}};
    // Captures variables by value, so each try sends the same ones while materialSelection is
    // worked out anew.
    const auto build = [this, variables] {
        return Request{u"query ($subjectId: String!) { Quorvel_tutorMySubject(subjectId: $subjectId) {"
                       u" id courseId courseTitle number title description "_s
                + kProgress + u" units { id number title "_s + kProgress + u" topics { id number title "_s
                + kProgress + u" subTopics { number done material { "_s + materialSelection()
                + u" } } } } } }"_s,
            variables};
    };
    const QJsonObject data = co_await withRecordings(sending(build));
    co_return MySubject::fromJson(read::rootObject(data, u"Quorvel_tutorMySubject"));
}

// One answer brings the lesson's place in the course, its neighbours, the resume point and the
// notes. Only the material fields have a fallback; a refusal of any other field reaches the
// caller.
QCoro::Task<MyLesson> StudyApi::lesson(QString materialId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"materialId"_s, materialId}};
    const auto build = [this, variables] {
        return Request{u"query ($materialId: String!) { Quorvel_tutorMyLesson(materialId: $materialId) {"
                       u" materialId number courseId courseTitle subjectId subjectTitle unitTitle topicId"
                       u" topicNumber topicTitle subTopics { number done material { "_s
                + materialSelection()
                + u" } } nextMaterialId nextTopicMaterialId nextTopicTitle resumeSeconds reaction"
                  u" notes { "_s
                + kNoteFields + u" } } }"_s,
            variables};
    };
    const QJsonObject data = co_await withRecordings(sending(build));
    co_return MyLesson::fromJson(read::rootObject(data, u"Quorvel_tutorMyLesson"));
}

QCoro::Task<MyCourseMaterials> StudyApi::myCourseMaterials(QString courseId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"courseId"_s, courseId}};
    const auto build = [this, variables] {
        return Request{u"query ($courseId: String!) { Quorvel_tutorMyCourseMaterials(courseId: $courseId) {"
                       u" courseId title chapters { id title materials { "_s
                + materialSelection() + u" } } } }"_s,
            variables};
    };
    const QJsonObject data = co_await withRecordings(sending(build));
    co_return MyCourseMaterials::fromJson(read::rootObject(data, u"Quorvel_tutorMyCourseMaterials"));
}

QCoro::Task<OpenedMaterial> StudyApi::openMaterial(QString materialId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"materialId"_s, materialId}};
    const auto document = [](const QString &fields) {
        return u"mutation ($materialId: String!) { Quorvel_tutorOpenMaterial(materialId: $materialId) { "_s
            + fields + u" } }"_s;
    };
    // Both requests can be finished up front, as no switch decides between them: the second
    // differs only in lacking body.
    const Request withBody{document(kOpenedFields + u" body"_s), variables};
    const Request withoutBody{document(kOpenedFields), variables};
    // Not remembered: every opening asks for the body first.
    const SchemaGap gap{SchemaGap::Phrases::NotInSchema};
    const QJsonObject data = co_await plainRetry(gap, sending(withBody), sending(withoutBody));
    co_return OpenedMaterial::fromJson(read::rootObject(data, u"Quorvel_tutorOpenMaterial"));
}

// Only position is declared nullable in the document, though this call sends all four values. The
// answer is not read, but a failed save still throws to the caller.
QCoro::Task<void> StudyApi::saveWatchProgress(
    QString materialId, qint64 watched, qint64 duration, qint64 position)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"materialId"_s, materialId}, {u"watched"_s, watched},
        {u"duration"_s, duration}, {u"position"_s, position}};
    co_await m_graphql.query(
        u"mutation ($materialId: String!, $watched: Int!, $duration: Int!, $position: Int) {"
        u" Quorvel_tutorSaveWatchProgress(materialId: $materialId, watchedSeconds: $watched,"
        u" durationSeconds: $duration, positionSeconds: $position) }"_s,
        variables);
}

} // namespace qv
