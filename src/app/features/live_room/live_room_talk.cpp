// The talk half of the room's controller: an invitation becomes a short
// window to answer, an accepted talk gets a voice, and every way a talk ends
// leaves the ended talk for the views to show.
#include "features/live_room/live_room_controller.h"

#include "live_test/live_test_clock.h"

#include <QPointer>

#include <chrono>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// QCoro tasks start at once and run on after their Task object is destroyed, so taking the task
// and dropping it lets it finish on its own. An exception that leaves such a task reaches no
// caller.
template<typename T>
void detachTalkTask(QCoro::Task<T> task)
{
    Q_UNUSED(task);
}

} // namespace

// Folds one report of a talk into the state, from a read or from the reply to a request. A missing
// voice is reconnected only after a read, because after an acceptance acceptTalk() starts the
// voice itself.
void LiveRoomController::talkChanged(const std::optional<LiveTalk> &talk, bool fromRead)
{
    const std::optional<LiveTalk> previous = m_state.talk;
    if (!talk) {
        // Only a read says that no talk is left.
        if (previous && fromRead)
            talkOver(previous->ended());
        return;
    }
    // An old talk ending does not disturb the current one.
    if (previous && previous->id != talk->id && talk->state == LiveTalkState::Ended)
        return;
    switch (talk->state) {
    case LiveTalkState::Ended:
        talkOver(*talk);
        return;
    case LiveTalkState::Invited: {
        // A repeated invitation must not restart the countdown or turn an accepted talk back into
        // an invited one.
        if (previous && previous->id == talk->id)
            return;
        const QDateTime at = now();
        QDateTime until = at.addMSecs(inviteWindowMs);
        // The server's expiry can only shorten the window: with seven seconds to answer and an
        // expiry four seconds away, the timer runs for 4000 ms.
        if (talk->inviteExpiresAt && *talk->inviteExpiresAt < until)
            until = *talk->inviteExpiresAt;
        if (until <= at)
            return;
        m_inviteTalkId = talk->id;
        m_inviteTimer->start(std::chrono::milliseconds(at.msecsTo(until)));
        LiveRoomState next = m_state;
        next.talk = talk;
        next.inviteUntil = until;
        next.talkEnded.reset();
        next.talkError.reset();
        setState(std::move(next));
        return;
    }
    case LiveTalkState::Accepted:
    case LiveTalkState::Live:
        break;
    }
    LiveTalk current = *talk;
    // Reads and the live reply carry no media; the acceptance did.
    if (!current.media && previous && previous->id == current.id)
        current.media = previous->media;
    current.endedReason.reset();
    LiveRoomState next = m_state;
    next.talk = current;
    next.inviteUntil.reset();
    setState(std::move(next));
    scheduleTalkEnd(current);
    if (!m_voice && fromRead)
        detachTalkTask(reconnectVoice(current));
}

// Returns nothing when the voice started, no invitation was open or the controller is gone, else
// the name or reason of the failure. The reply goes through talkChanged() first, so the talk is in
// the state before startVoice() runs.
QCoro::Task<std::optional<QString>> LiveRoomController::acceptTalk()
{
    if (!m_state.invited())
        co_return std::nullopt;
    const QPointer<LiveRoomController> self(this);
    const LiveTalk talk = *m_state.talk;
    // Stopped before the request, so that the window cannot run out while the answer is on its
    // way.
    m_inviteTimer->stop();
    LiveRoomState next = m_state;
    next.voice = TalkVoicePhase::Connecting;
    next.inviteUntil.reset();
    setState(std::move(next));
    std::exception_ptr failure;
    LiveTalk answer;
    try {
        const std::shared_ptr<LiveRoomRepository> repo = repository();
        answer = co_await repo->answerTalk(m_deps.materialId, talk.id, true);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return std::nullopt;
    // A failed acceptance ends the talk here as missed; the reason goes to the caller and not into
    // talkError.
    if (failure) {
        talkOver(talk.ended(LiveTalkEndReason::Missed));
        co_return liveRoomReason(failure);
    }
    talkChanged(answer, false);
    if (!answer.media)
        co_return co_await failVoice(u"network"_s);
    co_return co_await startVoice(*answer.media);
}

// Ends the talk here first and tells the server second, so the views do not wait for the network.
// The talk is copied because talkOver() clears it from the state. No member is touched after the
// wait, so the controller may be gone by then.
QCoro::Task<> LiveRoomController::declineTalk()
{
    if (!m_state.talk)
        co_return;
    const LiveTalk talk = *m_state.talk;
    talkOver(talk.ended(LiveTalkEndReason::Declined));
    try {
        const std::shared_ptr<LiveRoomRepository> repo = repository();
        co_await repo->answerTalk(m_deps.materialId, talk.id, false);
    } catch (...) {
        // The talk is over here whatever the server says.
    }
}

QCoro::Task<> LiveRoomController::endTalk(bool failed)
{
    if (!m_state.talk)
        co_return;
    const LiveTalk talk = *m_state.talk;
    talkOver(talk.ended(failed ? LiveTalkEndReason::Failed : LiveTalkEndReason::Student));
    try {
        const std::shared_ptr<LiveRoomRepository> repo = repository();
        co_await repo->endTalk(m_deps.materialId, talk.id, failed);
    } catch (...) {
        // The talk is over here whatever the server says.
    }
}

QCoro::Task<std::optional<QString>> LiveRoomController::startVoice(LiveTalkMedia media)
{
    const QPointer<LiveRoomController> self(this);
    co_await stopVoice();
    if (!self)
        co_return std::nullopt;
    // A build without a voice cannot talk.
    if (!m_deps.voice)
        co_return co_await failVoice(talkVoiceFailureName(TalkVoiceFailure::Network));
    // Released later: the voice may be let go while it is telling of its
    // status.
    std::shared_ptr<TalkVoice> voice(
        m_deps.voice().release(), [](QObject *object) { object->deleteLater(); });
    // Stored before start(), because the handler below drops the status of a voice that is not
    // m_voice. The local `voice` keeps the object alive if m_voice is cleared while start() is
    // awaited.
    m_voice = voice;
    if (m_deps.duck)
        m_deps.duck(true);
    LiveRoomState next = m_state;
    next.voice = TalkVoicePhase::Connecting;
    next.micOn = true;
    setState(std::move(next));
    // A voice being replaced cannot disturb the next one.
    QObject::connect(
        voice.get(), &TalkVoice::status, this, [this, raw = voice.get()](TalkVoiceStatus status) {
            if (m_voice.get() == raw)
                voiceStatus(status);
        });
    QString failed;
    try {
        // A finished start() does not set the phase to On; voiceStatus() does that when the voice
        // reports Sending.
        co_await voice->start(media);
        co_return std::nullopt;
    } catch (const TalkVoiceException &error) {
        failed = talkVoiceFailureName(error.failure());
    } catch (...) {
        failed = talkVoiceFailureName(TalkVoiceFailure::Network);
    }
    if (!self)
        co_return std::nullopt;
    co_return co_await failVoice(failed);
}

void LiveRoomController::voiceStatus(TalkVoiceStatus status)
{
    LiveRoomState next = m_state;
    switch (status) {
    case TalkVoiceStatus::Connecting:
        return;
    case TalkVoiceStatus::Sending:
        next.voice = TalkVoicePhase::On;
        setState(std::move(next));
        // The first sound from the student makes the talk live.
        if (m_state.talk && m_state.talk->state == LiveTalkState::Accepted)
            detachTalkTask(goLive(m_state.talk->id));
        return;
    case TalkVoiceStatus::Hearing:
        next.hearingTeacher = true;
        setState(std::move(next));
        return;
    case TalkVoiceStatus::Lost:
        next.voice = TalkVoicePhase::Lost;
        next.hearingTeacher = false;
        setState(std::move(next));
        // The task runs up to its first wait at once, so with a talk in the state talkOver() has
        // already replaced Lost with None when this call returns.
        detachTalkTask(endTalk(true));
        return;
    }
}

// `talkId` is taken by value: a reference into m_state would dangle once another report replaces
// the talk.
QCoro::Task<> LiveRoomController::goLive(QString talkId)
{
    const QPointer<LiveRoomController> self(this);
    std::optional<LiveTalk> reply;
    try {
        const std::shared_ptr<LiveRoomRepository> repo = repository();
        reply = co_await repo->talkLive(m_deps.materialId, talkId);
    } catch (...) {
        // The voice runs anyway; a later read shows the talk as it is.
    }
    if (self && reply)
        talkChanged(reply, false);
}

QCoro::Task<QString> LiveRoomController::failVoice(QString name)
{
    LiveRoomState next = m_state;
    // Set before endTalk(), whose talkOver() leaves talkError alone.
    next.talkError = name;
    setState(std::move(next));
    co_await endTalk(true);
    co_return name;
}

QCoro::Task<> LiveRoomController::reconnectVoice(LiveTalk talk)
{
    const QPointer<LiveRoomController> self(this);
    std::optional<LiveTalkMedia> media;
    try {
        const std::shared_ptr<LiveRoomRepository> repo = repository();
        media = co_await repo->talkMedia(m_deps.materialId, talk.id);
    } catch (...) {
        // The talk stays without a voice until it ends.
        co_return;
    }
    // While the media was fetched, the talk may have ended or been replaced, or another voice may
    // have started.
    if (!self || !m_state.talk || m_state.talk->id != talk.id || m_voice)
        co_return;
    co_await startVoice(*media);
}

QCoro::Task<> LiveRoomController::stopVoice()
{
    // Emptied before the first wait, so callers that do not await this already see no voice. The
    // local pointer keeps the voice alive until stop() has finished.
    const std::shared_ptr<TalkVoice> voice = std::exchange(m_voice, {});
    if (voice)
        QObject::disconnect(voice.get(), nullptr, this, nullptr);
    if (m_deps.duck)
        m_deps.duck(false);
    if (voice)
        co_await voice->stop();
}

void LiveRoomController::scheduleTalkEnd(const LiveTalk &talk)
{
    // Stopped first, so that a talk without an end does not inherit the limit of an earlier
    // report.
    m_talkEndTimer->stop();
    if (!talk.endsAt)
        return;
    m_endingTalkId = talk.id;
    // An end 90 s away gives 90000 ms; one already past gives 0, so the timer fires as soon as the
    // event loop runs.
    m_talkEndTimer->start(std::chrono::milliseconds(std::max<qint64>(0, now().msecsTo(*talk.endsAt))));
}

void LiveRoomController::talkOver(const LiveTalk &ended)
{
    m_inviteTimer->stop();
    m_talkEndTimer->stop();
    detachTalkTask(stopVoice());
    LiveRoomState next = m_state;
    next.talk.reset();
    next.inviteUntil.reset();
    next.talkEnded = ended;
    next.voice = TalkVoicePhase::None;
    next.hearingTeacher = false;
    // The microphone choice belongs to one talk; the next starts with it on.
    next.micOn = true;
    // A voice failure noted just before stays beside the ended talk.
    setState(std::move(next));
}

QCoro::Task<> LiveRoomController::setMicOn(bool on)
{
    LiveRoomState next = m_state;
    next.micOn = on;
    setState(std::move(next));
    // Without a voice only the state changes, and startVoice() turns the microphone on again for a
    // new one.
    if (const std::shared_ptr<TalkVoice> voice = m_voice)
        co_await voice->setMicOn(on);
}

void LiveRoomController::talkNoticed()
{
    if (!m_state.talkEnded && !m_state.talkError)
        return;
    LiveRoomState next = m_state;
    next.talkEnded.reset();
    next.talkError.reset();
    setState(std::move(next));
}

} // namespace qv
