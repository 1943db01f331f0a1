#pragma once

#include "features/student_videos/pending_upload.h"
#include "features/student_videos/pending_upload_store.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace qv {

class KeyValueStore;
class StudyApi;

// Sends what is missing of the stored uploads, one part at a time with
// retries, asks the backend for fresh part addresses when they are missing
// or about to lapse, completes the upload, and then removes its record and
// its local video file. Failures become statuses; none reaches the caller.
//
// Made with `create`: a run keeps the engine alive until it ends.
class VideoUploadEngine : public std::enable_shared_from_this<VideoUploadEngine>
{
public:
    using ApiFor = std::function<std::shared_ptr<StudyApi>(const QString &coachingCode)>;
    using Wait = std::function<QCoro::Task<>(std::chrono::seconds)>;

    struct Dependencies
    {
        // Keeps the uploads under `StoreKeys::videoUploads()`.
        KeyValueStore *store = nullptr;
        // Sends the parts.
        QNetworkAccessManager *http = nullptr;
        // The backend facade of a stored sign-in of that coaching; none when
        // the coaching is not signed in on this device.
        ApiFor apiFor;
        // Hears every status.
        std::function<void(const UploadStatus &)> status;
        // The pause between tries of a part; a timer when unset.
        Wait wait;
        // The current time; the wall clock when unset.
        std::function<QDateTime()> clock;
        int tries = 5;
    };

    static std::shared_ptr<VideoUploadEngine> create(Dependencies dependencies);

    PendingUploadStore &store() { return m_store; }

    // Sends what is missing of one upload and finishes it. Returns at once
    // when that video's upload runs already.
    QCoro::Task<> run(QString videoId);
    // Starts a run for every stored upload that has none, without waiting
    // for them.
    QCoro::Task<> resumeAll();
    // Stops and discards one upload: the backend is told, the record and the
    // file go. A run in progress stops before its next part or try and tells
    // nothing more.
    QCoro::Task<> cancel(QString videoId);

private:
    explicit VideoUploadEngine(Dependencies dependencies);

    QCoro::Task<> sendAndComplete(QString videoId);
    // False when the upload was cancelled on the way.
    QCoro::Task<bool> sendParts(std::shared_ptr<StudyApi> api, PendingUpload &current);
    QCoro::Task<PendingUpload> freshUrls(
        std::shared_ptr<StudyApi> api, PendingUpload upload, qint64 fromPart);
    QCoro::Task<> abort(std::shared_ptr<StudyApi> api, QString videoId);
    QCoro::Task<> forget(PendingUpload upload);
    void tell(const PendingUpload &upload, UploadPhase phase, qint64 sent,
        std::optional<QString> error = std::nullopt) const;
    QDateTime now() const;

    Dependencies m_deps;
    PendingUploadStore m_store;
    QSet<QString> m_running;
    QSet<QString> m_cancelled;
};

} // namespace qv
