/*
 * Keeps the chat, polls, raised hands, blocks and one-to-one talks of live classes in memory, one
 * room per coaching code and material. A room is built from the coaching's seed data on first use
 * and then changes only in memory. Student calls find it through the caller's course, teacher
 * calls through the catalog; both change the room first and then push, because most pushes read
 * the room when their argument is built. A talk goes from INVITED through ACCEPTED and LIVE to
 * ENDED, and a room holds one at a time. Whatever depends on time passing, such as expiring
 * blocks, is applied by tick().
 */
#include "live/live_rooms.h"

#include "run/area_records.h"
#include "run/course_catalog.h"
#include "run/course_run.h"
#include "run/run_times.h"
#include "run/world.h"

#include <algorithm>
#include <cmath>

namespace qv::sample {

namespace {

// An invalid QDateTime stands for "no time set" throughout the rooms, and it travels as JSON null.
QJsonValue momentOrNull(const QDateTime &moment)
{
    return moment.isValid() ? QJsonValue(isoMoment(moment)) : QJsonValue(QJsonValue::Null);
}

// Never returns, so callers can use what they have just checked without an else branch.
[[noreturn]] void refuseInRoom(const QString &text)
{
    throw FieldError(text);
}

// The coaching code is upper-cased, so "ab1" and "AB1" with material "m7" both give "AB1|m7" and
// share one room. The material id stays case-sensitive.
QString roomKey(const QString &coachingCode, const QString &materialId)
{
    return coachingCode.toUpper() + u'|' + materialId;
}

} // namespace

LiveRooms::LiveRooms(World &world, MediaFor media) : m_world(world), m_media(std::move(media)) { }

// ---- finding rooms ----------------------------------------------------------

LiveRooms::Room &LiveRooms::roomAt(const QString &coachingCode, const QJsonObject &material)
{
    const QString materialId = idOf(material);
    const QString key = roomKey(coachingCode, materialId);
    // A room that exists is returned as it is: the seed is not read again, and the room keeps the
    // material it was made with.
    const auto found = m_rooms.find(key);
    if (found != m_rooms.end())
        return found->second;

    Room room;
    room.coachingCode = coachingCode;
    room.materialId = materialId;
    room.material = material;
    // Missing seed data yields empty objects all the way down, so a class without any still gets a
    // room, with no messages or polls and the teacher name "Teacher".
    const QJsonObject seed = m_world.coaching(coachingCode)
                                 .value(QStringLiteral("liveRooms"))
                                 .toObject()
                                 .value(materialId)
                                 .toObject();
    room.teacherName = seed.value(QStringLiteral("teacherName")).toString(QStringLiteral("Teacher"));
    room.seededViewers = seed.value(QStringLiteral("viewers")).toInteger();
    room.pinnedId = text(seed, "pinnedId");
    for (const QJsonValue &entry : seed.value(QStringLiteral("messages")).toArray()) {
        const QJsonObject record = entry.toObject();
        // The values are positional and must follow the order of Message's fields. Seeded messages
        // are not sorted, yet the end of the list is treated as the newest, so the seed has to
        // list them oldest first.
        room.messages.append({idOf(record), text(record, "kind") == QLatin1String("STAFF"),
            text(record, "name"), text(record, "studentId"), text(record, "text"),
            record.value(QStringLiteral("doubt")).toBool(), momentOf(record, "at"),
            momentOf(record, "answeredAt"), record.value(QStringLiteral("masked")).toBool()});
    }
    for (const QJsonValue &entry : seed.value(QStringLiteral("polls")).toArray()) {
        const QJsonObject record = entry.toObject();
        Poll poll;
        poll.id = idOf(record);
        poll.question = text(record, "question");
        poll.multiple = record.value(QStringLiteral("multiple")).toBool();
        // Only "CLOSED" closes a seeded poll; a missing status leaves it open.
        poll.open = text(record, "status") != QLatin1String("CLOSED");
        poll.showResults = record.value(QStringLiteral("showResults")).toBool();
        poll.createdAt = momentOf(record, "createdAt");
        for (const QJsonValue &option : record.value(QStringLiteral("options")).toArray()) {
            const QJsonObject o = option.toObject();
            poll.options.append({idOf(o), text(o, "text")});
            // Seeded votes are kept apart from the votes of real students, which are stored by
            // student id so that they can be replaced.
            poll.seededVotes.insert(idOf(o), o.value(QStringLiteral("votes")).toInteger());
            // Every seeded vote counts as one voter: options with 12 and 8 votes make 20 voters,
            // in a multiple-choice poll too.
            poll.seededVoters += o.value(QStringLiteral("votes")).toInteger();
        }
        room.polls.append(poll);
    }
    // Starting from the current stage keeps the first tick() from announcing a change that did not
    // happen.
    room.lastStage = CourseRun(m_world).liveStage(material);
    return m_rooms.emplace(key, std::move(room)).first->second;
}

// The student's way to a room. A material of another kind is reported as not found before any room
// is made for it.
LiveRooms::Room &LiveRooms::roomFor(const Caller &caller, const QString &materialId)
{
    const MaterialPlace place = CourseRun(m_world).placeFor(caller, materialId);
    if (text(place.material, "kind") != QLatin1String("LIVE"))
        notFound(QStringLiteral("The live class"));
    return roomAt(caller.coachingCode, place.material);
}

// Posting, raising a hand and voting go through here. The stage is worked out on each call instead
// of being read from lastStage, so they are refused as soon as the class ends, even before the
// next tick().
LiveRooms::Room &LiveRooms::liveRoomFor(const Caller &caller, const QString &materialId)
{
    Room &room = roomFor(caller, materialId);
    if (stageOf(room) != QLatin1String("LIVE"))
        refuseInRoom(QStringLiteral("The class is not on air."));
    return room;
}

// The teacher's way to a room: there is no caller, only a lookup in the catalog. An unknown id and
// a material that is not a live class get the same refusal.
LiveRooms::Room &LiveRooms::teacherRoom(const QString &coachingCode, const QString &materialId)
{
    const std::optional<MaterialPlace> place
        = CourseCatalog(m_world.coaching(coachingCode)).place(materialId);
    if (!place || text(place->material, "kind") != QLatin1String("LIVE"))
        refuseInRoom(QStringLiteral("No live class is called \"%1\".").arg(materialId));
    return roomAt(coachingCode, place->material);
}

// Ending a class early overrides what the course run says, and nothing here clears that flag
// again.
QString LiveRooms::stageOf(const Room &room) const
{
    return room.endedEarly ? QStringLiteral("ENDED") : CourseRun(m_world).liveStage(room.material);
}

QString LiveRooms::stage(const QString &coachingCode, const QString &materialId)
{
    return stageOf(teacherRoom(coachingCode, materialId));
}

// Returns a pointer into room.messages, or null for an unknown id. Adding or removing messages may
// invalidate it, so use it at once and keep the id instead.
const LiveRooms::Message *LiveRooms::message(const Room &room, const QString &id) const
{
    for (const Message &entry : room.messages) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

// ---- records as a student sees them ----------------------------------------

QJsonObject LiveRooms::messageJson(const Message &message, const QString &studentId) const
{
    // The staff check matters when studentId is empty, as in say() and summary(): messages written
    // by say() have an empty studentId too and would otherwise count as the reader's own.
    const bool mine = !message.staff && message.studentId == studentId;
    return {{QStringLiteral("id"), message.id},
        {QStringLiteral("kind"), message.staff ? QStringLiteral("STAFF") : QStringLiteral("STUDENT")},
        {QStringLiteral("name"), message.name},
        // A masked message keeps its text for its writer only.
        {QStringLiteral("text"), message.masked && !mine ? QString() : message.text},
        {QStringLiteral("doubt"), message.doubt}, {QStringLiteral("at"), isoMoment(message.at)},
        {QStringLiteral("answeredAt"), momentOrNull(message.answeredAt)},
        {QStringLiteral("masked"), message.masked}, {QStringLiteral("mine"), mine}};
}

QJsonObject LiveRooms::pollJson(const Poll &poll, const QString &studentId) const
{
    // Works on a copy, since the live votes are added on top of the seeded counts and must not be
    // added again on the next call.
    QHash<QString, qint64> votes = poll.seededVotes;
    for (const QStringList &chosen : poll.votes) {
        for (const QString &id : chosen)
            ++votes[id];
    }
    qint64 total = 0;
    for (const qint64 count : std::as_const(votes))
        total += count;
    QJsonArray options;
    for (const auto &[id, optionText] : poll.options) {
        // Counts and percentages stay null until results are shown. The percentage is a share of
        // all votes, not of voters: 2 and 1 votes give 67 and 33. Rounding is per option, so three
        // equal options give 33 each and add up to 99. A poll without votes gives 0 instead of
        // dividing by zero.
        const qint64 count = votes.value(id);
        options.append(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("text"), optionText},
            {QStringLiteral("votes"), poll.showResults ? QJsonValue(count) : QJsonValue()},
            {QStringLiteral("percent"),
                poll.showResults ? QJsonValue(total == 0 ? 0 : qint64(std::lround(count * 100.0 / total)))
                                 : QJsonValue()}});
    }
    return {{QStringLiteral("id"), poll.id}, {QStringLiteral("question"), poll.question},
        {QStringLiteral("multiple"), poll.multiple},
        {QStringLiteral("status"), poll.open ? QStringLiteral("OPEN") : QStringLiteral("CLOSED")},
        {QStringLiteral("showResults"), poll.showResults},
        {QStringLiteral("voters"), poll.seededVoters + poll.votes.size()},
        {QStringLiteral("createdAt"), isoMoment(poll.createdAt)},
        {QStringLiteral("myOptionIds"), QJsonArray::fromStringList(poll.votes.value(studentId))},
        {QStringLiteral("options"), options}};
}

// The talk is passed separately from the room because pushTalk() describes a copy, which may no
// longer be the talk the room holds.
QJsonObject LiveRooms::talkJson(const Room &room, const Talk &talk) const
{
    QJsonObject record{{QStringLiteral("id"), talk.id}, {QStringLiteral("state"), talk.state},
        {QStringLiteral("muted"), false},
        {QStringLiteral("inviteExpiresAt"), momentOrNull(talk.inviteExpiresAt)},
        {QStringLiteral("endsAt"), momentOrNull(talk.endsAt)},
        {QStringLiteral("endedReason"),
            talk.endedReason.isEmpty() ? QJsonValue() : QJsonValue(talk.endedReason)},
        {QStringLiteral("teacherName"), room.teacherName}};
    // Media is handed out only between acceptance and the end of the talk. The key is present as
    // null otherwise, so the record keeps its shape.
    if (talk.state == QLatin1String("ACCEPTED") || talk.state == QLatin1String("LIVE"))
        record.insert(QStringLiteral("media"), m_media(talk.id, talk.endsAt));
    else
        record.insert(QStringLiteral("media"), QJsonValue::Null);
    return record;
}

// Being blocked and having an end time are separate facts: a block without an end gives blocked
// true and until null.
QJsonObject LiveRooms::blockedJson(const Room &room, const QString &studentId) const
{
    const auto found = room.blocked.constFind(studentId);
    return {{QStringLiteral("blocked"), found != room.blocked.constEnd()},
        {QStringLiteral("until"), found != room.blocked.constEnd() ? momentOrNull(*found) : QJsonValue()}};
}

QJsonObject LiveRooms::roomJson(const Room &room, const QString &studentId) const
{
    QJsonArray messages;
    // Sends the newest firstPage messages, oldest first. The lower bound of 0 covers a room with
    // fewer messages than that; earlier() serves the rest.
    for (qsizetype at = std::max<qsizetype>(0, room.messages.size() - firstPage); at < room.messages.size();
         ++at)
        messages.append(messageJson(room.messages.at(at), studentId));
    QJsonArray polls;
    for (const Poll &poll : room.polls)
        polls.append(pollJson(poll, studentId));
    // Null when nothing is pinned or the pinned id matches no message.
    const Message *pinned = message(room, room.pinnedId);
    // Only the talk's own student sees the talk, and only until it ends. Everyone else learns just
    // the speaker's name, and only while the talk is LIVE.
    const bool ownTalk = room.talk && room.talk->studentId == studentId && room.talk->state != u"ENDED";
    const bool speaking = room.talk && room.talk->state == QLatin1String("LIVE");
    const QJsonObject blocked = blockedJson(room, studentId);
    return {{QStringLiteral("materialId"), room.materialId}, {QStringLiteral("stage"), stageOf(room)},
        {QStringLiteral("settings"),
            QJsonObject{
                {QStringLiteral("chatOn"), room.chatOn}, {QStringLiteral("slowSeconds"), room.slowSeconds}}},
        {QStringLiteral("pinned"), pinned ? QJsonValue(messageJson(*pinned, studentId)) : QJsonValue()},
        {QStringLiteral("messages"), messages}, {QStringLiteral("polls"), polls},
        {QStringLiteral("handRaised"), room.hands.contains(studentId)},
        {QStringLiteral("blocked"), blocked.value(QStringLiteral("blocked"))},
        {QStringLiteral("blockedUntil"), blocked.value(QStringLiteral("until"))},
        {QStringLiteral("viewers"), room.seededViewers + room.viewers.size()},
        {QStringLiteral("talk"), ownTalk ? QJsonValue(talkJson(room, *room.talk)) : QJsonValue()},
        {QStringLiteral("speakerName"), speaking ? QJsonValue(room.talk->studentName) : QJsonValue()}};
}

// ---- pushes -----------------------------------------------------------------

void LiveRooms::push(const Room &room, const QString &target, const QString &studentId,
    std::function<QJsonObject(const QString &)> argumentFor)
{
    // Without a sink the push is dropped, but the change to the room stands. The sink gets a
    // function rather than finished JSON because the content differs by reader, for example
    // "mine", masked text and "myOptionIds". An empty studentId addresses the whole room.
    if (m_sink)
        m_sink({room.coachingCode, room.materialId, target, studentId, std::move(argumentFor)});
}

void LiveRooms::pushMessage(const Room &room, const QString &messageId)
{
    // Captures the id and looks the message up when the function runs, because a pointer could be
    // stale by then. A message removed in the meantime gives an empty object. The room is captured
    // by reference, so it must outlive the function.
    push(room, QStringLiteral("message"), {}, [this, &room, messageId](const QString &studentId) {
        const Message *found = message(room, messageId);
        return found ? messageJson(*found, studentId) : QJsonObject();
    });
}

void LiveRooms::pushPinned(const Room &room)
{
    // Reads pinnedId when the function runs, so callers must set or clear it before they push.
    push(room, QStringLiteral("pinned"), {}, [this, &room](const QString &studentId) {
        const Message *pinned = message(room, room.pinnedId);
        return QJsonObject{
            {QStringLiteral("message"), pinned ? QJsonValue(messageJson(*pinned, studentId)) : QJsonValue()}};
    });
}

void LiveRooms::pushSettings(const Room &room)
{
    push(room, QStringLiteral("settings"), {}, [&room](const QString &) {
        return QJsonObject{
            {QStringLiteral("chatOn"), room.chatOn}, {QStringLiteral("slowSeconds"), room.slowSeconds}};
    });
}

void LiveRooms::pushPoll(const Room &room, const QString &pollId)
{
    // Found by id at call time, as in pushMessage(), so the function sees votes and a closing that
    // came after the push.
    push(room, QStringLiteral("poll"), {}, [this, &room, pollId](const QString &studentId) {
        for (const Poll &poll : room.polls) {
            if (poll.id == pollId)
                return pollJson(poll, studentId);
        }
        return QJsonObject();
    });
}

void LiveRooms::pushBlocked(const Room &room, const QString &studentId)
{
    // Serves blocking, unblocking and expiry alike: the payload says whichever room.blocked holds,
    // so the entry must be changed first.
    push(room, QStringLiteral("blocked"), studentId,
        [this, &room](const QString &student) { return blockedJson(room, student); });
}

// Pushes the talk to its student and, as the speaker changes, the speaker to
// everyone; `endedReason` ends it first.
void LiveRooms::pushTalk(Room &room, const QString &endedReason)
{
    if (!room.talk)
        return;
    // The ending is written to the room before the copy below is taken, so both the talk push and
    // the speaker comparison see the ended state.
    if (!endedReason.isEmpty()) {
        room.talk->state = QStringLiteral("ENDED");
        room.talk->endedReason = endedReason;
    }
    // A copy, because invite() replaces room.talk right after ending the old talk. A function run
    // later would otherwise describe the new talk to the old student.
    const Talk talk = *room.talk;
    push(room, QStringLiteral("talk"), talk.studentId,
        [this, &room, talk](const QString &) { return talkJson(room, talk); });
    // The speaker is pushed only when it changes. INVITED to ACCEPTED leaves it empty and pushes
    // nothing; ACCEPTED to LIVE sends the name; LIVE to ENDED sends null.
    const QString speaker = talk.state == QLatin1String("LIVE") ? talk.studentName : QString();
    if (speaker != room.speaker) {
        room.speaker = speaker;
        push(room, QStringLiteral("speaker"), {}, [speaker](const QString &) {
            return QJsonObject{
                {QStringLiteral("name"), speaker.isEmpty() ? QJsonValue() : QJsonValue(speaker)}};
        });
    }
}

// ---- the student's side -----------------------------------------------------

QJsonObject LiveRooms::room(const Caller &caller, const QString &materialId)
{
    return roomJson(roomFor(caller, materialId), caller.studentId);
}

QJsonArray LiveRooms::earlier(
    const Caller &caller, const QString &materialId, const std::optional<QDateTime> &before, qint64 take)
{
    const Room &room = roomFor(caller, materialId);
    // Pointers avoid copying the messages and stay valid because the list is not changed within
    // this call.
    QList<const Message *> older;
    for (const Message &entry : room.messages) {
        // Strictly earlier, so the message whose time was passed as `before` is not sent again.
        if (!before || entry.at < *before)
            older.append(&entry);
    }
    QJsonArray page;
    // Takes the newest of the older messages, oldest first: with 30 of them and take 20, indexes
    // 10 to 29. A negative take gives an empty page.
    for (qsizetype at = std::max<qsizetype>(0, older.size() - std::max<qint64>(take, 0)); at < older.size();
         ++at)
        page.append(messageJson(*older.at(at), caller.studentId));
    return page;
}

QJsonObject LiveRooms::post(const Caller &caller, const QString &materialId, const QString &text, bool doubt)
{
    Room &room = liveRoomFor(caller, materialId);
    const QString written = text.trimmed();
    if (written.isEmpty())
        refuseInRoom(QStringLiteral("Write something first."));
    // The length is checked after trimming and counts UTF-16 units, so a character outside the
    // basic plane counts as two.
    if (written.size() > longestText)
        refuseInRoom(QStringLiteral("A message may be at most %1 characters long.").arg(longestText));
    if (!room.chatOn)
        refuseInRoom(QStringLiteral("The teacher has turned the chat off."));
    // Any entry blocks, whatever its end time; a timed block is lifted when tick() removes the
    // entry.
    if (room.blocked.contains(caller.studentId))
        refuseInRoom(QStringLiteral("The teacher has blocked you from writing in this chat."));
    const QDateTime now = m_world.now();
    const QDateTime last = room.lastPost.value(caller.studentId);
    // With slowSeconds 30 and a last post 12 s ago, 12 < 30 refuses and asks for a wait of 18 s. A
    // student who has not posted yet has an invalid time and passes.
    if (room.slowSeconds > 0 && last.isValid() && last.secsTo(now) < room.slowSeconds)
        refuseInRoom(QStringLiteral("Slow mode is on: wait %1 s before you write again.")
                         .arg(room.slowSeconds - last.secsTo(now)));
    // Recorded only after every check has passed, so a refused attempt does not prolong the wait.
    // It is recorded with slow mode off too, so turning it on applies to recent posts at once.
    room.lastPost.insert(caller.studentId, now);
    Message message;
    message.id = newRecordId(QStringLiteral("lm"));
    message.name = m_world.student(caller).value(QStringLiteral("displayName")).toString();
    message.studentId = caller.studentId;
    message.text = written;
    message.doubt = doubt;
    message.at = now;
    room.messages.append(message);
    pushMessage(room, message.id);
    return messageJson(message, caller.studentId);
}

bool LiveRooms::hand(const Caller &caller, const QString &materialId, bool raised)
{
    Room &room = liveRoomFor(caller, materialId);
    // Hands are a set, so raising twice or lowering a hand that is not up changes nothing, though
    // the student still gets the push.
    if (raised)
        room.hands.insert(caller.studentId);
    else
        room.hands.remove(caller.studentId);
    push(room, QStringLiteral("hand"), caller.studentId, [raised](const QString &) {
        return QJsonObject{{QStringLiteral("raised"), raised}};
    });
    return raised;
}

QJsonObject LiveRooms::vote(
    const Caller &caller, const QString &materialId, const QString &pollId, const QStringList &optionIds)
{
    Room &room = liveRoomFor(caller, materialId);
    const auto poll = std::find_if(
        room.polls.begin(), room.polls.end(), [&](const Poll &entry) { return entry.id == pollId; });
    // The code below uses `poll` directly and so relies on notFound() not returning.
    if (poll == room.polls.end())
        notFound(QStringLiteral("The poll"));
    if (!poll->open)
        refuseInRoom(QStringLiteral("This poll has closed."));
    // Duplicates collapse here: "a" sent twice is one choice and is valid in a single-choice poll.
    const QSet<QString> chosen(optionIds.begin(), optionIds.end());
    if (chosen.isEmpty() || (!poll->multiple && chosen.size() > 1))
        refuseInRoom(poll->multiple ? QStringLiteral("Choose at least one option.")
                                    : QStringLiteral("Choose one option."));
    // Keeps the chosen ids in the poll's own order and drops unknown ones. The size check then
    // refuses the whole vote if any was dropped: choosing "a" and "z" where only "a" exists keeps
    // 1 of 2.
    QStringList kept;
    for (const auto &[id, optionText] : poll->options) {
        if (chosen.contains(id))
            kept.append(id);
    }
    if (kept.size() != chosen.size())
        refuseInRoom(QStringLiteral("This poll has no such option."));
    // Replaces the student's earlier vote, so a choice can be changed while the poll is open and
    // the student still counts as one voter.
    poll->votes.insert(caller.studentId, kept);
    pushPoll(room, pollId);
    return pollJson(*poll, caller.studentId);
}

LiveRooms::Talk &LiveRooms::talkOf(Room &room, const Caller &caller, const QString &talkId)
{
    // Another student's talk, or one already replaced by a newer invitation, looks the same as a
    // talk that never existed.
    if (!room.talk || room.talk->id != talkId || room.talk->studentId != caller.studentId)
        notFound(QStringLiteral("The talk"));
    return *room.talk;
}

QJsonObject LiveRooms::answerTalk(
    const Caller &caller, const QString &materialId, const QString &talkId, bool accept)
{
    Room &room = roomFor(caller, materialId);
    Talk &talk = talkOf(room, caller, talkId);
    if (talk.state != QLatin1String("INVITED"))
        refuseInRoom(QStringLiteral("This invitation is no longer open."));
    if (accept) {
        talk.state = QStringLiteral("ACCEPTED");
        // The time limit runs from acceptance, not from going live. It is set before the push
        // because the media in the pushed record is made with this end time.
        talk.endsAt = m_world.now().addSecs(talkSeconds);
        pushTalk(room);
    } else {
        pushTalk(room, QStringLiteral("DECLINED"));
    }
    return talkJson(room, *room.talk);
}

QJsonObject LiveRooms::talkLive(const Caller &caller, const QString &materialId, const QString &talkId)
{
    Room &room = roomFor(caller, materialId);
    Talk &talk = talkOf(room, caller, talkId);
    // Repeating the call on a talk that is already LIVE pushes nothing and gives the same kind of
    // answer.
    if (talk.state == QLatin1String("ACCEPTED")) {
        talk.state = QStringLiteral("LIVE");
        pushTalk(room);
    } else if (talk.state != QLatin1String("LIVE")) {
        refuseInRoom(QStringLiteral("This talk has ended."));
    }
    QJsonObject record = talkJson(room, talk);
    record.remove(QStringLiteral("media"));
    return record;
}

QJsonObject LiveRooms::talkMedia(const Caller &caller, const QString &materialId, const QString &talkId)
{
    Room &room = roomFor(caller, materialId);
    const Talk &talk = talkOf(room, caller, talkId);
    if (talk.state != QLatin1String("ACCEPTED") && talk.state != QLatin1String("LIVE"))
        refuseInRoom(QStringLiteral("This talk has ended."));
    // Uses the end time fixed at acceptance, so asking again does not lengthen the talk.
    return m_media(talk.id, talk.endsAt);
}

// Searches all rooms because only the talk id is known. Closed covers invitations not yet accepted
// and ended talks; Unknown also covers a talk that a later invitation has replaced.
LiveRooms::MediaAccess LiveRooms::mediaAccess(const QString &talkId) const
{
    for (const auto &[key, room] : m_rooms) {
        if (!room.talk || room.talk->id != talkId)
            continue;
        const QString &state = room.talk->state;
        return state == QLatin1String("ACCEPTED") || state == QLatin1String("LIVE") ? MediaAccess::Open
                                                                                    : MediaAccess::Closed;
    }
    return MediaAccess::Unknown;
}

QJsonObject LiveRooms::endTalk(
    const Caller &caller, const QString &materialId, const QString &talkId, bool failed)
{
    Room &room = roomFor(caller, materialId);
    Talk &talk = talkOf(room, caller, talkId);
    // The first reason wins: if the teacher ended the talk just before, the student's own ending
    // changes nothing and the answer still says "TEACHER".
    if (talk.state != QLatin1String("ENDED"))
        pushTalk(room, failed ? QStringLiteral("FAILED") : QStringLiteral("STUDENT"));
    QJsonObject record = talkJson(room, talk);
    record.remove(QStringLiteral("media"));
    return record;
}

void LiveRooms::join(const Caller &caller, const QString &materialId)
{
    // Counts joins per student, while the viewer number counts students: two joins by one student
    // are still one viewer until both have left.
    ++roomFor(caller, materialId).viewers[caller.studentId];
}

void LiveRooms::leave(const Caller &caller, const QString &materialId)
{
    Room &room = roomFor(caller, materialId);
    // A leave without a join takes the new entry from 0 to -1, and the entry is removed again, so
    // the count cannot stay negative.
    if (--room.viewers[caller.studentId] <= 0)
        room.viewers.remove(caller.studentId);
}

// ---- the teacher's side -----------------------------------------------------

QJsonObject LiveRooms::say(const QString &coachingCode, const QString &materialId, const QString &text)
{
    // Unlike post(), this works at any stage and ignores whether the chat is on, slow mode and the
    // length limit.
    Room &room = teacherRoom(coachingCode, materialId);
    Message message;
    message.id = newRecordId(QStringLiteral("lm"));
    message.staff = true;
    message.name = room.teacherName;
    message.text = text;
    message.at = m_world.now();
    room.messages.append(message);
    pushMessage(room, message.id);
    return messageJson(message, {});
}

QJsonObject LiveRooms::answerDoubt(
    const QString &coachingCode, const QString &materialId, const QString &text)
{
    Room &room = teacherRoom(coachingCode, materialId);
    // Picks the first unanswered doubt in the list, so doubts are answered in the order they were
    // written.
    const auto doubt = std::find_if(room.messages.begin(), room.messages.end(),
        [](const Message &entry) { return entry.doubt && !entry.answeredAt.isValid(); });
    if (doubt == room.messages.end())
        refuseInRoom(QStringLiteral("No doubt is waiting for an answer."));
    doubt->answeredAt = m_world.now();
    // The doubt goes out as a "message" push again under its old id, so receivers must treat a
    // known id as an update. This comes before say(), whose append may invalidate `doubt`.
    pushMessage(room, doubt->id);
    return say(coachingCode, materialId, text);
}

void LiveRooms::remove(const QString &coachingCode, const QString &materialId, const QString &messageId)
{
    Room &room = teacherRoom(coachingCode, materialId);
    // removeIf returns how many messages it removed; 0 means the id is unknown.
    if (!room.messages.removeIf([&](const Message &entry) { return entry.id == messageId; }))
        refuseInRoom(QStringLiteral("No message is called \"%1\".").arg(messageId));
    push(room, QStringLiteral("deleted"), {}, [messageId](const QString &) {
        return QJsonObject{{QStringLiteral("messageId"), messageId}};
    });
    // Clears the pin along with its message, so that no reader keeps a pinned message that is
    // gone.
    if (room.pinnedId == messageId) {
        room.pinnedId.clear();
        pushPinned(room);
    }
}

void LiveRooms::pin(const QString &coachingCode, const QString &materialId, const QString &messageId)
{
    Room &room = teacherRoom(coachingCode, materialId);
    QString id = messageId;
    // An empty messageId means the newest staff message: the search runs backwards and stops at
    // the first one. If there is none, id stays empty and the check below refuses it.
    for (auto entry = room.messages.crbegin(); id.isEmpty() && entry != room.messages.crend(); ++entry) {
        if (entry->staff)
            id = entry->id;
    }
    if (!message(room, id))
        refuseInRoom(QStringLiteral("No message is called \"%1\".").arg(id));
    room.pinnedId = id;
    pushPinned(room);
}

void LiveRooms::unpin(const QString &coachingCode, const QString &materialId)
{
    Room &room = teacherRoom(coachingCode, materialId);
    room.pinnedId.clear();
    pushPinned(room);
}

QString LiveRooms::openPoll(const QString &coachingCode, const QString &materialId, const QString &question,
    const QStringList &options, bool multiple)
{
    Room &room = teacherRoom(coachingCode, materialId);
    if (options.size() < 2)
        refuseInRoom(QStringLiteral("A poll needs at least two options."));
    Poll poll;
    poll.id = newRecordId(QStringLiteral("poll"));
    poll.question = question;
    poll.multiple = multiple;
    poll.createdAt = m_world.now();
    // Option ids are letters by position: the first option is "a", the third "c". They need to be
    // unique only within their poll.
    for (qsizetype at = 0; at < options.size(); ++at)
        poll.options.append({QString(QChar(char16_t(u'a' + at))), options.at(at)});
    room.polls.append(poll);
    pushPoll(room, poll.id);
    return poll.id;
}

void LiveRooms::closePoll(const QString &coachingCode, const QString &materialId)
{
    Room &room = teacherRoom(coachingCode, materialId);
    // Searches from the newest poll back. If several are open, each call closes one and the older
    // ones stay open.
    const auto poll
        = std::find_if(room.polls.rbegin(), room.polls.rend(), [](const Poll &entry) { return entry.open; });
    if (poll == room.polls.rend())
        refuseInRoom(QStringLiteral("No poll is open."));
    poll->open = false;
    // Closing also reveals the results; both flags are set before the push because its payload
    // reads them.
    poll->showResults = true;
    pushPoll(room, poll->id);
}

void LiveRooms::setSlowSeconds(const QString &coachingCode, const QString &materialId, qint64 seconds)
{
    Room &room = teacherRoom(coachingCode, materialId);
    // Zero turns slow mode off, and negative values are treated the same.
    room.slowSeconds = std::max<qint64>(seconds, 0);
    pushSettings(room);
}

void LiveRooms::setChatOn(const QString &coachingCode, const QString &materialId, bool on)
{
    Room &room = teacherRoom(coachingCode, materialId);
    room.chatOn = on;
    pushSettings(room);
}

void LiveRooms::block(
    const QString &coachingCode, const QString &materialId, const QString &studentId, qint64 seconds)
{
    Room &room = teacherRoom(coachingCode, materialId);
    if (m_world.studentById(coachingCode, studentId).isEmpty())
        refuseInRoom(QStringLiteral("No student is called \"%1\".").arg(studentId));
    // Zero or less blocks without an end, stored as an invalid time that tick() leaves alone.
    // Blocking again replaces the earlier end. A block stops posting only; hand() and vote() do
    // not look at it.
    room.blocked.insert(studentId, seconds > 0 ? m_world.now().addSecs(seconds) : QDateTime());
    pushBlocked(room, studentId);
}

void LiveRooms::unblock(const QString &coachingCode, const QString &materialId, const QString &studentId)
{
    Room &room = teacherRoom(coachingCode, materialId);
    // Unblocking a student who is not blocked is allowed and simply pushes the unblocked state
    // again.
    room.blocked.remove(studentId);
    pushBlocked(room, studentId);
}

void LiveRooms::lowerHands(const QString &coachingCode, const QString &materialId)
{
    Room &room = teacherRoom(coachingCode, materialId);
    // Empties the room's set first and walks the old one, so anything that reads the room during
    // the pushes already sees every hand down.
    const QSet<QString> hands = std::exchange(room.hands, {});
    for (const QString &studentId : hands) {
        push(room, QStringLiteral("hand"), studentId, [](const QString &) {
            return QJsonObject{{QStringLiteral("raised"), false}};
        });
    }
}

QString LiveRooms::invite(const QString &coachingCode, const QString &materialId, const QString &studentId)
{
    Room &room = teacherRoom(coachingCode, materialId);
    const QJsonObject student = m_world.studentById(coachingCode, studentId);
    if (student.isEmpty())
        refuseInRoom(QStringLiteral("No student is called \"%1\".").arg(studentId));
    if (stageOf(room) != QLatin1String("LIVE"))
        refuseInRoom(QStringLiteral("The class is not on air."));
    // The old talk has to be ended before it is overwritten below; otherwise its student would
    // never be told. The reason is the same as when the teacher ends it directly.
    if (room.talk && room.talk->state != QLatin1String("ENDED"))
        pushTalk(room, QStringLiteral("TEACHER"));
    Talk talk;
    talk.id = newRecordId(QStringLiteral("talk"));
    talk.studentId = studentId;
    talk.studentName = student.value(QStringLiteral("displayName")).toString();
    talk.state = QStringLiteral("INVITED");
    talk.inviteExpiresAt = m_world.now().addSecs(inviteSeconds);
    room.talk = talk;
    // The invitation takes the raised hand down. A raised hand is not required for an invitation.
    room.hands.remove(studentId);
    pushTalk(room);
    return room.talk->id;
}

void LiveRooms::endTalkByTeacher(const QString &coachingCode, const QString &materialId)
{
    Room &room = teacherRoom(coachingCode, materialId);
    // Anything short of ENDED can be ended here, so this also withdraws an invitation that has not
    // been answered.
    if (!room.talk || room.talk->state == QLatin1String("ENDED"))
        refuseInRoom(QStringLiteral("No talk is going on."));
    pushTalk(room, QStringLiteral("TEACHER"));
}

void LiveRooms::endClass(const QString &coachingCode, const QString &materialId)
{
    Room &room = teacherRoom(coachingCode, materialId);
    room.endedEarly = true;
    // Running the clock now ends a current talk with "CLASS_ENDED" and pushes the new stage
    // without waiting for the next regular tick. It also applies whatever is due in the other
    // rooms.
    tick();
}

QJsonObject LiveRooms::summary(const QString &coachingCode, const QString &materialId)
{
    Room &room = teacherRoom(coachingCode, materialId);
    // Built for no student at all, so "mine" is false, masked texts are empty and "talk" is null.
    // The lines below add what the teacher needs, including a talk that has ended; a null under
    // "blockedStudents" means no end time.
    QJsonObject state = roomJson(room, {});
    state.insert(QStringLiteral("messageCount"), room.messages.size());
    state.insert(QStringLiteral("hands"), QJsonArray::fromStringList(room.hands.values()));
    QJsonObject blocked;
    for (auto entry = room.blocked.cbegin(); entry != room.blocked.cend(); ++entry)
        blocked.insert(entry.key(), momentOrNull(entry.value()));
    state.insert(QStringLiteral("blockedStudents"), blocked);
    state.insert(QStringLiteral("talk"), room.talk ? QJsonValue(talkJson(room, *room.talk)) : QJsonValue());
    return state;
}

// ---- the clock ---------------------------------------------------------------

void LiveRooms::tick()
{
    // One moment is used for all rooms, so every deadline in this pass is measured against the
    // same time.
    const QDateTime now = m_world.now();
    for (auto &[key, room] : m_rooms) {
        for (auto entry = room.blocked.begin(); entry != room.blocked.end();) {
            if (entry.value().isValid() && entry.value() <= now) {
                // The id is copied before the erase destroys the entry, and the block is gone
                // before the push reads the room.
                const QString studentId = entry.key();
                entry = room.blocked.erase(entry);
                pushBlocked(room, studentId);
            } else {
                ++entry;
            }
        }
        const QString stage = stageOf(room);
        if (room.talk && room.talk->state != QLatin1String("ENDED")) {
            // Only one reason applies per pass, and the end of the class comes first. An
            // unanswered invitation is "MISSED". A talk past its time is "TIMEOUT", even if it was
            // accepted but never went live; endsAt is still invalid before acceptance, hence the
            // check.
            if (stage == QLatin1String("ENDED"))
                pushTalk(room, QStringLiteral("CLASS_ENDED"));
            else if (room.talk->state == QLatin1String("INVITED") && room.talk->inviteExpiresAt <= now)
                pushTalk(room, QStringLiteral("MISSED"));
            else if (room.talk->endsAt.isValid() && room.talk->endsAt <= now)
                pushTalk(room, QStringLiteral("TIMEOUT"));
        }
        // Runs after the talk has been ended, so the talk push precedes the stage push. An empty
        // last stage gives nothing to compare with and is not announced.
        if (!room.lastStage.isEmpty() && stage != room.lastStage) {
            push(room, QStringLiteral("stage"), {}, [stage](const QString &) {
                return QJsonObject{{QStringLiteral("stage"), stage}};
            });
        }
        // Remembered after the comparison, so each change of stage is pushed once.
        room.lastStage = stage;
    }
}

} // namespace qv::sample
