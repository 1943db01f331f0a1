/*
 * Turns the student's lecture requests into card records and cancels requests. use() ties the
 * requests query and the uploads to rebuild(), which derives the whole card list again from the
 * query's value, the upload statuses, the language, the highlight and m_cancelling; no card is
 * patched on its own. cancel() starts runCancel(), which marks the request, calls the backend and
 * asks the query again, so the new state of a request reaches its card through the query. use()
 * has to come first: without its dependencies there are no cards and cancel() does nothing.
 */
#include "features/student_videos/lectures_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/student_videos/lecture_card_item.h"
#include "features/student_videos/lecture_rules.h"
#include "features/student_videos/student_video_items.h"
#include "features/student_videos/student_video_looks.h"
#include "features/student_videos/upload_card.h"
#include "features/student_videos/video_uploads_controller.h"
#include "providers.h"
#include "ui/guarded_run.h"
#include "ui/query_adapter.h"
#include "ui/record_list_model.h"

namespace qv {

LecturesController::LecturesController(QObject *parent)
    : QObject(parent), m_cards(new RecordListModel(LectureCardItem::staticMetaObject, this)),
      m_pull(new PullToRefresh(this, &LecturesController::refreshingChanged))
{ }

LecturesController::~LecturesController() = default;

void LecturesController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    delete m_adapter;
    // Cleared with the delete, so lectures() gives null, not a deleted object, when there is no
    // query.
    m_adapter = nullptr;
    if (m_deps.lectures) {
        m_adapter = new QueryAdapter(*m_deps.lectures, this);
        connect(m_deps.lectures, &Query::changed, this, &LecturesController::rebuild);
        // Asked afresh at every visit; a first ask that is under way serves.
        if (!m_deps.lectures->loading())
            m_deps.lectures->refresh();
    }
    if (m_deps.uploads) {
        connect(m_deps.uploads, &VideoUploadsController::changed, this, &LecturesController::rebuild);
        // Stored uploads of lecture videos go on while the student looks.
        QCoro::Task<> resuming = m_deps.uploads->resumeAll();
    }
    Q_EMIT lecturesChanged();
    // Builds the first cards from what the query already holds, without waiting for a change
    // signal.
    rebuild();
}

LecturesController::Dependencies LecturesController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    AppServices &services = app.services();
    return {.lectures = &services.data().myLectures(), .uploads = &services.videoUploads(), .api = [scope] {
                return scope->studyApi();
            }};
}

QString LecturesController::language() const
{
    return languageCode(Language(m_language));
}

void LecturesController::setLanguage(const QString &language)
{
    const int chosen = int(languageNamed(language));
    // Compared after parsing, so a name that maps to the current language costs no rebuild.
    if (chosen == m_language)
        return;
    m_language = chosen;
    rebuild();
}

void LecturesController::setHighlightId(const QString &id)
{
    if (id == m_highlightId)
        return;
    m_highlightId = id;
    rebuild();
}

bool LecturesController::lecturesOn() const
{
    // Two layers are checked: the query has to hold an answer, and the optional in that answer has
    // to hold lectures, which it does not on a backend without them.
    return m_deps.lectures && m_deps.lectures->value() && m_deps.lectures->value()->has_value()
        && (*m_deps.lectures->value())->lecturesOn;
}

bool LecturesController::canRequest() const
{
    // lecturesOn() has to stay on the left: it proves that both dereferences on the right are
    // valid.
    return lecturesOn() && (*m_deps.lectures->value())->canRequest;
}

bool LecturesController::refreshing() const
{
    return m_pull->refreshing();
}

void LecturesController::rebuild()
{
    const Language language = Language(m_language);
    QList<LectureCardItem> cards;
    // When lectures are off or not loaded the list stays empty, and setRecords() below clears the
    // cards shown before.
    if (lecturesOn()) {
        const QMap<QString, UploadStatus> statuses
            = m_deps.uploads ? m_deps.uploads->statuses() : QMap<QString, UploadStatus>();
        for (const MyLectureRequest &request : lecturesNewestFirst((*m_deps.lectures->value())->items)) {
            const std::optional<UploadStatus> upload = activeUploadFor(request.id, statuses);
            LectureCardItem card;
            card.requestId = request.id;
            card.courseTitle = request.courseTitle.value_or(QString());
            card.topic = request.topic;
            card.pitch = request.pitch.value_or(QString());
            card.reviewNote = request.reviewNote.value_or(QString());
            card.status = statusLookValue(lectureStatusLook(request.status, language));
            card.highlighted = !m_highlightId.isEmpty() && request.id == m_highlightId;
            // A running upload takes the place of the stored video and of recording: hasVideo,
            // limitLine and recordRoute keep their defaults until it ends.
            if (upload) {
                card.uploading = true;
                card.upload = uploadCardItem(*upload, language);
            } else {
                if (request.video) {
                    card.hasVideo = true;
                    card.video = myVideoItem(*request.video, language);
                }
                if (request.canRecord) {
                    card.limitLine = lectureLimitLine(request, language);
                    card.recordRoute = lectureRecordRoute(request.id);
                }
            }
            card.lessonRoute = lectureLessonRoute(request).value_or(QString());
            card.cancelOffered = lectureCancelOffered(request, upload.has_value());
            card.cancelling = m_cancelling.contains(request.id);
            cards.append(card);
        }
    }
    m_cards->setRecords(cards);
    Q_EMIT changed();
}

void LecturesController::cancel(const QString &requestId)
{
    // A second tap stops here: a QCoro task runs at once up to its first suspension, so
    // runCancel() has marked the id before the first cancel() returns.
    if (m_cancelling.contains(requestId) || !m_deps.api)
        return;
    runCancel(requestId);
}

// Takes the id by value because the coroutine goes on after the caller's reference may have ended.
QCoro::Task<> LecturesController::runCancel(QString requestId)
{
    GuardedRun run(this);
    m_cancelling.insert(requestId);
    rebuild();
    // Both are fetched before the await, since the controller, and m_deps with it, may be
    // destroyed while the backend works.
    const std::shared_ptr<StudyApi> api = m_deps.api();
    QueryOf<std::optional<MyLectures>> *const lectures = m_deps.lectures;
    const Attempted failure = co_await run.attempt([&]() -> QCoro::Task<> {
        // Thrown inside the attempt, so a missing sign-in ends like a backend failure: the mark is
        // removed and failed() is emitted.
        if (!api)
            throw std::runtime_error("no one is signed in");
        QCoro::Task<void> cancelling = api->cancelLectureRequest(requestId);
        co_await std::move(cancelling);
    });
    // The requests are kept for the run: asked again even when the screen
    // has gone meanwhile.
    if (!failure.failure && lectures)
        lectures->refresh();
    // From here on members are used, which needs a living controller.
    if (!run.alive())
        co_return;
    // Removed after success and failure alike, so that a failed cancel can be tried again.
    m_cancelling.remove(requestId);
    rebuild();
    if (failure.failure)
        Q_EMIT failed(ErrorInfo::from(failure));
    else
        Q_EMIT cancelled();
}

void LecturesController::refresh()
{
    if (m_deps.lectures)
        m_pull->start({m_deps.lectures});
}

} // namespace qv
