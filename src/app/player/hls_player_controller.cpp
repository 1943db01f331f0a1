/*
 * Opens a video address and keeps it playing. open reads the master playlist and gives attach an
 * address; attach makes the engine, waits for it to initialise, seeks and plays, and
 * onEngineChanged turns the engine's state into signals. Failures go to error, which asks the host
 * for a new address and otherwise falls back to another rendition or the failed phase. release
 * leaves position and play state in m_startAt and m_autoplay for the next attach. The controller,
 * engine or address may change while a coroutine waits, so these are compared again before it goes
 * on. use must come before start.
 */
#include "player/hls_player_controller.h"

#include "api/bounded_fetch.h"
#include "app.h"
#include "app_services.h"
#include "media/video/gst_video_engine.h"
#include "media/video/recovery_ladder.h"
#include "media/video/video_controls_rules.h"
#include "player/player_volume.h"
#include "player/screen_awake.h"
#include "providers.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVideoSink>

#include <QCoroNetworkReply>
#include <QCoroTimer>

#include <memory>

using namespace std::chrono_literals;

namespace qv {

Q_LOGGING_CATEGORY(lcPlayer, "qv.video.player")

namespace {

// Lets the host's rebuild (a new address) land before the ladder looks.
QCoro::Task<> endOfFrame()
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(0);
    co_await timer;
}

} // namespace

// The hold is keyed by this object and release does not drop it, so it is given back here; once
// the engine is disconnected no later change would do so.
HlsPlayerController::~HlsPlayerController()
{
    if (m_deps.awake)
        m_deps.awake->hold(this, false);
    release();
}

void HlsPlayerController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
}

// Borrows the app's shared objects by address; the clock, intervals and timeouts keep their
// defaults.
HlsPlayerController::Dependencies HlsPlayerController::dependenciesFrom(StudentApp &app)
{
    Dependencies dependencies;
    dependencies.volume = &app.services().playerVolume();
    dependencies.awake = &app.services().screenAwake();
    dependencies.fullscreenStep = &app.services().fullscreenStep();
    dependencies.http = &app.scope().httpClient();
    dependencies.makeEngine = [](const QUrl &address) { return std::make_unique<GstVideoEngine>(address); };
    return dependencies;
}

void HlsPlayerController::componentComplete()
{
    // QML has set the initial properties by now, so start sees the host's address, start position
    // and autoplay. The base call goes first because start already reads m_deps.
    UsesApp::componentComplete();
    start();
}

void HlsPlayerController::start()
{
    if (m_started)
        return;
    // From here on setUrl opens addresses by itself, while setStartAt and setAutoplay change only
    // what their properties report.
    m_started = true;
    m_markTimer.setInterval(m_deps.markStep);
    connect(&m_markTimer, &QTimer::timeout, this, [this] {
        m_markAt = (m_markAt + 1) % video::markPlaces;
        Q_EMIT markIndexChanged();
    });
    m_markTimer.start();
    m_liveTimer.setInterval(m_deps.liveTick);
    connect(&m_liveTimer, &QTimer::timeout, this, &HlsPlayerController::liveTick);
    if (m_deps.volume)
        connect(m_deps.volume, &PlayerVolume::changed, this, &HlsPlayerController::onVolumeChanged);
    if (!demo())
        open(m_url);
    Q_EMIT changed();
}

void HlsPlayerController::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    const QString before = m_url;
    m_url = url;
    Q_EMIT urlChanged();
    if (!m_started || url.startsWith(QLatin1String("demo:")))
        return;
    // Another stream may step down to the fallback rendition afresh. A merely renewed address
    // keeps m_downgraded, or a failing stream could go round the ladder again and again.
    if (recovery::anotherStream(before, url)) {
        m_downgraded = false;
        m_failure.reset();
    }
    // A renewed address continues where the old one was, as it was.
    release();
    open(url);
    Q_EMIT changed();
}

void HlsPlayerController::setLive(bool live)
{
    if (live == m_live)
        return;
    m_live = live;
    Q_EMIT inputsChanged();
}

void HlsPlayerController::setStartAt(int seconds)
{
    if (seconds == m_startAtInput)
        return;
    m_startAtInput = seconds;
    // A negative start counts as 0, so -5 begins at the beginning. After start, m_startAt follows
    // the playback and must not be overwritten by the host's input.
    if (!m_started)
        m_startAt = std::chrono::seconds(std::max(0, seconds));
    Q_EMIT inputsChanged();
}

void HlsPlayerController::setAutoplay(bool autoplay)
{
    if (autoplay == m_autoplayInput)
        return;
    m_autoplayInput = autoplay;
    if (!m_started)
        m_autoplay = autoplay;
    Q_EMIT inputsChanged();
}

void HlsPlayerController::setHasSteps(bool hasSteps)
{
    if (hasSteps == m_hasSteps)
        return;
    m_hasSteps = hasSteps;
    Q_EMIT inputsChanged();
}

// Reads the playlist only to learn the renditions. An oversized answer or a status from 400 to 499
// goes to error, while a network failure or another status still lets the engine try: 404 ends as
// "HTTP 404", 503 goes on to attach.
QCoro::Task<> HlsPlayerController::open(QString address)
{
    QPointer<HlsPlayerController> self(this);
    const QUrl parsed(address);
    bool refused = false;
    const QString scheme = parsed.scheme();
    if (m_deps.http && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        // A plain GET: the media host never sees the student's token.
        QNetworkRequest request(parsed);
        request.setAttribute(
            QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        // The reply is deleted through the event loop, because this coroutine may be resumed from
        // within one of the reply's own signals.
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
            m_deps.http->get(request), [](QNetworkReply *r) { r->deleteLater(); });
        QByteArray body;
        bool timedOut = false;
        try {
            body = co_await fetchBounded(*reply,
                {QLatin1StringView("Master playlist"), fetchSize::playlist, {m_deps.masterTimeout, {}, {}}});
        } catch (const AnswerTooLargeException &tooLarge) {
            // No playlist is that long: the address serves something else.
            if (!self)
                co_return;
            m_failure = tooLarge.cause();
            m_variants.clear();
            refused = true;
        } catch (const NetworkException &) {
            // A slow server: the engine tries the address itself.
            timedOut = true;
        }
        if (!self)
            co_return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!refused && !timedOut && status == 200) {
            m_variants = parseVariants(QString::fromUtf8(body), parsed);
        } else if (!refused && !timedOut && status >= 400 && status <= 499) {
            m_failure = QStringLiteral("HTTP %1").arg(status);
            m_variants.clear();
            refused = true;
        }
    }
    // If the address changed during the fetch, setUrl has already begun an open for the new one,
    // and this older run must not attach a second engine. The parameter is a copy, so it still
    // holds the address this run began with.
    if (m_url != address)
        co_return;
    if (refused) {
        error();
        co_return;
    }
    // With no variants a live stream offers no heights and plays the address itself.
    if (m_live)
        m_variants.clear();
    // A chosen height survives a renewed address as long as the new playlist still has it;
    // otherwise the choice returns to Auto.
    const std::optional<Variant> chosen = variantOf(m_variants, m_height);
    if (!chosen)
        m_height.reset();
    Q_EMIT changed();
    attach(chosen ? chosen->address : parsed);
}

QCoro::Task<> HlsPlayerController::attach(QUrl address)
{
    QPointer<HlsPlayerController> self(this);
    // The factory's ownership ends here: release later disposes of the engine with deleteLater,
    // and the QPointer shows the steps below when it is gone.
    QPointer<VideoEngine> engine = m_deps.makeEngine(address).release();
    m_engine = engine;
    m_errorSeen = false;
    m_failed = false;
    m_wasPlaying = false;
    m_wasBuffering = false;
    m_durationFloor = 0us;
    // Connected before initialising, so that changes and errors during the start are seen too.
    connect(engine, &VideoEngine::changed, this, &HlsPlayerController::onEngineChanged);
    m_sinks.handTo(*engine);
    Q_EMIT changed();
    // Asked after each wait, since release or a newer attach may have replaced the engine
    // meanwhile. self is tested first because m_engine may be read only while the controller
    // lives.
    const auto current = [&] { return self && engine && m_engine == engine; };
    try {
        co_await engine->initialise(m_deps.initialiseTimeout);
        if (!current())
            co_return;
        engine->setVolume(volume());
        // A live stream finds its own start. Otherwise a start of 90 s is sought in a video of 120
        // s or of unknown length, but not in one of 60 s.
        if (m_live) {
            co_await liveStart(engine);
        } else if (m_startAt > 0us
            && (engine->value().duration <= 0us || m_startAt < engine->value().duration)) {
            // A stored position past the end (a video cut shorter since)
            // plays from the start rather than failing the seek.
            co_await engine->seek(m_startAt);
        }
        if (!current())
            co_return;
        if (m_autoplay)
            co_await engine->play();
        if (!current())
            co_return;
        // Ready is reported only after the first seek and play, so later than initialised() turns
        // true.
        m_attached = true;
        Q_EMIT changed();
        // Full screen carries over a change of lesson made inside it.
        if (m_hasSteps && m_deps.fullscreenStep) {
            // take empties the shared record, so only one player can use a step. A step 29 s old
            // opens full screen; one 30 s old does not, and is used up all the same.
            const std::optional<Clock::time_point> stepped = m_deps.fullscreenStep->take();
            if (stepped && m_deps.now() - *stepped < 30s)
                Q_EMIT fullscreenRequested();
        }
    } catch (const VideoFailure &failure) {
        if (!self)
            co_return;
        m_failure = videoErrorCode(failure.error());
        error();
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        m_failure = videoErrorCode(QString::fromUtf8(failure.what()));
        error();
    }
}

void HlsPlayerController::release()
{
    if (!m_engine)
        return;
    VideoEngine *engine = m_engine;
    // An engine that never initialised leaves the start position and autoplay as they were, so a
    // start not yet reached is not lost. Buffering counts as playing, so a video that stalled goes
    // on by itself in the next engine.
    if (engine->value().initialised) {
        m_startAt = engine->value().position;
        m_autoplay = engine->value().playing || engine->value().buffering;
    }
    m_liveTimer.stop();
    m_attached = false;
    // Cut off and cleared before abandon, so that nothing the engine still emits comes back here
    // and the steps it wakes find that it is no longer current.
    disconnect(engine, nullptr, this, nullptr);
    m_engine = nullptr;
    // Steps still waiting on it end quietly.
    engine->abandon();
    engine->deleteLater();
}

void HlsPlayerController::onEngineChanged()
{
    if (!m_engine)
        return;
    const VideoValue &value = m_engine->value();
    if (!value.error)
        m_errorSeen = false;
    if (value.error) {
        // The engine may report further changes while the same error stands. The flag lets one
        // error climb one step of the ladder, and is lowered once the error clears.
        if (m_errorSeen)
            return;
        m_errorSeen = true;
        if (m_deps.awake)
            m_deps.awake->hold(this, false);
        m_failure = videoErrorCode(value.error);
        error();
        Q_EMIT changed();
        return;
    }
    if (value.initialised) {
        if (m_deps.awake)
            m_deps.awake->hold(this, value.playing || value.buffering);
        // The m_was fields hold the state of the previous change, so each move acts on a
        // transition, not on every report while playing. They are updated only after these
        // comparisons.
        if (m_live) {
            if (value.playing && !m_wasPlaying)
                toLive(m_engine, LiveMoment::resumed);
            if (m_wasBuffering && !value.buffering)
                toLive(m_engine, LiveMoment::rebuffered);
        }
        m_wasPlaying = value.playing;
        m_wasBuffering = value.buffering;
        Q_EMIT progress(toMs(value.position), toMs(reportedDuration()));
        // Guards against sending the end twice for one completion. In a 60 s video the signal is
        // armed again only once the position is below 58 s, so jitter near the end does not repeat
        // it.
        if (value.completed && !m_endedSent) {
            m_endedSent = true;
            Q_EMIT ended();
        } else if (!value.completed && value.position < value.duration - 2s) {
            m_endedSent = false;
        }
    }
    Q_EMIT changed();
}

void HlsPlayerController::onVolumeChanged()
{
    // Before the engine is initialised nothing is passed on; attach applies the volume then in
    // force.
    if (initialised())
        m_engine->setVolume(volume());
    Q_EMIT changed();
}

// The recovery ladder.

void HlsPlayerController::error()
{
    const Clock::time_point now = m_deps.now();
    // The time of the previous error decides the step: either the host is asked for a new address,
    // or that is skipped and giveUp runs at once.
    if (recovery::afterError(m_lastError, now) == recovery::AfterError::giveUp) {
        giveUp();
        return;
    }
    m_lastError = now;
    // An engine that failed keeps the position it had reached.
    if (m_engine && m_engine->value().position > 0us) {
        m_startAt = m_engine->value().position;
        m_autoplay = true;
    }
    renew();
}

QCoro::Task<> HlsPlayerController::askForRenewal()
{
    QPointer<HlsPlayerController> self(this);
    Q_EMIT renewRequested();
    // A slot of the signal may have destroyed the controller, so self is tested before the renewer
    // is read.
    if (!self || !m_renewer)
        co_return;
    try {
        co_await m_renewer();
    } catch (...) {
        qCDebug(lcPlayer) << "The host could not renew the address";
    }
}

QCoro::Task<> HlsPlayerController::renew()
{
    QPointer<HlsPlayerController> self(this);
    const QString before = m_url;
    co_await askForRenewal();
    co_await endOfFrame();
    // A changed address means that setUrl has already released the old engine and opened the new
    // address, so nothing is left to do.
    if (!self || m_url != before)
        co_return;
    if (!initialised())
        giveUp();
}

void HlsPlayerController::giveUp()
{
    const std::optional<int> lowest = recovery::fallBackHeight(m_downgraded, m_live, m_variants, m_height);
    if (!lowest) {
        fail();
        return;
    }
    // Allows one step down until retry or another stream clears it; without it a failing fallback
    // would be attached over and over.
    m_downgraded = true;
    if (m_engine && m_engine->value().position > 0us)
        m_startAt = m_engine->value().position;
    release();
    // Set after release and before attach, so that the controls show the fallback as the chosen
    // height.
    m_height = lowest;
    // The dereference relies on fallBackHeight naming a height that is present in m_variants.
    attach(variantOf(m_variants, lowest)->address);
}

void HlsPlayerController::fail()
{
    if (m_deps.awake)
        m_deps.awake->hold(this, false);
    m_failed = true;
    Q_EMIT changed();
}

void HlsPlayerController::retry()
{
    retryNow();
}

QCoro::Task<> HlsPlayerController::retryNow()
{
    QPointer<HlsPlayerController> self(this);
    m_failed = false;
    // The retry counts as the latest error, so the next failure is judged from this moment;
    // clearing m_downgraded makes the fallback rendition available again.
    m_lastError = m_deps.now();
    m_downgraded = false;
    Q_EMIT changed();
    const QString before = m_url;
    co_await askForRenewal();
    co_await endOfFrame();
    if (!self || m_url != before)
        co_return;
    // Unlike renew, an unchanged address is opened again from the playlist on, since the viewer
    // asked for another attempt.
    release();
    open(m_url);
}

// The controls.

void HlsPlayerController::playPause()
{
    playPauseNow();
}

QCoro::Task<> HlsPlayerController::playPauseNow()
{
    QPointer<VideoEngine> engine = m_engine;
    if (!engine || !engine->value().initialised)
        co_return;
    if (engine->value().playing) {
        engine->pause();
        co_return;
    }
    QPointer<HlsPlayerController> self(this);
    // After a pause a live stream is first handled as resumed. That wait may outlast the engine,
    // hence the check before playing.
    if (m_live)
        co_await toLive(engine, LiveMoment::resumed);
    if (self && engine && engine == m_engine)
        co_await engine->play();
}

void HlsPlayerController::pause()
{
    if (m_engine)
        m_engine->pause();
}

MediaTime HlsPlayerController::position() const
{
    return initialised() ? m_engine->value().position : m_startAt;
}

QCoro::Task<> HlsPlayerController::seekTo(MediaTime position)
{
    if (!initialised()) {
        m_startAt = position;
        co_return;
    }
    QPointer<VideoEngine> engine = m_engine;
    co_await engine->seek(position);
}

void HlsPlayerController::seek(double positionMs)
{
    // The controls' seek is dropped until the engine is initialised, whereas the host's seekTo
    // then moves the start position.
    if (!initialised())
        return;
    if (m_live) {
        seekLive(m_engine, fromMs(positionMs));
        return;
    }
    seekTo(fromMs(positionMs));
}

void HlsPlayerController::skip(int seconds)
{
    if (!initialised() || m_live)
        return;
    // The rule works in whole milliseconds, so position and duration are cut down to them; the
    // target converts back without loss.
    const auto target = video::skipTarget(
        std::chrono::duration_cast<video::Millis>(m_engine->value().position), std::chrono::seconds(seconds),
        std::chrono::duration_cast<video::Millis>(m_engine->value().duration));
    seekTo(target);
}

void HlsPlayerController::setSpeed(double speed)
{
    if (initialised())
        m_engine->setSpeed(speed);
}

void HlsPlayerController::choose(int height)
{
    // Any negative height means Auto: -1 becomes no choice, 720 stays 720.
    const std::optional<int> choice = height < 0 ? std::nullopt : std::optional(height);
    if (choice == m_height)
        return;
    // Releasing first saves the position and play state that attach uses, so the new rendition
    // goes on from the same place.
    release();
    m_height = choice;
    const std::optional<Variant> variant = variantOf(m_variants, choice);
    // Auto has no variant, so the engine is given the playlist address itself.
    attach(variant ? variant->address : QUrl(m_url));
    Q_EMIT changed();
}

void HlsPlayerController::goLive()
{
    goLiveNow(m_engine);
}

void HlsPlayerController::setVolume(double volume)
{
    // The engine is not touched here: the shared volume announces the change and onVolumeChanged
    // passes it on, so other players that follow it hear of it too.
    if (m_deps.volume)
        m_deps.volume->set(volume);
}

void HlsPlayerController::toggleMute()
{
    if (m_deps.volume)
        m_deps.volume->toggleMute();
}

void HlsPlayerController::addVideoSink(QObject *sink)
{
    // The sinks are kept apart from the engine, so that attach can hand them to each new one.
    m_sinks.add(sink, m_engine);
}

void HlsPlayerController::removeVideoSink(QObject *sink)
{
    m_sinks.remove(sink, m_engine);
}

void HlsPlayerController::stepTakenInFullscreen()
{
    if (m_deps.fullscreenStep)
        m_deps.fullscreenStep->record(m_deps.now());
}

// What QML reads.

bool HlsPlayerController::initialised() const
{
    return m_engine && m_engine->value().initialised;
}

HlsPlayerController::Phase HlsPlayerController::phase() const
{
    // Tested before m_failed, so an engine that is still initialised shows as Ready.
    if (initialised())
        return Phase::Ready;
    if (demo())
        return Phase::Demo;
    return m_failed ? Phase::Failed : Phase::Loading;
}

bool HlsPlayerController::demo() const
{
    return m_url.startsWith(QLatin1String("demo:"));
}
bool HlsPlayerController::playing() const
{
    return initialised() && m_engine->value().playing;
}
bool HlsPlayerController::buffering() const
{
    return initialised() && m_engine->value().buffering;
}
double HlsPlayerController::positionMs() const
{
    return toMs(position());
}
double HlsPlayerController::durationMs() const
{
    return initialised() ? toMs(reportedDuration()) : 0;
}

double HlsPlayerController::bufferedEndMs() const
{
    if (!initialised())
        return 0;
    QList<QPair<video::Millis, video::Millis>> ranges;
    for (const MediaRange &range : m_engine->value().buffered) {
        ranges.append({std::chrono::duration_cast<video::Millis>(range.start),
            std::chrono::duration_cast<video::Millis>(range.end)});
    }
    return double(
        video::bufferedEnd(ranges, std::chrono::duration_cast<video::Millis>(m_engine->value().position))
            .count());
}

double HlsPlayerController::speed() const
{
    return m_engine ? m_engine->value().speed : 1.0;
}
double HlsPlayerController::aspectRatio() const
{
    // Until an engine exists a 16:9 shape is reported, so the view has a usable ratio.
    return m_engine ? m_engine->value().aspectRatio : 16.0 / 9.0;
}

QList<int> HlsPlayerController::heights() const
{
    QList<int> list;
    for (const Variant &variant : m_variants)
        list.append(variant.height);
    return list;
}

double HlsPlayerController::volume() const
{
    return m_deps.volume ? m_deps.volume->effective() : 1.0;
}

MediaTime HlsPlayerController::reportedDuration() const
{
    if (!m_engine)
        return 0us;
    // The floor only ever lengthens what is reported: with 60 s from the engine and a floor of 70
    // s the result is 70 s. attach sets it back to 0, which leaves the engine's own duration.
    return std::max(m_engine->value().duration, m_durationFloor);
}

} // namespace qv
