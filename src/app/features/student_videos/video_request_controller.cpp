/*
 * Follows one video request and the uploads, and rebuilds the page's detail whenever either
 * reports a change. `use` and `setRequestId` may come in either order, since both lead to
 * `follow`, which starts the query once the dependencies and an id are there. The two actions
 * share `act`, which runs the API call, asks the lists again on success and then sends one
 * message.
 */
#include "features/student_videos/video_request_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/student_videos/refresh_student_videos.h"
#include "features/student_videos/upload_card.h"
#include "features/student_videos/video_uploads_controller.h"
#include "providers.h"
#include "ui/error_text.h"
#include "ui/guarded_run.h"

namespace qv {

namespace {

QString requestPageText(const char *source)
{
    return textIn(currentLanguage(), "qv::VideoRequests", source);
}

// The parameters are taken by value so that the coroutine's frame owns the API pointer and the id
// through the wait.
QCoro::Task<> requestPageWithdraw(std::shared_ptr<StudyApi> api, QString videoId)
{
    QCoro::Task<void> withdrawing = api->withdrawMyVideo(std::move(videoId));
    co_await std::move(withdrawing);
}

QCoro::Task<> requestPageTakeBack(std::shared_ptr<StudyApi> api, QString videoId)
{
    // The answer's video is not used: the lists asked again show it.
    QCoro::Task<MyStudentVideo> taking = api->withdrawVideoConsent(std::move(videoId));
    co_await std::move(taking);
}

} // namespace

VideoRequestController::VideoRequestController(QObject *parent) : QueryState(parent) { }

VideoRequestController::~VideoRequestController() = default;

void VideoRequestController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    m_used = true;
    if (m_deps.uploads)
        connect(m_deps.uploads, &VideoUploadsController::changed, this, &VideoRequestController::rebuild);
    follow();
}

VideoRequestController::Dependencies VideoRequestController::dependenciesFrom(StudentApp &app)
{
    AppServices &services = app.services();
    AppScope *scope = &app.scope();
    DataProviders *data = &services.data();
    // The API is asked from the scope at each action and not stored here, so an action uses the
    // one the scope gives at that moment.
    return {.data = data,
        .uploads = &services.videoUploads(),
        .api = [scope] { return scope->studyApi(); },
        .refreshAll = [data] { refreshStudentVideos(*data); },
        .errorText = [](const std::exception_ptr &error) { return errorText(error, currentLanguage()); }};
}

QString VideoRequestController::withdrawnText()
{
    return requestPageText(QT_TRANSLATE_NOOP("qv::VideoRequests", "Your video was withdrawn."));
}

QString VideoRequestController::takenBackText()
{
    return requestPageText(QT_TRANSLATE_NOOP("qv::VideoRequests", "Your permission was taken back."));
}

void VideoRequestController::setRequestId(const QString &requestId)
{
    if (requestId == m_requestId)
        return;
    m_requestId = requestId;
    follow();
}

void VideoRequestController::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    // The language shapes only the detail's texts, so rebuilding is enough and the query is not
    // asked again.
    m_language = language;
    rebuild();
}

void VideoRequestController::follow()
{
    // The query is shared and may live on after the reset below; without this, a change in the old
    // request would still trigger a rebuild here.
    if (m_query)
        disconnect(m_query.get(), nullptr, this, nullptr);
    m_query.reset();
    if (m_used && m_deps.data && !m_requestId.isEmpty()) {
        m_query = m_deps.data->myVideoRequest(m_requestId);
        connect(m_query.get(), &Query::changed, this, &VideoRequestController::rebuild);
    }
    // Also runs without a query, so that an emptied id clears the earlier request's detail.
    rebuild();
}

void VideoRequestController::rebuild()
{
    const QMap<QString, UploadStatus> uploads
        = m_deps.uploads ? m_deps.uploads->statuses() : QMap<QString, UploadStatus>();
    m_uploading = activeUploadFor(m_requestId, uploads).has_value();
    // Cleared first, so a query that has no value yet does not leave the previous request on the
    // page.
    m_detail = {};
    if (m_query && m_query->value())
        m_detail = videoRequestDetail(*m_query->value(), m_uploading, languageNamed(m_language));
    Q_EMIT changed();
}

bool VideoRequestController::refreshing() const
{
    // True only when a value is already held; a first load counts as `loading` alone.
    return m_query && m_query->loading() && m_query->hasValue();
}

bool VideoRequestController::loading() const
{
    // No query yet counts as loading, so the page waits until `use` and an id have both arrived.
    return !m_query || m_query->loading();
}

bool VideoRequestController::hasValue() const
{
    return m_query && m_query->hasValue();
}

ErrorInfo VideoRequestController::error() const
{
    return m_query && m_query->failed() ? ErrorInfo::from(m_query->error()) : ErrorInfo();
}

void VideoRequestController::refresh()
{
    if (m_query)
        m_query->refresh();
}

void VideoRequestController::withdraw()
{
    // Without a video there is no id to act on, and a running action blocks a second one of either
    // kind.
    if (!m_detail.hasVideo || m_busy)
        return;
    // A QCoro task starts at once and runs on after its handle is destroyed, so `acting` may go
    // out of scope here.
    auto acting
        = act([videoId = m_detail.video.videoId](
                  std::shared_ptr<StudyApi> api) { return requestPageWithdraw(std::move(api), videoId); },
            withdrawnText());
}

void VideoRequestController::takeBack()
{
    if (!m_detail.hasVideo || m_busy)
        return;
    auto acting
        = act([videoId = m_detail.video.videoId](
                  std::shared_ptr<StudyApi> api) { return requestPageTakeBack(std::move(api), videoId); },
            takenBackText());
}

QCoro::Task<> VideoRequestController::act(
    std::function<QCoro::Task<>(std::shared_ptr<StudyApi>)> run, QString doneText)
{
    GuardedRun<VideoRequestController> guard(
        this, &VideoRequestController::m_busy, &VideoRequestController::changed);
    // Copied into the coroutine's frame, so the code after the wait does not read these from the
    // controller's members.
    const std::function<void()> refreshAll = m_deps.refreshAll;
    const auto errorTextOf = m_deps.errorText;
    QCoro::Task<> running = run(m_deps.api());
    const std::exception_ptr failure = co_await guard.attempt(std::move(running));
    // Comes before the check of `end()`, so the lists are asked again after a success even when no
    // message follows.
    if (!failure && refreshAll)
        refreshAll();
    if (!guard.end())
        co_return;
    if (failure)
        Q_EMIT message(errorTextOf ? errorTextOf(failure) : QString());
    else
        Q_EMIT message(doneText);
}

} // namespace qv
