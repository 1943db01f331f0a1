#pragma once

#include "media/video/hls_variants.h"
#include "media/video/live_edge.h"
#include "media/video/video_engine.h"
#include "media/video/video_sinks.h"
#include "uses_app.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <QVariant>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace qv {

class FullscreenStep;
class PlayerVolume;
class ScreenAwake;
class StudentApp;

// The one video player of the app (HlsPlayer): given an HLS address it reads
// the master playlist for its renditions, plays the chosen one (or the
// address itself) through a video engine, reports progress, end and live
// position to its host, keeps the display awake while playing, follows the
// app-wide volume and recovers from errors: a fresh address from the host,
// then once the lowest rendition, then the failure with "Try again". For a
// live stream it estimates the edge, keeps the viewer near it and lets them
// seek within the window and come back with GO LIVE.
//
// Made by QML (HlsPlayer.qml), it takes its dependencies from the app when
// completed and starts; tests call `use` and `start`.
class HlsPlayerController : public QObject, public UsesApp<HlsPlayerController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // What the host gives. `url` may change at any time (a renewed or
    // another address); the others are read when they are used.
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool isLive READ isLive WRITE setLive NOTIFY inputsChanged)
    // Whole seconds to start at; read once at the start.
    Q_PROPERTY(int startAt READ startAt WRITE setStartAt NOTIFY inputsChanged)
    Q_PROPERTY(bool autoplay READ autoplay WRITE setAutoplay NOTIFY inputsChanged)
    // Whether the host offers a previous or next lesson (for staying in full
    // screen across a change of lesson).
    Q_PROPERTY(bool hasSteps READ hasSteps WRITE setHasSteps NOTIFY inputsChanged)

    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(bool demo READ demo NOTIFY changed)
    // The short error text under the failure message.
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(bool buffering READ buffering NOTIFY changed)
    // Milliseconds; for a live stream the duration is kept ahead of the edge.
    Q_PROPERTY(double position READ positionMs NOTIFY changed)
    Q_PROPERTY(double duration READ durationMs NOTIFY changed)
    Q_PROPERTY(double bufferedEnd READ bufferedEndMs NOTIFY changed)
    Q_PROPERTY(double speed READ speed NOTIFY changed)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)
    // Rendition heights, highest first, and the chosen one (-1: Auto).
    Q_PROPERTY(QList<int> heights READ heights NOTIFY changed)
    Q_PROPERTY(int chosenHeight READ chosenHeight NOTIFY changed)
    // 0..6: where the watermark is; it moves on every 12 s.
    Q_PROPERTY(int markIndex READ markIndex NOTIFY markIndexChanged)
    // The effective app-wide volume.
    Q_PROPERTY(double volume READ volume NOTIFY changed)
    // A live stream whose edge is known: the seek bar runs up to the edge.
    Q_PROPERTY(bool liveSeek READ liveSeek NOTIFY changed)
    // The live edge now in milliseconds, -1 when unknown.
    Q_PROPERTY(double liveEdge READ liveEdgeMs NOTIFY changed)
    // LIVE (true) or GO LIVE (false).
    Q_PROPERTY(bool atTheEdge READ atTheEdge NOTIFY changed)

public:
    enum class Phase { Demo, Loading, Ready, Failed };
    Q_ENUM(Phase)

    using Clock = std::chrono::steady_clock;

    struct Dependencies
    {
        PlayerVolume *volume = nullptr;
        ScreenAwake *awake = nullptr;
        // Shared by the app's players; without it a step in full screen is
        // not carried over.
        FullscreenStep *fullscreenStep = nullptr;
        // Fetches the master playlist (a plain GET, no sign-in token).
        QNetworkAccessManager *http = nullptr;
        VideoEngineFactory makeEngine;
        std::function<Clock::time_point()> now = &Clock::now;
        std::chrono::milliseconds liveTick = std::chrono::seconds(5);
        std::chrono::milliseconds markStep = std::chrono::seconds(12);
        std::chrono::milliseconds masterTimeout = std::chrono::seconds(15);
        std::chrono::milliseconds initialiseTimeout = std::chrono::seconds(30);
    };

    // Asked for a fresh address after an error and on "Try again"; the host
    // sets `url` (or not) before the task completes. Failures are ignored.
    using Renewer = std::function<QCoro::Task<>()>;

    using QObject::QObject;
    ~HlsPlayerController() override;

    // All must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);
    // Starts the watermark, follows the volume and opens `url`.
    void start();
    void setRenewer(Renewer renewer) { m_renewer = std::move(renewer); }

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    bool isLive() const { return m_live; }
    void setLive(bool live);
    int startAt() const { return m_startAtInput; }
    void setStartAt(int seconds);
    bool autoplay() const { return m_autoplayInput; }
    void setAutoplay(bool autoplay);
    bool hasSteps() const { return m_hasSteps; }
    void setHasSteps(bool hasSteps);

    Phase phase() const;
    bool demo() const;
    QString failure() const { return m_failure.value_or(QString()); }
    bool ready() const { return m_attached; }
    bool playing() const;
    bool buffering() const;
    double positionMs() const;
    double durationMs() const;
    double bufferedEndMs() const;
    double speed() const;
    double aspectRatio() const;
    QList<int> heights() const;
    int chosenHeight() const { return m_height.value_or(-1); }
    int markIndex() const { return m_markAt; }
    double volume() const;
    bool liveSeek() const;
    double liveEdgeMs() const;
    bool atTheEdge() const;

    // The host's handle: where the video is (or will start), seeking before
    // it is ready moves the start.
    MediaTime position() const;
    QCoro::Task<> seekTo(MediaTime position);

    // The controls' actions.
    Q_INVOKABLE void playPause();
    Q_INVOKABLE void pause();
    // Milliseconds; a live stream's seek stays inside the window.
    Q_INVOKABLE void seek(double positionMs);
    Q_INVOKABLE void skip(int seconds);
    Q_INVOKABLE void setSpeed(double speed);
    // A height, or -1 for Auto.
    Q_INVOKABLE void choose(int height);
    Q_INVOKABLE void goLive();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void setVolume(double volume);
    Q_INVOKABLE void toggleMute();
    // Where the pictures go: a view's QVideoSink.
    Q_INVOKABLE void addVideoSink(QObject *sink);
    Q_INVOKABLE void removeVideoSink(QObject *sink);
    // A previous or next step was taken inside the full-screen view: the next
    // player with steps that is ready within 30 s opens full screen again.
    Q_INVOKABLE void stepTakenInFullscreen();

    // Takes its dependencies from the app, then starts.
    void componentComplete() override;

Q_SIGNALS:
    void urlChanged();
    void inputsChanged();
    void changed();
    void markIndexChanged();
    // Every change of a ready player: milliseconds.
    void progress(double positionMs, double durationMs);
    // Once per completion.
    void ended();
    // A live stream's position every 5 s (milliseconds), or undefined when
    // the edge is unknown.
    void livePosition(const QVariant &positionMs);
    // Asked for a fresh address (also given to the renewer).
    void renewRequested();
    // The player should open full screen (carried over a change of lesson).
    void fullscreenRequested();

private:
    // Opening and attaching.
    QCoro::Task<> open(QString address);
    QCoro::Task<> attach(QUrl address);
    void release();
    void onEngineChanged();
    void onVolumeChanged();
    // The recovery ladder.
    void error();
    QCoro::Task<> renew();
    QCoro::Task<> askForRenewal();
    void giveUp();
    void fail();
    QCoro::Task<> retryNow();
    QCoro::Task<> playPauseNow();
    // Live streams.
    QCoro::Task<> liveStart(QPointer<VideoEngine> engine);
    std::optional<LiveTime> liveEdgeNow() const;
    LiveTime known(const VideoValue &value) const;
    QCoro::Task<> toLive(QPointer<VideoEngine> engine, LiveMoment moment);
    QCoro::Task<> goLiveNow(QPointer<VideoEngine> engine);
    QCoro::Task<> seekLive(QPointer<VideoEngine> engine, LiveTime requested);
    void stretch(VideoEngine *engine);
    void liveTick();
    QCoro::Task<> reportLive(QPointer<VideoEngine> engine);
    void reopen(VideoEngine *engine, bool asked);

    bool initialised() const;
    MediaTime reportedDuration() const;

    Dependencies m_deps;
    Renewer m_renewer;
    bool m_started = false;

    QString m_url;
    bool m_live = false;
    int m_startAtInput = 0;
    bool m_autoplayInput = false;
    bool m_hasSteps = false;
    VideoSinks m_sinks;

    VideoEngine *m_engine = nullptr;
    bool m_errorSeen = false;
    bool m_attached = false;
    int m_markAt = 0;
    QTimer m_markTimer;
    MediaTime m_startAt{0};
    bool m_autoplay = false;
    std::optional<Clock::time_point> m_lastError;
    bool m_failed = false;
    std::optional<QString> m_failure;
    bool m_downgraded = false;
    QList<Variant> m_variants;
    std::optional<int> m_height;
    bool m_endedSent = false;
    bool m_wasPlaying = false;
    bool m_wasBuffering = false;

    LiveTime m_liveBase{0};
    Clock::time_point m_sinceAttach;
    QTimer m_liveTimer;
    bool m_jumping = false;
    std::optional<Clock::time_point> m_lastReopen;
    bool m_behind = false;
    MediaTime m_durationFloor{0};
};

} // namespace qv
