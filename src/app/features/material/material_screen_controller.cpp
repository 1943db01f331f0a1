/*
 * Drives one material from its inputs to the study log. Once both the services and a material id
 * are there, start runs once and calls open, which fetches the record, applies it, starts the
 * study clock and arms the renewal timer; the timer and retry call open again. The getters read
 * the record now held, so changed is emitted after it is replaced. Study time is kept as a
 * finished sum plus a running stretch, and m_studyLogged marks how much was handed over, so that
 * hiding and closing never log the same time twice.
 */
#include "features/material/material_screen_controller.h"

#include "api/graphql_client.h"
#include "api/news_models.h"
#include "api/study_api.h"
#include "app.h"
#include "app_services.h"
#include "config.h"
#include "data/data_providers.h"
#include "links/desktop_link_opener.h"
#include "providers.h"
#include "session/app_lifecycle.h"
#include "usage/screen_areas.h"
#include "usage/study_log_controller.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcMaterialScreen, "qv.material.screen")

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// Milliseconds since the first call. The zero point is arbitrary, so use differences between two
// readings; unlike the wall clock, it does not jump when the system time is changed.
qint64 monotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

} // namespace

MaterialScreenController::~MaterialScreenController()
{
    m_renewTimer.stop();
    if (!m_started)
        return;
    // Pairs with the enter call in open, which uses this object as its key.
    if (m_deps.areas)
        m_deps.areas->leave(this);
    if (!m_opener.isEmpty() || !m_deps.studyLog)
        return;
    // What logStudy has not handed over yet, part seconds included: 12,400 ms studied with 9,000
    // ms logged leaves 3,400 ms. Both values are worked out here because the queued call runs when
    // this object no longer exists.
    const auto studied = std::chrono::milliseconds(studiedMs() - m_studyLogged);
    const std::optional<RecentItem> recent = recentItem();
    // Written once the screen has gone, as its own tear-down comes first.
    QPointer<StudyLogController> log(m_deps.studyLog);
    QMetaObject::invokeMethod(
        log,
        [log, studied, recent] {
            if (!log)
                return;
            log->addStudy(studied);
            if (recent)
                log->opened(*recent);
        },
        Qt::QueuedConnection);
}

// The lambdas hold references into the app and ask it at each call, so the app must outlive the
// controller. localNow is not named here and keeps its default from the struct, the local clock.
MaterialScreenController::Dependencies MaterialScreenController::dependenciesFrom(StudentApp &app)
{
    AppScope &scope = app.scope();
    AppServices &services = app.services();
    DataProviders *data = &services.data();
    return {
        .api = [&scope] { return scope.studyApi(); },
        .studyLog = &services.studyLog(),
        .areas = &services.screenAreas(),
        .lifecycle = &scope.lifecycle(),
        .courses = [data] { return data->myCourses().value(); },
        .serverNow = &GraphqlClient::serverNow,
        .elapsedMs = &monotonicMs,
        .resolve = [&scope](const QString &address) { return scope.config().resolve(address); },
        .openLink = scope.linkOpener(),
        .openNoteLink = [&scope](QUrl address) -> QCoro::Task<bool> {
            const std::optional<QUrl> openable = openableNoteLink(address);
            if (!openable)
                co_return false;
            // The app's opener takes no plain http; note links may be.
            if (openable->scheme() == "http"_L1)
                co_return co_await openNoteLinkOnDesktop(*openable);
            co_return co_await scope.linkOpener()(*openable);
        },
    };
}

void MaterialScreenController::componentComplete()
{
    try {
        UsesApp::componentComplete();
    } catch (const std::logic_error &error) {
        // If use was never reached, m_deps.api stays empty and start returns before it fetches
        // anything.
        qCWarning(lcMaterialScreen) << "The material screen has no app:" << error.what();
    }
}

void MaterialScreenController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (!m_deps.serverNow)
        m_deps.serverNow = &GraphqlClient::serverNow;
    if (!m_deps.elapsedMs)
        m_deps.elapsedMs = &monotonicMs;
    // Takes a copy of the resolver, as resolved still needs the one in m_deps.
    m_pages = PageAddresses(m_deps.resolve);
    m_renewTimer.setSingleShot(true);
    // The task that open returns is dropped here; the coroutine runs on without it and handles its
    // own failures.
    connect(&m_renewTimer, &QTimer::timeout, this, [this] { open(); });
    if (m_deps.lifecycle) {
        connect(
            m_deps.lifecycle, &AppLifecycle::stateChanged, this, &MaterialScreenController::updateCounting);
        connect(m_deps.lifecycle, &AppLifecycle::hidden, this, &MaterialScreenController::logStudy);
    }
    // An id set earlier could not start anything without services, so the start is made up for
    // here. An id that comes later starts from setMaterialId.
    if (!m_materialId.isEmpty())
        start();
}

void MaterialScreenController::start()
{
    if (m_started || !m_deps.api)
        return;
    // From here on the id, course and opener are fixed, so renewals ask for the same material and
    // the log entry matches it.
    m_started = true;
    if (!m_course.isEmpty() && m_deps.courses) {
        if (const std::optional<QList<MyCourse>> courses = m_deps.courses()) {
            for (const MyCourse &course : *courses) {
                if (course.id == m_course) {
                    // A copy, so that the recent item keeps its course title and subject whatever
                    // happens to the list later. If the list is not loaded or lacks the course,
                    // the item carries just the course id.
                    m_courseRecord = course;
                    break;
                }
            }
        }
    }
    open();
}

void MaterialScreenController::setMaterialId(const QString &materialId)
{
    if (materialId == m_materialId || m_started)
        return;
    m_materialId = materialId;
    Q_EMIT inputsChanged();
    // When the services are already there this fetches at once, so course and opener must be set
    // before the id; their setters do nothing after the start.
    start();
}

void MaterialScreenController::setCourse(const QString &course)
{
    if (course == m_course || m_started)
        return;
    m_course = course;
    Q_EMIT inputsChanged();
}

// Unlike the id, this may change after the start, as the fetch does not depend on it. The same
// holds for autoplay.
void MaterialScreenController::setAt(int at)
{
    if (at == m_at)
        return;
    m_at = at;
    Q_EMIT inputsChanged();
}

void MaterialScreenController::setAutoplay(bool autoplay)
{
    if (autoplay == m_autoplay)
        return;
    m_autoplay = autoplay;
    Q_EMIT inputsChanged();
}

void MaterialScreenController::setOpener(const QVariantMap &opener)
{
    if (opener == m_opener || m_started)
        return;
    m_opener = opener;
    Q_EMIT inputsChanged();
}

MaterialScreenController::Phase MaterialScreenController::phase() const
{
    // An error is stored just while no record is held, and a record is never dropped, so a shown
    // material does not fall back to Loading or Failed.
    if (m_error.failed())
        return Phase::Failed;
    return m_material ? Phase::Shown : Phase::Loading;
}

MaterialScreenController::View MaterialScreenController::view() const
{
    if (!m_material)
        return View::Empty;
    // The cast goes by position: View and MaterialView must list the same values in the same
    // order.
    return static_cast<View>(materialViewOf(*m_material, !m_opener.isEmpty()));
}

int MaterialScreenController::pageCount() const
{
    // Bounded before the cast, so that a negative or huge 64-bit count cannot wrap in the int.
    return m_material ? static_cast<int>(std::clamp<qint64>(m_material->pageCount, 0, 100000)) : 0;
}

bool MaterialScreenController::demoPages() const
{
    return m_material && m_material->pageUrl && isDemoPages(*m_material->pageUrl);
}

QString MaterialScreenController::resolved(const std::optional<QString> &address) const
{
    if (!address || address->isEmpty())
        return {};
    return m_deps.resolve ? m_deps.resolve(*address).toString() : *address;
}

QString MaterialScreenController::videoUrl() const
{
    return m_material ? resolved(m_material->videoUrl) : QString();
}

QString MaterialScreenController::posterUrl() const
{
    return m_material ? resolved(m_material->posterUrl) : QString();
}

QString MaterialScreenController::youtubeId() const
{
    return m_material ? m_material->youtubeVideoId.value_or(QString()) : QString();
}

QString MaterialScreenController::body() const
{
    return m_material ? m_material->body.value_or(QString()) : QString();
}

QString MaterialScreenController::url() const
{
    return m_material ? m_material->url.value_or(QString()) : QString();
}

QString MaterialScreenController::downloadUrl() const
{
    return m_material ? resolved(m_material->downloadUrl) : QString();
}

qint64 MaterialScreenController::studiedMs() const
{
    // With 5,000 ms finished and a stretch running from 20,000 to a present reading of 23,000, the
    // result is 8,000 ms.
    return m_studied + (m_countingSince ? m_deps.elapsedMs() - *m_countingSince : 0);
}

void MaterialScreenController::updateCounting()
{
    // Only a material on screen while the window is in use counts: not the
    // loading or error page, not a minimised window.
    const bool resumed = !m_deps.lifecycle || m_deps.lifecycle->shown();
    const bool counting = m_material.has_value() && resumed;
    // Acts on a change of state alone, so a renewal that lands while the clock runs neither
    // restarts the stretch nor loses its time.
    if (counting == m_countingSince.has_value())
        return;
    const qint64 now = m_deps.elapsedMs();
    if (counting) {
        m_countingSince = now;
    } else {
        m_studied += now - *m_countingSince;
        m_countingSince.reset();
    }
}

void MaterialScreenController::logStudy()
{
    // A hide may be the end of the program: the time counted so far goes into
    // the study log now (whole seconds; the rest stays for later), the recent
    // item on leaving.
    if (!m_started || !m_opener.isEmpty() || !m_deps.studyLog)
        return;
    // With 7,650 ms counted and 3,000 ms logged, 4,650 ms are open: 4,000 go into the log now and
    // 650 wait for the next hide or for the destructor.
    const qint64 whole = (studiedMs() - m_studyLogged) / 1000 * 1000;
    if (whole <= 0)
        return;
    m_studyLogged += whole;
    // The lifecycle needs no null check: this method is called just from its hidden signal,
    // connected when it is set.
    m_deps.lifecycle->saves().track(m_deps.studyLog->addStudy(std::chrono::milliseconds(whole)));
}

std::optional<RecentItem> MaterialScreenController::recentItem() const
{
    if (!m_material)
        return std::nullopt;
    RecentItem item;
    // Falls back to the id that was asked for when the record names none.
    item.id = m_material->materialId.isEmpty() ? m_materialId : m_material->materialId;
    item.title = m_material->title;
    item.kind = m_material->kind;
    if (!m_course.isEmpty())
        item.courseId = m_course;
    if (m_courseRecord) {
        item.courseTitle = m_courseRecord->title;
        item.subject = m_courseRecord->subject;
    }
    item.progress = m_progress;
    // Kept as an address that works as it stands, as the cards that show
    // the log read it.
    if (m_material->posterUrl && !m_material->posterUrl->isEmpty())
        item.poster = resolved(m_material->posterUrl);
    else if (m_material->youtubeVideoId && !m_material->youtubeVideoId->isEmpty())
        item.poster = youtubeThumbnail(*m_material->youtubeVideoId);
    item.at = m_deps.localNow ? m_deps.localNow() : QDateTime::currentDateTime();
    return item;
}

void MaterialScreenController::retry()
{
    // Clearing the error first brings the page back to Loading while the request runs. A record
    // already on screen stays there instead.
    if (m_error.failed()) {
        m_error = ErrorInfo();
        Q_EMIT changed();
    }
    open();
}

// Fetches the record through the operation the opener names, or as a course material when the kind
// is empty or unknown. The object may be destroyed or another opening may begin during the wait,
// so self and round are checked before any member is touched again, on success and on failure
// alike.
QCoro::Task<> MaterialScreenController::open()
{
    const QPointer<MaterialScreenController> self(this);
    const int round = ++m_openRound;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        const QString kind = m_opener.value(u"kind"_s).toString();
        const auto id = [this](const QString &name) { return m_opener.value(name).toString(); };
        OpenedMaterial answer;
        if (kind == "newsAttachment"_L1)
            answer = co_await api->openNewsAttachment(id(u"postId"_s), id(u"attachmentId"_s));
        else if (kind == "myVideo"_L1)
            answer = co_await api->watchMyVideo(id(u"videoId"_s));
        else if (kind == "galleryVideo"_L1)
            answer = co_await api->openGalleryVideo(id(u"itemId"_s));
        else
            answer = co_await api->openMaterial(m_materialId);
        // The later of two overlapping openings wins.
        if (!self || round != m_openRound)
            co_return;
        // The base, the area and the record's kind are read from the answer before it is moved
        // into m_material below.
        if (answer.pageUrl)
            m_pages.setBase(*answer.pageUrl);
        if (m_deps.areas)
            m_deps.areas->enter(this, screenAreaOf(answer.kind));
        m_material = std::move(answer);
        m_error = ErrorInfo();
        updateCounting();
        // An opening asked for by hand may arrive while a timer is pending. Its delay belongs to
        // the old expiry, and the new record may need no timer at all.
        m_renewTimer.stop();
        if (const auto delay = renewDelay(*m_material, m_deps.serverNow()))
            m_renewTimer.start(*delay);
        Q_EMIT changed();
        Q_EMIT opened();
    } catch (...) {
        if (!self || round != m_openRound)
            co_return;
        // A failed renewal keeps the record on screen; the reader and the
        // player ask again when their addresses fail.
        if (!m_material) {
            m_error = ErrorInfo::from(std::current_exception());
            Q_EMIT changed();
        }
        Q_EMIT opened();
    }
}

void MaterialScreenController::reportProgress(double fraction)
{
    // Follows the latest report, so it can go down as well as up; the recent item takes the value
    // held on leaving.
    const double value = std::clamp(fraction, 0.0, 1.0);
    if (value == m_progress)
        return;
    m_progress = value;
    Q_EMIT progressChanged();
}

void MaterialScreenController::reportPage(int page)
{
    // Page 3 of 12 reports 0.25. With no record the count is 0, which gives a progress of 0.
    reportProgress(pageProgress(page, m_material ? m_material->pageCount : 0));
}

void MaterialScreenController::openDownload()
{
    // The download address is resolved against the backend first, whereas openUrl passes the
    // record's link on as it stands.
    const QString address = downloadUrl();
    if (!address.isEmpty() && m_deps.openLink)
        m_deps.openLink(QUrl(address));
}

void MaterialScreenController::openUrl()
{
    const QString address = url();
    if (!address.isEmpty() && m_deps.openLink)
        m_deps.openLink(QUrl(address));
}

void MaterialScreenController::openNoteLink(const QString &href)
{
    if (m_deps.openNoteLink)
        m_deps.openNoteLink(QUrl(href));
}

} // namespace qv
