#pragma once

#include "api/study_api.h"
#include "media/video/video_engine.h"
#include "media/video/video_sinks.h"
#include "uses_app.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace qv {

class LiveTestClock;
class LiveTestTimer;
class ScreenAwake;
class ShortFeedLink;
class StudentApp;

// One page of the shorts feed: it opens its short on the backend, picks a
// rendition with a quick probe and plays it in a loop, but only while the
// feed says it is the current page (`active`) and no other page covers the
// feed (`covered`). The display stays awake only while the video plays. The
// view is reported once per activation: when the short completes (at its
// last 0.4 s, or when it starts over after most of it played) or when the
// page stops being active or goes. A player error re-opens the short once
// with a fresh address; a second one within a minute of that leaves the
// failure view until "Try again". Likes and comment counts go back to the
// feed, which the page reads its short from again.
class ShortPageController : public QObject, public UsesApp<ShortPageController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(qv::ShortFeedLink *feed READ feed WRITE setFeed NOTIFY inputsChanged)
    Q_PROPERTY(QString shortId READ shortId WRITE setShortId NOTIFY inputsChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY inputsChanged)
    Q_PROPERTY(bool covered READ covered WRITE setCovered NOTIFY inputsChanged)

    // The short as the feed holds it.
    Q_PROPERTY(QString author READ author NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(bool captionHasMore READ captionHasMore NOTIFY changed)
    // The epoch when the backend gave no date: no time shows then.
    Q_PROPERTY(QDateTime publishedAt READ publishedAt NOTIFY changed)
    Q_PROPERTY(bool liked READ liked NOTIFY changed)
    Q_PROPERTY(int likes READ likes NOTIFY changed)
    Q_PROPERTY(int comments READ comments NOTIFY changed)
    Q_PROPERTY(bool muted READ muted NOTIFY changed)

    // The opened short: its poster (http(s) only), the watermark and where
    // it stands (0..6, a step every 8 s).
    Q_PROPERTY(bool opened READ opened NOTIFY changed)
    Q_PROPERTY(QUrl poster READ poster NOTIFY changed)
    Q_PROPERTY(QString watermark READ watermark NOTIFY changed)
    Q_PROPERTY(int markIndex READ markIndex NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool demo READ demo NOTIFY changed)
    // The player is ready: the video shows instead of the poster.
    Q_PROPERTY(bool prepared READ prepared NOTIFY changed)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)
    // 0..1 of the duration, for the progress bar.
    Q_PROPERTY(double played READ played NOTIFY changed)
    Q_PROPERTY(double buffered READ buffered NOTIFY changed)
    Q_PROPERTY(bool sharing READ sharing NOTIFY changed)

public:
    struct Dependencies
    {
        StudyApiSource api;
        // A backend path (a video's, a poster's) as a whole address.
        std::function<QUrl(const QString &)> resolve;
        // Probes the renditions (plain GETs, no sign-in token).
        QNetworkAccessManager *http = nullptr;
        VideoEngineFactory makeEngine;
        ScreenAwake *awake = nullptr;
        // The time of the renew rule and the watermark's timer.
        LiveTestClock *clock = nullptr;
        std::function<void(const QString &text)> showMessage;
        std::chrono::milliseconds probeLimit = std::chrono::seconds(5);
        std::chrono::milliseconds prepareLimit = std::chrono::seconds(30);
    };

    static constexpr std::chrono::milliseconds markStep = std::chrono::seconds(8);
    // A second player error this soon after an automatic re-opening fails.
    static constexpr std::chrono::milliseconds renewGap = std::chrono::seconds(60);

    explicit ShortPageController(QObject *parent = nullptr);
    // Reports the view, lets the hold and the player go.
    ~ShortPageController() override;

    // All but `api` must outlive this object. Opens the short.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    ShortFeedLink *feed() const { return m_feed; }
    void setFeed(ShortFeedLink *feed);
    QString shortId() const { return m_shortId; }
    void setShortId(const QString &shortId);
    bool active() const { return m_active; }
    // Becoming active starts a new activation; leaving it reports the view.
    void setActive(bool active);
    bool covered() const { return m_covered; }
    // Being covered only pauses.
    void setCovered(bool covered);

    QString author() const;
    QString caption() const;
    bool captionHasMore() const;
    QDateTime publishedAt() const;
    bool liked() const { return m_short && m_short->liked; }
    int likes() const { return m_short ? int(m_short->likes) : 0; }
    int comments() const { return m_short ? int(m_short->comments) : 0; }
    bool muted() const;
    bool opened() const { return m_opened.has_value(); }
    QUrl poster() const;
    QString watermark() const { return m_opened ? m_opened->watermark : QString(); }
    int markIndex() const { return m_markIndex; }
    bool failed() const { return m_failed; }
    bool demo() const { return m_demo; }
    // Ready and without an error.
    bool prepared() const;
    double aspectRatio() const;
    double played() const;
    double buffered() const;
    bool sharing() const { return m_sharing; }
    bool liking() const { return m_liking; }
    // Whether a player is there, and whether it plays.
    bool hasPlayer() const { return m_engine != nullptr; }
    bool playing() const;

    // A tap on the video: the sound of the whole feed turns on or off.
    Q_INVOKABLE void tap();
    // The like button likes or unlikes; a double tap only likes, and shows
    // the heart even on a liked short.
    Q_INVOKABLE void like();
    Q_INVOKABLE void doubleTap();
    Q_INVOKABLE void share();
    // The failure view's button: a fresh opening, and a new automatic
    // re-opening allowed.
    Q_INVOKABLE void tryAgain();
    Q_INVOKABLE void addVideoSink(QObject *sink);
    Q_INVOKABLE void removeVideoSink(QObject *sink);

    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void changed();
    // A double tap: the heart plays.
    void heartShown();
    // A tap: the speaker sign shows the new sound state.
    void soundHintShown();
    // The share's message is ready: the page asks where it goes.
    void shareReady(const QString &message, const QString &subject);

private:
    void readShort();
    QCoro::Task<> open();
    QCoro::Task<> likeAs(bool onlyLike);
    QCoro::Task<> runShare();
    QCoro::Task<> playNow(QPointer<VideoEngine> engine);
    void tick();
    void renew();
    void report();
    void sync();
    void followVolume();
    void releasePlayer();
    void startMarks();

    Dependencies m_deps;
    QPointer<ShortFeedLink> m_feed;
    QString m_shortId;
    bool m_active = false;
    bool m_covered = false;
    bool m_started = false;

    std::optional<MyShort> m_short;
    std::optional<OpenedMaterial> m_opened;
    bool m_failed = false;
    bool m_demo = false;
    QPointer<VideoEngine> m_engine;
    bool m_prepared = false;
    bool m_starting = false;
    quint64 m_opening = 0;
    VideoSinks m_sinks;

    double m_seconds = 0;
    MediaTime m_lastPosition{0};
    bool m_completed = false;
    bool m_reported = false;
    bool m_activated = false;
    std::optional<qint64> m_lastRenewMs;

    bool m_liking = false;
    bool m_sharing = false;
    int m_markIndex = 0;
    std::unique_ptr<LiveTestTimer> m_markTimer;
};

} // namespace qv
