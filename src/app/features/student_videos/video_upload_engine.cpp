/*
 * Sends stored videos to the backend part by part and can pick up again from the stored record.
 * run() admits one run per video, sendAndComplete() checks the record, the session and the file,
 * and sendParts() uploads what is missing, storing the tag of each finished part. Completion then
 * removes record and file, while a failure during sending keeps both and reports Waiting. The
 * coroutines share m_running and m_cancelled: cancel() sets a flag that a suspended run finds at
 * its next check.
 */
#include "features/student_videos/video_upload_engine.h"

#include "api/remote_exceptions.h"
#include "api/study_api.h"
#include "features/student_videos/part_upload.h"
#include "features/student_videos/video_upload_logging.h"

#include <QFile>
#include <QFileInfo>

#include <QCoroTimer>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Fresh addresses are asked for this many missing parts at a time.
constexpr qsizetype kUploadPartsPerAsk = 25;
// An address that lapses this soon is not used.
constexpr qint64 kUploadAddressMarginSeconds = 60;
// How long addresses count as good when the backend does not say.
constexpr qint64 kUploadAddressDefaultSeconds = 3600;

// Returns a copy, so the result does not depend on the list living on.
std::optional<PendingUpload> uploadOf(const QList<PendingUpload> &list, const QString &videoId)
{
    const auto found = std::find_if(list.cbegin(), list.cend(),
        [&videoId](const PendingUpload &upload) { return upload.videoId == videoId; });
    return found == list.cend() ? std::nullopt : std::optional(*found);
}

// An exception_ptr can only be looked into by rethrowing it. `failure` must not be null.
QString uploadFailureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return u"unknown failure"_s;
    }
}

// The pause after failed try `attempt` of a part: 4, 8, 16, 32 s, at most a
// minute.
std::chrono::seconds uploadRetryPause(int attempt)
{
    // Try 1 gives 1 << 2 = 4 s and try 4 gives 1 << 5 = 32 s. From try 5 on the shift stays at 6,
    // so 64 is cut to 60 and a high try number cannot overflow the shift.
    return std::chrono::seconds(std::min<qint64>(qint64(1) << std::min(attempt + 1, 6), 60));
}

} // namespace

// The engine has to be owned by a shared_ptr, because run(), resumeAll() and cancel() call
// shared_from_this().
std::shared_ptr<VideoUploadEngine> VideoUploadEngine::create(Dependencies dependencies)
{
    return std::shared_ptr<VideoUploadEngine>(new VideoUploadEngine(std::move(dependencies)));
}

// The store is built from the member m_deps, the argument having been moved away, so m_deps must
// be declared before m_store.
VideoUploadEngine::VideoUploadEngine(Dependencies dependencies)
    : m_deps(std::move(dependencies)), m_store(*m_deps.store, [this] { return now(); })
{
    if (!m_deps.wait)
        m_deps.wait = [](std::chrono::seconds pause) { return QCoro::sleepFor(pause); };
}

QDateTime VideoUploadEngine::now() const
{
    return m_deps.clock ? m_deps.clock() : QDateTime::currentDateTimeUtc();
}

void VideoUploadEngine::tell(
    const PendingUpload &upload, UploadPhase phase, qint64 sent, std::optional<QString> error) const
{
    // A cancelled video goes silent at once, even while its run is still winding down.
    if (m_cancelled.contains(upload.videoId) || !m_deps.status)
        return;
    m_deps.status(UploadStatus{upload, phase, sent, std::move(error)});
}

QCoro::Task<> VideoUploadEngine::run(QString videoId)
{
    // Holds the engine alive while this coroutine is suspended, even if every other owner lets go.
    const auto keep = shared_from_this();
    // Tested and set before the first wait: one run per video.
    if (m_running.contains(videoId))
        co_return;
    m_running.insert(videoId);
    // Clears the mark of an earlier cancel, which would otherwise stop this run at its first check
    // and mute its statuses.
    m_cancelled.remove(videoId);
    QCoro::Task<> sending = sendAndComplete(videoId);
    co_await std::move(sending);
    m_running.remove(videoId);
}

QCoro::Task<> VideoUploadEngine::sendAndComplete(QString videoId)
{
    // Named values and tasks: g++ 12 destroys some temporaries of a co_await
    // expression twice.
    QCoro::Task<QList<PendingUpload>> loading = m_store.load();
    const QList<PendingUpload> list = co_await std::move(loading);
    const std::optional<PendingUpload> stored = uploadOf(list, videoId);
    if (!stored)
        co_return;
    PendingUpload current = *stored;
    const std::shared_ptr<StudyApi> api = m_deps.apiFor ? m_deps.apiFor(current.coachingCode) : nullptr;
    if (!api) {
        // Nothing can go until the student signs in to that coaching again:
        // said as such, so the screens ask for it instead of offering a
        // retry that sends nothing.
        tell(current, UploadPhase::Waiting, current.sentBytes(), u"session"_s);
        co_return;
    }
    // Without the file the upload can never finish, so the backend is asked to drop it and the
    // record goes too. Failed is told last, when the record is already gone.
    if (!QFileInfo::exists(current.filePath)) {
        QCoro::Task<> aborting = abort(api, videoId);
        co_await std::move(aborting);
        QCoro::Task<> forgetting = forget(current);
        co_await std::move(forgetting);
        tell(current, UploadPhase::Failed, 0, u"missing"_s);
        co_return;
    }

    std::exception_ptr failure;
    try {
        QCoro::Task<bool> parts = sendParts(api, current);
        const bool sent = co_await std::move(parts);
        // False means cancelled inside sendParts(). The second test catches a cancel that came
        // during its last wait. Both leave quietly, since cancel() removes the record and the file
        // itself.
        if (!sent || m_cancelled.contains(videoId))
            co_return;
        tell(current, UploadPhase::Completing, current.sizeBytes);
        // Completing comes before forgetting: if the backend does not accept, the record and the
        // file are still there for another run.
        QCoro::Task<MyStudentVideo> completing = api->completeStudentVideoUpload(videoId, current.etags);
        co_await std::move(completing);
        QCoro::Task<> forgetting = forget(current);
        co_await std::move(forgetting);
        tell(current, UploadPhase::Done, current.sizeBytes);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }

    // The type of the failure picks the reason told with Waiting: "session", the backend's own
    // message, or "network" for the rest.
    try {
        std::rethrow_exception(failure);
    } catch (const SessionExpiredException &) {
        tell(current, UploadPhase::Waiting, current.sentBytes(), u"session"_s);
    } catch (const GraphqlException &refused) {
        // The record and the file stay: the video is often the only copy,
        // and the refusal may pass (the student can try again or stop).
        qCDebug(lcVideoUpload).noquote() << u"Upload %1 refused: %2"_s.arg(videoId, refused.message());
        tell(current, UploadPhase::Waiting, current.sentBytes(), refused.message());
    } catch (...) {
        qCDebug(lcVideoUpload).noquote()
            << u"Upload %1 paused: %2"_s.arg(videoId, uploadFailureText(std::current_exception()));
        tell(current, UploadPhase::Waiting, current.sentBytes(), u"network"_s);
    }
}

// `current` is the caller's local, which lives on in the suspended sendAndComplete(). The tags
// gathered here reach the completing call through it.
QCoro::Task<bool> VideoUploadEngine::sendParts(std::shared_ptr<StudyApi> api, PendingUpload &current)
{
    const QString videoId = current.videoId;
    QFile file(current.filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the video file cannot be opened");
    tell(current, UploadPhase::Sending, current.sentBytes());

    // Taken once before the loop, because `current` changes as parts finish.
    const QList<qint64> parts = current.remaining();
    for (const qint64 part : parts) {
        if (m_cancelled.contains(videoId))
            co_return false;
        const qint64 length = current.partLength(part);
        if (!file.seek(current.partOffset(part)))
            throw std::runtime_error("the video file cannot be read");
        // Every try of this part sends these same bytes.
        const QByteArray bytes = file.read(length);
        // A short read would upload a cut part, so it ends the run instead.
        if (bytes.size() != length)
            throw std::runtime_error("the video file is shorter than its upload");
        // The bytes sent before this part are the base for its progress. With 10 MB done and 3 MB
        // of the part taken the status shows 13 MB, and a failed try falls back to 10 MB.
        const qint64 before = current.sentBytes();

        std::optional<QString> etag;
        for (int attempt = 1; !etag; ++attempt) {
            if (m_cancelled.contains(videoId))
                co_return false;
            if (attempt > 1)
                tell(current, UploadPhase::Sending, before);
            // With an expiry 50 s ahead the address is renewed, as 50 is within the 60 s margin.
            // Without a known expiry only a missing address leads to an ask.
            const bool lapsing
                = current.urlsExpireAt && *current.urlsExpireAt <= now().addSecs(kUploadAddressMarginSeconds);
            if (!current.urls.contains(part) || lapsing) {
                // A failure here is no failed try: it ends the run.
                QCoro::Task<PendingUpload> asking = freshUrls(api, current, part);
                PendingUpload renewed = co_await std::move(asking);
                current = std::move(renewed);
            }
            std::exception_ptr failure;
            try {
                if (!current.urls.contains(part))
                    throw NetworkException(u"no address for the part"_s);
                // The progress callback captures its own copy of the record, apart from the
                // `current` that the loop changes.
                const PendingUpload shown = current;
                QCoro::Task<QString> putting = putPart(
                    *m_deps.http, current.urls.value(part), bytes, [this, shown, before](qint64 taken) {
                        tell(shown, UploadPhase::Sending, before + taken);
                    });
                QString taken = co_await std::move(putting);
                etag = std::move(taken);
            } catch (...) {
                // C++ allows no co_await inside a catch handler, so the failure is carried out of
                // it for the pause below.
                failure = std::current_exception();
            }
            if (etag)
                break;
            qCDebug(lcVideoUpload).noquote() << u"Part %1 of %2, try %3: %4"_s.arg(
                QString::number(part), videoId, QString::number(attempt), uploadFailureText(failure));
            try {
                // Only a refusal drops the address. After other failures the next try uses the
                // same one, unless it is about to lapse.
                std::rethrow_exception(failure);
            } catch (const PartRefused &) {
                // Not stored: the next try asks for a fresh address.
                current.urls.remove(part);
            } catch (...) { }
            // With `tries` at 3, the first two failures pause for 4 and 8 s, and the third ends
            // the run without a pause.
            if (attempt >= m_deps.tries)
                std::rethrow_exception(failure);
            tell(current, UploadPhase::Waiting, before, u"network"_s);
            QCoro::Task<> pausing = m_deps.wait(uploadRetryPause(attempt));
            // A cancel during the pause takes effect when it ends, at the check on top of the
            // loop.
            co_await std::move(pausing);
        }

        current.etags.insert(part, *etag);
        // Stored before the next part starts, so a break later on does not lose this part's tag.
        QCoro::Task<bool> storing = m_store.replace(current);
        co_await std::move(storing);
        tell(current, UploadPhase::Sending, current.sentBytes());
    }
    co_return true;
}

QCoro::Task<PendingUpload> VideoUploadEngine::freshUrls(
    std::shared_ptr<StudyApi> api, PendingUpload upload, qint64 fromPart)
{
    QList<qint64> numbers;
    // Takes up to 25 missing parts from `fromPart` on: with 1 to 60 missing in order and
    // `fromPart` 31, it asks for 31 to 55.
    for (const qint64 part : upload.remaining()) {
        if (part >= fromPart && numbers.size() < kUploadPartsPerAsk)
            numbers.append(part);
    }
    QCoro::Task<StudentVideoUpload> asking = api->studentVideoUploadParts(upload.videoId, numbers);
    const StudentVideoUpload answer = co_await std::move(asking);
    // Replaces the whole map, so parts beyond this batch have no address and cause a new ask when
    // their turn comes.
    upload.urls = answer.parts;
    // The fallback of 3600 s less the 60 s margin keeps the addresses in use for 3540 s.
    upload.urlsExpireAt = answer.expiresAt.value_or(now().addSecs(kUploadAddressDefaultSeconds));
    QCoro::Task<bool> storing = m_store.replace(upload);
    co_await std::move(storing);
    co_return upload;
}

// Best effort: a standard exception is logged and swallowed, so the callers go on to forget the
// upload.
QCoro::Task<> VideoUploadEngine::abort(std::shared_ptr<StudyApi> api, QString videoId)
{
    try {
        QCoro::Task<> aborting = api->abortStudentVideoUpload(videoId);
        co_await std::move(aborting);
    } catch (const std::exception &error) {
        qCDebug(lcVideoUpload).noquote() << u"Abort %1: %2"_s.arg(videoId, QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> VideoUploadEngine::forget(PendingUpload upload)
{
    // The record goes first. A break between the two steps then leaves a stray file, not a record
    // whose file is missing.
    QCoro::Task<> removing = m_store.remove(upload.videoId);
    co_await std::move(removing);
    // A file that will not go is left: the upload is over either way.
    QFile::remove(upload.filePath);
}

QCoro::Task<> VideoUploadEngine::resumeAll()
{
    const auto keep = shared_from_this();
    QCoro::Task<QList<PendingUpload>> loading = m_store.load();
    const QList<PendingUpload> list = co_await std::move(loading);
    for (const PendingUpload &upload : list) {
        if (!m_running.contains(upload.videoId)) {
            // Not awaited: the runs go on side by side.
            auto running = run(upload.videoId);
        }
    }
}

QCoro::Task<> VideoUploadEngine::cancel(QString videoId)
{
    const auto keep = shared_from_this();
    // Set before the first wait, so a run in progress sees it at its next check. The mark stays
    // until run() is called for the same video again.
    m_cancelled.insert(videoId);
    QCoro::Task<QList<PendingUpload>> loading = m_store.load();
    const QList<PendingUpload> list = co_await std::move(loading);
    const std::optional<PendingUpload> stored = uploadOf(list, videoId);
    if (!stored)
        co_return;
    // Without a session for that coaching the backend is not told, and only the local record and
    // file are removed.
    if (const std::shared_ptr<StudyApi> api = m_deps.apiFor ? m_deps.apiFor(stored->coachingCode) : nullptr) {
        QCoro::Task<> aborting = abort(api, videoId);
        co_await std::move(aborting);
    }
    QCoro::Task<> forgetting = forget(*stored);
    co_await std::move(forgetting);
}

} // namespace qv
