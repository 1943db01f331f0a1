/*
 * Keeps one class's live room as a single state value: a change is made on a copy, and setState
 * stores it and tells the views. sync drives it by the class's stage: LIVE can start the room,
 * which is read and then joined to the hub, and ENDED lets the hub and the voice go. Pushes arrive
 * in handle, while the student's actions await the repository and merge its answer. An await can
 * outlive the controller, so a QPointer is checked before members are used again, and the state is
 * copied afresh because pushes may have changed it.
 */
#include "features/live_room/live_room_controller.h"

#include "api/remote_exceptions.h"
#include "features/live_room/live_chat_text.h"
#include "live_test/live_test_clock.h"

#include <QPointer>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

const QString kLive = u"LIVE"_s;
const QString kEnded = u"ENDED"_s;

// Runs `task` to its end without anyone waiting for it.
template<typename T>
void detachRoomTask(QCoro::Task<T> task)
{
    // A QCoro task starts when it is called, so it is already running here, and dropping the
    // handle does not cancel it. An exception that escapes the task is lost with it, so a detached
    // task has to deal with its own failures.
    Q_UNUSED(task);
}

// The server refused the read itself, not the session.
bool refusedRead(const std::exception_ptr &failure)
{
    // Rethrowing is the way to sort a stored exception by type. Handlers are tried in order, so an
    // expired session is settled as false before GraphqlException is considered.
    try {
        std::rethrow_exception(failure);
    } catch (const SessionExpiredException &) {
        return false;
    } catch (const GraphqlException &) {
        return true;
    } catch (...) { }
    return false;
}

// Takes its own share of the hub, which keeps it alive until the disconnect is done although m_hub
// has already been emptied.
QCoro::Task<> disconnectRoomHub(std::shared_ptr<LiveRoomHub> hub)
{
    co_await hub->disconnect();
}

// A free function with its own copies, since it goes on after the controller is destroyed.
QCoro::Task<> endTalkOnLeaving(
    std::shared_ptr<LiveRoomRepository> repository, QString materialId, QString talkId)
{
    try {
        co_await repository->endTalk(materialId, talkId, false);
    } catch (...) {
        // Leaving the room does not wait for the server's word.
    }
}

std::chrono::milliseconds untilMoment(const QDateTime &from, const QDateTime &to)
{
    // A moment already past gives a wait of 0, not a negative one.
    return std::chrono::milliseconds(std::max<qint64>(0, from.msecsTo(to)));
}

} // namespace

// The text an action gives for its failure: the server's message, an empty
// text for a lost connection, else the failure's own text.
QString liveRoomReason(const std::exception_ptr &failure)
{
    // The failure must hold an exception, as rethrowing a null pointer is undefined. An empty
    // result is still a failure: callers return it inside an optional, where only nullopt means
    // success.
    try {
        std::rethrow_exception(failure);
    } catch (const GraphqlException &error) {
        return error.message();
    } catch (const NetworkException &) {
        return QString();
    } catch (const QvException &error) {
        return error.text();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) { }
    return QString();
}

LiveRoomController::LiveRoomController(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    // Lifts a timed block without a word from the server; scheduleUnblock sets the time.
    m_unblockTimer = m_deps.clock->makeTimer([this] {
        LiveRoomState next = m_state;
        next.blocked = false;
        next.blockedUntil.reset();
        setState(std::move(next));
    });
    // An invitation left unanswered is declined. The id is compared because the state may hold
    // another talk by the time this fires.
    m_inviteTimer = m_deps.clock->makeTimer([this] {
        if (m_state.invited() && m_state.talk->id == m_inviteTalkId)
            detachRoomTask(declineTalk());
    });
    m_talkEndTimer = m_deps.clock->makeTimer([this] {
        if (m_state.talk && m_state.talk->id == m_endingTalkId)
            talkOver(m_state.talk->ended(LiveTalkEndReason::Timeout));
    });
}

LiveRoomController::~LiveRoomController()
{
    // The timers' callbacks use this, so they are stopped before anything else.
    m_unblockTimer->stop();
    m_inviteTimer->stop();
    m_talkEndTimer->stop();
    if (m_hub) {
        // Signals are cut first, because the hub lives on during its disconnect and could still
        // tell of a push.
        QObject::disconnect(m_hub.get(), nullptr, this, nullptr);
        detachRoomTask(disconnectRoomHub(std::exchange(m_hub, {})));
    }
    // A talk still running is ended on the server through the repository used last, so no new one
    // is asked for during destruction.
    if (m_lastTalk && m_lastTalk->state != LiveTalkState::Ended && m_lastRepository)
        detachRoomTask(endTalkOnLeaving(m_lastRepository, m_deps.materialId, m_lastTalk->id));
    detachRoomTask(stopVoice());
}

void LiveRoomController::setState(LiveRoomState state)
{
    // Compared before the move, while the old lists are still there. The two list signals are sent
    // only for a real difference, so a raised hand does not make the views rebuild the chat;
    // changed() is sent on every call.
    const bool messages = state.messages != m_state.messages || state.pinned != m_state.pinned;
    const bool polls = state.polls != m_state.polls;
    m_state = std::move(state);
    m_lastTalk = m_state.talk;
    Q_EMIT changed();
    if (messages)
        Q_EMIT messagesChanged();
    if (polls)
        Q_EMIT pollsChanged();
}

std::shared_ptr<LiveRoomRepository> LiveRoomController::repository()
{
    // Asked for anew on each use and remembered for the destructor.
    m_lastRepository = m_deps.repository();
    return m_lastRepository;
}

QDateTime LiveRoomController::now() const
{
    return QDateTime::fromMSecsSinceEpoch(m_deps.clock->nowMs());
}

void LiveRoomController::sync(bool onAir, const QString &stage)
{
    // A copy, so the tests below see the phase from before this call's own changes.
    const LiveRoomState before = m_state;
    if (stage == kLive) {
        if (before.stage != kLive) {
            LiveRoomState next = m_state;
            next.stage = kLive;
            setState(std::move(next));
        }
        // Ready counts too: a room read while off air still has to join the hub. An Unavailable
        // room is not tried again from here, only through retry().
        const bool startable = before.phase == LiveRoomPhase::Off || before.phase == LiveRoomPhase::Failed
            || before.phase == LiveRoomPhase::Ready;
        if (onAir && !m_starting && !m_hub && startable)
            detachRoomTask(start());
        return;
    }
    if (stage == kEnded) {
        stopHub();
        detachRoomTask(stopVoice());
        m_inviteTimer->stop();
        m_talkEndTimer->stop();
        // Copied only after stopHub, which may itself store inRoom as false; an earlier copy would
        // bring the old value back. Clearing the talk also clears m_lastTalk, so the destructor
        // will not end it again.
        LiveRoomState next = m_state;
        next.stage = kEnded;
        next.handRaised = false;
        next.talk.reset();
        next.inviteUntil.reset();
        next.speakerName.reset();
        setState(std::move(next));
        // The room of a class that is already over is still read once.
        if (before.phase == LiveRoomPhase::Off)
            detachRoomTask(load());
        return;
    }
    LiveRoomState next = m_state;
    next.stage = stage;
    setState(std::move(next));
}

QCoro::Task<> LiveRoomController::start()
{
    if (m_starting)
        co_return;
    // Held through both the read and the connect, since sync may be called again during either and
    // would otherwise start a second hub.
    m_starting = true;
    const QPointer<LiveRoomController> self(this);
    co_await load();
    if (!self)
        co_return;
    // Checked after the read, because the class may have ended or the read may have failed in the
    // meantime.
    if (m_state.phase == LiveRoomPhase::Ready && m_state.onAir() && !m_hub && m_deps.signedIn()) {
        // Released later: the hub may be let go while it is telling of a
        // push.
        std::shared_ptr<LiveRoomHub> hub(
            m_deps.hub().release(), [](QObject *object) { object->deleteLater(); });
        // Stored before connecting, so that stopHub can also let go of a hub that is still
        // joining. The local copy keeps the hub alive until the await returns.
        m_hub = hub;
        // Connected before the join, so that the first pushes are not missed.
        QObject::connect(hub.get(), &LiveRoomHub::received, this, &LiveRoomController::handle);
        QObject::connect(hub.get(), &LiveRoomHub::inRoomChanged, this, [this](bool inRoom) {
            LiveRoomState next = m_state;
            next.inRoom = inRoom;
            setState(std::move(next));
        });
        co_await hub->connect(m_deps.materialId);
        if (!self)
            co_return;
    }
    m_starting = false;
}

QCoro::Task<> LiveRoomController::load()
{
    const QPointer<LiveRoomController> self(this);
    // A ready room stays Ready during a reload, so the views keep their content and do not fall
    // back to Loading.
    if (m_state.phase != LiveRoomPhase::Ready) {
        LiveRoomState next = m_state;
        next.phase = LiveRoomPhase::Loading;
        next.error = nullptr;
        setState(std::move(next));
    }
    std::exception_ptr failure;
    MyLiveRoom room;
    try {
        const std::shared_ptr<LiveRoomRepository> repo = repository();
        room = co_await repo->room(m_deps.materialId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (!failure) {
        apply(room);
        co_return;
    }
    // A failed reload of a ready room keeps what is shown.
    if (m_state.phase == LiveRoomPhase::Ready)
        co_return;
    LiveRoomState next = m_state;
    next.error = failure;
    // The difference decides what sync does next: it starts a Failed room again, but not an
    // Unavailable one.
    next.phase = refusedRead(failure) ? LiveRoomPhase::Unavailable : LiveRoomPhase::Failed;
    setState(std::move(next));
}

void LiveRoomController::apply(const MyLiveRoom &room)
{
    LiveRoomState next = m_state;

    // A read without an own vote does not erase a known one: known [b] and read [] stays [b]. A
    // non-empty vote from the server wins.
    QList<LivePoll> polls = room.polls;
    for (LivePoll &poll : polls) {
        if (!poll.myOptionIds.isEmpty())
            continue;
        for (const LivePoll &known : std::as_const(m_state.polls)) {
            if (known.id == poll.id && !known.myOptionIds.isEmpty())
                poll = poll.withMyOptions(known.myOptionIds);
        }
    }

    // Likewise, a message known as the student's own stays so when the read does not mark it.
    QList<LiveMessage> read = room.messages;
    for (LiveMessage &message : read) {
        if (message.mine)
            continue;
        for (const LiveMessage &known : std::as_const(m_state.messages)) {
            if (known.id == message.id && known.mine)
                message.mine = true;
        }
    }
    // Stays empty when the read brings no messages, which clears the chat.
    QList<LiveMessage> messages;
    if (!read.isEmpty()) {
        // Older pages loaded before survive a reload.
        QSet<QString> ids;
        for (const LiveMessage &message : std::as_const(read))
            ids.insert(message.id);
        // Takes the read to be oldest first. With 10, 20, 30, 40 shown and 30, 40, 50 read, 10 and
        // 20 are kept in front; a shown message from 30 on that the read lacks is dropped.
        const QDateTime oldest = read.first().at;
        for (const LiveMessage &message : std::as_const(m_state.messages)) {
            if (message.at < oldest && !ids.contains(message.id))
                messages.append(message);
        }
        messages.append(read);
    }

    // An ended class stays ended, even if a read begun earlier still answers LIVE.
    next.stage = m_state.ended() ? kEnded : room.stage;
    // Fewer messages than a full page means nothing older exists, and once that is known a later
    // full page does not undo it.
    next.noEarlier = m_state.noEarlier || room.messages.size() < roomPage;
    next.phase = LiveRoomPhase::Ready;
    next.settings = room.settings;
    next.pinned = room.pinned;
    next.messages = std::move(messages);
    next.polls = std::move(polls);
    next.handRaised = room.handRaised;
    next.blocked = room.blocked;
    next.blockedUntil = room.blockedUntil;
    next.viewers = room.viewers;
    next.speakerName = room.speakerName;
    next.error = nullptr;
    setState(std::move(next));
    // Reads the block from m_state, so it has to follow setState.
    scheduleUnblock();
    talkChanged(room.talk, true);
}

void LiveRoomController::handle(const LiveRoomEvent &event)
{
    // Branches that only edit this copy fall through to the setState at the end. Those that hand
    // over to another method must return, or this older copy would overwrite what that method has
    // just stored.
    LiveRoomState next = m_state;
    if (const auto *pushed = std::get_if<LiveMessageEvent>(&event)) {
        upsert(pushed->message, true);
        return;
    }
    if (const auto *deleted = std::get_if<LiveDeletedEvent>(&event)) {
        next.messages.removeIf([&](const LiveMessage &message) { return message.id == deleted->messageId; });
        // The pinned message is a separate copy, so it has to be cleared as well.
        if (next.pinned && next.pinned->id == deleted->messageId)
            next.pinned.reset();
    } else if (const auto *pinned = std::get_if<LivePinnedEvent>(&event)) {
        next.pinned = pinned->message;
    } else if (const auto *settings = std::get_if<LiveSettingsEvent>(&event)) {
        next.settings = settings->settings;
    } else if (const auto *poll = std::get_if<LivePollEvent>(&event)) {
        upsertPoll(poll->poll, true);
        return;
    } else if (const auto *hand = std::get_if<LiveHandEvent>(&event)) {
        next.handRaised = hand->raised;
    } else if (const auto *stage = std::get_if<LiveStageEvent>(&event)) {
        // Only the end is taken from a push, and only once. The first argument plays no part for
        // an ended stage.
        if (stage->stage == kEnded && !m_state.ended())
            sync(true, kEnded);
        return;
    } else if (const auto *talk = std::get_if<LiveTalkEvent>(&event)) {
        talkChanged(talk->talk, false);
        return;
    } else if (const auto *speaker = std::get_if<LiveSpeakerEvent>(&event)) {
        next.speakerName = speaker->name;
    } else if (const auto *blocked = std::get_if<LiveBlockedEvent>(&event)) {
        next.blocked = blocked->blocked;
        // An end time sent along with an unblock is ignored.
        next.blockedUntil = blocked->blocked ? blocked->until : std::nullopt;
        setState(std::move(next));
        scheduleUnblock();
        return;
    } else if (const auto *joined = std::get_if<LiveJoinedEvent>(&event)) {
        // The room is read again after every reconnect or retried join.
        if (joined->rejoin)
            detachRoomTask(load());
        return;
    }
    setState(std::move(next));
}

// Adds a message or replaces the one with the same id, so the answer to a post and the push of the
// same message may come in either order. live is true for pushes, which alone can raise the
// incoming count.
void LiveRoomController::upsert(const LiveMessage &message, bool live)
{
    LiveRoomState next = m_state;
    QList<LiveMessage> &messages = next.messages;
    const auto found = std::find_if(
        messages.begin(), messages.end(), [&](const LiveMessage &known) { return known.id == message.id; });
    LiveMessage stored = message;
    if (found == messages.end()) {
        // In time order; a message as old as another goes after it.
        qsizetype at = 0;
        // Searched from the newest, where most messages belong. With times 10, 20, 30 a new 20
        // stops at index 1 and goes in at 2; one older than all the rest keeps index 0.
        for (qsizetype i = messages.size() - 1; i >= 0; --i) {
            if (!(messages[i].at > message.at)) {
                at = i + 1;
                break;
            }
        }
        messages.insert(at, stored);
        if (live && !message.mine) {
            m_counted.insert(message.id);
            ++next.incoming;
        }
    } else {
        // A push that does not carry the mark must not take it away from the student's own
        // message.
        if (found->mine && !message.mine)
            stored.mine = true;
        // Undoes a count made too early: the push of an own message can arrive unmarked before the
        // post answers, raising incoming from 0 to 1, and the answer brings it back to 0. Removing
        // the id makes sure that this happens once.
        if (message.mine && m_counted.remove(message.id))
            --next.incoming;
        *found = stored;
    }
    // Keeps the pinned copy in step with the list.
    if (next.pinned && next.pinned->id == message.id)
        next.pinned = stored;
    setState(std::move(next));
}

void LiveRoomController::upsertPoll(const LivePoll &poll, bool keepMine)
{
    LiveRoomState next = m_state;
    const auto found = std::find_if(
        next.polls.begin(), next.polls.end(), [&](const LivePoll &known) { return known.id == poll.id; });
    // A poll not seen before goes to the front; a known one keeps its place. With keepMine the
    // recorded vote on hand replaces whatever the new copy says, as for pushes; the answer to a
    // vote passes false so that its own vote counts.
    if (found == next.polls.end())
        next.polls.prepend(poll);
    else
        *found = keepMine ? poll.withMyOptions(found->myOptionIds) : poll;
    setState(std::move(next));
}

QCoro::Task<> LiveRoomController::loadEarlier()
{
    if (m_state.loadingEarlier || m_state.noEarlier || m_state.phase != LiveRoomPhase::Ready
        || m_state.messages.isEmpty())
        co_return;
    const QPointer<LiveRoomController> self(this);
    LiveRoomState next = m_state;
    // Stored before the await, so that a second call meanwhile returns at once.
    next.loadingEarlier = true;
    const QDateTime before = next.messages.first().at;
    setState(std::move(next));
    QList<LiveMessage> older;
    bool failed = false;
    try {
        const std::shared_ptr<LiveRoomRepository> repo = repository();
        older = co_await repo->earlier(m_deps.materialId, before, earlierPage);
    } catch (...) {
        failed = true;
    }
    if (!self)
        co_return;
    // Copied again, since messages may have come or gone during the request. A failure only clears
    // the loading flag, so the same page can be asked for again.
    next = m_state;
    next.loadingEarlier = false;
    if (!failed) {
        QSet<QString> shown;
        for (const LiveMessage &message : std::as_const(next.messages))
            shown.insert(message.id);
        QList<LiveMessage> messages;
        for (const LiveMessage &message : std::as_const(older)) {
            if (!shown.contains(message.id))
                messages.append(message);
        }
        messages.append(next.messages);
        next.messages = std::move(messages);
        // Counts the page as it was received, before duplicates are left out; otherwise an overlap
        // could pass for the end of the history.
        next.noEarlier = older.size() < earlierPage;
    }
    setState(std::move(next));
}

QCoro::Task<std::optional<QString>> LiveRoomController::send(QString text, bool doubt)
{
    const QString trimmed = text.trimmed();
    // Blank text sends nothing and returns the same nullopt as a success.
    if (trimmed.isEmpty())
        co_return std::nullopt;
    const QPointer<LiveRoomController> self(this);
    std::exception_ptr failure;
    LiveMessage sent;
    try {
        const std::shared_ptr<LiveRoomRepository> repo = repository();
        sent = co_await repo->post(m_deps.materialId, liveChatHead(trimmed), doubt);
    } catch (...) {
        failure = std::current_exception();
    }
    // Returned before the check of self, as it needs no member.
    if (failure)
        co_return liveRoomReason(failure);
    if (!self)
        co_return std::nullopt;
    // The author is known here whatever the answer says, and the mark lets upsert take back a
    // count made by an earlier push.
    sent.mine = true;
    upsert(sent, false);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> LiveRoomController::setHand(bool raised)
{
    const QPointer<LiveRoomController> self(this);
    // The hand is shown at once and settled by the answer: the server's value on success, this
    // earlier value on failure.
    const bool before = m_state.handRaised;
    LiveRoomState next = m_state;
    next.handRaised = raised;
    setState(std::move(next));
    std::exception_ptr failure;
    bool held = raised;
    try {
        const std::shared_ptr<LiveRoomRepository> repo = repository();
        held = co_await repo->hand(m_deps.materialId, raised);
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        next = m_state;
        next.handRaised = failure ? before : held;
        setState(std::move(next));
    }
    if (failure)
        co_return liveRoomReason(failure);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> LiveRoomController::vote(QString pollId, QStringList optionIds)
{
    const QPointer<LiveRoomController> self(this);
    std::exception_ptr failure;
    LivePoll poll;
    try {
        const std::shared_ptr<LiveRoomRepository> repo = repository();
        poll = co_await repo->vote(m_deps.materialId, pollId, optionIds);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_return liveRoomReason(failure);
    if (!self)
        co_return std::nullopt;
    // An answer that names no vote is filled in with the ids just sent, because upsertPoll is told
    // not to keep the older vote.
    if (poll.myOptionIds.isEmpty())
        poll = poll.withMyOptions(optionIds);
    upsertPoll(poll, false);
    co_return std::nullopt;
}

QCoro::Task<> LiveRoomController::retry()
{
    // On air the hub may be missing as well, so start() reads the room and joins it; otherwise
    // reading is enough.
    if (m_state.onAir())
        co_await start();
    else
        co_await load();
}

void LiveRoomController::scheduleUnblock()
{
    // Stopped first, so that a lifted or changed block does not leave the old time running. A
    // block without an end sets no timer and lasts until a push or a read lifts it.
    m_unblockTimer->stop();
    // One second is added to the end: with 10 seconds left the timer waits 11, so the block is not
    // lifted here ahead of its time.
    if (m_state.blocked && m_state.blockedUntil)
        m_unblockTimer->start(untilMoment(now(), m_state.blockedUntil->addSecs(1)));
}

void LiveRoomController::stopHub()
{
    if (!m_hub)
        return;
    QObject::disconnect(m_hub.get(), nullptr, this, nullptr);
    // The exchange empties m_hub at once, so sync can start a new hub while the old one is still
    // disconnecting.
    detachRoomTask(disconnectRoomHub(std::exchange(m_hub, {})));
    // Set by hand, because the signal that would report leaving the room has just been cut.
    if (m_state.inRoom) {
        LiveRoomState next = m_state;
        next.inRoom = false;
        setState(std::move(next));
    }
}

QString LiveRoomController::failure() const
{
    // Only the two failing phases have a word; the others give an empty text.
    switch (m_state.phase) {
    case LiveRoomPhase::Failed:
        return u"failed"_s;
    case LiveRoomPhase::Unavailable:
        return u"unavailable"_s;
    default:
        break;
    }
    return QString();
}

QString LiveRoomController::voice() const
{
    // These words are read back by LiveRoomCardHelpers, so both sides have to change together.
    switch (m_state.voice) {
    case TalkVoicePhase::Connecting:
        return u"connecting"_s;
    case TalkVoicePhase::On:
        return u"on"_s;
    case TalkVoicePhase::Lost:
        return u"lost"_s;
    case TalkVoicePhase::None:
        break;
    }
    return u"none"_s;
}

int LiveRoomController::chatLimit() const
{
    return int(liveChatLimit);
}

QVariantList LiveRoomController::messageRows() const
{
    QVariantList rows;
    rows.reserve(m_state.messages.size());
    for (const LiveMessage &message : m_state.messages)
        rows.append(QVariant::fromValue(message));
    return rows;
}

QVariant LiveRoomController::pinnedRow() const
{
    // Without a pinned message QML sees undefined.
    return m_state.pinned ? QVariant::fromValue(*m_state.pinned) : QVariant();
}

QVariantList LiveRoomController::pollRows() const
{
    QVariantList rows;
    rows.reserve(m_state.polls.size());
    for (const LivePoll &poll : m_state.polls)
        rows.append(QVariant::fromValue(poll));
    return rows;
}

double LiveRoomController::blockedUntilMs() const
{
    // A double holds milliseconds since the epoch exactly, where a 32-bit int would overflow; -1
    // stands for no end time.
    return m_state.blockedUntil ? double(m_state.blockedUntil->toMSecsSinceEpoch()) : -1;
}

double LiveRoomController::inviteUntilMs() const
{
    return m_state.inviteUntil ? double(m_state.inviteUntil->toMSecsSinceEpoch()) : -1.0;
}

QString LiveRoomController::teacherName() const
{
    return m_state.talk ? m_state.talk->teacherName : QString();
}

QString LiveRoomController::talkEndedReason() const
{
    if (!m_state.talkEnded || !m_state.talkEnded->endedReason)
        return QString();
    return liveTalkEndReasonName(*m_state.talkEnded->endedReason);
}

QString LiveRoomController::talkState() const
{
    if (!m_state.talk)
        return QString();
    // An ended talk gives the same empty text as no talk at all.
    switch (m_state.talk->state) {
    case LiveTalkState::Invited:
        return u"invited"_s;
    case LiveTalkState::Accepted:
        return u"accepted"_s;
    case LiveTalkState::Live:
        return u"live"_s;
    case LiveTalkState::Ended:
        break;
    }
    return QString();
}

double LiveRoomController::inviteLeftMs() const
{
    // Falls below zero once the time is past, while 0 also stands for no invitation.
    return m_state.inviteUntil ? double(m_state.inviteUntil->toMSecsSinceEpoch() - m_deps.clock->nowMs())
                               : 0.0;
}

int LiveRoomController::chatLength(const QString &text) const
{
    return int(liveChatLength(text));
}

void LiveRoomController::report(QString action, QString subject, QCoro::Task<std::optional<QString>> running)
{
    const QPointer<LiveRoomController> self(this);
    // The lambda captures nothing and takes all it needs as parameters: those are kept in the
    // coroutine's frame, while captures would be gone with the lambda object at the end of this
    // statement.
    [](QCoro::Task<std::optional<QString>> work, QPointer<LiveRoomController> owner, QString name,
        QString about) -> QCoro::Task<> {
        const std::optional<QString> reason = co_await std::move(work);
        // Failure is told by the flag, not by the text, which is empty for a lost connection.
        if (owner)
            Q_EMIT owner->actionFinished(name, about, reason.has_value(), reason.value_or(QString()));
    }(std::move(running), self, std::move(action), std::move(subject));
}

void LiveRoomController::sendMessage(const QString &text, bool doubt)
{
    report(u"send"_s, {}, send(text, doubt));
}

void LiveRoomController::raiseHand(bool raised)
{
    report(u"hand"_s, {}, setHand(raised));
}

void LiveRoomController::votePoll(const QString &pollId, const QStringList &optionIds)
{
    // The poll's id goes along as the subject, so that a listener can tell which poll the result
    // belongs to.
    report(u"vote"_s, pollId, vote(pollId, optionIds));
}

void LiveRoomController::loadOlder()
{
    detachRoomTask(loadEarlier());
}

void LiveRoomController::retryRoom()
{
    detachRoomTask(retry());
}

void LiveRoomController::accept()
{
    // Reported through actionFinished, unlike declining and hanging up, which are only detached.
    report(u"accept"_s, {}, acceptTalk());
}

void LiveRoomController::decline()
{
    detachRoomTask(declineTalk());
}

void LiveRoomController::hangUp()
{
    detachRoomTask(endTalk(false));
}

void LiveRoomController::switchMic(bool on)
{
    detachRoomTask(setMicOn(on));
}

} // namespace qv
