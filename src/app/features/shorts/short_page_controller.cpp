/*
 * Runs the page of one short: it opens the short at the backend, builds a video engine for its
 * address, and keeps playback, sound, the watch report, likes and sharing in step with the feed
 * and the page. Inputs may arrive before the dependencies; use then starts the opening. The
 * engine's changes arrive in tick, which measures the watching and has sync restart an ended
 * video, while sync chooses between play and pause from the active and covered flags. Coroutines
 * hold a guard on the page, since it can be destroyed during a wait.
 */
#include "features/shorts/short_page_controller.h"

#include "app.h"
#include "app_services.h"
#include "features/shorts/short_feed_link.h"
#include "features/shorts/short_page_rules.h"
#include "features/shorts/short_playlist.h"
#include "live_test/live_test_clock.h"
#include "media/video/gst_video_engine.h"
#include "player/screen_awake.h"
#include "providers.h"
#include "ui/error_text.h"
#include "ui/kit_helpers.h"
#include "ui/kit_language.h"

#include <QLoggingCategory>
#include <QTimer>
#include <QVideoSink>

#include <cmath>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcShortPage, "qv.shorts.page")

bool shortPageWebAddress(const QUrl &address)
{
    const QString scheme = address.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

ShortPageController::ShortPageController(QObject *parent) : QObject(parent) { }

ShortPageController::~ShortPageController()
{
    // The report goes first, while the members it reads are intact; its request does not depend on
    // this object once started.
    report();
    if (m_deps.awake)
        m_deps.awake->hold(this, false);
    releasePlayer();
}

ShortPageController::Dependencies ShortPageController::dependenciesFrom(StudentApp &app)
{
    // The functions below keep this bare pointer, so the scope has to outlive each page that uses
    // them.
    AppScope *scope = &app.scope();
    return {.api = [scope] { return scope->studyApi(); },
        .resolve = [scope](const QString &address) { return scope->config().resolve(address); },
        .http = &scope->httpClient(),
        .makeEngine = [](const QUrl &address) { return std::make_unique<GstVideoEngine>(address); },
        .awake = &app.services().screenAwake(),
        .clock = &scope->liveTestClock(),
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); }};
}

void ShortPageController::componentComplete()
{
    try {
        UsesApp::componentComplete();
    } catch (const std::logic_error &error) {
        qCWarning(lcShortPage) << "A short's page has no app:" << error.what();
    }
}

void ShortPageController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    m_started = true;
    // A page made active before its dependencies came is activated here; otherwise report would
    // refuse its view.
    m_activated = m_active;
    startMarks();
    readShort();
    open();
}

void ShortPageController::setFeed(ShortFeedLink *feed)
{
    if (m_feed == feed)
        return;
    if (m_feed)
        disconnect(m_feed, nullptr, this, nullptr);
    m_feed = feed;
    if (m_feed) {
        connect(m_feed, &ShortFeedLink::mutedChanged, this, &ShortPageController::followVolume);
        connect(m_feed, &ShortFeedLink::shortsChanged, this, &ShortPageController::readShort);
    }
    Q_EMIT inputsChanged();
    readShort();
    followVolume();
}

void ShortPageController::setShortId(const QString &shortId)
{
    if (m_shortId == shortId)
        return;
    m_shortId = shortId;
    Q_EMIT inputsChanged();
    readShort();
}

void ShortPageController::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT inputsChanged();
    if (!m_started)
        return;
    if (active) {
        // A new activation; the last position stays, so that a loop is still
        // told from a jump.
        m_activated = true;
        // Opens the way for one more report, with the watching counted from zero again.
        m_reported = false;
        m_completed = false;
        m_seconds = 0;
    } else {
        // A view that already reached the end was reported then, and this call does nothing.
        report();
    }
    sync();
}

void ShortPageController::setCovered(bool covered)
{
    if (m_covered == covered)
        return;
    // Being covered only pauses the video: the activation, its watch time and the coming report go
    // on.
    m_covered = covered;
    Q_EMIT inputsChanged();
    sync();
}

void ShortPageController::readShort()
{
    if (!m_feed || m_shortId.isEmpty())
        return;
    // When the feed no longer holds the short, the last copy stays, so the page keeps its caption
    // and counts.
    if (std::optional<MyShort> held = m_feed->shortById(m_shortId)) {
        m_short = std::move(held);
        Q_EMIT changed();
    }
}

QString ShortPageController::author() const
{
    return m_feed && m_short ? m_feed->authorOf(*m_short) : QString();
}

QString ShortPageController::caption() const
{
    return m_short ? m_short->caption.value_or(QString()) : QString();
}

bool ShortPageController::captionHasMore() const
{
    return m_short && shortCaptionHasMore(m_short->caption);
}

QDateTime ShortPageController::publishedAt() const
{
    return m_short ? m_short->publishedAt : QDateTime();
}

bool ShortPageController::muted() const
{
    return !m_feed || m_feed->muted();
}

QUrl ShortPageController::poster() const
{
    // The opened short's poster wins over the feed's, but an empty one does not fall back: it
    // gives no poster.
    std::optional<QString> address = m_opened ? m_opened->posterUrl : std::nullopt;
    if (!address && m_short)
        address = m_short->posterUrl;
    if (!address || address->isEmpty())
        return {};
    const QUrl resolved = m_deps.resolve ? m_deps.resolve(*address) : QUrl(*address);
    return shortPageWebAddress(resolved) ? resolved : QUrl();
}

double ShortPageController::aspectRatio() const
{
    const double ratio = m_engine ? m_engine->value().aspectRatio : 0;
    return ratio > 0 ? ratio : 9.0 / 16.0;
}

double ShortPageController::played() const
{
    if (!m_engine || m_engine->value().duration <= MediaTime{0})
        return 0;
    const VideoValue &value = m_engine->value();
    return std::clamp(double(value.position.count()) / double(value.duration.count()), 0.0, 1.0);
}

double ShortPageController::buffered() const
{
    if (!m_engine || m_engine->value().duration <= MediaTime{0})
        return 0;
    const VideoValue &value = m_engine->value();
    // Takes the farthest end and ignores gaps: ranges 0 to 10 s and 30 to 40 s of a 60 s video
    // give about 0.67.
    MediaTime end{0};
    for (const MediaRange &range : value.buffered)
        end = std::max(end, range.end);
    return std::clamp(double(end.count()) / double(value.duration.count()), 0.0, 1.0);
}

bool ShortPageController::prepared() const
{
    return m_prepared && m_engine && !m_engine->value().error;
}

bool ShortPageController::playing() const
{
    return m_engine && m_engine->value().playing;
}

void ShortPageController::startMarks()
{
    if (!m_deps.clock || m_markTimer)
        return;
    m_markTimer = m_deps.clock->makeTimer([this] {
        m_markIndex = shortNextMark(m_markIndex);
        m_markTimer->start(markStep);
        Q_EMIT changed();
    });
    m_markTimer->start(markStep);
}

QCoro::Task<> ShortPageController::open()
{
    if (!m_deps.api || m_shortId.isEmpty())
        co_return;
    const QPointer<ShortPageController> self(this);
    // A later opening raises m_opening and so makes this one stale. The lambda holds this number,
    // not the task that reuses its name below.
    const quint64 opening = ++m_opening;
    const auto current = [&] { return self && m_opening == opening; };
    QPointer<VideoEngine> engine;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        QCoro::Task<OpenedMaterial> opening = api->openShort(m_shortId);
        OpenedMaterial opened = co_await std::move(opening);
        if (!current())
            co_return;
        const QString given = opened.videoUrl.value_or(QString());
        m_opened = std::move(opened);
        m_demo = given.startsWith(QLatin1String("demo:"));
        const QUrl resolved = given.isEmpty() || !m_deps.resolve ? QUrl(given) : m_deps.resolve(given);
        // The player takes web addresses only.
        m_failed = !m_demo && !shortPageWebAddress(resolved);
        Q_EMIT changed();
        if (m_demo || m_failed)
            co_return;

        const QString address = resolved.toString(QUrl::FullyEncoded);
        QString playable = address;
        if (m_deps.http) {
            QCoro::Task<QString> probing = shortPlayable(*m_deps.http, address, m_deps.probeLimit);
            playable = co_await std::move(probing);
        }
        if (!current())
            co_return;
        // Ownership moves from the unique_ptr to the Qt parent; the QPointer turns null if the
        // engine goes first.
        engine = m_deps.makeEngine(QUrl(playable)).release();
        engine->setParent(this);
        m_engine = engine;
        connect(engine, &VideoEngine::changed, this, &ShortPageController::tick);
        m_sinks.handTo(*engine);
        co_await engine->initialise(m_deps.prepareLimit);
        if (!current() || m_engine != engine)
            co_return;
        m_prepared = true;
        // followVolume skips an engine that is not prepared, so a mute changed during preparation
        // takes effect here.
        engine->setVolume(muted() ? 0.0 : 1.0);
        Q_EMIT changed();
        sync();
    } catch (const std::exception &failure) {
        qCDebug(lcShortPage) << "The short did not open:" << failure.what();
        // With no engine yet, the failure belongs to this opening; with one, it counts only while
        // that engine is still the page's, so a released engine marks nothing.
        if (current() && (!engine || m_engine == engine)) {
            m_failed = true;
            Q_EMIT changed();
        }
    }
}

void ShortPageController::tick()
{
    if (!m_engine)
        return;
    const VideoValue &value = m_engine->value();
    if (m_deps.awake)
        m_deps.awake->hold(this, value.playing && !value.error);
    if (value.error) {
        // An error while preparing ends in the opening's own failure.
        if (m_prepared)
            renew();
        return;
    }
    if (m_prepared && value.duration > MediaTime{0}) {
        const MediaTime position = value.position;
        const double positionMs
            = double(std::chrono::duration_cast<std::chrono::milliseconds>(position).count());
        // The farthest position, not the time spent: reaching 12.34 s and jumping back to 5 s
        // leaves 12.34.
        m_seconds = std::max(m_seconds, positionMs / 1000);
        // For a 10 s video, a step from 8.5 s to 0.3 s is a loop, while one from 5 s to 0.3 s is a
        // jump back.
        const bool looped = double(m_lastPosition.count()) > 0.8 * double(value.duration.count())
            && position < std::chrono::seconds(1);
        m_lastPosition = position;
        // The video ended: it starts over while the page wants it playing.
        if (value.completed)
            sync();
        // For 10 s the end counts from 9.6 s on; the loop test catches an end that passed between
        // two changes of the engine.
        if (m_active && (position >= value.duration - std::chrono::milliseconds(400) || looped)
            && !m_completed) {
            m_completed = true;
            m_seconds = double(std::chrono::duration_cast<std::chrono::milliseconds>(value.duration).count())
                / 1000;
            report();
        }
    }
    Q_EMIT changed();
}

void ShortPageController::report()
{
    // A page that was never active has no view to tell, and one activation tells at most one.
    if (!m_activated || m_reported || !m_deps.api || m_shortId.isEmpty())
        return;
    m_reported = true;
    // One decimal is kept: 12.34 becomes 123.4, rounds to 123 and is sent as 12.3.
    const double seconds = std::round(m_seconds * 10) / 10;
    // Captures nothing: what it needs is passed by value into the coroutine's frame, so the
    // request can finish after the page is destroyed.
    [](std::shared_ptr<StudyApi> api, QString id, bool completed, double seconds) -> QCoro::Task<> {
        try {
            co_await api->watchShort(id, completed, seconds);
        } catch (const std::exception &failure) {
            // A lost report is not tried again.
            qCDebug(lcShortPage) << "The view was not reported:" << failure.what();
        }
    }(m_deps.api(), m_shortId, m_completed, seconds);
    // The timer below is bound to this object and checks again when it runs, as the page may be
    // gone or the short marked meanwhile.
    if (!m_short || m_short->watched)
        return;
    // Not while the feed may be rebuilding this page.
    QTimer::singleShot(0, this, [this] {
        if (m_feed && m_short && !m_short->watched)
            m_feed->changed(m_short->copyWith({.watched = true}));
    });
}

void ShortPageController::renew()
{
    const qint64 now = m_deps.clock ? m_deps.clock->nowMs() : 0;
    // A second error within renewGap of the last renewal fails the page, which stops an endless
    // cycle of reopening. Without a clock now stays 0, so a second error falls within any positive
    // gap.
    if (m_lastRenewMs && now - *m_lastRenewMs < renewGap.count()) {
        if (!m_failed) {
            m_failed = true;
            Q_EMIT changed();
        }
        return;
    }
    m_lastRenewMs = now;
    releasePlayer();
    Q_EMIT changed();
    open();
}

void ShortPageController::tryAgain()
{
    // Forgets the last renewal, so an error soon after this retry can again be renewed once.
    m_lastRenewMs.reset();
    m_failed = false;
    releasePlayer();
    Q_EMIT changed();
    open();
}

void ShortPageController::sync()
{
    if (!m_engine || !m_prepared)
        return;
    const bool wanted = m_active && !m_covered;
    const VideoValue &value = m_engine->value();
    if (value.error)
        return;
    // Completed counts as stopped, so the video starts over. m_starting keeps changes that arrive
    // during a pending play from asking for it twice.
    if (wanted && (!value.playing || value.completed) && !m_starting)
        playNow(m_engine);
    else if (!wanted && value.playing)
        m_engine->pause();
}

QCoro::Task<> ShortPageController::playNow(QPointer<VideoEngine> engine)
{
    const QPointer<ShortPageController> self(this);
    m_starting = true;
    try {
        co_await engine->play();
    } catch (const std::exception &failure) {
        qCDebug(lcShortPage) << "The short did not play:" << failure.what();
    }
    if (!self)
        co_return;
    m_starting = false;
    // The page may have stopped wanting it meanwhile.
    if (engine == m_engine && !(m_active && !m_covered) && engine->value().playing)
        engine->pause();
}

void ShortPageController::followVolume()
{
    if (m_engine && m_prepared)
        m_engine->setVolume(muted() ? 0.0 : 1.0);
    Q_EMIT changed();
}

void ShortPageController::releasePlayer()
{
    m_prepared = false;
    m_starting = false;
    if (!m_engine)
        return;
    VideoEngine *engine = m_engine;
    // Cut before abandon, so nothing the engine signals from now on reaches tick.
    disconnect(engine, nullptr, this, nullptr);
    // Cleared before abandon: an opening waiting on this engine then sees that it is no longer the
    // page's and ends without marking a failure.
    m_engine = nullptr;
    if (m_deps.awake)
        m_deps.awake->hold(this, false);
    // Steps still waiting on it end quietly.
    engine->abandon();
    // Deletion waits for the event loop because renew can run inside this engine's own changed
    // signal, through tick.
    engine->deleteLater();
}

void ShortPageController::tap()
{
    if (m_feed)
        m_feed->toggleSound();
    Q_EMIT soundHintShown();
}

void ShortPageController::like()
{
    likeAs(false);
}

void ShortPageController::doubleTap()
{
    // The heart shows for each double tap, but a short already liked stays liked and no request
    // goes out.
    Q_EMIT heartShown();
    likeAs(true);
}

QCoro::Task<> ShortPageController::likeAs(bool onlyLike)
{
    if (m_liking || !m_short || !m_feed || !m_deps.api || (onlyLike && m_short->liked))
        co_return;
    const QPointer<ShortPageController> self(this);
    m_liking = true;
    const MyShort before = *m_short;
    const bool liked = !before.liked;
    // Shown at once, before the backend answers; the feed takes the change and readShort fetches
    // the short back from there.
    m_feed->changed(before.copyWith({.liked = liked, .likes = shortLikesAfter(before.likes, liked)}));
    readShort();
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        QCoro::Task<LikeAnswer> asking = api->likeShort(before.id, liked);
        const LikeAnswer answer = co_await std::move(asking);
        // Built on the short as it is now, not on before, so that a watched mark set during the
        // wait survives.
        if (self && m_feed && m_short) {
            m_feed->changed(m_short->copyWith({.liked = answer.liked, .likes = answer.likes}));
            readShort();
        }
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (self && m_feed) {
            m_feed->changed(before);
            readShort();
            if (m_deps.showMessage)
                m_deps.showMessage(errorText(failure, currentLanguage()));
        }
    }
    if (self)
        m_liking = false;
}

void ShortPageController::share()
{
    runShare();
}

QCoro::Task<> ShortPageController::runShare()
{
    if (m_sharing || !m_deps.api || m_shortId.isEmpty())
        co_return;
    const QPointer<ShortPageController> self(this);
    m_sharing = true;
    Q_EMIT changed();
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        QCoro::Task<ShareAnswer> asking = api->shareShort(m_shortId);
        const ShareAnswer answer = co_await std::move(asking);
        if (!self)
            co_return;
        const Language language = currentLanguage();
        Q_EMIT shareReady(
            shortShareMessage(answer.text, answer.link, author(), language), shortShareSubject(language));
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (self && m_deps.showMessage)
            m_deps.showMessage(errorText(failure, currentLanguage()));
    }
    if (!self)
        co_return;
    m_sharing = false;
    Q_EMIT changed();
}

void ShortPageController::addVideoSink(QObject *sink)
{
    // m_engine may be null here; open hands the sinks to an engine it makes later.
    m_sinks.add(sink, m_engine);
}

void ShortPageController::removeVideoSink(QObject *sink)
{
    m_sinks.remove(sink, m_engine);
}

} // namespace qv
