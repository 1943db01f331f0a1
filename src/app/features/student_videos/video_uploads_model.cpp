/*
 * Turns the upload controller's statuses into what a view reads: a change of the controller, the
 * language or the target leads to `rebuild`, which derives the card, the active flag and the
 * target list anew and announces them with one signal. Actions go the other way, into coroutines
 * nobody waits for; what they alter comes back through the controller's `changed`.
 */
#include "features/student_videos/video_uploads_model.h"

#include "app.h"
#include "app_services.h"
#include "features/student_videos/refresh_student_videos.h"
#include "features/student_videos/video_upload_logging.h"
#include "features/student_videos/video_uploads_controller.h"

#include <QCoroTask>

#include <exception>

namespace qv {

namespace {

// Takes its own guarded pointer and uses nothing of the model, which may go while this is
// suspended. Exceptions end here because the caller drops the task and would not see them.
QCoro::Task<> uploadsModelResume(QPointer<VideoUploadsController> uploads)
{
    if (!uploads)
        co_return;
    try {
        QCoro::Task<> resuming = uploads->resumeAll();
        co_await std::move(resuming);
    } catch (const std::exception &error) {
        qCDebug(lcVideoUpload).noquote()
            << QStringLiteral("Resuming video uploads: ") + QString::fromUtf8(error.what());
    }
}

QCoro::Task<> uploadsModelCancel(
    QPointer<VideoUploadsController> uploads, QString videoId, std::function<void()> refresh)
{
    if (!uploads)
        co_return;
    try {
        QCoro::Task<> cancelling = uploads->cancel(std::move(videoId));
        co_await std::move(cancelling);
    } catch (const std::exception &error) {
        qCDebug(lcVideoUpload).noquote()
            << QStringLiteral("Stopping a video upload: ") + QString::fromUtf8(error.what());
    }
    // Reached after a failed stop too, since the catch above ends the exception.
    if (refresh)
        refresh();
}

} // namespace

VideoUploadsModel::~VideoUploadsModel() = default;

void VideoUploadsModel::use(Dependencies dependencies)
{
    // Otherwise the earlier controller would keep triggering `rebuild`, and passing the same one
    // twice would rebuild twice per change.
    if (m_deps.uploads)
        disconnect(m_deps.uploads, nullptr, this, nullptr);
    m_deps = std::move(dependencies);
    if (m_deps.uploads)
        connect(m_deps.uploads, &VideoUploadsController::changed, this, &VideoUploadsModel::rebuild);
    rebuild();
}

VideoUploadsModel::Dependencies VideoUploadsModel::dependenciesFrom(StudentApp &app)
{
    AppServices &services = app.services();
    return {.uploads = &services.videoUploads(),
        .refresh = [data = &services.data()] { refreshStudentVideos(*data); }};
}

void VideoUploadsModel::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    rebuild();
}

void VideoUploadsModel::setTargetId(const QString &targetId)
{
    if (targetId == m_targetId)
        return;
    m_targetId = targetId;
    rebuild();
}

void VideoUploadsModel::rebuild()
{
    // Starting from empty keeps no card of an upload that is no longer active or of a controller
    // that was taken away.
    m_activeTargets.clear();
    m_active = false;
    m_card = {};
    if (m_deps.uploads) {
        const QMap<QString, UploadStatus> &statuses = m_deps.uploads->statuses();
        for (const UploadStatus &status : statuses) {
            // Two active videos of one target list it once, in the order of the map's keys, the
            // video ids.
            if (isActiveUpload(status.phase) && !m_activeTargets.contains(status.upload.targetId))
                m_activeTargets.append(status.upload.targetId);
        }
        if (!m_targetId.isEmpty()) {
            if (const std::optional<UploadStatus> status = activeUploadFor(m_targetId, statuses)) {
                m_active = true;
                m_card = uploadCardItem(*status, languageNamed(m_language));
            }
        }
    }
    Q_EMIT changed();
}

void VideoUploadsModel::resumeAll()
{
    // Dropping the task at the end of this call does not stop it: a QCoro coroutine runs on
    // without its task object.
    auto resuming = uploadsModelResume(m_deps.uploads);
}

void VideoUploadsModel::retry(const QString &videoId)
{
    if (m_deps.uploads)
        auto running = m_deps.uploads->retry(videoId);
}

void VideoUploadsModel::cancel(const QString &videoId)
{
    auto cancelling = uploadsModelCancel(m_deps.uploads, videoId, m_deps.refresh);
}

} // namespace qv
