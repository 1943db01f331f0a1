/*
 * Plays the video of a challenge question. `use` and `setUrl` may come in either order: each calls
 * `attach`, which makes an engine only when both the maker and an address are there.
 * `playFromStart` then waits on that engine step by step, checking in between that it is still the
 * current one. A new address or the destructor goes through `release`, which lets go of the engine
 * before ending it.
 */
#include "features/challenge/challenge_play_media.h"

#include "media/video/gst_video_engine.h"

#include <QLoggingCategory>
#include <QVideoSink>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcChallengeMedia, "qv.challenge.media")

} // namespace

ChallengePlayMediaController::ChallengePlayMediaController(QObject *parent) : QObject(parent) { }

ChallengePlayMediaController::~ChallengePlayMediaController()
{
    release();
}

ChallengePlayMediaController::Dependencies ChallengePlayMediaController::dependenciesFrom(StudentApp &)
{
    return {.makeEngine = [](const QUrl &address) { return std::make_unique<GstVideoEngine>(address); }};
}

void ChallengePlayMediaController::componentComplete()
{
    try {
        UsesApp::componentComplete();
    } catch (const std::logic_error &error) {
        qCWarning(lcChallengeMedia) << "The question's video has no app:" << error.what();
    }
}

void ChallengePlayMediaController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    attach();
}

void ChallengePlayMediaController::setUrl(const QUrl &url)
{
    // The same address again leaves the running video alone.
    if (m_url == url)
        return;
    m_url = url;
    Q_EMIT urlChanged();
    // Another question's video starts afresh.
    release();
    attach();
}

bool ChallengePlayMediaController::playing() const
{
    return m_engine && m_engine->value().playing;
}

double ChallengePlayMediaController::aspectRatio() const
{
    const double ratio = m_engine ? m_engine->value().aspectRatio : 0;
    return ratio > 0 ? ratio : 16.0 / 9.0;
}

void ChallengePlayMediaController::attach()
{
    if (!m_deps.makeEngine || m_url.isEmpty())
        return;
    // The unique_ptr gives up ownership here, and `release` later deletes the engine. An engine
    // already in place would be overwritten, so `setUrl` releases first.
    m_engine = m_deps.makeEngine(m_url).release();
    connect(m_engine, &VideoEngine::changed, this, &ChallengePlayMediaController::changed);
    m_sinks.handTo(*m_engine);
    playFromStart(m_engine, true);
}

QCoro::Task<> ChallengePlayMediaController::playFromStart(QPointer<VideoEngine> engine, bool initialise)
{
    const QPointer<ChallengePlayMediaController> self = this;
    // `self` is tested first because `m_engine` belongs to it.
    const auto current = [&] { return self && engine && m_engine == engine && !engine->abandoned(); };
    try {
        if (initialise) {
            co_await engine->initialise(m_deps.initialiseLimit);
            if (!current())
                co_return;
            m_ready = true;
            Q_EMIT changed();
        } else {
            co_await engine->seek(MediaTime{0});
            if (!current())
                co_return;
        }
        co_await engine->play();
    } catch (const std::exception &failure) {
        // The question stands without its video.
        qCDebug(lcChallengeMedia) << "The question's video did not play:" << failure.what();
    }
}

void ChallengePlayMediaController::tap()
{
    // Until the engine is initialised a tap does nothing. Afterwards it pauses a playing video,
    // but a paused one starts again from 0 instead of resuming.
    if (!m_engine || !m_ready)
        return;
    if (playing())
        m_engine->pause();
    else
        playFromStart(m_engine, false);
}

void ChallengePlayMediaController::addVideoSink(QObject *sink)
{
    m_sinks.add(sink, m_engine);
}

void ChallengePlayMediaController::removeVideoSink(QObject *sink)
{
    m_sinks.remove(sink, m_engine);
}

void ChallengePlayMediaController::release()
{
    m_ready = false;
    if (!m_engine)
        return;
    VideoEngine *engine = m_engine;
    disconnect(engine, nullptr, this, nullptr);
    // Cleared before `abandon`, so that a step woken by it already finds the engine no longer
    // current.
    m_engine = nullptr;
    // Steps still waiting on it end quietly.
    engine->abandon();
    engine->deleteLater();
    Q_EMIT changed();
}

} // namespace qv
