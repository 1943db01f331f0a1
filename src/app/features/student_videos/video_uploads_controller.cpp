#include "features/student_videos/video_uploads_controller.h"

#include <QPointer>

#include <cmath>

namespace qv {

VideoUploadsController::VideoUploadsController(Dependencies dependencies, QObject *parent) : QObject(parent)
{
    // Runs may outlive this object: they then tell no one.
    dependencies.status = [self = QPointer(this)](const UploadStatus &status) {
        if (self)
            self->publish(status);
    };
    m_engine = VideoUploadEngine::create(std::move(dependencies));
}

VideoUploadsController::~VideoUploadsController() = default;

void VideoUploadsController::publish(const UploadStatus &status)
{
    // Progress moves in steps of a percentage point within one phase, so
    // the screens do not redraw for every piece; a change of phase or of
    // error always shows (a session to sign in again must replace a wait for
    // the network).
    const auto held = m_statuses.constFind(status.upload.videoId);
    if (held != m_statuses.constEnd() && held->phase == status.phase && held->error == status.error
        && std::abs(held->progress() - status.progress()) < 0.01 && status.progress() < 1)
        return;
    m_statuses.insert(status.upload.videoId, status);
    Q_EMIT changed();
    if (status.phase == UploadPhase::Done || status.phase == UploadPhase::Failed)
        Q_EMIT uploadEnded(status.upload.videoId);
}

QCoro::Task<> VideoUploadsController::resumeAll()
{
    const QPointer<VideoUploadsController> self = this;
    const std::shared_ptr<VideoUploadEngine> engine = m_engine;
    QCoro::Task<QList<PendingUpload>> loading = engine->store().load();
    const QList<PendingUpload> stored = co_await std::move(loading);
    if (self) {
        bool added = false;
        for (const PendingUpload &upload : stored) {
            if (!m_statuses.contains(upload.videoId)) {
                m_statuses.insert(upload.videoId,
                    UploadStatus{upload, UploadPhase::Waiting, upload.sentBytes(), std::nullopt});
                added = true;
            }
        }
        if (added)
            Q_EMIT changed();
    }
    QCoro::Task<> resuming = engine->resumeAll();
    co_await std::move(resuming);
}

QCoro::Task<> VideoUploadsController::retry(QString videoId)
{
    const std::shared_ptr<VideoUploadEngine> engine = m_engine;
    QCoro::Task<> running = engine->run(std::move(videoId));
    co_await std::move(running);
}

QCoro::Task<> VideoUploadsController::cancel(QString videoId)
{
    const QPointer<VideoUploadsController> self = this;
    const std::shared_ptr<VideoUploadEngine> engine = m_engine;
    QCoro::Task<> cancelling = engine->cancel(videoId);
    co_await std::move(cancelling);
    if (self && m_statuses.remove(videoId) > 0)
        Q_EMIT changed();
}

} // namespace qv
