/*
 * Runs the page of one video lesson, turning QML inputs, data queries and player signals into
 * properties and navigation. A new material or YouTube id rebuilds the subscriptions in
 * connectQueries; the lesson's answers then pass through onLessonChanged into m_lesson, which the
 * getters read. At the end of the video, playerEnded sends progress and may start a countdown
 * whose last tick calls open, the one way to another lesson. The WatchProgressReporter is given
 * the same material and player as this object. Dependencies arrive through use, which also picks
 * up a material id set before it.
 */
#include "features/lesson/lesson_view_controller.h"

#include "api/study_api.h"
#include "app.h"
#include "app_services.h"
#include "config.h"
#include "data/data_providers.h"
#include "features/lesson/lesson_items.h"
#include "features/lesson/lesson_rules.h"
#include "features/lesson/watch_progress_reporter.h"
#include "player/autoplay_controller.h"
#include "player/hls_player_controller.h"
#include "player/screen_awake.h"
#include "providers.h"
#include "router.h"
#include "ui/record_list_model.h"

#include <chrono>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Nobody awaits the returned task, so a failure has to end here.
QCoro::Task<> setAutoplayQuietly(AutoplayController *autoplay, bool on)
{
    try {
        co_await autoplay->set(on);
    } catch (...) {
        // The switch has changed for this run; only storing it failed.
    }
}

// Both parameters are taken by value so that they live in the coroutine while it waits; the caller
// passes a temporary address.
QCoro::Task<> openQuietly(LinkOpener opener, QUrl address)
{
    try {
        co_await opener(address);
    } catch (...) { }
}

} // namespace

// The model and the reporter exist from the start, before use runs, because their properties are
// CONSTANT and QML reads them once. As children they are deleted with this object.
LessonViewController::LessonViewController(QObject *parent)
    : QObject(parent), m_subTopics(new RecordListModel(SubTopicItem::staticMetaObject, this)),
      m_progress(new WatchProgressReporter(this))
{
    connect(&m_countdownTimer, &QTimer::timeout, this, &LessonViewController::tickCountdown);
}

LessonViewController::~LessonViewController()
{
    m_countdownTimer.stop();
    if (m_deps.awake)
        m_deps.awake->hold(this, false);
}

LessonViewController::Dependencies LessonViewController::dependenciesFrom(StudentApp &app)
{
    AppServices &services = app.services();
    AppScope *scope = &app.scope();
    Dependencies dependencies;
    dependencies.data = &services.data();
    // A function rather than the api itself, so each use asks the scope anew. The lambdas hold a
    // plain pointer to the scope, which therefore has to outlive this controller.
    dependencies.api = [scope] { return scope->studyApi(); };
    dependencies.autoplay = &services.autoplay();
    dependencies.router = app.router();
    dependencies.openLink = scope->linkOpener();
    dependencies.awake = &services.screenAwake();
    dependencies.resolve = [scope](const QString &address) { return scope->config().resolve(address); };
    dependencies.lifecycle = &scope->lifecycle();
    return dependencies;
}

void LessonViewController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    m_countdownTimer.setInterval(m_deps.countdownStep);
    // The reporter gets the same clock and api function, so a test that replaces them steers both
    // objects.
    m_progress->use({.api = m_deps.api, .clock = m_deps.clock, .lifecycle = m_deps.lifecycle});
    if (m_deps.autoplay)
        connect(m_deps.autoplay, &AutoplayController::changed, this, &LessonViewController::changed);
    connectQueries();
}

void LessonViewController::connectQueries()
{
    // Everything tied to the former material goes first, so a late answer for it cannot fill
    // m_lesson or signal a change for the new one.
    for (const QMetaObject::Connection &connection : std::as_const(m_queryConnections))
        disconnect(connection);
    m_queryConnections.clear();
    m_lessonQuery = nullptr;
    m_rating.reset();
    m_lesson.reset();
    // Still refreshes, which empties the sub-topic rows and tells QML that the former record is
    // gone.
    if (!m_deps.data || m_materialId.isEmpty()) {
        onLessonChanged();
        return;
    }
    m_lessonQuery = &m_deps.data->lesson(m_materialId);
    m_queryConnections << connect(
        m_lessonQuery, &Query::changed, this, &LessonViewController::onLessonChanged);
    // The rating query is shared and kept alive by m_rating, while the lesson query is only
    // pointed to and stays the property of the data providers.
    m_rating = m_deps.data->myLessonRating(m_materialId);
    m_queryConnections << connect(m_rating.get(), &Query::changed, this, &LessonViewController::changed);
    // This subscription depends on the YouTube id, which is why setYoutubeId also rebuilds the
    // connections.
    if (isYoutube()) {
        m_queryConnections << connect(
            &m_deps.data->myYoutube(), &Query::changed, this, &LessonViewController::changed);
    }
    // Takes over a value the query may already hold, for which no further signal need come.
    onLessonChanged();
}

void LessonViewController::onLessonChanged()
{
    // A query without a value leaves the last record in place; only connectQueries clears it.
    if (m_lessonQuery && m_lessonQuery->value())
        m_lesson = *m_lessonQuery->value();
    QList<SubTopicItem> subTopics;
    if (m_lesson) {
        for (const MySubTopic &subTopic : m_lesson->subTopics)
            subTopics << SubTopicItem::of(subTopic, m_materialId);
    }
    m_subTopics->setRecords(subTopics);
    Q_EMIT changed();
}

void LessonViewController::setMaterialId(const QString &id)
{
    if (id == m_materialId)
        return;
    m_materialId = id;
    // Comes before connectQueries, which emits changed: a listener that then reads the progress
    // finds the reporter on the same material.
    m_progress->setMaterialId(id);
    connectQueries();
    Q_EMIT inputsChanged();
}

void LessonViewController::setMaterialTitle(const QString &title)
{
    if (title == m_materialTitle)
        return;
    m_materialTitle = title;
    Q_EMIT inputsChanged();
    // The title line and the breadcrumbs are built from this input but notify through changed, so
    // both signals are needed.
    Q_EMIT changed();
}

void LessonViewController::setVideoUrl(const QString &url)
{
    if (url == m_videoUrl)
        return;
    m_videoUrl = url;
    Q_EMIT inputsChanged();
    // downloadable depends on the address and notifies through changed.
    Q_EMIT changed();
}

void LessonViewController::setYoutubeId(const QString &id)
{
    if (id == m_youtubeId)
        return;
    m_youtubeId = id;
    connectQueries();
    Q_EMIT inputsChanged();
}

void LessonViewController::setCourseId(const QString &id)
{
    if (id == m_courseId)
        return;
    m_courseId = id;
    Q_EMIT inputsChanged();
}

void LessonViewController::setStartAt(int seconds)
{
    if (seconds == m_startAt)
        return;
    m_startAt = seconds;
    Q_EMIT inputsChanged();
    // startSecond notifies through changed, playAtOnce through inputsChanged; both depend on this
    // value.
    Q_EMIT changed();
}

void LessonViewController::setAutoplay(bool on)
{
    if (on == m_autoplay)
        return;
    m_autoplay = on;
    Q_EMIT inputsChanged();
}

QObject *LessonViewController::player() const
{
    return m_player.data();
}

void LessonViewController::setPlayer(QObject *player)
{
    if (player == m_player)
        return;
    // Without this, the end of a replaced player would still start the countdown.
    if (HlsPlayerController *old = hls())
        disconnect(old, nullptr, this, nullptr);
    // A QPointer, so it turns null by itself when the view deletes the player.
    m_player = player;
    m_progress->setPlayer(hls());
    if (HlsPlayerController *now = hls())
        connect(now, &HlsPlayerController::ended, this, &LessonViewController::playerEnded);
    // No change signal: the player is set from inside the view that shows
    // it, and nothing on the page shows which player it is.
}

// Gives null for no player and for an object of another type alike, so callers check the result
// before using it.
HlsPlayerController *LessonViewController::hls() const
{
    return qobject_cast<HlsPlayerController *>(m_player.data());
}

QString LessonViewController::playUrl() const
{
    if (m_videoUrl.isEmpty() || !m_deps.resolve)
        return m_videoUrl;
    return m_deps.resolve(m_videoUrl).toString();
}

bool LessonViewController::lessonSettled() const
{
    return m_lesson.has_value() || (m_lessonQuery && m_lessonQuery->failed());
}

QString LessonViewController::titleText() const
{
    return lessonTitle(m_lesson ? m_lesson->number : QString(), m_materialTitle);
}

QString LessonViewController::placeText() const
{
    return m_lesson ? lessonPlace(m_lesson->courseTitle, m_lesson->subjectTitle, m_lesson->topicTitle)
                    : QString();
}

QVariantList LessonViewController::crumbs() const
{
    const QStringList labels = m_lesson
        ? QStringList{m_lesson->courseTitle, m_lesson->subjectTitle, m_lesson->topicTitle}
        : QStringList{m_materialTitle};
    QVariantList crumbs;
    for (const QString &label : labels)
        crumbs << QVariantMap{{u"label"_s, label}, {u"route"_s, QString()}};
    return crumbs;
}

QString LessonViewController::nextTopicId() const
{
    return m_lesson ? m_lesson->nextTopicMaterialId.value_or(QString()) : QString();
}

QString LessonViewController::nextTopicTitle() const
{
    return m_lesson ? m_lesson->nextTopicTitle.value_or(QString()) : QString();
}

std::optional<QString> LessonViewController::upNext() const
{
    return m_lesson ? m_lesson->upNext() : std::nullopt;
}

bool LessonViewController::hasPrevious() const
{
    return m_lesson && m_lesson->previousSub().has_value();
}

QString LessonViewController::previousTitle() const
{
    const std::optional<MySubTopic> previous = m_lesson ? m_lesson->previousSub() : std::nullopt;
    return previous ? previous->material.title : QString();
}

bool LessonViewController::hasNext() const
{
    return upNext().has_value();
}

QString LessonViewController::nextTitle() const
{
    if (!m_lesson)
        return {};
    // A next sub-topic comes before the next topic, whose title is used only when this topic has
    // no further entry.
    if (const std::optional<MySubTopic> next = m_lesson->nextSub())
        return next->material.title;
    return m_lesson->nextTopicTitle.value_or(QString());
}

int LessonViewController::startSecond() const
{
    // 0 is a real start, not a missing one: with a resume point of 240, a start of 0 plays from
    // the beginning and -1 plays from 240.
    if (m_startAt >= 0)
        return m_startAt;
    return m_lesson ? int(m_lesson->resumeSeconds) : 0;
}

std::optional<QString> LessonViewController::shown() const
{
    // The flag is separate because an empty m_reaction also has a meaning: after a tap on a
    // recorded "LIKE" it is empty, and without the flag the record's "LIKE" would show again.
    if (m_reactionSet)
        return m_reaction;
    return m_lesson ? m_lesson->reaction : std::nullopt;
}

bool LessonViewController::youtubeWaiting() const
{
    if (!isYoutube() || !m_deps.data)
        return false;
    const QueryOf<MyYoutube> &youtube = m_deps.data->myYoutube();
    // A failed query ends the wait too, so the page does not hang on it.
    return !youtube.hasValue() && !youtube.failed();
}

bool LessonViewController::ratingEnabled() const
{
    // Three layers can be empty: the query itself, its answer, and the rating record inside that
    // answer. rated relies on this check before it dereferences them.
    return m_rating && m_rating->value() && *m_rating->value() && (*m_rating->value())->enabled;
}

bool LessonViewController::rated() const
{
    return ratingEnabled() && (*m_rating->value())->stars.value_or(0) >= 1;
}

bool LessonViewController::downloadable() const
{
    return !m_videoUrl.isEmpty() && lessonDownloadable(m_lesson, m_materialId);
}

bool LessonViewController::autoplayOn() const
{
    // Without an autoplay controller the switch counts as on, so the countdown runs.
    return !m_deps.autoplay || m_deps.autoplay->on();
}

void LessonViewController::setAutoplayOn(bool on)
{
    // Nothing is emitted here; the new state comes back through AutoplayController::changed,
    // connected in use.
    if (m_deps.autoplay && on != m_deps.autoplay->on())
        setAutoplayQuietly(m_deps.autoplay, on);
}

void LessonViewController::playerEnded()
{
    // The end can arrive from the player's signal and from QML; a second one would start the
    // countdown over.
    if (m_ended)
        return;
    m_ended = true;
    m_progress->send();
    // The target is fixed now, so a record that reloads during the countdown does not change where
    // it leads.
    m_countdownTarget = upNext();
    if (!m_countdownTarget || !autoplayOn())
        return;
    // Shows 5, 4, 3, 2, 1 and opens the target on the fifth tick, about five seconds with the
    // default step.
    m_countdown = 5;
    m_countdownTimer.start();
    Q_EMIT countdownChanged();
}

void LessonViewController::tickCountdown()
{
    if (m_countdown > 1) {
        --m_countdown;
        Q_EMIT countdownChanged();
        return;
    }
    m_countdownTimer.stop();
    m_countdown = 0;
    // Signalled before open, since the route change may take this page down.
    Q_EMIT countdownChanged();
    if (m_countdownTarget)
        open(*m_countdownTarget, true);
}

void LessonViewController::cancelCountdown()
{
    m_countdownTimer.stop();
    if (m_countdown == 0)
        return;
    m_countdown = 0;
    Q_EMIT countdownChanged();
}

void LessonViewController::open(const QString &materialId, bool autoplay)
{
    // Progress goes out while the page surely still exists.
    m_progress->send();
    Router *router = m_deps.router;
    if (!router)
        return;
    // The route is built before the pop, which may destroy this object; from there on only the two
    // locals are used, and no member may be read.
    const QString route = materialRoute(materialId, m_courseId, autoplay);
    // Popping first puts the new lesson in this page's place, so going back leads to the page
    // before it and not through each lesson watched.
    if (router->canPop()) {
        router->pop();
        router->push(route);
    } else {
        router->go(route);
    }
}

void LessonViewController::openMaterial(const QString &materialId)
{
    open(materialId, false);
}

void LessonViewController::stepPrevious()
{
    const std::optional<MySubTopic> previous = m_lesson ? m_lesson->previousSub() : std::nullopt;
    if (!previous)
        return;
    // Stops a running countdown, whose last tick would otherwise open its own target on top of
    // this step.
    m_countdownTimer.stop();
    open(previous->material.id, true);
}

void LessonViewController::stepNext()
{
    const std::optional<QString> target = upNext();
    if (!target)
        return;
    m_countdownTimer.stop();
    open(*target, true);
}

void LessonViewController::react(const QString &reaction)
{
    // Read before m_reaction changes, as this is what the page returns to when the send fails.
    const std::optional<QString> previous = shown();
    const std::optional<QString> next = reactionAfter(previous, reaction);
    m_reaction = next;
    m_reactionSet = true;
    Q_EMIT changed();
    sendReaction(next, previous);
}

QCoro::Task<> LessonViewController::sendReaction(
    std::optional<QString> reaction, std::optional<QString> previous)
{
    // The page may close while the request runs; a failure then finds a null pointer and leaves
    // the members alone.
    const QPointer<LessonViewController> self = this;
    try {
        // Inside the try, so a failure to get the api also takes the reaction back. The local
        // shared pointer keeps the api alive during the wait.
        const std::shared_ptr<StudyApi> api = m_deps.api();
        co_await api->react(m_materialId, reaction);
    } catch (...) {
        if (!self)
            co_return;
        // m_reactionSet stays true, so shown keeps answering from m_reaction, now the value from
        // before the tap.
        m_reaction = previous;
        Q_EMIT changed();
    }
}

void LessonViewController::pauseAndSend()
{
    if (HlsPlayerController *player = hls())
        player->pause();
    // Read after the pause, so the position sent is the one the video stopped at.
    m_progress->sync();
    m_progress->send();
}

qint64 LessonViewController::now() const
{
    if (isYoutube())
        return m_progress->progress().position();
    // The player is asked directly because the reporter's position may lag behind it. The cast
    // cuts to whole seconds: 12.9 s gives 12.
    if (HlsPlayerController *player = hls())
        return std::chrono::duration_cast<std::chrono::seconds>(player->position()).count();
    return m_progress->progress().position();
}

int LessonViewController::commentAt()
{
    pauseAndSend();
    // Checked after pauseAndSend, so progress goes out for a YouTube lesson as well.
    if (isYoutube())
        return -1;
    const qint64 second = now();
    // At 0.8 s the whole second is 0 and the comment gets no moment, whereas noteAt returns that
    // 0.
    return second >= 1 ? int(second) : -1;
}

int LessonViewController::noteAt()
{
    pauseAndSend();
    return int(now());
}

void LessonViewController::seek(int seconds)
{
    if (isYoutube())
        return;
    if (HlsPlayerController *player = hls())
        player->seekTo(std::chrono::seconds(seconds));
}

void LessonViewController::openYoutube()
{
    if (!isYoutube() || !m_deps.openLink)
        return;
    // Uses the lesson's start point, not the current position: a start of 90 opens the page with
    // t=90s.
    openQuietly(m_deps.openLink, youtubeWatchUrl(m_youtubeId, startSecond()));
}

} // namespace qv
