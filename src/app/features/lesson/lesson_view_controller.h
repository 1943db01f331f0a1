#pragma once

#include "api/course_models.h"
#include "features/lesson/lesson_rules.h"
#include "links/link_opener.h"
#include "ui/error_info.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QTimer>
#include <QVariant>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class AutoplayController;
class DataProviders;
class HlsPlayerController;
class RecordListModel;
class Router;
class ScreenAwake;
class StudyApi;
template<typename T>
class QueryOf;

// The page of one video lesson (LessonView.qml): the lesson's record (title,
// place, notes, sub-topics, neighbours, the student's reaction), the watch
// progress it sends (on the first report, then at most every 10 s, before
// sheets open, at the end and on leaving), the up-next countdown after the
// end, reactions that show at once and go back when the send fails, the
// notes' saving, and the routes it opens. Made by QML, it takes its
// dependencies from the app when completed; tests call `use`.
class LessonViewController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/record_list_model.h")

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
    // NoteItem rows in the lesson's order; SubTopicItem rows.
    Q_PROPERTY(qv::RecordListModel *notes READ notes CONSTANT)
    Q_PROPERTY(qv::RecordListModel *subTopics READ subTopics CONSTANT)
    // The seconds of the timed notes, in the lesson's order.
    Q_PROPERTY(QList<int> marks READ marks NOTIFY changed)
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
    // Seconds before the next lesson opens; 0: no countdown.
    Q_PROPERTY(int countdown READ countdown NOTIFY countdownChanged)
    Q_PROPERTY(bool autoplayOn READ autoplayOn WRITE setAutoplayOn NOTIFY changed)
    Q_PROPERTY(double watchedFraction READ watchedFraction NOTIFY progressChanged)
    Q_PROPERTY(int position READ position NOTIFY progressChanged)
    Q_PROPERTY(int duration READ duration NOTIFY progressChanged)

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
    };

    explicit LessonViewController(QObject *parent = nullptr);
    // Stops the countdown, sends what is new and lets go of the display.
    ~LessonViewController() override;

    // Everything must outlive this object.
    void use(Dependencies dependencies);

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
    RecordListModel *notes() const { return m_notes; }
    RecordListModel *subTopics() const { return m_subTopics; }
    QList<int> marks() const;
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
    int countdown() const { return m_countdown; }
    bool autoplayOn() const;
    void setAutoplayOn(bool on);
    double watchedFraction() const { return m_progress.fraction(); }
    int position() const { return int(m_progress.position()); }
    int duration() const { return int(m_progress.duration()); }
    const WatchProgress &progress() const { return m_progress; }

    // The player's report, in milliseconds.
    Q_INVOKABLE void report(double positionMs, double durationMs);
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
    // Adds (empty `noteId`) or changes a note; `at` -1 is the whole topic,
    // an empty body none. Says `noteSaved` or `noteFailed`.
    Q_INVOKABLE void saveNote(const QString &noteId, int at, const QString &title, const QString &body);
    Q_INVOKABLE void deleteNote(const QString &noteId);
    // Where `second` lies on the note timeline's strip `width` wide.
    Q_INVOKABLE double timelineX(int second, int duration, double width) const
    {
        return qv::timelineX(second, duration, width);
    }
    // Opens the video service's watch page outside the app.
    Q_INVOKABLE void openYoutube();
    // Sends the progress whatever changed and waits for the answer; throws
    // its failure (the rating card's step before saving).
    QCoro::Task<> flush();
    // One step of the up-next countdown (its timer's tick).
    void tickCountdown();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void countdownChanged();
    void progressChanged();
    // The watched share on every report with a known length.
    void progressed(double fraction);
    void noteSaved();
    // What was typed comes back so the sheet can open again with it.
    void noteFailed(
        const qv::ErrorInfo &error, const QString &noteId, int at, const QString &title, const QString &body);
    void failed(const qv::ErrorInfo &error);

private:
    void connectQueries();
    void onLessonChanged();
    void send();
    std::optional<QString> shown() const;
    QCoro::Task<> sendReaction(std::optional<QString> reaction, std::optional<QString> previous);
    QCoro::Task<> storeNote(QString noteId, std::optional<qint64> at, QString title, QString body);
    QCoro::Task<> removeNote(QString noteId);
    void refreshNotes();
    void open(const QString &materialId, bool autoplay);
    std::optional<QString> upNext() const;
    HlsPlayerController *hls() const;
    void syncPosition();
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
    RecordListModel *m_notes;
    RecordListModel *m_subTopics;
    WatchProgress m_progress;
    bool m_ended = false;
    bool m_reactionSet = false;
    std::optional<QString> m_reaction;
    QTimer m_countdownTimer;
    int m_countdown = 0;
    std::optional<QString> m_countdownTarget;
    QList<QMetaObject::Connection> m_queryConnections;
};

} // namespace qv
