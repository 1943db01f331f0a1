/*
 * Runs the student's part in a live test, from the invitation to the result. Changes of state go
 * through `set`, which emits `changed`. `join` and `rejoin` hand the hub's snapshot to `apply`;
 * later events pass through `hold`, wait in m_held for the video's lag, and `release` gives them
 * to `show`. Each new join and each `leave` raises m_round, so a coroutine that wakes after a wait
 * compares it with the value it started with and gives up if the session has changed.
 */
#include "live_test/live_test_controller.h"

#include "api/study_api.h"
#include "chat/chat_hub.h"
#include "data/next_signal.h"
#include "live_test/live_test_clock.h"
#include "live_test/live_test_hub.h"
#include "live_test/live_test_logging.h"
#include "live_test/live_test_rules.h"
#include "routing/route_table.h"
#include "session/app_lifecycle.h"
#include "session/sign_in_owner.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Joins several lambdas into one visitor for std::visit. A lambda for the exact event type wins
// over the generic one, which takes the rest.
template<class... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};
// Spelled out for compilers without deduction for aggregates.
template<class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The text a failed join or answer shows: the hub's own message, else the
// one for an unreachable hub.
QString liveFailureMessage(const std::exception &error)
{
    if (const auto *live = dynamic_cast<const LiveTestException *>(&error))
        return live->message();
    return readableHubError(failureText(error));
}

} // namespace

// The clock and the hub are used unchecked and must be set; the chat and the lifecycle may be
// null.
LiveTestController::LiveTestController(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    m_wakeTimer = m_deps.clock->makeTimer([this] { release(); });
    // Runs resultDelayMs after the finish was shown and uncovers the result. The check guards
    // against a state that no longer has one.
    m_resultTimer = m_deps.clock->makeTimer([this] {
        if (!m_state.finished)
            return;
        LiveTestState next = m_state;
        next.resultShown = true;
        set(std::move(next));
        play(LiveTestSound::Applause);
    });
    m_retryTimer = m_deps.clock->makeTimer([this] { retryRejoin(); });
    if (m_deps.chat)
        connect(m_deps.chat, &ChatHub::received, this, &LiveTestController::chatEvent);
    connect(m_deps.hub, &LiveTestHub::received, this, &LiveTestController::hubEvent);
    if (m_deps.lifecycle)
        connect(m_deps.lifecycle, &AppLifecycle::resumed, this, &LiveTestController::resumed);
    if (activeSignIn()) {
        // Queued, so the check runs from the event loop after construction, when the owner has had
        // the chance to connect to the signals.
        QMetaObject::invokeMethod(
            this, [this] { auto checking = checkNow(); }, Qt::QueuedConnection);
    }
}

LiveTestController::~LiveTestController() = default;

void LiveTestController::set(LiveTestState next)
{
    m_state = std::move(next);
    Q_EMIT changed();
}

qint64 LiveTestController::now() const
{
    return m_deps.clock->nowMs();
}

qint64 LiveTestController::lagNow() const
{
    // Before the session's own offset is known the app's clock offset
    // stands in.
    const qint64 offset = !m_state.sessionId || m_state.joining
        ? (m_deps.serverOffsetMs ? m_deps.serverOffsetMs() : 0)
        : m_state.offsetMs;
    // Without a lag source the lag is 0, and `hold` then shows events at once.
    return m_deps.lagMs ? m_deps.lagMs(offset) : 0;
}

std::optional<SignIn> LiveTestController::activeSignIn() const
{
    return m_deps.activeSignIn ? m_deps.activeSignIn() : std::nullopt;
}

void LiveTestController::refresh(const QString &name) const
{
    if (m_deps.refresh)
        m_deps.refresh(name);
}

void LiveTestController::play(LiveTestSound sound) const
{
    if (m_deps.muted && m_deps.muted())
        return;
    if (m_deps.play)
        m_deps.play(sound);
}

// Asks the backend for the tests running now and offers the first one that the student has not
// dismissed. A failure is only logged, since nobody is waiting for the outcome.
QCoro::Task<> LiveTestController::checkNow()
{
    if (!activeSignIn())
        co_return;
    const QPointer<LiveTestController> self(this);
    refresh(u"myLiveTestNow"_s);
    QList<LiveTestInvite> invites;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        QCoro::Task<QList<LiveTestInvite>> asked = api->myLiveTestNow();
        invites = co_await std::move(asked);
    } catch (const std::exception &error) {
        qCDebug(lcLiveTest).noquote() << u"Live tests now: "_s + failureText(error);
        co_return;
    }
    // A session or an invitation that came up during the request takes precedence over this older
    // list.
    if (!self || m_state.sessionId || m_state.invite)
        co_return;
    for (const LiveTestInvite &invite : std::as_const(invites)) {
        if (!m_dismissed.contains(invite.sessionId)) {
            invited(invite);
            break;
        }
    }
}

// Puts an invitation before the student, in place of one already shown, but not during a session.
// With `again` an earlier dismissal is forgotten first; otherwise a dismissed session stays quiet.
void LiveTestController::invited(const LiveTestInvite &invite, bool again)
{
    if (m_state.sessionId)
        return;
    if (again)
        m_dismissed.remove(invite.sessionId);
    if (m_dismissed.contains(invite.sessionId))
        return;
    LiveTestState next = m_state;
    next.invite = invite;
    next.error.reset();
    set(std::move(next));
    refresh(u"myLiveTestNow"_s);
}

void LiveTestController::chatEvent(const ChatEvent &event)
{
    // A teacher's push shows again, even after a dismissal.
    if (const auto *invite = std::get_if<LiveTestInviteEvent>(&event))
        invited(invite->invite, true);
}

void LiveTestController::dismissInvite()
{
    if (!m_state.invite)
        return;
    // Recorded before `set`, so that a listener that looks for invitations at once already finds
    // this one dismissed.
    m_dismissed.insert(m_state.invite->sessionId);
    LiveTestState next = m_state;
    next.invite.reset();
    set(std::move(next));
}

QCoro::Task<bool> LiveTestController::acceptInvite()
{
    if (!m_state.invite)
        co_return false;
    // A copy, because `join` replaces the state that holds the invitation.
    const LiveTestInvite invite = *m_state.invite;
    QCoro::Task<bool> joining = join(invite.sessionId, invite.title);
    co_return co_await std::move(joining);
}

QCoro::Task<bool> LiveTestController::open(QString sessionId)
{
    // A session that is joined and shows no error is kept as it is. In the other cases `join`
    // waits for the join under way or enters afresh.
    if (m_state.sessionId == sessionId && !m_state.joining && !m_state.error)
        co_return true;
    QCoro::Task<bool> joining = join(sessionId);
    co_return co_await std::move(joining);
}

// Leaves the present session if there is one, shows the joining state, then connects and enters
// through the hub. Gives false when nobody is signed in, when the hub fails, or when another join
// or leave has taken over meanwhile. The arguments are values because the coroutine may outlive
// the caller's strings once it suspends.
QCoro::Task<bool> LiveTestController::join(QString sessionId, std::optional<QString> title)
{
    const std::optional<SignIn> signIn = activeSignIn();
    if (!signIn)
        co_return false;
    const QPointer<LiveTestController> self(this);
    if (m_state.sessionId == sessionId && m_state.joining) {
        // One join per session at a time: a second one would start the
        // connection again and stop the first one's.
        const quint64 round = m_round;
        // `changed` comes for other reasons too, so the condition is tested again after each one.
        while (self && m_round == round && m_state.sessionId == sessionId && m_state.joining)
            co_await nextSignal(this, &LiveTestController::changed);
        // A failed join clears the session id, so the comparison with `sessionId` already tells
        // failure from success.
        co_return self &&m_round == round &&m_state.sessionId == sessionId && !m_state.joining
            && !m_state.error;
    }
    if (m_state.sessionId) {
        QCoro::Task<> leaving = leave();
        co_await std::move(leaving);
        if (!self)
            co_return false;
    }
    // Read before the fresh state below, which carries no invitation, takes the place of the
    // present one.
    std::optional<QString> materialId;
    if (m_state.invite && m_state.invite->sessionId == sessionId)
        materialId = m_state.invite->materialId;
    dropHeld();
    m_retryTimer->stop();
    LiveTestState fresh;
    fresh.sessionId = sessionId;
    fresh.joining = true;
    // Stands in until `apply` puts the snapshot's title here.
    fresh.title = title.value_or(m_state.invite ? m_state.invite->title : QString());
    // Raised before `set`, whose listeners may leave or join at once; this join then sees a
    // different round after its wait and stops.
    const quint64 round = ++m_round;
    set(std::move(fresh));
    // Not awaited, so finding the class page neither delays the join nor makes it fail. A QCoro
    // task starts at once and runs on after its Task object is gone.
    auto entering = intoClass(sessionId, materialId);

    LiveSnapshot snapshot;
    std::optional<QString> failure;
    try {
        QCoro::Task<> connecting = m_deps.hub->connect(signInOwner(*signIn));
        co_await std::move(connecting);
        QCoro::Task<LiveSnapshot> joining = m_deps.hub->join(sessionId);
        snapshot = co_await std::move(joining);
    } catch (const std::exception &error) {
        failure = liveFailureMessage(error);
    }
    // Comes before the failure is looked at: the error of an abandoned join must not overwrite the
    // state of a newer one.
    if (!self || round != m_round)
        co_return false;
    if (failure) {
        // Holds the error alone. Without a session id the student counts as outside, so a new
        // invitation can show and the same test can be opened again.
        LiveTestState failed;
        failed.error = failure;
        set(std::move(failed));
        auto stopping = m_deps.hub->disconnect();
        co_return false;
    }
    apply(snapshot);
    co_return true;
}

// Asks for the class page that belongs to the session. The material comes from the invitation when
// there was one, else from the list of running tests; if the session is not in that list, nothing
// is pushed.
QCoro::Task<> LiveTestController::intoClass(QString sessionId, std::optional<QString> materialId)
{
    const QPointer<LiveTestController> self(this);
    const quint64 round = m_round;
    if (!materialId) {
        try {
            const std::shared_ptr<StudyApi> api = m_deps.api();
            QCoro::Task<QList<LiveTestInvite>> asked = api->myLiveTestNow();
            const QList<LiveTestInvite> invites = co_await std::move(asked);
            for (const LiveTestInvite &invite : invites) {
                if (invite.sessionId == sessionId) {
                    materialId = invite.materialId;
                    break;
                }
            }
        } catch (const std::exception &error) {
            qCDebug(lcLiveTest).noquote() << u"Live test class: "_s + failureText(error);
            co_return;
        }
    }
    // The lookup may have taken a while: the join can have failed or the student can have left,
    // and then no page may open.
    if (!materialId || !self || round != m_round || m_state.sessionId != sessionId || m_state.error)
        co_return;
    const QString location = m_deps.currentLocation ? m_deps.currentLocation() : QString();
    // Drops the query, so "/live/7?tab=chat" is compared as "/live/7".
    const QString path = location.section(u'?', 0, 0);
    // A student already in a live class stays there.
    if (!path.startsWith(u"/live/"_s))
        Q_EMIT pushRequested(pathFor(u"/live/:materialId"_s, {{u"materialId"_s, *materialId}}));
}

// When the app comes back, an unfinished session is entered again to catch up on what was missed,
// and without a session invitations are looked up. A join under way fetches its own snapshot, and
// a finished test needs none.
void LiveTestController::resumed()
{
    if (m_state.sessionId && !m_state.finished && !m_state.joining) {
        auto rejoining = rejoin(*m_state.sessionId);
    } else if (!m_state.sessionId) {
        auto checking = checkNow();
    }
}

// Enters the same session again without the joining state: what is on screen stays until the
// snapshot arrives. A failure is logged and given as false, which `retryRejoin` uses to plan the
// next attempt.
QCoro::Task<bool> LiveTestController::rejoin(QString sessionId)
{
    const std::optional<SignIn> signIn = activeSignIn();
    if (!signIn)
        co_return false;
    const QPointer<LiveTestController> self(this);
    // Read but not raised, because a rejoin belongs to the same session; a leave or another join
    // in the meantime still makes its snapshot void.
    const quint64 round = m_round;
    LiveSnapshot snapshot;
    try {
        QCoro::Task<> connecting = m_deps.hub->connect(signInOwner(*signIn));
        co_await std::move(connecting);
        QCoro::Task<LiveSnapshot> joining = m_deps.hub->join(sessionId);
        snapshot = co_await std::move(joining);
    } catch (const std::exception &error) {
        qCDebug(lcLiveTest).noquote() << u"Live test rejoin: "_s + failureText(error);
        co_return false;
    }
    if (!self || round != m_round || m_state.sessionId != sessionId)
        co_return false;
    apply(snapshot);
    co_return true;
}

// Replaces what is known of the test with the hub's snapshot, after a join as after a rejoin.
void LiveTestController::apply(const LiveSnapshot &snapshot)
{
    // Events still held may be older than the snapshot; shown after it, they would turn the state
    // back.
    dropHeld();
    m_retryTimer->stop();
    const qint64 at = now();
    // A server time below 1 is no reading, so the former offset stays. A server time of 1005000 at
    // a local 1000000 gives an offset of 5000.
    const qint64 offset = snapshot.serverNow >= 1 ? snapshot.serverNow - at : m_state.offsetMs;
    // Starts from the present state because the session id is not taken from the snapshot.
    LiveTestState next = m_state;
    next.invite.reset();
    next.joining = false;
    next.title = snapshot.title;
    next.questionCount = snapshot.questionCount;
    next.secondsPerQuestion = snapshot.secondsPerQuestion;
    next.status = snapshot.status;
    next.questionState = snapshot.questionState;
    next.question = snapshot.question;
    next.myOptionIds = snapshot.myOptionIds;
    next.myNumeric = snapshot.myNumeric;
    next.revealed = snapshot.revealed;
    next.score = snapshot.score;
    next.finished = snapshot.finished;
    next.submitted = snapshot.hasMyAnswer;
    // A test that ended before the join shows its result at once.
    next.resultShown = snapshot.finished.has_value();
    next.cancelled = snapshot.status == u"CANCELLED"_s;
    next.error.reset();
    next.offsetMs = offset;
    next.connectionLost = false;
    next.questionEndsAt.reset();
    if (snapshot.question) {
        // The lag as measured with this snapshot's offset.
        const qint64 lag = m_deps.lagMs ? m_deps.lagMs(offset) : 0;
        // The end is worked out anew from the question's deadline, since the student may have come
        // in midway through it.
        next.questionEndsAt = snapshotQuestionEndsAt(at, offset, lag, snapshot.question->deadlineTs,
            liveLimitMs(*snapshot.question, snapshot.secondsPerQuestion));
    }
    set(std::move(next));
    reportLag();
}

// Connection events and a cancellation act at once. The others go through `hold`, so that the test
// does not run ahead of the video. Without a session events are ignored.
void LiveTestController::hubEvent(const LiveTestEvent &event)
{
    if (!m_state.sessionId)
        return;
    std::visit(Overloaded{
                   [this](const LiveReconnectedEvent &) {
                       // The fresh snapshot replaces whatever was missed.
                       if (!m_state.finished) {
                           auto rejoining = rejoin(*m_state.sessionId);
                       }
                   },
                   [this](const LiveClosedEvent &) { connectionClosed(); },
                   [this](const LiveCancelledEvent &) {
                       // Otherwise a question still waiting could open after the test was
                       // cancelled.
                       dropHeld();
                       LiveTestState next = m_state;
                       next.status = u"CANCELLED"_s;
                       next.cancelled = true;
                       set(std::move(next));
                   },
                   [this, &event](const LiveQuestionEvent &question) {
                       if (question.serverNow > 0) {
                           // Stored now, even if the question itself has to wait, because `hold`
                           // works out its lag from this offset.
                           LiveTestState next = m_state;
                           next.offsetMs = question.serverNow - now();
                           set(std::move(next));
                       }
                       hold(event);
                   },
                   [this, &event](const auto &) { hold(event); },
               },
        event);
}

void LiveTestController::dropHeld()
{
    m_held.clear();
    m_wakeTimer->stop();
}

// Shows an event at once when there is no lag and nothing waits, else queues it. With a lag of
// 6000 at 100000 it is due at 106000; one that follows at 102000 with no lag is due at 106000 too,
// not before it.
void LiveTestController::hold(const LiveTestEvent &event)
{
    const qint64 lag = lagNow();
    if (lag < 1 && m_held.isEmpty()) {
        show(event, false);
        return;
    }
    // Once one event waits, the later ones queue behind it.
    m_held.add(event, lag, now());
    wake();
}

// Sets the one timer for the front of the queue, which is the earliest due. An event already
// overdue gets a wait of 0. Needed after each change of the queue, as the timer fires only once.
void LiveTestController::wake()
{
    m_wakeTimer->stop();
    if (const std::optional<qint64> due = m_held.nextDue())
        m_wakeTimer->start(std::chrono::milliseconds(std::max<qint64>(*due - now(), 0)));
}

void LiveTestController::release()
{
    if (!m_state.sessionId) {
        m_held.clear();
        return;
    }
    const quint64 round = m_round;
    const QPointer<LiveTestController> self(this);
    // Taken out of the queue before the first is shown, since showing one runs listeners that may
    // change m_held.
    const QList<LiveTestEvent> due = m_held.takeDue(now());
    for (const LiveTestEvent &event : due) {
        // Showing one may end the session (a listener may leave).
        if (!self)
            return;
        if (round != m_round || !m_state.sessionId) {
            m_held.clear();
            return;
        }
        show(event, true);
    }
    if (self)
        wake();
}

// Carries one event into the state. `held` says whether it waited in the queue and matters only
// for a question's time limit. Event types without a branch here change nothing.
void LiveTestController::show(const LiveTestEvent &event, bool held)
{
    LiveTestState next = m_state;
    if (const auto *asked = std::get_if<LiveQuestionEvent>(&event)) {
        const qint64 limit = shownQuestionLimitMs(liveLimitMs(asked->question, m_state.secondsPerQuestion),
            held, asked->serverNow, asked->question.deadlineTs);
        next.status = u"RUNNING"_s;
        next.questionState = u"OPEN"_s;
        next.question = asked->question;
        // Choices and the answer belong to the question before; left in place, they would show on
        // this one and `submitted` would block answering it.
        next.selected.clear();
        next.myOptionIds.clear();
        next.myNumeric.reset();
        next.submitted = false;
        next.revealed.reset();
        next.error.reset();
        // Local time, counted from the moment the question appears rather than from its arrival.
        next.questionEndsAt = now() + limit;
        set(std::move(next));
    } else if (const auto *locked = std::get_if<LiveLockedEvent>(&event)) {
        // A closing of another question, or after the reveal, changes nothing.
        if (!m_state.question || m_state.question->questionId != locked->questionId || !m_state.open())
            return;
        next.questionState = u"LOCKED"_s;
        set(std::move(next));
    } else if (const auto *revealed = std::get_if<LiveRevealedEvent>(&event)) {
        next.questionState = u"REVEALED"_s;
        next.revealed = revealed->revealed;
        next.score = revealed->revealed.score;
        const bool right = revealed->revealed.correct;
        set(std::move(next));
        if (right)
            play(LiveTestSound::Ding);
    } else if (const auto *ended = std::get_if<LiveFinishedEvent>(&event)) {
        next.status = u"FINISHED"_s;
        next.finished = ended->finished;
        // The result stays covered during the drum roll, until m_resultTimer sets this.
        next.resultShown = false;
        next.questionState = u"NONE"_s;
        set(std::move(next));
        play(LiveTestSound::DrumRoll);
        m_resultTimer->start(std::chrono::milliseconds(resultDelayMs));
    }
}

void LiveTestController::connectionClosed()
{
    // Acts once for each loss: the flag stays until `apply` clears it, so further closings do not
    // set the retries back to the first delay.
    if (!m_state.runOpen() || m_state.connectionLost)
        return;
    LiveTestState next = m_state;
    next.connectionLost = true;
    set(std::move(next));
    m_retryAttempt = 0;
    // The first wait uses attempt 0, and each failed retry moves on to 1, 2 and so forth.
    m_retryTimer->start(std::chrono::milliseconds(rejoinDelayMs(m_retryAttempt++)));
}

void LiveTestController::retryRejoin()
{
    if (!m_state.runOpen() || !m_state.connectionLost)
        return;
    const QPointer<LiveTestController> self(this);
    const quint64 round = m_round;
    // The lambda captures nothing on purpose of lifetime: its closure is gone at the end of this
    // statement, while parameters are kept in the coroutine's frame for use after the wait.
    [](LiveTestController *controller, QPointer<LiveTestController> self, quint64 round,
        QString sessionId) -> QCoro::Task<> {
        QCoro::Task<bool> rejoining = controller->rejoin(sessionId);
        const bool back = co_await std::move(rejoining);
        // `self` is tested before `controller` is touched, as both point to the same object. A
        // success, a new round, or a run that has ended needs no further attempt.
        if (back || !self || round != controller->m_round || !controller->m_state.connectionLost
            || !controller->m_state.runOpen()) {
            co_return;
        }
        controller->m_retryTimer->start(
            std::chrono::milliseconds(rejoinDelayMs(controller->m_retryAttempt++)));
    }(this, self, round, *m_state.sessionId);
}

void LiveTestController::toggle(const QString &optionId)
{
    // After sending, the choice is fixed, so that the screen matches what the hub was given.
    if (!m_state.open() || m_state.submitted)
        return;
    LiveTestState next = m_state;
    if (!next.selected.removeOne(optionId))
        next.selected.append(optionId);
    set(std::move(next));
}

// Sends the answer to the open question. Options passed in win; without them a question with
// several choices sends the ticked ones. The answer shows as sent before the hub replies, which
// also keeps a second tap from sending it twice.
QCoro::Task<> LiveTestController::answer(std::optional<QStringList> optionIds, std::optional<double> numeric)
{
    if (!m_state.question || !m_state.sessionId || !m_state.open() || m_state.submitted)
        co_return;
    const QStringList options
        = optionIds ? *optionIds : (m_state.question->multi() ? m_state.selected : QStringList());
    // An answer needs an option or a number. The number is tested for presence, so 0 is sent like
    // any other.
    if (options.isEmpty() && !numeric)
        co_return;
    const QPointer<LiveTestController> self(this);
    const quint64 round = m_round;
    const QString sessionId = *m_state.sessionId;
    const QString questionId = m_state.question->questionId;
    LiveTestState sent = m_state;
    sent.myOptionIds = options;
    sent.myNumeric = numeric;
    sent.submitted = true;
    sent.error.reset();
    set(std::move(sent));
    // The lag at the moment of sending.
    const qint64 lag = reportedLagMs(lagNow());

    LiveAnswerReply reply;
    std::optional<QString> failure;
    try {
        QCoro::Task<LiveAnswerReply> answering
            = m_deps.hub->answer(sessionId, questionId, options, numeric, lag);
        reply = co_await std::move(answering);
    } catch (const LiveTestException &error) {
        failure = error.message();
    } catch (const std::exception &error) {
        failure = failureText(error);
    }
    if (!self || round != m_round)
        co_return;
    // The next question may have opened during the wait, and this reply must not touch it.
    const bool sameQuestion = m_state.question && m_state.question->questionId == questionId;
    if (failure) {
        // The student may answer again while the question is open.
        if (!sameQuestion || !m_state.open())
            co_return;
        LiveTestState next = m_state;
        next.submitted = false;
        next.myOptionIds.clear();
        next.myNumeric.reset();
        next.error = failure;
        set(std::move(next));
    } else if (!reply.accepted && sameQuestion) {
        // A refused answer stays sent.
        LiveTestState next = m_state;
        next.error = reply.reason;
        set(std::move(next));
    }
}

qint64 LiveTestController::remainingMs() const
{
    if (!m_state.question)
        return 0;
    return remainingQuestionMs(
        m_state.questionEndsAt, now(), liveLimitMs(*m_state.question, m_state.secondsPerQuestion));
}

// Tells the hub the student's lag, after each snapshot and at each beat of LiveTestBeat. Nothing
// waits for the outcome.
void LiveTestController::reportLag()
{
    if (!m_state.sessionId || !m_state.runOpen())
        return;
    auto reporting = m_deps.hub->reportLag(*m_state.sessionId, reportedLagMs(lagNow()));
}

// Ends the session and returns to an empty state. The round is raised and the state cleared before
// the wait for the hub, so that pending coroutines give up and the screen changes without waiting
// for the disconnect.
QCoro::Task<> LiveTestController::leave()
{
    const QPointer<LiveTestController> self(this);
    m_resultTimer->stop();
    m_retryTimer->stop();
    dropHeld();
    // Both are read before `set` wipes them.
    const bool wasInSession = m_state.sessionId.has_value();
    const bool hadFinished = m_state.finished.has_value();
    ++m_round;
    set(LiveTestState{});
    if (wasInSession) {
        QCoro::Task<> stopping = m_deps.hub->disconnect();
        co_await std::move(stopping);
    }
    // A finished test changes the student's attempts and lists, so these are fetched again;
    // leaving early skips that.
    if (hadFinished && self) {
        refresh(u"myAttempts"_s);
        refresh(u"myTests"_s);
        refresh(u"myLiveTestNow"_s);
    }
}

void LiveTestController::clearError()
{
    if (!m_state.error)
        return;
    LiveTestState next = m_state;
    next.error.reset();
    set(std::move(next));
}

// Starts the coroutine and returns at once; the outcome shows in the state. The same goes for
// `accept`, `sendAnswer` and `leaveTest`.
void LiveTestController::openTest(const QString &sessionId)
{
    auto opening = open(sessionId);
}

void LiveTestController::accept()
{
    auto accepting = acceptInvite();
}

void LiveTestController::sendAnswer(const QVariant &optionIds, const QVariant &numeric)
{
    std::optional<QStringList> options;
    // An undefined or null value from QML means that no options were given, which `answer` treats
    // differently from an empty list.
    if (optionIds.isValid() && !optionIds.isNull())
        options = optionIds.toStringList();
    std::optional<double> number;
    if (numeric.isValid() && !numeric.isNull())
        number = numeric.toDouble();
    auto answering = answer(options, number);
}

void LiveTestController::leaveTest()
{
    auto leaving = leave();
}

void LiveTestController::signInChanged(
    const std::optional<SignIn> &previous, const std::optional<SignIn> &next)
{
    const auto owner = [](const std::optional<SignIn> &signIn) {
        return signIn ? std::optional(signInOwner(*signIn)) : std::nullopt;
    };
    // A renewed token keeps the session: the hub asks for the token at its
    // next attempt.
    if (owner(previous) == owner(next))
        return;
    // Clears the state before its first wait, so the check below already finds no session and can
    // offer the new student's tests.
    auto leaving = leave();
    if (next) {
        auto checking = checkNow();
    }
}

} // namespace qv
