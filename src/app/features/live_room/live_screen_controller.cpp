/*
 * Runs the join cycle of a live class and derives what the page shows from the last join. use()
 * stores the dependencies, makes the room, connects the signals and calls open(), so the material
 * id has to be set before it. One timer has two jobs: single-shot it calls open() again, repeating
 * it sends heartbeats through beat(). open() decides which job comes next from the join's answer.
 * Phase, view and address are computed on demand from m_join, m_error and m_elsewhere, and each
 * `changed` signal also updates the lag meter.
 */
#include "features/live_room/live_screen_controller.h"

#include "api/study_api.h"
#include "app.h"
#include "app_services.h"
#include "config.h"
#include "features/live_room/live_room_providers.h"
#include "features/live_room/live_texts.h"
#include "features/live_room/webrtc_talk_voice.h"
#include "live_test/live_lag_meter.h"
#include "player/player_volume.h"
#include "player/screen_awake.h"
#include "providers.h"
#include "session/device_identity.h"
#include "usage/screen_areas.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace qv {

// The shared services know this page by its `this` pointer, so each hold and entry has to be
// withdrawn before the pointer becomes invalid.
LiveScreenController::~LiveScreenController()
{
    m_timer.stop();
    if (m_deps.awake)
        m_deps.awake->hold(this, false);
    if (m_deps.areas)
        m_deps.areas->leave(this);
    if (m_deps.lag)
        m_deps.lag->videoGone(this);
}

LiveScreenController::Dependencies LiveScreenController::dependenciesFrom(StudentApp &app)
{
    Dependencies dependencies;
    AppScope *scope = &app.scope();
    // The lambdas keep only the scope pointer and ask it at each call, so the scope must outlive
    // the controller.
    dependencies.api = [scope] { return scope->studyApi(); };
    dependencies.deviceId = [scope] { return scope->deviceIdentity().deviceId(); };
    dependencies.resolve = [scope](const QString &address) { return scope->config().resolve(address); };
    dependencies.awake = &app.services().screenAwake();
    dependencies.areas = &app.services().screenAreas();
    dependencies.lag = &app.services().liveLagMeter();
    PlayerVolume *volume = &app.services().playerVolume();
    dependencies.room = [scope, volume](const QString &materialId) {
        // A talk's voice over the app's HTTP client; the room ducks the
        // player itself.
        auto voice = [scope]() -> std::unique_ptr<TalkVoice> {
            WebrtcTalkVoice::Options options;
            // An empty device name leaves the option at its default.
            if (!scope->talkMicrophone().isEmpty())
                options.microphone = scope->talkMicrophone();
            if (!scope->talkSpeaker().isEmpty())
                options.speaker = scope->talkSpeaker();
            return std::make_unique<WebrtcTalkVoice>(scope->httpClient(), std::move(options));
        };
        return makeLiveRoomController(*scope, materialId, volume, std::move(voice));
    };
    return dependencies;
}

// Meant to be called once: a second call would connect the timer again and handle each tick twice.
void LiveScreenController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.room)
        m_room = m_deps.room(m_materialId);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_timer.isSingleShot())
            open();
        else if (m_join)
            beat(*m_join);
    });
    if (m_deps.areas)
        m_deps.areas->enter(this, ScreenArea::Live);
    // Connected before open(), so that the first join's `changed` already reaches the lag meter.
    connect(this, &LiveScreenController::changed, this, &LiveScreenController::feedLag);
    open();
}

void LiveScreenController::setMaterialId(const QString &materialId)
{
    if (materialId == m_materialId)
        return;
    m_materialId = materialId;
    Q_EMIT changed();
}

LiveScreenController::Phase LiveScreenController::phase() const
{
    // open() sets an error only while there is no join, so a later failed join still counts as
    // Joined.
    if (m_error.failed())
        return Phase::Failed;
    return m_join ? Phase::Joined : Phase::Joining;
}

LiveScreenController::View LiveScreenController::view() const
{
    // Checked first, because m_join still holds the last join, often with a playable address,
    // after another device took over. Before the first join this function gives Ended, while
    // phase() says Joining.
    if (m_elsewhere)
        return View::Elsewhere;
    if (m_join && m_join->waiting())
        return View::Waiting;
    return url().isEmpty() ? View::Ended : View::Playing;
}

QString LiveScreenController::url() const
{
    if (!m_join)
        return {};
    // "Audio only" stays on across joins; a join without an audio address
    // plays its playback address instead of showing the class as ended.
    const QString address = m_audioOnly && m_join->audioUrl && !m_join->audioUrl->isEmpty()
        ? *m_join->audioUrl
        : m_join->playbackUrl.value_or(QString());
    // An empty address is returned unresolved, because view() takes an empty url() to mean that
    // the class has ended.
    if (address.isEmpty() || !m_deps.resolve)
        return address;
    return m_deps.resolve(address).toString();
}

void LiveScreenController::setAudioOnly(bool on)
{
    if (on == m_audioOnly)
        return;
    m_audioOnly = on;
    Q_EMIT changed();
}

bool LiveScreenController::audioSwitchShown() const
{
    return m_join && m_join->audioUrl && !m_join->audioUrl->isEmpty() && !m_elsewhere && !m_join->waiting();
}

QString LiveScreenController::waitingTitle(const QString &language) const
{
    return m_join ? liveWaitingTitle(*m_join, languageNamed(language)) : QString();
}

QString LiveScreenController::waitingBody(const QString &language) const
{
    return m_join ? liveWaitingBody(*m_join, m_deps.now(), languageNamed(language)) : QString();
}

QString LiveScreenController::timeLine(const QString &language) const
{
    return m_join ? liveTimeLine(*m_join, m_deps.now(), languageNamed(language)) : QString();
}

QString LiveScreenController::minutesText(const QString &language) const
{
    return m_join ? liveMinutes(*m_join, languageNamed(language)) : QString();
}

void LiveScreenController::livePosition(const QVariant &positionMs)
{
    if (!m_deps.lag)
        return;
    bool known = false;
    const double position = positionMs.toDouble(&known);
    // Undefined does not convert to a number and is passed on as no position; 15250.7 becomes
    // 15250 ms.
    m_deps.lag->sample(this, known ? std::optional(qint64(position)) : std::nullopt);
}

void LiveScreenController::feedLag()
{
    if (!m_deps.lag)
        return;
    if (view() == View::Playing && m_join) {
        m_deps.lag->videoShown(
            this, m_join->onAirAt ? std::optional(m_join->onAirAt->toMSecsSinceEpoch()) : std::nullopt);
    } else {
        m_deps.lag->videoGone(this);
    }
}

void LiveScreenController::rejoin()
{
    // Clearing the error first puts the page back to Joining while the new join is on its way.
    if (m_error.failed()) {
        m_error = ErrorInfo();
        Q_EMIT changed();
    }
    open();
}

void LiveScreenController::playerEnded()
{
    // The last join said the class was on the air, so the end of the stream may not be the end of
    // the class, and a new join tells. At any other stage the end stands.
    if (m_join && m_join->stage == u"LIVE"_s)
        open();
}

QCoro::Task<> LiveScreenController::open()
{
    const QPointer<LiveScreenController> self(this);
    m_timer.stop();
    // Only the newest join may change the state. If a second open() starts while round 1 waits,
    // the counter is 2, and the answer or failure of round 1 is dropped.
    const int round = ++m_joinRound;
    try {
        const QString deviceId = co_await m_deps.deviceId();
        if (!self)
            co_return;
        const std::shared_ptr<StudyApi> api = m_deps.api();
        LiveJoin answer = co_await api->joinLive(m_materialId, deviceId);
        if (!self || round != m_joinRound)
            co_return;
        m_join = std::move(answer);
        m_error = ErrorInfo();
        m_elsewhere = false;
        keepAwake();
        // A waiting class gets one tick that joins again, a class with a session gets repeating
        // heartbeats. With neither, the timer stays stopped from the top of this method.
        if (m_join->waiting()) {
            m_timer.setSingleShot(true);
            m_timer.start(m_deps.retryDelay);
        } else if (m_join->sessionId) {
            m_timer.setSingleShot(false);
            m_timer.start(m_deps.heartbeatPeriod);
        }
        Q_EMIT changed();
        Q_EMIT joined();
    } catch (...) {
        if (!self || round != m_joinRound)
            co_return;
        // A first failure starts no timer and waits for rejoin(). A later one keeps m_join, so the
        // page goes on showing the class while the retry is pending.
        if (!m_join) {
            m_error = ErrorInfo::from(std::current_exception());
            Q_EMIT changed();
        } else {
            m_timer.setSingleShot(true);
            m_timer.start(m_deps.retryDelay);
        }
    }
}

// The join is taken by value, since open() may replace m_join while the heartbeat is awaited.
QCoro::Task<> LiveScreenController::beat(LiveJoin join)
{
    const QPointer<LiveScreenController> self(this);
    bool here = true;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        here = co_await api->liveHeartbeat(
            join.materialId.isEmpty() ? m_materialId : join.materialId, join.sessionId.value_or(QString()));
    } catch (...) {
        // A failed heartbeat is tried again at the next tick.
        co_return;
    }
    if (!self)
        co_return;
    if (!here) {
        // No more heartbeats once the class plays elsewhere; a join that succeeds clears the flag
        // and starts them again.
        m_timer.stop();
        m_elsewhere = true;
        keepAwake();
        Q_EMIT changed();
    }
    Q_EMIT heartbeatAnswered(here);
}

// Has to run after each change of m_join or m_elsewhere, since the hold is worked out from both.
void LiveScreenController::keepAwake()
{
    if (m_deps.awake)
        m_deps.awake->hold(this, m_join && m_join->stage == u"LIVE"_s && !m_elsewhere);
}

} // namespace qv
