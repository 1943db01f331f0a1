#pragma once

#include "api/course_models.h"
#include "links/link_opener.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <QVariant>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class AppLifecycle;
class AutoplayController;
class DataProviders;
class HlsPlayerController;
class RecordListModel;
class Router;
class ScreenAwake;
class StudentApp;
class StudyApi;
class WatchProgressReporter;
template<typename T>
class QueryOf;

// The page of one video lesson (LessonView.qml): the lesson's record (title,
// place, sub-topics, neighbours, the student's reaction), the player and
// its moments (a note's or a comment's second), the up-next countdown after
// the end, reactions that show at once and go back when the send fails, and
// the routes it opens. Its watch progress goes out through its
// WatchProgressReporter; the notes have a controller of their own. Made by
// QML, it takes its dependencies from the app when completed; tests call
// `use`.
class LessonViewController : public QObject, public UsesApp<LessonViewController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/record_list_model.h")
    Q_MOC_INCLUDE("features/lesson/watch_progress_reporter.h")

    // What the material screen gives.
    Q_PROPERTY(QString materialId READ materialId WRITE setMaterialId NOTIFY inputsChanged)
    Q_PROPERTY(QString materialTitle READ materialTitle WRITE setMaterialTitle NOTIFY inputsChanged)
    Q_PROPERTY(QString videoUrl READ videoUrl WRITE setVideoUrl NOTIFY inputsChanged)
    Q_PROPERTY(QString youtubeId READ youtubeId WRITE setYoutubeId NOTIFY inputsChanged)
    Q_PROPERTY(QString courseId READ courseId WRITE setCourseId NOTIFY inputsChanged)
    // -1: none.
    Q_PROPERTY(int startAt READ startAt WRITE setStartAt NOTIFY inputsChanged)
    Q_PROPERTY(bool autoplay READ autoplay WRITE setAutoplay NOTIFY inputsChanged)
    // The lesson's player once it is there (an HlsPlayerController).
    Q_PROPERTY(QObject *player READ player WRITE setPlayer NOTIFY inputsChanged)

    // The HLS address made absolute against the backend.
    Q_PROPERTY(QString playUrl READ playUrl NOTIFY inputsChanged)
    Q_PROPERTY(bool isYoutube READ isYoutube NOTIFY inputsChanged)

    // The lesson record: loaded, or settled (loaded or failed).
    Q_PROPERTY(bool lessonLoaded READ lessonLoaded NOTIFY changed)
    Q_PROPERTY(bool lessonSettled READ lessonSettled NOTIFY changed)
    Q_PROPERTY(QString number READ number NOTIFY changed)
    Q_PROPERTY(QString titleText READ titleText NOTIFY changed)
    Q_PROPERTY(QString placeText READ placeText NOTIFY changed)
    // The desktop top bar's breadcrumbs: {label, route} maps, none tappable.
    Q_PROPERTY(QVariantList crumbs READ crumbs NOTIFY changed)
    // SubTopicItem rows.
    Q_PROPERTY(qv::RecordListModel *subTopics READ subTopics CONSTANT)
    Q_PROPERTY(QString nextTopicId READ nextTopicId NOTIFY changed)
    Q_PROPERTY(QString nextTopicTitle READ nextTopicTitle NOTIFY changed)
    // The player's steps: a title, and whether it leads anywhere.
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
    Q_PROPERTY(QString previousTitle READ previousTitle NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY changed)
    // Where the video starts, and whether it plays at once.
    Q_PROPERTY(int startSecond READ startSecond NOTIFY changed)
    Q_PROPERTY(bool playAtOnce READ playAtOnce NOTIFY inputsChanged)
    // "LIKE", "DISLIKE" or "".
    Q_PROPERTY(QString shownReaction READ shownReaction NOTIFY changed)
    // A video-service lesson waits for the student's connection.
    Q_PROPERTY(bool youtubeWaiting READ youtubeWaiting NOTIFY changed)
    // The rating record is there and its feature is on; rated with a star.
    Q_PROPERTY(bool ratingEnabled READ ratingEnabled NOTIFY changed)
    Q_PROPERTY(bool rated READ rated NOTIFY changed)
    // An HLS lesson whose video the coaching lets students keep: the
    // download button shows.
    Q_PROPERTY(bool downloadable READ downloadable NOTIFY changed)
    // Seconds before the next lesson opens; 0: no countdown.
    Q_PROPERTY(int countdown READ countdown NOTIFY countdownChanged)
    Q_PROPERTY(bool autoplayOn READ autoplayOn WRITE setAutoplayOn NOTIFY changed)
    // The lesson's watch progress: what was watched, and its sending.
    Q_PROPERTY(qv::WatchProgressReporter *progress READ progress CONSTANT)

public:
    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        std::function<std::shared_ptr<StudyApi>()> api;
        AutoplayController *autoplay = nullptr;
        Router *router = nullptr;
        LinkOpener openLink;
        ScreenAwake *awake = nullptr;
        // Makes an address the backend gave relative to itself absolute.
        std::function<QUrl(const QString &)> resolve;
        Clock clock = &QDateTime::currentDateTime;
        std::chrono::milliseconds countdownStep = std::chrono::seconds(1);
        // The progress goes out when the app hides; may be null.
        AppLifecycle *lifecycle = nullptr;
    };

    explicit LessonViewController(QObject *parent = nullptr);
    // Stops the countdown and lets go of the display; its reporter sends
    // what is new.
    ~LessonViewController() override;

    // Everything must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString materialId() const { return m_materialId; }
    void setMaterialId(const QString &id);
    QString materialTitle() const { return m_materialTitle; }
    void setMaterialTitle(const QString &title);
    QString videoUrl() const { return m_videoUrl; }
    void setVideoUrl(const QString &url);
    QString youtubeId() const { return m_youtubeId; }
    void setYoutubeId(const QString &id);
    QString courseId() const { return m_courseId; }
    void setCourseId(const QString &id);
    int startAt() const { return m_startAt; }
    void setStartAt(int seconds);
    bool autoplay() const { return m_autoplay; }
    void setAutoplay(bool on);
    QObject *player() const;
    void setPlayer(QObject *player);

    QString playUrl() const;
    bool isYoutube() const { return !m_youtubeId.isEmpty(); }
    bool lessonLoaded() const { return m_lesson.has_value(); }
    bool lessonSettled() const;
    QString number() const { return m_lesson ? m_lesson->number : QString(); }
    QString titleText() const;
    QString placeText() const;
    QVariantList crumbs() const;
    RecordListModel *subTopics() const { return m_subTopics; }
    QString nextTopicId() const;
    QString nextTopicTitle() const;
    bool hasPrevious() const;
    QString previousTitle() const;
    bool hasNext() const;
    QString nextTitle() const;
    int startSecond() const;
    bool playAtOnce() const { return m_autoplay || m_startAt >= 0; }
    QString shownReaction() const { return shown().value_or(QString()); }
    bool youtubeWaiting() const;
    bool ratingEnabled() const;
    bool rated() const;
    bool downloadable() const;
    int countdown() const { return m_countdown; }
    bool autoplayOn() const;
    void setAutoplayOn(bool on);
    WatchProgressReporter *progress() const { return m_progress; }

    // The video reached its end.
    Q_INVOKABLE void playerEnded();
    Q_INVOKABLE void cancelCountdown();
    Q_INVOKABLE void react(const QString &reaction);
    // Replaces this page with another material (sub-topics, next topic).
    Q_INVOKABLE void openMaterial(const QString &materialId);
    Q_INVOKABLE void stepPrevious();
    Q_INVOKABLE void stepNext();
    // Pauses, sends progress and gives the current second, or -1 below 1
    // (always -1 for a video-service lesson).
    Q_INVOKABLE int commentAt();
    // Pauses, sends progress and gives the second a new note starts at.
    Q_INVOKABLE int noteAt();
    Q_INVOKABLE void seek(int seconds);
    // Opens the video service's watch page outside the app.
    Q_INVOKABLE void openYoutube();
    // One step of the up-next countdown (its timer's tick).
    void tickCountdown();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void countdownChanged();

private:
    void connectQueries();
    void onLessonChanged();
    std::optional<QString> shown() const;
    QCoro::Task<> sendReaction(std::optional<QString> reaction, std::optional<QString> previous);
    void open(const QString &materialId, bool autoplay);
    std::optional<QString> upNext() const;
    HlsPlayerController *hls() const;
    // Pauses, takes the player's position and sends what is new.
    void pauseAndSend();
    qint64 now() const;

    Dependencies m_deps;
    QString m_materialId;
    QString m_materialTitle;
    QString m_videoUrl;
    QString m_youtubeId;
    QString m_courseId;
    int m_startAt = -1;
    bool m_autoplay = false;
    QPointer<QObject> m_player;

    QueryOf<MyLesson> *m_lessonQuery = nullptr;
    std::shared_ptr<QueryOf<std::optional<MyLessonRating>>> m_rating;
    std::optional<MyLesson> m_lesson;
    RecordListModel *m_subTopics;
    WatchProgressReporter *m_progress;
    bool m_ended = false;
    bool m_reactionSet = false;
    std::optional<QString> m_reaction;
    QTimer m_countdownTimer;
    int m_countdown = 0;
    std::optional<QString> m_countdownTarget;
    QList<QMetaObject::Connection> m_queryConnections;
};

} // namespace qv
