#pragma once

#include "features/student_videos/pending_upload.h"
#include "features/student_videos/video_upload_engine.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <memory>

namespace qv {

// The student-video uploads as the screens see them: one status per video,
// from the engine that sends them. Statuses in `done` and `failed` stay
// until the app ends.
class VideoUploadsController : public QObject
{
    Q_OBJECT

public:
    // As the engine's, without the status sink: this object is it.
    using Dependencies = VideoUploadEngine::Dependencies;

    explicit VideoUploadsController(Dependencies dependencies, QObject *parent = nullptr);
    ~VideoUploadsController() override;

    // Video id to its latest status.
    const QMap<QString, UploadStatus> &statuses() const { return m_statuses; }

    // Shows every stored upload not seen yet as waiting, then runs each one
    // that is not running. At every start of the app, and when a screen of
    // lectures or video requests opens.
    QCoro::Task<> resumeAll();
    // "Try again" of one upload: a run, whose end the task is.
    QCoro::Task<> retry(QString videoId);
    // "Stop sending": the upload is discarded and its status goes.
    QCoro::Task<> cancel(QString videoId);

Q_SIGNALS:
    void changed();
    // An upload ended (sent, or refused for good): the lists of lecture and
    // video requests are out of date.
    void uploadEnded(const QString &videoId);

private:
    void publish(const UploadStatus &status);

    std::shared_ptr<VideoUploadEngine> m_engine;
    QMap<QString, UploadStatus> m_statuses;
};

} // namespace qv
