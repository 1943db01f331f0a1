/*
 * Holds the form for requesting a lecture and sends it. The setters and the course list feed
 * `canSend`, which `send` checks before it starts the coroutine `run`. That coroutine makes the
 * request, has the list of lectures refreshed on success and reports through `sent` or `failed`.
 */
#include "features/student_videos/lecture_request_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/student_videos/lecture_rules.h"
#include "providers.h"
#include "ui/guarded_run.h"
#include "ui/record_list_model.h"

namespace qv {

LectureRequestController::LectureRequestController(QObject *parent)
    : QObject(parent), m_courses(new RecordListModel(MyCourse::staticMetaObject, this))
{ }

LectureRequestController::~LectureRequestController() = default;

void LectureRequestController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.courses)
        connect(m_deps.courses, &Query::changed, this, &LectureRequestController::coursesChanged);
    coursesChanged();
}

LectureRequestController::Dependencies LectureRequestController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    DataProviders *data = &app.services().data();
    return {.courses = &data->myCourses(),
        .api = [scope] { return scope->studyApi(); },
        .lecturesChanged = [data] { data->myLectures().refresh(); }};
}

void LectureRequestController::coursesChanged()
{
    // Courses not yet loaded are treated as an empty list.
    const QList<MyCourse> courses
        = m_deps.courses && m_deps.courses->value() ? *m_deps.courses->value() : QList<MyCourse>();
    m_courses->setRecords(courses);
    // The held id may not be in the new list, so the choice is settled again each time the courses
    // change.
    m_courseId = lectureCourseChosen(m_courseId, courses);
    Q_EMIT changed();
}

void LectureRequestController::setCourseId(const QString &courseId)
{
    if (m_courseId == courseId)
        return;
    m_courseId = courseId;
    Q_EMIT changed();
}

void LectureRequestController::setTopic(const QString &topic)
{
    if (m_topic == topic)
        return;
    m_topic = topic;
    Q_EMIT changed();
}

void LectureRequestController::setPitch(const QString &pitch)
{
    if (m_pitch == pitch)
        return;
    m_pitch = pitch;
    Q_EMIT changed();
}

bool LectureRequestController::canSend() const
{
    return !m_busy && !m_courseId.isEmpty() && lectureTopicReady(m_topic);
}

void LectureRequestController::send()
{
    // `canSend` is false while `m_busy` is set, so a second tap during a request sends nothing.
    if (!canSend() || !m_deps.api)
        return;
    run(m_courseId, m_topic.trimmed(), lecturePitchToSend(m_pitch));
}

// The parameters are taken by value: `send` passes temporaries, and references to them would
// dangle once the coroutine suspends.
QCoro::Task<> LectureRequestController::run(QString courseId, QString topic, std::optional<QString> pitch)
{
    GuardedRun run(this, &LectureRequestController::m_busy, &LectureRequestController::changed);
    const std::shared_ptr<StudyApi> api = m_deps.api();
    // Copied before the wait, so the call afterwards doesn't need to read `m_deps`.
    const std::function<void()> lecturesChanged = m_deps.lecturesChanged;
    const Attempted failure = co_await run.attempt([&]() -> QCoro::Task<> {
        // Thrown inside the attempt so that a missing sign-in takes the same path to `failed` as a
        // failed request.
        if (!api)
            throw std::runtime_error("no one is signed in");
        QCoro::Task<MyLectureRequest> asking = api->requestLecture(courseId, pitch, topic);
        co_await std::move(asking);
    });
    // Comes before the early return below, so a request that went through refreshes the lectures
    // even when no signal follows.
    if (!failure.failure && lecturesChanged)
        lecturesChanged();
    if (!run.end())
        co_return;
    if (failure.failure)
        Q_EMIT failed(ErrorInfo::from(failure));
    else
        Q_EMIT sent();
}

} // namespace qv
