/*
 * Keeps a copy of one material's download record for QML and passes the user's actions on to the
 * shared DownloadsController. Every change there runs follow(), which looks the record up again
 * and signals only when this material's record differs. Asking for renditions, starting and
 * removing are coroutines that check after their wait whether the object still lives before they
 * touch it. use() has to come first: without dependencies the actions do nothing.
 */
#include "downloads/video_download_controller.h"

#include "api/live_models.h"
#include "api/study_api.h"
#include "app.h"
#include "app_services.h"
#include "downloads/download_rules.h"
#include "downloads/download_texts.h"
#include "downloads/downloads_controller.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "router.h"
#include "ui/guarded_run.h"
#include "ui/record_list_model.h"

using namespace Qt::StringLiterals;

namespace qv {

VideoDownloadController::VideoDownloadController(QObject *parent)
    : QObject(parent), m_options(new RecordListModel(DownloadOptionRow::staticMetaObject, this))
{
    // The label is built in the current language when read, so a language change only has to make
    // QML read it again.
    followLanguage(this, [this] { Q_EMIT changed(); });
}

VideoDownloadController::~VideoDownloadController() = default;

VideoDownloadController::Dependencies VideoDownloadController::dependenciesFrom(StudentApp &app)
{
    // The lambda asks the scope for the API at each call, so no API object is held between
    // requests.
    AppScope *scope = &app.scope();
    return Dependencies{&app.services().downloads(), [scope] { return scope->studyApi(); }, app.router()};
}

void VideoDownloadController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // Connected before loading, so a change signalled during the load is not missed; the follow()
    // below picks up what was loaded already.
    connect(m_deps.downloads, &DownloadsController::changed, this, &VideoDownloadController::follow);
    m_deps.downloads->ensureLoaded();
    follow();
}

void VideoDownloadController::setMaterialId(const QString &materialId)
{
    if (materialId == m_materialId)
        return;
    m_materialId = materialId;
    // Cleared first, so the old material's record cannot show under the new id. follow() stays
    // silent when the new material has no download, hence the signal of its own below.
    m_record.reset();
    follow();
    Q_EMIT changed();
}

void VideoDownloadController::follow()
{
    std::optional<DownloadRecord> record;
    if (m_deps.downloads && !m_materialId.isEmpty())
        record = m_deps.downloads->record(m_materialId);
    // Other materials' downloads change nothing here.
    if (record == m_record)
        return;
    m_record = std::move(record);
    Q_EMIT changed();
}

QString VideoDownloadController::iconName() const
{
    return downloadButtonIcon(m_record);
}

QString VideoDownloadController::label() const
{
    return downloadButtonLabel(m_record, currentLanguage());
}

bool VideoDownloadController::active() const
{
    return downloadButtonActive(m_record);
}

QStringList VideoDownloadController::actions() const
{
    return m_record ? offeredDownloadActions(*m_record) : QStringList();
}

void VideoDownloadController::askOptions()
{
    if (!m_deps.api)
        return;
    m_optionsState = OptionsState::Waiting;
    m_optionsError = {};
    m_options->setRecords(QList<DownloadOptionRow>());
    Q_EMIT optionsChanged();
    // The number marks the newest ask. If ask 1 is still waiting when ask 2 starts, answer 1 finds
    // m_ask at 2 and is dropped.
    fetchOptions(++m_ask);
}

QCoro::Task<> VideoDownloadController::fetchOptions(int ask)
{
    GuardedRun run(this);
    std::optional<VideoDownloadOptions> answer;
    const Attempted failure = co_await GuardedRun<>::attempt(
        [&]() -> QCoro::Task<> { answer = co_await m_deps.api()->videoDownloadOptions(m_materialId); });
    // Whether the object lives is tested first, since m_ask may be read only while it does.
    if (!run.alive() || ask != m_ask)
        co_return;
    // Without a failure the attempt ran to its end, so `answer` holds a value in the other branch.
    if (failure.failure) {
        m_optionsState = OptionsState::Failed;
        m_optionsError = ErrorInfo::from(failure);
    } else {
        QList<DownloadOptionRow> rows;
        for (const VideoDownloadOption &option : answer->options)
            rows.append({option.rendition, option.rendition + u" · "_s + downloadSizeText(option.bytes)});
        m_options->setRecords(rows);
        m_optionsState = OptionsState::Answered;
    }
    Q_EMIT optionsChanged();
}

void VideoDownloadController::start(const QString &rendition)
{
    if (m_deps.downloads)
        startIn(rendition);
}

QCoro::Task<> VideoDownloadController::startIn(QString rendition)
{
    GuardedRun run(this);
    DownloadsController *downloads = m_deps.downloads;
    // Copied before the wait, so a change of m_materialId meanwhile does not redirect this
    // download.
    const QString materialId = m_materialId;
    const Attempted failure
        = co_await GuardedRun<>::attempt([&] { return downloads->start(materialId, rendition); });
    if (!run.alive())
        co_return;
    if (failure.failure)
        Q_EMIT failed(ErrorInfo::from(failure));
    else
        Q_EMIT started();
}

void VideoDownloadController::watch()
{
    // The offline player opens only for a material that has a download record.
    if (m_deps.router && m_record)
        m_deps.router->push(offlinePlayerPath(m_materialId));
}

void VideoDownloadController::pause()
{
    if (m_deps.downloads)
        m_deps.downloads->pause(m_materialId);
}

void VideoDownloadController::resume()
{
    if (m_deps.downloads)
        m_deps.downloads->resume(m_materialId);
}

void VideoDownloadController::remove()
{
    if (m_deps.downloads)
        removeIt();
}

QCoro::Task<> VideoDownloadController::removeIt()
{
    GuardedRun run(this);
    DownloadsController *downloads = m_deps.downloads;
    // The id is fixed here for the same reason as in startIn.
    const QString materialId = m_materialId;
    const Attempted failure = co_await GuardedRun<>::attempt([&] { return downloads->remove(materialId); });
    // The download stays listed; the student may try again.
    if (run.alive() && failure.failure)
        Q_EMIT failed(ErrorInfo::from(failure));
}

} // namespace qv
